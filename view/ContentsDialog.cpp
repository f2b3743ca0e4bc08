/*
 * Fills a list box with the lines of a tree's contents and names their order below a flag fixed at
 * construction. Both constructors only keep pointers; the tree is read in OnInitDialog, so it must
 * still exist then.
 */
#include "view/ContentsDialog.h"

#include <string>

#include "framework/core/Translation.h"
#include "res/Resource.h"
#include "tree/ContentsListing.h"

CContentsDialog::CContentsDialog(Mirvak<std::uint16_t>* tree, int levelOrder, CWnd* parent)
    : CDialog(IDD_CONTENTS, parent), m_pTree(tree), m_levelOrder(levelOrder)
{
}

CContentsDialog::CContentsDialog(AnyTree* tree, int levelOrder, CWnd* parent)
    : CDialog(IDD_CONTENTS, parent), m_pTree(tree->As<2>()), m_levelOrder(levelOrder), m_pAnyTree(tree)
{
}

void CContentsDialog::DoDataExchange(CDataExchange*) {}

bool CContentsDialog::OnInitDialog()
{
    CDialog::OnInitDialog();

    const auto add = [this](const std::string& line) {
        SendDlgItemMessage(static_cast<int>(IDC_CONTENTS_LIST), LB_ADDSTRING, 0, line.c_str());
    };
    // m_pAnyTree is used only when As<2>() gave null. The first constructor leaves it null, so a
    // null tree there gives an empty list.
    if (m_pTree != nullptr)
        ForEachContentsLine(*m_pTree, m_levelOrder != 0, add);
    else if (m_pAnyTree != nullptr)
        m_pAnyTree->Visit([&](const auto& tree) { ForEachContentsLine(tree, m_levelOrder != 0, add); });

    if (CWnd* order = GetDlgItem(static_cast<int>(IDC_CONTENTS_ORDER)))
        order->SetWindowText(m_levelOrder != 0 ? AfxTr("ContentsDialog", "BFS: Levelorder")
                                               : AfxTr("ContentsDialog", "DFS: Inorder"));
    return true;
}
