#include "view/HalfPageDialog.h"

#include <string>

#include "res/Resource.h"

BEGIN_MESSAGE_MAP(CHalfPageDialog, CDialog)
    ON_CBN_SELCHANGE(IDC_HALF_PAGE, &CHalfPageDialog::OnHalfPageChanged)
END_MESSAGE_MAP()

namespace {

// The list holds 1 to 4 in order.
constexpr int kFirstHalfPage = 1;

}  // namespace

CHalfPageDialog::CHalfPageDialog(int halfPage, CWnd* parent) : CDialog(IDD_HALF_PAGE, parent), m_halfPage(halfPage) {}

bool CHalfPageDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    OnHalfPageChanged();
    return true;
}

void CHalfPageDialog::OnHalfPageChanged()
{
    const long index = SendDlgItemMessage(static_cast<int>(IDC_HALF_PAGE), CB_GETCURSEL, 0, nullptr);
    if (index < 0)
        return;
    const int n = static_cast<int>(index) + kFirstHalfPage;
    const std::string least = std::to_string(n);
    const std::string most = std::to_string(2 * n);
    const std::string pages = "n = " + least + ": Seiten mit " + least + " bis " + most +
                              " Schlüsseln, die Wurzel 1 bis " + most +
                              (n == 1 ? " (ein 2-3-Baum)" : n == 2 ? " (die Vorgabe)" : "");
    if (CWnd* text = GetDlgItem(static_cast<int>(IDC_HALF_PAGE_PAGES)))
        text->SetWindowText(pages);
}

void CHalfPageDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    int index = m_halfPage - kFirstHalfPage;
    DDX_CBIndex(pDX, static_cast<int>(IDC_HALF_PAGE), index);
    m_halfPage = index + kFirstHalfPage;
}
