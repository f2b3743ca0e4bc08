// Sketches: a tree's shape as plain values, from which the tree as it stood
// at any step of its history is rebuilt.
//
// - TreeSketch: the keys and children of every page, no pointers into the
//   tree; SketchOf copies a tree into one, SketchText writes one in
//   brackets, "[30] ([10 20] [40 50 60])".
// - PageAt: the page of a sketch at a path of child slots.
// - ApplyStep: carries one step out on a sketch, so that the tree as it
//   stood at any step of an operation follows from the sketch taken before
//   it and its steps.
//
// Standard library only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "tree/KeyList.h"
#include "tree/TreeObserver.h"

template <class Key>
struct TreeSketch {
    std::vector<Key> keys;              // ascending
    std::vector<TreeSketch> children;   // none for a leaf, keys.size() + 1 otherwise

    bool operator==(const TreeSketch&) const = default;
};

// The page reached from `root` through the child slots of `path`, one per
// level; null when the path leads nowhere.
template <class Key>
TreeSketch<Key>* PageAt(TreeSketch<Key>& root, std::span<const std::int8_t> path)
{
    TreeSketch<Key>* page = &root;
    for (const std::int8_t slot : path) {
        if (slot < 0 || static_cast<std::size_t>(slot) >= page->children.size())
            return nullptr;
        page = &page->children[static_cast<std::size_t>(slot)];
    }
    return page;
}

template <class Key>
const TreeSketch<Key>* PageAt(const TreeSketch<Key>& root, std::span<const std::int8_t> path)
{
    return PageAt(const_cast<TreeSketch<Key>&>(root), path);
}

namespace treesketch_detail {

// The sketch of `page` and those below it made in `sketch`, on the pages it
// has where they fit.
template <class Key, class Page>
void SketchPageInto(const Page* page, TreeSketch<Key>& sketch)
{
    sketch.keys.assign(page->keys + 1, page->keys + 1 + page->count);
    if (page->count > 0 && page->children[0] != nullptr) {
        sketch.children.resize(static_cast<std::size_t>(page->count) + 1);
        for (int i = 0; i <= page->count; ++i)
            SketchPageInto(page->children[i], sketch.children[static_cast<std::size_t>(i)]);
    } else {
        sketch.children.clear();
    }
}

// The first `depth` child slots on the way to `place`.
inline std::span<const std::int8_t> PathOf(const PagePlace& place, int depth)
{
    const auto taken = static_cast<std::size_t>(std::clamp(depth, 0, kTreeMostLevels));
    return std::span<const std::int8_t>(place.path.data(), taken);
}

template <class Key>
bool Holds(const TreeSketch<Key>& page, const PageKeys<Key>& keys)
{
    return page.keys == KeyListOf(keys);
}

}  // namespace treesketch_detail

// The shape of `tree` (a Mirvak) as it is now; made in `sketch`, on the
// pages it has where they fit (which a sketch made anew has to take).
template <class Tree, class Key>
void SketchInto(const Tree& tree, TreeSketch<Key>& sketch)
{
    treesketch_detail::SketchPageInto(tree.root, sketch);
}

template <class Tree>
auto SketchOf(const Tree& tree)
{
    TreeSketch<std::remove_cvref_t<decltype(tree.root->keys[1])>> sketch;
    SketchInto(tree, sketch);
    return sketch;
}

// The sketch written in brackets, children in parentheses:
//   [30] ([10 20] [40 50 60])
template <class Key>
std::string SketchText(const TreeSketch<Key>& sketch)
{
    std::string out = BracketedKeys(sketch.keys);
    if (!sketch.children.empty()) {
        out += " (";
        for (std::size_t i = 0; i < sketch.children.size(); ++i) {
            if (i > 0)
                out += ' ';
            out += SketchText(sketch.children[i]);
        }
        out += ')';
    }
    return out;
}

