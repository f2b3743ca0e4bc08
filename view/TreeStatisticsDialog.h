// The dialog "Baum-Statistik": the statistics of a tree, one line each
// (TreeStatistics.h), and a button that closes it.
#pragma once

#include <cstdint>

#include "framework/Dialog.h"
#include "tree/Mirvak.h"

class CTreeStatisticsDialog : public CDialog {
public:
    explicit CTreeStatisticsDialog(const Mirvak<std::uint16_t>& tree, CWnd* parent = nullptr);

    bool OnInitDialog() override;

private:
    const Mirvak<std::uint16_t>& m_tree;  // the tree shown, not owned
};
