// CSingleDocTemplate: a template that keeps one document at a time, in one
// frame: both made once, on the first New or Open, and reused for every
// later one.
#pragma once

#include "framework/core/DocTemplate.h"

class CFrameWnd;
class CWinApp;

class CSingleDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;
    ~CSingleDocTemplate() override;

    CDocument* OpenDocumentFile(const char* pathName) override;
    // To the application the template was added to.
    void AddToRecentFileList(const std::string& pathName) override;

    // The one document, null before the first New or Open.
    CDocument* GetDocument() const { return m_pOnlyDoc; }
    // Its frame, null without a frame class or before the first New or Open.
    CFrameWnd* GetFrame() const { return m_pOnlyFrame; }
    // Whether New and Open show the frame (they do unless told otherwise).
    void SetMakeVisible(bool visible) { m_bMakeVisible = visible; }
    // The application that owns the template; CWinApp::AddDocTemplate sets it.
    void SetApplication(CWinApp* app) { m_pApp = app; }

protected:
    // A frame of the template's class for `document`, with its view; null
    // when it could not be made.
    virtual CFrameWnd* CreateNewFrame(CDocument* document);
    // Shows `document` afresh in `frame`.
    virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* document, bool makeVisible = true);

    CDocument* m_pOnlyDoc = nullptr;    // owned
    CFrameWnd* m_pOnlyFrame = nullptr;  // owned, deleted before the document
    bool m_bMakeVisible = true;
    CWinApp* m_pApp = nullptr;          // not owned; null for a template on its own
};
