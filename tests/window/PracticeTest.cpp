// Practice and handouts as a user meets them in the Extras menu: "Üben"
// answered by the number keys and by clicks, a page clicked in the drawing
// or chosen by Tab and Return, the score, the same tasks for the same seed,
// the user's document untouched; "Übungsblatt erstellen" and "Protokoll
// exportieren" writing their files through their dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

#include "app/MirvakDoc.h"
#include "tests/support/BracketTree.h"
#include "tests/window/ProgramUnderTest.h"
#include "tree/StepTexts.h"
#include "tree/TreeSketch.h"
#include "view/PictureCanvas.h"

namespace window {
namespace {

// The ampersands are part of the match: ProgramUnderTest compares menu titles and items with the
// action's text as it stands, so a changed mnemonic makes Choose return false.
const QString kExtras = QStringLiteral("E&xtras");
const QString kPractice = QStringLiteral("Ü&ben...");
const QString kWorksheet = QStringLiteral("Übungsblatt e&rstellen...");
const QString kExportSteps = QStringLiteral("Protokoll expor&tieren...");

// The practice dialog as its user sees it: its fields, texts, buttons and
// drawings.
class Practice {
public:
    explicit Practice(QWidget* dialog) : m_dialog(dialog) {}

    QString Text(const char* name) const
    {
        auto* label = m_dialog->findChild<QLabel*>(QString::fromLatin1(name));
        // A missing label gives a text such as "(no practiceScore)" instead of a null access, so
        // the comparison in the test fails and names the label.
        return label != nullptr ? label->text() : QStringLiteral("(no %1)").arg(QString::fromLatin1(name));
    }
    QString Task() const { return Text("practiceTask"); }
    QString Score() const { return Text("practiceScore"); }
    QString Prompt() const { return Text("practicePrompt"); }
    QString Reply() const { return Text("practiceReply"); }
    CPictureCanvas* Canvas(const char* name) const
    {
        // Null when the dialog has no widget of that name or it is no CPictureCanvas. StepShown
        // tests for null; the callers of Now() use the pointer directly, so "practiceNow" has to
        // exist.
        return dynamic_cast<CPictureCanvas*>(m_dialog->findChild<QWidget*>(QString::fromLatin1(name)));
    }
    CPictureCanvas* Now() const { return Canvas("practiceNow"); }
    bool StepShown() const { return Canvas("practiceAfter") != nullptr && Canvas("practiceAfter")->isVisible(); }

    QPushButton* Button(const QString& text) const
    {
        for (QPushButton* b : m_dialog->findChildren<QPushButton*>()) {
            if (WithoutMnemonic(b->text()) == text)
                return b;
        }
        return nullptr;
    }
    void Click(const QString& text) const
    {
        QPushButton* b = Button(text);
        // A failed assertion leaves just this function: the caller runs on with the failure
        // recorded. A click on a greyed button would have no effect and show up later as a wrong
        // text, so that is checked here.
        ASSERT_NE(b, nullptr) << text.toStdString();
        ASSERT_TRUE(b->isEnabled()) << text.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // A key pressed where the focus is, as the user types; the dialog made
    // the active window first if need be, as the user's click would.
    void Press(Qt::Key key) const
    {
        if (QApplication::activeWindow() != m_dialog && !MakeActive(m_dialog))
            ADD_FAILURE() << "the practice dialog could not be made active";
        // The key goes to the widget with the focus, as in real typing, and to the dialog when
        // nothing has the focus. After a failed activation it is still sent.
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : m_dialog;
        QTest::keyClick(target, key);
    }

    // The settings, as the user sets them, then "Neu beginnen".
    void Begin(int tree, int kinds, const QString& seed, int keys = 10) const
    {
        // LabelledField finds each control by its label's exact text, ampersand included, and
        // qobject_cast turns a missing or different control into null, which the assertion below
        // catches. The seed stays text so that a test can also enter one out of range.
        auto* source = qobject_cast<QComboBox*>(LabelledField(m_dialog, QStringLiteral("&Baum:")));
        auto* count = qobject_cast<QSpinBox*>(LabelledField(m_dialog, QStringLiteral("&Schlüssel:")));
        auto* kind = qobject_cast<QComboBox*>(LabelledField(m_dialog, QStringLiteral("&Aufgaben:")));
        auto* start = qobject_cast<QLineEdit*>(LabelledField(m_dialog, QStringLiteral("S&tartwert:")));
        ASSERT_TRUE(source != nullptr && count != nullptr && kind != nullptr && start != nullptr);
        source->setCurrentIndex(tree);
        count->setValue(keys);
        kind->setCurrentIndex(kinds);
        start->setText(seed);
        Click(QStringLiteral("Neu beginnen"));
    }

    // What the user sees of the task: its text and the tree drawn.
    QString Seen() const { return Task() + " " + QString::fromStdString(SketchText(Now()->Picture().sketch)); }

    void Close() const { Click(QStringLiteral("Schließen")); }

private:
    QWidget* m_dialog;
};

// The keys of the document's tree in the shape [30] ([10 20] [40 50 60 70]):
// its only interesting insertions split the full right leaf.
const Keys kFullRightLeaf = {10, 20, 30, 40, 50, 60, 70};

class PracticeAndHandouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearProfile();
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
    }
    void TearDown() override { ExpectAllAnswered(unasked); }