// Carries out `step` on `sketch`, which must be the tree as it stood just
// before the step, by the rules of the step's half-page size n. False, with
// the sketch unchanged or partly changed, when the step does not fit the
// sketch (its pages or keys are not there).
//
// A split leaves the rising key and the new page in the page above, which
// may then hold 2n + 1 keys until its own split, the next step; a split of
// the root makes the new root at once, and the Neue Wurzel step that
// follows changes nothing more.
template <class Key>
bool ApplyStep(TreeSketch<Key>& sketch, const TreeStep<Key>& step)
{
    using namespace treesketch_detail;
    using Sketch = TreeSketch<Key>;
    const int level = step.page.level;
    const int n = step.halfPage;
    if (n < 1 || n > kMostHalfPage)
        return false;
    const auto half = static_cast<std::size_t>(n);
    Sketch* page = PageAt(sketch, PathOf(step.page, level));
    if (page == nullptr)
        return false;
    switch (step.kind) {
    case TreeStepKind::Present:
    case TreeStepKind::NotFound:
        return Holds(*page, step.keys);
    case TreeStepKind::NewRoot:
        return level == 0 && page->keys.size() == 1 && page->keys[0] == step.key;
    case TreeStepKind::Inserted: {
        const auto at = static_cast<std::size_t>(step.slot - 1);
        if (!Holds(*page, step.keys) || !page->children.empty() || at > page->keys.size())
            return false;
        page->keys.insert(page->keys.begin() + static_cast<std::ptrdiff_t>(at), step.key);
        return true;
    }
    case TreeStepKind::Split: {
        // A leaf takes the placed key now; a page above a split has taken
        // its item already.
        if (page->children.empty() && page->keys.size() == 2 * half && step.slot >= 0 &&
            static_cast<std::size_t>(step.slot) <= 2 * half)
            page->keys.insert(page->keys.begin() + step.slot, step.other);
        if (page->keys != KeyListOf(step.keys) || page->keys.size() != 2 * half + 1 ||
            (!page->children.empty() && page->children.size() != 2 * half + 2))
            return false;
        const auto cut = static_cast<std::ptrdiff_t>(half);
        Sketch right;
        right.keys.assign(page->keys.begin() + cut + 1, page->keys.end());
        const Key rising = page->keys[half];
        page->keys.resize(half);
        if (!page->children.empty()) {
            right.children.assign(std::make_move_iterator(page->children.begin() + cut + 1),
                                  std::make_move_iterator(page->children.end()));
            page->children.resize(half + 1);
        }
        if (level == 0) {
            Sketch grown;
            grown.keys.push_back(rising);
            grown.children.push_back(std::move(sketch));
            grown.children.push_back(std::move(right));
            sketch = std::move(grown);
            return true;
        }
        Sketch* parent = PageAt(sketch, PathOf(step.page, level - 1));
        const auto slot = static_cast<std::size_t>(step.page.path[static_cast<std::size_t>(level - 1)]);
        parent->keys.insert(parent->keys.begin() + static_cast<std::ptrdiff_t>(slot), rising);
        parent->children.insert(parent->children.begin() + static_cast<std::ptrdiff_t>(slot) + 1, std::move(right));
        return true;
    }
    case TreeStepKind::Removed: {
        const auto at = static_cast<std::size_t>(step.slot - 1);
        if (!Holds(*page, step.keys) || !page->children.empty() || at >= page->keys.size())
            return false;
        page->keys.erase(page->keys.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }
    case TreeStepKind::Replaced: {
        Sketch* leaf = PageAt(sketch, PathOf(step.second, step.second.level));
        const auto at = static_cast<std::size_t>(step.slot - 1);
        if (leaf == nullptr || !Holds(*page, step.keys) || !Holds(*leaf, step.secondKeys) || leaf->keys.empty() ||
            at >= page->keys.size())
            return false;
        page->keys[at] = leaf->keys.back();
        leaf->keys.pop_back();
        return true;
    }
    case TreeStepKind::Borrowed:
    case TreeStepKind::Merged: {
        if (level == 0)
            return false;
        Sketch* parent = PageAt(sketch, PathOf(step.page, level - 1));
        const bool rightSide = step.side == TreeSide::Right;
        const auto s = static_cast<std::size_t>(step.slot);
        const std::size_t t = rightSide ? s + 1 : s - 1;
        if (step.slot < 0 || t >= parent->children.size() || s >= parent->children.size())
            return false;
        Sketch& a = parent->children[s];
        Sketch& b = parent->children[t];
        const std::size_t separator = rightSide ? s : s - 1;
        if (!Holds(a, step.keys) || !Holds(b, step.secondKeys) || parent->keys[separator] != step.key)
            return false;
        // k keys leave the neighbour in a borrow, none in a merge.
        const int lent = KeysToLend(static_cast<std::int16_t>(b.keys.size()), n);
        if ((step.kind == TreeStepKind::Borrowed) != (lent > 0))
            return false;
        if (step.kind == TreeStepKind::Borrowed) {
            // The separator comes down into a, the k - 1 keys of b nearest to
            // it follow, and b's k-th nearest key rises in its place; the
            // k children of b nearest to a move over.
            const auto k = static_cast<std::ptrdiff_t>(lent);
            const bool inner = !b.children.empty();
            if (rightSide) {
                if (b.keys[static_cast<std::size_t>(k - 1)] != step.other)
                    return false;
                a.keys.push_back(parent->keys[separator]);
                a.keys.insert(a.keys.end(), b.keys.begin(), b.keys.begin() + (k - 1));
                parent->keys[separator] = b.keys[static_cast<std::size_t>(k - 1)];
                b.keys.erase(b.keys.begin(), b.keys.begin() + k);
                if (inner) {
                    a.children.insert(a.children.end(), std::make_move_iterator(b.children.begin()),
                                      std::make_move_iterator(b.children.begin() + k));
                    b.children.erase(b.children.begin(), b.children.begin() + k);
                }
            } else {
                const auto m = static_cast<std::ptrdiff_t>(b.keys.size());
                if (b.keys[static_cast<std::size_t>(m - k)] != step.other)
                    return false;
                a.keys.insert(a.keys.begin(), parent->keys[separator]);
                a.keys.insert(a.keys.begin(), b.keys.begin() + (m - k + 1), b.keys.end());
                parent->keys[separator] = b.keys[static_cast<std::size_t>(m - k)];
                b.keys.resize(static_cast<std::size_t>(m - k));
                if (inner) {
                    a.children.insert(a.children.begin(), std::make_move_iterator(b.children.begin() + (m - k + 1)),
                                      std::make_move_iterator(b.children.end()));
                    b.children.resize(static_cast<std::size_t>(m - k + 1));
                }
            }
            return true;
        }
        Sketch& kept = rightSide ? a : b;
        Sketch& gone = rightSide ? b : a;
        kept.keys.push_back(parent->keys[separator]);
        kept.keys.insert(kept.keys.end(), gone.keys.begin(), gone.keys.end());
        kept.children.insert(kept.children.end(), std::make_move_iterator(gone.children.begin()),
                             std::make_move_iterator(gone.children.end()));
        const std::size_t goneSlot = rightSide ? t : s;
        parent->keys.erase(parent->keys.begin() + static_cast<std::ptrdiff_t>(separator));
        parent->children.erase(parent->children.begin() + static_cast<std::ptrdiff_t>(goneSlot));
        return true;
    }
    case TreeStepKind::RootDropped: {
        if (level != 0 || !sketch.keys.empty() || sketch.children.size() != 1)
            return false;
        Sketch child = std::move(sketch.children.front());
        sketch = std::move(child);
        return true;
    }
    }
    return false;
}

