// The half-page size as a user chooses it: the dialog "Seitengröße" of the
// Extras menu rebuilds the tree as one entry of the history, leaves the
// document unmodified, names the size in the caption and is kept for the
// next start; and a session with a 2-3 tree and with pages of eight keys,
// keys inserted and deleted through the key dialog, a merge and a borrow
// replayed in the panel, the listing and an export.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/MirvakDoc.h"
#include "framework/FrameWnd.h"
#include "tests/window/ProgramUnderTest.h"
#include "tree/ContentsListing.h"
#include "tree/StepTexts.h"
#include "tree/TreeSketch.h"
#include "view/MirvakView.h"
#include "view/StepPanel.h"

namespace window {
namespace {

const QString kExtras = QStringLiteral("E&xtras");
const QString kHalfPageItem = QStringLiteral("Se&itengröße...");
const QString kHalfPageLabel = QStringLiteral("&Halbe Seitengröße n:");

// The dialog "Seitengröße": chooses `n` from its list, notes what it says
// of that size, and confirms with Enter.
ModalScript::Step ChooseHalfPage(int n, QString* pages = nullptr, int* shownAtFirst = nullptr)
{
    return [=](QWidget* modal) {
        auto* list = qobject_cast<QComboBox*>(LabelledField(modal, kHalfPageLabel));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 4);
        if (shownAtFirst != nullptr)
            *shownAtFirst = list->currentText().toInt();
        list->setFocus();
        list->setCurrentIndex(n - 1);
        if (pages != nullptr) {
            for (QLabel* label : modal->findChildren<QLabel*>()) {
                if (label->text().startsWith(QStringLiteral("n = ")))
                    *pages = label->text();
            }
        }
        QTest::keyClick(list, Qt::Key_Return);
    };
}

class HalfPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearProfile();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { ClearProfile(); }

    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    static CStepPanel* Panel(const ProgramUnderTest& program)
    {
        return program.Window()->findChild<CStepPanel*>(QString::fromLatin1(CStepPanel::kObjectName));
    }
    static QStringList Entries(const ProgramUnderTest& program)
    {
        QStringList texts;
        const QAbstractItemModel* model = Panel(program)->List()->model();
        for (int i = 0; i < model->rowCount(); ++i)
            texts << model->index(i, 0).data().toString();
        return texts;
    }
    static QString Caption(const ProgramUnderTest& program)
    {
        ProgramUnderTest::Idle();
        return program.Window()->windowTitle();
    }
    static void Choose(const ProgramUnderTest& program, int n, QString* pages = nullptr, int* shownAtFirst = nullptr)
    {
        ModalScript script;
        script.Then("Seitengröße", ChooseHalfPage(n, pages, shownAtFirst));
        ASSERT_TRUE(program.Choose(kExtras, kHalfPageItem));
        ExpectAllAnswered(script);
    }

    QTemporaryDir folder;
};

