// Checks of a key tree for tests and fuzzing: every structural invariant,
// plain recursive walks to compare the cursors with, and the cursors' own
// output as a list. For trees of every half-page size N.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "tree/Mirvak.h"
#include "tree/TreeCursor.h"

namespace treecheck {

template <int N>
using TreeOf = Mirvak<std::uint16_t, N>;
using KeyLevel = std::pair<std::uint16_t, int>;  // a key and the level of its page

namespace detail {

struct Walk {
    std::vector<const void*> seen;  // every page visited, to find one reached twice
    int leafDepth = -1;
    std::string error;
};

template <class Page>
std::string Where(const Page* page, int depth)
{
    constexpr int most = static_cast<int>(std::extent_v<decltype(Page::keys)>) - 1;
    std::string keys;
    for (int i = 1; i <= page->count && i <= most; ++i)
        keys += (i > 1 ? " " : "") + std::to_string(page->keys[i]);
    return "page [" + keys + "] at depth " + std::to_string(depth);
}

// Keys of `page` must lie strictly between lo and hi where they are set.
template <int N>
void CheckPage(const typename TreeOf<N>::Page* page, int depth, std::optional<unsigned> lo,
               std::optional<unsigned> hi, Walk& w)
{
    if (!w.error.empty())
        return;
    // 65,536 keys fill at most 16 levels (a 2-3 tree); deeper means a cycle.
    if (depth > 16) {
        w.error = Where(page, depth) + " lies deeper than any tree can grow";
        return;
    }
    w.seen.push_back(page);
    const int minKeys = depth == 0 ? 0 : TreeOf<N>::kHalfPage;
    if (page->count < minKeys || page->count > TreeOf<N>::kMaxKeys) {
        w.error = Where(page, depth) + " holds " + std::to_string(page->count) + " keys";
        return;
    }
    for (int i = 1; i <= page->count; ++i) {
        const unsigned key = page->keys[i];
        if ((i > 1 && page->keys[i - 1] >= page->keys[i]) || (lo && key <= *lo) || (hi && key >= *hi)) {
            w.error = Where(page, depth) + ": key " + std::to_string(key) + " out of order";
            return;
        }
    }
    const bool leaf = page->children[0] == nullptr;
    for (int i = 0; i <= page->count; ++i) {
        if ((page->children[i] == nullptr) != leaf) {
            w.error = Where(page, depth) + ": child " + std::to_string(i) + (leaf ? " set in a leaf" : " missing");
            return;
        }
    }
    if (leaf) {
        if (w.leafDepth < 0)
            w.leafDepth = depth;
        else if (w.leafDepth != depth)
            w.error = Where(page, depth) + " is a leaf, another leaf lies at depth " + std::to_string(w.leafDepth);
        return;
    }
    for (int i = 0; i <= page->count; ++i) {
        const std::optional<unsigned> l = i == 0 ? lo : std::optional<unsigned>(page->keys[i]);
        const std::optional<unsigned> h = i == page->count ? hi : std::optional<unsigned>(page->keys[i + 1]);
        CheckPage<N>(page->children[i], depth + 1, l, h, w);
    }
}

template <class Page>
void InOrder(const Page* page, int level, std::vector<KeyLevel>& out)
{
    if (page == nullptr)
        return;
    InOrder(page->children[0], level + 1, out);
    for (int i = 1; i <= page->count; ++i) {
        out.emplace_back(page->keys[i], level);
        InOrder(page->children[i], level + 1, out);
    }
}

template <class Page>
void ByLevel(const Page* page, int level, std::vector<std::vector<KeyLevel>>& levels)
{
    if (page == nullptr || page->count == 0)
        return;
    if (static_cast<int>(levels.size()) <= level)
        levels.resize(static_cast<std::size_t>(level) + 1);
    for (int i = 1; i <= page->count; ++i)
        levels[static_cast<std::size_t>(level)].emplace_back(page->keys[i], level);
    for (int i = 0; i <= page->count; ++i)
        ByLevel(page->children[i], level + 1, levels);
}

}  // namespace detail

// "" when the tree keeps every invariant, otherwise the first violation found:
// root present; n..2n keys in every page but the root, 0..2n in the root;
// strictly ascending keys within pages and across the tree; children all null
// in leaves and all set elsewhere; leaves at one depth; no page reachable
// twice; an empty root without a child.
template <int N>
std::string Check(const TreeOf<N>& tree)
{
    if (tree.root == nullptr)
        return "root is null";
    if (tree.root->count == 0 && tree.root->children[0] != nullptr)
        return "empty root has a child";
    detail::Walk w;
    detail::CheckPage<N>(tree.root, 0, std::nullopt, std::nullopt, w);
    if (!w.error.empty())
        return w.error;
    std::sort(w.seen.begin(), w.seen.end());
    if (std::adjacent_find(w.seen.begin(), w.seen.end()) != w.seen.end())
        return "a page is reachable twice";
    return {};
}

// Every key with its level, in order, by plain recursion.
template <int N>
std::vector<KeyLevel> RecursiveInOrder(const TreeOf<N>& tree)
{
    std::vector<KeyLevel> out;
    out.reserve(static_cast<std::size_t>(tree.CountKeys(tree.root)));
    detail::InOrder(tree.root, 0, out);
    return out;
}

// Every key with its level, level by level and left to right, by plain
// recursion.
template <int N>
std::vector<KeyLevel> RecursiveLevelOrder(const TreeOf<N>& tree)
{
    std::vector<std::vector<KeyLevel>> levels;
    detail::ByLevel(tree.root, 0, levels);
    std::vector<KeyLevel> out;
    for (const auto& level : levels)
        out.insert(out.end(), level.begin(), level.end());
    return out;
}

// What a cursor hands out from Start to its end.
template <class Cursor, int N>
std::vector<KeyLevel> CursorWalk(const TreeOf<N>& tree)
{
    std::vector<KeyLevel> out;
    out.reserve(static_cast<std::size_t>(tree.CountKeys(tree.root)));
    Cursor cursor(&tree);
    cursor.Start();
    while (!cursor.AtEnd()) {
        out.emplace_back(cursor.CurrentKey(), cursor.CurrentLevel());
        cursor.Next();
    }
    return out;
}

// Every page in pre-order with its address, count, keys and child addresses:
// equal before and after exactly when no page, count or pointer changed.
template <int N>
std::string Layout(const TreeOf<N>& tree)
{
    using Page = typename TreeOf<N>::Page;
    std::ostringstream out;
    auto describe = [&out](const Page* page, const auto& self) -> void {
        out << static_cast<const void*>(page) << " " << page->count << " [";
        for (int i = 1; i <= page->count; ++i)
            out << ' ' << page->keys[i];
        out << " ] (";
        for (int i = 0; i <= page->count; ++i)
            out << ' ' << static_cast<const void*>(page->children[i]);
        out << " )\n";
        for (int i = 0; i <= page->count; ++i) {
            if (page->children[i] != nullptr)
                self(page->children[i], self);
        }
    };
    describe(tree.root, describe);
    return out.str();
}

// The number of levels, following children[0] from the root page.
template <int N>
int Height(const TreeOf<N>& tree)
{
    int height = 1;
    for (const auto* p = tree.root; p->children[0] != nullptr; p = p->children[0])
        ++height;
    return height;
}

}  // namespace treecheck
