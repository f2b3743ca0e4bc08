// The program started in-process, as its command line starts it, and what a
// user does with its main window: keys, menus, tool bar buttons, and the
// modal windows that come up on the way.
//
// ProgramUnderTest makes the application with the program's resources, hands
// it its arguments, runs InitInstance and, at the end, ExitInstance. Every
// modal window (message box, file dialog, dialog of the program) opens a
// nested event loop inside the command that showed it; a ModalScript, made
// before the command, says what the user does in each one as it comes up,
// and closes any modal window it was not told about, so that a test never
// hangs on a window nobody expected. While several scripts exist, the one
// made last deals with the windows.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class CFrameWnd;
class CMirvakApp;
class CMirvakDoc;
class QAction;
class QImage;
class QMainWindow;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;
class QWidget;

// Qt's strings in the failure messages of the tests.
inline void PrintTo(const QString& s, std::ostream* out) { *out << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *out << (i > 0 ? ", " : "") << '"' << list[i].toStdString() << '"';
    *out << '}';
}

namespace window {

using Keys = std::vector<unsigned>;

// Makes the top-level `window` the active window; false when it did not
// become active.
bool MakeActive(QWidget* window);

// Tree files: a 4-byte little-endian count, then the keys, 2 bytes each.
void WriteTreeFile(const QString& path, const Keys& keys);
Keys ReadTreeFile(const QString& path);

// The document's keys in ascending order, read from its tree's pages.
Keys KeysOf(const CMirvakDoc& document);

// The recent-file list as the profile holds it, newest first.
QStringList RecentFilesInProfile();
void ClearProfile();
// A fixture's member before its program: the profile emptied before the
// program starts and reads it, whatever the tests before left there.
struct EmptyProfile {
    EmptyProfile() { ClearProfile(); }
};

// A text with its mnemonic ampersands removed: "&Ja" -> "Ja".
QString WithoutMnemonic(QString text);

// What a user does in the modal windows that come up, one step per window,
// in the order the windows appear.
class ModalScript {
public:
    using Step = std::function<void(QWidget* modal)>;

    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // The next window to come up is handled by `step`; `what` names it in
    // failure messages.
    ModalScript& Then(const std::string& what, Step step);

    // The steps whose windows never came up.
    std::vector<std::string> Pending() const;
    // The windows that came up with no step left, each described by its
    // class, caption and text; they were closed as with Escape.
    const std::vector<std::string>& Unexpected() const { return m_unexpected; }

private:
    static std::vector<ModalScript*>& Scripts();  // those that exist, oldest first
    void Schedule();
    void Look();

    struct Entry {
        std::string what;
        Step step;
    };
    std::deque<Entry> m_steps;
    std::vector<std::string> m_unexpected;
    QObject m_context;  // the looks' timers end with it
};

// Every step of `script` was used, and no other modal window came up.
void ExpectAllAnswered(const ModalScript& script);

// What a modal window showed as it came up.
struct SeenWindow {
    bool shown = false;
    QString className;    // its Qt class, e.g. "QMessageBox"
    QString caption;
    QString text;         // a message box's text; empty for other windows
    QStringList buttons;  // a message box's buttons, without mnemonics, in the box's order
    QStringList filters;  // a file dialog's kinds of file, as its type box lists them
    QString fileName;     // a file dialog's name field as it came up
};

// A file dialog: goes to `folder`, as typing its path and Enter does, and
// returns the names of the files it lists there, sorted.
QStringList ListedFiles(QWidget* fileDialog, const QString& folder);

// Steps for a ModalScript; each notes what the window showed in `seen`.
// A message box: clicks the button `answer` (a QMessageBox::StandardButton).
ModalScript::Step ClickMessageButton(int answer, SeenWindow* seen = nullptr);
// A file dialog: puts `path` into its focused file name field, as typing
// does, and presses Enter.
ModalScript::Step ChooseFile(const QString& path, SeenWindow* seen = nullptr);
// A file dialog: puts `typed` into its file name field and presses Enter;
// the dialog must make `file` of the name. A dialog still open after that,
// as when the user would not replace a file, is closed with Escape.
ModalScript::Step TypeFileName(const QString& typed, const QString& file, SeenWindow* seen = nullptr);
// Any modal window: presses Escape in it.
ModalScript::Step PressEscape(SeenWindow* seen = nullptr);

// The control of `dialog` that the label with `text` leads to, as Alt and
// the label's underlined letter do; null when there is none.
QWidget* LabelledField(QWidget* dialog, const QString& text);
// The dialog "Zufällig füllen": puts `count` and `seed` into their fields,
// as pasting does, chooses item `order` of the order (0 zufällig, 1
// aufsteigend, 2 absteigend), and presses Enter.
ModalScript::Step FillWith(const QString& count, int order, const QString& seed);
// A dialog with one key field, as the key dialog: notes its caption in
// `caption` when given, types `key` into the field and presses Enter.
ModalScript::Step TypeKey(unsigned key, QString* caption = nullptr);

class ProgramUnderTest {
public:
    // `arguments`: what follows the program name on the command line.
    explicit ProgramUnderTest(const QStringList& arguments = {});
    // With arguments as the bytes the system hands a program, which need
    // not be UTF-8.
    explicit ProgramUnderTest(const std::vector<std::string>& rawArguments);
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    // What InitInstance returned.
    bool Started() const { return m_started; }
    CMirvakApp& App() const { return *m_app; }
    CFrameWnd* Frame() const;
    QMainWindow* Window() const;
    CMirvakDoc* Document() const;
    // The view's client area, where the tree is drawn.
    QWidget* Canvas() const;
    QToolBar* ToolBar() const;
    QStatusBar* StatusBar() const;

    // Makes the main window the active window; false when it did not become
    // active.
    bool Activate() const;
    // Lets the event loop run until it would wait: the idle updates of
    // enabling and caption are done.
    static void Idle();

    // Presses the key in the main window, made active first if need be.
    void Press(const QKeySequence& key) const;
    // Opens the menu with that title from the menu bar, by a click; null
    // when there is none.
    QMenu* OpenMenu(const QString& title) const;
    // The item of `menu` with that text, null when there is none.
    static QAction* Item(const QMenu* menu, const QString& text);
    // Closes the open menu with Escape, as far as the menu bar.
    static void CloseMenu(QMenu* menu);
    // Opens the menu and clicks the item; false when either is missing.
    bool Choose(const QString& menuTitle, const QString& itemText) const;
    // The items of the File menu between its last two separators, as the
    // menu shows them while it is open: the recent files or the placeholder.
    QStringList RecentFileItems() const;
    // The tool bar button of that tool tip, null when there is none.
    QToolButton* Button(const QString& toolTip) const;
    // Moves the mouse over `widget`, a widget of the main window, through
    // the window system.
    void Hover(QWidget* widget) const;

    // The keys go into the tree and the document counts as changed, as
    // after the user inserted them.
    void Edit(const Keys& keys) const;
    // How many pixels of the canvas are drawn darker than mid-grey.
    int DarkPixelsOnCanvas() const;
    // The canvas as the view paints it into an image of its own, and as the
    // window shows it on the screen.
    QImage CanvasRendered() const;
    QImage CanvasOnScreen() const;

private:
    std::unique_ptr<CMirvakApp> m_app;
    std::vector<std::string> m_arguments;
    std::vector<char*> m_argv;
    bool m_started = false;
};

}  // namespace window