TEST_F(HalfPage, ChosenInTheDialogItRebuildsTheTreeAsOneEntryAndIsKeptForTheNextStart)
{
    Keys seventeen;
    for (unsigned k = 1; k <= 17; ++k)
        seventeen.push_back(k * 3);
    WriteTreeFile(Path("Baum.MVK"), seventeen);
    {
        ProgramUnderTest program({Path("Baum.MVK")});
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
        CMirvakDoc* doc = program.Document();
        EXPECT_EQ(Caption(program), "Baum.MVK - BBaum-Testprogramm");

        // Cancelled: nothing happens.
        {
            ModalScript script;
            script.Then("Seitengröße", PressEscape());
            ASSERT_TRUE(program.Choose(kExtras, kHalfPageItem));
            ExpectAllAnswered(script);
        }
        EXPECT_EQ(doc->HalfPage(), 2);
        EXPECT_EQ(Entries(program), QStringList({"Datei geöffnet: 17 Schlüssel"}));

        QString pages;
        int shownAtFirst = 0;
        Choose(program, 1, &pages, &shownAtFirst);
        EXPECT_EQ(shownAtFirst, 2);
        EXPECT_EQ(pages, "n = 1: Seiten mit 1 bis 2 Schlüsseln, die Wurzel 1 bis 2 (ein 2-3-Baum)");
        EXPECT_EQ(doc->HalfPage(), 1);
        EXPECT_EQ(KeysOf(*doc), seventeen);
        Mirvak<std::uint16_t, 1> opened;
        for (const unsigned key : seventeen)
            opened.Insert(static_cast<std::uint16_t>(key));
        const std::string shape = SketchText(SketchOf(opened));
        EXPECT_EQ(SketchText(doc->Tree().Sketch()), shape) << "rebuilt ascending, as opening at n = 1 builds it";
        EXPECT_EQ(Entries(program),
                  QStringList({"Datei geöffnet: 17 Schlüssel", "Seitengröße n = 1: 17 Schlüssel neu eingefügt"}));
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(Caption(program), "Baum.MVK (n = 1) - BBaum-Testprogramm");
        EXPECT_EQ(program.StatusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).value(0)->text(),
                  "Seitengröße n = 1: 17 Schlüssel neu eingefügt");

        // Opened again at the size chosen; the dialog opens with it.
        int again = 0;
        Choose(program, 1, nullptr, &again);
        EXPECT_EQ(again, 1);
        EXPECT_EQ(Entries(program).size(), 2);
        ASSERT_TRUE(program.Window()->close());
    }
    // The next start, with the file and without: at n = 1, no entry of its own.
    {
        ProgramUnderTest program({Path("Baum.MVK")});
        ASSERT_TRUE(program.Started());
        EXPECT_EQ(program.Document()->HalfPage(), 1);
        Mirvak<std::uint16_t, 1> opened;
        for (const unsigned key : seventeen)
            opened.Insert(static_cast<std::uint16_t>(key));
        EXPECT_EQ(SketchText(program.Document()->Tree().Sketch()), SketchText(SketchOf(opened)));
        EXPECT_EQ(Entries(program), QStringList({"Datei geöffnet: 17 Schlüssel"}));
        EXPECT_EQ(Caption(program), "Baum.MVK (n = 1) - BBaum-Testprogramm");
        EXPECT_FALSE(program.Document()->IsModified());
        ASSERT_TRUE(program.Window()->close());
    }
    {
        ProgramUnderTest program;
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
        EXPECT_EQ(program.Document()->HalfPage(), 1);
        EXPECT_TRUE(Entries(program).isEmpty());
        EXPECT_EQ(Caption(program), "Unbenannt (n = 1) - BBaum-Testprogramm");

        // A steps file's size is for that file: not kept.
        QFile steps(Path("n3.txt"));
        ASSERT_TRUE(steps.open(QIODevice::WriteOnly));
        steps.write("n 3\n+ 1\n+ 2\n");
        steps.close();
        ModalScript script;
        script.Then("Öffnen", ChooseFile(Path("n3.txt")));
        ASSERT_TRUE(program.Choose(kExtras, "Schritte abspie&len..."));
        ExpectAllAnswered(script);
        EXPECT_EQ(program.Document()->HalfPage(), 3);
        EXPECT_EQ(Entries(program).first(), "Seitengröße n = 3: 0 Schlüssel neu eingefügt");
        EXPECT_EQ(Caption(program), "Unbenannt (n = 3) - BBaum-Testprogramm");
        program.Document()->SetModifiedFlag(false);
        ASSERT_TRUE(program.Window()->close());
    }
    {
        ProgramUnderTest program;
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
        EXPECT_EQ(program.Document()->HalfPage(), 1) << "as chosen in the dialog, not as the steps file had it";

        // Back to 2: the caption as always.
        Choose(program, 2);
        EXPECT_EQ(Caption(program), "Unbenannt - BBaum-Testprogramm");
        program.Document()->SetModifiedFlag(false);
        ASSERT_TRUE(program.Window()->close());
    }
    ProgramUnderTest last;
    ASSERT_TRUE(last.Started());
    EXPECT_EQ(last.Document()->HalfPage(), 2);
}

