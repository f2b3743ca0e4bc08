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
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QSlider>
#include <QTextBrowser>
#include <QTreeView>

#include <algorithm>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/MirvakDoc.h"
#include "framework/FrameWnd.h"
#include "tests/window/ProgramUnderTest.h"
#include "tree/FillKeys.h"
#include "tree/TreeSketch.h"
#include "view/MirvakView.h"
#include "view/StepPanel.h"

namespace window {
namespace {

// The field that the label with `text` leads to, as its key does.
template <typename Field>
Field* FieldOf(QWidget* dialog, const QString& text)
{
    return qobject_cast<Field*>(LabelledField(dialog, text));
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

const QString kCount = QStringLiteral("&Anzahl (1 bis 65536):");
const QString kCountInOrder = QStringLiteral("&Anzahl (1 bis 65535):");
const QString kOrder = QStringLiteral("&Reihenfolge:");
const QString kSeed = QStringLiteral("&Startwert (optional):");

// What the fill dialog shows: count, order, seed and its grey hint.
struct FillFields {
    QString count, order, seed, seedHint;
    bool operator==(const FillFields&) const = default;
};

void PrintTo(const FillFields& f, std::ostream* out)
{
    *out << '{' << f.count.toStdString() << ", " << f.order.toStdString() << ", " << f.seed.toStdString() << ", "
         << f.seedHint.toStdString() << '}';
}

// The fill dialog: notes what it shows, then leaves it with Escape.
ModalScript::Step NoteFillFields(FillFields* shown)
{
    return [shown](QWidget* modal) {
        auto* count = FieldOf<QLineEdit>(modal, kCount);
        if (count == nullptr)
            count = FieldOf<QLineEdit>(modal, kCountInOrder);
        auto* order = FieldOf<QComboBox>(modal, kOrder);
        auto* seed = FieldOf<QLineEdit>(modal, kSeed);
        if (count == nullptr || order == nullptr || seed == nullptr) {
            ADD_FAILURE() << "the fill dialog's fields";
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        }
        *shown = {count->text(), order->currentText(), seed->text(), seed->placeholderText()};
        QTest::keyClick(modal, Qt::Key_Escape);
    };
}

// A refusal inside the fill dialog: OK on the message box; then, in the
// dialog that stays open, the label of the field that has the focus with
// all its text selected (empty when none has), and Escape.
ModalScript::Step AcceptRefusalNoteFieldThenCancel(SeenWindow* seen, QString* focused)
{
    return [seen, focused](QWidget* modal) {
        QTimer::singleShot(50, [focused] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr)
                return;
            focused->clear();
            auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                if (field != nullptr && label->buddy() == field && field->selectedText() == field->text())
                    *focused = label->text();
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        ClickMessageButton(QMessageBox::Ok, seen)(modal);
    };
}

class LearningPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
    }
    void TearDown() override { ExpectAllAnswered(unasked); }

    CStepPanel* Panel() const { return program.Window()->findChild<CStepPanel*>(QString::fromLatin1(CStepPanel::kObjectName)); }
    QAbstractButton* Button(const QString& text) const
    {
        for (QAbstractButton* b : Panel()->findChildren<QAbstractButton*>()) {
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
    // The rows of the panel's list: the entries, and those below a row.
    QStringList TopLevelTexts() const { return Texts({}); }
    QStringList Texts(const QModelIndex& parent) const
    {
        QStringList texts;
        const QAbstractItemModel* model = Panel()->List()->model();
        for (int i = 0; i < model->rowCount(parent); ++i)
            texts << model->index(i, 0, parent).data().toString();
        return texts;
    }
    QModelIndex Row(int row, const QModelIndex& parent = {}) const
    {
        return Panel()->List()->model()->index(row, 0, parent);
    }
    // A button of the panel clicked, and what it set off done.
    void Click(const QString& text) const
    {
        QAbstractButton* button = Button(text);
        ASSERT_NE(button, nullptr) << text.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        ProgramUnderTest::Idle();
    }
    CMirvakView* View() const { return dynamic_cast<CMirvakView*>(program.Frame()->GetActiveView()); }
    std::string Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)).toStdString(); }

