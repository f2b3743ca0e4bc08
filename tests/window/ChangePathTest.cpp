// Every way the user changes the tree, in both layouts, followed by a look
// at what the view draws: exactly what a view made afresh for the same
// document draws, on a canvas of the size that needs. A view that kept a
// layout of pages the tree has freed draws something else, or, under
// AddressSanitizer, reads freed memory.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <fstream>
#include <ostream>
#include <functional>
#include <string>
#include <vector>

#include "app/MirvakDoc.h"
#include "framework/DC.h"
#include "framework/FrameWnd.h"
#include "tests/support/RecordingDC.h"
#include "tests/window/ProgramUnderTest.h"
#include "view/MirvakView.h"

namespace window {
namespace {

const QString kExtras = QStringLiteral("E&xtras");
const QString kTidy = QStringLiteral("Übersichtliche &Anordnung");

// The fill dialog: `count` keys at random from `seed`, then OK.
ModalScript::Step FillAtRandom(unsigned count, unsigned seed)
{
    return FillWith(QString::number(count), 0, QString::number(seed));
}

// The calls a view draws with, its texts measured as the canvas measures
// them (the handles under the pages are the screen's, not recorded).
std::vector<std::string> DrawnBy(CMirvakView& view, QWidget* canvas)
{
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    painter.setFont(canvas->font());
    const CDC measure(&painter, canvas);
    RecordingDC dc(measure);
    view.OnDraw(&dc);
    return dc.Described();
}

struct Change {
    const char* name;
    // What the user does; `program` shows a tree of 40 keys drawn.
    std::function<void(ProgramUnderTest& program, const QTemporaryDir& folder)> act;
    std::size_t keys;  // how many the tree holds afterwards
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class ChangePath : public ::testing::TestWithParam<std::tuple<Change, bool>> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
        if (std::get<1>(GetParam())) {
            ASSERT_TRUE(program.Choose(kExtras, kTidy));
        }
        Keys forty;
        for (unsigned k = 1; k <= 40; ++k)
            forty.push_back(k * 10);
        program.Edit(forty);
        // Drawn once, so that the view has laid the tree out.
        ASSERT_FALSE(program.CanvasRendered().isNull());
    }

    // The view draws what a view made afresh draws, on the canvas that
    // needs, and the screen shows it.
    void ExpectDrawnAfresh()
    {
        auto* view = dynamic_cast<CMirvakView*>(program.Frame()->GetActiveView());
        ASSERT_NE(view, nullptr);
        CMirvakView fresh;
        fresh.SetDocument(program.Document());
        fresh.SetLayout(view->GetLayout());
        fresh.SetLiveMarksShown(view->LiveMarksShown());
        // Folded as the window folds, for a window as wide.
        fresh.SetFolds(view->Folds());
        fresh.SetFoldWidth(view->GetClientSizeWithoutBars().cx);
        const std::vector<std::string> expected = DrawnBy(fresh, program.Canvas());
        EXPECT_EQ(DrawnBy(*view, program.Canvas()), expected);
        if (program.Document()->Picture() == nullptr) {
            EXPECT_EQ(expected.empty(), KeysOf(*program.Document()).empty());
        }

        QImage probe(1, 1, QImage::Format_RGB32);
        QPainter painter(&probe);
        painter.setFont(program.Canvas()->font());
        CDC measure(&painter, program.Canvas());
        const CSize canvas = fresh.GetCanvasSize(&measure);
        const CSize total = view->GetTotalSize();
        EXPECT_EQ(total.cx, static_cast<int>(std::ceil(canvas.cx * view->GetZoom() / 100.0)));
        EXPECT_EQ(total.cy, static_cast<int>(std::ceil(canvas.cy * view->GetZoom() / 100.0)));
        // A real paint of the window, of whatever is in sight.
        EXPECT_FALSE(program.CanvasRendered().isNull());
    }