    // Declared before the program, so it exists before the program starts and is destroyed after
    // it. It has no steps: a modal window that comes up while no later script exists is recorded
    // as unexpected and closed, and TearDown reports it.
    ModalScript unasked;
    QTemporaryDir folder;
    ProgramUnderTest program;
};

TEST_F(PracticeAndHandouts, AnsweredByKeysAndClicksWithTheScoreAndTheDocumentUntouched)
{
    // Inserted in ascending order: 10 20 30 40 fill one page, 50 splits it and moves 30 up, giving
    // [30] ([10 20] [40 50]), and 60 and 70 fill the right leaf. The shape is asserted because the
    // answers below depend on it.
    program.Edit(kFullRightLeaf);
    const std::string shape = treetext::Print(program.Document()->m_tree);
    ASSERT_EQ(shape, "[30] ([10 20] [40 50 60 70])");
    // Edit has marked the document as changed; the flag is taken back so that the IsModified check
    // at the end speaks for the practice alone.
    program.Document()->SetModifiedFlag(false);

    ModalScript script;
    // The step runs from the script's timer while the dialog is open, inside the Choose call
    // further down. It has to close the dialog itself so that Choose can return.
    script.Then("Üben", [&](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), "Üben");
        const Practice practice(modal);
        practice.Begin(1, 0, QStringLiteral("17"));  // the current tree, insertions
        const QString task = practice.Task();
        static const QRegularExpression insertion(QStringLiteral("^Aufgabe 1: Füge (\\d+) ein\\.$"));
        const QRegularExpressionMatch match = insertion.match(task);
        ASSERT_TRUE(match.hasMatch()) << task.toStdString();
        // A key above 30 belongs in the right leaf, which already holds four keys, so it must
        // split. A key below 30 would find room beside 10 and 20.
        EXPECT_GT(match.captured(1).toInt(), 30) << "an insertion that splits";
        EXPECT_EQ(QString::fromStdString(SketchText(practice.Now()->Picture().sketch)),
                  QString::fromStdString(shape));
        EXPECT_EQ(practice.Prompt(), "Was passiert jetzt?");
        EXPECT_EQ(practice.Score(), "0 von 0 richtig");

        // 1, Eingefügt: wrong. What was right and why, then the step.
        practice.Press(Qt::Key_1);
        EXPECT_TRUE(practice.Reply().startsWith("Nicht ganz: hier kommt „Teilung“, nicht „Eingefügt“.")) 
            << practice.Reply().toStdString();
        EXPECT_TRUE(practice.StepShown());
        EXPECT_EQ(practice.Score(), "0 von 1 richtig");
        // Return goes on; 9, Fertig: right, the operation is done.
        practice.Press(Qt::Key_Return);
        EXPECT_FALSE(practice.StepShown());
        EXPECT_EQ(practice.Prompt(), "Was passiert jetzt?");
        practice.Press(Qt::Key_9);
        EXPECT_TRUE(practice.Reply().startsWith("Richtig: fertig.")) << practice.Reply().toStdString();
        EXPECT_EQ(practice.Score(), "1 von 2 richtig");

        // The same seed again: the same task. 2, Teilung, then a click on
        // the wrong page.
        practice.Begin(1, 0, QStringLiteral("17"));
        EXPECT_EQ(practice.Task(), task);
        EXPECT_EQ(practice.Score(), "0 von 0 richtig");
        // Teilung is answered in two parts, first the kind of step, then the page. Each part
        // counts as a question of its own, so the right kind with the wrong page gives 1 of 2
        // below.
        practice.Press(Qt::Key_2);
        EXPECT_EQ(practice.Prompt(), "Klicke die Seite an, die sich teilt.");
        CPictureCanvas* canvas = practice.Now();
        const std::optional<QRect> left = canvas->PageRect({0});
        ASSERT_TRUE(left);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, left->center());
        EXPECT_EQ(practice.Reply(), "Richtig: Teilung. Nicht diese Seite: gemeint ist [40 50 60 70].");
        EXPECT_EQ(practice.Score(), "1 von 2 richtig");

