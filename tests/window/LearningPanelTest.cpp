// The Extras menu as a learner uses it: the step panel with its replay of
// past steps, searching a key, filling the tree at random, and steps files.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/MirvakDoc.h"
#include "framework/FrameWnd.h"
#include "tests/window/ProgramUnderTest.h"
#include "tree/FillKeys.h"
#include "tree/TreeSketch.h"
#include "view/StepPanel.h"

namespace window {
namespace {

// A dialog with one key field: types `key` into it and presses Enter.
ModalScript::Step TypeKey(unsigned key, QString* caption = nullptr)
{
    return [key, caption](QWidget* modal) {
        if (caption != nullptr)
            *caption = modal->windowTitle();
        auto* field = modal->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::number(key));
        QTest::keyClick(field, Qt::Key_Return);
    };
}

// The fill dialog: count, order (its index) and seed, then OK.
ModalScript::Step FillWith(const QString& count, int order, const QString& seed)
{
    return [=](QWidget* modal) {
        auto* countField = modal->findChild<QLineEdit*>(QStringLiteral("count"));
        auto* orderBox = modal->findChild<QComboBox*>(QStringLiteral("order"));
        auto* seedField = modal->findChild<QLineEdit*>(QStringLiteral("seed"));
        ASSERT_NE(countField, nullptr);
        ASSERT_NE(orderBox, nullptr);
        ASSERT_NE(seedField, nullptr);
        countField->setText(count);
        orderBox->setCurrentIndex(order);
        seedField->setText(seed);
        QTest::keyClick(countField, Qt::Key_Return);
    };
}

// A refusal inside a dialog: OK on the message box, then Escape in the
// dialog it came from, which stays open for a correction.
ModalScript::Step AcceptRefusalThenCancel(SeenWindow* seen)
{
    return [seen](QWidget* modal) {
        QTimer::singleShot(50, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        ClickMessageButton(QMessageBox::Ok, seen)(modal);
    };
}

class LearningPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearProfile();
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
    }
    void TearDown() override { ExpectAllAnswered(unasked); }

    CStepPanel* Panel() const { return program.Window()->findChild<CStepPanel*>(QString::fromLatin1(CStepPanel::kObjectName)); }
    QPushButton* Button(const QString& text) const
    {
        for (QPushButton* b : Panel()->findChildren<QPushButton*>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }
    QString Message() const
    {
        const QList<QLabel*> panes = program.StatusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        return panes.isEmpty() ? QString() : panes[0]->text();
    }
    // Inserts or deletes through the key dialog, as the user does.
    void Insert(unsigned key) const
    {
        ModalScript script;
        script.Then("Eingabe in B-Baum", TypeKey(key));
        program.Press(QKeySequence(Qt::Key_F3));
        ExpectAllAnswered(script);
    }
    void Delete(unsigned key) const
    {
        ModalScript script;
        script.Then("Löschen aus B-Baum", TypeKey(key));
        program.Press(QKeySequence(Qt::Key_F4));
        ExpectAllAnswered(script);
    }
    QStringList TopLevelTexts() const
    {
        QStringList texts;
        QTreeWidget* list = Panel()->List();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(0);
        return texts;
    }
    std::string Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)).toStdString(); }

    ModalScript unasked;
    QTemporaryDir folder;
    ProgramUnderTest program;
};

TEST_F(LearningPanel, PanelIsHiddenAtFirstAndF9AndTheMenuToggleItWithItsCheckMark)
{
    CStepPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->windowTitle(), "Protokoll");
    EXPECT_FALSE(panel->isVisible());

    program.Press(QKeySequence(Qt::Key_F9));
    EXPECT_TRUE(panel->isVisible());
    QMenu* menu = program.OpenMenu("E&xtras");
    ASSERT_NE(menu, nullptr);
    QAction* item = ProgramUnderTest::Item(menu, "&Protokoll\tF9");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isChecked());
    ProgramUnderTest::CloseMenu(menu);

    ASSERT_TRUE(program.Choose("E&xtras", "&Protokoll\tF9"));
    EXPECT_FALSE(panel->isVisible());
    menu = program.OpenMenu("E&xtras");
    EXPECT_FALSE(ProgramUnderTest::Item(menu, "&Protokoll\tF9")->isChecked());
    ProgramUnderTest::CloseMenu(menu);
}

