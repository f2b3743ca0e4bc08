// Inserting and deleting keys as the user does it: F3 and F4, the Aktionen
// menu and the tool bar open the key dialog; what is typed or pasted into it
// is taken or refused; the tree, the document's modified flag and the view
// follow.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <vector>

#include "app/MirvakDoc.h"
#include "tests/editing/EditingSupport.h"

namespace editing {
namespace {

// The three fixtures add nothing to EditingTest. They split the tests into groups, so that a test
// filter such as InsertCommand.* runs one group on its own.
class InsertCommand : public EditingTest {};
class DeleteCommand : public EditingTest {};
class KeyDialog : public EditingTest {};

using Way = std::function<bool(UserSession&)>;

// The result tells whether the way was found, not whether the key went in; the tests read that
// from the tree.
struct CommandWay {
    const char* name;
    Way give;  // gives the insert command; false when the way is missing
};

// F3 returns true without a check, as a key press has no widget to look up. The other two pass on
// the result of looking for the menu item or the button.
const std::vector<CommandWay> kInsertWays = {
    {"F3", [](UserSession& s) { s.Press(Qt::Key_F3); return true; }},
    {"menu item", [](UserSession& s) { return s.ChooseMenuItem(kActionsMenu, kInsertItem); }},
    {"tool bar button", [](UserSession& s) { return s.ClickToolButton(kInsertTip); }},
};

// The key dialog, its field replaced by `text` as the user types it.
void TypeKey(QWidget* dialog, const QString& text)
{
    // A fatal assertion leaves only this function, not the test. Without a field nothing is typed,
    // but the caller goes on: TypeKeyAndEnter still presses Return.
    ASSERT_NE(Field(dialog), nullptr);
    // The old text is removed in its own step instead of being typed over. With an empty `text`
    // nothing would be typed, and the 0 with which the field opens would stay; the refusal case
    // "empty field" depends on it being gone.
    PressIn(dialog, Qt::Key_A, Qt::ControlModifier);
    PressIn(dialog, Qt::Key_Backspace);
    Type(dialog, text);
}

// Builds a script step without running it. The step runs later, inside ModalScript::Run, so it
// holds its own copy of `text`; a reference to the caller's temporary string would be dangling by
// then.
ModalScript::Act TypeKeyAndEnter(const QString& text)
{
    return [text](QWidget* dialog) {
        TypeKey(dialog, text);
        PressIn(dialog, Qt::Key_Return);
    };
}

TEST_F(InsertCommand, EveryWayAddsTheKeyMarksTheDocumentAndRepaints)
{
    // Each way is expected to end with 4711 as the single key, so Start() has to give an empty,
    // unmodified document on each pass. A key left over from the way before would fail the
    // comparison.
    for (const CommandWay& way : kInsertWays) {
        SCOPED_TRACE(way.name);
        UserSession& session = Start();
        ASSERT_FALSE(session.Document()->IsModified());
        // Forgets the paints made while the window came up; otherwise one of them could satisfy
        // WaitForPaint() below although the command repainted nothing.
        session.ForgetPaints();

        ModalScript script;
        script.Then("the key dialog", IsDialog, TypeKeyAndEnter(QStringLiteral("4711")));
        bool given = false;
        // The command runs inside the script, which answers the dialog that the command opens.
        // That is why its steps are laid down first and the result comes out through `given`.
        script.Run([&] { given = way.give(session); });
        ASSERT_TRUE(given);
        ExpectClean(script, way.name);

        EXPECT_EQ(KeysOf(session.Document()), (KeyList{4711}));
        EXPECT_TRUE(session.Document()->IsModified());
        EXPECT_TRUE(session.WaitForPaint());
    }
}

TEST_F(InsertCommand, AKeyAlreadyThereShowsNothingYetMarksTheDocument)
{
    for (const CommandWay& way : kInsertWays) {
        SCOPED_TRACE(way.name);
        UserSession& session = Open({10, 20, 30});
        ASSERT_FALSE(session.Document()->IsModified());
        session.ForgetPaints();

        // A message box would be a window nobody expected.
        ModalScript script;
        script.Then("the key dialog", IsDialog, TypeKeyAndEnter(QStringLiteral("20")));
        script.Run([&] { way.give(session); });
        ExpectClean(script, way.name);
        // One step means that the key dialog did open. This also covers the return value dropped
        // above: a way that is missing would run no step.
        EXPECT_EQ(script.StepsRun(), 1);

        // The list still holds 20 once. As the keys look the same before and after, the flag and
        // the repaint are the only signs that the command went through, and both are expected just
        // as for a new key.
        EXPECT_EQ(KeysOf(session.Document()), (KeyList{10, 20, 30}));
        EXPECT_TRUE(session.Document()->IsModified());
        EXPECT_TRUE(session.WaitForPaint());
    }
}

// What the user puts into the field, by typing or through the clipboard.
using Entry = std::function<void(QWidget* dialog, QLineEdit* field)>;

// Takes the field only to fit the Entry signature; TypeKey looks it up from the dialog itself.
Entry Typed(const QString& text)
{
    return [text](QWidget* dialog, QLineEdit*) { TypeKey(dialog, text); };
}

// The way past the filter on typed characters: a typed "-1" would arrive as "1", while the pasted
// text stands in the field as it is and reaches the check behind OK.
Entry Pasted(const QString& text)
{
    return [text](QWidget* dialog, QLineEdit* field) {
        WaitUntilActive(dialog);
        PressIn(dialog, Qt::Key_A, Qt::ControlModifier);  // select all, then paste over it
        PasteInto(field, text);
    };
}

// Each refusal takes three steps: the dialog with the bad text, the message, and the same dialog
// again. The tree, the flag and the view must come out of it untouched, in both modes.
TEST_F(KeyDialog, RefusesWhatIsNoKeyWithAMessageAndStaysOpen)
{
    struct Refusal {
        const char* name;
        Entry entry;
        QString fieldText;  // what the field holds when OK is pressed
        QString message;
    };
    // Text that is no whole number gets kNotAnInteger; a whole number outside 0 to 65535 gets
    // kOutOfRange, however long it is. Several numbers would turn into valid keys if bits were cut
    // off: 65536 and 4294967296 become 0 in 16 bits, -1 and -2147483649 become 65535. The number
    // of 20 digits does not even fit into 64 bits.
    const std::vector<Refusal> refusals = {
        {"empty field", Typed(QString()), QString(), kNotAnInteger},
        {"65536 typed", Typed(QStringLiteral("65536")), QStringLiteral("65536"), kOutOfRange},
        {"99999 typed", Typed(QStringLiteral("99999")), QStringLiteral("99999"), kOutOfRange},
        {"-1 pasted", Pasted(QStringLiteral("-1")), QStringLiteral("-1"), kOutOfRange},
        {"letters pasted", Pasted(QStringLiteral("abc")), QStringLiteral("abc"), kNotAnInteger},
        {"digits then letters pasted", Pasted(QStringLiteral("12ab")), QStringLiteral("12ab"), kNotAnInteger},
        {"2^32 pasted", Pasted(QStringLiteral("4294967296")), QStringLiteral("4294967296"), kOutOfRange},
        {"a number of 20 digits pasted", Pasted(QStringLiteral("99999999999999999999")),
         QStringLiteral("99999999999999999999"), kOutOfRange},
        {"below the int range pasted", Pasted(QStringLiteral("-2147483649")), QStringLiteral("-2147483649"),
         kOutOfRange},
    };
    for (const Mode& mode : {kInsert, kDelete}) {
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(std::string(mode.name) + ", " + r.name);
            UserSession& session = Open({5, 6, 7});
            session.ForgetPaints();

            // Filled in by the steps and compared after the run. They have to outlive the script,
            // since its steps hold references to them.
            QWidget* keyDialog = nullptr;
            MessageBoxLook look;
            QString textAfter;
            bool focusedAndSelected = false;
            ModalScript script;
            script
                .Then("the key dialog", IsDialog,
                      [&](QWidget* dialog) {
                          keyDialog = dialog;
                          r.entry(dialog, Field(dialog));
                          // Makes sure that the bad text really stands in the field. Had the field
                          // dropped a character, OK would be judging another text than the case
                          // names.
                          EXPECT_EQ(Field(dialog)->text(), r.fieldText);
                          PressIn(dialog, Qt::Key_Return);
                      })
                .Then("the validation message", IsMessageBox,
                      [&](QWidget* box) {
                          // The look is taken before the click, because the click closes the box.
                          // After that there is nothing left to read.
                          look = LookAt(box);
                          Click(qobject_cast<QPushButton*>(qobject_cast<QMessageBox*>(box)->buttons().value(0)));
                      })
                .Then("the key dialog, still open", IsDialog, [&](QWidget* dialog) {
                    // Compared with the pointer from the first step: the refused dialog itself has
                    // to come back, not a new one that opens with its own text.
                    EXPECT_EQ(dialog, keyDialog);
                    QLineEdit* field = Field(dialog);
                    textAfter = field->text();
                    // Selecting the whole text lets the user type the correction straight over it.
                    // For the empty field the comparison of the two texts holds in any case, so
                    // there the focus is what counts.
                    focusedAndSelected = dialog->focusWidget() == field && field->selectedText() == field->text();
                    // Leaves the dialog without a key, so that the command ends and the tree can
                    // be compared with the one before.
                    PressIn(dialog, Qt::Key_Escape);
                });
            script.Run([&] { session.Press(mode.key); });
            ExpectClean(script, r.name);

            EXPECT_EQ(look.caption, kAppTitle);
            EXPECT_EQ(look.text, r.message);
            EXPECT_EQ(look.icon, static_cast<int>(QMessageBox::Warning));
            EXPECT_EQ(look.buttons, QStringList{QStringLiteral("OK")});
            EXPECT_EQ(textAfter, r.fieldText);
            EXPECT_TRUE(focusedAndSelected);

            EXPECT_EQ(KeysOf(session.Document()), (KeyList{5, 6, 7}));
            EXPECT_FALSE(session.Document()->IsModified());
            // Qt carries out requested repaints later, from the event loop. A count of zero taken
            // at once would prove nothing, so pending work gets its turn first.
            session.Settle();
            EXPECT_EQ(session.Paints(), 0);
        }
    }
}

TEST_F(KeyDialog, AfterARefusalTheCorrectedKeyGoesThrough)
{
    struct Case {
        const Mode* mode;
        QString corrected;
        KeyList after;  // from 5 and 8
    };
    // 9 is absent and 8 is present, so both corrected keys change the tree and neither brings up a
    // further message.
    const std::vector<Case> cases = {
        {&kInsert, QStringLiteral("9"), {5, 8, 9}},
        {&kDelete, QStringLiteral("8"), {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode->name);
        UserSession& session = Open({5, 8});
        QString refused;
        ModalScript script;
        // 70000 lies above 65535. If it were not selected when the dialog comes back, the
        // corrected digit would be added to it, giving a number such as 700009, which is refused
        // again and opens a window the script does not expect.
        script.Then("the key dialog", IsDialog, TypeKeyAndEnter(QStringLiteral("70000")))
            .Then("the validation message", IsMessageBox,
                  [&](QWidget* box) {
                      refused = LookAt(box).text;
                      PressIn(box, Qt::Key_Return);
                  })
            .Then("the key dialog, still open", IsDialog, [&](QWidget* dialog) {
                // The refused text is selected: typing replaces it.
                Type(dialog, c.corrected);
                PressIn(dialog, Qt::Key_Return);
            });
        script.Run([&] { session.Press(c.mode->key); });
        ExpectClean(script, c.mode->name);
        EXPECT_EQ(refused, kOutOfRange);
        EXPECT_EQ(KeysOf(session.Document()), c.after);
        EXPECT_TRUE(session.Document()->IsModified());
    }
}

TEST_F(KeyDialog, TypedCharactersOtherThanDigitsNeverReachTheField)
{
    enum class TypingWay {
        keys,         // one key per character
        ctrlAlt,      // each character from a key held with Ctrl and Alt, as AltGr gives it on some systems
        inputMethod,  // the text committed at once by an input method
    };
    struct Typing {
        const char* name;
        TypingWay way;
        QString typed;
        QString field;  // what the field then holds
        KeyList after;  // the tree after OK
    };
    // Characters are dropped one by one and the digits that remain move together: "4a-b2 x+" gives
    // 42, and "-17" gives 17, not a negative number. U+0663 is a digit to Unicode but not one of 0
    // to 9, so of the umlaut text only the 3 is left. The input method must still be able to
    // deliver digits, hence the last case.
    const std::vector<Typing> typings = {
        {"letters only", TypingWay::keys, QStringLiteral("abc"), QString(), {}},
        {"digits among letters and signs", TypingWay::keys, QStringLiteral("4a-b2 x+"), QStringLiteral("42"), {42}},
        {"a minus sign before digits", TypingWay::keys, QStringLiteral("-17"), QStringLiteral("17"), {17}},
        {"umlauts and non-Latin digits", TypingWay::keys, QStringLiteral("\u00e43\u0663\u00df"), QStringLiteral("3"), {3}},
        {"signs typed with Ctrl and Alt", TypingWay::ctrlAlt, QStringLiteral("\u20ac@"), QString(), {}},
        {"letters from an input method", TypingWay::inputMethod, QStringLiteral("abc"), QString(), {}},
        {"digits from an input method", TypingWay::inputMethod, QStringLiteral("12"), QStringLiteral("12"), {12}},
    };
    for (const Typing& t : typings) {
        SCOPED_TRACE(t.name);
        UserSession& session = Start();
        QString shown;
        ModalScript script;
        script.Then("the key dialog", IsDialog, [&](QWidget* dialog) {
            if (t.way == TypingWay::keys) {
                TypeKey(dialog, t.typed);
            } else {
                // Empties the field first. The dialog opens with 0 in it, and that 0 would be
                // taken for something the typing had let through.
                TypeKey(dialog, QString());
                QLineEdit* field = Field(dialog);
                if (t.way == TypingWay::ctrlAlt) {
                    // The key code is the same for each character; the text of the event carries
                    // the character. Sending the event directly lets the test combine that text
                    // with Ctrl and Alt.
                    for (const QChar c : t.typed)
                        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_E, QString(c),
                                            Qt::ControlModifier | Qt::AltModifier);
                } else {
                    // Committed text arrives as one event and not as key presses, so a filter that
                    // looked at key presses alone would let these letters in.
                    QInputMethodEvent commit;
                    commit.setCommitString(t.typed);
                    QApplication::sendEvent(field, &commit);
                }
            }
            shown = Field(dialog)->text();
            // OK on an empty field would bring up the validation message, a window this script has
            // no step for. Escape ends the dialog instead, and the tree stays empty as the case
            // expects.
            if (shown.isEmpty())
                PressIn(dialog, Qt::Key_Escape);
            else
                PressIn(dialog, Qt::Key_Return);
        });
        script.Run([&] { session.Press(Qt::Key_F3); });
        ExpectClean(script, t.name);
        EXPECT_EQ(shown, t.field);
        EXPECT_EQ(KeysOf(session.Document()), t.after);
    }
}

TEST_F(KeyDialog, TheFieldOpensAtZeroSelectedSoThatTypingReplacesIt)
{
    struct Case {
        const Mode* mode;
        const char* name;
        QString typed;     // typed without touching the field first; empty: nothing typed
        QString field;     // what the field holds before OK
        KeyList after;
    };
    // The tree starts with 0, 42 and 100.
    const std::vector<Case> cases = {
        {&kInsert, "OK at once inserts 0", QString(), QStringLiteral("0"), {0, 42, 100}},
        {&kInsert, "typing replaces the 0", QStringLiteral("7"), QStringLiteral("7"), {0, 7, 42, 100}},
        {&kDelete, "OK at once deletes 0", QString(), QStringLiteral("0"), {42, 100}},
        {&kDelete, "typing replaces the 0", QStringLiteral("42"), QStringLiteral("42"), {0, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode->name) + ": " + c.name);
        UserSession& session = Open({0, 42, 100});
        QString atOpen;
        QString selectedAtOpen;
        bool fieldFocused = false;
        QString beforeOk;
        ModalScript script;
        script.Then("the key dialog", IsDialog, [&](QWidget* dialog) {
            // The field is read before anything is typed. TypeKey is not used here, as it would
            // clear the field and hide both the text it opens with and the selection.
            WaitUntilActive(dialog);
            QLineEdit* field = Field(dialog);
            atOpen = field->text();
            selectedAtOpen = field->selectedText();
            fieldFocused = dialog->focusWidget() == field;
            if (!c.typed.isEmpty())
                Type(dialog, c.typed);
            // The text is compared as well as the tree: if the 0 stayed in front, "07" would still
            // insert 7 and the keys alone would not show it.
            beforeOk = field->text();
            PressIn(dialog, Qt::Key_Return);
        });
        script.Run([&] { session.Press(c.mode->key); });
        ExpectClean(script, c.name);
        EXPECT_EQ(atOpen, QStringLiteral("0"));
        EXPECT_EQ(selectedAtOpen, QStringLiteral("0"));
        EXPECT_TRUE(fieldFocused);
        EXPECT_EQ(beforeOk, c.field);
        EXPECT_EQ(KeysOf(session.Document()), c.after);
        EXPECT_TRUE(session.Document()->IsModified());
    }
}

TEST_F(KeyDialog, BothEndsOfTheKeyRangeAreTakenInBothModes)
{
    struct Case {
        const Mode* mode;
        QString key;
        KeyList after;  // from 1, 100, 65534
    };
    // 1 and 65534 are the direct neighbours of the two ends, so a limit that is off by one would
    // show up in the list. The delete cases end with the three starting keys, because the key to
    // delete is inserted first.
    const std::vector<Case> cases = {
        {&kInsert, QStringLiteral("0"), {0, 1, 100, 65534}},
        {&kInsert, QStringLiteral("65535"), {1, 100, 65534, 65535}},
        {&kDelete, QStringLiteral("0"), {1, 100, 65534}},
        {&kDelete, QStringLiteral("65535"), {1, 100, 65534}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode->name) + " " + c.key.toStdString());
        UserSession& session = Open({1, 100, 65534});
        // Compares addresses, which works because the cases point at kInsert and kDelete
        // themselves. The loops over {kInsert, kDelete} in other tests run over copies, so this
        // comparison would be false there.
        if (c.mode == &kDelete) {
            // Put the key in first, so that deleting it has something to do.
            ModalScript insert;
            insert.Then("the key dialog", IsDialog, TypeKeyAndEnter(c.key));
            insert.Run([&] { session.Press(Qt::Key_F3); });
            ExpectClean(insert, "insert first");
        }
        // A script of its own for the command under test, so that the step of the insertion before
        // it is not counted below.
        ModalScript script;
        script.Then("the key dialog", IsDialog, TypeKeyAndEnter(c.key));
        script.Run([&] { session.Press(c.mode->key); });
        ExpectClean(script, c.key.toStdString());
        // A second step would be a message: the range check refusing 0 or 65535, or the delete
        // command not finding the key.
        EXPECT_EQ(script.StepsRun(), 1);
        EXPECT_EQ(KeysOf(session.Document()), c.after);
    }
}

