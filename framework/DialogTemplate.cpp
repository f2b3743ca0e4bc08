// A dialog built from its template: the controls, their places in dialog
// units, their tab order, and the keys that the texts' mnemonics move to.
#include "framework/Dialog.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "framework/DialogControls.h"
#include "framework/core/Resources.h"
#include "framework/core/UserPrompts.h"

namespace {

// A text as a label shows it: "&&" as "&", a single "&" only underlines the
// key after it.
QString Shown(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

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
            const bool list = c.kind == ControlKind::comboBox;
            if ((c.kind != ControlKind::text && !button && !list) || c.text == nullptr || c.cx <= 0)
                continue;
            // A button needs room around its text; a drop-down list, room for
            // its frame and arrow beside its longest item; a text, a space's
            // worth before whatever stands right of it.
            const int margin = button ? 2 * metrics.horizontalAdvance(u'x')
                               : list ? 2 * metrics.horizontalAdvance(u'x') + metrics.height()
                                      : metrics.horizontalAdvance(u' ');
            for (const QString& line : QString::fromStdString(AfxResourceText(c.text)).split(u'\n')) {
                const double needed = metrics.horizontalAdvance(Shown(line)) + margin;
                stretch = std::max(stretch, needed / (c.cx * x / 4.0));
            }
        }
        x *= stretch;
    }
    int X(int units) const { return static_cast<int>(std::lround(units * x / 4.0)); }
    int Y(int units) const { return static_cast<int>(std::lround(units * y / 8.0)); }

    double x;  // the average character width, in pixels
    double y;  // the character height, in pixels
};

}  // namespace

void CDialog::Build(const DialogResource& resource)
{
    auto* widget = static_cast<DialogWidget*>(m_hWnd.data());
    widget->setWindowTitle(QString::fromStdString(AfxResourceText(resource.caption)));
    const DialogUnits du(widget->font(), resource);
    widget->setFixedSize(du.X(resource.cx), du.Y(resource.cy));

    QWidget* previousStop = nullptr;
    QLabel* mnemonic = nullptr;  // a text whose key moves to the next control made
    for (const DialogControlResource& c : resource.controls) {
        QWidget* control = nullptr;
        const QString text = QString::fromStdString(AfxResourceText(c.text));
        switch (c.kind) {
        case ControlKind::text: {
            auto* label = new QLabel(text, widget);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (Shown(text) != text)
                mnemonic = label;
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
        case ControlKind::comboBox: {
            auto* combo = new QComboBox(widget);
            if (!text.isEmpty())
                combo->addItems(text.split(u'\n'));
            // Another item chosen goes to the dialog's ON_CBN_SELCHANGE.
            const int id = c.id;
            QObject::connect(combo, &QComboBox::currentIndexChanged, widget,
                             [this, id] { OnCmdMsg(static_cast<unsigned>(id), AfxSig::selChange, nullptr); });
            control = combo;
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
        const int height = c.kind == ControlKind::comboBox ? control->sizeHint().height() : du.Y(c.cy);
        control->setGeometry(du.X(c.x), du.Y(c.y), du.X(c.cx), height);
        if (mnemonic != nullptr && c.kind != ControlKind::text && c.kind != ControlKind::icon) {
            mnemonic->setBuddy(control);
            mnemonic = nullptr;
        }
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

