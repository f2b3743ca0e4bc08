#include "view/PictureDrawing.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/MirvakDoc.h"
#include "view/FixedLayout.h"
#include "view/TidyLayout.h"

namespace {

using Sketch = TreeSketch<std::uint16_t>;

// The mark of the page at `path`, or null.
const PageMark* MarkHere(const std::vector<PageMark>& marks, const std::vector<std::int8_t>& path)
{
    for (const PageMark& m : marks) {
        if (m.path == path)
            return &m;
    }
    return nullptr;
}

// A page's box: plain, or for a marked page framed three units thick and
// filled, with its moving keys set off.
void DrawBox(CDC* dc, const CRect& box, const Sketch& page, const PageMark* mark, int slotsLeft, int slotWidth, int top,
             int lineHeight)
{
    if (mark == nullptr) {
        dc->Rectangle(box.left, box.top, box.right, box.bottom);
        return;
    }
    // A frame three units thick, then the fill inside it.
    dc->Rectangle(box.left - 2, box.top - 2, box.right + 2, box.bottom + 2);
    dc->Rectangle(box.left - 1, box.top - 1, box.right + 1, box.bottom + 1);
    dc->Rectangle(box.left, box.top, box.right, box.bottom);
    dc->FillSolidRect(box.left + 1, box.top + 1, box.Width() - 2, box.Height() - 2, kMarkedPageColor);
    for (const std::size_t i : mark->keys) {
        if (i >= page.keys.size())
            continue;
        const int x = slotsLeft + static_cast<int>(i) * slotWidth;
        dc->FillSolidRect(x + 1, top, slotWidth - 2, lineHeight, kMovingKeyColor);
        for (int y = top + lineHeight - 2; y < top + lineHeight; ++y) {
            dc->MoveTo(x + 3, y);
            dc->LineTo(x + slotWidth - 3, y);
        }
    }
}

// A sketch's pages, for the tidy layout.
struct SketchPages {
    static int Count(const Sketch* page) { return static_cast<int>(page->keys.size()); }
    static bool IsLeaf(const Sketch* page) { return page->children.empty(); }
    static const Sketch* Child(const Sketch* page, int i) { return &page->children[static_cast<std::size_t>(i)]; }
};

// The page drawn at the top of a picture, and its path: a root that a merge
// left without a key has only its child, which is drawn in its place, the
// place it is about to take.
const Sketch* TopOf(const TreePicture& picture, std::vector<std::int8_t>& path)
{
    const Sketch* top = &picture.sketch;
    path.clear();
    if (top->keys.empty() && top->children.size() == 1) {
        top = &top->children.front();
        path.push_back(0);
    }
    return top->keys.empty() ? nullptr : top;
}

void LayOutPicture(CDC* pDC, const TreePicture& picture, TidyLayoutOf<const Sketch*>& layout,
                   std::vector<std::vector<std::vector<std::int8_t>>>& paths)
{
    std::vector<std::int8_t> path;
    const Sketch* top = TopOf(picture, path);
    const CSize extent = pDC->GetTextExtent("65535", 5);
    LayOutTidy<SketchPages>(top, extent.cx + 10, extent.cy, layout);
    // The path of every laid page, for its mark.
    paths.assign(layout.levels.size(), {});
    if (layout.levels.empty())
        return;
    paths[0] = {path};
    for (std::size_t d = 0; d + 1 < layout.levels.size(); ++d) {
        paths[d + 1].resize(layout.levels[d + 1].size());
        for (std::size_t j = 0; j < layout.levels[d].size(); ++j) {
            const LaidPageOf<const Sketch*>& parent = layout.levels[d][j];
            for (int i = 0; i <= SketchPages::Count(parent.page); ++i) {
                std::vector<std::int8_t>& child = paths[d + 1][static_cast<std::size_t>(parent.firstChild + i)];
                child = paths[d][j];
                child.push_back(static_cast<std::int8_t>(i));
            }
        }
    }
}

struct Walk {
    CDC* dc;
    const std::vector<PageMark>& marks;
    std::vector<std::int8_t> path;

