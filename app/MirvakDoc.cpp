#include "app/MirvakDoc.h"

IMPLEMENT_DYNCREATE(CMirvakDoc, CDocument)

bool CMirvakDoc::OnNewDocument()
{
    // The framework has emptied the tree through DeleteContents.
    return CDocument::OnNewDocument();
}

void CMirvakDoc::DeleteContents()
{
    m_tree.Clear();
    CDocument::DeleteContents();
}

void CMirvakDoc::Serialize(CArchive& ar) { m_tree.Serialize(ar); }
