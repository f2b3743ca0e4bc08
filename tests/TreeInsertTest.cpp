// Insertion into the key tree: growth in ascending and descending order, the
// split of a full page at each gap r in a leaf and in an inner page, root
// growth in place, duplicates, and the extreme keys.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/BracketTree.h"
#include "tests/support/TreeCheck.h"
#include "tree/Mirvak.h"

namespace {

using Tree = Mirvak<std::uint16_t>;
using Page = Tree::Page;
using treetext::Assign;
using treetext::Print;
using treecheck::Layout;

std::vector<std::uint16_t> Keys(const Page* page)
{
    return std::vector<std::uint16_t>(page->keys + 1, page->keys + 1 + page->count);
}

struct Step {
    std::uint16_t inserted;
    const char* tree;
};

TEST(TreeInsert, AscendingTenToHundredSeventyKeepsRootPage)
{
    const std::vector<Step> steps = {
        {10, "[10]"},
        {20, "[10 20]"},
        {30, "[10 20 30]"},
        {40, "[10 20 30 40]"},
        {50, "[30] ([10 20] [40 50])"},
        {60, "[30] ([10 20] [40 50 60])"},
        {70, "[30] ([10 20] [40 50 60 70])"},
        {80, "[30 60] ([10 20] [40 50] [70 80])"},
        {110, "[30 60 90] ([10 20] [40 50] [70 80] [100 110])"},
        {140, "[30 60 90 120] ([10 20] [40 50] [70 80] [100 110] [130 140])"},
        {160, "[30 60 90 120] ([10 20] [40 50] [70 80] [100 110] [130 140 150 160])"},
        {170, "[90] ([30 60] ([10 20] [40 50] [70 80]) [120 150] ([100 110] [130 140] [160 170]))"},
    };
    Tree tree;
    const Page* const rootPage = tree.root;
    std::size_t next = 0;
    for (std::uint16_t key = 10; key <= 170; key = static_cast<std::uint16_t>(key + 10)) {
        SCOPED_TRACE("after inserting " + std::to_string(key));
        tree.Insert(key);
        ASSERT_EQ(tree.root, rootPage);
        ASSERT_EQ(treecheck::Check(tree), "");
        if (next < steps.size() && steps[next].inserted == key) {
            EXPECT_EQ(Print(tree), steps[next].tree);
            ++next;
        }
    }
    EXPECT_EQ(next, steps.size());
}

TEST(TreeInsert, DescendingHundredSeventyToTenEndsInSameTree)
{
    Tree tree;
    const Page* const rootPage = tree.root;
    for (std::uint16_t key = 170; key >= 10; key = static_cast<std::uint16_t>(key - 10)) {
        tree.Insert(key);
        ASSERT_EQ(treecheck::Check(tree), "") << "after inserting " << key;
        if (key == 130) {
            EXPECT_EQ(Print(tree), "[150] ([130 140] [160 170])");
        }
    }
    EXPECT_EQ(tree.root, rootPage);
    EXPECT_EQ(Print(tree), "[90] ([30 60] ([10 20] [40 50] [70 80]) [120 150] ([100 110] [130 140] [160 170]))");
}

TEST(TreeInsert, IntoEmptyTreeFillsRootPageAlone)
{
    Tree tree;
    const Page* const rootPage = tree.root;
    tree.Insert(42);
    ASSERT_EQ(tree.root, rootPage);
    EXPECT_EQ(tree.root->count, 1);
    EXPECT_EQ(tree.root->keys[1], 42);
    EXPECT_EQ(tree.root->children[0], nullptr);
    EXPECT_EQ(tree.root->children[1], nullptr);
}

// The root page stays put while its five keys spread over two new leaves.
TEST(TreeInsert, FifthKeyIntoRootOnlyTreeGrowsOneLevel)
{
    struct Case {
        std::uint16_t key;
        const char* after;
    };
    const std::vector<Case> cases = {
        {5, "[20] ([5 10] [30 40])"},
        {15, "[20] ([10 15] [30 40])"},
        {25, "[25] ([10 20] [30 40])"},
        {35, "[30] ([10 20] [35 40])"},
        {45, "[30] ([10 20] [40 45])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("inserting " + std::to_string(c.key));
        Tree tree;
        Assign(tree, "[10 20 30 40]");
        const Page* const rootPage = tree.root;
        tree.Insert(c.key);
        EXPECT_EQ(tree.root, rootPage);
        EXPECT_EQ(Print(tree), c.after);
        EXPECT_EQ(treecheck::Check(tree), "");
    }
}

TEST(TreeInsert, DuplicateInRootInnerOrLeafChangesNothing)
{
    Tree tree;
    Assign(tree, "[90] ([30 60] ([10 20] [40 50] [70 80]) [120 150] ([100 110] [130 140] [160 170 180 190]))");
    const std::string before = Layout(tree);
    for (const std::uint16_t key : {90, 30, 150, 10, 80, 100, 190}) {
        tree.Insert(key);
        EXPECT_EQ(Layout(tree), before) << "inserting " << key << " again";
    }
}

TEST(TreeInsert, ZeroLandsLeftmostAndMaxKeyRightmost)
{
    Tree tree;
    tree.Insert(65535);
    tree.Insert(0);
    EXPECT_EQ(Print(tree), "[0 65535]");

    // Both split a full leaf, at the first and at the last gap.
    Assign(tree, "[30] ([10 20 25 27] [40 50 60 70])");
    tree.Insert(0);
    EXPECT_EQ(Print(tree), "[20 30] ([0 10] [25 27] [40 50 60 70])");
    tree.Insert(65535);
    EXPECT_EQ(Print(tree), "[20 30 60] ([0 10] [25 27] [40 50] [70 65535])");
    EXPECT_EQ(treecheck::Check(tree), "");
}

TEST(TreeInsert, ThreeKeyPageTakesKeyAtGapTwo)
{
    Tree tree;
    Assign(tree, "[10 20 30]");
    tree.Insert(25);
    EXPECT_EQ(Print(tree), "[10 20 25 30]");

    // In an inner page the rising page lands in children[3] and the old
    // children[3] moves up to children[4].
    Assign(tree, "[10 20 30] ([1 2] [11 12] [22 24 26 28] [31 32])");
    const std::array<const Page*, 4> c = {tree.root->children[0], tree.root->children[1], tree.root->children[2],
                                          tree.root->children[3]};
    tree.Insert(25);
    ASSERT_EQ(Print(tree), "[10 20 25 30] ([1 2] [11 12] [22 24] [26 28] [31 32])");
    EXPECT_EQ(tree.root->children[0], c[0]);
    EXPECT_EQ(tree.root->children[1], c[1]);
    EXPECT_EQ(tree.root->children[2], c[2]);
    EXPECT_NE(tree.root->children[3], c[3]);
    EXPECT_EQ(tree.root->children[4], c[3]);
    EXPECT_EQ(treecheck::Check(tree), "");
}

// One row of the split of a full page k1 k2 k3 k4 with children c0..c4 that
// takes the item (u, v) in gap r. Keys are named 0 for u and 1..4 for k1..k4;
// children 0..4 for c0..c4 and kV for v.
constexpr int kV = 5;

struct SplitRow {
    std::int16_t r;
    std::array<int, 2> keptKeys;
    std::array<int, 3> keptChildren;
    int rising;
    std::array<int, 2> newKeys;
    std::array<int, 3> newChildren;
};

const SplitRow kSplitRows[] = {
    {0, {0, 1}, {0, kV, 1}, 2, {3, 4}, {2, 3, 4}},
    {1, {1, 0}, {0, 1, kV}, 2, {3, 4}, {2, 3, 4}},
    {2, {1, 2}, {0, 1, 2}, 0, {3, 4}, {kV, 3, 4}},
    {3, {1, 2}, {0, 1, 2}, 3, {0, 4}, {3, kV, 4}},
    {4, {1, 2}, {0, 1, 2}, 3, {4, 0}, {3, 4, kV}},
};

class SplitAtGap : public ::testing::TestWithParam<SplitRow> {};

// A full leaf below the root takes a key in gap r; the root has room for the
// rising key, so only the leaf splits.
TEST_P(SplitAtGap, Leaf)
{
    const SplitRow& row = GetParam();
    const std::array<std::uint16_t, 5> key = {static_cast<std::uint16_t>(5 + 10 * row.r), 10, 20, 30, 40};

    Tree tree;
    Assign(tree, "[1000] ([10 20 30 40] [2000 3000])");
    const Page* const rootPage = tree.root;
    const Page* const leaf = tree.root->children[0];
    const Page* const right = tree.root->children[1];
    tree.Insert(key[0]);

    ASSERT_EQ(tree.root, rootPage);
    ASSERT_EQ(tree.root->count, 2);
    EXPECT_EQ(Keys(tree.root), (std::vector<std::uint16_t>{key[row.rising], 1000}));
    EXPECT_EQ(tree.root->children[0], leaf);
    EXPECT_EQ(tree.root->children[2], right);
    const Page* const b = tree.root->children[1];
    ASSERT_NE(b, leaf);
    ASSERT_NE(b, right);
    EXPECT_EQ(Keys(leaf), (std::vector<std::uint16_t>{key[row.keptKeys[0]], key[row.keptKeys[1]]}));
    EXPECT_EQ(Keys(b), (std::vector<std::uint16_t>{key[row.newKeys[0]], key[row.newKeys[1]]}));
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(leaf->children[i], nullptr) << "kept page, child " << i;
        EXPECT_EQ(b->children[i], nullptr) << "new page, child " << i;
    }
    EXPECT_EQ(treecheck::Check(tree), "");
}

// A full inner page below the root takes the item that rises from its full
// child c_r: that leaf splits at its last gap, so u is its third key and v
// the new leaf holding its fourth key and the inserted one.
TEST_P(SplitAtGap, InnerPage)
{
    const SplitRow& row = GetParam();
    const int base = 100 * row.r;  // c_i holds keys above 100 * i
    std::string inner = "[100 200 300 400] (";
    for (int i = 0; i <= 4; ++i) {
        const int b = 100 * i;
        inner += "[" + std::to_string(b + 10) + " " + std::to_string(b + 20);
        if (i == row.r)
            inner += " " + std::to_string(b + 30) + " " + std::to_string(b + 40);
        inner += i < 4 ? "] " : "])";
    }
    Tree tree;
    Assign(tree, "[1000] (" + inner + " [2000 3000] ([1100 1200] [2100 2200] [3100 3200]))");
    const Page* const rootPage = tree.root;
    const Page* const page = tree.root->children[0];
    const Page* const right = tree.root->children[1];
    std::array<const Page*, 6> child{};
    for (int i = 0; i <= 4; ++i)
        child[static_cast<std::size_t>(i)] = page->children[i];
    const std::array<std::uint16_t, 5> key = {static_cast<std::uint16_t>(base + 30), 100, 200, 300, 400};

    tree.Insert(static_cast<std::uint16_t>(base + 50));

    ASSERT_EQ(tree.root, rootPage);
    ASSERT_EQ(tree.root->count, 2);
    EXPECT_EQ(Keys(tree.root), (std::vector<std::uint16_t>{key[row.rising], 1000}));
    EXPECT_EQ(tree.root->children[0], page);
    EXPECT_EQ(tree.root->children[2], right);
    const Page* const b = tree.root->children[1];
    ASSERT_NE(b, page);
    ASSERT_NE(b, right);
    ASSERT_EQ(page->count, 2);
    ASSERT_EQ(b->count, 2);
    EXPECT_EQ(Keys(page), (std::vector<std::uint16_t>{key[row.keptKeys[0]], key[row.keptKeys[1]]}));
    EXPECT_EQ(Keys(b), (std::vector<std::uint16_t>{key[row.newKeys[0]], key[row.newKeys[1]]}));

    // v is the one leaf under the two pages that was not there before.
    std::vector<const Page*> fresh;
    for (const Page* p : {page, static_cast<const Page*>(b)}) {
        for (int i = 0; i <= 2; ++i) {
            const Page* leaf = p->children[i];
            bool old = false;
            for (int j = 0; j <= 4; ++j)
                old = old || leaf == child[static_cast<std::size_t>(j)];
            if (!old)
                fresh.push_back(leaf);
        }
    }
    ASSERT_EQ(fresh.size(), 1u);
    child[kV] = fresh[0];
    ASSERT_NE(child[kV], nullptr);
    EXPECT_EQ(Keys(child[kV]), (std::vector<std::uint16_t>{static_cast<std::uint16_t>(base + 40),
                                                           static_cast<std::uint16_t>(base + 50)}));
    EXPECT_EQ(Keys(child[static_cast<std::size_t>(row.r)]),
              (std::vector<std::uint16_t>{static_cast<std::uint16_t>(base + 10), static_cast<std::uint16_t>(base + 20)}));

    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(page->children[i], child[static_cast<std::size_t>(row.keptChildren[static_cast<std::size_t>(i)])])
            << "kept page, child " << i;
        EXPECT_EQ(b->children[i], child[static_cast<std::size_t>(row.newChildren[static_cast<std::size_t>(i)])])
            << "new page, child " << i;
    }
    EXPECT_EQ(treecheck::Check(tree), "");
}

INSTANTIATE_TEST_SUITE_P(Gaps, SplitAtGap, ::testing::ValuesIn(kSplitRows),
                         [](const ::testing::TestParamInfo<SplitRow>& row) { return "r" + std::to_string(row.param.r); });

}  // namespace
