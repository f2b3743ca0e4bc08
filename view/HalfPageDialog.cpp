/*
 * Lets the user pick the half-page size from a list and spells out the page bounds that follow
 * from it. List index and size differ by kFirstHalfPage: the data exchange converts both ways, and
 * the selection handler converts again for its text.
 */
#include "view/HalfPageDialog.h"

#include <string>

#include "framework/core/Translation.h"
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
    // Writes the bounds for the size shown at the start, before the user has changed the
    // selection.
    OnHalfPageChanged();
    return true;
}

void CHalfPageDialog::OnHalfPageChanged()
{
    const long index = SendDlgItemMessage(static_cast<int>(IDC_HALF_PAGE), CB_GETCURSEL, 0, nullptr);
    // With nothing selected the index is negative and the text stays as it was.
    if (index < 0)
        return;
    // Index 2 gives n = 3, described as 3 to 6 keys.
    const int n = static_cast<int>(index) + kFirstHalfPage;
    std::string pages;
    if (n == 1)
        pages = AfxTr("HalfPageDialog", "n = 1: Seiten mit 1 bis 2 Schlüsseln, die Wurzel 1 bis 2 (ein 2-3-Baum)");
    else if (n == 2)
        pages = AfxTr("HalfPageDialog", "n = 2: Seiten mit 2 bis 4 Schlüsseln, die Wurzel 1 bis 4 (die Vorgabe)");
    else
        pages = AfxTr("HalfPageDialog", "n = %1: Seiten mit %1 bis %2 Schlüsseln, die Wurzel 1 bis %2").arg(n).arg(2 * n);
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
