#include "framework/Dialog.h"

#include <QDialog>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "framework/Resources.h"
#include "framework/UserPrompts.h"
#include "framework/WinApp.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

// A control of a dialog, as a window.
class CDialogItem final : public CWnd {
public:
    explicit CDialogItem(QWidget* widget) { Attach(widget); }
};

// The dialog's widget: Escape and the close box go to OnCancel.
class DialogWidget final : public QDialog {
public:
    DialogWidget(CDialog* dialog, QWidget* parent) : QDialog(parent), m_dialog(dialog) {}
    void reject() override { m_dialog->OnCancel(); }
    void Finish(int result) { QDialog::done(result); }

private:
    CDialog* m_dialog;
};

// Dialog units of the dialog's font.
struct DialogUnits {
    explicit DialogUnits(const QFont& font)
    {
        const QFontMetrics metrics(font);
        x = (metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
        y = metrics.height();
    }
    int X(int units) const { return units * x / 4; }
    int Y(int units) const { return units * y / 8; }

    int x;  // the average character width
    int y;  // the character height
};

}  // namespace

CDialog::CDialog(unsigned idTemplate, CWnd* parent) : m_nIDTemplate(idTemplate), m_pParentWnd(parent) {}

CDialog::~CDialog() { m_items.clear(); }

int CDialog::DoModal()
{
    const DialogResource* resource = AfxFindDialog(m_nIDTemplate);
    if (resource == nullptr)
        return -1;
    QWidget* owner = m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr;
    if (owner == nullptr && AfxGetApp() != nullptr && AfxGetApp()->m_pMainWnd != nullptr)
        owner = AfxGetApp()->m_pMainWnd->GetSafeHwnd();

    auto* widget = new DialogWidget(this, owner);
    Attach(widget);
    Build(*resource);
    const bool focusFirst = OnInitDialog();
    if (focusFirst) {
        for (QWidget* w = widget->nextInFocusChain(); w != widget; w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    const int result = widget->exec();
    m_items.clear();
    delete widget;
    return result;
}

void CDialog::Build(const DialogResource& resource)
{
    auto* widget = static_cast<DialogWidget*>(m_hWnd.data());
    widget->setWindowTitle(QString::fromUtf8(resource.caption));
    const DialogUnits du(widget->font());
    widget->setFixedSize(du.X(resource.cx), du.Y(resource.cy));

    QWidget* previousStop = nullptr;
    for (const DialogControlResource& c : resource.controls) {
        QWidget* control = nullptr;
        const QString text = QString::fromUtf8(c.text != nullptr ? c.text : "");
        switch (c.kind) {
        case ControlKind::text: {
            auto* label = new QLabel(text, widget);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            control = label;
            break;
        }
        case ControlKind::icon: {
            auto* label = new QLabel(widget);
            if (const IconResource* icon = AfxFindIcon(static_cast<unsigned>(text.toUInt())))
                label->setPixmap(QIcon(QString::fromUtf8(icon->path)).pixmap(32, 32));
            control = label;
            break;
        }
        case ControlKind::edit: {
            auto* edit = new QLineEdit(widget);
            if ((c.style & ES_NUMBER) != 0)
                edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
            control = edit;
            break;
        }
        case ControlKind::listBox: {
            auto* list = new QListWidget(widget);
            list->setSortingEnabled((c.style & LBS_SORT) != 0);
            list->setVerticalScrollBarPolicy((c.style & WS_VSCROLL) != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            control = list;
            break;
        }
        case ControlKind::pushButton:
        case ControlKind::defPushButton: {
            auto* button = new QPushButton(text, widget);
            button->setAutoDefault(false);
            button->setDefault(c.kind == ControlKind::defPushButton);
            const int id = c.id;
            QObject::connect(button, &QPushButton::clicked, widget, [this, id] {
                if (id == IDOK)
                    OnOK();
                else if (id == IDCANCEL)
                    OnCancel();
            });
            control = button;
            break;
        }
        }
        control->setGeometry(du.X(c.x), du.Y(c.y), du.X(c.cx), du.Y(c.cy));
        if ((c.style & WS_TABSTOP) != 0 || c.kind == ControlKind::pushButton || c.kind == ControlKind::defPushButton) {
            control->setFocusPolicy(Qt::StrongFocus);
            if (previousStop != nullptr)
                QWidget::setTabOrder(previousStop, control);
            previousStop = control;
        } else if (c.kind != ControlKind::text && c.kind != ControlKind::icon) {
            control->setFocusPolicy(Qt::ClickFocus);
        }
        if (c.id != -1)
            m_items[c.id] = std::make_unique<CDialogItem>(control);
    }
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result)
{
    if (auto* widget = dynamic_cast<DialogWidget*>(m_hWnd.data()))
        widget->Finish(result);
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return true;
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