        // And by the keyboard: Tab goes root, left leaf, right leaf; Return
        // picks.
        practice.Begin(1, 0, QStringLiteral("17"));
        practice.Press(Qt::Key_2);
        for (int i = 0; i < 3; ++i)
            practice.Press(Qt::Key_Tab);
        // Pages are numbered from 0 in Tab order: root 0, left leaf 1, right leaf 2. Three Tabs
        // reach 2, so at first no page is framed and the first Tab goes to the root.
        EXPECT_EQ(practice.Now()->Framed(), 2u);
        practice.Press(Qt::Key_Return);
        EXPECT_EQ(practice.Reply(), "Richtig: Teilung. Richtig: diese Seite.");
        EXPECT_EQ(practice.Score(), "2 von 2 richtig");
        EXPECT_TRUE(practice.StepShown());

        // A click on the right page, with the mouse.
        practice.Begin(1, 0, QStringLiteral("17"));
        practice.Click(QStringLiteral("2  Teilung"));
        const std::optional<QRect> right = practice.Now()->PageRect({1});
        ASSERT_TRUE(right);
        QTest::mouseClick(practice.Now(), Qt::LeftButton, {}, right->center());
        EXPECT_EQ(practice.Reply(), "Richtig: Teilung. Richtig: diese Seite.");

        // The next task goes on from the tree the last one left.
        practice.Click(QStringLiteral("Weiter"));
        // With the split done, 9 is the right answer. The two parts of the split and this one make
        // the 3 of 3 checked after the next task has begun: moving on keeps the score, while Begin
        // sets it back.
        practice.Press(Qt::Key_9);
        const QString left_behind = QString::fromStdString(SketchText(practice.Now()->Picture().sketch));
        practice.Press(Qt::Key_Return);  // Nächste Aufgabe
        EXPECT_TRUE(practice.Task().startsWith("Aufgabe 2: Füge ")) << practice.Task().toStdString();
        EXPECT_EQ(QString::fromStdString(SketchText(practice.Now()->Picture().sketch)), left_behind);
        EXPECT_EQ(practice.Score(), "3 von 3 richtig");
        practice.Close();
    });
    ASSERT_TRUE(program.Choose(kExtras, kPractice));
    ExpectAllAnswered(script);
    // The practice was started on the current tree and inserted a key, so an unchanged shape and a
    // clear flag show that it worked on a tree of its own.
    EXPECT_EQ(treetext::Print(program.Document()->m_tree), shape);
    EXPECT_FALSE(program.Document()->IsModified());
}