TEST(LearningPanelPlace, ShownPanelAndItsPlaceAreKeptAcrossStarts)
{
    ClearProfile();
    {
        ProgramUnderTest program;
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
        program.Press(QKeySequence(Qt::Key_F9));
        auto* panel = program.Window()->findChild<CStepPanel*>(QString::fromLatin1(CStepPanel::kObjectName));
        ASSERT_NE(panel, nullptr);
        program.Window()->addDockWidget(Qt::LeftDockWidgetArea, panel);
        ASSERT_TRUE(program.Window()->close());
    }
    ProgramUnderTest again;
    ASSERT_TRUE(again.Started());
    auto* panel = again.Window()->findChild<CStepPanel*>(QString::fromLatin1(CStepPanel::kObjectName));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(again.Window()->dockWidgetArea(panel), Qt::LeftDockWidgetArea);
}

TEST_F(LearningPanel, OperationsAreListedNewestLastWithTheirStepsAndThePresentAndMissingKeys)
{
    program.Press(QKeySequence(Qt::Key_F9));
    for (unsigned key : {10u, 20u, 30u, 40u, 50u, 20u})
        Insert(key);
    {
        ModalScript script;
        script.Then("Löschen aus B-Baum", TypeKey(99)).Then("the warning", ClickMessageButton(QMessageBox::Ok));
        program.Press(QKeySequence(Qt::Key_F4));
        ExpectAllAnswered(script);
    }
    EXPECT_EQ(TopLevelTexts(), QStringList({"Einfügen 10", "Einfügen 20", "Einfügen 30", "Einfügen 40", "Einfügen 50",
                                            "Einfügen 20", "Löschen 99"}));
    QTreeWidget* list = Panel()->List();
    QTreeWidgetItem* split = list->topLevelItem(4);
    split->setExpanded(true);
    ASSERT_EQ(split->childCount(), 2);
    EXPECT_TRUE(split->child(0)->text(0).startsWith("Teilung: Die Seite [10 20 30 40] läuft mit 50 über"))
        << split->child(0)->text(0).toStdString();
    EXPECT_TRUE(split->child(1)->text(0).startsWith("Neue Wurzel: "));
    list->topLevelItem(5)->setExpanded(true);
    EXPECT_TRUE(list->topLevelItem(5)->child(0)->text(0).startsWith("Vorhanden: Der Schlüssel 20 ist schon vorhanden"));
    list->topLevelItem(6)->setExpanded(true);
    EXPECT_TRUE(list->topLevelItem(6)->child(0)->text(0).startsWith("Nicht gefunden: "));

    // A new document starts an empty history.
    ModalScript question;
    question.Then("the question", ClickMessageButton(QMessageBox::No));
    program.Press(QKeySequence(Qt::CTRL | Qt::Key_N));
    ExpectAllAnswered(question);
    EXPECT_TRUE(TopLevelTexts().isEmpty());
    EXPECT_EQ(program.Document()->StepCount(), 0u);
}

