// The one drawing of a tree, for any kind of page: the live tree and the
// picture of a past step or a search, on the screen, on paper and in a
// file, in either layout, with its marks passed in.
//
// - The fixed layout (FixedDrawing): depth first and left to right from the
//   root, each page within the span its parent gives it (FixedLayout.h).
// - The overlap-free layout (DrawTidy): level by level from a layout made by
//   LayOutTidy (TidyLayout.h), the lines up to the parents, then the boxes,
//   the markers of folded subtrees ("▸ 1.234 Schlüssel, 4 Ebenen") and, on
//   the screen, the handles that fold. Too small to be read, it is drawn in
//   outline: boxes without text, rows of runs of marks.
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
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/MirvakDoc.h"
#include "framework/DC.h"
#include "framework/core/Translation.h"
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

// ---------------------------------------------------------------------------
// The overlap-free layout

// The box of a page of `count` keys centred on `centreX` in the row at `top`.
inline CRect TidyPageBox(int count, int centreX, int top, int slotWidth, int lineHeight)
{
    const int halfWidth = (slotWidth * count) / 2;
    CRect box{centreX - halfWidth, top, centreX + halfWidth, top + lineHeight};
    box.InflateRect(2, 1);
    return box;
}

// The box of a folded page's marker: right beside the page's `box`, sharing
// its right edge, `width` wide (LaidPageOf::markerWidth).
inline CRect TidyMarkerBox(const CRect& box, int width)
{
    return CRect{box.right - 1, box.top, box.right - 1 + width, box.bottom};
}

// The box of a page of `level` as `layout` places it.
template <class Pages, class P>
CRect TidyBoxOf(const TidyLayoutOf<P>& layout, const LaidPageOf<P>& laid, std::size_t level)
{
    return TidyPageBox(Pages::Count(laid.page), laid.centreX, layout.RowTop(level), layout.slotWidth, layout.lineHeight);
}

// The handle beside an unfolded inner page's `box` that folds its subtree:
// a small square right of the box, on its row, where neither a line nor
// another box comes (below the box the lines to the children leave). A
// folded page's marker is its handle.
inline CRect TidyHandle(const CRect& box, int lineHeight)
{
    const int side = std::max(7, (lineHeight * 2 / 3) | 1);
    const int top = (box.top + box.bottom - side) / 2;
    return CRect{box.right + 3, top, box.right + 3 + side, top + side};
}

// The separator between the groups of three digits of a number, as the
// language writes it: "1.234" in German, "1,234" in English.
inline std::string DigitGroupSeparator() { return AfxTr("TreeDrawing", "%1.%2").arg("").arg(""); }

// A whole number with that separator between each group of three digits.
inline std::string GroupedNumber(long long number)
{
    const std::string separator = DigitGroupSeparator();
    std::string digits = std::to_string(number < 0 ? -number : number);
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), separator);
    return number < 0 ? "-" + digits : digits;
}

// A marker's text: "▸ 1.234 Schlüssel, 4 Ebenen". Below a folded page lie
// always several keys, but perhaps only one level.
inline AfxText MarkerTextOf(int levels)
{
    return levels == 1 ? AfxTr("TreeDrawing", "▸ %1 Schlüssel, %2 Ebene") : AfxTr("TreeDrawing", "▸ %1 Schlüssel, %2 Ebenen");
}
inline std::string MarkerText(int keys, int levels) { return MarkerTextOf(levels).arg(GroupedNumber(keys)).arg(levels); }

// What a marker's width is measured by: its words without the numbers, for
// one level or for several.
inline std::string MarkerWords(int levels) { return MarkerTextOf(levels).arg("").arg(""); }

// The inside of a marker, set off from the pages.
inline constexpr COLORREF kMarkerColor = RGB(232, 232, 232);

// What the screen adds to the overlap-free drawing.
struct TidyDrawingOptions {
    bool handles = false;  // the handles beside the unfolded inner pages
};

// The levels of detail: a text smaller than this many device units is left
// out; a page narrower than this becomes part of a run of marks.
inline constexpr double kLeastTextUnits = 5.0;
inline constexpr double kLeastBoxUnits = 2.0;