TEST_F(PracticeAndHandouts, TheSameSeedGivesTheSameTasksAndABadSeedIsRefused)
{
    std::vector<QString> first, again, other;
    SeenWindow refusal;
    ModalScript script;
    script.Then("Üben", [&](QWidget* modal) {
        const Practice practice(modal);
        // Records four tasks for a seed, each noted before it is answered. The second run answers
        // with 5, right or wrong, to show that answering does not shift the sequence of tasks the
        // seed produces.
        const auto tasks = [&](const QString& seed, bool answer, std::vector<QString>& seen) {
            practice.Begin(0, 2, seed, 12);  // a new tree each, mixed
            for (int i = 0; i < 4; ++i) {
                seen.push_back(practice.Seen());
                if (answer)
                    practice.Press(Qt::Key_5);
                practice.Click(QStringLiteral("Nächste Aufgabe"));
            }
        };
        tasks(QStringLiteral("4711"), false, first);
        tasks(QStringLiteral("4711"), true, again);
        tasks(QStringLiteral("4712"), false, other);
        // A seed beyond 4294967295: the message, and the tasks stay.
        const QString before = practice.Seen();
        // 4294967296 is one more than the largest 32-bit unsigned number. The message box opens
        // inside this call while the step is still running; the script's second step answers it,
        // and the task and tree must then be the ones seen before.
        practice.Begin(0, 2, QStringLiteral("4294967296"));
        EXPECT_EQ(practice.Seen(), before);
        practice.Close();
    });
    script.Then("the refusal", ClickMessageButton(QMessageBox::Ok, &refusal));
    ASSERT_TRUE(program.Choose(kExtras, kPractice));
    ExpectAllAnswered(script);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_TRUE(first.front().startsWith("Aufgabe 1: ")) << first.front().toStdString();
    EXPECT_EQ(refusal.text, "Der Startwert „4294967296“ geht nicht: er muss eine ganze Zahl von 0 bis 4294967295 sein.");
}

// The text of a PDF, as pdftotext reads it, white space squeezed.
QString PdfText(const QString& path)
{
    // The "-" sends the text to standard output, where it is read below. If pdftotext cannot be
    // started, waitForFinished returns false, a failure is recorded and the empty text makes the
    // caller's contains checks fail too.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) could not read " << path.toStdString();
        return {};
    }
    // A line break in the page layout may fall inside a phrase the tests look for, so each run of
    // white space becomes one blank.
    return QString::fromUtf8(process.readAllStandardOutput())
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

TEST_F(PracticeAndHandouts, WorksheetThroughItsDialogAndTheFilePrompt)
{
    const QString sheet = folder.filePath("blatt.pdf");
    SeenWindow refusal;
    SeenWindow prompt;
    ModalScript script;
    // Too many keys first: refused, the dialog stays; then what fits.
    script.Then("Übungsblatt erstellen", [&](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), "Übungsblatt erstellen");
        auto* tasks = qobject_cast<QLineEdit*>(LabelledField(modal, QStringLiteral("&Aufgaben (1 bis 50):")));
        auto* keys = qobject_cast<QLineEdit*>(LabelledField(modal, QStringLiteral("&Schlüssel je Baum (1 bis 30):")));
        auto* kinds = qobject_cast<QComboBox*>(LabelledField(modal, QStringLiteral("A&rt:")));
        auto* seed = qobject_cast<QLineEdit*>(LabelledField(modal, QStringLiteral("S&tartwert (optional):")));
        ASSERT_TRUE(tasks != nullptr && keys != nullptr && kinds != nullptr && seed != nullptr);
        EXPECT_EQ(tasks->text(), "6");
        EXPECT_EQ(keys->text(), "10");
        EXPECT_EQ(kinds->currentText(), "gemischt");
        tasks->setText(QStringLiteral("2"));
        keys->setText(QStringLiteral("31"));
        kinds->setCurrentIndex(1);
        seed->setText(QStringLiteral("5"));
        // 31 is one above the limit of 30. This Return brings up the refusal, which the second
        // step answers before keyClick comes back.
        QTest::keyClick(tasks, Qt::Key_Return);
        // Back from the refusal: the dialog is still open.
        ASSERT_TRUE(modal->isVisible());
        // Just the key count is corrected. The PDF's text then shows that the other entries, 2
        // tasks, deletions and seed 5, survived the refusal.
        keys->setText(QStringLiteral("6"));
        QTest::keyClick(keys, Qt::Key_Return);
    });
    script.Then("the refusal", ClickMessageButton(QMessageBox::Ok, &refusal));
    script.Then("Übungsblatt speichern unter", ChooseFile(sheet, &prompt));
    ASSERT_TRUE(program.Choose(kExtras, kWorksheet));
    ExpectAllAnswered(script);
    EXPECT_TRUE(refusal.text.startsWith("Ein Ausgangsbaum hält 1 bis 30 Schlüssel")) << refusal.text.toStdString();
    EXPECT_EQ(prompt.caption, "Übungsblatt speichern unter");
    EXPECT_EQ(prompt.filters, QStringList{"PDF-Dokument (*.pdf)"});
    const QString text = PdfText(sheet);
    EXPECT_TRUE(text.contains("Startwert 5 · 2 Aufgaben · Löschen · 6 Schlüssel je Ausgangsbaum")) << text.toStdString();
    EXPECT_TRUE(text.contains("Aufgabe 2: Lösche ")) << text.toStdString();
    EXPECT_TRUE(text.contains("Lösung zu Aufgabe 2")) << text.toStdString();
    const QList<QLabel*> panes = program.StatusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(panes.isEmpty());
    EXPECT_EQ(panes[0]->text(), "Übungsblatt „blatt.pdf“ geschrieben, Startwert 5");
}

