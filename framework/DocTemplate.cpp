#include "framework/DocTemplate.h"

#include <memory>

#include "framework/Document.h"
#include "framework/Resources.h"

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

CSingleDocTemplate::~CSingleDocTemplate() { delete m_pOnlyDoc; }

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* pathName)
{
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

    auto discardCreated = [this] {
        delete m_pOnlyDoc;
        m_pOnlyDoc = nullptr;
    };

    if (pathName == nullptr) {
        SetDefaultTitle(document);
        if (!document->OnNewDocument()) {
            if (created)
                discardCreated();
            return nullptr;
        }
        return document;
    }

    if (!document->OnOpenDocument(pathName)) {
        // The user has been told why. What the document held is given up
        // already, so it stays empty, without a file and unmodified.
        if (created) {
            discardCreated();
        } else {
            SetDefaultTitle(document);
            document->OnNewDocument();
        }
        return nullptr;
    }
    document->SetPathName(pathName);
    return document;
}
