// Long random runs of inserts and removes, checked after every step against
// std::set, against the tree's invariants, and with both cursors against a
// plain recursive walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TreeCheck.h"
#include "tree/Mirvak.h"
#include "tree/TreeCursor.h"

namespace {

using Tree = Mirvak<std::uint16_t>;
using treecheck::KeyLevel;

// "" when the tree holds exactly `model` and keeps every invariant, and both
// cursors hand out what a recursive walk finds.
std::string Compare(const Tree& tree, const std::set<std::uint16_t>& model)
{
    if (std::string error = treecheck::Check(tree); !error.empty())
        return error;
    const std::vector<KeyLevel> inOrder = treecheck::RecursiveInOrder(tree);
    if (inOrder.size() != model.size() || tree.CountKeys(tree.root) != static_cast<std::int32_t>(model.size()))
        return "holds " + std::to_string(inOrder.size()) + " keys, expected " + std::to_string(model.size());
    if (!std::equal(inOrder.begin(), inOrder.end(), model.begin(),
                    [](const KeyLevel& a, std::uint16_t b) { return a.first == b; }))
        return "keys differ from the model";
    if (treecheck::CursorWalk<InOrderCursor<std::uint16_t>>(tree) != inOrder)
        return "in-order cursor differs from the recursive walk";
    if (treecheck::CursorWalk<LevelOrderCursor<std::uint16_t>>(tree) != treecheck::RecursiveLevelOrder(tree))
        return "level-order cursor differs from the recursive walk";
    return {};
}

struct RandomRun {
    const char* name;
    std::uint32_t seed;
    std::uint32_t range;   // keys are drawn from 0..range-1
    int operations;
    int insertPercent;     // the rest are removes, half of them of a present key
};

class RandomRunTest : public ::testing::TestWithParam<RandomRun> {};

TEST_P(RandomRunTest, MatchesSetAfterEveryStep)
{
    const RandomRun& run = GetParam();
    std::mt19937 rng(run.seed);
    std::uniform_int_distribution<std::uint32_t> anyKey(0, run.range - 1);
    std::uniform_int_distribution<int> percent(0, 99);

    Tree tree;
    std::set<std::uint16_t> model;
    Tree::Page* const firstRoot = tree.root;
    bool shrunk = false;

    for (int step = 0; step < run.operations; ++step) {
        std::uint16_t key = static_cast<std::uint16_t>(anyKey(rng));
        const int roll = percent(rng);
        if (roll < run.insertPercent) {
            Tree::Page* rootBefore = tree.root;
            tree.Insert(key);
            model.insert(key);
            ASSERT_EQ(tree.root, rootBefore) << "insert moved the root page at step " << step;
        } else {
            if (roll % 2 == 0 && !model.empty()) {
                auto present = model.lower_bound(key);
                key = present != model.end() ? *present : *model.begin();
            }
            const bool found = tree.Remove(key);
            ASSERT_EQ(found, model.erase(key) == 1) << "remove " << key << " at step " << step;
            shrunk = shrunk || tree.root != firstRoot;
        }
        const std::string error = Compare(tree, model);
        ASSERT_EQ(error, "") << "after step " << step << " (key " << key << ")";
    }
    // Long runs reach trees deep enough to shrink at the root.
    EXPECT_TRUE(shrunk || run.range < 64);
}

INSTANTIATE_TEST_SUITE_P(Runs, RandomRunTest,
                         ::testing::Values(RandomRun{"Keys16", 1, 16, 20000, 50},
                                           RandomRun{"Keys64", 2, 64, 30000, 55},
                                           RandomRun{"Keys1024", 3, 1024, 30000, 60},
                                           RandomRun{"AllKeys", 4, 65536, 8000, 60}),
                         [](const ::testing::TestParamInfo<RandomRun>& p) { return p.param.name; });

// Every key in, then every key out, each pass in a given order; the tree is
// compared with the model every `checkEvery` steps and at the end of each
// pass, and every remove must find its key.
struct FillDrain {
    const char* name;
    bool shuffledIn;
    bool shuffledOut;
    int checkEvery;
};

class FillDrainTest : public ::testing::TestWithParam<FillDrain> {};

TEST_P(FillDrainTest, AllKeysInAndOut)
{
    const FillDrain& run = GetParam();
    std::vector<std::uint16_t> in(65536);
    std::iota(in.begin(), in.end(), std::uint16_t{0});
    std::vector<std::uint16_t> out(in.rbegin(), in.rend());
    std::mt19937 rng(99);
    if (run.shuffledIn)
        std::shuffle(in.begin(), in.end(), rng);
    if (run.shuffledOut)
        std::shuffle(out.begin(), out.end(), rng);

    Tree tree;
    std::set<std::uint16_t> model;
    for (std::size_t i = 0; i < in.size(); ++i) {
        tree.Insert(in[i]);
        model.insert(in[i]);
        if (i % static_cast<std::size_t>(run.checkEvery) == 0) {
            ASSERT_EQ(Compare(tree, model), "") << "after inserting " << in[i];
        }
    }
    ASSERT_EQ(Compare(tree, model), "");
    for (std::size_t i = 0; i < out.size(); ++i) {
        ASSERT_TRUE(tree.Remove(out[i])) << out[i];
        model.erase(out[i]);
        if (i % static_cast<std::size_t>(run.checkEvery) == 0) {
            ASSERT_EQ(Compare(tree, model), "") << "after removing " << out[i];
        }
    }
    EXPECT_EQ(Compare(tree, model), "");
    EXPECT_EQ(tree.root->count, 0);
    EXPECT_EQ(tree.root->children[0], nullptr);
}

INSTANTIATE_TEST_SUITE_P(Orders, FillDrainTest,
                         ::testing::Values(FillDrain{"RandomInRandomOut", true, true, 4096},
                                           FillDrain{"AscendingInDescendingOut", false, false, 4096}),
                         [](const ::testing::TestParamInfo<FillDrain>& p) { return p.param.name; });

}  // namespace
