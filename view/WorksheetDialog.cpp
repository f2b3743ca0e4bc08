/*
 * Lets the user choose what a worksheet is made from, moving the values between the controls and
 * m_choice and refusing those out of range. The seed is kept beside the sheet's settings, not in
 * them, since its field may stay empty.
 */
#include "view/WorksheetDialog.h"

#include "framework/core/Translation.h"
#include "res/Resource.h"

CWorksheetDialog::CWorksheetDialog(const WorksheetDialogChoice& choice, CWnd* parent)
    : CDialog(IDD_WORKSHEET, parent), m_choice(choice)
{
}

bool CWorksheetDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SendDlgItemMessage(static_cast<int>(IDC_SHEET_SEED), EM_SETCUEBANNER, 0,
                       AfxTr("WorksheetDialog", "leer: jedes Mal anders").str().c_str());
    return true;
}

void CWorksheetDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The limits 50 and 30 are written out in these texts, so changing a constant means changing
    // its sentence too.
    const std::string tasksRefusal =
        AfxTr("WorksheetDialog", "Die Zahl der Aufgaben muss eine ganze Zahl von 1 bis 50 sein.");
    DDX_Text(pDX, static_cast<int>(IDC_SHEET_TASKS), m_choice.sheet.tasks, tasksRefusal.c_str());
    DDV_MinMaxUInt(pDX, m_choice.sheet.tasks, 1, kMostSheetTasks, tasksRefusal.c_str());
    const std::string keysRefusal =
        AfxTr("WorksheetDialog", "Ein Ausgangsbaum hält 1 bis 30 Schlüssel, damit er sich von Hand zeichnen lässt: die "
                                 "Zahl muss von 1 bis 30 sein.");
    DDX_Text(pDX, static_cast<int>(IDC_SHEET_KEYS), m_choice.sheet.keys, keysRefusal.c_str());
    DDV_MinMaxUInt(pDX, m_choice.sheet.keys, 1, kTaskMostStartingKeys, keysRefusal.c_str());
    int kinds = static_cast<int>(m_choice.sheet.kinds);
    DDX_CBIndex(pDX, static_cast<int>(IDC_SHEET_KINDS), kinds);
    // A combo box without a selection reports a negative index, which becomes 2. Otherwise the
    // index is the kind's value, so the list's order must match TaskKinds.
    m_choice.sheet.kinds = static_cast<TaskKinds>(kinds < 0 ? 2 : kinds);
    DDX_Text(pDX, static_cast<int>(IDC_SHEET_SEED), m_choice.seed,
             AfxTr("WorksheetDialog", "Der Startwert muss leer oder eine ganze Zahl von 0 bis 4294967295 sein.")
                 .str()
                 .c_str());
}