TEST_F(LearningPanel, ZurueckWeiterAndTheKeysMoveThroughEveryStepAndAktuellReturns)
{
    program.Press(QKeySequence(Qt::Key_F9));
    for (unsigned key : {10u, 20u, 30u, 40u, 50u})
        Insert(key);
    CMirvakDoc* doc = program.Document();
    const std::size_t steps = doc->StepCount();
    ASSERT_EQ(steps, 6u);  // four times Eingefügt, then Teilung and Neue Wurzel
    EXPECT_EQ(doc->ShownStep(), CMirvakDoc::kLive);
    EXPECT_FALSE(Button("Weiter")->isEnabled());

    QTest::mouseClick(Button("Zurück"), Qt::LeftButton);
    EXPECT_EQ(doc->ShownStep(), 5u);
    EXPECT_EQ(Message(), "Schritt 6 von 6: Neue Wurzel");
    QTest::mouseClick(Button("Zurück"), Qt::LeftButton);
    EXPECT_EQ(doc->ShownStep(), 4u);
    EXPECT_EQ(Message(), "Schritt 5 von 6: Teilung");
    ASSERT_NE(Panel()->List()->currentItem(), nullptr);
    EXPECT_TRUE(Panel()->List()->currentItem()->text(0).startsWith("Teilung: "));

    // The keys, in the list.
    Panel()->List()->setFocus();
    QTest::keyClick(Panel()->List(), Qt::Key_Left);
    QTest::keyClick(Panel()->List(), Qt::Key_Left);
    EXPECT_EQ(doc->ShownStep(), 2u);
    EXPECT_EQ(Message(), "Schritt 3 von 6: Eingefügt");
    QTest::keyClick(Panel()->List(), Qt::Key_Right);
    EXPECT_EQ(doc->ShownStep(), 3u);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(Panel()->List(), Qt::Key_Left);
    EXPECT_EQ(doc->ShownStep(), 0u);
    EXPECT_FALSE(Button("Zurück")->isEnabled());
    QTest::keyClick(Panel()->List(), Qt::Key_End);
    EXPECT_EQ(doc->ShownStep(), CMirvakDoc::kLive);
    EXPECT_EQ(Message(), "Bereit");

    // Weiter past the last step is the live tree; Aktuell is too.
    QTest::mouseClick(Button("Zurück"), Qt::LeftButton);
    QTest::mouseClick(Button("Weiter"), Qt::LeftButton);
    EXPECT_EQ(doc->ShownStep(), CMirvakDoc::kLive);
    QTest::mouseClick(Button("Zurück"), Qt::LeftButton);
    QTest::mouseClick(Button("Aktuell"), Qt::LeftButton);
    EXPECT_EQ(doc->ShownStep(), CMirvakDoc::kLive);
    EXPECT_EQ(doc->Picture(), nullptr);

    // Clicking a step in the list shows it.
    QTreeWidgetItem* first = Panel()->List()->topLevelItem(0);
    first->setExpanded(true);
    Panel()->List()->setCurrentItem(first->child(0));
    EXPECT_EQ(doc->ShownStep(), 0u);
    ASSERT_NE(doc->Picture(), nullptr);
    EXPECT_EQ(SketchText(doc->Picture()->sketch), "[10]");

    // Inserting while a past step is shown goes back to the live tree first.
    Insert(60);
    EXPECT_EQ(doc->ShownStep(), CMirvakDoc::kLive);
    EXPECT_EQ(doc->Picture(), nullptr);
    EXPECT_EQ(Message(), "Bereit");
    EXPECT_EQ(KeysOf(*doc), Keys({10, 20, 30, 40, 50, 60}));
}

