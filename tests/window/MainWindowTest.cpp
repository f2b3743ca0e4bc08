// The main window as the user meets it: its menus with every item, the
// accelerator keys, the tool bar, the status bar with its prompts, the
// caption and the about box.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QMenu>
#include <QMenuBar>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/MirvakApp.h"
#include "app/MirvakDoc.h"
#include "framework/core/AfxRes.h"
#include "framework/FrameWnd.h"
#include "framework/ScrollView.h"
#include "framework/core/Resources.h"
#include "framework/core/UserPrompts.h"
#include "res/Resource.h"
#include "tests/window/ProgramUnderTest.h"

namespace window {
namespace {

// Marks a table row that stands for a separator. The comparing loops look for this text first,
// check just isSeparator() and go on, so the id and the states written in such a row are not read.
const QString kSeparator = QStringLiteral("-");

// The prompts of the program's own commands, word for word.
const QString kInsertPrompt = QStringLiteral("Eingabe neuer Schlüssel in den B-Baum");
const QString kDeletePrompt = QStringLiteral("Löschen von Schlüsseln aus dem B-Baum");
const QString kLevelOrderPrompt = QStringLiteral("Anzeige aller Elemente des Baums in Levelorder-Reihenfolge (BFS)");
const QString kInOrderPrompt = QStringLiteral("Anzeige aller Elemente des Baums in Inorder-Reihenfolge (DFS)");

// The prompt a command shows in the status bar: for the program's own
// commands the texts above; for the framework's the first half of the
// command's string, which must not be empty.
QString PromptOf(unsigned id)
{
    // The four commands with fixed texts are listed here, so a changed text in the string table
    // makes a comparison fail. Any other id falls through to the string table, where a changed
    // prompt would go unnoticed as long as it is not empty.
    switch (id) {
    case ID_INSERT_KEY:
        return kInsertPrompt;
    case ID_DELETE_KEY:
        return kDeletePrompt;
    case ID_SHOW_LEVELORDER:
        return kLevelOrderPrompt;
    case ID_SHOW_INORDER:
        return kInOrderPrompt;
    default:
        // Takes the part before the first line break: "Prompt\nTip" gives "Prompt", and a string
        // without a break comes back whole. An empty string stays empty; this function does not
        // complain about it, so callers that need a text check for emptiness themselves.
        return QString::fromStdString(AfxLoadString(id)).section(u'\n', 0, 0);
    }
}

// The fixture of the tests below. GoogleTest builds a new object for each test, so the script and
// the folder are fresh every time and nothing is carried from one test to the next through them.
class MainWindow : public ::testing::Test {
protected:
    // The window keeps its place and its step panel from one run to the next. Clearing the profile
    // first lets a test rely on the start-up state, whatever window was closed before it.
    void SetUp() override { ClearProfile(); }
    // No test gives this script an answer, so there is nothing in it that could remain unanswered;
    // the check at the end is about windows that came up unasked.
    void TearDown() override { ExpectAllAnswered(unasked); }

    ModalScript unasked;  // closes any modal window that a test's own script does not expect
    // The directory is created with the fixture and removed with everything in it when the fixture
    // goes, so files written here need no clearing up.
    QTemporaryDir folder;
};

// ---------------------------------------------------------------------------
// Menu

TEST_F(MainWindow, MenuBarHoldsTheFiveMenusWithEveryItemInOrder)
{
    struct Item {
        QString text;  // kSeparator for a separator
        // Compared with the number the action carries in its data(). This ties the visible text to
        // the command behind it: a right label on a wrong command fails here.
        unsigned id;
        bool enabled;                // as the menu shows it right after start-up
        // With a value, the item must be checkable and in that state. Without one, the item just
        // has to be unchecked; whether it is checkable is then not looked at.
        std::optional<bool> checked; // for the toggles
    };
    struct Menu {
        QString title;
        std::vector<Item> items;
    };
    // The rows are compared by position with the visible items, so their order is part of what is
    // checked. The text after the tab is the key as the menu shows it; that the key works is
    // checked by the accelerator tests, not here. The states are those of an empty, unsaved
    // document with a cleared profile, so a new default for a toggle has to be entered here too.
    const std::vector<Menu> expected = {
        {"&Datei",
         {
             {"&Neu\tStrg+N", ID_FILE_NEW, true, {}},
             {"Ö&ffnen...\tStrg+O", ID_FILE_OPEN, true, {}},
             {"S&peichern\tStrg+S", ID_FILE_SAVE, true, {}},
             {"Speichern &unter...", ID_FILE_SAVE_AS, true, {}},
             {kSeparator, 0, true, {}},
             {"&Drucken...\tStrg+P", ID_FILE_PRINT, true, {}},
             {"Sei&tenansicht", ID_FILE_PRINT_PREVIEW, true, {}},
             {"Drucker&einrichtung...", ID_FILE_PRINT_SETUP, true, {}},
             {kSeparator, 0, true, {}},
             {"Letzte Datei", ID_FILE_MRU_FILE1, false, {}},  // the recent-file list is empty
             {kSeparator, 0, true, {}},
             {"&Beenden", ID_APP_EXIT, true, {}},
         }},
        {"&Ansicht",
         {
             {"&Symbolleiste", ID_VIEW_TOOLBAR, true, true},
             {"S&tatusleiste", ID_VIEW_STATUS_BAR, true, true},
         }},
        {"Ak&tionen",
         {
             {"&Einfügen...\tF3", ID_INSERT_KEY, true, {}},
             {"&Löschen...\tF4", ID_DELETE_KEY, false, {}},  // the tree is empty
             {"Anzeige mit &BFS (Levelorder)...", ID_SHOW_LEVELORDER, true, {}},
             {"Anzeige mit &DFS (Inorder)...", ID_SHOW_INORDER, true, {}},
         }},
        {"E&xtras",
         {
             {"&Protokoll\tF9", ID_VIEW_STEP_PANEL, true, false},  // hidden at first
             {"Schritten &folgen", ID_VIEW_FOLLOW_STEPS, true, true},
             {"A&nimation", ID_VIEW_ANIMATION, true, true},
             {"&Suchen...\tF5", ID_SEARCH_KEY, true, {}},
             {"&Zufällig füllen...", ID_RANDOM_FILL, true, {}},
             {"Schritte abspie&len...", ID_PLAY_STEPS, true, {}},
             {"Schritte spei&chern unter...", ID_SAVE_STEPS, true, {}},
             {"Se&itengröße...", ID_HALF_PAGE, true, {}},
             {kSeparator, 0, true, {}},
             {"Ü&ben...", ID_PRACTICE, true, {}},
             {"Übungsblatt e&rstellen...", ID_MAKE_WORKSHEET, true, {}},
             {"Protokoll expor&tieren...", ID_EXPORT_STEPS, true, {}},
             {kSeparator, 0, true, {}},
             {"Übersichtliche &Anordnung", ID_VIEW_TIDY_LAYOUT, true, false},  // the fixed layout at first
             {"Ver&größern\tStrg++", ID_VIEW_ZOOM_IN, true, {}},
             {"Ver&kleinern\tStrg+-", ID_VIEW_ZOOM_OUT, true, {}},
             {"&Originalgröße\tStrg+0", ID_VIEW_ZOOM_RESET, true, {}},
             {"Ganzer Bau&m", ID_VIEW_ZOOM_FIT, true, {}},
             {"&Exportieren...", ID_FILE_EXPORT_DRAWING, true, {}},
             {kSeparator, 0, true, {}},
             // Folding belongs to the overlap-free layout.
             {"Einklappen ab Ebene...", ID_FOLD_FROM_LEVEL, false, {}},
             {"Alles a&usklappen", ID_UNFOLD_ALL, false, {}},
             {"Automatisch einklappen", ID_AUTO_FOLD, false, true},
             {"&Übersicht", ID_VIEW_OVERVIEW, true, false},  // hidden at first
             {"Baum-Statistik...", ID_TREE_STATISTICS, true, {}},
             {kSeparator, 0, true, {}},
             {"Sprac&he / Language", ID_LANGUAGE, true, {}},  // Deutsch and English
         }},
        {"&?",
         {
             {"Inf&o über Mirvak...", ID_APP_ABOUT, true, {}},
         }},
    };

    // Gets no answers: opening and closing menus may not bring up a modal window, and the check at
    // the end would tell.
    ModalScript script;
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());

    QStringList titles;
    for (QAction* action : program.Window()->menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, QStringList({"&Datei", "&Ansicht", "Ak&tionen", "E&xtras", "&?"}));