    ModalScript unasked;
    QTemporaryDir folder;
    EmptyProfile emptied;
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
    const QStringList split = Texts(Row(4));
    ASSERT_EQ(split.size(), 2);
    EXPECT_TRUE(split[0].startsWith("Teilung: Die Seite [10 20 30 40] ")) << split[0].toStdString();
    EXPECT_TRUE(split[1].startsWith("Neue Wurzel: "));
    EXPECT_TRUE(Texts(Row(5)).value(0).startsWith("Vorhanden: Der Schlüssel 20 ")) << Texts(Row(5)).value(0).toStdString();
    EXPECT_TRUE(Texts(Row(6)).value(0).startsWith("Nicht gefunden: "));

    // A new document starts an empty history.
    ModalScript question;
    question.Then("the question", ClickMessageButton(QMessageBox::No));
    program.Press(QKeySequence(Qt::CTRL | Qt::Key_N));
    ExpectAllAnswered(question);
    EXPECT_TRUE(TopLevelTexts().isEmpty());
    EXPECT_EQ(program.Document()->OperationCount(), 0u);
    // An empty history: the panel says what it is for.
    EXPECT_TRUE(Panel()->Text()->toPlainText().contains("F9")) << Panel()->Text()->toPlainText().toStdString();
}

TEST_F(LearningPanel, ZurueckWeiterAndTheKeysMoveThroughEveryPictureAndAktuellReturns)
{
    program.Press(QKeySequence(Qt::Key_F9));
    for (unsigned key : {10u, 20u, 30u, 40u, 50u})
        Insert(key);
    CMirvakDoc* doc = program.Document();
    // Four times Eingefügt, then Teilung and Neue Wurzel: each before and
    // after, the newest after it being the live tree.
    EXPECT_EQ(doc->Shown(), std::nullopt);
    EXPECT_FALSE(Button("Weiter")->isEnabled());

    Click("Zurück");
    EXPECT_EQ(doc->Shown(), (StepPosition{4, 1, false}));
    EXPECT_EQ(Message(), "Einfügen 50 – Schritt 2 von 2: Neue Wurzel (vorher)");
    Click("Zurück");
    EXPECT_EQ(doc->Shown(), (StepPosition{4, 0, true}));
    EXPECT_EQ(Message(), "Einfügen 50 – Schritt 1 von 2: Teilung (nachher)");
    EXPECT_TRUE(Panel()->List()->currentIndex().data().toString().startsWith("Teilung: "));
    EXPECT_EQ(Panel()->Heading()->text(), "Einfügen 50 – Schritt 1 von 2: Teilung (nachher)");

    // The keys, with the focus in the drawing.
    program.Canvas()->setFocus();
    const auto press = [this](Qt::Key key) {
        QTest::keyClick(program.Canvas(), key);
        ProgramUnderTest::Idle();
    };
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    EXPECT_EQ(doc->Shown(), (StepPosition{3, 0, true}));
    EXPECT_EQ(Message(), "Einfügen 40 – Schritt 1 von 1: Eingefügt (nachher)");
    press(Qt::Key_Right);
    EXPECT_EQ(doc->Shown(), (StepPosition{4, 0, false}));
    press(Qt::Key_Home);
    EXPECT_EQ(doc->Shown(), (StepPosition{0, 0, false}));
    EXPECT_FALSE(Button("Zurück")->isEnabled());
    ASSERT_NE(doc->Picture(), nullptr);
    EXPECT_EQ(SketchText(doc->Picture()->sketch), "[]");
    press(Qt::Key_Right);
    EXPECT_EQ(SketchText(doc->Picture()->sketch), "[10]");
    press(Qt::Key_End);
    EXPECT_EQ(doc->Shown(), std::nullopt);
    EXPECT_EQ(Message(), "Bereit");

    // Weiter past the last picture is the live tree; Aktuell is too.
    Click("Zurück");
    Click("Weiter");
    EXPECT_EQ(doc->Shown(), std::nullopt);
    Click("Zurück");
    Click("Aktuell");
    EXPECT_EQ(doc->Shown(), std::nullopt);
    EXPECT_EQ(doc->Picture(), nullptr);

    // Clicking a step in the list shows it, before it.
    Panel()->List()->setCurrentIndex(Row(0, Row(1)));
    ProgramUnderTest::Idle();
    EXPECT_EQ(doc->Shown(), (StepPosition{1, 0, false}));
    ASSERT_NE(doc->Picture(), nullptr);
    EXPECT_EQ(SketchText(doc->Picture()->sketch), "[10]");

    // Inserting while a past step is shown goes back to the live tree first.
    Insert(60);
    EXPECT_EQ(doc->Shown(), std::nullopt);
    EXPECT_EQ(doc->Picture(), nullptr);
    EXPECT_EQ(Message(), "Bereit");
    EXPECT_EQ(KeysOf(*doc), Keys({10, 20, 30, 40, 50, 60}));

    // The keys are the panel's: with it hidden they do nothing.
    program.Press(QKeySequence(Qt::Key_F9));
    program.Canvas()->setFocus();
    press(Qt::Key_Left);
    EXPECT_EQ(doc->Shown(), std::nullopt);
}

