// The contents listing: every key of a tree, one line each with its running
// number and the level of its page, in level order or in order.
#pragma once

#include <cstdint>

#include "framework/Dialog.h"
#include "tree/Mirvak.h"

class CContentsDialog : public CDialog {
public:
    // `levelOrder` nonzero: level order; zero: in order.
    CContentsDialog(Mirvak<std::uint16_t>* tree, int levelOrder, CWnd* parent = nullptr);

    // Fills the list from a cursor and names the order shown.
    bool OnInitDialog() override;

    Mirvak<std::uint16_t>* m_pTree;  // the tree listed, not owned
    int m_levelOrder;                // nonzero: level order; zero: in order

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
