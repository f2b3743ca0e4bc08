/*
 * Asks for a fold level between 0 and the deepest one allowed; label, range check and refusal text
 * share the one limit.
 */
#include "view/FoldLevelDialog.h"

#include <algorithm>

#include "framework/core/Translation.h"
#include "res/Resource.h"

// A `deepest` below 0 counts as 0, which keeps the bounds of the clamp in order; with `deepest` 3,
// a `level` of 7 opens as 3.
CFoldLevelDialog::CFoldLevelDialog(int deepest, int level, CWnd* parent)
    : CDialog(IDD_FOLD_LEVEL, parent), m_level(static_cast<std::uint32_t>(std::clamp(level, 0, std::max(0, deepest)))),
      m_deepest(std::max(0, deepest)),
      m_refusal(AfxTr("FoldLevelDialog", "Die Ebene muss eine ganze Zahl von 0 bis %1 sein.").arg(m_deepest))
{
}

bool CFoldLevelDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* label = GetDlgItem(static_cast<int>(IDC_FOLD_LEVEL_LABEL)))
        label->SetWindowText(AfxTr("FoldLevelDialog", "&Ebene (0 bis %1):").arg(m_deepest));
    return true;
}

void CFoldLevelDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, static_cast<int>(IDC_FOLD_LEVEL), m_level, m_refusal.c_str());
    DDV_MinMaxUInt(pDX, m_level, 0, static_cast<std::uint32_t>(m_deepest), m_refusal.c_str());
}
