// The frame's menu and accelerator keys, built from the resources of its id,
// and the menu items' states.
#include "framework/FrameWnd.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>

#include "framework/CommandPrompts.h"
#include "framework/core/Resources.h"

namespace {

const char* const kMenuItem = "mirvakMenuItem";  // set on actions that are menu items
// Lets the next SetItemList find the entries to take out. They lack kMenuItem, so UpdateMenu
// passes over them.
const char* const kListEntry = "mirvakListEntry";  // set on the items that SetItemList put in

QKeySequence KeyOf(const AcceleratorResource& a)
{
    int key = 0;
    // Without FVIRTKEY the key is the character typed.
    if ((a.flags & FVIRTKEY) == 0)
        key = static_cast<int>(a.key);
    else {
        switch (a.key) {
        case VK_BACK:
            key = Qt::Key_Backspace;
            break;
        case VK_INSERT:
            key = Qt::Key_Insert;
            break;
        case VK_DELETE:
            key = Qt::Key_Delete;
            break;
        default:
            // Function keys are numbered consecutively on both sides, so the offset carries over:
            // VK_F1 + 4 becomes Qt::Key_F5.
            if (a.key >= VK_F1 && a.key < VK_F1 + 24)
                key = Qt::Key_F1 + static_cast<int>(a.key - VK_F1);
            else
                key = static_cast<int>(a.key);  // letters and digits share their codes
            break;
        }
    }
    int modifiers = 0;
    if ((a.flags & FSHIFT) != 0)
        modifiers |= Qt::SHIFT;
    if ((a.flags & FCONTROL) != 0)
        modifiers |= Qt::CTRL;
    if ((a.flags & FALT) != 0)
        modifiers |= Qt::ALT;
    return QKeySequence(key | modifiers);
}

// The style of the frame's menus: the application's, except that a greyed
// item can be selected too, with the mouse or the keys, so that it shows
// its prompt; choosing it still does nothing.
class MenuStyle final : public QProxyStyle {
public:
    // QProxyStyle takes ownership of its base style, so it gets a new one made by name instead of
    // the application's own object.
    MenuStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

}  // namespace

// An action without the property yields false. OnIdle relies on this to tell accelerator actions
// from menu items.
bool CFrameWnd::IsMenuItem(const QAction* action) { return action->property(kMenuItem).toBool(); }

void CMenuCmdUI::Enable(bool on)
{
    CCmdUI::Enable(on);
    m_pAction->setEnabled(on);
}

void CMenuCmdUI::SetCheck(int check)
{
    CCmdUI::SetCheck(check);
    // Qt ignores setChecked on an action that is not checkable, so this comes first.
    m_pAction->setCheckable(true);
    m_pAction->setChecked(check != 0);
}

// Puts a list in the place of the item m_pAction; each pair is an entry's text and its prompt.
// Entry i runs command m_nID + i, so with m_nID 100 the third entry runs 102.
void CMenuCmdUI::SetItemList(const std::vector<std::pair<std::string, std::string>>& items)
{
    for (QAction* action : m_pMenu->actions()) {
        if (action->property(kListEntry).toBool()) {
            m_pMenu->removeAction(action);
            // Deferred, because the list of actions that UpdateMenu is walking may still hold this
            // pointer.
            action->deleteLater();
        }
    }
    // The item shows, greyed, only when the list is empty. Hidden, it still marks where the
    // entries are inserted.
    m_pAction->setVisible(items.empty());
    Enable(false);
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* entry = new QAction(QString::fromStdString(items[i].first), m_pMenu);
        entry->setProperty(kListEntry, true);
        entry->setStatusTip(QString::fromStdString(items[i].second));
        const unsigned id = m_nID + static_cast<unsigned>(i);
        // Copied for the lambda, since this object is a local of UpdateMenu and is gone when the
        // entry is chosen.
        CFrameWnd* frame = m_pFrame;
        QObject::connect(entry, &QAction::triggered, entry, [frame, id] { frame->ExecuteCommand(id); });
        m_pMenu->insertAction(m_pAction, entry);
    }
}

// The resource is a flat sequence: a popup opens a menu, `end` closes it, and `open` is the stack
// of menus still being filled. Items and separators go into the innermost one, so they must come
// between a popup and its `end`.
void CFrameWnd::BuildMenu(const MenuResource& resource)
{
    QMainWindow* window = GetMainWindow();
    auto* style = new MenuStyle;
    // QWidget::setStyle does not take ownership, so the window, as parent, deletes the style that
    // all the menus share.
    style->setParent(window);
    std::vector<QMenu*> open;
    for (const MenuItemResource& item : resource.items) {
        const QString text = QString::fromStdString(AfxResourceText(item.text));
        switch (item.kind) {
        case MenuKind::popup: {
            QMenu* menu = open.empty() ? window->menuBar()->addMenu(text) : open.back()->addMenu(text);
            menu->setStyle(style);
            // A submenu with an id shows that string's prompt while the
            // mouse is on it; it carries out nothing.
            if (!open.empty() && item.id != 0) {
                menu->menuAction()->setData(item.id);
                menu->menuAction()->setStatusTip(AfxCommandPromptAndTip(item.id).first);
            }
            // Emitted just before the menu appears, so the states are current when the user sees
            // it.
            QObject::connect(menu, &QMenu::aboutToShow, window, [this, menu] { UpdateMenu(menu); });
            open.push_back(menu);
            break;
        }
        case MenuKind::item: {
            QMenu* menu = open.back();
            QAction* action = menu->addAction(text);
            action->setData(item.id);
            action->setProperty(kMenuItem, true);
            action->setStatusTip(AfxCommandPromptAndTip(item.id).first);
            // Only the starting state; UpdateMenu sets it anew at each opening.
            action->setEnabled((item.flags & MF_GRAYED) == 0);
            const unsigned id = item.id;
            QObject::connect(action, &QAction::triggered, window, [this, id] { ExecuteCommand(id); });
            AddCommandAction(id, action);
            break;
        }
        case MenuKind::separator:
            open.back()->addSeparator();
            break;
        case MenuKind::end:
            open.pop_back();
            break;
        }
    }
}

void CFrameWnd::BuildAccelerators(const AcceleratorTableResource& table)
{
    QMainWindow* window = GetMainWindow();
    for (const AcceleratorResource& entry : table.entries) {
        auto* key = new QAction(window);
        key->setShortcut(KeyOf(entry));
        key->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only once its action belongs to a widget. The action is in no menu, so
        // OnIdle keeps its state current.
        window->addAction(key);
        const unsigned id = entry.id;
        QObject::connect(key, &QAction::triggered, window, [this, id] { ExecuteCommand(id); });
        AddCommandAction(id, key);
    }
}

void CFrameWnd::UpdateMenu(QMenu* menu)
{
    // A copy, because DoUpdate can lead to SetItemList, which adds and removes actions of this
    // same menu.
    const QList<QAction*> items = menu->actions();
    for (QAction* action : items) {
        // A submenu is updated by its own aboutToShow.
        if (action->menu() != nullptr || action->isSeparator() || !action->property(kMenuItem).toBool())
            continue;
        CMenuCmdUI state(this, menu, action);
        state.m_nID = action->data().toUInt();
        state.DoUpdate(this, true);
    }
}