    for (const Menu& m : expected) {
        SCOPED_TRACE(m.title.toStdString());
        QMenu* menu = program.OpenMenu(m.title);
        ASSERT_NE(menu, nullptr);
        std::vector<QAction*> shown;
        for (QAction* action : menu->actions()) {
            // Hidden actions may sit in a menu without the user seeing them. They are left out, or
            // they would shift the rows and upset the count.
            if (action->isVisible())
                shown.push_back(action);
        }
        // An ASSERT rather than an EXPECT, because the loop below uses one index for both lists
        // and would run past the end of the table if the menu had more items.
        ASSERT_EQ(shown.size(), m.items.size());
        // No two items of a menu share their mnemonic.
        std::set<QChar> mnemonics;
        for (QAction* action : shown) {
            // The mnemonic is the character after the first ampersand: "Ö&ffnen...\tStrg+O" gives
            // f. Texts without one, such as "Einklappen ab Ebene...", are skipped, and the second
            // condition guards against an ampersand at the very end. The letter is put in lower
            // case because the menu does not tell the cases apart, and insert() reports false in
            // its second member for a letter already taken.
            const qsizetype amp = action->text().indexOf(u'&');
            if (amp >= 0 && amp + 1 < action->text().size()) {
                EXPECT_TRUE(mnemonics.insert(action->text()[amp + 1].toLower()).second)
                    << action->text().toStdString();
            }
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Item& want = m.items[i];
            QAction* got = shown[i];
            SCOPED_TRACE(want.text.toStdString());
            if (want.text == kSeparator) {
                EXPECT_TRUE(got->isSeparator()) << got->text().toStdString();
                continue;
            }
            EXPECT_EQ(got->text(), want.text);
            EXPECT_EQ(got->data().toUInt(), want.id);
            EXPECT_EQ(got->isEnabled(), want.enabled);
            // The optional is asked whether it holds a value, not for the value itself: a row with
            // false goes into this branch too and demands an unchecked but checkable item.
            if (want.checked) {
                EXPECT_TRUE(got->isCheckable());
                EXPECT_EQ(got->isChecked(), *want.checked);
            } else {
                EXPECT_FALSE(got->isChecked());
            }
        }
        // Closed before the next menu is opened, so that one popup at a time is up and the check
        // after the loop can demand that none is left.
        ProgramUnderTest::CloseMenu(menu);
    }
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ExpectAllAnswered(script);
}

TEST_F(MainWindow, MenuItemsBringUpTheWindowsOfTheirCommands)
{
    struct Choice {
        QString menu;
        QString item;
        QString caption;    // of the window that comes up; empty: not checked
        QString className;  // its Qt class; empty: not checked
    };
    // The rows rely on the keys entered below. Unsaved changes make the command for a new document
    // ask its question first, a document without a file name sends saving to the dialog for a new
    // name, and a tree that is not empty enables the delete item. Opening shows its file dialog at
    // once, in spite of the changes.
    const std::vector<Choice> choices = {
        {"&Datei", "&Neu\tStrg+N", "B-Baum", "QMessageBox"},  // the question about the changes
        {"&Datei", "Ö&ffnen...\tStrg+O", "Öffnen", "QFileDialog"},
        {"&Datei", "S&peichern\tStrg+S", "Speichern unter", "QFileDialog"},
        {"&Datei", "Speichern &unter...", "Speichern unter", "QFileDialog"},
        {"&Datei", "&Drucken...\tStrg+P", "Drucken", "QPrintDialog"},
        {"&Datei", "Sei&tenansicht", {}, "QPrintPreviewDialog"},
        {"&Datei", "Drucker&einrichtung...", "Druckereinrichtung", "QPrintDialog"},
        {"Ak&tionen", "&Einfügen...\tF3", "Eingabe in B-Baum", {}},
        {"Ak&tionen", "&Löschen...\tF4", "Löschen aus B-Baum", {}},
        {"Ak&tionen", "Anzeige mit &BFS (Levelorder)...", "Inhalt des B-Baums", {}},
        {"Ak&tionen", "Anzeige mit &DFS (Inorder)...", "Inhalt des B-Baums", {}},
        {"E&xtras", "&Exportieren...", "Exportieren", "QFileDialog"},
        {"E&xtras", "&Suchen...\tF5", "Suchen im B-Baum", {}},
        {"E&xtras", "&Zufällig füllen...", "Zufällig füllen", {}},
        {"E&xtras", "Schritte abspie&len...", "Öffnen", "QFileDialog"},
        {"E&xtras", "Schritte spei&chern unter...", "Speichern unter", "QFileDialog"},
        {"E&xtras", "Se&itengröße...", "Seitengröße", {}},
        {"E&xtras", "Ü&ben...", "Üben", {}},
        {"E&xtras", "Übungsblatt e&rstellen...", "Übungsblatt erstellen", {}},
        {"E&xtras", "Protokoll expor&tieren...", "Protokoll exportieren", "QFileDialog"},
        {"&?", "Inf&o über Mirvak...", "Info über Mirvak", {}},
    };

    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    // The keys go in as 3, 1, 4 and are compared below as 1, 3, 4. One program serves all the
    // rows, so a command that changed the tree in spite of Escape would show in its own row.
    program.Edit({3, 1, 4});
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.item.toStdString());
        SeenWindow seen;
        ModalScript script;
        // The answer has to be in place before the command is chosen: a modal window runs its own
        // event loop, and the choice does not come back until the window is closed. PressEscape
        // closes it and leaves in `seen` what it looked like.
        script.Then(c.item.toStdString(), PressEscape(&seen));
        ASSERT_TRUE(program.Choose(c.menu, c.item));
        ExpectAllAnswered(script);
        if (!c.caption.isEmpty()) {
            EXPECT_EQ(seen.caption, c.caption);
        }
        if (!c.className.isEmpty()) {
            EXPECT_EQ(seen.className, c.className);
        }
        // Escape must have cancelled the command: the tree is unchanged and the main window is
        // still there for the next row.
        EXPECT_EQ(KeysOf(*program.Document()), Keys({1, 3, 4}));
        EXPECT_TRUE(program.Window()->isVisible());
    }
}

// ---------------------------------------------------------------------------
// Accelerator keys

TEST_F(MainWindow, AcceleratorKeysAreTheWindowsAndCarryTheirCommands)
{
    struct Key {
        QKeySequence key;
        unsigned id;
    };
    // A command with several keys has a row for each of them, because an action is asked for a
    // single shortcut below. Zooming in has both Ctrl++ and Ctrl+=, since on layouts where plus
    // needs Shift, pressing that key without Shift gives the equals sign.
    const std::vector<Key> table = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), ID_FILE_NEW},
        {QKeySequence(Qt::CTRL | Qt::Key_O), ID_FILE_OPEN},
        {QKeySequence(Qt::CTRL | Qt::Key_S), ID_FILE_SAVE},
        {QKeySequence(Qt::CTRL | Qt::Key_P), ID_FILE_PRINT},
        {QKeySequence(Qt::Key_F3), ID_INSERT_KEY},
        {QKeySequence(Qt::Key_F4), ID_DELETE_KEY},
        {QKeySequence(Qt::Key_F9), ID_VIEW_STEP_PANEL},
        {QKeySequence(Qt::Key_F5), ID_SEARCH_KEY},
        {QKeySequence(Qt::CTRL | Qt::Key_C), ID_EDIT_COPY},
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), ID_EDIT_COPY},
        {QKeySequence(Qt::CTRL | Qt::Key_V), ID_EDIT_PASTE},
        {QKeySequence(Qt::SHIFT | Qt::Key_Insert), ID_EDIT_PASTE},
        {QKeySequence(Qt::CTRL | Qt::Key_X), ID_EDIT_CUT},
        {QKeySequence(Qt::SHIFT | Qt::Key_Delete), ID_EDIT_CUT},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), ID_EDIT_UNDO},
        {QKeySequence(Qt::ALT | Qt::Key_Backspace), ID_EDIT_UNDO},
        {QKeySequence(Qt::Key_F6), ID_NEXT_PANE},
        {QKeySequence(Qt::SHIFT | Qt::Key_F6), ID_PREV_PANE},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), ID_VIEW_ZOOM_IN},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), ID_VIEW_ZOOM_IN},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), ID_VIEW_ZOOM_OUT},
        {QKeySequence(Qt::CTRL | Qt::Key_0), ID_VIEW_ZOOM_RESET},
    };

    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());

    // Every key of the window, as the window knows it.
    std::vector<QAction*> keys;
    for (QAction* action : program.Window()->actions()) {
        // The window may hold actions without a key; they do not count. With them left out, the
        // comparison of sizes below also finds a key that the table does not know.
        if (!action->shortcut().isEmpty())
            keys.push_back(action);
    }
    EXPECT_EQ(keys.size(), table.size());
    for (const Key& k : table) {
        SCOPED_TRACE(k.key.toString().toStdString());
        // Counts the matches instead of stopping at the first one, because two faults are
        // possible: 0 means the key is lost, and 2 means Qt takes the shortcut as ambiguous and
        // triggers neither action in the ordinary way.
        int found = 0;
        for (QAction* action : keys) {
            if (action->shortcut() != k.key)
                continue;
            ++found;
            // With this context the key works wherever the focus is in the window, not just while
            // one particular widget has it.
            EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut);
            // A command can have several actions, such as a menu item, a button and keys. The
            // action of this key must therefore be among them, not be the one and only.
            const std::vector<QAction*> ofCommand = program.Frame()->CommandActions(k.id);
            EXPECT_NE(std::find(ofCommand.begin(), ofCommand.end(), action), ofCommand.end())
                << "the key does not carry command " << k.id;
        }
        EXPECT_EQ(found, 1);
    }
}