// The newest operation is opened as soon as it is made, its last step
// selected and explained in full below the list, its pages marked on the
// live tree.
TEST_F(LearningPanel, TheNewestOperationIsOpenedAndExplainedInFull)
{
    program.Press(QKeySequence(Qt::Key_F9));
    for (unsigned key : {10u, 20u, 30u, 40u, 50u})
        Insert(key);
    const QModelIndex current = Panel()->List()->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_TRUE(current.data().toString().startsWith("Neue Wurzel: ")) << current.data().toString().toStdString();
    EXPECT_EQ(current.parent().data().toString(), "Einfügen 50");
    EXPECT_TRUE(Panel()->List()->isExpanded(current.parent()));
    EXPECT_EQ(Panel()->Heading()->text(), "Einfügen 50 – Schritt 2 von 2: Neue Wurzel (nachher)");
    const QString text = Panel()->Text()->toPlainText();
    EXPECT_TRUE(text.contains("30")) << text.toStdString();
    EXPECT_TRUE(text.contains("→ Wurzel [30]")) << text.toStdString();
    // Nothing in the list is cut off for lack of room to the right.
    EXPECT_EQ(Panel()->List()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Panel()->List()->textElideMode(), Qt::ElideRight);

    CMirvakDoc* doc = program.Document();
    EXPECT_EQ(doc->Shown(), std::nullopt);
    ASSERT_FALSE(doc->LiveMarks().empty());
    EXPECT_TRUE(View()->LiveMarksShown());
    // Without the panel the drawing is the plain one.
    program.Press(QKeySequence(Qt::Key_F9));
    EXPECT_FALSE(View()->LiveMarksShown());
}

