#include "framework/Dialog.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/core/Resources.h"
#include "framework/core/UserPrompts.h"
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

// A list box's lines: a model that a list view shows, fast for many
// thousands of lines.
class ListBoxModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        return m_lines[static_cast<std::size_t>(index.row())];
    }

    int Add(const QString& line)
    {
        const int row = static_cast<int>(m_lines.size());
        if (m_quiet) {
            m_lines.push_back(line);
            m_changed = true;
            return row;
        }
        beginInsertRows(QModelIndex(), row, row);
        m_lines.push_back(line);
        endInsertRows();
        return row;
    }

    // While the dialog is being set up, lines are added without telling the
    // list view one by one; it learns of them all at once when that ends.
    void SetQuiet(bool quiet)
    {
        m_quiet = quiet;
        if (!quiet && m_changed) {
            beginResetModel();
            endResetModel();
            m_changed = false;
        }
    }

private:
    std::vector<QString> m_lines;
    bool m_quiet = false;    // adding without notifying the view
    bool m_changed = false;  // lines were added quietly
};

// Lets only digits be typed; pasted text gets in and is checked on OK.
class DigitsOnly final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Typed text comes with a key press, with any modifiers but Ctrl
        // alone (AltGr gives Ctrl+Alt on some systems), or from an input
        // method. Ctrl with a key is a command such as Ctrl+V: pasting is
        // allowed.
        QString typed;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers held = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
            if (held != Qt::ControlModifier)
                typed = key->text();
        } else if (event->type() == QEvent::InputMethod) {
            typed = static_cast<QInputMethodEvent*>(event)->commitString();
        }
        for (QChar c : typed) {
            if (c.isPrint() && (c < u'0' || c > u'9')) {
                QApplication::beep();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Dialog units of the dialog's font: a quarter of the average character
// width across, an eighth of the character height down. Templates are laid
// out for the platform's dialog font; with another font the units across
// grow just enough for every text of the template to fit its control.
struct DialogUnits {
    DialogUnits(const QFont& font, const DialogResource& resource)
    {
        const QFontMetrics metrics(font);
        x = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
        y = metrics.height();
        double stretch = 1.0;
        for (const DialogControlResource& c : resource.controls) {
            const bool button = c.kind == ControlKind::pushButton || c.kind == ControlKind::defPushButton;
            if ((c.kind != ControlKind::text && !button) || c.text == nullptr || c.cx <= 0)
                continue;
            // A button needs room around its text; a text, a space's worth
            // before whatever stands right of it.
            const int margin = button ? 2 * metrics.horizontalAdvance(u'x') : metrics.horizontalAdvance(u' ');
            const double needed = metrics.horizontalAdvance(QString::fromUtf8(c.text)) + margin;
            stretch = std::max(stretch, needed / (c.cx * x / 4.0));
        }
        x *= stretch;
    }
    int X(int units) const { return static_cast<int>(std::lround(units * x / 4.0)); }
    int Y(int units) const { return static_cast<int>(std::lround(units * y / 8.0)); }

    double x;  // the average character width, in pixels
    double y;  // the character height, in pixels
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
    const QList<ListBoxModel*> lists = widget->findChildren<ListBoxModel*>();
    for (ListBoxModel* list : lists)
        list->SetQuiet(true);
    const bool focusFirst = OnInitDialog();
    for (ListBoxModel* list : lists)
        list->SetQuiet(false);
    if (focusFirst) {
        for (QWidget* w = widget->nextInFocusChain(); w != widget; w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    const int result = AfxRunModal(*widget);
    m_items.clear();
    delete widget;
    return result;
}

void CDialog::Build(const DialogResource& resource)
{
    auto* widget = static_cast<DialogWidget*>(m_hWnd.data());
    widget->setWindowTitle(QString::fromUtf8(resource.caption));
    const DialogUnits du(widget->font(), resource);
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
                edit->installEventFilter(new DigitsOnly(edit));
            control = edit;
            break;
        }
        case ControlKind::listBox: {
            // Lines stay in the order added; the list box sorts nothing here.
            auto* list = new QListView(widget);
            auto* model = new ListBoxModel(list);
            list->setModel(model);
            list->setUniformItemSizes(true);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setEditTriggers(QAbstractItemView::NoEditTriggers);
            list->setVerticalScrollBarPolicy((c.style & WS_VSCROLL) != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            control = list;
            break;
        }
        case ControlKind::pushButton:
        case ControlKind::defPushButton: {
            auto* button = new QPushButton(text, widget);
            // Enter presses the button that has the focus, else the default one.
            button->setAutoDefault(true);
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
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return false;
    }
    return true;
}

long CDialog::SendDlgItemMessage(int id, unsigned message, unsigned long, const void* lParam) const
{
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

QWidget* CDataExchange::PrepareEditCtrl(int id)
{
    m_idLastControl = id;
    return m_pDlgWnd->GetDlgItemWidget(id);
}

void CDataExchange::Fail()
{
    if (auto* edit = qobject_cast<QLineEdit*>(m_pDlgWnd->GetDlgItemWidget(m_idLastControl))) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
    throw CUserException();
}

void DDX_Text(CDataExchange* pDX, int id, int& value)
{
    auto* edit = qobject_cast<QLineEdit*>(pDX->PrepareEditCtrl(id));
    if (edit == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(QString::number(value));
        return;
    }
    // A decimal integer, with an optional sign and spaces around it. One
    // too large for an int is still a whole number: it is taken as the
    // nearest int, which the range check after the exchange refuses with
    // its bounds named.
    bool ok = false;
    const QString text = edit->text().trimmed();
    int parsed = text.toInt(&ok, 10);
    if (!ok) {
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        if (!digits.match(text).hasMatch()) {
            AfxMessageBox("Bitte geben Sie eine ganze Zahl ein.", MB_OK | MB_ICONEXCLAMATION);
            pDX->Fail();
        }
        parsed = text.startsWith(u'-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    value = parsed;
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue)
{
    if (!pDX->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    AfxMessageBox("Bitte geben Sie eine ganze Zahl zwischen " + std::to_string(minValue) + " und " +
                      std::to_string(maxValue) + " ein.",
                  MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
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
