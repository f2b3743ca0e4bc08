/*
 * Cuts a template's newline-joined strings into fields, creates documents from a runtime class and
 * gives them a default title. The strings are loaded once, in the constructor, so later lookups
 * only search the stored text. CreateNewDocument stores the template in the new document, which
 * uses that pointer to pass on commands and look up its file filter and extension.
 */
#include "framework/core/DocTemplate.h"

#include <memory>

#include "framework/core/Document.h"
#include "framework/core/Resources.h"
#include "framework/core/Translation.h"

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
    // With A, B and C joined by newlines and index 2, start goes 0, 2, 4 and the field is C. Too
    // few newlines leave start at npos.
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
    // The cast succeeded, so the caller now owns the document; an object of another class is
    // deleted by the unique_ptr.
    object.release();
    document->m_pDocTemplate = this;
    return document;
}

void CDocTemplate::SetDefaultTitle(CDocument* document)
{
    std::string title;
    if (!GetDocString(title, docName))
        title = AfxTr("Framework", "Unbenannt");
    document->SetTitle(title);
}

void CDocTemplate::AddToRecentFileList(const std::string&) {}