TEST_F(MainWindow, KeysBringUpTheWindowsOfTheirCommandsAndTheEditingKeysDoNothing)
{
    struct Press {
        QKeySequence key;
        QString window;  // the caption of the modal window it brings up; empty: none
        QString text;    // a message box's text
    };
    // The editing and pane keys, which nothing in the program handles.
    const std::vector<QKeySequence> editingKeys = {
        QKeySequence(Qt::CTRL | Qt::Key_C),   QKeySequence(Qt::CTRL | Qt::Key_Insert),
        QKeySequence(Qt::CTRL | Qt::Key_V),   QKeySequence(Qt::SHIFT | Qt::Key_Insert),
        QKeySequence(Qt::CTRL | Qt::Key_X),   QKeySequence(Qt::SHIFT | Qt::Key_Delete),
        QKeySequence(Qt::CTRL | Qt::Key_Z),   QKeySequence(Qt::ALT | Qt::Key_Backspace),
        QKeySequence(Qt::Key_F6),             QKeySequence(Qt::SHIFT | Qt::Key_F6),
    };

    // Stays in force through the whole test and gets no answers. The windows expected further down
    // are answered by a script of their own inside the loop.
    ModalScript script;
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    ProgramUnderTest::Idle();

    // An empty tree: F4 has nothing to delete, and the editing keys have
    // nothing to do.
    std::vector<QKeySequence> nothing = editingKeys;
    // F4 joins the keys without effect just for the empty tree; once keys are in the tree it
    // appears in the table below with a dialog of its own.
    nothing.push_back(QKeySequence(Qt::Key_F4));
    for (const QKeySequence& key : nothing) {
        SCOPED_TRACE(key.toString().toStdString());
        program.Press(key);
        EXPECT_TRUE(program.Window()->isVisible());
        EXPECT_TRUE(KeysOf(*program.Document()).empty());
        EXPECT_FALSE(program.Document()->IsModified());
    }
    // Looked at here, before the tree gets its keys, so that a window that came up for one of
    // these keys is not put down to the later part of the test.
    EXPECT_TRUE(script.Unexpected().empty()) << ::testing::PrintToString(script.Unexpected());

    // With keys in the tree and changes not saved.
    program.Edit({10, 20, 30});
    // The order matters little, because each window is cancelled and leaves the document as it
    // was. The question for Ctrl+N names the document by the title of an unnamed one.
    const std::vector<Press> presses = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), "B-Baum", "Änderungen an „Unbenannt“ speichern?"},
        {QKeySequence(Qt::CTRL | Qt::Key_O), "Öffnen", {}},
        {QKeySequence(Qt::CTRL | Qt::Key_S), "Speichern unter", {}},
        {QKeySequence(Qt::CTRL | Qt::Key_P), "Drucken", {}},
        {QKeySequence(Qt::Key_F3), "Eingabe in B-Baum", {}},
        {QKeySequence(Qt::Key_F4), "Löschen aus B-Baum", {}},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.key.toString().toStdString());
        SeenWindow seen;
        ModalScript answers;
        answers.Then(p.window.toStdString(), PressEscape(&seen));  // Escape: Abbrechen, or the dialog's Cancel
        program.Press(p.key);
        ExpectAllAnswered(answers);
        EXPECT_EQ(seen.caption, p.window);
        if (!p.text.isEmpty()) {
            EXPECT_EQ(seen.text, p.text);
            // The order of the buttons in a message box depends on the platform's style. Sorting a
            // copy makes the comparison independent of it: the three must be there, in whatever
            // order.
            QStringList buttons = seen.buttons;
            buttons.sort();
            EXPECT_EQ(buttons, QStringList({"Abbrechen", "Ja", "Nein"}));
        }
        // Cancelled: nothing has changed.
        EXPECT_EQ(KeysOf(*program.Document()), Keys({10, 20, 30}));
        // Still modified after the cancelling: had the question been taken as a "Nein", the flag
        // and the keys would be gone; had something been saved, the caption would show a file
        // name.
        EXPECT_TRUE(program.Document()->IsModified());
        EXPECT_EQ(program.Window()->windowTitle(), "Unbenannt - BBaum-Testprogramm");
    }

    // The same keys once more, now with something to lose: cutting, pasting or undoing could
    // change this tree, while on the empty one an effect might not have been seen.
    for (const QKeySequence& key : editingKeys) {
        SCOPED_TRACE(key.toString().toStdString());
        program.Press(key);
        EXPECT_EQ(KeysOf(*program.Document()), Keys({10, 20, 30}));
        EXPECT_TRUE(program.Window()->isVisible());
    }
    ExpectAllAnswered(script);
}

// ---------------------------------------------------------------------------
// Tool bar

TEST_F(MainWindow, ToolBarHasSevenButtonsWithTipsPromptsAndImages)
{
    struct Button {
        QString tip;  // kSeparator for a separator
        unsigned id;
    };
    // Nine rows: seven buttons and two separators. They are compared by position, and the drag
    // test further down relies on the same nine actions.
    const std::vector<Button> expected = {
        {"Neu", ID_FILE_NEW},       {"Öffnen", ID_FILE_OPEN},  {"Speichern", ID_FILE_SAVE}, {kSeparator, 0},
        {"Einfügen", ID_INSERT_KEY}, {"Löschen", ID_DELETE_KEY}, {kSeparator, 0},
        {"Drucken", ID_FILE_PRINT}, {"Info", ID_APP_ABOUT},
    };

    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    QToolBar* bar = program.ToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(program.Window()->toolBarArea(bar), Qt::TopToolBarArea);
    // The size of one picture in the strips. The tests of the pictures count with 16 x 15 too, so
    // all of them have to change together.
    EXPECT_EQ(bar->iconSize(), QSize(16, 15));

    const QList<QAction*> actions = bar->actions();
    // Has to hold before the loop, which uses the index of the table on the actions.
    ASSERT_EQ(static_cast<std::size_t>(actions.size()), expected.size());
    std::vector<QImage> images;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Button& want = expected[i];
        QAction* action = actions[static_cast<qsizetype>(i)];
        SCOPED_TRACE(want.tip.toStdString());
        if (want.tip == kSeparator) {
            EXPECT_TRUE(action->isSeparator());
            continue;
        }
        // The tool bar makes a QToolButton for an ordinary action. A separator gets another kind
        // of widget, which is why it is dealt with before this cast.
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), want.tip);
        EXPECT_EQ(action->statusTip(), PromptOf(want.id));
        // The line above would also be satisfied if the string table had no text for the command
        // and both sides were empty; this line rules that out.
        EXPECT_FALSE(action->statusTip().isEmpty());
        const std::vector<QAction*> ofCommand = program.Frame()->CommandActions(want.id);
        EXPECT_NE(std::find(ofCommand.begin(), ofCommand.end(), action), ofCommand.end());
        // A picture of its own, not a blank one.
        const QImage image = action->icon().pixmap(QSize(16, 15)).toImage();
        ASSERT_FALSE(image.isNull());
        // A picture filled with one colour, transparent ones included, leaves a single entry in
        // the set, so more than one entry means that something is drawn.
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 1u);
        // Compared with the pictures of all the buttons before it, so that after seven buttons
        // each pair has been compared once, 21 in all. A strip cut at the wrong place would often
        // give two alike.
        for (const QImage& other : images)
            EXPECT_NE(image, other);
        images.push_back(image);
    }
}

