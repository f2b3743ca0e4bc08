// The pictures of past steps and of a search: the same drawing as the live
// tree, each step before and after it, the pages and keys marked with their
// roles; checked through the recorded drawing calls.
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

// What a drawing marks: each marked page by its keys with its role, and each
// marked key with its role, both sorted, as "[10 20]:Underfull", "30:Rising".
struct Drawn {
    std::vector<std::string> pages;
    std::vector<std::string> keys;
};

const char* NameOf(PageRole role)
{
    switch (role) {
    case PageRole::Concerned:
        return "Concerned";
    case PageRole::Overfull:
    case PageRole::Underfull:
        return "TooManyOrFew";
    case PageRole::Neighbour:
        return "Neighbour";
    case PageRole::Parent:
        return "Parent";
    case PageRole::Result:
        return "Result";
    }
    return "?";
}

const char* NameOf(KeyRole role)
{
    switch (role) {
    case KeyRole::Inserted:
        return "Inserted";
    case KeyRole::Found:
        return "Found";
    case KeyRole::Removed:
        return "Removed";
    case KeyRole::Rising:
        return "Rising";
    case KeyRole::Descending:
        return "Descending";
    }
    return "?";
}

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

// A page's fill comes right after its frame of three rectangles; a key's
// fill covers its slot on the row of its label.
Drawn MarksOf(const std::vector<RecordedCall>& calls)
{
    Drawn drawn;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const RecordedCall& c = calls[i];
        if (c.kind != RecordedCall::Kind::fillSolidRect)
            continue;
        const std::vector<int>& n = c.numbers;
        const auto color = static_cast<COLORREF>(n[4]);
        const bool framed = i >= 3 && calls[i - 1].kind == RecordedCall::Kind::rectangle &&
                            calls[i - 2].kind == RecordedCall::Kind::rectangle &&
                            calls[i - 3].kind == RecordedCall::Kind::rectangle;
        for (const PageRole role : {PageRole::Concerned, PageRole::Overfull, PageRole::Neighbour, PageRole::Parent,
                                    PageRole::Result}) {
            if (framed && StyleOf(role).fill == color)
                drawn.pages.push_back("[" + LabelsIn(calls, n[0], n[0] + n[2], n[1]) + "]:" + NameOf(role));
        }
        for (const KeyRole role :
             {KeyRole::Inserted, KeyRole::Found, KeyRole::Removed, KeyRole::Rising, KeyRole::Descending}) {
            if (!framed && StyleOf(role).fill == color)
                drawn.keys.push_back(LabelsIn(calls, n[0], n[0] + n[2], n[1]) + ":" + NameOf(role));
        }
    }
    std::sort(drawn.pages.begin(), drawn.pages.end());
    std::sort(drawn.keys.begin(), drawn.keys.end());
    return drawn;
}

struct Replay {
    CMirvakDoc doc;
    CMirvakView view;

    Replay() { view.SetDocument(&doc); }

    void Carry(const std::vector<int>& operations)
    {
        for (const int op : operations) {
            if (op > 0)
                doc.InsertKey(static_cast<std::uint16_t>(op));
            else
                doc.RemoveKey(static_cast<std::uint16_t>(-op));
        }
    }

    std::vector<RecordedCall> Draw()
    {
        RecordingDC dc;
        view.OnDraw(&dc);
        return dc.calls;
    }

    // The first step of `kind` in the history.
    StepPosition StepOf(TreeStepKind kind)
    {
        for (std::size_t op = 0; op < doc.OperationCount(); ++op) {
            const auto steps = doc.StepsOf(op);
            for (std::size_t s = 0; s < steps.size(); ++s) {
                if (steps[s].kind == kind)
                    return StepPosition{op, s, false};
            }
        }
        ADD_FAILURE() << "no step " << StepName(kind);
        return {};
    }
};

