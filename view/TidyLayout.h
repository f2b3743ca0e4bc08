// The overlap-free ("tidy") layout of a tree, for any kind of page: the live
// tree's pages or the sketch of a tree as it stood at a past step. The
// leaves lie side by side in key order with a gap between two, each inner
// page is centred over the leaves below it, one row per level.
//
// Folding: a page whose subtree is folded keeps its place, and right beside
// it, on its row, a marker stands for everything below it; nothing is laid
// out below it, so folding narrows the tree, and no row waits for room on
// the next. A folded tree is laid out subtree by subtree: each subtree as
// narrow as it can be, and the subtrees of a page's children pushed
// together until, on some row they share, only the gap is left between them
// (so that a shallow subtree beside a deep one takes no room below its own
// rows). A tree without a fold comes out the same as with the leaves side
// by side. While the tree is folded around a focus, a page on the way to
// the focus stands where the row of its children lies centred under the row
// of it and its siblings, so that the rows around the way share one middle
// and the picture is about as wide as its widest row.
//
// Folding or unfolding one page (FoldTidy, UnfoldTidy) changes only the
// subtrees that contain it and moves the others as a whole: the result is
// the layout made afresh, for a part of its cost. (A layout folded around a
// focus is made afresh: it is small.)
//
// `Pages` tells what the layout needs of a page reference `P`:
//   static int Count(P page);           its number of keys
//   static bool IsLeaf(P page);         whether it has no children
//   static P Child(P page, int i);      child i, 0 <= i <= Count(page)
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/core/Types.h"

// One page placed by the tidy layout.
template <class P>
struct LaidPageOf {
    P page;
    int centreX;     // the middle of its box
    int parentX;     // where its line leaves the parent's box; the root has none
    int firstChild;  // the index of its first child in the next level, -1 when none is laid out
    int childrenAt = 0;  // where in the next level its children begin, or would begin
    std::uint8_t children = 0;  // how many pages of the next level are its children
    bool folded = false;        // its subtree folded into the marker beside it
    bool focus = false;         // on the way to the focus
    std::uint8_t levelsBelow = 0;  // a folded page's: the levels its marker stands for,
    std::uint16_t keysBelow = 0;   // the keys,
    std::uint16_t markerWidth = 0; // and the marker's width
};

// What a marker's text ("▸ 1.234 Schlüssel, 4 Ebenen") needs across: its
// words without the numbers (with "Ebene" for one level), a digit, and the
// separator between the groups of three digits.
struct TidyMarkerSizes {
    int words = 0;
    int wordsForOne = 0;
    int digit = 0;
    int dot = 0;
};

// The width of the marker of `keys` and `levels` below a folded page, a
// few units beside its text.
inline int MarkerWidth(const TidyMarkerSizes& sizes, int keys, int levels)
{
    int digits = 1;
    for (int k = keys; k >= 10; k /= 10)
        ++digits;
    const int dots = (digits - 1) / 3;
    const int levelDigits = levels >= 10 ? 2 : 1;
    return (levels == 1 ? sizes.wordsForOne : sizes.words) + (digits + levelDigits) * sizes.digit + dots * sizes.dot + 12;
}

// What lies below a page: the keys of its children's subtrees, and their
// levels.
template <class Pages, class P>
int KeysBelow(P page)
{
    if (Pages::IsLeaf(page))
        return 0;
    int keys = 0;
    for (int i = 0; i <= Pages::Count(page); ++i) {
        const P child = Pages::Child(page, i);
        keys += Pages::Count(child) + KeysBelow<Pages>(child);
    }
    return keys;
}

template <class Pages, class P>
int LevelsBelow(P page)
{
    int levels = 0;
    for (; !Pages::IsLeaf(page); page = Pages::Child(page, 0))
        ++levels;
    return levels;
}

// The tidy layout of a tree for one text size: the pages of each level from
// left to right, which is the order of their keys.
template <class P>
struct TidyLayoutOf {
    int slotWidth = 0;    // one key's slot
    int lineHeight = 0;   // one line of text
    TidyMarkerSizes markers;  // what a marker's text needs
    int rowPitch = 0;     // from one row's top to the next (a level's row, then the row of its lines)
    std::vector<std::vector<LaidPageOf<P>>> levels;
    CSize canvas;         // the canvas it needs
    bool aroundFocus = false;  // some pages lie on the way to a focus

