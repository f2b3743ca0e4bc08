// The drawing of a past step and of a search: the same layout as the live
// tree, the touched pages filled and framed thicker, the moving key set
// off; checked through the recorded drawing calls.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/MirvakDoc.h"
#include "tests/support/BracketTree.h"
#include "tests/support/RecordingDC.h"
#include "tree/FillKeys.h"
#include "tree/StepTexts.h"
#include "view/Export.h"
#include "view/MirvakView.h"
#include "view/TreeDrawing.h"

namespace {

struct Drawn {
    std::vector<std::string> pages;  // the marked pages' keys, "[a b]", in drawing order
    std::vector<std::string> keys;   // the moving keys
    int frames = 0;                  // rectangles drawn around marked pages
};

// The labels drawn on row `y` between `left` and `right`.
std::string LabelsIn(const std::vector<RecordedCall>& calls, int left, int right, int y)
{
    std::string out;
    for (const RecordedCall& c : calls) {
        if (c.kind == RecordedCall::Kind::textOut && c.numbers[1] == y && c.numbers[0] >= left && c.numbers[0] < right)
            out += (out.empty() ? "" : " ") + c.text;
    }
    return out;
}

Drawn MarksOf(const std::vector<RecordedCall>& calls)
{
    Drawn drawn;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const RecordedCall& c = calls[i];
        if (c.kind != RecordedCall::Kind::fillSolidRect)
            continue;
        const std::vector<int>& n = c.numbers;
        const auto color = static_cast<COLORREF>(n[4]);
        const std::string labels = LabelsIn(calls, n[0], n[0] + n[2], n[1]);
        if (color == kMarkedPageColor) {
            drawn.pages.push_back("[" + labels + "]");
            // The three rectangles just before the fill, each inside the last.
            if (i >= 3 && calls[i - 1].kind == RecordedCall::Kind::rectangle &&
                calls[i - 2].kind == RecordedCall::Kind::rectangle && calls[i - 3].kind == RecordedCall::Kind::rectangle &&
                calls[i - 3].numbers[0] + 1 == calls[i - 2].numbers[0] && calls[i - 2].numbers[0] + 1 == calls[i - 1].numbers[0])
                ++drawn.frames;
        } else if (color == kMovingKeyColor) {
            drawn.keys.push_back(labels);
        }
    }
    return drawn;
}

struct Replay {
    CMirvakDoc doc;
    CMirvakView view;

    Replay() { view.SetDocument(&doc); }

    std::vector<RecordedCall> Draw()
    {
        RecordingDC dc;
        view.OnDraw(&dc);
        return dc.calls;
    }

    // The first recorded step of `kind`.
    std::size_t StepOf(TreeStepKind kind) const
    {
        const auto& steps = doc.Recorded().steps;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].kind == kind)
                return i;
        }
        ADD_FAILURE() << "no step " << StepName(kind);
        return 0;
    }
};

// One drawing for every tree: a sketch of the live tree with the same marks
// draws call for call as the live tree, in both layouts.
TEST(StepPicture, SketchDrawsCallForCallAsTheLiveTreeWithTheSameMarks)
{
    const std::vector<std::vector<PageMark>> markings = {
        {},
        {PageMark{{}, {0}}},
        {PageMark{{1}, {}}, PageMark{{0, 2}, {1, 3}}, PageMark{{5, 5}, {}}},
    };
    for (const TreeLayout layout : {TreeLayout::fixed, TreeLayout::tidy}) {
        for (const char* tree : {"[7]", "[30 60] ([10 20] [40 50] [70 80 90])",
                                 "[50] ([20 30] ([1 2] [21 22 23 24] [31 32]) [70] ([60 61] [80 90]))"}) {
            for (std::size_t m = 0; m < markings.size(); ++m) {
                SCOPED_TRACE(std::string(tree) + (layout == TreeLayout::tidy ? ", tidy" : ", fixed") + ", marks " +
                             std::to_string(m));
                Replay r;
                r.view.SetLayout(layout);
                treetext::Assign(r.doc.m_tree, tree);
                r.doc.TreeChanged();
                r.doc.SetLiveMarks(markings[m]);
                RecordingDC live;
                r.view.OnDraw(&live);
                RecordingDC measure;
                const CSize liveCanvas = r.view.GetCanvasSize(&measure);

                const TreeSketch<std::uint16_t> sketch = SketchOf(r.doc.m_tree);
                const auto marks = PlaceMarks<SketchPages>(&sketch, markings[m]);
                RecordingDC sketched;
                if (layout == TreeLayout::tidy) {
                    TidyLayoutOf<const TreeSketch<std::uint16_t>*> laid;
                    const CSize text = sketched.GetTextExtent("65535", 5);
                    LayOutTidy<SketchPages>(&sketch, text.cx + 10, text.cy, laid);
                    DrawTidy<SketchPages>(&sketched, laid, marks);
                    EXPECT_EQ(laid.canvas, liveCanvas);
                } else {
                    FixedDrawing<SketchPages, const TreeSketch<std::uint16_t>*>(&sketched, &sketch, marks)
                        .Draw(&sketch, CMirvakView::kCanvas);
                }
                EXPECT_EQ(sketched.Described(), live.Described());
            }
        }
    }
}

