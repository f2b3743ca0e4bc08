#include "view/TreeStatisticsDialog.h"

#include <string>

#include "res/Resource.h"
#include "view/TreeStatistics.h"

CTreeStatisticsDialog::CTreeStatisticsDialog(const Mirvak<std::uint16_t>& tree, CWnd* parent)
    : CDialog(IDD_TREE_STATISTICS, parent), m_tree(tree)
{
}

bool CTreeStatisticsDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const std::string& line : StatisticsLines(StatisticsOf(m_tree)))
        SendDlgItemMessage(static_cast<int>(IDC_STATISTICS_LIST), LB_ADDSTRING, 0, line.c_str());
    return true;
}