// How far apart two colours stand for the eye: the ratio of their relative
// luminances (each plus 0.05), 1 for the same to 21 for black and white.
double Contrast(const QColor& a, const QColor& b)
{
    // Each channel, from 0 to 1, is first made linear, then the three are weighted and added up;
    // the weights sum to 1, so black gives 0 and white gives 1. For the grey 0x35 a channel is 53
    // / 255 = 0.208, which becomes about 0.036.
    auto luminance = [](const QColor& c) {
        auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    // The brighter one is divided by the darker one, so the order of the arguments does not
    // matter, and the 0.05 keeps the divisor above zero. Black and white give 1.05 / 0.05 = 21;
    // white on the grey 0x35 gives about 1.05 / 0.086, a little over 12.
    return std::max(la, lb) / std::min(la, lb);
}

// The tool bar's pictures on a light and on a dark palette: at the screen's
// density the 16 x 15 strip (on a light palette the classic one, pixel for
// pixel), at twice the density the pictures drawn at that size rather than
// the small ones blown up; the question mark stands out from the bar on
// either palette. Changing the palette changes the pictures at once.
TEST_F(MainWindow, ToolBarPicturesForEachDensityAndPalette)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    // The application's palette, put back at the end for the tests after this one.
    struct KeptPalette {
        QPalette palette = QApplication::palette();
        // In a destructor, so that the palette is put back even if an ASSERT leaves the test
        // early. The object is declared after the program and therefore goes first, while the
        // window still exists.
        ~KeptPalette() { QApplication::setPalette(palette); }
    } const saved;
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, Qt::white);

    // In the order of the pictures in the strips and without the separators, so that the place of
    // a tip in this list is also the number of its picture.
    const QStringList tips = {"Neu", "Öffnen", "Speichern", "Einfügen", "Löschen", "Drucken", "Info"};
    // Picture `index` of a strip of pictures `scale` times 16 x 15.
    auto drawn = [](const QString& strip, int index, int scale) {
        const QImage image(strip);
        EXPECT_FALSE(image.isNull()) << strip.toStdString();
        // The pictures lie side by side in one row. Picture 3 at scale 2 starts at 3 * 16 * 2 = 96
        // and is 32 wide and 30 high. The format is made the same as in `shown`, because comparing
        // images takes the format into account.
        return image.convertToFormat(QImage::Format_ARGB32).copy(index * 16 * scale, 0, 16 * scale, 15 * scale);
    };
    // What button `tip` shows at `scale` device pixels to a pixel.
    auto shown = [&](const QString& tip, double scale) {
        QToolButton* button = program.Button(tip);
        // An EXPECT with a return of its own, because an ASSERT cannot be used in a function that
        // returns a value. The empty image returned for a missing button then differs from the
        // drawn one, and the comparison fails as well.
        EXPECT_NE(button, nullptr) << tip.toStdString();
        if (button == nullptr)
            return QImage();
        // The icon is asked for 16 x 15 at the given density, so at scale 2 the image has 32 x 30
        // device pixels. It is then given the ratio 1 to be treated like a plain image of that
        // size.
        QImage image = button->defaultAction()->icon().pixmap(QSize(16, 15), scale).toImage();
        image.setDevicePixelRatio(1);
        return image.convertToFormat(QImage::Format_ARGB32);
    };

    // The light palette comes twice: the third round shows that the pictures also follow the way
    // back from dark to light and do not remain at the dark ones once these have been used.
    const struct {
        const char* name;
        QPalette palette;
        QString strip, large;
    } palettes[] = {
        {"light", saved.palette, ":/res/images/toolbar.xpm", ":/res/images/toolbar@2x.xpm"},
        {"dark", dark, ":/res/images/toolbar-dark.xpm", ":/res/images/toolbar-dark@2x.xpm"},
        {"light again", saved.palette, ":/res/images/toolbar.xpm", ":/res/images/toolbar@2x.xpm"},
    };
    for (const auto& p : palettes) {
        SCOPED_TRACE(p.name);
        QApplication::setPalette(p.palette);
        // The window is told of the new palette by events. They are dealt with here, before the
        // buttons are asked for their pictures.
        ProgramUnderTest::Idle();
        for (int i = 0; i < tips.size(); ++i) {
            SCOPED_TRACE(tips[i].toStdString());
            EXPECT_EQ(shown(tips[i], 1), drawn(p.strip, i, 1));
            const QImage large = shown(tips[i], 2);
            // Checked apart from the content, so that an icon that offers just its small picture
            // is reported as a wrong size and not simply as a different image.
            EXPECT_EQ(large.size(), QSize(32, 30));
            EXPECT_EQ(large, drawn(p.large, i, 2));
        }

        // The question mark as the bar shows it: most of its 41 pixels
        // stand out from the bar's background.
        QToolButton* info = program.Button("Info");
        ASSERT_NE(info, nullptr);
        // Taken from the bar itself and not from the palette of the round, so the contrast is
        // measured against the colour the bar works with.
        const QColor background = program.ToolBar()->palette().color(QPalette::Window);
        // The button is drawn as a whole, background and all. Pixels of the plain background have
        // a contrast near 1 and do not count; those that reach 3 do. Requiring 30 leaves room for
        // the paler pixels of the sign.
        const QImage seen = info->grab().toImage();
        int standingOut = 0;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x)
                standingOut += Contrast(seen.pixelColor(x, y), background) >= 3 ? 1 : 0;
        EXPECT_GE(standingOut, 30) << "on " << background.name().toStdString();
    }
}

TEST_F(MainWindow, ToolBarButtonsCarryOutTheirCommands)
{
    struct Click {
        QString tip;
        QString window;  // the caption of the modal window that comes up
    };
    // With a key in the tree the delete button is enabled, and the unsaved change makes the first
    // button ask its question. Each window is cancelled, so the following rows find the same
    // state.
    const std::vector<Click> clicks = {
        {"Neu", "B-Baum"},  // the question about the changes
        {"Öffnen", "Öffnen"},
        {"Speichern", "Speichern unter"},
        {"Einfügen", "Eingabe in B-Baum"},
        {"Löschen", "Löschen aus B-Baum"},
        {"Drucken", "Drucken"},
        {"Info", "Info über Mirvak"},
    };

    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    program.Edit({7});
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.tip.toStdString());
        QToolButton* button = program.Button(c.tip);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled());
        SeenWindow seen;
        ModalScript script;
        script.Then(c.window.toStdString(), PressEscape(&seen));
        // Does not return before the modal window is closed again, which is why the script has
        // been set up beforehand.
        QTest::mouseClick(button, Qt::LeftButton);
        ProgramUnderTest::Idle();
        ExpectAllAnswered(script);
        EXPECT_EQ(seen.caption, c.window);
        EXPECT_EQ(KeysOf(*program.Document()), Keys({7}));
    }
}

TEST_F(MainWindow, DeleteCommandIsGreyedWhileTheTreeIsEmpty)
{
    ModalScript script;  // no window may come up
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    ProgramUnderTest::Idle();
    QToolButton* button = program.Button("Löschen");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    // Button, menu item and key alike do nothing.
    QTest::mouseClick(button, Qt::LeftButton);
    ProgramUnderTest::Idle();
    // The greyed item is there and can be gone for, so this must succeed; that nothing came of it
    // is seen from the list of unexpected windows below.
    ASSERT_TRUE(program.Choose("Ak&tionen", "&Löschen...\tF4"));
    program.Press(QKeySequence(Qt::Key_F4));
    EXPECT_TRUE(script.Unexpected().empty()) << ::testing::PrintToString(script.Unexpected());

    // One key in the tree is enough to turn the command on. The button is the same object as
    // before, so its state has followed the tree without the tool bar being built anew.
    program.Edit({1});
    EXPECT_TRUE(button->isEnabled());
    QMenu* menu = program.OpenMenu("Ak&tionen");
    QAction* item = ProgramUnderTest::Item(menu, "&Löschen...\tF4");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    ProgramUnderTest::CloseMenu(menu);
    ExpectAllAnswered(script);
}

TEST_F(MainWindow, ViewMenuHidesAndShowsEachBarWithItsCheckMark)
{
    ModalScript script;
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());

    struct Toggle {
        QString item;
        QWidget* bar;
    };
    const std::vector<Toggle> toggles = {
        {"&Symbolleiste", program.ToolBar()},
        {"S&tatusleiste", program.StatusBar()},
    };
    // Opens the menu anew for each look, so that the mark is read as the user would see it. An
    // item that is not found counts as unchecked, and the menu is closed in either case, so that
    // no popup is in the way of the next step.
    auto checkMark = [&program](const QString& item) {
        QMenu* menu = program.OpenMenu("&Ansicht");
        QAction* action = ProgramUnderTest::Item(menu, item);
        const bool checked = action != nullptr && action->isChecked();
        ProgramUnderTest::CloseMenu(menu);
        return checked;
    };

    for (const Toggle& t : toggles) {
        SCOPED_TRACE(t.item.toStdString());
        ASSERT_NE(t.bar, nullptr);
        // Both bars start shown, so the first choice hides. Going through it twice shows that
        // hiding works again after the bar has been brought back.
        for (const bool visibleAfter : {false, true, false, true}) {
            ASSERT_TRUE(program.Choose("&Ansicht", t.item));
            EXPECT_EQ(t.bar->isVisible(), visibleAfter);
            EXPECT_EQ(checkMark(t.item), visibleAfter);
            // Runs in the hidden state of either bar, twice for each.
            if (!visibleAfter) {
                // The keys work without the tool bar.
                SeenWindow seen;
                ModalScript keyDialog;
                keyDialog.Then("key dialog", PressEscape(&seen));
                program.Press(QKeySequence(Qt::Key_F3));
                ExpectAllAnswered(keyDialog);
                EXPECT_EQ(seen.caption, "Eingabe in B-Baum");
            }
        }
    }
    // The other bar was left alone each time.
    EXPECT_TRUE(program.ToolBar()->isVisible());
    EXPECT_TRUE(program.StatusBar()->isVisible());
    ExpectAllAnswered(script);
}