    // The same layout as CMirvakView::DrawPage, page for page.
    void Page(const Sketch& page, int spanLeft, int spanWidth, int parentX, int row)
    {
        const auto k = static_cast<std::int16_t>(page.keys.size());
        const FixedPlace place = PlaceFixed(dc, k, spanLeft, spanWidth, row);
        const int slotWidth = place.slotWidth;
        const int lineHeight = place.lineHeight;
        const int childSpan = place.childSpan;
        const int top = place.top;
        const CRect box = place.box;
        const PageMark* mark = MarkHere(marks, path);
        const int slotsLeft = place.slotsLeft;
        DrawBox(dc, box, page, mark, slotsLeft, slotWidth, top, lineHeight);

        if (parentX != 0) {
            dc->MoveTo(parentX, (row - 1) * lineHeight + 1);
            dc->LineTo((box.left + box.right) / 2, top - 1);
        }

        const auto child = [&](std::size_t i, int left, int x) {
            if (i >= page.children.size())
                return;
            path.push_back(static_cast<std::int8_t>(i));
            Page(page.children[i], left, childSpan, x, row + 2);
            path.pop_back();
        };
        child(0, spanLeft, slotsLeft);
        for (std::int16_t i = 1; i <= k; ++i) {
            char label[8];
            std::snprintf(label, sizeof label, "%u", static_cast<unsigned>(page.keys[static_cast<std::size_t>(i - 1)]));
            dc->SetTextAlign(TA_CENTER);
            dc->TextOut(slotsLeft + (i - 1) * slotWidth + slotWidth / 2, top, label, static_cast<int>(std::strlen(label)));
            child(static_cast<std::size_t>(i), spanLeft + i * childSpan, slotsLeft + i * slotWidth);
        }
    }
};

}  // namespace

void DrawPicture(CDC* pDC, const TreePicture& picture, int canvas)
{
    std::vector<std::int8_t> path;
    const Sketch* top = TopOf(picture, path);
    if (top == nullptr)
        return;
    Walk walk{pDC, picture.marks, path};
    walk.Page(*top, 0, canvas, 0, 1);
}

CSize TidyPictureCanvas(CDC* pDC, const TreePicture& picture)
{
    TidyLayoutOf<const Sketch*> layout;
    std::vector<std::vector<std::vector<std::int8_t>>> paths;
    LayOutPicture(pDC, picture, layout, paths);
    return layout.canvas;
}

void DrawTidyPicture(CDC* pDC, const TreePicture& picture)
{
    TidyLayoutOf<const Sketch*> layout;
    std::vector<std::vector<std::vector<std::int8_t>>> paths;
    LayOutPicture(pDC, picture, layout, paths);
    // As the view draws the live tree in this layout: level by level, the
    // lines up to the parents, then the boxes with their keys.
    for (std::size_t d = 0; d < layout.levels.size(); ++d) {
        const int top = static_cast<int>(2 * d + 1) * layout.lineHeight;
        if (d > 0) {
            for (const LaidPageOf<const Sketch*>& laid : layout.levels[d]) {
                pDC->MoveTo(laid.parentX, top - layout.lineHeight + 1);
                pDC->LineTo(laid.centreX, top - 1);
            }
        }
        for (std::size_t j = 0; j < layout.levels[d].size(); ++j) {
            const LaidPageOf<const Sketch*>& laid = layout.levels[d][j];
            const Sketch& page = *laid.page;
            const int count = SketchPages::Count(laid.page);
            const int halfWidth = (layout.slotWidth * count) / 2;
            CRect box{laid.centreX - halfWidth, top, laid.centreX + halfWidth, top + layout.lineHeight};
            box.InflateRect(2, 1);
            const int slotsLeft = laid.centreX - halfWidth;
            DrawBox(pDC, box, page, MarkHere(picture.marks, paths[d][j]), slotsLeft, layout.slotWidth, top,
                    layout.lineHeight);
            for (int i = 0; i < count; ++i) {
                char label[8];
                std::snprintf(label, sizeof label, "%u", static_cast<unsigned>(page.keys[static_cast<std::size_t>(i)]));
                pDC->SetTextAlign(TA_CENTER);
                pDC->TextOut(slotsLeft + i * layout.slotWidth + layout.slotWidth / 2, top, label,
                             static_cast<int>(std::strlen(label)));
            }
        }
    }
}
