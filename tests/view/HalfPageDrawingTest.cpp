// The drawing at every half-page size: the live tree of any n draws call for
// call as its sketch, which knows no n, in both layouts and with its marks;
// and the view follows the document from one size to the next.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/MirvakDoc.h"
#include "tests/support/BracketTree.h"
#include "tests/support/RecordingDC.h"
#include "tree/FillKeys.h"
#include "tree/Mirvak.h"
#include "view/MirvakView.h"
#include "view/TreeDrawing.h"

namespace {

using Sketch = TreeSketch<std::uint16_t>;

// The sketch of the document's tree drawn as the view draws a picture, with
// `marks`, and the canvas its tidy layout needs.
struct Sketched {
    std::vector<std::string> drawn;
    CSize canvas;
};

Sketched DrawSketch(const Sketch& sketch, const std::vector<PageMark>& marks, TreeLayout layout)
{
    RecordingDC dc;
    const auto placed = PlaceMarks<SketchPages>(&sketch, marks);
    Sketched out;
    const Sketch* top = sketch.keys.empty() ? nullptr : &sketch;
    if (layout == TreeLayout::tidy) {
        TidyLayoutOf<const Sketch*> laid;
        const CSize text = dc.GetTextExtent("65535", 5);
        LayOutTidy<SketchPages>(top, text.cx + 10, text.cy, laid);
        DrawTidy<SketchPages>(&dc, laid, placed);
        out.canvas = laid.canvas;
    } else {
        FixedDrawing<SketchPages, const Sketch*>(&dc, top, placed).Draw(top, CMirvakView::kCanvas);
        out.canvas = CSize{CMirvakView::kCanvas, CMirvakView::kCanvas};
    }
    out.drawn = dc.Described();
    return out;
}

Sketched DrawLive(CMirvakView& view)
{
    RecordingDC dc;
    view.OnDraw(&dc);
    RecordingDC measure;
    return Sketched{dc.Described(), view.GetCanvasSize(&measure)};
}

TEST(HalfPageDrawing, LiveTreesOfEverySizeDrawAsTheirSketches)
{
    struct Case {
        int n;
        const char* tree;
        std::vector<PageMark> marks;
    };
    const std::vector<Case> cases = {
        {1, "[40] ([20] ([10] [30]) [60 80] ([50] [70] [90]))",
         {PageMark{{1}, {{60, KeyRole::Descending}}, PageRole::Parent}, PageMark{{1, 2}, {}, PageRole::Neighbour},
          PageMark{{0, 0}, {{10, KeyRole::Found}}, PageRole::Concerned}}},
        {3, "[40] ([1 2 3 4 5 6] [41 42 43])", {PageMark{{0}, {{4, KeyRole::Rising}}, PageRole::Overfull}}},
        {4, "[50 100] ([1 2 3 4 5 6 7 8] [51 52 53 54] [101 102 103 104 105 106 107])",
         {PageMark{{2}, {{107, KeyRole::Inserted}}, PageRole::Result}, PageMark{{}, {}, PageRole::Result}}},
    };
    for (const TreeLayout layout : {TreeLayout::fixed, TreeLayout::tidy}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.tree) + (layout == TreeLayout::tidy ? ", tidy" : ", fixed"));
            CMirvakDoc doc;
            CMirvakView view;
            view.SetDocument(&doc);
            view.SetLayout(layout);
            ASSERT_TRUE(doc.SetHalfPage(c.n));
            WithHalfPage(c.n, [&](auto n) { treetext::Assign(*doc.Tree().As<decltype(n)::value>(), c.tree); });
            doc.TreeChanged();
            ASSERT_EQ(SketchText(doc.Tree().Sketch()), c.tree);
            for (const bool marked : {false, true}) {
                doc.SetLiveMarks(marked ? c.marks : std::vector<PageMark>{});
                const Sketched live = DrawLive(view);
                const Sketched sketched = DrawSketch(doc.Tree().Sketch(), marked ? c.marks : std::vector<PageMark>{},
                                                     layout);
                EXPECT_EQ(live.drawn, sketched.drawn) << (marked ? "marked" : "plain");
                EXPECT_EQ(live.canvas, sketched.canvas);
            }
        }
    }
}

// One view, one document, the size chosen again and again, with a picture of
// a past step shown on the way: each drawing is that of the tree as it now
// is, never of a layout made for another size.
TEST(HalfPageDrawing, TheViewFollowsTheDocumentFromOneSizeToTheNext)
{
    for (const TreeLayout layout : {TreeLayout::tidy, TreeLayout::fixed}) {
        SCOPED_TRACE(layout == TreeLayout::tidy ? "tidy" : "fixed");
        CMirvakDoc doc;
        CMirvakView view;
        view.SetDocument(&doc);
        view.SetLayout(layout);
        doc.Fill(RandomKeys(60, 4), "Füllen");
        for (const int n : {1, 4, 2, 3, 1, 2}) {
            SCOPED_TRACE("n = " + std::to_string(n));
            DrawLive(view);  // a layout made for the size before
            ASSERT_TRUE(doc.SetHalfPage(n));
            const Sketched live = DrawLive(view);
            const Sketched sketched = DrawSketch(doc.Tree().Sketch(), doc.LiveMarks(), layout);
            EXPECT_EQ(live.drawn, sketched.drawn);
            EXPECT_EQ(live.canvas, sketched.canvas);

            // A step taken now, and the one before the size was chosen.
            doc.RemoveKey(doc.Tree().Keys()[7]);
            doc.Show(StepPosition{0, 0, true});
            ASSERT_NE(doc.Picture(), nullptr);
            EXPECT_EQ(doc.Picture()->halfPage, 2);
            EXPECT_EQ(DrawLive(view).drawn, DrawSketch(doc.Picture()->sketch, doc.Picture()->marks, layout).drawn);
            doc.ShowLive();
            EXPECT_EQ(DrawLive(view).drawn, DrawSketch(doc.Tree().Sketch(), doc.LiveMarks(), layout).drawn);
        }
    }
}

}  // namespace