// Drags the tool bar by its handle to `to`, a point of the main window.
void DragToolBar(const ProgramUnderTest& program, QPoint to)
{
    QToolBar* bar = program.ToolBar();
    // The handle is at the beginning of the bar: 4 pixels from the left edge if the bar lies, 4
    // from the top if it stands. The bar is asked each time, since docking at a side turns it.
    const QPoint handle = bar->orientation() == Qt::Horizontal ? QPoint(4, bar->height() / 2) : QPoint(bar->width() / 2, 4);
    const QPoint from = bar->mapToGlobal(handle);
    const QPoint target = program.Window()->mapToGlobal(to);
    // While docked, the bar belongs to the main window; while floating, it is a window itself. The
    // mouse events go to a native window, so this has to be looked up again after every step
    // during which the bar may have come off or docked.
    QWidget* top = bar->window();
    QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, top->mapFromGlobal(from));
    // Small steps: a floating bar follows the mouse, which stays on it.
    const QPoint way = target - from;
    // One step for every 3 pixels of the longer way: 300 across and 90 down make max(1, 100, 30) =
    // 100 steps. The 1 keeps the division below from dividing by zero when the way is shorter than
    // 3 pixels.
    const int steps = std::max({1, std::abs(way.x()) / 3, std::abs(way.y()) / 3});
    for (int step = 1; step <= steps; ++step) {
        top = bar->window();
        // The point is worked out from the start each time and multiplied before it is divided, so
        // rounding does not add up and the last step lands exactly on the target.
        QTest::mouseMove(top->windowHandle(), top->mapFromGlobal(from + way * step / steps));
    }
    top = bar->window();
    // Released at the target in the coordinates of the window that holds the bar now, which need
    // not be the one the press went to.
    QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, top->mapFromGlobal(target));
}

TEST_F(MainWindow, ToolBarCanFloatAndDockAtEverySide)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    QToolBar* bar = program.ToolBar();
    QMainWindow* window = program.Window();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isMovable());
    EXPECT_TRUE(bar->isFloatable());
    EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);

    // Dragged by its handle into the middle of the window, away from every
    // side, it floats; dragged to a side, it docks there.
    auto drag = [&](QPoint to) { DragToolBar(program, to); };
    struct Drag {
        const char* where;
        QPoint to;
        bool floating;
        Qt::ToolBarArea area;  // when docked
    };
    const QPoint middle = window->rect().center();
    // Each row starts where the one before it left the bar: two start from floating, the last two
    // go straight from one side to another. The targets lie 5 pixels inside the edge, and for
    // bottom and top next to the status bar and the menu bar, where the tool bar docks.
    const std::vector<Drag> drags = {
        {"middle", middle, true, {}},
        {"left side", QPoint(5, middle.y()), false, Qt::LeftToolBarArea},
        {"middle", middle, true, {}},
        {"right side", QPoint(window->width() - 5, middle.y()), false, Qt::RightToolBarArea},
        {"bottom", QPoint(middle.x(), program.StatusBar()->geometry().top() - 5), false, Qt::BottomToolBarArea},
        {"top", QPoint(middle.x(), window->menuBar()->geometry().bottom() + 5), false, Qt::TopToolBarArea},
    };
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.where);
        drag(d.to);
        // Docking is animated: wait for the bar to settle.
        if (d.floating) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return bar->isFloating(); }));
            EXPECT_TRUE(bar->isWindow());
        } else {
            // Both conditions are waited for together, because the bar can already belong to an
            // area while it is still on its way.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !bar->isFloating() && window->toolBarArea(bar) == d.area; }))
                << "floating " << bar->isFloating() << ", area " << window->toolBarArea(bar);
            // Docked, the bar is part of the main window again, and it stands at the left and
            // right and lies at the top and bottom.
            EXPECT_EQ(bar->window(), window);
            EXPECT_EQ(bar->orientation(), d.area == Qt::LeftToolBarArea || d.area == Qt::RightToolBarArea
                                              ? Qt::Vertical
                                              : Qt::Horizontal);
        }
        EXPECT_TRUE(bar->isVisible());
        // Seven buttons and two separators: moving the bar about has not lost or doubled any of
        // them.
        EXPECT_EQ(bar->actions().size(), 9);
    }
}

// A right click on the menu bar, the tool bar or the panel's title opens no
// menu; nor does the menu key there.
TEST_F(MainWindow, RightClickOnTheBarsOpensNoMenu)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    program.Press(QKeySequence(Qt::Key_F9));  // the panel, with its title
    // A QMainWindow by itself offers a menu on a right click on its tool bars and dock titles,
    // with an entry to show or hide each of them. This is the menu that must not appear.
    QMainWindow* window = program.Window();
    QMenuBar* menuBar = window->menuBar();
    QToolBar* toolBar = program.ToolBar();
    auto* panel = window->findChild<QDockWidget*>(QStringLiteral("stepPanel"));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    QToolButton* button = program.Button("Einfügen");
    ASSERT_NE(button, nullptr);

    struct Place {
        const char* what;
        QWidget* widget;
        QPoint at;
    };
    // Each point is in the coordinates of its own widget. Places without a button are listed as
    // well as those with one, since the click then goes to the bar itself and can take another
    // way.
    const std::vector<Place> places = {
        {"menu bar, on a menu's title", menuBar, menuBar->actionGeometry(menuBar->actions().front()).center()},
        {"menu bar, beside the menus", menuBar, QPoint(menuBar->width() - 10, menuBar->height() / 2)},
        {"tool bar, on its handle", toolBar, QPoint(4, toolBar->height() / 2)},
        {"tool bar, on a button", button, button->rect().center()},
        {"tool bar, beside the buttons", toolBar, QPoint(toolBar->width() - 10, toolBar->height() / 2)},
        {"panel's title", panel, QPoint(panel->width() / 2, 6)},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.what);
        QWidget* top = p.widget->window();
        // The click is given to the native window, in its coordinates, so that Qt itself finds the
        // widget under the mouse and goes through its usual handling of the context menu.
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, p.widget->mapTo(top, p.at));
        ProgramUnderTest::Idle();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        // The menu key makes an event of its own with another reason, which is sent straight to
        // the widget; suppressing the mouse's menu alone would not cover it.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, p.at, p.widget->mapToGlobal(p.at));
        QApplication::sendEvent(p.widget, &menuKey);
        ProgramUnderTest::Idle();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        // If a menu did come up, the checks above have reported it. It is closed here so that it
        // does not make the places after it fail too.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    // The clicks carried out nothing.
    EXPECT_TRUE(toolBar->isVisible());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(program.StatusBar()->isVisible());
}

// ---------------------------------------------------------------------------
// Status bar

TEST_F(MainWindow, StatusBarShowsBereitAndTheThreeLockKeyPanes)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    ProgramUnderTest::Idle();
    QStatusBar* bar = program.StatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // Both sides are in coordinates of the main window: the top of the status bar may not lie
    // above the lower edge of the drawing.
    EXPECT_GE(bar->geometry().top(), program.Canvas()->mapTo(program.Window(), QPoint(0, program.Canvas()->height())).y());

    // The direct children alone, in the order in which they were added: the message pane first,
    // then the three panes for the lock keys.
    const QList<QLabel*> panes = bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panes.size(), 4);
    EXPECT_EQ(panes[0]->text(), "Bereit");
    EXPECT_TRUE(panes[0]->isVisible());
    // "Bereit" is the text of a pane and not a temporary message. A temporary message would cover
    // the pane, so this must be empty for the pane to be seen.
    EXPECT_TRUE(bar->currentMessage().isEmpty());

    // Left to right after the message pane: Caps Lock, Num Lock, Scroll
    // Lock, each showing its text only while its key is locked, and each wide
    // enough for it.
    const QStringList indicators = {"UF", "NUM", "RF"};
    // Carries the right edge of the pane before along, so each pane has to begin to the right of
    // the one before it.
    int left = panes[0]->geometry().right();
    for (int i = 0; i < 3; ++i) {
        QLabel* pane = panes[i + 1];
        SCOPED_TRACE(indicators[i].toStdString());
        EXPECT_TRUE(pane->isVisible());
        // Which keys are locked depends on the machine the test runs on, so both states are
        // accepted.
        EXPECT_TRUE(pane->text().isEmpty() || pane->text() == indicators[i]) << pane->text().toStdString();
        EXPECT_GT(pane->geometry().left(), left);
        left = pane->geometry().right();
        // Measured with the text itself, even when the pane is empty at the moment, so that
        // locking the key later does not cut the text off.
        EXPECT_GE(pane->width(), pane->fontMetrics().horizontalAdvance(indicators[i]));
    }
}

