/*
 * Opens or creates the single document and its frame, reusing both once they exist.
 * OpenDocumentFile first secures a document, asking to save an existing one, then a frame, and
 * then fills the document and updates the frame. The flags for what this call created decide what
 * a failure deletes, so objects from earlier calls survive it. CreateNewFrame builds the frame
 * with its view from the template's classes and enters it as the application's main window if
 * there is none.
 */
#include "framework/SingleDocTemplate.h"

#include <memory>

#include "framework/FrameWnd.h"
#include "framework/WinApp.h"
#include "framework/core/Document.h"

CFrameWnd* CSingleDocTemplate::CreateNewFrame(CDocument* document)
{
    if (m_pFrameClass == nullptr)
        return nullptr;
    // The smart pointer deletes the object on the early returns below, when it is no frame or does
    // not load.
    std::unique_ptr<CObject> object(m_pFrameClass->CreateObject());
    auto* frame = dynamic_cast<CFrameWnd*>(object.get());
    if (frame == nullptr)
        return nullptr;
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = document;
    context.m_pNewDocTemplate = this;
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    // From here the caller owns the frame; OpenDocumentFile keeps it in m_pOnlyFrame.
    object.release();
    if (m_pApp != nullptr && m_pApp->m_pMainWnd == nullptr)
        m_pApp->m_pMainWnd = frame;
    return frame;
}

void CSingleDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* document, bool makeVisible)
{
    frame->InitialUpdateFrame(document, makeVisible);
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    delete m_pOnlyFrame;
    delete m_pOnlyDoc;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* pathName)
{
    // Cleared at the start, so the flag speaks of this call alone and not of an earlier one.
    m_bLastOpenFailed = false;
    CDocument* document = m_pOnlyDoc;
    const bool created = document == nullptr;
    if (created) {
        document = CreateNewDocument();
        if (document == nullptr)
            return nullptr;
        m_pOnlyDoc = document;
    } else if (!document->SaveModified()) {
        return nullptr;
    }

    bool createdFrame = false;
    if (m_pFrameClass != nullptr && m_pOnlyFrame == nullptr) {
        m_pOnlyFrame = CreateNewFrame(document);
        if (m_pOnlyFrame == nullptr) {
            // A document from an earlier call is kept; one made just now would be left without a
            // frame.
            if (created) {
                delete m_pOnlyDoc;
                m_pOnlyDoc = nullptr;
            }
            return nullptr;
        }
        createdFrame = true;
    }

    // At start-up, a document that cannot be made takes its frame along.
    auto discardCreated = [this, created, createdFrame] {
        if (createdFrame) {
            // The application's pointer is cleared before the frame is deleted, or it would point
            // to a deleted window.
            if (m_pApp != nullptr && m_pApp->m_pMainWnd == m_pOnlyFrame)
                m_pApp->m_pMainWnd = nullptr;
            delete m_pOnlyFrame;
            m_pOnlyFrame = nullptr;
        }
        if (created) {
            delete m_pOnlyDoc;
            m_pOnlyDoc = nullptr;
        }
    };

    if (pathName == nullptr) {
        SetDefaultTitle(document);
        if (!document->OnNewDocument()) {
            discardCreated();
            return nullptr;
        }
    } else if (!document->OnOpenDocument(pathName)) {
        // The user has been told why. What the document held is given up
        // already, so it stays empty, without a file and unmodified.
        m_bLastOpenFailed = true;
        // With a reused document the frame stays and shows the emptied document. The result is
        // still null, and m_bLastOpenFailed tells this from a refusal by SaveModified.
        if (created) {
            discardCreated();
            return nullptr;
        }
        SetDefaultTitle(document);
        document->OnNewDocument();
        if (m_pOnlyFrame != nullptr)
            InitialUpdateFrame(m_pOnlyFrame, document, m_bMakeVisible);
        return nullptr;
    } else {
        // The path is set only after a successful read, so a failed file never becomes the
        // document's name.
        document->SetPathName(pathName);
    }

    if (m_pOnlyFrame != nullptr)
        InitialUpdateFrame(m_pOnlyFrame, document, m_bMakeVisible);
    return document;
}

void CSingleDocTemplate::AddToRecentFileList(const std::string& pathName)
{
    if (m_pApp != nullptr)
        m_pApp->AddToRecentFileList(pathName);
}
