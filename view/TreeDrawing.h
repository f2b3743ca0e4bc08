// The one drawing of a tree, for any kind of page: the live tree and the
// picture of a past step or a search, on the screen, on paper and in a
// file, in either layout, with its marks passed in.
//
// - The fixed layout (FixedDrawing): depth first and left to right from the
//   root, each page within the span its parent gives it (FixedLayout.h).
// - The overlap-free layout (DrawTidy): level by level from a layout made by
//   LayOutTidy (TidyLayout.h), the lines up to the parents, then the boxes.
// Both draw every box, line and label with the device context's defaults
// and leave out what lies wholly outside the area being painted; a drawing
// for a recording (a device context without a painter) leaves out nothing.
//
// Marks: a marked page is framed three units thick and filled, in the look
// of its role (StyleOf), its marked keys set off in the look of theirs; that
// reads in colour, in grey and in print, and means the same on every tree
// drawn. A mark names its page by its place (PageMark), and is placed on the
// tree being drawn (PlaceMarks) just before it is drawn; a place the tree
// does not have marks nothing.
//
// `Pages` tells what the drawing needs of a page reference `P`, beside what
// the tidy layout needs (TidyLayout.h):
//   static unsigned Key(P page, int i);   its key i, 0 <= i < Count(page)
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "app/MirvakDoc.h"
#include "framework/DC.h"
#include "tree/Mirvak.h"
#include "view/FixedLayout.h"
#include "view/TidyLayout.h"

// How each role looks: the colours are those of the Okabe-Ito set, which
// readers of every kind of colour vision tell apart, and each page role has a
// line style of its own and each key role a sign of its own, so that a grey
// print still shows them.
struct PageStyle {
    COLORREF frame;  // the frame, three units thick
    int line;        // its line style
    COLORREF fill;   // inside the frame
};
struct KeyStyle {
    COLORREF fill;   // the key's slot
};

// The plain mark of a page, as a search's path is drawn: a light yellow
// inside a black frame.
inline constexpr COLORREF kMarkedPageColor = RGB(255, 230, 140);

inline PageStyle StyleOf(PageRole role)
{
    switch (role) {
    case PageRole::Concerned:
        return {RGB(0, 0, 0), PS_SOLID, kMarkedPageColor};
    case PageRole::Overfull:
    case PageRole::Underfull:
        return {RGB(213, 94, 0), PS_SOLID, RGB(250, 210, 185)};  // vermillion
    case PageRole::Neighbour:
        return {RGB(0, 114, 178), PS_DASH, RGB(200, 225, 242)};  // blue, dashed
    case PageRole::Parent:
        return {RGB(0, 158, 115), PS_DOT, RGB(200, 238, 225)};  // bluish green, dotted
    case PageRole::Result:
        return {RGB(86, 180, 233), PS_SOLID, RGB(222, 240, 251)};  // sky blue
    }
    return {RGB(0, 0, 0), PS_SOLID, kMarkedPageColor};
}

inline KeyStyle StyleOf(KeyRole role)
{
    switch (role) {
    case KeyRole::Inserted:
        return {RGB(120, 210, 180)};  // bluish green, underlined
    case KeyRole::Found:
        return {RGB(240, 228, 66)};  // yellow, framed
    case KeyRole::Removed:
        return {RGB(240, 165, 130)};  // vermillion, struck through
    case KeyRole::Rising:
        return {RGB(230, 159, 0)};  // orange, an arrow up
    case KeyRole::Descending:
        return {RGB(220, 160, 195)};  // reddish purple, an arrow down
    }
    return {RGB(230, 159, 0)};
}

// The live tree's pages, of a tree of half-page size N.
template <int N>
struct LivePagesOf {
    using Page = typename Mirvak<std::uint16_t, N>::Page;
    static int Count(const Page* page) { return page->count; }
    static bool IsLeaf(const Page* page) { return page->children[0] == nullptr; }
    static const Page* Child(const Page* page, int i) { return page->children[i]; }
    static unsigned Key(const Page* page, int i) { return page->keys[i + 1]; }
};
using LivePages = LivePagesOf<2>;

// The pages of a sketch: a tree as it stood at some moment.
struct SketchPages {
    using Page = TreeSketch<std::uint16_t>;
    static int Count(const Page* page) { return static_cast<int>(page->keys.size()); }
    static bool IsLeaf(const Page* page) { return page->children.empty(); }
    static const Page* Child(const Page* page, int i) { return &page->children[static_cast<std::size_t>(i)]; }
    static unsigned Key(const Page* page, int i) { return page->keys[static_cast<std::size_t>(i)]; }
};

