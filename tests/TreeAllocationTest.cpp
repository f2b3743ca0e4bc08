// What the tree and its cursors allocate and free, counted through the test
// binary's global operator new and delete. Each measured stretch makes no
// allocation of its own, so the counts are the tree's alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "tests/support/AllocationCounter.h"
#include "tests/support/BracketTree.h"
#include "tests/support/HalfPages.h"
#include "tests/support/TreeCheck.h"
#include "tree/Mirvak.h"
#include "tree/TreeCursor.h"

namespace {

using Tree = Mirvak<std::uint16_t>;
using Page = Tree::Page;

std::vector<std::uint16_t> Shuffled(std::size_t n, std::uint32_t seed)
{
    std::vector<std::uint16_t> keys(n);
    std::iota(keys.begin(), keys.end(), std::uint16_t{0});
    std::shuffle(keys.begin(), keys.end(), std::mt19937(seed));
    return keys;
}

template <class AnyPage>
std::int64_t Pages(const AnyPage* page)
{
    if (page == nullptr)
        return 0;
    std::int64_t n = 1;
    for (int i = 0; i <= page->count; ++i)
        n += Pages(page->children[i]);
    return n;
}

// Pages per level, the root's level first.
template <class AnyPage>
void PagesPerLevel(const AnyPage* page, std::size_t level, std::vector<std::int64_t>& out)
{
    if (page == nullptr)
        return;
    if (out.size() <= level)
        out.resize(level + 1);
    ++out[level];
    for (int i = 0; i <= page->count; ++i)
        PagesPerLevel(page->children[i], level + 1, out);
}

TEST(TreeAllocation, DestructorFreesEveryPage)
{
    for (std::size_t size : {0u, 1u, 4u, 5u, 300u, 65536u}) {
        const std::vector<std::uint16_t> keys = Shuffled(size, 7);
        const std::int64_t before = alloccount::Live();
        std::int64_t held = 0;
        {
            Tree tree;
            for (std::uint16_t k : keys)
                tree.Insert(k);
            held = alloccount::Live() - before;
            EXPECT_EQ(held, Pages(tree.root)) << size << " keys";
        }
        EXPECT_EQ(alloccount::Live(), before) << size << " keys";
    }
}

TEST(TreeAllocation, ClearFreesAllButTheRootPage)
{
    const std::vector<std::uint16_t> keys = Shuffled(1000, 8);
    const std::int64_t before = alloccount::Live();
    auto tree = std::make_unique<Tree>();
    const std::int64_t withTree = alloccount::Live();
    Page* const root = tree->root;

    tree->Clear();  // empty: nothing to free
    EXPECT_EQ(alloccount::Live(), withTree);

    for (std::uint16_t k : keys)
        tree->Insert(k);
    ASSERT_GE(treecheck::Height(*tree), 3);
    tree->Clear();
    EXPECT_EQ(alloccount::Live(), withTree);
    EXPECT_EQ(tree->root, root);
    EXPECT_EQ(tree->root->count, 0);
    EXPECT_EQ(tree->root->children[0], nullptr);

    tree->Insert(42);
    EXPECT_EQ(treetext::Print(*tree), "[42]");
    tree.reset();
    EXPECT_EQ(alloccount::Live(), before);
}

TEST(TreeAllocation, InsertAllocatesOnlySplitPagesAndKeepsTheRoot)
{
    // Step by step on a tree of some thousand keys: every page made is a
    // page the tree now holds.
    Tree tree;
    Page* const root = tree.root;
    for (std::uint16_t k : Shuffled(4000, 9)) {
        const std::int64_t pagesBefore = Pages(tree.root);
        const std::int64_t news = alloccount::News();
        tree.Insert(k);
        const std::int64_t made = alloccount::News() - news;
        ASSERT_EQ(made, Pages(tree.root) - pagesBefore) << k;
        ASSERT_EQ(tree.root, root) << k;
    }

    // The full tree; then every key again, present in the root, inner pages
    // and leaves alike.
    const std::vector<std::uint16_t> keys = Shuffled(65536, 10);
    for (std::uint16_t k : keys)
        tree.Insert(k);
    ASSERT_EQ(tree.root, root);
    const std::int64_t news = alloccount::News();
    for (std::uint16_t k : keys)
        tree.Insert(k);
    EXPECT_EQ(alloccount::News(), news);
    EXPECT_EQ(tree.CountKeys(tree.root), 65536);
}

TEST(TreeAllocation, RemoveAllocatesNothingAndFreesMergedPages)
{
    const std::int64_t before = alloccount::Live();
    {
        // Step by step: every page freed is a page the tree no longer holds.
        Tree tree;
        for (std::uint16_t k : Shuffled(4000, 11))
            tree.Insert(k);
        const std::vector<std::uint16_t> order = Shuffled(4000, 12);
        const std::int64_t news = alloccount::News();
        for (std::uint16_t k : order) {
            const std::int64_t live = alloccount::Live();
            const std::int64_t pages = Pages(tree.root);
            ASSERT_TRUE(tree.Remove(k));
            ASSERT_FALSE(tree.Remove(k));
            ASSERT_EQ(live - alloccount::Live(), pages - Pages(tree.root)) << k;
        }
        EXPECT_EQ(alloccount::News(), news);
        EXPECT_EQ(alloccount::Live(), before + 2);  // the empty root page and the order
    }
    EXPECT_EQ(alloccount::Live(), before);

    // The full tree emptied down to its root page.
    const std::vector<std::uint16_t> keys = Shuffled(65536, 13);
    const std::vector<std::uint16_t> order = Shuffled(65536, 14);
    const std::int64_t live = alloccount::Live();
    Tree tree;
    for (std::uint16_t k : keys)
        tree.Insert(k);
    const std::int64_t news = alloccount::News();
    for (std::uint16_t k : order)
        tree.Remove(k);
    EXPECT_EQ(alloccount::News(), news);
    EXPECT_EQ(alloccount::Live(), live + 1);
    EXPECT_FALSE(tree.Remove(5));
}

TEST(TreeAllocation, MergeFreesOnePageAndRootShrinkOneMore)
{
    struct Case {
        const char* before;
        std::uint16_t key;
        std::int64_t freed;
    };
    for (const Case& c : {Case{"[30 60] ([10 20] [40 50] [70 80])", 20, 1},   // merge to the right
                          Case{"[30 60] ([10 20] [40 50] [70 80])", 80, 1},   // merge to the left
                          Case{"[30] ([10 20] [40 50])", 40, 2},              // merge, then the root gives way
                          Case{"[30] ([10 20] [40 50 60])", 10, 0}}) {        // borrow
        Tree tree;
        treetext::Assign(tree, c.before);
        const std::int64_t live = alloccount::Live();
        const std::int64_t news = alloccount::News();
        tree.Remove(c.key);
        EXPECT_EQ(live - alloccount::Live(), c.freed) << c.before << " without " << c.key;
        EXPECT_EQ(alloccount::News(), news);
    }
}

// A whole walk makes one entry per page and never holds more than the
// in-order stack's one entry per level, or the level-order queue's pages of
// two neighbouring levels.
template <class Cursor, int N>
void ExpectWalkAllocations(const Mirvak<std::uint16_t, N>& tree, std::int64_t most)
{
    const std::int64_t live = alloccount::Live();
    const std::int64_t news = alloccount::News();
    std::int64_t held = 0;
    std::int64_t keys = 0;
    {
        Cursor cursor(&tree);
        for (cursor.Start(); !cursor.AtEnd(); cursor.Next()) {
            ++keys;
            held = std::max(held, alloccount::Live() - live);
        }
        EXPECT_EQ(alloccount::Live(), live);  // freed on the way
    }
    EXPECT_EQ(keys, tree.CountKeys(tree.root));
    EXPECT_EQ(alloccount::News() - news, keys == 0 ? 0 : Pages(tree.root));
    EXPECT_LE(held, most);
}

TEST(TreeAllocation, CursorsMakeOneEntryPerPage)
{
    for (std::size_t size : {0u, 3u, 5u, 1000u, 65536u}) {
        SCOPED_TRACE(size);
        Tree tree;
        for (std::uint16_t k : Shuffled(size, 12))
            tree.Insert(k);
        std::vector<std::int64_t> perLevel;
        PagesPerLevel(tree.root, 0, perLevel);
        std::int64_t twoLevels = perLevel.front();
        for (std::size_t i = 0; i + 1 < perLevel.size(); ++i)
            twoLevels = std::max(twoLevels, perLevel[i] + perLevel[i + 1]);
        ExpectWalkAllocations<InOrderCursor<std::uint16_t>>(tree, treecheck::Height(tree));
        ExpectWalkAllocations<LevelOrderCursor<std::uint16_t>>(tree, twoLevels);
    }
}

TEST(TreeAllocation, CursorDestroyedMidWalkFreesItsEntries)
{
    Tree tree;
    for (std::uint16_t k : Shuffled(5000, 13))
        tree.Insert(k);
    for (int steps : {0, 1, 7, 2500, 4999}) {
        const std::int64_t live = alloccount::Live();
        {
            InOrderCursor<std::uint16_t> inOrder(&tree);
            LevelOrderCursor<std::uint16_t> levelOrder(&tree);
            inOrder.Start();
            levelOrder.Start();
            for (int i = 0; i < steps; ++i) {
                inOrder.Next();
                levelOrder.Next();
            }
            ASSERT_FALSE(inOrder.AtEnd());
            ASSERT_FALSE(levelOrder.AtEnd());
        }
        EXPECT_EQ(alloccount::Live(), live) << steps << " steps";
    }

    // Through the base, as a caller that picks the order at run time holds it.
    const std::int64_t live = alloccount::Live();
    std::unique_ptr<TreeCursor<std::uint16_t>> cursor = std::make_unique<LevelOrderCursor<std::uint16_t>>(&tree);
    cursor->Start();
    cursor->Next();
    cursor.reset();
    EXPECT_EQ(alloccount::Live(), live);
}

// The same accounts for trees of every half-page size: an insert makes a
// page per split and one for the root's growth, a remove makes none and
// frees the pages merged away and a root given up, a walk makes one entry
// per page, and the tree gives back every page it made.
TEST(TreeAllocation, EverySizeAllocatesPagesOneByOne)
{
    for (const int halfPage : halfpages::kSizes) {
        SCOPED_TRACE("n = " + std::to_string(halfPage));
        WithHalfPage(halfPage, [](auto n) {
            constexpr int kN = decltype(n)::value;
            const std::int64_t before = alloccount::Live();
            {
                Mirvak<std::uint16_t, kN> tree;
                for (std::uint16_t k : Shuffled(3000, 15)) {
                    const std::int64_t pages = Pages(tree.root);
                    const std::int64_t news = alloccount::News();
                    tree.Insert(k);
                    ASSERT_EQ(alloccount::News() - news, Pages(tree.root) - pages) << "insert " << k;
                }
                ASSERT_EQ(alloccount::Live() - before, Pages(tree.root));

                std::int64_t twoLevels = 0;
                {
                    std::vector<std::int64_t> perLevel;
                    PagesPerLevel(tree.root, 0, perLevel);
                    twoLevels = perLevel.front();
                    for (std::size_t i = 0; i + 1 < perLevel.size(); ++i)
                        twoLevels = std::max(twoLevels, perLevel[i] + perLevel[i + 1]);
                }
                ExpectWalkAllocations<InOrderCursor<std::uint16_t, kN>>(tree, treecheck::Height(tree));
                ExpectWalkAllocations<LevelOrderCursor<std::uint16_t, kN>>(tree, twoLevels);

                for (std::uint16_t k : Shuffled(3000, 16)) {
                    const std::int64_t live = alloccount::Live();
                    const std::int64_t pages = Pages(tree.root);
                    const std::int64_t news = alloccount::News();
                    ASSERT_TRUE(tree.Remove(k)) << k;
                    ASSERT_EQ(alloccount::News(), news) << "remove " << k;
                    ASSERT_EQ(live - alloccount::Live(), pages - Pages(tree.root)) << "remove " << k;
                }
                EXPECT_EQ(alloccount::Live() - before, 1);  // the empty root page
            }
            EXPECT_EQ(alloccount::Live(), before);
        });
    }
}

}  // namespace
