// The dialog "Baum-Statistik": the statistics of a tree, one line each
// (TreeStatistics.h), and a button that closes it.
#pragma once

#include "framework/Dialog.h"
#include "view/TreeStatistics.h"

class CTreeStatisticsDialog : public CDialog {
public:
    explicit CTreeStatisticsDialog(TreeStatistics statistics, CWnd* parent = nullptr);

    bool OnInitDialog() override;

private:
    TreeStatistics m_statistics;
};