// A mark placed on one tree: the page it marks there.
template <class P>
struct PlacedMark {
    P page;
    const PageMark* mark;
};

// The marks placed on the tree below `root`; a mark whose place the tree
// does not have is left out.
template <class Pages, class P>
std::vector<PlacedMark<P>> PlaceMarks(P root, const std::vector<PageMark>& marks)
{
    std::vector<PlacedMark<P>> placed;
    for (const PageMark& mark : marks) {
        P page = root;
        for (const std::int8_t slot : mark.path) {
            if (page == nullptr || Pages::IsLeaf(page) || slot < 0 || slot > Pages::Count(page)) {
                page = nullptr;
                break;
            }
            page = Pages::Child(page, slot);
        }
        if (page != nullptr)
            placed.push_back(PlacedMark<P>{page, &mark});
    }
    return placed;
}

namespace treedrawing {

inline bool Meets(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The rectangle that a line from (x0, y0) to (x1, y1) covers.
inline CRect LineBounds(int x0, int y0, int x1, int y1)
{
    return CRect{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1};
}

// A box with the frame of a mark around it.
inline CRect Reach(CRect box)
{
    box.InflateRect(2, 2);
    return box;
}

template <class P>
const PageMark* MarkOf(const std::vector<PlacedMark<P>>& marks, P page)
{
    for (const PlacedMark<P>& m : marks) {
        if (m.page == page)
            return m.mark;
    }
    return nullptr;
}

// A key's label: unsigned decimal, no sign, no padding.
inline void DrawLabel(CDC* dc, unsigned key, int x, int y)
{
    char label[8];
    std::snprintf(label, sizeof label, "%u", key);
    dc->SetTextAlign(TA_CENTER);
    dc->TextOut(x, y, label, static_cast<int>(std::strlen(label)));
}

// A key's slot set off for its role: filled, and marked with the role's sign.
inline void DrawKeyMark(CDC* dc, KeyRole role, int x, int top, int slotWidth, int lineHeight)
{
    dc->FillSolidRect(x + 1, top, slotWidth - 2, lineHeight, StyleOf(role).fill);
    const int bottom = top + lineHeight;
    switch (role) {
    case KeyRole::Inserted:
        // Underlined twice.
        for (int y = bottom - 2; y < bottom; ++y) {
            dc->MoveTo(x + 3, y);
            dc->LineTo(x + slotWidth - 3, y);
        }
        break;
    case KeyRole::Found:
        dc->Rectangle(x + 2, top, x + slotWidth - 2, bottom);
        break;
    case KeyRole::Removed:
        // Struck through.
        dc->MoveTo(x + 3, top + lineHeight / 2);
        dc->LineTo(x + slotWidth - 3, top + lineHeight / 2);
        break;
    case KeyRole::Rising:
    case KeyRole::Descending: {
        // A small arrow head in the slot's right corner, pointing the way the
        // key goes.
        const int size = std::max(3, lineHeight / 3);
        const int right = x + slotWidth - 3;
        const int left = right - 2 * size;
        const int middle = (left + right) / 2;
        const bool up = role == KeyRole::Rising;
        const int tip = up ? top + 1 : bottom - 1;
        const int base = up ? top + 1 + size : bottom - 1 - size;
        const CPoint arrow[3] = {CPoint{left, base}, CPoint{right, base}, CPoint{middle, tip}};
        const unsigned brush = dc->SetBrushColor(RGB(0, 0, 0));
        dc->Polygon(arrow, 3);
        dc->SetBrushColor(brush);
        break;
    }
    }
}

// A page's box: plain, or for a marked page framed three units thick in the
// style of its role and filled, its marked keys set off. `keyAt(i)` gives
// key i of the page's `count`.
template <class KeyAt>
void DrawBox(CDC* dc, const CRect& box, int count, const PageMark* mark, int slotsLeft, int slotWidth, int top,
             int lineHeight, const KeyAt& keyAt)
{
    if (mark == nullptr) {
        dc->Rectangle(box.left, box.top, box.right, box.bottom);
        return;
    }
    const PageStyle style = StyleOf(mark->role);
    const bool plainPen = style.frame == RGB(0, 0, 0) && style.line == PS_SOLID;
    COLORREF pen = 0;
    int line = PS_SOLID;
    if (!plainPen) {
        pen = dc->SetPenColor(style.frame);
        line = dc->SetPenStyle(style.line);
    }
    dc->Rectangle(box.left - 2, box.top - 2, box.right + 2, box.bottom + 2);
    dc->Rectangle(box.left - 1, box.top - 1, box.right + 1, box.bottom + 1);
    dc->Rectangle(box.left, box.top, box.right, box.bottom);
    dc->FillSolidRect(box.left + 1, box.top + 1, box.Width() - 2, box.Height() - 2, style.fill);
    if (!plainPen) {
        dc->SetPenStyle(line);
        dc->SetPenColor(pen);
    }
    for (const KeyMark& key : mark->keys) {
        for (int i = 0; i < count; ++i) {
            if (keyAt(i) == static_cast<unsigned>(key.key))
                DrawKeyMark(dc, key.role, slotsLeft + i * slotWidth, top, slotWidth, lineHeight);
        }
    }
}

}  // namespace treedrawing

// The fixed layout: each page centred in the span it is given, its children
// sharing that span in equal parts, the root over the whole canvas.
template <class Pages, class P>
class FixedDrawing {
public:
    // Draws on `dc` the tree below `root` (its depth bounds what a branch
    // can reach), with `marks` placed on it; no page holds more than
    // `mostKeys` keys (which bounds how wide a branch can reach).
    FixedDrawing(CDC* dc, P root, const std::vector<PlacedMark<P>>& marks,
                 int mostKeys = Mirvak<std::uint16_t>::kMaxKeys)
        : m_dc(dc), m_marks(marks), m_clip(dc->GetClipBox()), m_pruning(dc->GetPainter() != nullptr),
          m_mostKeys(mostKeys)
    {
        for (P page = root; page != nullptr && Pages::Count(page) > 0; page = Pages::Child(page, 0)) {
            ++m_levels;
            if (Pages::IsLeaf(page))
                break;
        }
    }

