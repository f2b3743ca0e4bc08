/*
 * Shows a tree's statistics in a list box, one entry a line, filled once on opening from the
 * statistics the dialog holds as a member.
 */
#include "view/TreeStatisticsDialog.h"

#include <string>
#include <utility>

#include "res/Resource.h"

CTreeStatisticsDialog::CTreeStatisticsDialog(TreeStatistics statistics, CWnd* parent)
    : CDialog(IDD_TREE_STATISTICS, parent), m_statistics(std::move(statistics))
{
}

bool CTreeStatisticsDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const std::string& line : StatisticsLines(m_statistics))
        SendDlgItemMessage(static_cast<int>(IDC_STATISTICS_LIST), LB_ADDSTRING, 0, line.c_str());
    return true;
}
