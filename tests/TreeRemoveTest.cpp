// Removal from the key tree: leaf and inner keys, borrowing from and merging
// with either neighbour, repairs that climb two levels, the root shrink, and
// keys that are not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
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
using treecheck::Height;
using treecheck::Layout;

// Removes `key` and checks what holds for every removal: the invariants, the
// key count, an unchanged tree when the key was absent, and the root rule
// (the root page stays, unless the tree lost exactly one level and its old
// children[0] took over).
bool RemoveChecked(Tree& tree, std::uint16_t key)
{
    const Page* const oldRoot = tree.root;
    const Page* const oldFirstChild = tree.root->children[0];
    const int oldHeight = Height(tree);
    const std::int32_t oldCount = tree.CountKeys(tree.root);
    const std::string oldLayout = Layout(tree);

    const bool found = tree.Remove(key);

    EXPECT_EQ(treecheck::Check(tree), "") << "after removing " << key;
    EXPECT_EQ(tree.CountKeys(tree.root), oldCount - (found ? 1 : 0)) << "after removing " << key;
    if (!found) {
        EXPECT_EQ(Layout(tree), oldLayout) << "removing absent " << key;
    }
    const int height = Height(tree);
    if (height == oldHeight) {
        EXPECT_EQ(tree.root, oldRoot) << "root replaced without losing a level, removing " << key;
    } else {
        EXPECT_EQ(height, oldHeight - 1) << "removing " << key;
        EXPECT_EQ(tree.root, oldFirstChild) << "removing " << key;
    }
    return found;
}

struct RemoveCase {
    const char* name;
    const char* before;
    std::uint16_t key;
    const char* after;
    bool found;
};

// T: three levels with every page but the root at two keys.
constexpr const char* kThreeLevels = "[40] ([20 30] ([5 10] [25 27] [35 37]) [60 80] ([50 55] [70 75] [90 95]))";

const RemoveCase kRemoveCases[] = {
    {"LeafRootSlidesDown", "[10 20 30]", 20, "[10 30]", true},
    {"OnlyKeyLeavesEmptyRoot", "[10]", 10, "[]", true},
    {"EmptyTree", "[]", 5, "[]", false},
    {"EmptyTreeZero", "[]", 0, "[]", false},
    {"EmptyTreeMax", "[]", 65535, "[]", false},
    {"LeafKeepsTwo", "[30] ([10 20 25] [40 50])", 20, "[30] ([10 25] [40 50])", true},
    {"AbsentKey", "[30] ([10 20 25] [40 50])", 35, "[30] ([10 20 25] [40 50])", false},
    {"InnerKeyTakesPredecessor", "[30] ([10 20 25] [40 50])", 30, "[25] ([10 20] [40 50])", true},
    {"BorrowFromRight", "[30] ([10 20] [40 50 60])", 10, "[40] ([20 30] [50 60])", true},
    {"PredecessorEvenWhenRightCouldSpare", "[30] ([10 20] [40 50 60])", 30, "[40] ([10 20] [50 60])", true},
    {"FullRightNeighbourLendsOne", "[20] ([5 10] [30 40 50 60])", 5, "[30] ([10 20] [40 50 60])", true},
    {"FullLeftNeighbourLendsOne", "[50] ([10 20 30 40] [60 70])", 70, "[40] ([10 20 30] [50 60])", true},
    {"MergeRightRootKeepsOne", "[30 60] ([10 20] [40 50] [70 80])", 20, "[60] ([10 30 40 50] [70 80])", true},
    {"MergeRightThoughLeftHasThree", "[30 60] ([10 20 25] [40 50] [70 80])", 40,
     "[30] ([10 20 25] [50 60 70 80])", true},
    {"MiddleBorrowsFromRight", "[30 60] ([10 20 25] [40 50] [70 80 90 95])", 40,
     "[30 70] ([10 20 25] [50 60] [80 90 95])", true},
    {"LastBorrowsFromLeft", "[30] ([10 20 25] [40 50])", 50, "[25] ([10 20] [30 40])", true},
    {"LastOfThreeBorrowsFromLeft", "[30 60] ([10 20] [40 50 55] [70 80])", 80, "[30 55] ([10 20] [40 50] [60 70])",
     true},
    {"LastMergesIntoLeft", "[30 60] ([10 20] [40 50] [70 80])", 80, "[30] ([10 20] [40 50 60 70])", true},
    {"MergeEmptiesRootWhichShrinks", "[30] ([10 20] [40 50])", 40, "[10 20 30 50]", true},
    {"ZeroBorrowsFromRight", "[30] ([0 10] [40 50 65535])", 0, "[40] ([10 30] [50 65535])", true},
    {"MaxKeyBorrowsFromLeft", "[30] ([0 10 20] [40 65535])", 65535, "[20] ([0 10] [30 40])", true},
    {"ThreeLevelsMergeTwiceAndShrink", kThreeLevels, 5,
     "[30 40 60 80] ([10 20 25 27] [35 37] [50 55] [70 75] [90 95])", true},
    {"ThreeLevelsRootKeyMergesTwiceAndShrink", kThreeLevels, 40,
     "[20 37 60 80] ([5 10] [25 27 30 35] [50 55] [70 75] [90 95])", true},
    {"ThreeLevelsInnerKeyMergesTwiceAndShrink", kThreeLevels, 30,
     "[20 40 60 80] ([5 10] [25 27 35 37] [50 55] [70 75] [90 95])", true},
    {"ThreeLevelsInnerBorrowsFromLeft", "[60] ([20 30 40] ([5 10] [25 27] [35 37] [45 50]) [80 90] ([65 70] [85 87] [95 97]))",
     97, "[40] ([20 30] ([5 10] [25 27] [35 37]) [60 80] ([45 50] [65 70] [85 87 90 95]))", true},
    {"ThreeLevelsInnerBorrowsFromRight",
     "[40] ([20 30] ([5 10] [25 27] [35 37]) [60 80 90] ([50 55] [70 75] [85 87] [95 97]))", 5,
     "[60] ([30 40] ([10 20 25 27] [35 37] [50 55]) [80 90] ([70 75] [85 87] [95 97]))", true},
};

