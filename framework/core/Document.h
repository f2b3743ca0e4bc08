// CDocument: the data of one document and its life cycle of new, open, save
// and close.
//
// A derived document keeps its data, empties it in DeleteContents and reads
// or writes it in Serialize; the base does the rest:
// - OnNewDocument empties the document and forgets its file.
// - OnOpenDocument opens the file, empties the document and loads it through
//   a loading archive. A file of zero bytes opens as an empty document. On
//   any failure the user gets one message naming the file and the reason, and
//   the document is left empty.
// - OnSaveDocument writes through a storing archive into a CFile opened with
//   modeCreate, so a failed save leaves the old file as it was; the user gets
//   one message and the document stays modified.
// - SaveModified asks whether to save a modified document (Ja, Nein,
//   Abbrechen) before it is replaced or closed.
// Files come from GetFile and go back through ReleaseFile, which a derived
// class may override.
//
// Whatever changes a document's data goes through the document, which then
// calls UpdateAllViews: every view that shows it is told (CView::OnUpdate)
// and makes afresh what it derived from the data.
#pragma once

#include <string>
#include <vector>

#include "framework/core/CmdTarget.h"
#include "framework/core/Exception.h"

class CArchive;
class CDocTemplate;
class CFile;
class CView;

// What a document sees of a view that shows it: a CView, on the window side
// of the framework. UpdateAllViews calls DocumentChanged, which calls the
// view's OnUpdate unless the view is the `sender`.
class CDocumentView {
public:
    virtual void DocumentChanged(CView* sender, long hint, CObject* hintObject) = 0;

protected:
    ~CDocumentView() = default;
};

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
    DECLARE_MESSAGE_MAP()

public:
    CDocument() = default;
    ~CDocument() override = default;

    const std::string& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const std::string& title) { m_strTitle = title; }
    const std::string& GetPathName() const { return m_strPathName; }
    // Sets the document's file; the title becomes the file's name, and with
    // `addToRecent` the document's template hands the file to the
    // application's recent-file list.
    virtual void SetPathName(const std::string& pathName, bool addToRecent = true);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    // The views that show the document; the views add and remove themselves.
    const std::vector<CDocumentView*>& GetViews() const { return m_views; }
    void AddView(CDocumentView* view) { m_views.push_back(view); }
    void RemoveView(CDocumentView* view) { std::erase(m_views, view); }
    // Tells every view but `sender` (null: every view) that the document
    // has changed; `hint` and `hintObject` say how, as the document likes.
    void UpdateAllViews(CView* sender, long hint = 0, CObject* hintObject = nullptr);

    virtual bool IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const std::string& pathName);
    virtual bool OnSaveDocument(const std::string& pathName);
    // Empties the document's data. The base has none.
    virtual void DeleteContents() {}

    // True when the caller may go on: the document was not modified, or the
    // user saved it or chose not to.
    virtual bool SaveModified();
    // Saves to `pathName`, or, when it is empty, to a name the user chooses.
    // With `replace` the document takes the new name.
    virtual bool DoSave(const std::string& pathName, bool replace = true);
    // Saves to the document's file, asking for a name when it has none.
    virtual bool DoFileSave();

    // Commands go to the document, then to its template.
    bool OnCmdMsg(unsigned id, AfxSig sig, void* arguments, bool probe = false) override;

    // The File menu's Save and Save As.
    void OnFileSave() { DoFileSave(); }
    void OnFileSaveAs() { DoSave({}); }

protected:
    // A file opened for the document, or null with `error` filled in.
    virtual CFile* GetFile(const std::string& pathName, unsigned flags, CFileException* error);
    // Closes the file (aborting it when `abort` is set) and deletes it.
    virtual void ReleaseFile(CFile* file, bool abort);
    // Tells the user that opening or saving `pathName` failed, and why.
    virtual void ReportSaveLoadException(const std::string& pathName, const CException& e, bool saving);

    std::string m_strTitle;                  // shown in the caption; the file's name or the default title
    std::string m_strPathName;               // the document's file, empty while it has none
    CDocTemplate* m_pDocTemplate = nullptr;  // the template that made the document, not owned
    bool m_bModified = false;                // changed since it was opened, saved or made
    std::vector<CDocumentView*> m_views;     // the views showing it, not owned

    friend class CDocTemplate;
};
