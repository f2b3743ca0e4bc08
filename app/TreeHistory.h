// The operations carried out on a document's tree since its history began,
// and what it takes to show any step of any of them again.
//
// Only the operations are kept (four bytes each), and every so many of them
// an image of the tree as it stood before them (TreeImage.h, a few bytes a
// key). To show an operation's steps, or the tree before it, the history
// makes a tree of its own again from the nearest image and replays the
// operations between: what that costs grows with the tree, not with the
// history. Going on from where it stands (the next operation, the next step)
// costs one operation. The steps of the newest operation are kept as the
// live tree took them.
//
// Images are taken after an operation, at most every kSpacingKeys-th part of
// the tree's keys and at least kLeastSpacing operations apart, so that they
// take about as much memory per operation as the operations themselves, and
// replaying between two costs no more than making a tree from an image.
//
// The history falls into stretches, each of one half-page size: it begins
// with one, and a tree rebuilt at another size (Rebuilt) begins the next,
// with an image of its own. Every image knows its stretch and its size, so
// an operation is always replayed on a tree of the size it was carried out
// at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "app/AnyTree.h"
#include "tree/Mirvak.h"
#include "tree/TreeImage.h"
#include "tree/TreeObserver.h"
#include "tree/TreeSketch.h"

class TreeHistory {
public:
    using Key = std::uint16_t;
    using Tree = AnyTree;
    using Step = TreeStep<Key>;

    struct Operation {
        Key key;
        TreeOperation operation;
    };

    static constexpr std::size_t kLeastSpacing = 256;
    static constexpr std::size_t kSpacingKeys = 16;

    TreeHistory() = default;
    TreeHistory(const TreeHistory&) = delete;
    TreeHistory& operator=(const TreeHistory&) = delete;

    // Begins afresh with `tree` as it stands.
    void Begin(const Tree& tree);
    // The live tree has been rebuilt at half-page size `halfPage`: `image`
    // is the tree as it now stands before the next operation, the start of
    // a new stretch. Needs no memory beyond what Reserve made room for.
    void Rebuilt(TreeImage<Key> image, int halfPage) noexcept;

    // Room for the next operation, asked before the live tree changes: may
    // throw std::bad_alloc, and nothing has changed then.
    void Reserve();
    // The operation carried out on the live tree, `after` as it now stands,
    // and the steps it took. Needs no memory beyond what Reserve made room
    // for; an image it cannot take is left out.
    void Add(TreeOperation operation, Key key, std::span<const Step> steps, const Tree& after) noexcept;

    std::size_t Size() const { return m_operations.size(); }
    Operation At(std::size_t i) const { return m_operations[i]; }
    // Where the newest stretch begins: the first operation carried out on
    // the tree as it was last begun or rebuilt.
    std::size_t StretchBegin() const { return m_images[m_stretchImage].before; }
    // The half-page size of the tree operation `i` is carried out on
    // (`i` == Size(): of the tree as it stands now).
    int HalfPageAt(std::size_t i) const;

    // The steps operation `i` took; valid until the next call of StepsOf,
    // SketchBefore, Add or Begin. The steps of the last few operations asked
    // for are kept.
    std::span<const Step> StepsOf(std::size_t i);
    // The tree as it stood just before operation `i` (`i` == Size(): as it
    // stands now).
    TreeSketch<Key> SketchBefore(std::size_t i);
    // The same, made in `sketch` on the pages it has where they fit.
    void SketchBefore(std::size_t i, TreeSketch<Key>& sketch);

private:
    struct Image {
        std::size_t before;  // the operation it stands before
        TreeImage<Key> image;
        int halfPage;        // of the tree it was taken of
        std::size_t stretch; // counted from the history's beginning
    };

    // The newest image at or before operation `i`.
    std::vector<Image>::const_iterator ImageFor(std::size_t i) const;

    // Brings m_scratch to the tree as it stood just before operation `i`.
    void MoveScratchTo(std::size_t i);

    std::vector<Operation> m_operations;
    std::vector<Image> m_images;  // by `before`, ascending; the first stands before operation 0
    std::size_t m_stretchImage = 0;  // the image the newest stretch begins with
    std::vector<Step> m_newest;   // the steps of the newest operation
    std::size_t m_keys = 0;       // the live tree's keys after the newest operation

    Tree m_scratch;                  // a tree as it stood before operation m_scratchAt
    std::size_t m_scratchAt = 0;
    std::size_t m_scratchStretch = 0;  // and the stretch it belongs to
    bool m_scratchValid = false;
    // The steps of the operations replayed last, the most recent first.
    struct Replayed {
        std::size_t operation;
        std::vector<Step> steps;
    };
    static constexpr std::size_t kReplayedKept = 8;
    std::vector<Replayed> m_replayed;
    StepRecorder<Key> m_recorder;    // records an operation replayed
};