class RemoveKey : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(RemoveKey, GivesExpectedTree)
{
    const RemoveCase& c = GetParam();
    Tree tree;
    Assign(tree, c.before);
    ASSERT_EQ(treecheck::Check(tree), "") << "bad starting tree";
    EXPECT_EQ(RemoveChecked(tree, c.key), c.found);
    EXPECT_EQ(Print(tree), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoveKey, ::testing::ValuesIn(kRemoveCases),
                         [](const ::testing::TestParamInfo<RemoveCase>& c) { return std::string(c.param.name); });

// Keys below, between and above every page on paths where each page has no
// key to spare: nothing may be repaired on the way down or back up.
TEST(TreeRemove, AbsentKeysChangeNoPage)
{
    Tree tree;
    Assign(tree, kThreeLevels);
    const std::string before = Layout(tree);
    for (const std::uint16_t key : {0, 1, 7, 15, 21, 26, 28, 36, 39, 41, 52, 65, 78, 85, 93, 96, 65535}) {
        EXPECT_FALSE(tree.Remove(key)) << key;
        EXPECT_EQ(Layout(tree), before) << "removing absent " << key;
    }
}

// Emptying a tree of four levels key by key, in several orders, keeps every
// invariant after each step and ends with an empty root page without a child.
TEST(TreeRemove, RemovingEveryKeyEndsWithEmptyRoot)
{
    std::vector<std::uint16_t> keys;
    for (std::uint16_t k = 1; k <= 200; ++k)
        keys.push_back(static_cast<std::uint16_t>(k * 3));

    std::vector<std::uint16_t> shuffled = keys;
    std::mt19937 random(20240611);
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    std::vector<std::uint16_t> descending(keys.rbegin(), keys.rend());
    std::vector<std::uint16_t> outsideIn;
    for (std::size_t lo = 0, hi = keys.size(); lo < hi;) {
        outsideIn.push_back(keys[lo++]);
        if (lo < hi)
            outsideIn.push_back(keys[--hi]);
    }

    for (const auto& order : {keys, descending, outsideIn, shuffled}) {
        Tree tree;
        for (const std::uint16_t k : keys)
            tree.Insert(k);
        ASSERT_GE(Height(tree), 4);
        std::vector<std::uint16_t> left = keys;
        for (const std::uint16_t k : order) {
            ASSERT_TRUE(RemoveChecked(tree, k)) << k;
            left.erase(std::find(left.begin(), left.end(), k));
            std::vector<std::uint16_t> walked;
            for (const treecheck::KeyLevel& kl : treecheck::RecursiveInOrder(tree))
                walked.push_back(kl.first);
            ASSERT_EQ(walked, left) << "after removing " << k;
            ASSERT_FALSE(RemoveChecked(tree, k)) << "removed twice: " << k;
            if (testing::Test::HasFailure())
                return;
        }
        EXPECT_EQ(tree.root->count, 0);
        EXPECT_EQ(tree.root->children[0], nullptr);
    }
}

}  // namespace