// A lesson at n = 1 and at n = 4, as a user gives it: keys in and out
// through the key dialog, the merge and the borrow found in the panel and
// shown, the listing as the tree is, an export with every key.
TEST_F(HalfPage, ALessonWithA23TreeAndWithPagesOfEightKeys)
{
    struct Case {
        int n;
        std::vector<int> operations;  // a key inserted, or deleted when negative
    };
    const Case cases[] = {
        {1, {10, 20, 30, 40, 50, 60, 70, 80, 90, 15, 25, 35, 45, 55, 65, 75, 85, -25, -80}},
        {4, {1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 10, 11, 12, 13, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        ClearProfile();
        ProgramUnderTest program;
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
        program.Press(QKeySequence(Qt::Key_F9));
        Choose(program, c.n);
        CMirvakDoc* doc = program.Document();
        for (const int op : c.operations) {
            ModalScript script;
            script.Then(op > 0 ? "Eingabe in B-Baum" : "Löschen aus B-Baum", TypeKey(static_cast<unsigned>(std::abs(op))));
            program.Press(QKeySequence(op > 0 ? Qt::Key_F3 : Qt::Key_F4));
            ExpectAllAnswered(script);
        }
        EXPECT_TRUE(doc->IsModified());

        // The merge and the borrow, found in the panel's rows and shown.
        const QAbstractItemModel* model = Panel(program)->List()->model();
        for (const TreeStepKind kind : {TreeStepKind::Merged, TreeStepKind::Borrowed}) {
            SCOPED_TRACE(std::string(StepName(kind)));
            QModelIndex row;
            for (int e = 0; e < model->rowCount() && !row.isValid(); ++e) {
                const QModelIndex entry = model->index(e, 0);
                for (int s = 0; s < model->rowCount(entry) && !row.isValid(); ++s) {
                    if (model->index(s, 0, entry).data().toString().startsWith(QString::fromUtf8(StepName(kind).data())))
                        row = model->index(s, 0, entry);
                }
            }
            ASSERT_TRUE(row.isValid());
            Panel(program)->List()->setCurrentIndex(row);
            ProgramUnderTest::Idle();
            ASSERT_TRUE(doc->Shown().has_value());
            const auto steps = doc->StepsOf(doc->Shown()->operation);
            EXPECT_EQ(steps[doc->Shown()->step].kind, kind);
            EXPECT_EQ(steps[doc->Shown()->step].halfPage, c.n);
            ASSERT_NE(doc->Picture(), nullptr);
            EXPECT_EQ(doc->Picture()->halfPage, c.n);
            EXPECT_GT(program.DarkPixelsOnCanvas(), 0);
        }

        // The listing: the live tree again, line for line as its cursors walk it.
        QStringList lines;
        ModalScript listing;
        listing.Then("Inhalt des B-Baums", [&](QWidget* dialog) {
            if (auto* list = dialog->findChild<QListView*>(); list != nullptr && list->model() != nullptr) {
                for (int row = 0; row < list->model()->rowCount(); ++row)
                    lines << list->model()->index(row, 0).data().toString();
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        ASSERT_TRUE(program.Choose("Ak&tionen", "Anzeige mit &BFS (Levelorder)..."));
        ExpectAllAnswered(listing);
        EXPECT_EQ(doc->Shown(), std::nullopt);
        QStringList expected;
        doc->Tree().Visit([&](const auto& tree) {
            for (const std::string& line : ContentsLines(tree, true))
                expected << QString::fromStdString(line);
        });
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(lines.size(), static_cast<qsizetype>(KeysOf(*doc).size()));

        // The export: every key of the tree in the picture.
        const QString svg = folder.filePath(QStringLiteral("Baum-n%1.svg").arg(c.n));
        ModalScript exporting;
        exporting.Then("Exportieren", [&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal))
                dialog->selectNameFilter(QStringLiteral("SVG-Grafik (*.svg)"));
            ChooseFile(svg)(modal);
        });
        ASSERT_TRUE(program.Choose(kExtras, "&Exportieren..."));
        ExpectAllAnswered(exporting);
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray picture = file.readAll();
        for (const unsigned key : KeysOf(*doc))
            EXPECT_TRUE(picture.contains(">" + QByteArray::number(key) + "<")) << key;
        program.Document()->SetModifiedFlag(false);
        ASSERT_TRUE(program.Window()->close());
    }
}

// A step whose pages do not fit the window together, a merge under a wide
// parent of pages of eight keys: following brings the page it happens in
// wholly into sight, rather than the middle of all of them.
TEST_F(HalfPage, FollowingAStepWiderThanTheWindowShowsThePageItHappensIn)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    program.Window()->resize(900, 700);
    ASSERT_TRUE(program.Choose(kExtras, "Übersichtliche &Anordnung"));
    program.Press(QKeySequence(Qt::Key_F9));
    Choose(program, 4);
    Keys keys;
    for (unsigned k = 1; k <= 40; ++k)
        keys.push_back(k);
    program.Edit(keys);
    auto* view = dynamic_cast<CMirvakView*>(program.Frame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    view->ScrollToPosition(CPoint{0, 0});
    ProgramUnderTest::Idle();

    ModalScript script;
    script.Then("Löschen aus B-Baum", TypeKey(3));
    program.Press(QKeySequence(Qt::Key_F4));
    ExpectAllAnswered(script);
    CMirvakDoc* doc = program.Document();
    ASSERT_EQ(doc->StepsOf(doc->OperationCount() - 1).back().kind, TreeStepKind::Merged);

    const QRect client = program.Canvas()->rect();
    const auto boxOf = [&](const PageMark& mark) {
        const std::optional<CRect> box = view->PageBoxInWindow(mark.path);
        return box ? QRect(box->left, box->top, box->Width(), box->Height()) : QRect();
    };
    QRect all;
    std::size_t deepest = 0;
    for (const PageMark& mark : doc->LiveMarks()) {
        all |= boxOf(mark);
        deepest = std::max(deepest, mark.path.size());
    }
    ASSERT_GT(all.width(), client.width());  // the case at hand
    const auto deepestInSight = [&] {
        for (const PageMark& mark : doc->LiveMarks()) {
            if (mark.path.size() == deepest && !client.contains(boxOf(mark)))
                return false;
        }
        return true;
    };
    ASSERT_TRUE(QTest::qWaitFor(deepestInSight, 3000));
    QTest::qWait(400);  // the scroll ends where it was going
    EXPECT_TRUE(deepestInSight());
    doc->SetModifiedFlag(false);
}

}  // namespace
}  // namespace window
