// What a Mirvak tree tells an observer while it inserts or removes a key:
// one TreeStep for each thing it does, in the order it does them.
//
// Contract
// - An observer is any object with
//       void Begin(TreeOperation operation, const Key& key);
//       void Step(const TreeStep<Key>& step);
//   handed to Mirvak::Insert(key, observer) or Mirvak::Remove(key, observer).
//   Begin comes first, before the tree changes or allocates anything, and
//   may throw (the operation then does not happen). Step must not throw: it
//   comes in the middle of the operation, and the tree does not expect it
//   to. StepRecorder shows how: it makes room in Begin.
// - Each step is reported just before the tree carries it out, so every page
//   named in it is alive at that moment (a page that a merge frees or that
//   the root gives up is freed right after its step), and a tree read during
//   Step is the tree as it stood before that step.
// - Steps come in the algorithm's order. Insert: Vorhanden, or Eingefügt, or
//   a cascade of Teilung from the leaf upward, ended by Neue Wurzel when the
//   root split. Remove: Nicht gefunden, or Entfernt, or Ersetzt; then the
//   repairs bottom-up (Ausgleich or Verschmelzung, one per level at most);
//   then Wurzel entfällt when the root was emptied by a merge. A Teilung whose
//   rising key finds room in the page above has no step of its own for
//   that: the next step, if any, is that page's own Teilung.
// - Steps name pages by a PagePlace: the page's address, which it keeps for
//   its whole life and which nothing else holds while it lives, and where it
//   stands: its level and the child slots taken from the root down to it.
//   Keys of pages are copies (PageKeys, 0-based), taken before the step.
// - The steps, applied in order to the tree as it was before the operation,
//   give the tree after it; each step carries what that needs, so a picture
//   of any step can be drawn later from the steps alone (see TreeSketch.h).
//
// What each kind of step carries ("page" and "second" are PagePlaces, "keys"
// and "secondKeys" the pages' keys before the step; fields not named are
// left empty):
//
//   kind         key            other          slot                page                second
//   Present      the key        -              its position        the page holding it -
//   Inserted     the key        -              its new position    the leaf            -
//   Split        the rising key the key placed the gap r it takes  the over-full page  the new page (id only)
//                keys: the 2n + 1 keys in order, the placed key among them; the page keeps
//                keys[0..n - 1], the new page takes keys[n + 1..2n], keys[n] rises
//   NewRoot      the rising key -              -                   the root page       the page that takes the
//                                                                                      old root's keys (id only)
//                keys: what the root keeps before it moves (its left half)
//   NotFound     the key        -              where it would be   the last page searched
//   Removed      the key        -              its position        the leaf            -
//   Replaced     the key        its predecessor its position       the inner page      the leaf it comes from
//   Borrowed     the key coming the key going  s: the page's slot  the page with too   the neighbour
//                down           up             in its parent       few keys
//   Merged       the key coming -              s, as above         the page with too   the neighbour
//                down                                              few keys
//   RootDropped  -              -              -                   the old root        its only child, the new root
//
// Steps are of one type for trees of every half-page size n, and every step
// gives the n of the tree that took it. Borrowed
// and Merged also give the side of the neighbour (TreeSide::Right when the
// page has a right neighbour, else Left) and the parent's address; the page
// holds n - 1 keys. A borrow takes k = KeysToLend(neighbour's keys, n) keys
// from the neighbour: "other" is its k-th key counted from the page, which
// rises, and the k - 1 keys before it follow the key coming down into the
// page. A merge with the right neighbour keeps the page and frees the
// neighbour; a merge with the left neighbour keeps the neighbour and frees
// the page.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

enum class TreeOperation : std::uint8_t { Insert, Remove };

enum class TreeStepKind : std::uint8_t {
    Present,      // Vorhanden
    Inserted,     // Eingefügt
    Split,        // Teilung
    NewRoot,      // Neue Wurzel
    NotFound,     // Nicht gefunden
    Removed,      // Entfernt
    Replaced,     // Ersetzt
    Borrowed,     // Ausgleich
    Merged,       // Verschmelzung
    RootDropped,  // Wurzel entfällt
};

