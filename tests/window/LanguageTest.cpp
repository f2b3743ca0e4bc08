// The window in English when English is chosen: its menus, bars, dialogs,
// the step panel's sentences and Qt's own buttons; and the choice made in
// E&xtras, kept for the next start. The window's other tests see it German.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>

#include <set>

#include "framework/Translation.h"
#include "tests/window/ProgramUnderTest.h"
#include "view/StepPanel.h"

namespace window {
namespace {

// English for the test's program; German again after it.
class English : public ::testing::Test {
protected:
    // Runs before the test creates its program, so the program starts with a cleared profile and
    // English already set. The folder of translations is added before the language is chosen. If
    // the language can't be set, the fatal assertion skips the test body, but gtest still runs
    // TearDown, which sets German again.
    void SetUp() override
    {
        ClearProfile();
        AfxAddTranslationFolder(MIRVAK_TRANSLATIONS_DIR);
        ASSERT_TRUE(AfxSetLanguage("en"));
        AfxInstallTexts();
    }
    // By now the locals of the test body are gone, its program included, so the language changes
    // back with no window of the test left.
    void TearDown() override
    {
        AfxSetLanguage("de");
        ExpectAllAnswered(unasked);
    }

    // Gets no steps of its own. As a fixture member it exists before SetUp and outlives the test's
    // program.
    ModalScript unasked;
};

// The submenu of the open `menu` with that text, opened by its underlined
// letter.
QMenu* OpenSubmenu(QMenu* menu, const QString& text)
{
    // Null covers three cases: no such item, an item without a submenu, or a submenu that did not
    // become visible. Callers check for it before using the result.
    QAction* item = ProgramUnderTest::Item(menu, text);
    if (item == nullptr || item->menu() == nullptr)
        return nullptr;
    // The letter is the one after the ampersand: "Sprac&he / Language" has it at index 5, so the
    // key sent is 'h'.
    QTest::keyClick(menu, text[text.indexOf(u'&') + 1].toLatin1());
    ProgramUnderTest::Idle();
    return item->menu()->isVisible() ? item->menu() : nullptr;
}

TEST_F(English, MenusDialogsStepsAndQtsOwnButtonsAreEnglish)
{
    // The script's steps write into these variables by reference, so they are declared before it
    // and read only after the dialogs have closed.
    SeenWindow keyDialog;
    QString label;
    SeenWindow question;
    ModalScript script;
    script
        .Then("Insert into B-tree",
              [&](QWidget* modal) {
                  keyDialog.caption = modal->windowTitle();
                  for (QLabel* l : modal->findChildren<QLabel*>())
                      label += l->text();
                  auto* field = modal->findChild<QLineEdit*>();
                  // A failed assertion here leaves only this lambda; the test body goes on.
                  ASSERT_NE(field, nullptr);
                  field->setFocus();
                  // With everything selected, typing replaces whatever the field held, so the key
                  // is exactly 50.
                  field->selectAll();
                  QTest::keyClicks(field, QStringLiteral("50"));
                  QTest::keyClick(field, Qt::Key_Return);
              })
        .Then("the question before the tree is dropped", ClickMessageButton(QMessageBox::No, &question));

    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    QStringList titles;
    for (QAction* action : program.Window()->menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, QStringList({"&File", "&View", "Ac&tions", "E&xtras", "&?"}));
    // Each menu's mnemonics are its own in English too.
    for (const QString& title : titles) {
        QMenu* menu = program.OpenMenu(title);
        ASSERT_NE(menu, nullptr) << title.toStdString();
        // Letters are compared in lower case, so "&N" and "&n" would clash. insert() reports false
        // in .second for a letter already taken, which fails the test with that item's text.
        // Separators and items without a mnemonic don't count.
        std::set<QChar> mnemonics;
        for (QAction* action : menu->actions()) {
            const qsizetype amp = action->text().indexOf(u'&');
            if (!action->isSeparator() && amp >= 0 && amp + 1 < action->text().size()) {
                EXPECT_TRUE(mnemonics.insert(action->text()[amp + 1].toLower()).second) << action->text().toStdString();
            }
        }
        ProgramUnderTest::CloseMenu(menu);
    }
    QMenu* file = program.OpenMenu("&File");
    EXPECT_NE(ProgramUnderTest::Item(file, "&Open...\tCtrl+O"), nullptr);
    ProgramUnderTest::CloseMenu(file);
    // The tool bar's tips.
    EXPECT_NE(program.Button("Insert"), nullptr);
    EXPECT_NE(program.Button("Delete"), nullptr);

    program.Press(QKeySequence(Qt::Key_F9));
    // Opens the key dialog, which the script's first step fills in; the caption and labels it
    // noted are checked next.
    program.Press(QKeySequence(Qt::Key_F3));
    EXPECT_EQ(keyDialog.caption, "Insert into B-tree");
    EXPECT_TRUE(label.contains("Key text:")) << label.toStdString();
    auto* panel = program.Window()->findChild<CStepPanel*>(QString::fromLatin1(CStepPanel::kObjectName));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Heading()->text(), "Insert 50 – step 1 of 1: Inserted (after)");
    EXPECT_TRUE(panel->Text()->toPlainText().contains("The tree is empty: 50 becomes the first key of the root."))
        << panel->Text()->toPlainText().toStdString();