// The view brings what the panel shows into sight: here a page far off to
// the right of a wide tree, in a window of 900 by 700.
TEST_F(LearningPanel, FollowingBringsTheShownPagesIntoSight)
{
    program.Window()->resize(900, 700);
    ASSERT_TRUE(program.Choose("E&xtras", "Übersichtliche &Anordnung"));
    program.Press(QKeySequence(Qt::Key_F9));
    Keys keys;
    for (unsigned k = 1; k <= 300; ++k)
        keys.push_back(k * 100);
    program.Edit(keys);
    CMirvakView* view = View();
    ASSERT_TRUE(view->Following());
    view->ScrollToPosition(CPoint{0, 0});
    ProgramUnderTest::Idle();
    Insert(29990);  // into the rightmost leaf, far out of sight
    const QRect client = program.Canvas()->rect();
    const auto inSight = [&] {
        for (const PageMark& mark : program.Document()->LiveMarks()) {
            const std::optional<CRect> box = view->PageBoxInWindow(mark.path);
            if (!box || !client.contains(QRect(box->left, box->top, box->Width(), box->Height())))
                return false;
        }
        return !program.Document()->LiveMarks().empty();
    };
    ASSERT_TRUE(QTest::qWaitFor(inSight, 3000));

    // A past step off to the right again: followed too.
    view->ScrollToPosition(CPoint{0, 0});
    ProgramUnderTest::Idle();
    Panel()->List()->setCurrentIndex(Row(0, Row(250)));
    ProgramUnderTest::Idle();
    ASSERT_NE(program.Document()->Picture(), nullptr);
    const auto stepInSight = [&] {
        const std::optional<CRect> box = view->PageBoxInWindow(program.Document()->Picture()->marks.front().path);
        return box && client.contains(QRect(box->left, box->top, box->Width(), box->Height()));
    };
    ASSERT_TRUE(QTest::qWaitFor(stepInSight, 3000));
    QTest::qWait(400);  // the scroll ends where it was going
    EXPECT_TRUE(stepInSight());

    // Switched off, nothing moves.
    ASSERT_TRUE(program.Choose("E&xtras", "Schritten &folgen"));
    EXPECT_FALSE(view->Following());
    view->ScrollToPosition(CPoint{0, 0});
    ProgramUnderTest::Idle();
    Insert(29995);
    QTest::qWait(400);
    EXPECT_EQ(view->GetScrollPosition(), (CPoint{0, 0}));
}

// From a step's picture before to its picture after (the newest step's is
// the live tree), the view animates the way in the time a picture stays;
// Animation in the Extras menu turns it off.
TEST_F(LearningPanel, WeiterFromBeforeToAfterIsAnimatedInTheTempoSet)
{
    program.Press(QKeySequence(Qt::Key_F9));
    for (unsigned key : {10u, 20u, 30u, 40u, 50u})
        Insert(key);
    Panel()->SetTempo(CStepPanel::kFastest);
    CMirvakView* view = View();
    ASSERT_TRUE(view->Animating());
    // The newest step's picture after it is the live tree: that way too.
    Click("Zurück");
    ASSERT_EQ(program.Document()->Shown(), (StepPosition{4, 1, false}));
    Click("Weiter");
    EXPECT_EQ(program.Document()->Shown(), std::nullopt);
    EXPECT_TRUE(view->Animates());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->Animates(); }, 3000));
    Click("Zurück");
    Click("Zurück");
    Click("Zurück");
    ASSERT_EQ(program.Document()->Shown(), (StepPosition{4, 0, false}));  // the split, before it
    EXPECT_FALSE(view->Animates());
    Click("Weiter");
    EXPECT_EQ(program.Document()->Shown(), (StepPosition{4, 0, true}));
    EXPECT_TRUE(view->Animates());
    double seen = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen = std::max(seen, view->AnimationFrame()), !view->Animates(); }, 3000));
    EXPECT_GT(seen, 0.0);
    EXPECT_FALSE(program.CanvasRendered().isNull());

    // Back to before is no animation; off, Weiter shows the picture at once.
    Click("Zurück");
    EXPECT_FALSE(view->Animates());
    ASSERT_TRUE(program.Choose("E&xtras", "A&nimation"));
    EXPECT_FALSE(view->Animating());
    Click("Weiter");
    EXPECT_EQ(program.Document()->Shown(), (StepPosition{4, 0, true}));
    EXPECT_FALSE(view->Animates());
}

