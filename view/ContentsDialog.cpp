#include "view/ContentsDialog.h"

#include <memory>
#include <string>

#include "res/Resource.h"
#include "tree/TreeCursor.h"
#include "view/ContentsListing.h"

CContentsDialog::CContentsDialog(Mirvak<std::uint16_t>* tree, int levelOrder, CWnd* parent)
    : CDialog(IDD_CONTENTS, parent), m_pTree(tree), m_levelOrder(levelOrder)
{
}

void CContentsDialog::DoDataExchange(CDataExchange*) {}

bool CContentsDialog::OnInitDialog()
{
    CDialog::OnInitDialog();

    long number = 0;
    std::unique_ptr<TreeCursor<std::uint16_t>> cursor;
    if (m_levelOrder != 0) {
        auto levelOrder = std::make_unique<LevelOrderCursor<std::uint16_t>>(m_pTree);
        levelOrder->Start();
        cursor = std::move(levelOrder);
    } else {
        auto inOrder = std::make_unique<InOrderCursor<std::uint16_t>>(m_pTree);
        inOrder->Start();
        cursor = std::move(inOrder);
    }
    while (!cursor->AtEnd()) {
        ++number;
        // The level is never negative here: -1 only stands for the end.
        const std::string line =
            FormatContentsLine(number, cursor->CurrentKey(), static_cast<unsigned>(cursor->CurrentLevel()));
        cursor->Next();
        SendDlgItemMessage(static_cast<int>(IDC_CONTENTS_LIST), LB_ADDSTRING, 0, line.c_str());
    }
    cursor.reset();

    if (CWnd* order = GetDlgItem(static_cast<int>(IDC_CONTENTS_ORDER)))
        order->SetWindowText(m_levelOrder != 0 ? "BFS: Levelorder" : "DFS: Inorder");
    return true;
}