    // Where the boxes of `level` begin, and the gap left between two boxes.
    int RowTop(std::size_t level) const { return static_cast<int>(2 * level + 1) * rowPitch; }
    int Gap() const { return std::max(8, slotWidth / 2); }
};

namespace tidylayout {

// The left and right edge of a box, or of what a subtree holds on one row.
struct Extent {
    int left;
    int right;
};

inline int FloorHalf(int n) { return n >= 0 ? n / 2 : -((1 - n) / 2); }

// The extent of `laid`'s box, with the frame around it, and of a folded
// page's marker beside it, which shares the box's right edge.
template <class Pages, class P>
Extent BoxExtent(const TidyLayoutOf<P>& layout, const LaidPageOf<P>& laid)
{
    // A page takes its slots' whole width, as the leaves side by side do.
    const int width = layout.slotWidth * Pages::Count(laid.page);
    const int left = laid.centreX - width / 2 - 2;
    if (laid.folded)
        return Extent{left, laid.centreX + width / 2 + 2 - 1 + laid.markerWidth};
    return Extent{left, left + width + 4};
}

// The canvas's height for the levels laid out and the row pitch: a margin
// of one row below the lowest.
template <class P>
int CanvasHeight(const TidyLayoutOf<P>& layout)
{
    const std::size_t levels = layout.levels.size();
    return levels == 0 ? 0 : static_cast<int>(2 * levels) * layout.rowPitch + layout.lineHeight;
}

// The outline of a subtree row by row, its first row its root's box;
// relative to the root's middle while it is being placed.
using Contour = std::vector<Extent>;

// Places the subtrees of `contours` (of one page's children, left to right)
// as close as the gap lets them: `offsets` gets each one's middle relative
// to the first's, `together` the outline of them all.
inline void PushTogether(const std::vector<const Contour*>& contours, int gap, std::vector<int>& offsets,
                         Contour& together)
{
    offsets.assign(contours.size(), 0);
    together = *contours.front();
    for (std::size_t c = 1; c < contours.size(); ++c) {
        const Contour& next = *contours[c];
        const std::size_t common = std::min(together.size(), next.size());
        int shift = INT_MIN;
        for (std::size_t k = 0; k < common; ++k)
            shift = std::max(shift, together[k].right + gap - next[k].left);
        offsets[c] = shift;
        for (std::size_t k = 0; k < next.size(); ++k) {
            if (k < together.size())
                together[k].right = shift + next[k].right;
            else
                together.push_back(Extent{shift + next[k].left, shift + next[k].right});
        }
    }
}

// The middle of a page over children pushed together: halfway between the
// left edge of the first leaf below the first child and the right edge of
// the last leaf below the last child (`leaves`, each relative to its
// child's middle), so that a page stays where it is when its children
// pass keys or pages among themselves.
inline int MiddleOver(const std::vector<Extent>& leaves, const std::vector<int>& offsets)
{
    return FloorHalf(offsets.front() + leaves.front().left + offsets.back() + leaves.back().right);
}

// The first leaf's left edge and the last leaf's right edge below the item
// at `index` of `level`, as it lies now (a folded page is a leaf here).
template <class Pages, class P>
Extent LeavesAt(const TidyLayoutOf<P>& layout, std::size_t level, int index)
{
    std::size_t d = level;
    int first = index;
    while (layout.levels[d][static_cast<std::size_t>(first)].children > 0) {
        first = layout.levels[d][static_cast<std::size_t>(first)].childrenAt;
        ++d;
    }
    const int left = BoxExtent<Pages>(layout, layout.levels[d][static_cast<std::size_t>(first)]).left;
    d = level;
    int last = index;
    while (layout.levels[d][static_cast<std::size_t>(last)].children > 0) {
        const LaidPageOf<P>& laid = layout.levels[d][static_cast<std::size_t>(last)];
        last = laid.childrenAt + laid.children - 1;
        ++d;
    }
    return Extent{left, BoxExtent<Pages>(layout, layout.levels[d][static_cast<std::size_t>(last)]).right};
}



// The outline of the subtree at `index` of `level`, as it lies now.
template <class Pages, class P>
Contour ContourAt(const TidyLayoutOf<P>& layout, std::size_t level, int index)
{
    Contour contour;
    const auto& items = layout.levels[level];
    const LaidPageOf<P>& root = items[static_cast<std::size_t>(index)];
    contour.push_back(BoxExtent<Pages>(layout, root));
    int a = index;
    int b = index + 1;
    for (std::size_t k = level; a < b; ++k) {
        const auto& row = layout.levels[k];
        const LaidPageOf<P>& first = row[static_cast<std::size_t>(a)];
        const LaidPageOf<P>& last = row[static_cast<std::size_t>(b - 1)];
        int na = 0;
        int nb = 0;
        if (k + 1 < layout.levels.size()) {
            na = first.childrenAt;
            nb = last.childrenAt + last.children;
        }
        if (na >= nb)
            break;
        const auto& next = layout.levels[k + 1];
        contour.push_back(Extent{BoxExtent<Pages>(layout, next[static_cast<std::size_t>(na)]).left,
                                 BoxExtent<Pages>(layout, next[static_cast<std::size_t>(nb - 1)]).right});
        a = na;
        b = nb;
    }
    return contour;
}

// Where the lines of the children of `parent` leave it: at the gap between
// the keys around each child, or at the box's edge for the first and the
// last child.
template <class Pages, class P>
void PlaceLines(const TidyLayoutOf<P>& layout, const LaidPageOf<P>& parent, std::vector<LaidPageOf<P>>& next)
{
    if (parent.children == 0)
        return;
    const int slotsLeft = parent.centreX - (layout.slotWidth * Pages::Count(parent.page)) / 2;
    for (int i = 0; i < parent.children; ++i)
        next[static_cast<std::size_t>(parent.childrenAt + i)].parentX = slotsLeft + i * layout.slotWidth;
}

// Moves the subtree at `index` of `level` by `dx`.
template <class P>
void Shift(TidyLayoutOf<P>& layout, std::size_t level, int index, int dx)
{
    if (dx == 0)
        return;
    int a = index;
    int b = index + 1;
    for (std::size_t k = level; k < layout.levels.size() && a < b; ++k) {
        auto& row = layout.levels[k];
        for (int i = a; i < b; ++i) {
            row[static_cast<std::size_t>(i)].centreX += dx;
            row[static_cast<std::size_t>(i)].parentX += dx;
        }
        const int na = row[static_cast<std::size_t>(a)].childrenAt;
        const int nb = row[static_cast<std::size_t>(b - 1)].childrenAt + row[static_cast<std::size_t>(b - 1)].children;
        a = na;
        b = nb;
    }
}

// The one child among `count` from `at` of `level` on the way to the focus,
// relative to `at`; -1 for none, or for more than one.
template <class P>
int FocusChild(const std::vector<LaidPageOf<P>>& level, int at, int count)
{
    int focus = -1;
    for (int c = 0; c < count; ++c) {
        if (!level[static_cast<std::size_t>(at + c)].focus)
            continue;
        if (focus >= 0)
            return -1;
        focus = c;
    }
    return focus;
}

// The parent of the item at `index` of `level` > 0, in the level above.
template <class P>
int ParentIndex(const TidyLayoutOf<P>& layout, std::size_t level, int index)
{
    const auto& above = layout.levels[level - 1];
    const auto it = std::partition_point(above.begin(), above.end(), [index](const LaidPageOf<P>& laid) {
        return laid.childrenAt + laid.children <= index;
    });
    return static_cast<int>(it - above.begin());
}

// The subtree at `index` of `level` has a new outline, `contour` (relative
// to its middle): places it and every subtree around it again, up to the
// root, and moves what did not change in itself as a whole.
template <class Pages, class P>
void ReplaceFrom(TidyLayoutOf<P>& layout, std::size_t level, int index, Contour contour)
{
    const int gap = layout.Gap();
    // Going up: each ancestor's children pushed together again, each
    // child's middle relative to its parent's.
    struct Step {
        int parent;                // the ancestor's index in its level
        std::vector<int> relative; // its children's middles, relative to its own
    };
    std::vector<Step> steps(level);
    int child = index;
    // The leaves below the changed subtree, relative to its middle, going up
    // as the contour does.
    Extent leaves = LeavesAt<Pages>(layout, level, index);
    leaves.left -= layout.levels[level][static_cast<std::size_t>(index)].centreX;
    leaves.right -= layout.levels[level][static_cast<std::size_t>(index)].centreX;
    for (std::size_t d = level; d > 0; --d) {
        const int parent = ParentIndex(layout, d, child);
        const LaidPageOf<P>& above = layout.levels[d - 1][static_cast<std::size_t>(parent)];
        std::vector<Contour> siblings(static_cast<std::size_t>(above.children));
        std::vector<const Contour*> contours;
        std::vector<Extent> childLeaves;
        for (int c = 0; c < above.children; ++c) {
            const int at = above.childrenAt + c;
            if (at == child) {
                contours.push_back(&contour);
                childLeaves.push_back(leaves);
                continue;
            }
            Contour& own = siblings[static_cast<std::size_t>(c)];
            own = ContourAt<Pages>(layout, d, at);
            const int middle = layout.levels[d][static_cast<std::size_t>(at)].centreX;
            for (Extent& e : own) {
                e.left -= middle;
                e.right -= middle;
            }
            contours.push_back(&own);
            Extent below = LeavesAt<Pages>(layout, d, at);
            childLeaves.push_back(Extent{below.left - middle, below.right - middle});
        }
        std::vector<int> offsets;
        Contour together;
        PushTogether(contours, gap, offsets, together);
        const int middle = MiddleOver(childLeaves, offsets);
        leaves = Extent{offsets.front() + childLeaves.front().left - middle,
                        offsets.back() + childLeaves.back().right - middle};
        Step& step = steps[d - 1];
        step.parent = parent;
        for (const int offset : offsets)
            step.relative.push_back(offset - middle);
        LaidPageOf<P> alone = above;
        alone.centreX = 0;
        Contour outline{BoxExtent<Pages>(layout, alone)};
        for (const Extent& e : together)
            outline.push_back(Extent{e.left - middle, e.right - middle});
        contour = std::move(outline);
        child = parent;
    }

    // The root where the leftmost of everything keeps the gap from the
    // canvas's edge, then going down, each ancestor's children in their new
    // places, those beside the way moved whole.
    int leftmost = INT_MAX;
    int rightmost = INT_MIN;
    for (const Extent& e : contour) {
        leftmost = std::min(leftmost, e.left);
        rightmost = std::max(rightmost, e.right);
    }
    const int rootMiddle = gap - leftmost;
    auto& root = layout.levels[0][0];
    if (level == 0) {
        Shift(layout, 0, 0, rootMiddle - root.centreX);
        root.parentX = 0;
    } else {
        root.centreX = rootMiddle;
        root.parentX = 0;
    }
    for (std::size_t d = 0; d < level; ++d) {
        const Step& step = steps[d];
        const LaidPageOf<P> parent = layout.levels[d][static_cast<std::size_t>(step.parent)];
        const int onTheWay = d + 1 < level ? steps[d + 1].parent : index;
        for (int c = 0; c < parent.children; ++c) {
            const int at = parent.childrenAt + c;
            LaidPageOf<P>& laid = layout.levels[d + 1][static_cast<std::size_t>(at)];
            const int middle = parent.centreX + step.relative[static_cast<std::size_t>(c)];
            if (at == onTheWay && d + 1 < level)
                laid.centreX = middle;
            else
                Shift(layout, d + 1, at, middle - laid.centreX);
        }
        PlaceLines<Pages>(layout, parent, layout.levels[d + 1]);
    }
    layout.canvas = CSize{rootMiddle + rightmost + gap, CanvasHeight(layout)};
}

// Marks `laid` folded, with what its marker says and needs.
template <class Pages, class P>
void FoldItem(const TidyMarkerSizes& markers, LaidPageOf<P>& laid)
{
    laid.folded = true;
    laid.children = 0;
    laid.firstChild = -1;
    laid.keysBelow = static_cast<std::uint16_t>(KeysBelow<Pages>(laid.page));
    laid.levelsBelow = static_cast<std::uint8_t>(LevelsBelow<Pages>(laid.page));
    laid.markerWidth = static_cast<std::uint16_t>(MarkerWidth(markers, laid.keysBelow, laid.levelsBelow));
}

// Builds the levels below `root`: a page that `folded(page, level)` folds
// has nothing below it; a page that `folded.OnFocus(page)` says
// lies on the way to the focus, where the rule has that, is marked so. The
// root lies at level `firstLevel` of the tree. Says whether anything was
// folded, and whether anything lies on the way to a focus.
struct Built {
    bool folded = false;
    bool focus = false;
};

template <class Pages, class P, class Folded>
Built BuildLevels(P root, int firstLevel, const TidyMarkerSizes& markers, const Folded& folded,
                  std::vector<std::vector<LaidPageOf<P>>>& levels)
{
    using Laid = LaidPageOf<P>;
    Built built;
    auto onFocus = [&](P page) {
        if constexpr (requires { folded.OnFocus(page); })
            return folded.OnFocus(page);
        else
            return false;
    };
    // The levels' vectors of the layout made before keep their room.
    std::size_t used = 1;
    if (levels.empty())
        levels.emplace_back();
    levels.front().assign(1, Laid{root, 0, 0, -1});
    for (int d = 0;; ++d) {
        if (levels.size() <= used)
            levels.emplace_back();
        std::vector<Laid>& next = levels[used];
        next.clear();
        std::vector<Laid>& level = levels[used - 1];
        for (Laid& parent : level) {
            parent.childrenAt = static_cast<int>(next.size());
            if (Pages::IsLeaf(parent.page))
                continue;
            if (folded(parent.page, firstLevel + d)) {
                FoldItem<Pages>(markers, parent);
                built.folded = true;
                continue;
            }
            parent.firstChild = parent.childrenAt;
            parent.children = static_cast<std::uint8_t>(Pages::Count(parent.page) + 1);
            for (int i = 0; i <= Pages::Count(parent.page); ++i) {
                next.push_back(Laid{Pages::Child(parent.page, i), 0, 0, -1});
                if (onFocus(next.back().page)) {
                    next.back().focus = true;
                    built.focus = true;
                }
            }
        }
        if (next.empty())
            break;
        ++used;
    }
    levels.resize(used);
    return built;
}

// Places the levels of a tree without a fold: the leaves side by side, a
// gap between two, then each level above centred over the leaves below it:
// over the span from its first leaf's left edge to its last leaf's right
// edge.
template <class Pages, class P>
void PlaceLeavesSideBySide(TidyLayoutOf<P>& layout)
{
    using Laid = LaidPageOf<P>;
    const int slotWidth = layout.slotWidth;
    const int gap = layout.Gap();
    std::vector<std::vector<std::pair<int, int>>> spans(layout.levels.size());
    int x = gap;
    for (Laid& leaf : layout.levels.back()) {
        // Each leaf takes its slots' whole width, so that where a leaf lies
        // depends on how many keys lie left of it, not on how they are
        // shared out (a key passed from one leaf to its neighbour moves no
        // other leaf). Centred over its leaves, a page stays in place when
        // its children pass keys or pages among themselves.
        const int width = slotWidth * Pages::Count(leaf.page);
        leaf.centreX = x + 2 + width / 2;
        spans.back().emplace_back(x, x + width + 4);
        x += width + 4 + gap;
    }
    for (std::size_t d = layout.levels.size() - 1; d-- > 0;) {
        const std::vector<std::pair<int, int>>& below = spans[d + 1];
        for (Laid& parent : layout.levels[d]) {
            const auto first = static_cast<std::size_t>(parent.childrenAt);
            const auto last = static_cast<std::size_t>(parent.childrenAt + parent.children - 1);
            const std::pair<int, int> span{below[first].first, below[last].second};
            parent.centreX = (span.first + span.second) / 2;
            spans[d].push_back(span);
        }
    }
    for (std::size_t d = 0; d + 1 < layout.levels.size(); ++d) {
        for (const Laid& parent : layout.levels[d])
            PlaceLines<Pages>(layout, parent, layout.levels[d + 1]);
    }
    layout.canvas = CSize{x, CanvasHeight(layout)};
}

// Places the levels of a folded tree subtree by subtree, from the lowest
// level up, then every middle from the root down.
template <class Pages, class P>
void PlaceSubtrees(TidyLayoutOf<P>& layout)
{
    using Laid = LaidPageOf<P>;
    const int gap = layout.Gap();
    // The outlines of one level's subtrees, relative to their middles, one
    // after the other; `starts` says where each begins; and the first leaf's
    // left edge and the last leaf's right edge below each.
    struct Outlines {
        std::vector<Extent> extents;
        std::vector<std::size_t> starts;
        std::vector<Extent> leaves;
    };
    std::vector<Outlines> outlines(layout.levels.size());
    std::vector<Contour> children;
    std::vector<const Contour*> pointers;
    std::vector<Extent> childLeaves;
    std::vector<int> offsets;
    Contour together;
    for (std::size_t d = layout.levels.size(); d-- > 0;) {
        Outlines& own = outlines[d];
        std::vector<Laid>& level = layout.levels[d];
        own.starts.reserve(level.size() + 1);
        own.leaves.reserve(level.size());
        for (Laid& laid : level) {
            own.starts.push_back(own.extents.size());
            Laid alone = laid;
            alone.centreX = 0;
            own.extents.push_back(BoxExtent<Pages>(layout, alone));
            if (laid.children == 0) {
                own.leaves.push_back(own.extents.back());
                continue;
            }
            const Outlines& below = outlines[d + 1];
            children.resize(static_cast<std::size_t>(laid.children));
            pointers.clear();
            childLeaves.clear();
            for (int c = 0; c < laid.children; ++c) {
                const std::size_t at = static_cast<std::size_t>(laid.childrenAt + c);
                children[static_cast<std::size_t>(c)].assign(below.extents.begin() + static_cast<std::ptrdiff_t>(below.starts[at]),
                                                             below.extents.begin() + static_cast<std::ptrdiff_t>(below.starts[at + 1]));
                pointers.push_back(&children[static_cast<std::size_t>(c)]);
                childLeaves.push_back(below.leaves[at]);
            }
            std::vector<Laid>& next = layout.levels[d + 1];
            // The child on the way to the focus stands where its children's
            // row lies centred under the row of it and its siblings.
            if (const int t = FocusChild(next, laid.childrenAt, laid.children); t >= 0) {
                Contour& way = children[static_cast<std::size_t>(t)];
                if (way.size() >= 2) {
                    int left = 0;
                    int right = 0;
                    for (int c = 0; c < laid.children; ++c) {
                        const Extent box = children[static_cast<std::size_t>(c)].front();
                        if (c < t)
                            left += box.right - box.left + gap;
                        else if (c > t)
                            right += box.right - box.left + gap;
                    }
                    const Extent row = way[1];
                    const int middle =
                        std::clamp(FloorHalf(row.left + row.right) + FloorHalf(left - right), row.left, row.right);
                    for (std::size_t k = 1; k < way.size(); ++k) {
                        way[k].left -= middle;
                        way[k].right -= middle;
                    }
                    childLeaves[static_cast<std::size_t>(t)].left -= middle;
                    childLeaves[static_cast<std::size_t>(t)].right -= middle;
                    const Laid& child = next[static_cast<std::size_t>(laid.childrenAt + t)];
                    std::vector<Laid>& grandchildren = layout.levels[d + 2];
                    for (int g = 0; g < child.children; ++g)
                        grandchildren[static_cast<std::size_t>(child.childrenAt + g)].centreX -= middle;
                }
            }
            PushTogether(pointers, gap, offsets, together);
            const int middle = MiddleOver(childLeaves, offsets);
            for (int c = 0; c < laid.children; ++c)
                next[static_cast<std::size_t>(laid.childrenAt + c)].centreX = offsets[static_cast<std::size_t>(c)] - middle;
            for (const Extent& e : together)
                own.extents.push_back(Extent{e.left - middle, e.right - middle});
            own.leaves.push_back(Extent{offsets.front() + childLeaves.front().left - middle,
                                        offsets.back() + childLeaves.back().right - middle});
        }
        own.starts.push_back(own.extents.size());
    }
    int leftmost = INT_MAX;
    int rightmost = INT_MIN;
    for (const Extent& e : outlines[0].extents) {
        leftmost = std::min(leftmost, e.left);
        rightmost = std::max(rightmost, e.right);
    }
    layout.levels[0][0].centreX = gap - leftmost;
    for (std::size_t d = 0; d + 1 < layout.levels.size(); ++d) {
        std::vector<Laid>& next = layout.levels[d + 1];
        for (const Laid& parent : layout.levels[d]) {
            for (int c = 0; c < parent.children; ++c)
                next[static_cast<std::size_t>(parent.childrenAt + c)].centreX += parent.centreX;
            PlaceLines<Pages>(layout, parent, next);
        }
    }
    layout.canvas = CSize{gap - leftmost + rightmost + gap, CanvasHeight(layout)};
}

template <class P>
void StartLayout(TidyLayoutOf<P>& layout, int slotWidth, int lineHeight, const TidyMarkerSizes& markers)
{
    layout.slotWidth = slotWidth;
    layout.lineHeight = lineHeight;
    layout.markers = markers;
    layout.aroundFocus = false;
    if (layout.rowPitch < lineHeight)
        layout.rowPitch = lineHeight;
    layout.canvas = CSize{};
}

}  // namespace tidylayout

