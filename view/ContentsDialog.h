// The contents listing: every key of a tree, one line each with its running
// number and the level of its page, in level order or in order.
#pragma once

#include <cstdint>

#include "app/AnyTree.h"
#include "framework/Dialog.h"
#include "tree/Mirvak.h"

class CContentsDialog : public CDialog {
public:
    // `levelOrder` nonzero: level order; zero: in order.
    CContentsDialog(Mirvak<std::uint16_t>* tree, int levelOrder, CWnd* parent = nullptr);
    // The same for a tree of any half-page size.
    CContentsDialog(AnyTree* tree, int levelOrder, CWnd* parent = nullptr);

    // Fills the list from a cursor and names the order shown.
    bool OnInitDialog() override;

    Mirvak<std::uint16_t>* m_pTree;  // the tree listed, not owned; null for a tree of another half-page size
    int m_levelOrder;                // nonzero: level order; zero: in order

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    AnyTree* m_pAnyTree = nullptr;   // the tree listed when given so, not owned
};
