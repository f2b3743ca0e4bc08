/*
 * Carries the key between the edit field and m_key, holding it to 0 to 65535, and replaces the
 * template's caption when the dialog is to delete.
 */
#include "view/KeyDialog.h"

#include "framework/core/Translation.h"
#include "res/Resource.h"

CKeyDialog::CKeyDialog(int insertMode, CWnd* parent) : CDialog(IDD_KEY, parent), m_key(0), m_insertMode(insertMode) {}

void CKeyDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, static_cast<int>(IDC_KEY), m_key);
    DDV_MinMaxInt(pDX, m_key, 0, 65535);
}

bool CKeyDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_insertMode == 0)
        SetWindowText(AfxTr("KeyDialog", "Löschen aus B-Baum"));
    return true;
}
