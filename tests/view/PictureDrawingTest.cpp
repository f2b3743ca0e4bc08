// A picture fitted into its place, as worksheets, slides and the practice
// draw it: the boxes it says it draws are the boxes drawn, a point on a
// key's label finds that key on its page, the places are the marks' places
// (also when a root gave way to its child), and it fits the area it is
// scaled into.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/TreePicture.h"
#include "tests/support/BracketTree.h"
#include "tests/support/RecordingDC.h"
#include "view/PictureDrawing.h"

namespace {

using Sketch = TreeSketch<std::uint16_t>;
using Path = std::vector<std::int8_t>;

Sketch SketchOfText(const char* text)
{
    Mirvak<std::uint16_t> tree;
    treetext::Assign(tree, text);
    return SketchOf(tree);
}

// A root left without a key over its only child, as a merge leaves it just
// before the root gives way.
Sketch GivingWay(const char* child)
{
    Sketch root;
    root.children.push_back(SketchOfText(child));
    return root;
}

TEST(PictureDrawing, BoxesAndKeysAreFoundWhereTheyAreDrawn)
{
    const struct {
        const char* name;
        Sketch sketch;
        std::vector<Path> paths;  // of the pages, level by level
    } cases[] = {
        {"one page", SketchOfText("[5 17 42]"), {{}}},
        {"two levels", SketchOfText("[30 60] ([10 20] [40 50] [70 80 90])"), {{}, {0}, {1}, {2}}},
        {"three levels",
         SketchOfText("[40] ([20 30] ([5 10] [25 27] [35 37]) [60 80] ([50 55] [70 75] [90 95]))"),
         {{}, {0}, {1}, {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}},
        {"a root giving way", GivingWay("[30] ([10 20] [40 50])"), {{0}, {0, 0}, {0, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TreePicture picture{c.sketch, {}};
        RecordingDC dc;
        const CPictureDrawing drawing(picture, &dc);
        ASSERT_EQ(drawing.Pages().size(), c.paths.size());
        for (std::size_t i = 0; i < c.paths.size(); ++i)
            EXPECT_EQ(drawing.Pages()[i].path, c.paths[i]);
        EXPECT_EQ(drawing.PageAt({9}), nullptr);

        // Drawn at a scale of 1 from (0, 0): the calls are in the layout's
        // units, which the drawing's own are moved from by one shift.
        dc.calls.clear();
        drawing.Draw(&dc, CPoint{0, 0}, 1.0);
        std::vector<CRect> boxes;
        struct Label {
            int x, y;
            std::string text;
        };
        std::vector<Label> labels;
        for (const RecordedCall& call : dc.calls) {
            if (call.kind == RecordedCall::Kind::rectangle)
                boxes.push_back(CRect{call.numbers[0], call.numbers[1], call.numbers[2], call.numbers[3]});
            if (call.kind == RecordedCall::Kind::textOut)
                labels.push_back({call.numbers[0], call.numbers[1], call.text});
        }
        ASSERT_EQ(boxes.size(), c.paths.size());
        const CRect& first = drawing.Pages().front().box;
        const int dx = first.left - boxes.front().left;
        const int dy = first.top - boxes.front().top;
        for (const CRect& box : boxes) {
            CRect moved = box;
            moved.OffsetRect(dx, dy);
            bool listed = false;
            for (const CPictureDrawing::LaidBox& page : drawing.Pages())
                listed = listed || page.box == moved;
            EXPECT_TRUE(listed) << moved.left << "," << moved.top;
            // Within the drawing, a margin around it.
            EXPECT_GE(moved.left, 6);
            EXPECT_GE(moved.top, 6);
            EXPECT_LE(moved.right, drawing.Size().cx - 6);
            EXPECT_LE(moved.bottom, drawing.Size().cy - 6);
        }
        // Just below the middle of the top of each label: its key, on a page
        // that holds it.
        for (const Label& label : labels) {
            const CPictureDrawing::Hit hit = drawing.At(CPoint{label.x + dx, label.y + dy + 4});
            ASSERT_NE(hit.page, nullptr) << label.text;
            ASSERT_TRUE(hit.key) << label.text;
            EXPECT_EQ(std::to_string(*hit.key), label.text);
            const std::optional<CRect> slot = drawing.KeySlot(hit.page->path, *hit.key);
            ASSERT_TRUE(slot);
            EXPECT_TRUE(label.x + dx >= slot->left && label.x + dx < slot->right) << label.text;
        }
        EXPECT_EQ(drawing.At(CPoint{0, 0}).page, nullptr) << "the margin is no page";
    }
}

TEST(PictureDrawing, ItFitsTheAreaUpToTheLargestScale)
{
    const TreePicture picture{SketchOfText("[30 60] ([10 20] [40 50] [70 80 90])"), {}};
    RecordingDC dc;
    const CPictureDrawing drawing(picture, &dc);
    const CSize size = drawing.Size();
    const struct {
        CSize area;
        double most;
        double scale;
    } cases[] = {
        {CSize{10 * size.cx, 10 * size.cy}, 2.0, 2.0},  // room to spare: the largest
        {CSize{size.cx / 2, 10 * size.cy}, 2.0, static_cast<double>(size.cx / 2) / size.cx},  // too narrow
        {CSize{10 * size.cx, size.cy / 4}, 2.0, static_cast<double>(size.cy / 4) / size.cy},  // too low
    };
    for (const auto& c : cases) {
        const double scale = drawing.FitScale(c.area, c.most);
        EXPECT_DOUBLE_EQ(scale, c.scale);
        EXPECT_LE(size.cx * scale, c.area.cx + 1e-9);
        EXPECT_LE(size.cy * scale, c.area.cy + 1e-9);
    }
    // A tree without keys draws nothing.
    const TreePicture empty{Sketch{}, {}};
    const CPictureDrawing none(empty, &dc);
    EXPECT_TRUE(none.Empty());
    dc.calls.clear();
    none.Draw(&dc, CPoint{0, 0}, 1.0);
    EXPECT_TRUE(dc.calls.empty());
}

}  // namespace