    // File > New asks in English, with Qt's own buttons in English.
    program.Press(QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(question.text, "Save changes to “Untitled”?");
    // Sorted because the order of buttons in a message box depends on the platform's style.
    question.buttons.sort();
    EXPECT_EQ(question.buttons, QStringList({"Cancel", "No", "Yes"}));
    ExpectAllAnswered(script);
}

TEST(Language, ChosenInExtrasItIsKeptForTheNextStartWithANoteInBothLanguages)
{
    ClearProfile();
    SeenWindow note;
    ModalScript script;
    // One step for two language changes: the switch to English brings up the note, the switch back
    // to German must not.
    script.Then("the note", ClickMessageButton(QMessageBox::Ok, &note));
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());

    auto choose = [&](const QString& item) {
        QMenu* languages = OpenSubmenu(program.OpenMenu("E&xtras"), "Sprac&he / Language");
        ASSERT_NE(languages, nullptr);
        ASSERT_NE(ProgramUnderTest::Item(languages, item), nullptr);
        QTest::keyClick(languages, item[item.indexOf(u'&') + 1].toLower().toLatin1());
        ProgramUnderTest::Idle();
    };
    // Reads the ticks from the submenu and closes the inner menu before the outer one. If the
    // submenu doesn't open, the placeholder text makes the comparison fail legibly.
    auto checked = [&] {
        QStringList on;
        QMenu* extras = program.OpenMenu("E&xtras");
        QMenu* languages = OpenSubmenu(extras, "Sprac&he / Language");
        if (languages == nullptr)
            return QStringList({"(no submenu)"});
        for (QAction* action : languages->actions()) {
            if (action->isChecked())
                on << action->text();
        }
        ProgramUnderTest::CloseMenu(languages);
        ProgramUnderTest::CloseMenu(extras);
        return on;
    };
    EXPECT_EQ(checked(), QStringList({"&Deutsch"}));
    choose("&English");
    EXPECT_EQ(note.text, "Die Texte wechseln beim nächsten Start von Mirvak die Sprache.\n"
                         "The texts change their language the next time Mirvak starts.");
    // Read from the settings while the program still runs, so the choice must be stored when made,
    // not on closing.
    EXPECT_EQ(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("mirvak")).value("Settings/Language"),
              "en");
    // The tick follows the choice at once, although the texts wait for the next start.
    EXPECT_EQ(checked(), QStringList({"&English"}));
    // Back to the language it speaks: nothing to note.
    choose("&Deutsch");
    EXPECT_EQ(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("mirvak")).value("Settings/Language"),
              "de");
    EXPECT_EQ(checked(), QStringList({"&Deutsch"}));
    // The menu bar itself stays German in this start.
    EXPECT_EQ(program.Window()->menuBar()->actions().front()->text(), "&Datei");
    ExpectAllAnswered(script);
}

}  // namespace
}  // namespace window