enum class TreeSide : std::uint8_t { None, Right, Left };

// The half-page sizes a tree can have are 1 to this.
inline constexpr int kMostHalfPage = 4;

// The most levels a tree of half-page size n can reach. A tree of h levels
// has at least 1 + 2 * ((n + 1)^(h - 1) - 1) / n pages of at least 32 bytes
// each: for n = 2 and h = 40 that is 3^39 pages, for n = 1 and h = 60 it is
// 2^60 - 1, more than a 64-bit address space holds.
constexpr int TreeMostLevels(int halfPage)
{
    return halfPage == 1 ? 60 : 40;
}

// The most levels of a tree of any half-page size.
inline constexpr int kTreeMostLevels = TreeMostLevels(1);

// How many keys a neighbour of `neighbourKeys` keys lends a page left with
// n - 1 keys: (neighbourKeys - n + 1) / 2, so 0 (a merge) for a neighbour of
// n keys, and 1 for any neighbour of more when n = 2.
constexpr std::int16_t KeysToLend(std::int16_t neighbourKeys, int halfPage)
{
    return static_cast<std::int16_t>((neighbourKeys - halfPage + 1) / 2);
}

// Where a page stands at the moment of a step.
struct PagePlace {
    const void* id = nullptr;                           // the page's address
    std::int16_t level = 0;                             // 0 for the root page
    std::array<std::int8_t, kTreeMostLevels> path{};  // path[i]: the child slot taken at level i, for i < level
};

// A copy of a page's keys, 0-based: up to 2n + 1, the keys of a page that
// is about to split.
template <class Key>
struct PageKeys {
    std::int16_t count = 0;
    std::array<Key, 2 * kMostHalfPage + 1> keys{};  // keys[0..count - 1]
};

template <class Key>
struct TreeStep {
    TreeStepKind kind = TreeStepKind::Present;
    Key key{};
    Key other{};
    TreeSide side = TreeSide::None;
    std::int8_t halfPage = 2;  // n of the tree that took the step
    std::int16_t slot = 0;
    PagePlace page;
    PagePlace second;
    const void* parent = nullptr;  // Borrowed, Merged: the parent of page and second
    PageKeys<Key> keys;
    PageKeys<Key> secondKeys;
};

// The most steps one operation reports: a split or a repair per level and
// three more.
inline constexpr int kMostStepsPerOperation = kTreeMostLevels + 3;

// The observer of a tree that nobody watches; the tree leaves out all the
// work of reporting for it.
struct NoStepObserver {
    template <class Key>
    void Begin(TreeOperation, const Key&)
    {
    }
    template <class Recorded>
    void Step(const Recorded&)
    {
    }
};

// Keeps every step, and for every operation where its steps begin.
template <class Key>
class StepRecorder {
public:
    struct Operation {
        TreeOperation operation;
        Key key;
        std::size_t firstStep;  // index into steps
    };

    std::vector<Operation> operations;
    std::vector<TreeStep<Key>> steps;

    void Begin(TreeOperation operation, const Key& key)
    {
        if (operations.capacity() == operations.size())
            operations.reserve(2 * operations.size() + 16);
        if (steps.capacity() - steps.size() < static_cast<std::size_t>(kMostStepsPerOperation))
            steps.reserve(2 * steps.capacity() + kMostStepsPerOperation);
        operations.push_back(Operation{operation, key, steps.size()});
    }

    // Never reallocates: Begin made room for the whole operation.
    void Step(const TreeStep<Key>& step) { steps.push_back(step); }

    // The steps of operation i, where they are kept: the first of them is
    // steps[operations[i].firstStep]. Valid until the recorder begins
    // another operation or is cleared.
    std::span<const TreeStep<Key>> StepsOf(std::size_t i) const
    {
        const std::size_t from = operations[i].firstStep;
        const std::size_t to = i + 1 < operations.size() ? operations[i + 1].firstStep : steps.size();
        return std::span<const TreeStep<Key>>(steps).subspan(from, to - from);
    }

    void Clear()
    {
        operations.clear();
        steps.clear();
    }
};