// One drawing for every tree: a sketch of the live tree with the same marks
// draws call for call as the live tree, in both layouts.
TEST(StepPicture, SketchDrawsCallForCallAsTheLiveTreeWithTheSameMarks)
{
    const std::vector<std::vector<PageMark>> markings = {
        {},
        {PageMark{{}, {{7, KeyRole::Found}}, PageRole::Concerned}},
        {PageMark{{1}, {}, PageRole::Neighbour}, PageMark{{0, 2}, {{31, KeyRole::Rising}}, PageRole::Parent},
         PageMark{{0, 1}, {{22, KeyRole::Descending}, {24, KeyRole::Removed}}, PageRole::Underfull},
         PageMark{{0, 0}, {{1, KeyRole::Inserted}}, PageRole::Result}, PageMark{{5, 5}, {}, PageRole::Overfull}},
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

// Each step before and after it: the tree drawn, and what every marked page
// and key is doing.
TEST(StepPicture, EveryKindOfStepIsDrawnBeforeAndAfterWithItsRoles)
{
    struct Picture {
        std::string tree;
        std::vector<std::string> pages;
        std::vector<std::string> keys;
    };
    struct Case {
        const char* name;
        std::vector<int> operations;  // positive: insert, negative: delete
        TreeStepKind kind;
        Picture before;
        Picture after;
    };
    const std::vector<Case> cases = {
        // The leaf over-full with its five keys; 30 rises into a new root.
        {"split", {10, 20, 30, 40, 50}, TreeStepKind::Split,
         {"[10 20 30 40 50]", {"[10 20 30 40 50]:TooManyOrFew"}, {"30:Rising"}},
         {"[30] ([10 20] [40 50])", {"[10 20]:Result", "[30]:Result", "[40 50]:Result"}, {"30:Rising"}}},
        {"insert", {10, 20}, TreeStepKind::Inserted,
         {"[10]", {"[10]:Concerned"}, {}},
         {"[10 20]", {"[10 20]:Result"}, {"20:Inserted"}}},
        // 10 gone, [20] has too few keys: 30 comes down, 40 goes up from the
        // right neighbour, which has one to spare.
        {"borrow", {10, 20, 30, 40, 50, 60, -10}, TreeStepKind::Borrowed,
         {"[30] ([20] [40 50 60])", {"[20]:TooManyOrFew", "[30]:Parent", "[40 50 60]:Neighbour"},
          {"30:Descending", "40:Rising"}},
         {"[40] ([20 30] [50 60])", {"[20 30]:Result", "[40]:Result", "[50 60]:Result"},
          {"30:Descending", "40:Rising"}}},
        // 50 gone, [40] has too few keys and its left neighbour [10 20] none
        // to spare: both with 30 from the parent.
        {"merge", {10, 20, 30, 40, 50, -50}, TreeStepKind::Merged,
         {"[30] ([10 20] [40])", {"[10 20]:Neighbour", "[30]:Parent", "[40]:TooManyOrFew"}, {"30:Descending"}},
         {"[] ([10 20 30 40])", {"[10 20 30 40]:Result"}, {"30:Descending"}}},
        // After that merge the root has no key left: its only child, drawn
        // in its place, takes it.
        {"root gone", {10, 20, 30, 40, 50, -50}, TreeStepKind::RootDropped,
         {"[] ([10 20 30 40])", {"[10 20 30 40]:Concerned"}, {}},
         {"[10 20 30 40]", {"[10 20 30 40]:Result"}, {}}},
        // 30 in the root gives way to its predecessor 20 from the leaf.
        {"replace", {10, 20, 30, 40, 50, 5, -30}, TreeStepKind::Replaced,
         {"[30] ([5 10 20] [40 50])", {"[30]:Concerned", "[5 10 20]:Concerned"}, {"20:Rising", "30:Removed"}},
         {"[20] ([5 10] [40 50])", {"[20]:Result", "[5 10]:Result"}, {"20:Rising"}}},
    };
    for (const TreeLayout layout : {TreeLayout::fixed, TreeLayout::tidy}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (layout == TreeLayout::tidy ? ", tidy" : ", fixed"));
            Replay r;
            r.view.SetLayout(layout);
            r.Carry(c.operations);
            StepPosition at = r.StepOf(c.kind);
            if (c.kind == TreeStepKind::Inserted)
                at = StepPosition{r.doc.OperationCount() - 1, 0, false};
            for (const bool after : {false, true}) {
                SCOPED_TRACE(after ? "after" : "before");
                const Picture& expected = after ? c.after : c.before;
                at.after = after;
                r.doc.Show(at);
                ASSERT_NE(r.doc.Picture(), nullptr);
                EXPECT_EQ(SketchText(r.doc.Picture()->sketch), expected.tree);
                const Drawn drawn = MarksOf(r.Draw());
                std::vector<std::string> pages = expected.pages;
                std::vector<std::string> keys = expected.keys;
                std::sort(pages.begin(), pages.end());
                std::sort(keys.begin(), keys.end());
                EXPECT_EQ(drawn.pages, pages);
                EXPECT_EQ(drawn.keys, keys);
            }

            // Back to the live tree: the newest step's marks, after it.
            r.doc.ShowLive();
            EXPECT_EQ(r.doc.Picture(), nullptr);
        }
    }
}