    EmptyProfile emptied;
    ProgramUnderTest program;
    QTemporaryDir folder;
};

// Answers the question whether to save the changes with "Nein".
void Discarding(ModalScript& script) { script.Then("the question", ClickMessageButton(QMessageBox::No)); }

const Change kChanges[] = {
    {"insert",
     [](ProgramUnderTest& program, const QTemporaryDir&) {
         ModalScript script;
         script.Then("Eingabe in B-Baum", TypeKey(15));
         program.Press(QKeySequence(Qt::Key_F3));
         ExpectAllAnswered(script);
     },
     41},
    {"delete",
     [](ProgramUnderTest& program, const QTemporaryDir&) {
         ModalScript script;
         script.Then("Löschen aus B-Baum", TypeKey(200));
         program.Press(QKeySequence(Qt::Key_F4));
         ExpectAllAnswered(script);
     },
     39},
    {"random fill after New",
     [](ProgramUnderTest& program, const QTemporaryDir&) {
         ModalScript script;
         Discarding(script);
         program.Press(QKeySequence(Qt::CTRL | Qt::Key_N));
         ExpectAllAnswered(script);
         ModalScript fill;
         fill.Then("Zufällig füllen", FillAtRandom(300, 7));
         ASSERT_TRUE(program.Choose(kExtras, QStringLiteral("&Zufällig füllen...")));
         ExpectAllAnswered(fill);
     },
     300},
    {"steps file after New",
     [](ProgramUnderTest& program, const QTemporaryDir& folder) {
         const QString path = folder.filePath(QStringLiteral("dreissig.txt"));
         {
             std::ofstream out(path.toStdString());
             for (int k = 1; k <= 30; ++k)
                 out << "+ " << 1000 + k << '\n';
         }
         ModalScript script;
         Discarding(script);
         program.Press(QKeySequence(Qt::CTRL | Qt::Key_N));
         ExpectAllAnswered(script);
         ModalScript play;
         play.Then("Öffnen", ChooseFile(path));
         ASSERT_TRUE(program.Choose(kExtras, QStringLiteral("Schritte abspie&len...")));
         ExpectAllAnswered(play);
     },
     30},
    {"steps file on the tree",
     [](ProgramUnderTest& program, const QTemporaryDir& folder) {
         const QString path = folder.filePath(QStringLiteral("weg.txt"));
         {
             std::ofstream out(path.toStdString());
             for (int k = 1; k <= 30; ++k)
                 out << "- " << 10 * k << '\n';
         }
         ModalScript play;
         play.Then("Öffnen", ChooseFile(path));
         ASSERT_TRUE(program.Choose(kExtras, QStringLiteral("Schritte abspie&len...")));
         ExpectAllAnswered(play);
     },
     10},
    {"New",
     [](ProgramUnderTest& program, const QTemporaryDir&) {
         ModalScript script;
         Discarding(script);
         program.Press(QKeySequence(Qt::CTRL | Qt::Key_N));
         ExpectAllAnswered(script);
     },
     0},
    {"Open",
     [](ProgramUnderTest& program, const QTemporaryDir& folder) {
         const QString path = folder.filePath(QStringLiteral("fuenf.MVK"));
         WriteTreeFile(path, {5, 6, 7, 8, 9});
         ModalScript script;
         script.Then("Öffnen", ChooseFile(path));
         Discarding(script);
         program.Press(QKeySequence(Qt::CTRL | Qt::Key_O));
         ExpectAllAnswered(script);
     },
     5},
    // The message about the file comes up while the tree is already empty:
    // the window is painted behind it.
    {"a failed Open",
     [](ProgramUnderTest& program, const QTemporaryDir& folder) {
         const QString path = folder.filePath(QStringLiteral("kurz.MVK"));
         std::ofstream(path.toStdString(), std::ios::binary) << std::string("\x09\x00\x00\x00\x01\x00", 6);
         ModalScript script;
         script.Then("Öffnen", ChooseFile(path));
         Discarding(script);
         script.Then("the message", [&program](QWidget* box) {
             EXPECT_FALSE(program.CanvasRendered().isNull());
             ClickMessageButton(QMessageBox::Ok)(box);
         });
         program.Press(QKeySequence(Qt::CTRL | Qt::Key_O));
         ExpectAllAnswered(script);
     },
     0},
};

TEST_P(ChangePath, TheViewDrawsTheTreeAsItIsNow)
{
    const Change& change = std::get<0>(GetParam());
    change.act(program, folder);
    EXPECT_EQ(KeysOf(*program.Document()).size(), change.keys);
    ExpectDrawnAfresh();
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ChangePath, ::testing::Combine(::testing::ValuesIn(kChanges), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<ChangePath::ParamType>& param) {
                             std::string name = std::get<0>(param.param).name;
                             for (char& c : name) {
                                 if (c == ' ')
                                     c = '_';
                             }
                             return name + (std::get<1>(param.param) ? "_tidy" : "_fixed");
                         });

}  // namespace
}  // namespace window
