// The program started in-process as its command line starts it, and a user
// at its keys, menus, tool bar and modal windows.
//
// UserSession makes the application with the program's resources, runs
// InitInstance with the arguments given and tears everything down with
// ExitInstance. Its methods do what a user does: press keys in the main
// window, open a menu of the menu bar and click one of its items, click a
// tool bar button. Commands that open a modal window block until the window
// is closed; a ModalScript says beforehand what the user does in each modal
// window as it comes up.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CFrameWnd;
class CMirvakApp;
class CMirvakDoc;
class CMirvakView;
class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QListView;
class QMainWindow;
class QMenu;
class QMessageBox;
class QPushButton;
class QToolButton;
class QWidget;

namespace editing {

// Counts the paint events of one widget.
class PaintCounter;

class UserSession {
public:
    // `arguments`: what follows the program name on the command line.
    explicit UserSession(const QStringList& arguments = {});
    ~UserSession();
    UserSession(const UserSession&) = delete;
    UserSession& operator=(const UserSession&) = delete;

    bool Started() const { return m_started; }
    QMainWindow* Window() const;
    CMirvakDoc* Document() const;
    CMirvakView* View() const;

    // The main window is made active, then the key is pressed in it.
    void Press(int key, int modifiers = 0);
    // Opens the menu titled `menuTitle` of the menu bar with the mouse and
    // returns it, open; null when there is no such menu.
    QMenu* OpenMenu(const QString& menuTitle);
    // The item of `menu` with that text; null when there is none.
    static QAction* MenuItem(QMenu* menu, const QString& text);
    // Opens the menu and clicks the item; false when either is missing.
    bool ChooseMenuItem(const QString& menuTitle, const QString& itemText);
    // The tool bar button whose tool tip is `tip`; null when there is none.
    QToolButton* ToolButton(const QString& tip) const;
    // Clicks it; false when there is no such button.
    bool ClickToolButton(const QString& tip);

    // Whether the delete command's menu item is enabled, looked at as the
    // menu shows it; the menu is closed again.
    bool DeleteMenuItemEnabled();

    // Paint events of the view's client area since the last ForgetPaints.
    int Paints() const;
    void ForgetPaints();
    // Lets the event loop run until the view has been painted, at most a
    // few seconds; true when it was.
    bool WaitForPaint();
    // Lets the event loop run for a moment: whatever is pending is done.
    static void Settle();

private:
    std::unique_ptr<CMirvakApp> m_app;
    std::unique_ptr<PaintCounter> m_paints;
    bool m_started = false;
};

// What the user does in the modal windows that a command opens, in order.
// Each step waits for an active modal window that it recognises and then
// acts on it; its act may open further modal windows, which the later steps
// handle. A window that appears when no step is left, or a step whose window
// does not appear within a few seconds, is a failure: the window is closed
// as with Escape and the failure is recorded.
class ModalScript {
public:
    using Recognise = std::function<bool(QWidget*)>;
    using Act = std::function<void(QWidget*)>;

    ModalScript();
    ModalScript& Then(const std::string& what, Recognise recognise, Act act);
    // Runs `trigger`, which is to open the first window, and returns once it
    // has returned. Failures() then tells what went wrong.
    void Run(const std::function<void()>& trigger);

    const std::vector<std::string>& Failures() const;
    // How many steps ran.
    int StepsRun() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// Recognisers.
bool IsMessageBox(QWidget* w);
bool IsDialog(QWidget* w);  // a dialog of the program, not a message box

// The parts of a dialog of the program, by kind.
std::vector<QLabel*> Labels(QWidget* dialog);
std::vector<QPushButton*> Buttons(QWidget* dialog);
QPushButton* Button(QWidget* dialog, const QString& text);
QLineEdit* Field(QWidget* dialog);
QListView* List(QWidget* dialog);
// The lines of a list, top to bottom.
QStringList Lines(QListView* list);

// What a message box shows.
struct MessageBoxLook {
    QString caption;
    QString text;
    int icon = 0;              // QMessageBox::Icon
    QStringList buttons;       // the buttons' texts
};
MessageBoxLook LookAt(QWidget* messageBox);

// The user's acts in a modal window.
void WaitUntilActive(QWidget* window);
void Type(QWidget* dialog, const QString& text);  // into its focused control
void PressIn(QWidget* dialog, int key, int modifiers = 0);
void Click(QPushButton* button);
void PasteInto(QLineEdit* field, const QString& text);  // through the clipboard and Ctrl+V

}  // namespace editing