TEST_F(PracticeAndHandouts, StepsExportedThroughTheFilePromptWithOnlyTheAfterPictures)
{
    // Nothing to export yet.
    SeenWindow nothing;
    ModalScript empty;
    empty.Then("the message", ClickMessageButton(QMessageBox::Ok, &nothing));
    ASSERT_TRUE(program.Choose(kExtras, kExportSteps));
    ExpectAllAnswered(empty);
    EXPECT_EQ(nothing.text, "Das Protokoll enthält noch keinen Schritt, der exportiert werden könnte.");

    // The keys 10 to 40 take one step each and 50 takes two: 6 steps. With a picture before and
    // after each that makes 12 pictures, and 6 when only those after are wanted.
    program.Edit({10, 20, 30, 40, 50});  // five insertions, the last of two steps
    const struct {
        const char* filter;
        const char* name;
        bool afterOnly;
        int pictures;
    } cases[] = {
        {"PDF-Folien, ein Bild je Seite (*.pdf)", "folien.pdf", false, 12},
        {"PDF-Folien, ein Bild je Seite (*.pdf)", "nachher.pdf", true, 6},
        {"HTML-Seite mit Bildern (*.html)", "seite.html", false, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(c.name);
        SeenWindow seen;
        QStringList checks;
        ModalScript script;
        script.Then("Protokoll exportieren", [&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal))
                dialog->selectNameFilter(QString::fromUtf8(c.filter));
            for (QCheckBox* box : modal->findChildren<QCheckBox*>()) {
                // The state is noted before the click. The third case follows one that ticked the
                // box and still expects it empty, so the choice is not carried over from one
                // export to the next.
                checks << WithoutMnemonic(box->text()) + (box->isChecked() ? " [x]" : " [ ]");
                if (c.afterOnly)
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            }
            // Called directly instead of queued with Then: this dialog is already marked as dealt
            // with, so a further step would wait for another window.
            ChooseFile(path, &seen)(modal);
        });
        ASSERT_TRUE(program.Choose(kExtras, kExportSteps));
        ExpectAllAnswered(script);
        EXPECT_EQ(seen.caption, "Protokoll exportieren");
        EXPECT_EQ(seen.filters, QStringList({"PDF-Folien, ein Bild je Seite (*.pdf)", "HTML-Seite mit Bildern (*.html)",
                                             "Markdown mit SVG-Bildern daneben (*.md)"}));
        EXPECT_EQ(checks, QStringList{"Nur die Bilder nach jedem Schritt [ ]"});
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The content decides how the file is checked, as a PDF begins with these characters. With
        // one picture per page the page count stands for the picture count; without a match
        // captured(1) is empty, toInt gives 0 and the check fails.
        if (bytes.startsWith("%PDF")) {
            QProcess info;
            info.start(QStringLiteral("pdfinfo"), {path});
            ASSERT_TRUE(info.waitForFinished(60000));
            static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
            EXPECT_EQ(pages.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1).toInt(), c.pictures);
            EXPECT_TRUE(PdfText(path).contains("30 wird die neue Wurzel, der Baum wächst an der Wurzel"));
        } else {
            EXPECT_EQ(QString::fromUtf8(bytes).count("<svg"), c.pictures);
        }
    }
}

}  // namespace
}  // namespace window
