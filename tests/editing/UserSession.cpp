#include "tests/editing/UserSession.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <deque>

#include "app/MirvakApp.h"
#include "app/MirvakDoc.h"
#include "framework/FrameWnd.h"
#include "framework/WinApp.h"
#include "view/MirvakView.h"

namespace editing {

namespace {

constexpr int kGuardMs = 5000;  // how long a window is waited for before giving up
constexpr int kPollMs = 5;      // how often the modal windows are looked at

QString Describe(QWidget* w)
{
    if (w == nullptr)
        return QStringLiteral("none");
    QString d = QStringLiteral("\"%1\"").arg(w->windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(w))
        d += QStringLiteral(" saying \"%1\"").arg(box->text());
    return d;
}

// Makes the window active, as the user does by clicking into it.
void Activate(QWidget* window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, kGuardMs))
        ADD_FAILURE() << "could not make " << Describe(window).toStdString() << " active";
    // The offscreen platform activates a menu's popup as it opens and, as
    // the popup closes while still counted as open, the window under it is
    // not made active again: the closed popup stays the application's active
    // window and the window's keys do nothing. A user would click into the
    // window; the application is told so directly.
    if (QApplication::activeWindow() != window) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(window);
        QT_WARNING_POP
    }
}

// Closes a modal window as Escape would.
void Dismiss(QWidget* w)
{
    if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->reject();
    else
        w->close();
}

}  // namespace

class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* watched) : m_watched(watched)
    {
        if (watched != nullptr)
            watched->installEventFilter(this);
    }
    ~PaintCounter() override
    {
        if (m_watched)
            m_watched->removeEventFilter(this);
    }

    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_watched && event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_watched;
};

UserSession::UserSession(const QStringList& arguments)
{
    m_app = std::make_unique<CMirvakApp>(RUNTIME_CLASS(CMirvakView));
    std::vector<std::string> words = {"mirvak"};
    for (const QString& a : arguments)
        words.push_back(a.toStdString());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    AfxWinInit(static_cast<int>(words.size()), argv.data());
    m_started = m_app->InitInstance();
    QWidget* client = nullptr;
    if (CMirvakView* view = View()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(view->GetSafeHwnd()))
            client = area->viewport();
    }
    m_paints = std::make_unique<PaintCounter>(client);
    if (QMainWindow* window = Window())
        Activate(window);
    Settle();
}

UserSession::~UserSession()
{
    m_paints.reset();
    m_app->ExitInstance();
    m_app.reset();
    Settle();
}

QMainWindow* UserSession::Window() const
{
    auto* frame = dynamic_cast<CFrameWnd*>(m_app->m_pMainWnd);
    return frame != nullptr ? frame->GetMainWindow() : nullptr;
}

CMirvakDoc* UserSession::Document() const
{
    auto* frame = dynamic_cast<CFrameWnd*>(m_app->m_pMainWnd);
    return frame != nullptr ? dynamic_cast<CMirvakDoc*>(frame->GetActiveDocument()) : nullptr;
}

CMirvakView* UserSession::View() const
{
    auto* frame = dynamic_cast<CFrameWnd*>(m_app->m_pMainWnd);
    return frame != nullptr ? dynamic_cast<CMirvakView*>(frame->GetActiveView()) : nullptr;
}

void UserSession::Press(int key, int modifiers)
{
    QMainWindow* window = Window();
    if (window == nullptr)
        return;
    Settle();  // the user takes a moment between keystrokes
    Activate(window);
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(target, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
}

QMenu* UserSession::OpenMenu(const QString& menuTitle)
{
    QMainWindow* window = Window();
    if (window == nullptr)
        return nullptr;
    Settle();
    Activate(window);
    QMenuBar* bar = window->menuBar();
    for (QAction* title : bar->actions()) {
        if (title->text() != menuTitle || title->menu() == nullptr)
            continue;
        QMenu* menu = title->menu();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, kGuardMs))
            return nullptr;
        return menu;
    }
    return nullptr;
}

QAction* UserSession::MenuItem(QMenu* menu, const QString& text)
{
    if (menu == nullptr)
        return nullptr;
    for (QAction* item : menu->actions()) {
        if (item->text() == text)
            return item;
    }
    return nullptr;
}

bool UserSession::ChooseMenuItem(const QString& menuTitle, const QString& itemText)
{
    QMenu* menu = OpenMenu(menuTitle);
    QAction* item = MenuItem(menu, itemText);
    if (item == nullptr) {
        if (menu != nullptr)
            menu->close();
        return false;
    }
    const QPoint at = menu->actionGeometry(item).center();
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    // A greyed item leaves its menu open; the user clicks elsewhere.
    if (menu->isVisible())
        menu->close();
    return true;
}

QToolButton* UserSession::ToolButton(const QString& tip) const
{
    QMainWindow* window = Window();
    if (window == nullptr)
        return nullptr;
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->toolTip() == tip)
                return qobject_cast<QToolButton*>(bar->widgetForAction(action));
        }
    }
    return nullptr;
}