// Lays out the tree below `root` for slots and rows of that size, every
// page unfolded; a tree without a key has no pages and no canvas. (It keeps
// what the layout knew of markers' texts.)
template <class Pages, class P>
void LayOutTidy(P root, int slotWidth, int lineHeight, TidyLayoutOf<P>& layout)
{
    using namespace tidylayout;
    StartLayout(layout, slotWidth, lineHeight, layout.markers);
    if (root == nullptr || Pages::Count(root) == 0) {
        layout.levels.clear();
        return;
    }
    BuildLevels<Pages>(root, 0, layout.markers, [](P, int) { return false; }, layout.levels);
    PlaceLeavesSideBySide<Pages>(layout);
}

// The same with the subtrees of the pages that `folded(page, level)` folds
// (it is asked for inner pages only, the root at level 0) folded into
// markers, whose texts need `markers`.
template <class Pages, class P, class Folded>
void LayOutTidy(P root, int slotWidth, int lineHeight, const TidyMarkerSizes& markers, const Folded& folded,
                TidyLayoutOf<P>& layout)
{
    using namespace tidylayout;
    StartLayout(layout, slotWidth, lineHeight, markers);
    if (root == nullptr || Pages::Count(root) == 0) {
        layout.levels.clear();
        return;
    }
    const Built built = BuildLevels<Pages>(root, 0, markers, folded, layout.levels);
    layout.aroundFocus = built.focus;
    if (built.folded || built.focus)
        PlaceSubtrees<Pages>(layout);
    else
        PlaceLeavesSideBySide<Pages>(layout);
}