// While a step is animated, the window paints each frame as that frame drawn
// whole: each is made from the one before, and nothing of an earlier frame
// stays behind, in either layout; nor of the last frame.
TEST_F(LearningPanel, TheFramesOnTheScreenAreTheFramesDrawnWhole)
{
    program.Press(QKeySequence(Qt::Key_F9));
    for (unsigned key : {10u, 20u, 30u, 40u, 50u})
        Insert(key);
    Panel()->SetTempo(1000);  // many frames before the one looked at
    CMirvakView* view = View();
    Click("Zurück");
    Click("Zurück");
    for (const bool tidy : {false, true}) {
        SCOPED_TRACE(tidy ? "overlap-free" : "fixed");
        if (tidy) {
            ASSERT_TRUE(program.Choose("E&xtras", "Übersichtliche &Anordnung"));
        }
        // From before the split to after it.
        Click("Zurück");
        ASSERT_EQ(program.Document()->Shown(), (StepPosition{4, 0, false}));
        Click("Weiter");
        ASSERT_TRUE(view->Animates());
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->AnimationFrame() > 0.4; }, 5000));
        // What the window paints of the frame it is at.
        const QImage shown = program.CanvasRendered();
        const double t = view->AnimationFrame();
        ASSERT_TRUE(view->Animates());
        ASSERT_LT(t, 1.0);
        QImage whole(shown.size(), QImage::Format_RGB32);
        {
            QPainter painter(&whole);
            painter.setFont(program.Canvas()->font());
            view->Paint(painter, whole.rect());
        }
        // The caption in the corner is a window of its own over the drawing.
        const auto withCaption = [&](QImage image, const QImage& from) {
            if (const auto* caption = program.Window()->findChild<QLabel*>(QStringLiteral("pictureCaption"))) {
                const QRect area(program.Canvas()->mapFromGlobal(caption->mapToGlobal(QPoint(0, 0))), caption->size());
                QPainter painter(&image);
                painter.drawImage(area, from, area);
            }
            return image;
        };
        EXPECT_EQ(shown, withCaption(whole, shown)) << "frame " << t;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->Animates(); }, 5000));
        // At the end the screen shows the picture after as a paint of all of
        // it does, with what only the pictures have (the handles that fold).
        const QImage onScreen = program.CanvasOnScreen();
        EXPECT_EQ(onScreen, withCaption(program.CanvasRendered(), onScreen));
    }
}