TEST_F(MainWindow, MenuItemUnderTheMouseShowsItsPromptUntilTheMenuCloses)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    program.Edit({1});  // every item of the Aktionen menu enabled
    QStatusBar* bar = program.StatusBar();

    for (const QString title : {"&Datei", "&Ansicht", "Ak&tionen", "E&xtras", "&?"}) {
        QMenu* menu = program.OpenMenu(title);
        ASSERT_NE(menu, nullptr) << title.toStdString();
        for (QAction* item : menu->actions()) {
            // Greyed items are left to the test for them further down; here the tree has a key, so
            // that the delete item is among those visited.
            if (item->isSeparator() || !item->isVisible() || !item->isEnabled())
                continue;
            SCOPED_TRACE(item->text().toStdString());
            // Really moves the mouse over the item instead of triggering a signal, so the way from
            // the pointer to the status bar is covered as a whole.
            QTest::mouseMove(menu->windowHandle(), menu->actionGeometry(item).center());
            EXPECT_EQ(bar->currentMessage(), PromptOf(item->data().toUInt()));
            EXPECT_FALSE(bar->currentMessage().isEmpty());
        }
        ProgramUnderTest::CloseMenu(menu);
        // Closing must take the temporary message away, so that the pane below it comes to light
        // again.
        EXPECT_TRUE(bar->currentMessage().isEmpty()) << bar->currentMessage().toStdString();
    }
    const QList<QLabel*> panes = bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(panes.isEmpty());
    EXPECT_EQ(panes[0]->text(), "Bereit");
    EXPECT_TRUE(panes[0]->isVisible());
}

// ---------------------------------------------------------------------------
// The window's size and place

// The area a window may take on the screen it is on.
QRect AvailableArea(const QWidget* window)
{
    // The screen is found by the middle of the window. If the middle is on no screen, the result
    // is null and the primary screen is used; a window far outside is then compared with that one
    // and fails, as it should.
    QScreen* screen = QGuiApplication::screenAt(window->geometry().center());
    return (screen != nullptr ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

TEST_F(MainWindow, FirstStartFitsTheScreen)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    // geometry() leaves out the frame and the caption, so this is about the inside of the window.
    EXPECT_TRUE(AvailableArea(program.Window()).contains(program.Window()->geometry()))
        << program.Window()->geometry().width() << "x" << program.Window()->geometry().height();
}

// What the user left behind as the window closed: the window's size and
// place and the step panel docked on the left come back at the next start;
// the bars start shown, the tool bar docked at the top and the status bar at
// the bottom, however they were left.
TEST_F(MainWindow, SizePlaceAndPanelAreKeptAndTheBarsStartShownAtTheirSides)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Half the screen in each direction and a little off its corner, which fits the screen. On an
    // area of 1920 x 1040 at the origin it is 960 x 520 at 30, 20. The program gets exactly this
    // back at the next start.
    const QRect place(area.left() + 30, area.top() + 20, area.width() / 2, area.height() / 2);
    // Each of these functions does one thing to the running program and checks at once that it
    // took effect. Without that, a drag that failed would leave the bar at the top, and the check
    // after the restart would pass for nothing.
    auto hideToolBar = [](ProgramUnderTest& p) {
        ASSERT_TRUE(p.Choose("&Ansicht", "&Symbolleiste"));
        EXPECT_TRUE(p.ToolBar()->isHidden());
    };
    auto floatToolBar = [](ProgramUnderTest& p) {
        DragToolBar(p, p.Window()->rect().center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.ToolBar()->isFloating(); }));
    };
    auto dockToolBarLeft = [](ProgramUnderTest& p) {
        DragToolBar(p, QPoint(5, p.Window()->rect().center().y()));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return !p.ToolBar()->isFloating() && p.Window()->toolBarArea(p.ToolBar()) == Qt::LeftToolBarArea;
        }));
    };
    auto hideStatusBar = [](ProgramUnderTest& p) {
        ASSERT_TRUE(p.Choose("&Ansicht", "S&tatusleiste"));
        EXPECT_TRUE(p.StatusBar()->isHidden());
    };
    struct Case {
        const char* left;
        // Carried out in this order. Hiding the tool bar comes after dragging it, since a hidden
        // bar has no handle to take hold of.
        std::vector<std::function<void(ProgramUnderTest&)>> doings;
    };
    const std::vector<Case> cases = {
        {"tool bar hidden", {hideToolBar}},
        {"tool bar floating", {floatToolBar}},
        {"tool bar floating, then hidden", {floatToolBar, hideToolBar}},
        {"tool bar docked left", {dockToolBarLeft}},
        {"tool bar docked left, then hidden", {dockToolBarLeft, hideToolBar}},
        {"status bar hidden", {hideStatusBar}},
        {"both bars hidden, the tool bar on the left", {dockToolBarLeft, hideToolBar, hideStatusBar}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // SetUp has cleared the profile just for the first case; from the second on, the one
        // before has left its place and panel there.
        ClearProfile();
        {
            // The first program lives in a block of its own, so that it is gone completely before
            // the second one starts and reads what was kept.
            ProgramUnderTest program;
            ASSERT_TRUE(program.Started());
            ASSERT_TRUE(program.Activate());
            program.Window()->setGeometry(place);
            // The panel is hidden at first. F9 shows it, so that finding it visible after the
            // restart proves that it was kept.
            program.Press(QKeySequence(Qt::Key_F9));
            auto* panel = program.Window()->findChild<QDockWidget*>(QStringLiteral("stepPanel"));
            ASSERT_NE(panel, nullptr);
            program.Window()->addDockWidget(Qt::LeftDockWidgetArea, panel);
            for (const auto& doing : c.doings)
                doing(program);
            // The document has not been touched, so no question about changes stands in the way of
            // closing.
            ASSERT_TRUE(program.Window()->close());
        }
        ProgramUnderTest again;
        ASSERT_TRUE(again.Started());
        ASSERT_TRUE(again.Activate());
        EXPECT_EQ(again.Window()->geometry(), place);
        auto* panel = again.Window()->findChild<QDockWidget*>(QStringLiteral("stepPanel"));
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(again.Window()->dockWidgetArea(panel), Qt::LeftDockWidgetArea);

        QToolBar* toolBar = again.ToolBar();
        QStatusBar* statusBar = again.StatusBar();
        EXPECT_TRUE(toolBar->isVisible());
        EXPECT_FALSE(toolBar->isFloating());
        EXPECT_EQ(toolBar->window(), again.Window());
        EXPECT_EQ(again.Window()->toolBarArea(toolBar), Qt::TopToolBarArea);
        EXPECT_EQ(toolBar->orientation(), Qt::Horizontal);
        EXPECT_TRUE(statusBar->isVisible());
        // Between the menu bar and the drawing, and below the drawing.
        const QWidget* canvas = again.Canvas();
        // The bottom of a rectangle in Qt is its last row, not the one after it: a menu bar 25
        // high at 0 has its bottom at 24, and a tool bar right below it has its top at 25.
        EXPECT_GE(toolBar->geometry().top(), again.Window()->menuBar()->geometry().bottom());
        EXPECT_LE(toolBar->geometry().bottom(), canvas->mapTo(again.Window(), QPoint(0, 0)).y());
        EXPECT_GE(statusBar->geometry().top(), canvas->mapTo(again.Window(), QPoint(0, canvas->height())).y());
        // The check marks must agree with the bars. A mark kept from the last run beside a bar
        // that is shown again would make the next choice do the opposite of what the user sees.
        for (const QString item : {"&Symbolleiste", "S&tatusleiste"}) {
            QMenu* menu = again.OpenMenu("&Ansicht");
            QAction* action = ProgramUnderTest::Item(menu, item);
            EXPECT_TRUE(action != nullptr && action->isChecked()) << item.toStdString();
            ProgramUnderTest::CloseMenu(menu);
        }
    }
}

// A profile of an earlier version, which kept the status bar hidden, starts
// with it shown too.
TEST_F(MainWindow, StatusBarKeptHiddenByAnEarlierVersionStartsShown)
{
    {
        // Going out of scope writes the value to the file. The block therefore has to end before
        // the program starts and reads its profile.
        QSettings profile(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("mirvak"));
        profile.setValue(QStringLiteral("Fenster/Statusleiste"), false);
    }
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    EXPECT_TRUE(program.StatusBar()->isVisible());
}

