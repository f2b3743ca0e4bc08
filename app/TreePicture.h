// Pictures of the tree at some moment of its history: the tree's shape as
// it stood then, with marks that say what each page and key is doing.
//
// A mark names its page by its place in the tree (the child slots from the
// root down), so that the same mark means the same on the live tree, on a
// past step, in print and in an export. Each page's mark has a role, and so
// has each key it sets off; the drawing gives every role its own look.
//
// Every step has two pictures: before it (PictureBefore: the pages about to
// change, the keys about to move) and after it (PictureAfter: the pages the
// step produced). StepOutcome says in words what the step left behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tree/TreeObserver.h"
#include "tree/TreeSketch.h"

// What a marked page is doing.
enum class PageRole : std::uint8_t {
    Concerned,  // a page the step or the search is about
    Overfull,   // a page with one key too many, about to split
    Underfull,  // a page left with too few keys
    Neighbour,  // the neighbour that lends a key or merges
    Parent,     // the parent whose key comes down or goes up
    Result,     // a page as the step left it
};

// What a marked key is doing.
enum class KeyRole : std::uint8_t {
    Inserted,    // the key inserted
    Found,       // the key found, or already there
    Removed,     // the key removed
    Rising,      // the key going up into the parent
    Descending,  // the key coming down from the parent
};

// A key set off on its page; keys are unique in a tree, so the key itself
// says which.
struct KeyMark {
    std::uint16_t key;
    KeyRole role;

    bool operator==(const KeyMark&) const = default;
};

struct PageMark {
    std::vector<std::int8_t> path;  // child slots from the root down
    std::vector<KeyMark> keys;
    PageRole role = PageRole::Concerned;

    bool operator==(const PageMark&) const = default;
};

// A tree as it stood at some moment, with its marks, and the half-page size
// of that tree (a page holds up to twice as many keys, one more while it
// splits).
struct TreePicture {
    TreeSketch<std::uint16_t> sketch;
    std::vector<PageMark> marks;
    int halfPage = 2;
};

// The picture of `step` on `before`, the tree as it stood just before it:
// the pages it is about to change, the keys about to move. A leaf about to
// split is shown with the key that makes it over-full.
TreePicture PictureBefore(TreeSketch<std::uint16_t> before, const TreeStep<std::uint16_t>& step);

// The picture of `step` on `after`, the tree as it stood just after it: the
// pages it produced, the keys that moved.
TreePicture PictureAfter(TreeSketch<std::uint16_t> after, const TreeStep<std::uint16_t>& step);

// The pages `step` left behind in `after`, for example
//   → [14 15], Elternseite [12 16], Nachbar [17 18]
std::string StepOutcome(const TreeSketch<std::uint16_t>& after, const TreeStep<std::uint16_t>& step);