// Abspielen shows one picture after the other at the tempo set, and stops
// at the end, the live tree.
TEST_F(LearningPanel, PlayingShowsEveryPictureOnATimerAndStopsAtTheEnd)
{
    program.Press(QKeySequence(Qt::Key_F9));
    for (unsigned key : {10u, 20u, 30u})
        Insert(key);
    Panel()->SetTempo(CStepPanel::kFastest);
    auto* slider = Panel()->findChild<QSlider*>(QStringLiteral("tempo"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(Panel()->Tempo(), CStepPanel::kFastest);
    Click("Zurück");
    Click("Zurück");
    ASSERT_EQ(program.Document()->Shown(), (StepPosition{1, 0, true}));
    std::vector<std::optional<StepPosition>> seen;
    const auto look = [&] {
        if (seen.empty() || seen.back() != program.Document()->Shown())
            seen.push_back(program.Document()->Shown());
    };
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, look);
    watch.start(20);
    Click("Abspielen");
    EXPECT_TRUE(Panel()->Playing());
    ASSERT_NE(Button("Anhalten"), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Panel()->Playing(); }, 5000));
    watch.stop();
    ProgramUnderTest::Idle();  // the last move shown
    look();
    const std::vector<std::optional<StepPosition>> expected = {
        StepPosition{1, 0, true}, StepPosition{2, 0, false}, std::nullopt};
    EXPECT_EQ(seen, expected);
    EXPECT_NE(Button("Abspielen"), nullptr);

    // Space starts it from the newest entry, and stops it.
    program.Canvas()->setFocus();
    QTest::keyClick(program.Canvas(), Qt::Key_Space);
    ProgramUnderTest::Idle();
    EXPECT_TRUE(Panel()->Playing());
    EXPECT_EQ(program.Document()->Shown(), (StepPosition{2, 0, false}));
    QTest::keyClick(program.Canvas(), Qt::Key_Space);
    EXPECT_FALSE(Panel()->Playing());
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
    const QStringList lines = Texts(Row(static_cast<int>(TopLevelTexts().size()) - 1));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "Ebene 0, Seite [30]: 1 Vergleich (mit 30), 75 ist größer als 30 → 2. Kind.");
    EXPECT_EQ(lines[1], "Ebene 1, Seite [40 50 60 70]: 3 Vergleiche (mit 50, 60, 70), nicht vorhanden.");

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
    Click("Zurück");
    ASSERT_EQ(Message(), "Einfügen 50 – Schritt 2 von 2: Neue Wurzel (vorher)");
    program.Press(QKeySequence(Qt::CTRL | Qt::Key_0));
    {
        ModalScript script;
        script.Then("Eingabe in B-Baum", PressEscape());
        program.Press(QKeySequence(Qt::Key_F3));
        ExpectAllAnswered(script);
    }
    EXPECT_EQ(doc->Shown(), (StepPosition{4, 1, false}));
    EXPECT_EQ(Message(), "Einfügen 50 – Schritt 2 von 2: Neue Wurzel (vorher)");

    ModalScript script;
    script.Then("Suchen im B-Baum", TypeKey(40));
    program.Press(QKeySequence(Qt::Key_F5));
    ExpectAllAnswered(script);
    EXPECT_EQ(doc->Shown(), std::nullopt);
    EXPECT_EQ(Message(), "Schlüssel 40 gefunden auf Ebene 1");
    // A step shown again takes the pane; the live tree gives it back idle.
    Click("Zurück");
    EXPECT_EQ(Message(), "Einfügen 50 – Schritt 2 von 2: Neue Wurzel (vorher)");
    Click("Aktuell");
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
        Click("Zurück");
        Click("Zurück");
        ASSERT_EQ(doc->Shown(), (StepPosition{4, 0, true}));
        ASSERT_NE(doc->Picture(), nullptr);

        std::optional<StepPosition> shownWhileOpen = StepPosition{};
        bool pictureWhileOpen = true;
        QStringList lines;
        ModalScript script;
        script.Then("Inhalt des B-Baums", [&](QWidget* dialog) {
            shownWhileOpen = doc->Shown();
            pictureWhileOpen = doc->Picture() != nullptr;
            if (auto* list = dialog->findChild<QListView*>(); list != nullptr && list->model() != nullptr) {
                for (int row = 0; row < list->model()->rowCount(); ++row)
                    lines << list->model()->index(row, 0).data().toString();
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        ASSERT_TRUE(program.Choose("Ak&tionen", item));
        ExpectAllAnswered(script);
        EXPECT_EQ(shownWhileOpen, std::nullopt);
        EXPECT_FALSE(pictureWhileOpen);
        EXPECT_EQ(lines.size(), 5);
        EXPECT_EQ(doc->Shown(), std::nullopt);
        EXPECT_EQ(doc->Picture(), nullptr);
        EXPECT_EQ(Message(), "Bereit");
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
    const QStringList operations = Texts(Row(0));
    ASSERT_EQ(operations.size(), 300);
    EXPECT_EQ(operations[0], "Einfügen " + QString::number(RandomKeys(300, 7)[0]));
    EXPECT_GE(Texts(Row(299, Row(0))).size(), 1);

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

// What does not fit is refused with a message naming it; the dialog stays
// open on that field, its text selected for a correction, and nothing is
// inserted.
TEST_F(LearningPanel, RandomFillRefusesWhatDoesNotFitAndStaysOnThatField)
{
    const QString countRandom = QStringLiteral("Die Anzahl muss eine ganze Zahl von 1 bis 65536 sein.");
    const QString countInOrder = QStringLiteral(
        "Der Reihe nach gehen die Schlüssel 1 bis höchstens 65535: die Anzahl muss von 1 bis 65535 sein.");
    const QString seedWrong = QStringLiteral("Der Startwert muss leer oder eine ganze Zahl von 0 bis 4294967295 sein.");
    const struct {
        const char* count;
        int order;
        const char* seed;
        const QString& message;
        const QString& field;
    } cases[] = {
        {"0", 0, "", countRandom, kCount},
        {"", 0, "", countRandom, kCount},
        {"65537", 0, "", countRandom, kCount},
        {"99999999999", 0, "", countRandom, kCount},
        {"12a", 0, "", countRandom, kCount},  // pasted: typing lets only digits in
        {"65536", 1, "", countInOrder, kCountInOrder},
        {"0", 2, "", countInOrder, kCountInOrder},
        {"5", 0, "4294967296", seedWrong, kSeed},
        {"5", 0, "-1", seedWrong, kSeed},
        {"5", 0, "x", seedWrong, kSeed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.count) + ", order " + std::to_string(c.order) + ", seed " + c.seed);
        SeenWindow refusal;
        QString focused;
        ModalScript script;
        script.Then("Zufällig füllen", FillWith(c.count, c.order, c.seed))
            .Then("the refusal", AcceptRefusalNoteFieldThenCancel(&refusal, &focused));
        ASSERT_TRUE(program.Choose("E&xtras", "&Zufällig füllen..."));
        ExpectAllAnswered(script);
        EXPECT_EQ(refusal.text, c.message);
        EXPECT_EQ(refusal.buttons, QStringList({"OK"}));
        EXPECT_EQ(focused, c.field);
        EXPECT_TRUE(KeysOf(*program.Document()).empty());
        EXPECT_FALSE(program.Document()->IsModified());
    }

    // At the edges, with spaces around: taken.
    ModalScript script;
    script.Then("Zufällig füllen", FillWith(" 00042 ", 0, "4294967295 "));
    ASSERT_TRUE(program.Choose("E&xtras", "&Zufällig füllen..."));
    ExpectAllAnswered(script);
    std::vector<std::uint16_t> expected = RandomKeys(42, 4294967295u);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(KeysOf(*program.Document()), Keys(expected.begin(), expected.end()));
}

// The dialog opens with what it was last left with by OK in this window; a
// cancelled one changes nothing, and the window of the next start begins
// afresh.
TEST(LearningPanelFill, DialogOpensWithTheLastChoiceOfItsWindow)
{
    ClearProfile();
    const FillFields fresh = {"100", "zufällig", "", "leer: jedes Mal anders"};
    const QString fill = QStringLiteral("&Zufällig füllen...");
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "the next start" : "the first start");
        ProgramUnderTest program;
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
        FillFields shown;
        {
            ModalScript script;
            script.Then("Zufällig füllen", NoteFillFields(&shown));
            ASSERT_TRUE(program.Choose("E&xtras", fill));
            ExpectAllAnswered(script);
            EXPECT_EQ(shown, fresh);
        }
        const struct {
            const char* what;
            const char* count;
            int order;
            const char* seed;
            FillFields next;
        } cases[] = {
            {"random with a seed", "30", 0, "7", {"30", "zufällig", "7", "leer: jedes Mal anders"}},
            {"descending", "12", 2, "", {"12", "absteigend", "", "leer: jedes Mal anders"}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            ModalScript script;
            script.Then("Zufällig füllen", FillWith(c.count, c.order, c.seed))
                .Then("Zufällig füllen again", NoteFillFields(&shown));
            ASSERT_TRUE(program.Choose("E&xtras", fill));
            ASSERT_TRUE(program.Choose("E&xtras", fill));
            ExpectAllAnswered(script);
            EXPECT_EQ(shown, c.next);
        }
        // Changed and cancelled, then refused and cancelled: as last
        // confirmed.
        SeenWindow refusal;
        QString focused;
        ModalScript script;
        script.Then("Zufällig füllen", [](QWidget* modal) {
                  // Alt and a label's underlined letter move to its field,
                  // the starting value's once the random order is chosen.
                  ASSERT_TRUE(MakeActive(modal));
                  FieldOf<QComboBox>(modal, kOrder)->setCurrentIndex(0);
                  QTest::keyClick(modal, Qt::Key_S, Qt::AltModifier);
                  QTest::keyClicks(QApplication::focusWidget(), "999");
                  EXPECT_EQ(FieldOf<QLineEdit>(modal, kSeed)->text(), "999");
                  QTest::keyClick(modal, Qt::Key_Escape);
              })
            .Then("Zufällig füllen, refused", FillWith("0", 1, "3"))
            .Then("the refusal", AcceptRefusalNoteFieldThenCancel(&refusal, &focused))
            .Then("Zufällig füllen again", NoteFillFields(&shown));
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(program.Choose("E&xtras", fill));
        ExpectAllAnswered(script);
        EXPECT_EQ(shown, cases[1].next);
    }
}

// The fill dialog names the largest count of the order chosen, and takes a
// seed only for the random order, where it has an effect.
TEST_F(LearningPanel, FillDialogNamesTheBoundOfTheOrderAndGreysTheSeedWhereItDoesNothing)
{
    struct Look {
        QString label;
        bool seed;
    };
    std::vector<Look> looks;
    ModalScript script;
    script.Then("Zufällig füllen", [&](QWidget* modal) {
        auto* order = modal->findChild<QComboBox*>();
        ASSERT_NE(order, nullptr);
        for (const int item : {0, 1, 2, 0}) {
            order->setCurrentIndex(item);
            QLabel* label = nullptr;
            for (QLabel* l : modal->findChildren<QLabel*>()) {
                if (l->text().startsWith("&Anzahl"))
                    label = l;
            }
            ASSERT_NE(label, nullptr);
            QWidget* seed = LabelledField(modal, QStringLiteral("&Startwert (optional):"));
            ASSERT_NE(seed, nullptr);
            looks.push_back(Look{label->text(), seed->isEnabled()});
        }
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    ASSERT_TRUE(program.Choose("E&xtras", "&Zufällig füllen..."));
    ExpectAllAnswered(script);
    ASSERT_EQ(looks.size(), 4u);
    EXPECT_EQ(looks[0].label, "&Anzahl (1 bis 65536):");
    EXPECT_TRUE(looks[0].seed);
    for (const std::size_t inOrder : {1u, 2u}) {
        EXPECT_EQ(looks[inOrder].label, "&Anzahl (1 bis 65535):");
        EXPECT_FALSE(looks[inOrder].seed);
    }
    EXPECT_EQ(looks[3].label, "&Anzahl (1 bis 65536):");
    EXPECT_TRUE(looks[3].seed);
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
    EXPECT_EQ(doc->OperationCount(), 4u);
    // The panel stands at the file's first step, not playing.
    ProgramUnderTest::Idle();
    EXPECT_EQ(doc->Shown(), (StepPosition{0, 0, false}));
    EXPECT_FALSE(Panel()->Playing());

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
    EXPECT_EQ(program.Document()->OperationCount(), 0u);

    // Steps after it replay on the opened tree.
    Insert(90);
    Click("Zurück");
    ASSERT_NE(program.Document()->Picture(), nullptr);
    EXPECT_EQ(SketchText(program.Document()->Picture()->sketch), "[30 60] ([10 20] [40 50] [70 80])");
    Click("Weiter");
    EXPECT_EQ(program.Document()->Shown(), std::nullopt);
}

// The comments of a steps file stand as notes among its operations.
TEST_F(LearningPanel, CommentsOfAStepsFileAreNotesAtTheirPlace)
{
    program.Press(QKeySequence(Qt::Key_F9));
    const std::string path = Path("notiert.txt");
    std::ofstream(path) << "# Erst zwei Blätter\n+ 10\n+ 20 # das zweite\n#\n+ 30\n# Zum Schluss\n";
    ModalScript script;
    script.Then("Öffnen", ChooseFile(QString::fromStdString(path)));
    ASSERT_TRUE(program.Choose("E&xtras", "Schritte abspie&len..."));
    ExpectAllAnswered(script);
    EXPECT_EQ(Texts(Row(0)), QStringList({"# Erst zwei Blätter", "Einfügen 10", "# das zweite", "Einfügen 20",
                                          "Einfügen 30", "# Zum Schluss"}));
    EXPECT_EQ(Texts(Row(3, Row(0))).size(), 1);  // Einfügen 20's step
}

}  // namespace
}  // namespace window
