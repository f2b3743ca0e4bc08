// Document templates: what kind of document an application edits, its
// strings, and how New and Open replace it.
//
// The template's strings are one string-table entry of seven fields joined
// by '\n': window title, document name, name for File New, file filter,
// file extension, file type id and file type name.
//
// CSingleDocTemplate keeps one document at a time: made once, on the first
// New or Open, and reused for every later one.
#pragma once

#include <string>

#include "framework/CmdTarget.h"

class CDocument;
class CFrameWnd;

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

    // A frame of the template's class for `document`, with its view; null
    // when it could not be made.
    virtual CFrameWnd* CreateNewFrame(CDocument* document);
    // Shows `document` afresh in `frame`.
    virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* document, bool makeVisible = true);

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

class CSingleDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;
    ~CSingleDocTemplate() override;

    CDocument* OpenDocumentFile(const char* pathName) override;

    // The one document, null before the first New or Open.
    CDocument* GetDocument() const { return m_pOnlyDoc; }
    // Its frame, null without a frame class or before the first New or Open.
    CFrameWnd* GetFrame() const { return m_pOnlyFrame; }
    // Whether New and Open show the frame (they do unless told otherwise).
    void SetMakeVisible(bool visible) { m_bMakeVisible = visible; }

protected:
    CDocument* m_pOnlyDoc = nullptr;      // owned
    CFrameWnd* m_pOnlyFrame = nullptr;    // owned, deleted before the document
    bool m_bMakeVisible = true;
};