// The history keeps only the operations and now and then an image of the
// tree: every picture is made again from those, and shows the tree as it
// stood, before every operation and after its last step.
TEST(StepPicture, EveryOperationOfALongHistoryIsShownAsTheTreeStoodThen)
{
    Replay r;
    const std::vector<std::uint16_t> keys = RandomKeys(1500, 3);
    std::vector<std::string> before;  // the tree before each operation
    for (const std::uint16_t k : keys) {
        before.push_back(SketchText(SketchOf(r.doc.m_tree)));
        r.doc.InsertKey(k);
    }
    for (std::size_t i = 0; i < keys.size(); i += 2) {
        before.push_back(SketchText(SketchOf(r.doc.m_tree)));
        r.doc.RemoveKey(keys[i]);
    }
    before.push_back(SketchText(SketchOf(r.doc.m_tree)));
    ASSERT_EQ(r.doc.OperationCount() + 1, before.size());
    // Backwards, then every seventh forwards: the history's own tree goes
    // back to its images and on from them.
    std::vector<std::size_t> order;
    for (std::size_t i = r.doc.OperationCount(); i-- > 0;)
        order.push_back(i);
    for (std::size_t i = 0; i < r.doc.OperationCount(); i += 7)
        order.push_back(i);
    for (const std::size_t i : order) {
        const auto steps = r.doc.StepsOf(i);
        ASSERT_FALSE(steps.empty());
        const std::size_t last = steps.size() - 1;
        // A split shows its leaf with the key that makes it over-full.
        if (steps.front().kind != TreeStepKind::Split) {
            r.doc.Show(StepPosition{i, 0, false});
            ASSERT_NE(r.doc.Picture(), nullptr);
            EXPECT_EQ(SketchText(r.doc.Picture()->sketch), before[i]) << "before operation " << i;
        }
        r.doc.Show(StepPosition{i, last, true});
        ASSERT_NE(r.doc.Picture(), nullptr);
        EXPECT_EQ(SketchText(r.doc.Picture()->sketch), before[i + 1]) << "after operation " << i;
    }
}

// The pictures in order: vorher, nachher, the next step's vorher, and so on
// to the newest step, which is the live tree.
TEST(StepPicture, PicturesFollowEachOtherThroughEveryStep)
{
    Replay r;
    r.Carry({10, 20, 30, 40, 50, -99, 60});
    // Einfügen 10 .. 40: one step each; 50: Teilung, Neue Wurzel; 99: Nicht
    // gefunden; 60: Eingefügt.
    std::vector<StepPosition> seen;
    for (std::optional<StepPosition> p = r.doc.FirstPicture(); p; p = r.doc.NextPicture(*p))
        seen.push_back(*p);
    ASSERT_EQ(seen.size(), 2u * 8);
    EXPECT_EQ(seen.front(), (StepPosition{0, 0, false}));
    EXPECT_EQ(seen[8], (StepPosition{4, 0, false}));
    EXPECT_EQ(seen[10], (StepPosition{4, 1, false}));
    EXPECT_EQ(seen.back(), (StepPosition{6, 0, true}));
    EXPECT_EQ(r.doc.NewestPicture(), seen.back());
    for (std::size_t i = seen.size(); i-- > 1;)
        EXPECT_EQ(r.doc.PreviousPicture(seen[i]), seen[i - 1]);
    EXPECT_EQ(r.doc.PreviousPicture(seen.front()), std::nullopt);
}

// The exported drawing is what the view shows: a past step's fill is in
// it while the step is shown, and gone with the live tree.
TEST(StepPicture, ExportShowsTheStepShown)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("schritt.png")).toStdString();
    const COLORREF fill = StyleOf(PageRole::Overfull).fill;
    const QColor marked(GetRValue(fill), GetGValue(fill), GetBValue(fill));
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
    r.Carry({10, 20, 30, 40, 50});
    r.doc.Show(r.StepOf(TreeStepKind::Split));
    std::string error;
    ASSERT_TRUE(ExportDrawing(r.doc, path, error)) << error;
    EXPECT_GT(markedPixels(), 100);
    r.doc.ShowLive();
    ASSERT_TRUE(ExportDrawing(r.doc, path, error)) << error;
    EXPECT_EQ(markedPixels(), 0);
}

// What the text under the panel's list says a step left behind.
TEST(StepPicture, OutcomesNameThePagesEachStepLeaves)
{
    struct Case {
        std::vector<int> operations;
        TreeStepKind kind;
        std::string outcome;
    };
    const std::vector<Case> cases = {
        {{10, 20}, TreeStepKind::Inserted, "→ [10]"},
        {{10, 20, 30, 40, 50}, TreeStepKind::Split, "→ [10 20] [40 50], Elternseite [30]"},
        {{10, 20, 30, 40, 50}, TreeStepKind::NewRoot, "→ Wurzel [30]"},
        {{10, 20, 30, 40, 50, 60, -10}, TreeStepKind::Borrowed, "→ [20 30], Elternseite [40], Nachbar [50 60]"},
        {{10, 20, 30, 40, 50, -50}, TreeStepKind::Merged, "→ [10 20 30 40]"},
        {{10, 20, 30, 40, 50, -50}, TreeStepKind::RootDropped, "→ Wurzel [10 20 30 40]"},
        {{10, 20, -30}, TreeStepKind::NotFound, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(StepName(c.kind)));
        Replay r;
        r.Carry(c.operations);
        EXPECT_EQ(r.doc.OutcomeOf(r.StepOf(c.kind)), c.outcome);
    }
}

}  // namespace