bool UserSession::ClickToolButton(const QString& tip)
{
    Settle();
    QToolButton* button = ToolButton(tip);
    if (button == nullptr)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

bool UserSession::DeleteMenuItemEnabled()
{
    QMenu* menu = OpenMenu(QStringLiteral("Ak&tionen"));
    QAction* item = MenuItem(menu, QStringLiteral("&Löschen...\tF4"));
    const bool enabled = item != nullptr && item->isEnabled();
    if (menu != nullptr)
        QTest::keyClick(menu, Qt::Key_Escape);
    Settle();
    return enabled;
}

int UserSession::Paints() const { return m_paints->count; }

void UserSession::ForgetPaints()
{
    Settle();
    m_paints->count = 0;
}

bool UserSession::WaitForPaint()
{
    return QTest::qWaitFor([this] { return m_paints->count > 0; }, kGuardMs);
}

void UserSession::Settle()
{
    // The event loop itself, so that it goes idle as it does between the
    // user's keystrokes (that is when the tool bar and the keys are brought
    // up to date); longer than a frame, so that a requested repaint has
    // happened.
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
}

struct ModalScript::State {
    struct Step {
        std::string what;
        Recognise recognise;
        Act act;
    };
    std::deque<Step> steps;
    std::vector<std::string> failures;
    int stepsRun = 0;
    bool running = false;
    QElapsedTimer since;     // since the last step ran
    QWidget* seen = nullptr;  // the modal window the last look found

    static void Schedule(const std::shared_ptr<State>& s)
    {
        QTimer::singleShot(kPollMs, qApp, [s] { Tick(s); });
    }

    static void Tick(const std::shared_ptr<State>& s)
    {
        if (!s->running)
            return;
        QWidget* w = QApplication::activeModalWidget();
        if (w != nullptr && !w->isVisible())
            w = nullptr;
        // A window is acted on at the second look that finds it, as a user
        // sees a window before typing into it: the look right after another
        // window closed can come before the code that opened that one has
        // gone on (a dialog selects its field once the message about it is
        // gone).
        if (w != s->seen) {
            s->seen = w;
            Schedule(s);
            return;
        }
        if (!s->steps.empty()) {
            if (w != nullptr && s->steps.front().recognise(w)) {
                Step step = std::move(s->steps.front());
                s->steps.pop_front();
                ++s->stepsRun;
                s->since.restart();
                // The act may run a modal window's loop: the next look is
                // due inside it.
                Schedule(s);
                step.act(w);
                return;
            }
            if (s->since.elapsed() > kGuardMs) {
                s->failures.push_back("waited in vain for: " + s->steps.front().what +
                                      "; the active modal window: " + Describe(w).toStdString());
                s->steps.clear();
                if (w != nullptr)
                    Dismiss(w);
            }
        } else if (w != nullptr) {
            s->failures.push_back("a window nobody expected: " + Describe(w).toStdString());
            Dismiss(w);
        }
        Schedule(s);
    }
};

ModalScript::ModalScript() : m_state(std::make_shared<State>()) {}

ModalScript& ModalScript::Then(const std::string& what, Recognise recognise, Act act)
{
    m_state->steps.push_back({what, std::move(recognise), std::move(act)});
    return *this;
}

void ModalScript::Run(const std::function<void()>& trigger)
{
    m_state->running = true;
    m_state->since.start();
    State::Schedule(m_state);
    trigger();
    // A window the trigger left open, or one that came up late, is seen here.
    UserSession::Settle();
    m_state->running = false;
    for (const State::Step& step : m_state->steps)
        m_state->failures.push_back("never came: " + step.what);
    m_state->steps.clear();
}

const std::vector<std::string>& ModalScript::Failures() const { return m_state->failures; }

int ModalScript::StepsRun() const { return m_state->stepsRun; }

bool IsMessageBox(QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; }

bool IsDialog(QWidget* w) { return qobject_cast<QDialog*>(w) != nullptr && !IsMessageBox(w); }

std::vector<QLabel*> Labels(QWidget* dialog)
{
    const QList<QLabel*> found = dialog->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    return {found.begin(), found.end()};
}

std::vector<QPushButton*> Buttons(QWidget* dialog)
{
    const QList<QPushButton*> found = dialog->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    return {found.begin(), found.end()};
}

QPushButton* Button(QWidget* dialog, const QString& text)
{
    for (QPushButton* b : Buttons(dialog)) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

QLineEdit* Field(QWidget* dialog) { return dialog->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly); }

QListView* List(QWidget* dialog) { return dialog->findChild<QListView*>(QString(), Qt::FindDirectChildrenOnly); }

QStringList Lines(QListView* list)
{
    QStringList lines;
    if (list == nullptr || list->model() == nullptr)
        return lines;
    const QAbstractItemModel* model = list->model();
    const int rows = model->rowCount();
    lines.reserve(rows);
    for (int row = 0; row < rows; ++row)
        lines << model->data(model->index(row, 0)).toString();
    return lines;
}

MessageBoxLook LookAt(QWidget* messageBox)
{
    MessageBoxLook look;
    auto* box = qobject_cast<QMessageBox*>(messageBox);
    if (box == nullptr)
        return look;
    look.caption = box->windowTitle();
    look.text = box->text();
    look.icon = static_cast<int>(box->icon());
    for (QAbstractButton* b : box->buttons())
        look.buttons << b->text();
    return look;
}

void WaitUntilActive(QWidget* window)
{
    Activate(window);
}

void Type(QWidget* dialog, const QString& text)
{
    WaitUntilActive(dialog);
    QWidget* target = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            // Beyond ASCII: the key of a Latin-1 letter, else no known key.
            const QChar upper = c.toUpper();
            const auto code = upper.unicode() <= 0xFF ? static_cast<Qt::Key>(upper.unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, target, code, QString(c), Qt::NoModifier);
        }
    }
}

void PressIn(QWidget* dialog, int key, int modifiers)
{
    WaitUntilActive(dialog);
    QWidget* target = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
    QTest::keyClick(target, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
}

void Click(QPushButton* button)
{
    if (button != nullptr)
        QTest::mouseClick(button, Qt::LeftButton);
}

void PasteInto(QLineEdit* field, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace editing