// Sets the distance from one row to the next (at least a line of text),
// which moves the rows and not the pages across.
template <class P>
void SetRowPitch(TidyLayoutOf<P>& layout, int rowPitch)
{
    layout.rowPitch = std::max(rowPitch, layout.lineHeight);
    layout.canvas.cy = tidylayout::CanvasHeight(layout);
}

// Folds the subtree of the unfolded inner page at `index` of `level` into a
// marker, as laying the tree out afresh would; false, with nothing changed,
// for a layout folded around a focus.
template <class Pages, class P>
bool FoldTidy(TidyLayoutOf<P>& layout, std::size_t level, int index)
{
    using namespace tidylayout;
    using Laid = LaidPageOf<P>;
    const Laid& folding = layout.levels[level][static_cast<std::size_t>(index)];
    if (layout.aroundFocus || folding.folded || folding.children == 0)
        return false;
    // Its descendants, level by level, and what each level keeps.
    std::vector<std::pair<int, int>> ranges;  // of levels level + 1, level + 2, ...
    int a = folding.childrenAt;
    int b = folding.childrenAt + folding.children;
    for (std::size_t k = level + 1; k < layout.levels.size() && a < b; ++k) {
        ranges.emplace_back(a, b);
        const auto& row = layout.levels[k];
        const int na = row[static_cast<std::size_t>(a)].childrenAt;
        const int nb = row[static_cast<std::size_t>(b - 1)].childrenAt + row[static_cast<std::size_t>(b - 1)].children;
        a = na;
        b = nb;
    }
    for (std::size_t r = ranges.size(); r-- > 0;) {
        const std::size_t k = level + 1 + r;
        auto& row = layout.levels[k];
        const auto [from, to] = ranges[r];
        // What the next level lost below this range.
        const int lost = r + 1 < ranges.size() ? ranges[r + 1].second - ranges[r + 1].first : 0;
        row.erase(row.begin() + from, row.begin() + to);
        for (std::size_t i = static_cast<std::size_t>(from); i < row.size(); ++i) {
            row[i].childrenAt -= lost;
            if (row[i].firstChild >= 0)
                row[i].firstChild -= lost;
        }
    }
    const int removed = ranges.front().second - ranges.front().first;
    auto& own = layout.levels[level];
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < own.size(); ++i) {
        own[i].childrenAt -= removed;
        if (own[i].firstChild >= 0)
            own[i].firstChild -= removed;
    }
    Laid& folded = own[static_cast<std::size_t>(index)];
    FoldItem<Pages>(layout.markers, folded);
    while (!layout.levels.empty() && layout.levels.back().empty())
        layout.levels.pop_back();
    Laid alone = folded;
    alone.centreX = 0;
    Contour contour{BoxExtent<Pages>(layout, alone)};
    ReplaceFrom<Pages>(layout, level, index, std::move(contour));
    return true;
}