// A place kept from a screen that is gone, or a size larger than the screen,
// is brought back onto the screen.
TEST_F(MainWindow, KeptPlaceOffTheScreenComesBackOntoIt)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Beyond the lower right corner, too large in both directions, and beyond the upper left
    // corner with negative coordinates. On an area of 1920 x 1040 at the origin the first begins
    // at 3919, 2539.
    for (const QRect kept : {QRect(area.right() + 2000, area.bottom() + 1500, 500, 400),
                             QRect(area.left(), area.top(), area.width() * 2, area.height() * 3),
                             QRect(area.left() - 3000, area.top() - 2000, 600, 450)}) {
        SCOPED_TRACE(std::to_string(kept.x()) + "," + std::to_string(kept.y()));
        {
            ProgramUnderTest program;
            ASSERT_TRUE(program.Started());
            // Set while the program runs and kept by closing, so the profile gets the place in the
            // program's own way of writing it.
            program.Window()->setGeometry(kept);
            ASSERT_TRUE(program.Window()->close());
        }
        ProgramUnderTest again;
        ASSERT_TRUE(again.Started());
        EXPECT_TRUE(AvailableArea(again.Window()).contains(again.Window()->geometry()));
    }
}

// A frame whose one command runs out of memory, and prompts that write down
// what they are told.
class OutOfMemoryFrame final : public CFrameWnd {
    DECLARE_MESSAGE_MAP()

public:
    static constexpr unsigned kCommand = 40001;
    void OnCommand()
    {
        // Counted before the throw, so that a call which fails is counted too.
        ++calls;
        throw std::bad_alloc();
    }
    int calls = 0;
};

// The command reaches OnCommand through the message map like an ordinary one, so the exception is
// thrown below the framework's own dispatching and not directly in the test.
BEGIN_MESSAGE_MAP(OutOfMemoryFrame, CFrameWnd)
    ON_COMMAND(OutOfMemoryFrame::kCommand, &OutOfMemoryFrame::OnCommand)
END_MESSAGE_MAP()

class RecordedPrompts final : public CUserPrompts {
public:
    // Answers at once without showing anything, so the test does not wait for a user. The text and
    // the type are pushed together, so the two lists keep the same length and index.
    int MessageBox(const std::string& text, unsigned type) override
    {
        messages.push_back(text);
        types.push_back(type);
        return IDOK;
    }
    // Reports that no file was chosen.
    bool PromptFileName(std::string&, CFilePrompt&) override { return false; }

    std::vector<std::string> messages;
    std::vector<unsigned> types;
};

// A command that runs out of memory is given up with the framework's
// message, and the program goes on.
TEST_F(MainWindow, CommandThatRunsOutOfMemoryIsReportedAndTheProgramGoesOn)
{
    RecordedPrompts prompts;
    AfxSetUserPrompts(&prompts);
    OutOfMemoryFrame frame;
    // Carried out twice: the second call shows that the command can still be reached after the
    // first failure, and that it is reported again.
    frame.ExecuteCommand(OutOfMemoryFrame::kCommand);
    frame.ExecuteCommand(OutOfMemoryFrame::kCommand);
    // Has to be taken out before `prompts` goes out of scope, or the framework would keep a
    // pointer to an object that is gone. The checks that can leave the test early come after this
    // line.
    AfxSetUserPrompts(nullptr);
    EXPECT_EQ(frame.calls, 2);
    EXPECT_EQ(prompts.messages, std::vector<std::string>(2, kAfxOutOfMemoryText));
    ASSERT_EQ(prompts.types.size(), 2u);
    // The type holds buttons and icon in one number. The mask leaves the bits of the icon, so the
    // choice of buttons is not tied down here.
    EXPECT_EQ(prompts.types[0] & MB_ICONMASK, MB_ICONSTOP);
}

// Print set-up chooses the printer and its settings, on the printer that
// printing and the preview use afterwards; it prints nothing itself.
TEST_F(MainWindow, PrintSetupChoosesThePrinterForTheFollowingPrints)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    // Kept as an address: both dialogs must work on this very object, not on a copy with the same
    // settings, or a choice in the set-up would not reach the print dialog.
    QPrinter* shared = &program.App().GetPrinter();

    ModalScript script;
    // The answers are used in the order in which they are given: this one for the set-up, the next
    // one for the print dialog.
    script.Then("print set-up", [&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Druckereinrichtung");
        EXPECT_EQ(dialog->printer(), shared);
        // A range of pages belongs to a print and has no meaning in the set-up, so the option must
        // be off. For the same reason the button below has to say "OK" and not "Drucken".
        EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        QStringList buttons;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            buttons << WithoutMnemonic(button->text());
        EXPECT_TRUE(buttons.contains("OK")) << buttons.join(", ").toStdString();
        EXPECT_FALSE(buttons.contains("Drucken")) << buttons.join(", ").toStdString();
        // Accepted, not cancelled, so that the choice takes effect. The dialog for printing below
        // is rejected instead, so that nothing is printed.
        dialog->accept();
    });
    script.Then("print dialog", [&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->printer(), shared);
        dialog->reject();
    });
    ASSERT_TRUE(program.Choose("&Datei", "Drucker&einrichtung..."));
    ASSERT_TRUE(program.Choose("&Datei", "&Drucken...\tStrg+P"));
    ExpectAllAnswered(script);
}

// A greyed item shows its prompt too, under the mouse and when the keys
// move onto it; choosing it does nothing.
TEST_F(MainWindow, GreyedMenuItemShowsItsPrompt)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    QStatusBar* bar = program.StatusBar();

    QMenu* menu = program.OpenMenu("Ak&tionen");
    ASSERT_NE(menu, nullptr);
    QAction* remove = ProgramUnderTest::Item(menu, "&Löschen...\tF4");
    ASSERT_NE(remove, nullptr);
    ASSERT_FALSE(remove->isEnabled()) << "the tree is empty";
    QTest::mouseMove(menu->windowHandle(), menu->actionGeometry(remove).center());
    EXPECT_EQ(bar->currentMessage(), kDeletePrompt);

    // From the first item down to it with the arrow keys.
    QTest::mouseMove(menu->windowHandle(), menu->actionGeometry(menu->actions().constFirst()).center());
    // The first item's prompt takes the place of the other one here. Without this step the delete
    // prompt would still be standing from the mouse, and the arrow key would prove nothing.
    EXPECT_EQ(bar->currentMessage(), kInsertPrompt);
    QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(menu->activeAction(), remove);
    EXPECT_EQ(bar->currentMessage(), kDeletePrompt);
    QTest::keyClick(menu, Qt::Key_Return);
    ProgramUnderTest::Idle();
    // Both outcomes of Return on a greyed item are accepted: the menu may close, or it stays open
    // with the same item active. What may not happen is that it stays open and has moved on.
    EXPECT_FALSE(menu->isVisible() && menu->activeAction() != remove);
    ProgramUnderTest::CloseMenu(menu);
    EXPECT_EQ(KeysOf(*program.Document()), Keys({}));
}

TEST_F(MainWindow, ToolBarButtonUnderTheMouseShowsItsPrompt)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    program.Edit({1});  // the delete button enabled
    QStatusBar* bar = program.StatusBar();

    const std::vector<std::pair<QString, unsigned>> buttons = {
        {"Neu", ID_FILE_NEW},         {"Öffnen", ID_FILE_OPEN},     {"Speichern", ID_FILE_SAVE},
        {"Einfügen", ID_INSERT_KEY},  {"Löschen", ID_DELETE_KEY},   {"Drucken", ID_FILE_PRINT},
        {"Info", ID_APP_ABOUT},
    };
    for (const auto& [tip, id] : buttons) {
        SCOPED_TRACE(tip.toStdString());
        QToolButton* button = program.Button(tip);
        ASSERT_NE(button, nullptr);
        // Going from button to button, each prompt has to replace the one before it, without the
        // mouse leaving the bar in between.
        program.Hover(button);
        EXPECT_EQ(bar->currentMessage(), PromptOf(id));
    }
    // Leaving the bar for the drawing must clear the message; the prompt of the last button would
    // otherwise remain.
    program.Hover(program.Canvas());
    EXPECT_TRUE(bar->currentMessage().isEmpty()) << bar->currentMessage().toStdString();
}

// ---------------------------------------------------------------------------
// The drawing

