/*
 * Runs a modal dialog from a template resource: DoModal builds the widget and its controls, lets
 * OnInitDialog fill them, and blocks until the dialog has finished. Values pass both ways through
 * DoDataExchange, which UpdateData calls with the direction; a refused value arrives here as a
 * CUserException. The control wrappers in m_items exist only while the dialog runs, so lookups by
 * id find nothing before or after.
 */
#include "framework/Dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>

#include "framework/DialogControls.h"
#include "framework/WinApp.h"
#include "framework/core/Resources.h"
#include "framework/core/UserPrompts.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)


CDialog::CDialog(unsigned idTemplate, CWnd* parent) : m_nIDTemplate(idTemplate), m_pParentWnd(parent) {}

CDialog::~CDialog() { m_items.clear(); }

int CDialog::DoModal()
{
    const DialogResource* resource = AfxFindDialog(m_nIDTemplate);
    if (resource == nullptr)
        return -1;
    QWidget* owner = m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr;
    // Without a parent window, the application's main window becomes the owner, if there is one.
    if (owner == nullptr && AfxGetApp() != nullptr && AfxGetApp()->m_pMainWnd != nullptr)
        owner = AfxGetApp()->m_pMainWnd->GetSafeHwnd();

    auto* widget = new DialogWidget(this, owner);
    Attach(widget);
    Build(*resource);
    // Collected after Build, which creates the controls; a list added later in OnInitDialog is not
    // quieted.
    const QList<ListBoxModel*> lists = widget->findChildren<ListBoxModel*>();
    for (ListBoxModel* list : lists)
        list->SetQuiet(true);
    const bool focusFirst = OnInitDialog();
    for (ListBoxModel* list : lists)
        list->SetQuiet(false);
    if (focusFirst) {
        // The focus chain is a ring, so coming back to the dialog itself means that no control
        // takes Tab focus.
        for (QWidget* w = widget->nextInFocusChain(); w != widget; w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    const int result = AfxRunModal(*widget);
    // The wrappers go before the widget whose controls they refer to.
    m_items.clear();
    delete widget;
    return result;
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    // A refused value leaves the dialog open.
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result)
{
    if (auto* widget = dynamic_cast<DialogWidget*>(m_hWnd.data()))
        widget->Finish(result);
}

// A refusal ends the exchange midway and nothing is rolled back: with a range of 0 to 255, an
// entered 300 is already in the member when DDV_MinMaxInt throws.
bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return false;
    }
    return true;
}

long CDialog::SendDlgItemMessage(int id, unsigned message, unsigned long, const void* lParam) const
{
    if (message == CB_GETCURSEL) {
        auto* combo = qobject_cast<QComboBox*>(GetDlgItemWidget(id));
        // Also -1 when nothing is selected.
        return combo != nullptr ? combo->currentIndex() : -1;
    }
    if (message == EM_SETCUEBANNER) {
        auto* edit = qobject_cast<QLineEdit*>(GetDlgItemWidget(id));
        if (edit == nullptr)
            return -1;
        edit->setPlaceholderText(QString::fromUtf8(static_cast<const char*>(lParam)));
        return 1;
    }
    auto* list = qobject_cast<QListView*>(GetDlgItemWidget(id));
    auto* model = list != nullptr ? dynamic_cast<ListBoxModel*>(list->model()) : nullptr;
    if (model == nullptr)
        return -1;
    switch (message) {
    case LB_ADDSTRING:
        return model->Add(QString::fromUtf8(static_cast<const char*>(lParam)));
    case LB_GETCOUNT:
        return model->rowCount(QModelIndex());
    default:
        return -1;
    }
}

void CDialog::DoDataExchange(CDataExchange*) {}

CWnd* CDialog::GetDlgItem(int id) const
{
    const auto it = m_items.find(id);
    return it != m_items.end() ? it->second.get() : nullptr;
}

QWidget* CDialog::GetDlgItemWidget(int id) const
{
    const CWnd* item = GetDlgItem(id);
    return item != nullptr ? item->GetSafeHwnd() : nullptr;
}