// Unfolds the folded page at `index` of `level`: its subtree as `sub`, the
// layout of that page alone (LayOutTidy with the page as the root and its
// own folds, for the same text size), comes below it; false, with nothing
// changed, for a layout folded around a focus.
template <class Pages, class P>
bool UnfoldTidy(TidyLayoutOf<P>& layout, std::size_t level, int index, const TidyLayoutOf<P>& sub)
{
    using namespace tidylayout;
    using Laid = LaidPageOf<P>;
    if (layout.aroundFocus || sub.aroundFocus || !layout.levels[level][static_cast<std::size_t>(index)].folded ||
        sub.levels.size() < 2)
        return false;
    const int shift = layout.levels[level][static_cast<std::size_t>(index)].centreX - sub.levels[0][0].centreX;
    // Where each level of the subtree goes, and where the level below its
    // lowest begins: where the page's children would begin, then in each
    // level where the children of what follows begin.
    const std::size_t depth = sub.levels.size();
    std::vector<int> at(depth + 1, 0);
    {
        at[1] = layout.levels[level][static_cast<std::size_t>(index)].childrenAt;
        for (std::size_t s = 2; s <= depth; ++s) {
            const std::size_t k = level + s - 1;
            if (k >= layout.levels.size())
                at[s] = 0;
            else if (at[s - 1] < static_cast<int>(layout.levels[k].size()))
                at[s] = layout.levels[k][static_cast<std::size_t>(at[s - 1])].childrenAt;
            else
                at[s] = k + 1 < layout.levels.size() ? static_cast<int>(layout.levels[k + 1].size()) : 0;
        }
    }
    while (layout.levels.size() < level + sub.levels.size())
        layout.levels.emplace_back();
    for (std::size_t s = 1; s < depth; ++s) {
        const std::size_t k = level + s;
        auto& row = layout.levels[k];
        const int below = s + 1 < depth ? static_cast<int>(sub.levels[s + 1].size()) : 0;
        const int nextAt = at[s + 1];
        for (std::size_t i = static_cast<std::size_t>(at[s]); i < row.size(); ++i) {
            row[i].childrenAt += below;
            if (row[i].firstChild >= 0)
                row[i].firstChild += below;
        }
        std::vector<Laid> items = sub.levels[s];
        for (Laid& laid : items) {
            laid.centreX += shift;
            laid.parentX += shift;
            laid.childrenAt += nextAt;
            if (laid.firstChild >= 0)
                laid.firstChild += nextAt;
        }
        row.insert(row.begin() + at[s], items.begin(), items.end());
    }
    auto& own = layout.levels[level];
    const int added = static_cast<int>(sub.levels[1].size());
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < own.size(); ++i) {
        own[i].childrenAt += added;
        if (own[i].firstChild >= 0)
            own[i].firstChild += added;
    }
    Laid& unfolded = own[static_cast<std::size_t>(index)];
    unfolded.folded = false;
    unfolded.keysBelow = 0;
    unfolded.levelsBelow = 0;
    unfolded.markerWidth = 0;
    unfolded.children = static_cast<std::uint8_t>(added);
    unfolded.firstChild = unfolded.childrenAt;
    Contour contour = ContourAt<Pages>(layout, level, index);
    for (Extent& e : contour) {
        e.left -= unfolded.centreX;
        e.right -= unfolded.centreX;
    }
    ReplaceFrom<Pages>(layout, level, index, std::move(contour));
    return true;
}