TEST_F(LearningPanel, SearchHighlightsThePathTellsTheLevelAndLeavesTheDocumentUnmarked)
{
    program.Press(QKeySequence(Qt::Key_F9));
    for (unsigned key : {10u, 20u, 30u, 40u, 50u, 60u, 70u})
        Insert(key);
    CMirvakDoc* doc = program.Document();
    doc->SetModifiedFlag(false);
    ASSERT_EQ(SketchText(SketchOf(doc->m_tree)), "[30] ([10 20] [40 50 60 70])");

    struct Case {
        unsigned key;
        QString message;
        std::size_t marked;  // pages on the path
    };
    const std::vector<Case> cases = {
        {70, "Schlüssel 70 gefunden auf Ebene 1", 2},
        {30, "Schlüssel 30 gefunden auf Ebene 0", 1},
        {75, "Schlüssel 75 ist nicht vorhanden", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QString caption;
        ModalScript script;
        script.Then("Suchen im B-Baum", TypeKey(c.key, &caption));
        program.Press(QKeySequence(Qt::Key_F5));
        ExpectAllAnswered(script);
        EXPECT_EQ(caption, "Suchen im B-Baum");
        EXPECT_EQ(Message(), c.message);
        ASSERT_NE(doc->Picture(), nullptr);
        EXPECT_EQ(doc->Picture()->marks.size(), c.marked);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(TopLevelTexts().back(), "Suchen " + QString::number(c.key));
    }
    QTreeWidgetItem* last = Panel()->List()->topLevelItem(Panel()->List()->topLevelItemCount() - 1);
    last->setExpanded(true);
    ASSERT_EQ(last->childCount(), 2);
    EXPECT_EQ(last->child(0)->text(0), "Ebene 0, Seite [30]: 1 Vergleich (mit 30), weiter im Kind 1.");
    EXPECT_EQ(last->child(1)->text(0), "Ebene 1, Seite [40 50 60 70]: 3 Vergleiche (mit 50, 60, 70), nicht vorhanden.");

    // The field refuses what is no key, as the key dialog does.
    {
        ModalScript script;
        SeenWindow refusal;
        script.Then("Suchen im B-Baum", TypeKey(70000)).Then("the refusal", AcceptRefusalThenCancel(&refusal));
        program.Press(QKeySequence(Qt::Key_F5));
        ExpectAllAnswered(script);
        EXPECT_TRUE(refusal.text.contains("65535")) << refusal.text.toStdString();
        EXPECT_EQ(KeysOf(*doc), Keys({10, 20, 30, 40, 50, 60, 70}));
    }

    // The next change takes the highlight away.
    Insert(80);
    EXPECT_EQ(doc->Picture(), nullptr);
}

// The search's text is a message like any other: the next command, whatever
// it is and however it ends, brings back "Bereit"; New and Open too.
TEST_F(LearningPanel, SearchTextGivesWayToBereitWithTheNextCommand)
{
    for (unsigned key : {10u, 20u, 30u, 40u, 50u, 60u, 70u})
        Insert(key);
    program.Document()->SetModifiedFlag(false);  // New and Open ask nothing
    const QString file = folder.filePath(QStringLiteral("fuenf.MVK"));
    WriteTreeFile(file, {1, 2, 3, 4, 5});

    auto escape = [this](const char* what, const QKeySequence& key) {
        return [this, what, key] {
            ModalScript script;
            script.Then(what, PressEscape());
            program.Press(key);
            ExpectAllAnswered(script);
        };
    };
    struct Next {
        const char* what;
        std::function<void()> run;
    };
    const std::vector<Next> nexts = {
        {"F3, cancelled", escape("Eingabe in B-Baum", QKeySequence(Qt::Key_F3))},
        {"F5, cancelled", escape("Suchen im B-Baum", QKeySequence(Qt::Key_F5))},
        {"Ctrl+0, which shows the zoom for a moment", [this] { program.Press(QKeySequence(Qt::CTRL | Qt::Key_0)); }},
        {"the menu item Info über Mirvak",
         [this] {
             ModalScript script;
             script.Then("Info über Mirvak", PressEscape());
             ASSERT_TRUE(program.Choose("&?", "Inf&o über Mirvak..."));
             ExpectAllAnswered(script);
         }},
        {"the tool bar button Einfügen, cancelled",
         [this] {
             ModalScript script;
             script.Then("Eingabe in B-Baum", PressEscape());
             QToolButton* button = program.Button("Einfügen");
             ASSERT_NE(button, nullptr);
             QTest::mouseClick(button, Qt::LeftButton);
             ExpectAllAnswered(script);
         }},
        {"Ctrl+O",
         [this, file] {
             ModalScript script;
             script.Then("Öffnen", ChooseFile(file));
             program.Press(QKeySequence(Qt::CTRL | Qt::Key_O));
             ExpectAllAnswered(script);
             EXPECT_EQ(KeysOf(*program.Document()), Keys({1, 2, 3, 4, 5}));
         }},
        {"Ctrl+N",
         [this] {
             program.Press(QKeySequence(Qt::CTRL | Qt::Key_N));
             EXPECT_TRUE(KeysOf(*program.Document()).empty());
         }},
    };
    for (const Next& next : nexts) {
        SCOPED_TRACE(next.what);
        ModalScript script;
        script.Then("Suchen im B-Baum", TypeKey(3));
        program.Press(QKeySequence(Qt::Key_F5));
        ExpectAllAnswered(script);
        ASSERT_TRUE(Message().startsWith("Schlüssel 3 ")) << Message().toStdString();
        // Menus looked into, with their prompts, are no command.
        ProgramUnderTest::CloseMenu(program.OpenMenu("&Datei"));
        ASSERT_TRUE(Message().startsWith("Schlüssel 3 ")) << Message().toStdString();
        next.run();
        EXPECT_EQ(Message(), "Bereit");
    }
}

// A past step shown in the panel keeps its text through the commands that
// leave it shown, and gives way to a search's, which shows the live tree.
TEST_F(LearningPanel, ShownStepKeepsItsTextUntilTheLiveTreeIsShown)
{
    program.Press(QKeySequence(Qt::Key_F9));
    for (unsigned key : {10u, 20u, 30u, 40u, 50u})
        Insert(key);
    CMirvakDoc* doc = program.Document();
    QTest::mouseClick(Button("Zurück"), Qt::LeftButton);
    ASSERT_EQ(Message(), "Schritt 6 von 6: Neue Wurzel");
    program.Press(QKeySequence(Qt::CTRL | Qt::Key_0));
    {
        ModalScript script;
        script.Then("Eingabe in B-Baum", PressEscape());
        program.Press(QKeySequence(Qt::Key_F3));
        ExpectAllAnswered(script);
    }
    EXPECT_EQ(doc->ShownStep(), 5u);
    EXPECT_EQ(Message(), "Schritt 6 von 6: Neue Wurzel");

    ModalScript script;
    script.Then("Suchen im B-Baum", TypeKey(40));
    program.Press(QKeySequence(Qt::Key_F5));
    ExpectAllAnswered(script);
    EXPECT_EQ(doc->ShownStep(), CMirvakDoc::kLive);
    EXPECT_EQ(Message(), "Schlüssel 40 gefunden auf Ebene 1");
    // A step shown again takes the pane; the live tree gives it back idle.
    QTest::mouseClick(Button("Zurück"), Qt::LeftButton);
    EXPECT_EQ(Message(), "Schritt 6 von 6: Neue Wurzel");
    QTest::mouseClick(Button("Aktuell"), Qt::LeftButton);
    EXPECT_EQ(Message(), "Bereit");
}

// The listings list the live tree, and show it while they are open: a past
// step shown gives way to it first, as before an edit.
TEST_F(LearningPanel, ListingsWhileAPastStepIsShownReturnToTheLiveTree)
{
    program.Press(QKeySequence(Qt::Key_F9));
    for (unsigned key : {10u, 20u, 30u, 40u, 50u})
        Insert(key);
    CMirvakDoc* doc = program.Document();
    doc->SetModifiedFlag(false);
    for (const QString item : {"Anzeige mit &BFS (Levelorder)...", "Anzeige mit &DFS (Inorder)..."}) {
        SCOPED_TRACE(item.toStdString());
        QTest::mouseClick(Button("Zurück"), Qt::LeftButton);
        QTest::mouseClick(Button("Zurück"), Qt::LeftButton);
        ASSERT_EQ(doc->ShownStep(), 4u);
        ASSERT_NE(doc->Picture(), nullptr);

        std::size_t shownWhileOpen = 0;
        bool pictureWhileOpen = true;
        QStringList lines;
        ModalScript script;
        script.Then("Inhalt des B-Baums", [&](QWidget* dialog) {
            shownWhileOpen = doc->ShownStep();
            pictureWhileOpen = doc->Picture() != nullptr;
            if (auto* list = dialog->findChild<QListView*>(); list != nullptr && list->model() != nullptr) {
                for (int row = 0; row < list->model()->rowCount(); ++row)
                    lines << list->model()->index(row, 0).data().toString();
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        ASSERT_TRUE(program.Choose("Ak&tionen", item));
        ExpectAllAnswered(script);
        EXPECT_EQ(shownWhileOpen, CMirvakDoc::kLive);
        EXPECT_FALSE(pictureWhileOpen);
        EXPECT_EQ(lines.size(), 5);
        EXPECT_EQ(doc->ShownStep(), CMirvakDoc::kLive);
        EXPECT_EQ(doc->Picture(), nullptr);
        EXPECT_EQ(Message(), "Bereit");
        EXPECT_TRUE(Panel()->List()->currentItem() == nullptr ||
                    Panel()->List()->currentItem()->parent() == nullptr);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(KeysOf(*doc), Keys({10, 20, 30, 40, 50}));
    }
}

TEST_F(LearningPanel, RandomFillInsertsTheKeysOfItsSeedAsOneEntryThatOpensIntoItsOperations)
{
    program.Press(QKeySequence(Qt::Key_F9));
    ModalScript script;
    script.Then("Zufällig füllen", FillWith("300", 0, "7"));
    ASSERT_TRUE(program.Choose("E&xtras", "&Zufällig füllen..."));
    ExpectAllAnswered(script);

    CMirvakDoc* doc = program.Document();
    std::vector<std::uint16_t> expected = RandomKeys(300, 7);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(KeysOf(*doc), Keys(expected.begin(), expected.end()));
    EXPECT_TRUE(doc->IsModified());
    ASSERT_EQ(TopLevelTexts(), QStringList({"Zufällig füllen: 300 Schlüssel, zufällig (Startwert 7)"}));
    QTreeWidgetItem* fill = Panel()->List()->topLevelItem(0);
    fill->setExpanded(true);
    ASSERT_EQ(fill->childCount(), 300);
    EXPECT_EQ(fill->child(0)->text(0), "Einfügen " + QString::number(RandomKeys(300, 7)[0]));
    fill->child(299)->setExpanded(true);
    EXPECT_GE(fill->child(299)->childCount(), 1);

    // In order, and refused counts.
    ModalScript more;
    SeenWindow refusal;
    more.Then("Zufällig füllen", FillWith("0", 1, "")).Then("the refusal", AcceptRefusalThenCancel(&refusal));
    ASSERT_TRUE(program.Choose("E&xtras", "&Zufällig füllen..."));
    ExpectAllAnswered(more);
    EXPECT_TRUE(refusal.text.contains("65535")) << refusal.text.toStdString();
    EXPECT_EQ(KeysOf(*doc).size(), 300u);
    ModalScript descending;
    descending.Then("Zufällig füllen", FillWith("65535", 2, ""));
    ASSERT_TRUE(program.Choose("E&xtras", "&Zufällig füllen..."));
    ExpectAllAnswered(descending);
    EXPECT_EQ(KeysOf(*doc).size(), 65535u + (std::find(expected.begin(), expected.end(), 0) != expected.end() ? 1u : 0u));
    EXPECT_EQ(TopLevelTexts().back(), "Zufällig füllen: 65535 Schlüssel, absteigend");
}

TEST_F(LearningPanel, StepsFilesAreSavedAndPlayedAndABadLineAppliesNothing)
{
    program.Press(QKeySequence(Qt::Key_F9));
    for (unsigned key : {5u, 3u, 8u})
        Insert(key);
    Delete(3);
    const std::string saved = Path("schritte.txt");
    {
        ModalScript script;
        script.Then("Speichern unter", ChooseFile(QString::fromStdString(saved)));
        ASSERT_TRUE(program.Choose("E&xtras", "Schritte spei&chern unter..."));
        ExpectAllAnswered(script);
    }
    std::stringstream text;
    text << std::ifstream(saved).rdbuf();
    EXPECT_EQ(text.str(), "+ 5\n+ 3\n+ 8\n- 3\n");

    // Played on a new document: the same keys, one entry, steps recorded.
    {
        ModalScript script;
        script.Then("the question", ClickMessageButton(QMessageBox::No));
        program.Press(QKeySequence(Qt::CTRL | Qt::Key_N));
        ExpectAllAnswered(script);
    }
    {
        ModalScript script;
        script.Then("Öffnen", ChooseFile(QString::fromStdString(saved)));
        ASSERT_TRUE(program.Choose("E&xtras", "Schritte abspie&len..."));
        ExpectAllAnswered(script);
    }
    CMirvakDoc* doc = program.Document();
    EXPECT_EQ(KeysOf(*doc), Keys({5, 8}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(TopLevelTexts(), QStringList({"Schritte abgespielt: schritte.txt, 4 Operationen"}));
    EXPECT_EQ(doc->Recorded().operations.size(), 4u);

    // A bad line: a message naming it, and nothing applied.
    const std::string bad = Path("kaputt.txt");
    std::ofstream(bad) << "+ 1\n+ 2\n* 3\n";
    SeenWindow seen;
    {
        ModalScript script;
        script.Then("Öffnen", ChooseFile(QString::fromStdString(bad))).Then("the message", ClickMessageButton(QMessageBox::Ok, &seen));
        ASSERT_TRUE(program.Choose("E&xtras", "Schritte abspie&len..."));
        ExpectAllAnswered(script);
    }
    EXPECT_TRUE(seen.text.contains("kaputt.txt")) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains("Zeile 3:")) << seen.text.toStdString();
    EXPECT_EQ(KeysOf(*doc), Keys({5, 8}));
    EXPECT_EQ(TopLevelTexts().size(), 1);
}

// Saved after opening a key file, a steps file begins with the file's keys,
// so that played on a new tree it builds the tree as it was; a bad line that
// holds control characters is shown with them as escapes.
TEST_F(LearningPanel, SavedStepsOfAnOpenedFileRebuildItsTree)
{
    const QString file = QString::fromStdString(Path("acht.MVK"));
    WriteTreeFile(file, {10, 20, 30, 40, 50, 60, 70, 80});
    {
        ModalScript script;
        script.Then("Öffnen", ChooseFile(file));
        program.Press(QKeySequence(Qt::CTRL | Qt::Key_O));
        ExpectAllAnswered(script);
    }
    Insert(90);
    Delete(10);
    const std::string built = SketchText(SketchOf(program.Document()->m_tree));
    const std::string saved = Path("schritte.txt");
    {
        ModalScript script;
        script.Then("Speichern unter", ChooseFile(QString::fromStdString(saved)));
        ASSERT_TRUE(program.Choose("E&xtras", "Schritte spei&chern unter..."));
        ExpectAllAnswered(script);
    }
    std::stringstream text;
    text << std::ifstream(saved).rdbuf();
    EXPECT_EQ(text.str().rfind("# ", 0), 0u) << text.str();
    EXPECT_NE(text.str().find("\n+ 10\n+ 20\n+ 30\n+ 40\n+ 50\n+ 60\n+ 70\n+ 80\n"), std::string::npos) << text.str();
    EXPECT_TRUE(text.str().ends_with("\n+ 90\n- 10\n")) << text.str();

    {
        ModalScript script;
        script.Then("the question", ClickMessageButton(QMessageBox::No));
        program.Press(QKeySequence(Qt::CTRL | Qt::Key_N));
        ExpectAllAnswered(script);
    }
    {
        ModalScript script;
        script.Then("Öffnen", ChooseFile(QString::fromStdString(saved)));
        ASSERT_TRUE(program.Choose("E&xtras", "Schritte abspie&len..."));
        ExpectAllAnswered(script);
    }
    EXPECT_EQ(SketchText(SketchOf(program.Document()->m_tree)), built);

    const std::string bad = Path("titel\x1b.txt");
    std::ofstream(bad) << "+ 1\n\x1b]2;Titel\x07\n";
    SeenWindow seen;
    {
        ModalScript script;
        script.Then("Öffnen", ChooseFile(QString::fromStdString(bad)))
            .Then("the message", ClickMessageButton(QMessageBox::Ok, &seen));
        ASSERT_TRUE(program.Choose("E&xtras", "Schritte abspie&len..."));
        ExpectAllAnswered(script);
    }
    EXPECT_TRUE(seen.text.contains(QStringLiteral("„titel\\x1b.txt“"))) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains(QStringLiteral("Zeile 2: „\\x1b]2;Titel\\x07“"))) << seen.text.toStdString();
    EXPECT_FALSE(seen.text.contains(QChar(0x1b))) << seen.text.toStdString();
}

TEST_F(LearningPanel, OpeningAFileIsOneEntry)
{
    const QString file = QString::fromStdString(Path("acht.MVK"));
    WriteTreeFile(file, {10, 20, 30, 40, 50, 60, 70, 80});
    program.Press(QKeySequence(Qt::Key_F9));
    ModalScript script;
    script.Then("Öffnen", ChooseFile(file));
    program.Press(QKeySequence(Qt::CTRL | Qt::Key_O));
    ExpectAllAnswered(script);
    EXPECT_EQ(TopLevelTexts(), QStringList({"Datei geöffnet: 8 Schlüssel"}));
    EXPECT_EQ(program.Document()->StepCount(), 0u);

    // Steps after it replay on the opened tree.
    Insert(90);
    QTest::mouseClick(Button("Zurück"), Qt::LeftButton);
    ASSERT_NE(program.Document()->Picture(), nullptr);
    EXPECT_EQ(SketchText(program.Document()->Picture()->sketch), "[30 60] ([10 20] [40 50] [70 80 90])");
}

}  // namespace
}  // namespace window
