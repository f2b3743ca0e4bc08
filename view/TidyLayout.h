// The overlap-free ("tidy") layout of a tree, for any kind of page: the live
// tree's pages or the sketch of a tree as it stood at a past step. The
// leaves lie side by side in key order with a gap between two, each inner
// page is centred over the leaves below it, one row per level.
//
// `Pages` tells what the layout needs of a page reference `P`:
//   static int Count(P page);           its number of keys
//   static bool IsLeaf(P page);         whether it has no children
//   static P Child(P page, int i);      child i, 0 <= i <= Count(page)
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/core/Types.h"

// One page placed by the tidy layout.
template <class P>
struct LaidPageOf {
    P page;
    int centreX;     // the middle of its box
    int parentX;     // where its line leaves the parent's box; the root has none
    int firstChild;  // the index of its first child in the next level, -1 for a leaf
};

// The tidy layout of a tree for one text size: the pages of each level from
// left to right, which is the order of their keys.
template <class P>
struct TidyLayoutOf {
    int slotWidth = 0;   // one key's slot
    int lineHeight = 0;  // one row
    std::vector<std::vector<LaidPageOf<P>>> levels;
    CSize canvas;        // the canvas it needs
};

// Lays out the tree below `root` for slots and rows of that size; a tree
// without a key has no pages and no canvas.
template <class Pages, class P>
void LayOutTidy(P root, int slotWidth, int lineHeight, TidyLayoutOf<P>& layout)
{
    using Laid = LaidPageOf<P>;
    layout.slotWidth = slotWidth;
    layout.lineHeight = lineHeight;
    layout.levels.clear();
    layout.canvas = CSize{};
    if (root == nullptr || Pages::Count(root) == 0)
        return;

    // The pages level by level, each level from left to right.
    layout.levels.push_back({Laid{root, 0, 0, -1}});
    while (!Pages::IsLeaf(layout.levels.back().front().page)) {
        std::vector<Laid> next;
        for (Laid& parent : layout.levels.back()) {
            parent.firstChild = static_cast<int>(next.size());
            for (int i = 0; i <= Pages::Count(parent.page); ++i)
                next.push_back(Laid{Pages::Child(parent.page, i), 0, 0, -1});
        }
        layout.levels.push_back(std::move(next));
    }

    // The leaves side by side, a gap between two, then each level above
    // centred over the leaves below it: over the span from its first leaf's
    // left edge to its last leaf's right edge.
    const int gap = std::max(8, slotWidth / 2);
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
            const auto first = static_cast<std::size_t>(parent.firstChild);
            const auto last = static_cast<std::size_t>(parent.firstChild + Pages::Count(parent.page));
            const std::pair<int, int> span{below[first].first, below[last].second};
            parent.centreX = (span.first + span.second) / 2;
            spans[d].push_back(span);
        }
    }
    // Each line leaves its parent at the gap between the keys around the
    // child, or at the box's edge for the first and the last child.
    for (std::size_t d = 0; d + 1 < layout.levels.size(); ++d) {
        std::vector<Laid>& children = layout.levels[d + 1];
        for (const Laid& parent : layout.levels[d]) {
            const int slotsLeft = parent.centreX - (slotWidth * Pages::Count(parent.page)) / 2;
            for (int i = 0; i <= Pages::Count(parent.page); ++i)
                children[static_cast<std::size_t>(parent.firstChild + i)].parentX = slotsLeft + i * slotWidth;
        }
    }
    layout.canvas = CSize{x, static_cast<int>(2 * layout.levels.size() + 1) * lineHeight};
}
