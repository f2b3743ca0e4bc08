/*
 * Makes documents and their frames from runtime classes and carries out New and Open for an
 * application with a single document. OpenDocumentFile first gets hold of the document, then of
 * its frame if there is a frame class, and only then empties or loads the document. Both objects
 * stay in m_pOnlyDoc and m_pOnlyFrame for later calls, which ask SaveModified before anything is
 * replaced. A document made by a call that then fails is deleted again, along with the frame made
 * for it.
 */
#include "framework/DocTemplate.h"

#include <memory>

#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/Resources.h"
#include "framework/WinApp.h"

CDocTemplate::CDocTemplate(unsigned idResource, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                           const CRuntimeClass* viewClass)
    : m_nIDResource(idResource),
      m_strDocStrings(AfxLoadString(idResource)),
      m_pDocClass(docClass),
      m_pFrameClass(frameClass),
      m_pViewClass(viewClass)
{
}

bool CDocTemplate::GetDocString(std::string& text, DocStringIndex index) const
{
    std::string::size_type start = 0;
    // Each pass moves `start` past one '\n': in "A\nB\nC", docName (1) takes it from 0 to 2, which
    // gives "B". With too few fields it becomes npos and the loop ends.
    for (int i = 0; i < index && start != std::string::npos; ++i) {
        start = m_strDocStrings.find('\n', start);
        if (start != std::string::npos)
            ++start;
    }
    if (start == std::string::npos) {
        text.clear();
        return false;
    }
    const std::string::size_type end = m_strDocStrings.find('\n', start);
    text = m_strDocStrings.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return !text.empty();
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (m_pDocClass == nullptr)
        return nullptr;
    std::unique_ptr<CObject> object(m_pDocClass->CreateObject());
    auto* document = dynamic_cast<CDocument*>(object.get());
    if (document == nullptr)
        return nullptr;
    // Until here the unique_ptr deletes an object of the wrong class; from here on the caller owns
    // the document.
    object.release();
    document->m_pDocTemplate = this;
    return document;
}

void CDocTemplate::SetDefaultTitle(CDocument* document)
{
    std::string title;
    if (!GetDocString(title, docName))
        title = "Unbenannt";
    document->SetTitle(title);
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document)
{
    if (m_pFrameClass == nullptr)
        return nullptr;
    std::unique_ptr<CObject> object(m_pFrameClass->CreateObject());
    auto* frame = dynamic_cast<CFrameWnd*>(object.get());
    if (frame == nullptr)
        return nullptr;
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = document;
    context.m_pNewDocTemplate = this;
    // The unique_ptr still owns the frame during the load, so a failed LoadFrame deletes it.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    object.release();
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == nullptr)
        app->m_pMainWnd = frame;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* document, bool makeVisible)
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
    m_bLastOpenFailed = false;
    CDocument* document = m_pOnlyDoc;
    const bool created = document == nullptr;
    if (created) {
        document = CreateNewDocument();
        if (document == nullptr)
            return nullptr;
        m_pOnlyDoc = document;
    } else if (!document->SaveModified()) {
        // Nothing has been touched yet, so the current document and its frame stay as they were.
        return nullptr;
    }

    bool createdFrame = false;
    if (m_pFrameClass != nullptr && m_pOnlyFrame == nullptr) {
        m_pOnlyFrame = CreateNewFrame(document);
        if (m_pOnlyFrame == nullptr) {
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
            // The application must not keep a pointer to the deleted frame. Null also lets
            // CreateNewFrame enter the next frame as main window, which it does only while there
            // is none.
            if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == m_pOnlyFrame)
                app->m_pMainWnd = nullptr;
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
        if (created) {
            discardCreated();
            return nullptr;
        }
        SetDefaultTitle(document);
        document->OnNewDocument();
        // Null is returned, yet the frame is refreshed, because the document it shows has just
        // been emptied.
        if (m_pOnlyFrame != nullptr)
            InitialUpdateFrame(m_pOnlyFrame, document, m_bMakeVisible);
        return nullptr;
    } else {
        // Set only after a successful load, so a file that could not be read never becomes the
        // document's path here.
        document->SetPathName(pathName);
    }

    if (m_pOnlyFrame != nullptr)
        InitialUpdateFrame(m_pOnlyFrame, document, m_bMakeVisible);
    return document;
}