TEST(StepPicture, ReplayedStepsHighlightTheirPagesAndMovingKeys)
{
    struct Case {
        const char* name;
        std::vector<int> operations;  // positive: insert, negative: delete (-0 not used)
        TreeStepKind kind;
        std::string tree;                 // the tree drawn for the step
        std::vector<std::string> pages;   // marked pages
        std::vector<std::string> keys;    // moving keys
    };
    const std::vector<Case> cases = {
        // The leaf over-full with its five keys before it splits; 30 rises.
        {"split", {10, 20, 30, 40, 50}, TreeStepKind::Split, "[10 20 30 40 50]", {"[10 20 30 40 50]"}, {"30"}},
        // 10 gone, [20] is too small: 30 comes down, 40 goes up from the right.
        {"borrow", {10, 20, 30, 40, 50, 60, -10}, TreeStepKind::Borrowed, "[30] ([20] [40 50 60])",
         {"[30]", "[20]", "[40 50 60]"}, {"30", "40"}},
        // 50 gone, [40] is too small and its left neighbour [10 20] has
        // none to spare: both with 30 from the parent.
        {"merge", {10, 20, 30, 40, 50, -50}, TreeStepKind::Merged, "[30] ([10 20] [40])",
         {"[30]", "[10 20]", "[40]"}, {"30"}},
        {"insert", {10, 20}, TreeStepKind::Inserted, "[10 20]", {"[10 20]"}, {"20"}},
        // After that merge the root has no key left: its only child, which
        // takes its place, is drawn and marked.
        {"root gone", {10, 20, 30, 40, 50, -50}, TreeStepKind::RootDropped, "[] ([10 20 30 40])", {"[10 20 30 40]"},
         {}},
    };
    for (const TreeLayout layout : {TreeLayout::fixed, TreeLayout::tidy}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (layout == TreeLayout::tidy ? ", tidy" : ", fixed"));
            Replay r;
            r.view.SetLayout(layout);
            for (const int op : c.operations) {
                if (op > 0)
                    r.doc.InsertKey(static_cast<std::uint16_t>(op));
                else
                    r.doc.RemoveKey(static_cast<std::uint16_t>(-op));
            }
            std::size_t step = r.StepOf(c.kind);
            if (c.kind == TreeStepKind::Inserted)
                step = r.doc.StepCount() - 1;
            r.doc.ShowStep(step);
            ASSERT_NE(r.doc.Picture(), nullptr);
            EXPECT_EQ(SketchText(r.doc.Picture()->sketch), c.tree);
            const Drawn drawn = MarksOf(r.Draw());
            std::vector<std::string> pages = drawn.pages;
            std::vector<std::string> expected = c.pages;
            std::sort(pages.begin(), pages.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(pages, expected);
            EXPECT_EQ(drawn.frames, static_cast<int>(c.pages.size()));
            std::vector<std::string> keys = drawn.keys;
            std::vector<std::string> expectedKeys = c.keys;
            std::sort(keys.begin(), keys.end());
            std::sort(expectedKeys.begin(), expectedKeys.end());
            EXPECT_EQ(keys, expectedKeys);

            // Back to the live tree: the plain drawing, no fill at all.
            r.doc.ShowLive();
            const std::vector<RecordedCall> live = r.Draw();
            EXPECT_TRUE(std::none_of(live.begin(), live.end(), [](const RecordedCall& call) {
                return call.kind == RecordedCall::Kind::fillSolidRect;
            }));
        }
    }
}

TEST(StepPicture, EveryStepOfAShuffledHistoryRebuildsAsTheTreeStoodThen)
{
    Replay r;
    const std::vector<std::uint16_t> keys = RandomKeys(400, 3);
    std::vector<std::string> before;  // the tree before each operation
    for (const std::uint16_t k : keys) {
        before.push_back(SketchText(SketchOf(r.doc.m_tree)));
        r.doc.InsertKey(k);
    }
    for (std::size_t i = 0; i < keys.size(); i += 2) {
        before.push_back(SketchText(SketchOf(r.doc.m_tree)));
        r.doc.RemoveKey(keys[i]);
    }
    const auto& ops = r.doc.Recorded().operations;
    ASSERT_EQ(ops.size(), before.size());
    // The first step of each operation shows the tree as it was before it,
    // except where the step itself shows a key going in.
    for (std::size_t i = ops.size(); i-- > 0;) {
        const TreeStep<std::uint16_t>& first = r.doc.Recorded().steps[ops[i].firstStep];
        if (first.kind == TreeStepKind::Inserted || first.kind == TreeStepKind::Split)
            continue;
        r.doc.ShowStep(ops[i].firstStep);
        ASSERT_NE(r.doc.Picture(), nullptr);
        EXPECT_EQ(SketchText(r.doc.Picture()->sketch), before[i]) << "operation " << i;
    }
}

// The exported drawing is what the view shows: a past step's fill is in
// it while the step is shown, and gone with the live tree.
TEST(StepPicture, ExportShowsTheStepShown)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("schritt.png")).toStdString();
    const QColor marked(GetRValue(kMarkedPageColor), GetGValue(kMarkedPageColor), GetBValue(kMarkedPageColor));
    const auto markedPixels = [&] {
        const QImage image(QString::fromStdString(path));
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == marked ? 1 : 0;
        }
        return n;
    };
    Replay r;
    for (const int k : {10, 20, 30, 40, 50})
        r.doc.InsertKey(static_cast<std::uint16_t>(k));
    r.doc.ShowStep(r.StepOf(TreeStepKind::Split));
    std::string error;
    ASSERT_TRUE(ExportDrawing(r.doc, path, error)) << error;
    EXPECT_GT(markedPixels(), 100);
    r.doc.ShowLive();
    ASSERT_TRUE(ExportDrawing(r.doc, path, error)) << error;
    EXPECT_EQ(markedPixels(), 0);
}

}  // namespace