TEST_F(KeyDialog, DiffersBetweenTheModesOnlyInItsCaption)
{
    for (const Mode& mode : {kInsert, kDelete}) {
        SCOPED_TRACE(mode.name);
        UserSession& session = Open({5});
        QString caption;
        QStringList labels;
        QStringList buttons;
        QString defaultButton;
        bool hasField = false;
        QStringList clipped;
        QStringList tabOrder;
        bool ownedByTheMainWindow = false;
        ModalScript script;
        // Everything is read while the dialog is open and compared after it has closed. Both modes
        // are held against the same texts; only the caption comes from the mode.
        script.Then("the key dialog", IsDialog, [&](QWidget* dialog) {
            caption = dialog->windowTitle();
            ownedByTheMainWindow = dialog->parentWidget() == session.Window();
            for (QLabel* l : Labels(dialog)) {
                labels << l->text();
                // A control narrower than its size hint cuts off its text. The offending texts are
                // collected, so that a failure can name them.
                if (l->sizeHint().width() > l->width())
                    clipped << l->text();
            }
            for (QPushButton* b : Buttons(dialog)) {
                buttons << b->text();
                if (b->isDefault())
                    defaultButton = b->text();
                if (b->sizeHint().width() > b->width())
                    clipped << b->text();
            }
            hasField = Field(dialog) != nullptr;
            // There are three stops, field, OK and Cancel. The fourth round shows that Tab leads
            // from the last one back to the field.
            for (int i = 0; i < 4; ++i) {
                // The focus is noted before Tab is pressed, so the first entry is the control that
                // has it when the dialog opens.
                QWidget* focus = dialog->focusWidget();
                if (auto* b = qobject_cast<QPushButton*>(focus))
                    tabOrder << b->text();
                else
                    tabOrder << (focus == Field(dialog) ? QStringLiteral("field") : QStringLiteral("?"));
                PressIn(dialog, Qt::Key_Tab);
            }
            PressIn(dialog, Qt::Key_Escape);
        });
        script.Run([&] { session.Press(mode.key); });
        ExpectClean(script, mode.name);
        EXPECT_EQ(caption, mode.caption);
        EXPECT_EQ(labels, QStringList{QStringLiteral("Schlüsseltext:")});
        EXPECT_EQ(buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
        EXPECT_EQ(defaultButton, QStringLiteral("OK"));
        EXPECT_TRUE(hasField);
        EXPECT_TRUE(ownedByTheMainWindow);
        EXPECT_EQ(tabOrder, (QStringList{QStringLiteral("field"), QStringLiteral("OK"), QStringLiteral("Cancel"),
                                         QStringLiteral("field")}));
        EXPECT_TRUE(clipped.isEmpty()) << "cut off: " << clipped.join(QStringLiteral(", ")).toStdString();
    }
}

TEST_F(KeyDialog, CancelEscapeAndTheCloseBoxChangeNothing)
{
    struct Closing {
        const char* name;
        std::function<void(QWidget*)> close;
    };
    const std::vector<Closing> closings = {
        {"Cancel", [](QWidget* d) { Click(Button(d, QStringLiteral("Cancel"))); }},
        {"Escape", [](QWidget* d) { PressIn(d, Qt::Key_Escape); }},
        {"close box", [](QWidget* d) { d->close(); }},
        // Tab order: field, OK, Cancel. A push button that has the focus is
        // the one Enter and Space press.
        {"Tab to Cancel, Space",
         [](QWidget* d) {
             PressIn(d, Qt::Key_Tab);
             PressIn(d, Qt::Key_Tab);
             PressIn(d, Qt::Key_Space);
         }},
        {"Tab to Cancel, Enter",
         [](QWidget* d) {
             // The first Tab goes from the field to OK, the second to Cancel. OK is the default
             // button, so an Enter that ignored the focus would carry out the command, and the
             // tree would show it.
             PressIn(d, Qt::Key_Tab);
             PressIn(d, Qt::Key_Tab);
             PressIn(d, Qt::Key_Return);
         }},
    };
    for (const Mode& mode : {kInsert, kDelete}) {
        for (const Closing& closing : closings) {
            SCOPED_TRACE(std::string(mode.name) + ", " + closing.name);
            // 9 is there to delete; 8 is not, to insert.
            UserSession& session = Open({7, 9});
            session.ForgetPaints();
            ModalScript script;
            script.Then("the key dialog", IsDialog, [&](QWidget* dialog) {
                // A key that OK would take: inserting 8 or deleting 9 would change the tree. So
                // unchanged keys show that the closing dropped the input, not that the input was
                // refused. The mode is told by its key, as `mode` is a copy here.
                TypeKey(dialog, mode.key == Qt::Key_F3 ? QStringLiteral("8") : QStringLiteral("9"));
                closing.close(dialog);
            });
            script.Run([&] { session.Press(mode.key); });
            ExpectClean(script, closing.name);
            // No second window: leaving the dialog brings up neither a validation message nor a
            // question.
            EXPECT_EQ(script.StepsRun(), 1);
            EXPECT_EQ(KeysOf(session.Document()), (KeyList{7, 9}));
            EXPECT_FALSE(session.Document()->IsModified());
            session.Settle();
            EXPECT_EQ(session.Paints(), 0);
        }
    }
}

// The delete command in all three places where the user meets it.
struct DeleteCommandState {
    bool menuItem;
    bool toolButton;
};

// Pending events run first, so that a state they bring up to date is not read too early.
DeleteCommandState DeleteCommandNow(UserSession& session)
{
    UserSession::Settle();
    QToolButton* button = session.ToolButton(kDeleteTip);
    // A missing button counts as disabled. That alone would let the checks on the empty tree pass,
    // but the check with one key in the tree needs a button that exists and is enabled.
    return {session.DeleteMenuItemEnabled(), button != nullptr && button->isEnabled()};
}

// Gives the delete command every way; true when any of them opened a window.
bool AnyDeleteWayOpensAWindow(UserSession& session)
{
    const std::vector<Way> ways = {
        [](UserSession& s) { s.Press(Qt::Key_F4); return true; },
        [](UserSession& s) { return s.ChooseMenuItem(kActionsMenu, kDeleteItem); },
        [](UserSession& s) { return s.ClickToolButton(kDeleteTip); },
    };
    bool opened = false;
    for (const Way& way : ways) {
        ModalScript script;  // no step: any window is a failure
        // The way has to be found even while the command is unavailable; otherwise a missing menu
        // item would pass for one that opens nothing.
        script.Run([&] { EXPECT_TRUE(way(session)); });
        // The script's failures are the answer here, not an error, so they go back to the caller
        // instead of to ExpectClean. An earlier hit does not skip a later way, because each way
        // has already run when this line is reached.
        opened = opened || !script.Failures().empty();
    }
    return opened;
}

// Goes from empty to one key and back to empty. The last part shows that the command follows the
// tree in both directions and is not just switched on by the first insertion.
TEST_F(DeleteCommand, IsAvailableExactlyWhileTheTreeHoldsAKey)
{
    UserSession& session = Start();

    const DeleteCommandState empty = DeleteCommandNow(session);
    EXPECT_FALSE(empty.menuItem);
    EXPECT_FALSE(empty.toolButton);
    EXPECT_FALSE(AnyDeleteWayOpensAWindow(session));

    ModalScript insert;
    insert.Then("the key dialog", IsDialog, TypeKeyAndEnter(QStringLiteral("5")));
    insert.Run([&] { session.Press(Qt::Key_F3); });
    ExpectClean(insert, "insert 5");
    const DeleteCommandState one = DeleteCommandNow(session);
    EXPECT_TRUE(one.menuItem);
    EXPECT_TRUE(one.toolButton);

    ModalScript remove;
    remove.Then("the key dialog", IsDialog, TypeKeyAndEnter(QStringLiteral("5")));
    remove.Run([&] { session.Press(Qt::Key_F4); });
    ExpectClean(remove, "delete 5");
    // One step, so the key was found and no warning followed.
    EXPECT_EQ(remove.StepsRun(), 1);
    EXPECT_EQ(KeysOf(session.Document()), KeyList{});

    const DeleteCommandState emptyAgain = DeleteCommandNow(session);
    EXPECT_FALSE(emptyAgain.menuItem);
    EXPECT_FALSE(emptyAgain.toolButton);
    EXPECT_FALSE(AnyDeleteWayOpensAWindow(session));
}

TEST_F(DeleteCommand, AnAbsentKeyIsWarnedAboutAndLeavesTheDocumentUnmarked)
{
    UserSession& session = Open({10, 20});
    ASSERT_FALSE(session.Document()->IsModified());
    session.ForgetPaints();

    MessageBoxLook look;
    ModalScript script;
    // 15 is a valid key that lies between the two in the tree, so the dialog accepts it and the
    // search comes to nothing. Unlike after a refusal there is no third step: the key dialog must
    // not come back after the warning.
    script.Then("the key dialog", IsDialog, TypeKeyAndEnter(QStringLiteral("15")))
        .Then("the warning", IsMessageBox, [&](QWidget* box) {
            look = LookAt(box);
            PressIn(box, Qt::Key_Return);
        });
    script.Run([&] { session.Press(Qt::Key_F4); });
    ExpectClean(script, "delete 15");

    EXPECT_EQ(look.caption, kAppTitle);
    EXPECT_EQ(look.text, kNotPresent);
    EXPECT_EQ(look.icon, static_cast<int>(QMessageBox::Warning));
    EXPECT_EQ(look.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(KeysOf(session.Document()), (KeyList{10, 20}));
    EXPECT_FALSE(session.Document()->IsModified());
    // As nothing was deleted, no repaint may follow, not even a late one; pending events therefore
    // run before the count is read.
    session.Settle();
    EXPECT_EQ(session.Paints(), 0);
}

TEST_F(DeleteCommand, APresentKeyIsRemovedTheDocumentMarkedAndTheViewRepainted)
{
    UserSession& session = Open({10, 20, 30});
    ASSERT_FALSE(session.Document()->IsModified());
    session.ForgetPaints();

    ModalScript script;
    script.Then("the key dialog", IsDialog, TypeKeyAndEnter(QStringLiteral("20")));
    script.Run([&] { session.Press(Qt::Key_F4); });
    ExpectClean(script, "delete 20");
    // A present key brings up no message, so the key dialog is the only window.
    EXPECT_EQ(script.StepsRun(), 1);

    EXPECT_EQ(KeysOf(session.Document()), (KeyList{10, 30}));
    EXPECT_TRUE(session.Document()->IsModified());
    EXPECT_TRUE(session.WaitForPaint());
}

}  // namespace
}  // namespace editing