namespace treedrawing {

inline void DrawTextAt(CDC* dc, const std::string& text, int x, int y)
{
    dc->SetTextAlign(TA_CENTER);
    dc->TextOut(x, y, text.data(), static_cast<int>(text.size()));
}

// A marker: a grey box with what lies below the folded page.
template <class Pages, class P>
void DrawMarker(CDC* dc, const CRect& box, const LaidPageOf<P>& laid)
{
    const unsigned brush = dc->SetBrushColor(kMarkerColor);
    dc->Rectangle(box.left, box.top, box.right, box.bottom);
    dc->SetBrushColor(brush);
    DrawTextAt(dc, MarkerText(laid.keysBelow, laid.levelsBelow), (box.left + box.right) / 2, box.top + 1);
}

// A handle: a square with a minus.
inline void DrawHandle(CDC* dc, const CRect& handle)
{
    dc->Rectangle(handle.left, handle.top, handle.right, handle.bottom);
    const int middleY = (handle.top + handle.bottom - 1) / 2;
    dc->MoveTo(handle.left + 2, middleY);
    dc->LineTo(handle.right - 2, middleY);
}

// The overlap-free layout with every text: level by level, the lines up to
// the parents, then the boxes with their keys, the markers, the handles.
// Pages in `leftOut` are not drawn, nor their lines up to their parents;
// the lines up to the pages in `linesLeftOut` are not drawn either.
template <class P>
struct LeftOut {
    const std::unordered_set<P>* pages = nullptr;
    const std::unordered_set<P>* lines = nullptr;
    bool Page(P page) const { return pages != nullptr && pages->contains(page); }
    bool Line(P page) const { return Page(page) || (lines != nullptr && lines->contains(page)); }
};

template <class Pages, class P>
void DrawTidyDetails(CDC* dc, const TidyLayoutOf<P>& layout, const std::vector<PlacedMark<P>>& marks,
                     const TidyDrawingOptions& options, const LeftOut<P>& leftOut)
{
    using Laid = LaidPageOf<P>;
    const CRect clip = dc->GetClipBox();
    const int slotWidth = layout.slotWidth;
    const int lineHeight = layout.lineHeight;
    const int handleReach = options.handles ? TidyHandle(CRect{}, lineHeight).right + 1 : 0;
    for (std::size_t d = 0; d < layout.levels.size(); ++d) {
        const std::vector<Laid>& level = layout.levels[d];
        const int top = layout.RowTop(d);

        // The lines up to the parents: their ends ascend along the level.
        if (d > 0) {
            const int fromY = layout.RowTop(d - 1) + lineHeight + 1;
            if (fromY <= clip.bottom && clip.top <= top) {
                auto it = std::partition_point(level.begin(), level.end(), [&](const Laid& laid) {
                    return std::max(laid.parentX, laid.centreX) < clip.left;
                });
                for (; it != level.end() && std::min(it->parentX, it->centreX) < clip.right; ++it) {
                    if (leftOut.Line(it->page))
                        continue;
                    dc->MoveTo(it->parentX, fromY);
                    dc->LineTo(it->centreX, top - 1);
                }
            }
        }

        const CRect row{clip.left, top - 3, clip.right, top + lineHeight + 3};
        if (!Meets(row, clip))
            continue;
        // A page reaches as far as its frame, its marker and its handle.
        auto reachOf = [&](const Laid& laid) {
            const tidylayout::Extent extent = tidylayout::BoxExtent<Pages>(layout, laid);
            return std::pair<int, int>{extent.left - 2, extent.right + 2 + handleReach};
        };
        auto it = std::partition_point(level.begin(), level.end(),
                                       [&](const Laid& laid) { return reachOf(laid).second <= clip.left; });
        for (; it != level.end() && reachOf(*it).first < clip.right; ++it) {
            if (leftOut.Page(it->page))
                continue;
            const CRect box = TidyBoxOf<Pages>(layout, *it, d);
            const int count = Pages::Count(it->page);
            const int slotsLeft = it->centreX - (slotWidth * count) / 2;
            const P page = it->page;
            DrawBox(dc, box, count, MarkOf(marks, page), slotsLeft, slotWidth, top, lineHeight,
                    [&](int i) { return Pages::Key(page, i); });
            for (int i = 0; i < count; ++i)
                DrawLabel(dc, Pages::Key(it->page, i), slotsLeft + i * slotWidth + slotWidth / 2, top);
            if (it->folded)
                DrawMarker<Pages>(dc, TidyMarkerBox(box, it->markerWidth), *it);
            else if (options.handles && it->children > 0)
                DrawHandle(dc, TidyHandle(box, lineHeight));
        }
    }
}

// The overlap-free layout too small for its texts, in device units: boxes
// without text, and where pages are narrower than a box can be drawn, runs
// of marks, a folded page's marker grey beside it; grey lines, of which one
// stands for all that fall on the same pixels, and none where they would
// lie closer than every second pixel; the marked pages on top. The rows keep
// their height however small the drawing.
template <class Pages, class P>
void DrawTidyOutline(CDC* dc, const TidyLayoutOf<P>& layout, const std::vector<PlacedMark<P>>& marks,
                     const LeftOut<P>& leftOut)
{
    using Laid = LaidPageOf<P>;
    const double scale = dc->GetScale();
    dc->SetScale(1.0);
    const CRect clip = dc->GetClipBox();
    auto device = [scale](int x) { return static_cast<int>(std::floor(x * scale)); };
    auto deviceEnd = [scale](int x) { return static_cast<int>(std::ceil(x * scale)); };
    // Rows spread apart get boxes high enough to be seen as boxes.
    const int pitch = static_cast<int>(layout.rowPitch * scale);
    const int boxHeight =
        std::max({3, static_cast<int>(std::lround((layout.lineHeight + 2) * scale)), std::min(8, pitch / 3)});
    auto rowTop = [&](std::size_t d) { return device(layout.RowTop(d) - 1); };
    constexpr COLORREF kRunColor = RGB(70, 70, 70);
    constexpr COLORREF kMarkerRunColor = RGB(170, 170, 170);
    constexpr COLORREF kLineColor = RGB(150, 150, 150);

    std::vector<std::pair<CRect, const PageMark*>> marked;
    for (std::size_t d = 0; d < layout.levels.size(); ++d) {
        const std::vector<Laid>& level = layout.levels[d];
        const int top = rowTop(d);

        if (d > 0) {
            const int fromY = rowTop(d - 1) + boxHeight;
            if (top > fromY && fromY <= clip.bottom && clip.top <= top) {
                auto it = std::partition_point(level.begin(), level.end(), [&](const Laid& laid) {
                    return deviceEnd(std::max(laid.parentX, laid.centreX)) < clip.left;
                });
                const auto end = std::partition_point(it, level.end(), [&](const Laid& laid) {
                    return device(std::min(laid.parentX, laid.centreX)) <= clip.right;
                });
                // Lines closer together than a pixel or two fill the row
                // between the levels: they are not drawn.
                if (2 * (end - it) > clip.Width())
                    it = end;
                const COLORREF pen = dc->SetPenColor(kLineColor);
                CPoint last{INT_MIN, INT_MIN};
                for (; it != end; ++it) {
                    const CPoint line{device(it->parentX), device(it->centreX)};
                    if ((line.x == last.x && line.y == last.y) || leftOut.Line(it->page))
                        continue;
                    last = line;
                    dc->MoveTo(line.x, fromY);
                    dc->LineTo(line.y, top);
                }
                dc->SetPenColor(pen);
            }
        }

        if (top > clip.bottom || top + boxHeight < clip.top)
            continue;
        auto it = std::partition_point(level.begin(), level.end(), [&](const Laid& laid) {
            return deviceEnd(tidylayout::BoxExtent<Pages>(layout, laid).right) < clip.left;
        });
        // A run of pages or of markers, too narrow each to be drawn alone.
        struct Run {
            int left = 0;
            int right = 0;
            bool marker = false;
            bool open = false;
        } run;
        auto flush = [&] {
            if (run.open)
                dc->FillSolidRect(run.left, top, run.right - run.left, boxHeight, run.marker ? kMarkerRunColor : kRunColor);
            run.open = false;
        };
        auto draw = [&](int left, int right, bool marker) {
            right = std::max(left + 1, right);
            if (right - left >= kLeastBoxUnits) {
                flush();
                const unsigned brush = dc->SetBrushColor(marker ? kMarkerRunColor : RGB(255, 255, 255));
                dc->Rectangle(left, top, right, top + boxHeight);
                dc->SetBrushColor(brush);
                return;
            }
            if (run.open && run.marker == marker && left <= run.right) {
                run.right = std::max(run.right, right);
                return;
            }
            flush();
            run = Run{left, right, marker, true};
        };
        marked.clear();
        for (; it != level.end(); ++it) {
            const tidylayout::Extent extent = tidylayout::BoxExtent<Pages>(layout, *it);
            const int left = device(extent.left);
            if (left > clip.right)
                break;
            if (leftOut.Page(it->page))
                continue;
            const int halfWidth = (layout.slotWidth * Pages::Count(it->page)) / 2;
            const int boxRight = std::max(left + 1, deviceEnd(it->centreX + halfWidth + 2));
            if (const PageMark* mark = MarkOf(marks, it->page))
                marked.emplace_back(CRect{left, top, boxRight, top + boxHeight}, mark);
            draw(left, boxRight, false);
            if (it->folded)
                draw(boxRight, deviceEnd(extent.right), true);
        }
        flush();
        // The marked pages stand out of the runs, a few units wide at least.
        for (const auto& [box, pageMark] : marked) {
            const PageStyle style = StyleOf(pageMark->role);
            const int middle = (box.left + box.right) / 2;
            const int half = std::max(2, box.Width() / 2);
            dc->FillSolidRect(middle - half - 1, box.top - 1, 2 * half + 2, box.Height() + 2, style.frame);
            dc->FillSolidRect(middle - half, box.top, 2 * half, box.Height(), style.fill);
        }
    }
    dc->SetScale(scale);
}

}  // namespace treedrawing

// The overlap-free layout, as `layout` places the pages: with their texts
// where they can be read, else in outline (see the levels of detail
// above). The pages of a level lie from left to right, so those in the area
// being painted are found by bisection.
// Pages in `leftOut` are not drawn, nor their lines up to their parents;
// the lines up to the pages in `linesLeftOut` are not drawn either.
template <class Pages, class P>
void DrawTidy(CDC* dc, const TidyLayoutOf<P>& layout, const std::vector<PlacedMark<P>>& marks,
              const std::type_identity_t<std::unordered_set<P>>* leftOut = nullptr,
              const std::type_identity_t<std::unordered_set<P>>* linesLeftOut = nullptr,
              const TidyDrawingOptions& options = {})
{
    const treedrawing::LeftOut<P> left{leftOut, linesLeftOut};
    if (layout.lineHeight * dc->GetScale() >= kLeastTextUnits)
        treedrawing::DrawTidyDetails<Pages>(dc, layout, marks, options, left);
    else
        treedrawing::DrawTidyOutline<Pages>(dc, layout, marks, left);
}