    // Pages left out: neither their boxes nor their keys are drawn, though
    // the pages below them are; and lines left out, by the page below them
    // (an animation draws those itself). A page left out leaves out its line.
    void LeaveOut(const std::unordered_set<P>* pages, const std::unordered_set<P>* lines = nullptr)
    {
        m_leftOut = pages;
        m_linesLeftOut = lines;
    }

    // The whole tree: the root over `canvas` units, in row 1.
    void Draw(P root, int canvas)
    {
        if (root == nullptr || Pages::Count(root) == 0)
            return;
        Page(root, 0, canvas, 0, 1);
    }

    // `page` and every page below it: `spanLeft` and `spanWidth` give the
    // horizontal span it may use, `parentX` where its line leaves the
    // parent's box (0: no line), `row` its row of text lines.
    void Page(P page, int spanLeft, int spanWidth, int parentX, int row)
    {
        using namespace treedrawing;
        if (page == nullptr)
            return;
        const int k = Pages::Count(page);
        const FixedPlace place = PlaceFixed(m_dc, k, spanLeft, spanWidth, row);
        const int slotWidth = place.slotWidth;
        const int lineHeight = place.lineHeight;
        const int top = place.top;
        const int slotsLeft = place.slotsLeft;
        const CRect box = place.box;
        const bool leftOut = m_leftOut != nullptr && m_leftOut->contains(page);
        const bool boxShown = !leftOut && (!m_pruning || Meets(Reach(box), m_clip));
        if (boxShown)
            DrawBox(m_dc, box, k, MarkOf(m_marks, page), slotsLeft, slotWidth, top, lineHeight,
                    [&](int i) { return Pages::Key(page, i); });

        const bool lineLeftOut = leftOut || (m_linesLeftOut != nullptr && m_linesLeftOut->contains(page));
        if (parentX != 0 && !lineLeftOut) {
            const int fromY = (row - 1) * lineHeight + 1;
            const int toX = (box.left + box.right) / 2;
            if (!m_pruning || Meets(LineBounds(parentX, fromY, toX, top - 1), m_clip)) {
                m_dc->MoveTo(parentX, fromY);
                m_dc->LineTo(toX, top - 1);
            }
        }

        // A child's branch lies within its span, widened by the widest box,
        // and reaches from its line's start down to the lowest row.
        const int widest = (slotWidth * m_mostKeys) / 2 + 3;
        const int bottom = (2 * m_levels) * lineHeight + 2;
        const bool leaf = Pages::IsLeaf(page);
        auto drawChild = [&](int i, int fromX) {
            if (leaf)
                return;
            const int left = spanLeft + i * place.childSpan;
            if (m_pruning) {
                const CRect branch{std::min(fromX, left - widest), (row + 1) * lineHeight,
                                   std::max(fromX, left + place.childSpan + widest), bottom};
                if (!Meets(branch, m_clip))
                    return;
            }
            Page(Pages::Child(page, i), left, place.childSpan, fromX, row + 2);
        };

        drawChild(0, slotsLeft);
        for (int i = 1; i <= k; ++i) {
            if (boxShown)
                DrawLabel(m_dc, Pages::Key(page, i - 1), slotsLeft + (i - 1) * slotWidth + slotWidth / 2, top);
            drawChild(i, slotsLeft + i * slotWidth);
        }
    }

private:
    CDC* m_dc;
    const std::vector<PlacedMark<P>>& m_marks;
    const std::unordered_set<P>* m_leftOut = nullptr;
    const std::unordered_set<P>* m_linesLeftOut = nullptr;
    CRect m_clip;
    bool m_pruning;
    int m_mostKeys;
    int m_levels = 0;
};

// The box of a page of `count` keys centred on `centreX` in the row at `top`.
inline CRect TidyPageBox(int count, int centreX, int top, int slotWidth, int lineHeight)
{
    const int halfWidth = (slotWidth * count) / 2;
    CRect box{centreX - halfWidth, top, centreX + halfWidth, top + lineHeight};
    box.InflateRect(2, 1);
    return box;
}

// The overlap-free layout, as `layout` places the pages: level by level, the
// lines up to the parents, then the boxes with their keys. The pages of a
// level lie from left to right, so those in the area being painted are found
// by bisection.
// Pages in `leftOut` are not drawn, nor their lines up to their parents;
// the lines up to the pages in `linesLeftOut` are not drawn either.
template <class Pages, class P>
void DrawTidy(CDC* dc, const TidyLayoutOf<P>& layout, const std::vector<PlacedMark<P>>& marks,
              const std::unordered_set<P>* leftOut = nullptr, const std::unordered_set<P>* linesLeftOut = nullptr)
{
    using namespace treedrawing;
    using Laid = LaidPageOf<P>;
    const CRect clip = dc->GetClipBox();
    const int slotWidth = layout.slotWidth;
    const int lineHeight = layout.lineHeight;
    auto boxOf = [&](const Laid& laid, int top) {
        return TidyPageBox(Pages::Count(laid.page), laid.centreX, top, slotWidth, lineHeight);
    };
    auto reachOf = [&](const Laid& laid, int top) { return Reach(boxOf(laid, top)); };
    for (std::size_t d = 0; d < layout.levels.size(); ++d) {
        const std::vector<Laid>& level = layout.levels[d];
        const int top = static_cast<int>(2 * d + 1) * lineHeight;

        // The lines up to the parents: their ends ascend along the level.
        if (d > 0) {
            const int fromY = top - lineHeight + 1;
            if (fromY <= clip.bottom && clip.top <= top) {
                auto it = std::partition_point(level.begin(), level.end(), [&](const Laid& laid) {
                    return std::max(laid.parentX, laid.centreX) < clip.left;
                });
                for (; it != level.end() && std::min(it->parentX, it->centreX) < clip.right; ++it) {
                    if ((leftOut != nullptr && leftOut->contains(it->page)) ||
                        (linesLeftOut != nullptr && linesLeftOut->contains(it->page)))
                        continue;
                    dc->MoveTo(it->parentX, fromY);
                    dc->LineTo(it->centreX, top - 1);
                }
            }
        }

        const CRect row{clip.left, top - 3, clip.right, top + lineHeight + 3};
        if (!Meets(row, clip))
            continue;
        auto it = std::partition_point(level.begin(), level.end(),
                                       [&](const Laid& laid) { return reachOf(laid, top).right <= clip.left; });
        for (; it != level.end() && reachOf(*it, top).left < clip.right; ++it) {
            if (leftOut != nullptr && leftOut->contains(it->page))
                continue;
            const int count = Pages::Count(it->page);
            const int slotsLeft = it->centreX - (slotWidth * count) / 2;
            const P page = it->page;
            DrawBox(dc, boxOf(*it, top), count, MarkOf(marks, page), slotsLeft, slotWidth, top, lineHeight,
                    [&](int i) { return Pages::Key(page, i); });
            for (int i = 0; i < count; ++i)
                DrawLabel(dc, Pages::Key(it->page, i), slotsLeft + i * slotWidth + slotWidth / 2, top);
        }
    }
}
