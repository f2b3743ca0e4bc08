// CDocTemplate: what kind of document an application edits, and its
// strings.
//
// The template's strings are one string-table entry of seven fields joined
// by '\n': window title, document name, name for File New, file filter,
// file extension, file type id and file type name.
//
// A template makes its documents, names the frame and view classes that
// show them, and passes on what a document reports to the application: the
// file it was opened from or saved to, for the recent-file list. How New and
// Open replace the document is the derived template's business
// (CSingleDocTemplate, on the window side).
//
// Standard library only.
#pragma once

#include <string>

#include "framework/core/CmdTarget.h"

class CDocument;

class CDocTemplate : public CCmdTarget {
public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    CDocTemplate(unsigned idResource, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                 const CRuntimeClass* viewClass);

    // One of the template's strings; false when it is empty.
    bool GetDocString(std::string& text, DocStringIndex index) const;

    // A new document of the template's class, belonging to the template.
    virtual CDocument* CreateNewDocument();
    // Null `pathName`: a new, empty document. Otherwise the document opened
    // from that file. Null when the user cancelled or it failed.
    virtual CDocument* OpenDocumentFile(const char* pathName) = 0;
    // Gives `document` the title of a document without a file.
    virtual void SetDefaultTitle(CDocument* document);

    // A document of this template now has the file `pathName`: the
    // application lists it as recent. The base lists it nowhere.
    virtual void AddToRecentFileList(const std::string& pathName);

    // Whether the last OpenDocumentFile failed to read its file (rather than
    // being cancelled by the user or succeeding).
    bool LastOpenFailed() const { return m_bLastOpenFailed; }

protected:
    unsigned m_nIDResource;              // the string table entry of the template's strings
    std::string m_strDocStrings;         // those strings, loaded once
    const CRuntimeClass* m_pDocClass;    // the document's class, dynamically creatable
    const CRuntimeClass* m_pFrameClass;  // the frame's class
    const CRuntimeClass* m_pViewClass;   // the view's class
    bool m_bLastOpenFailed = false;      // see LastOpenFailed
};