// The drawing takes no keys: with the focus in it, the arrow and page keys,
// Home and End leave it where it is, and the window's keys carry out their
// commands; the wheel and the scroll bars scroll it.
TEST_F(MainWindow, DrawingTakesNoKeysAndScrollsWithTheWheelAndTheScrollBars)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    program.Window()->resize(520, 420);  // smaller than the canvas both ways
    ASSERT_TRUE(program.Activate());
    program.Edit({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120});
    auto* view = dynamic_cast<CScrollView*>(program.Frame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    // The view's widget has to be a scroll area itself, since its own scroll bars are read and
    // moved below.
    auto* area = qobject_cast<QAbstractScrollArea*>(view->GetSafeHwnd());
    ASSERT_NE(area, nullptr);
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    // Without room to scroll, the position could not change, and the checks of the keys would pass
    // whatever the keys did.
    ASSERT_GT(across->maximum(), 0);
    ASSERT_GT(down->maximum(), 0);

    // The user clicks into the drawing: the focus is there.
    QWidget* canvas = program.Canvas();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == area || focus == canvas) << (focus != nullptr ? focus->metaObject()->className() : "none");

    // Away from every end, so that each key would have room to move it.
    across->setValue(across->maximum() / 2);
    down->setValue(down->maximum() / 2);
    // Taken after both bars have been put in the middle; every key below is compared with this one
    // position, so a small shift by an earlier key cannot hide.
    const CPoint start = view->GetScrollPosition();
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const std::vector<Key> keys = {
        {"Down", Qt::Key_Down, {}},          {"Up", Qt::Key_Up, {}},
        {"Right", Qt::Key_Right, {}},        {"Left", Qt::Key_Left, {}},
        {"PageDown", Qt::Key_PageDown, {}},  {"PageUp", Qt::Key_PageUp, {}},
        {"Home", Qt::Key_Home, {}},          {"End", Qt::Key_End, {}},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
        {"Shift+PageDown", Qt::Key_PageDown, Qt::ShiftModifier},
        {"Space", Qt::Key_Space, {}},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.name);
        // Sent to the widget that has the focus, as the keyboard would do it, so both the scroll
        // area's own handling of keys and the program's come into play.
        QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
        ProgramUnderTest::Idle();
        EXPECT_EQ(view->GetScrollPosition(), start);
    }

    // The window's keys are not eaten on the way.
    struct Command {
        QKeySequence key;
        QString caption;
    };
    const std::vector<Command> commands = {
        {QKeySequence(Qt::Key_F3), "Eingabe in B-Baum"},
        {QKeySequence(Qt::Key_F4), "Löschen aus B-Baum"},
        {QKeySequence(Qt::Key_F5), "Suchen im B-Baum"},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.key.toString().toStdString());
        // After each dialog the focus must be back in the drawing; otherwise the next key would be
        // tried from another place and would not prove what is meant.
        ASSERT_TRUE(focus == QApplication::focusWidget());
        SeenWindow seen;
        ModalScript script;
        script.Then(c.caption.toStdString(), PressEscape(&seen));
        program.Press(c.key);
        ExpectAllAnswered(script);
        EXPECT_EQ(seen.caption, c.caption);
    }
    EXPECT_EQ(view->GetScrollPosition(), start);

    // The wheel scrolls.
    QWheelEvent wheel(QPointF(canvas->rect().center()), QPointF(canvas->mapToGlobal(canvas->rect().center())), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // A delta of -120 is one notch of an ordinary wheel turned towards the user, which moves the
    // view down and makes y larger.
    QApplication::sendEvent(canvas, &wheel);
    ProgramUnderTest::Idle();
    EXPECT_GT(view->GetScrollPosition().y, start.y);

    // A click into the scroll bars' tracks, beyond their sliders, scrolls.
    for (QScrollBar* bar : {across, down}) {
        // With the value at 0 the slider lies at the beginning of the track, and a click at three
        // quarters of the length, 300 on a bar 400 wide, is beyond it. Any value above 0
        // afterwards comes from the click.
        bar->setValue(0);
        const QPoint track = bar->orientation() == Qt::Horizontal ? QPoint(bar->width() * 3 / 4, bar->height() / 2)
                                                                 : QPoint(bar->width() / 2, bar->height() * 3 / 4);
        QTest::mouseClick(bar, Qt::LeftButton, {}, track);
        ProgramUnderTest::Idle();
        EXPECT_GT(bar->value(), 0) << (bar == across ? "across" : "down");
    }
}

// ---------------------------------------------------------------------------
// Caption

TEST_F(MainWindow, CaptionNamesTheDocumentAndTheProgram)
{
    const QString tree = folder.filePath("Eiche.MVK");
    const QString saved = folder.filePath("Linde.MVK");
    WriteTreeFile(tree, {4, 5, 6});

    ModalScript script;
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    EXPECT_EQ(program.Window()->windowTitle(), "Unbenannt - BBaum-Testprogramm");

    struct Step {
        const char* what;
        QString menuItem;
        QString file;  // chosen in the file dialog; empty: none comes up
        QString caption;
    };
    // The steps build on each other in one program. Nothing is edited in between, so neither
    // opening nor starting anew asks about changes, and the single script has answers for the file
    // dialogs alone. Opening the same file again shows that the caption also returns from the
    // unnamed document.
    const std::vector<Step> steps = {
        {"open", "Ö&ffnen...\tStrg+O", tree, "Eiche.MVK - BBaum-Testprogramm"},
        {"new", "&Neu\tStrg+N", {}, "Unbenannt - BBaum-Testprogramm"},
        {"open again", "Ö&ffnen...\tStrg+O", tree, "Eiche.MVK - BBaum-Testprogramm"},
        {"save as", "Speichern &unter...", saved, "Linde.MVK - BBaum-Testprogramm"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // An answer is given just to the steps that bring up a file dialog; one left over would
        // make the check at the end fail.
        if (!s.file.isEmpty())
            script.Then(s.what, ChooseFile(s.file));
        ASSERT_TRUE(program.Choose("&Datei", s.menuItem));
        EXPECT_EQ(program.Window()->windowTitle(), s.caption);
    }
    // Saving under the new name must have written the tree as it was read, and not just changed
    // the caption.
    EXPECT_EQ(ReadTreeFile(saved), Keys({4, 5, 6}));
    ExpectAllAnswered(script);
}

// ---------------------------------------------------------------------------
// About box

TEST_F(MainWindow, AboutBoxShowsNameAndVersionAndClosesWithOkOrEscape)
{
    enum class Open { menu, button, keys };
    enum class Close { ok, escape };
    struct Case {
        Open open;
        Close close;
    };
    // Both ways of closing are tried from the menu and from the button; by keys the box is opened
    // once and closed with OK.
    const std::vector<Case> cases = {
        {Open::menu, Close::ok}, {Open::menu, Close::escape}, {Open::button, Close::ok},
        {Open::button, Close::escape}, {Open::keys, Close::ok}};

    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    for (const Case& c : cases) {
        // Indexed with the value of the enumeration above, so menu, button, keys have to stay in
        // the same order in both.
        const char* const openNames[] = {"menu", "button", "Alt+?, O"};
        SCOPED_TRACE(std::string(openNames[static_cast<int>(c.open)]) + (c.close == Close::ok ? ", OK" : ", Escape"));
        bool seen = false;
        ModalScript script;
        // Runs while the box is open and the choice, click or key that opened it has not come back
        // yet. Whatever concerns the box must therefore be checked in here; afterwards it is
        // closed.
        script.Then("about box", [&](QWidget* modal) {
            seen = true;
            auto* dialog = qobject_cast<QDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Info über Mirvak");
            EXPECT_EQ(dialog->parentWidget(), program.Window());
            QStringList texts;
            bool picture = false;
            // The texts are collected in the order of the labels and compared as a whole, so an
            // additional line of text fails as well. A label without text is looked at for the
            // picture alone.
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    texts << label->text();
                if (!label->pixmap().isNull())
                    picture = true;
            }
            EXPECT_EQ(texts, QStringList({"Mirvak, Version 1.0", "Beispiel zum Mirvak-Template"}));
            EXPECT_TRUE(picture) << "no icon";
            const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
            ASSERT_EQ(buttons.size(), 1);
            EXPECT_EQ(buttons[0]->text(), "OK");
            EXPECT_TRUE(buttons[0]->isDefault());
            if (c.close == Close::ok)
                QTest::mouseClick(buttons[0], Qt::LeftButton);
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
            // If neither OK nor Escape has closed the box, it is closed here after reporting the
            // failure, since the test would otherwise hang in the box's event loop.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the about box stayed open";
                dialog->reject();
            }
        });
        switch (c.open) {
        case Open::menu:
            ASSERT_TRUE(program.Choose("&?", "Inf&o über Mirvak..."));
            break;
        case Open::button:
            ASSERT_NE(program.Button("Info"), nullptr);
            QTest::mouseClick(program.Button("Info"), Qt::LeftButton);
            break;
        case Open::keys: {
            // The menus' marked letters: Alt+? opens "&?", O chooses its item.
            program.Press(QKeySequence(Qt::ALT | Qt::Key_Question));
            // The opened menu is the active popup. It is found this way and not by its title, so
            // that the title can be checked against what the key really opened.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "Alt+? opened no menu";
            EXPECT_EQ(menu->title(), "&?");
            QTest::keyClick(menu, Qt::Key_O);
            break;
        }
        }
        // The checks of the box are inside the function above and do not run if no box comes up.
        // This makes sure that they did run.
        EXPECT_TRUE(seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        ExpectAllAnswered(script);
    }
}

}  // namespace
}  // namespace window
