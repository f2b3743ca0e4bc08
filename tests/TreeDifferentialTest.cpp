// Long random runs of inserts and removes, checked after every step against
// std::set, against the tree's invariants, and with both cursors against a
// plain recursive walk; each run ends by removing every key left, down to the
// empty tree. Every run for trees of every half-page size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/HalfPages.h"
#include "tests/support/TreeCheck.h"
#include "tree/Mirvak.h"
#include "tree/TreeCursor.h"

namespace {

template <int N>
using TreeOf = Mirvak<std::uint16_t, N>;
using treecheck::KeyLevel;

// "" when the tree holds exactly `model` and keeps every invariant, and both
// cursors hand out what a recursive walk finds.
template <int N>
std::string Compare(const TreeOf<N>& tree, const std::set<std::uint16_t>& model)
{
    if (std::string error = treecheck::Check(tree); !error.empty())
        return error;
    const std::vector<KeyLevel> inOrder = treecheck::RecursiveInOrder(tree);
    if (inOrder.size() != model.size() || tree.CountKeys(tree.root) != static_cast<std::int32_t>(model.size()))
        return "holds " + std::to_string(inOrder.size()) + " keys, expected " + std::to_string(model.size());
    if (!std::equal(inOrder.begin(), inOrder.end(), model.begin(),
                    [](const KeyLevel& a, std::uint16_t b) { return a.first == b; }))
        return "keys differ from the model";
    if (treecheck::CursorWalk<InOrderCursor<std::uint16_t, N>>(tree) != inOrder)
        return "in-order cursor differs from the recursive walk";
    if (treecheck::CursorWalk<LevelOrderCursor<std::uint16_t, N>>(tree) != treecheck::RecursiveLevelOrder(tree))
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

// A run for a tree of half-page size N.
template <int N>
void MatchesSetAfterEveryStep(const RandomRun& run)
{
    using Tree = TreeOf<N>;
    std::mt19937 rng(run.seed);
    std::uniform_int_distribution<std::uint32_t> anyKey(0, run.range - 1);
    std::uniform_int_distribution<int> percent(0, 99);

    Tree tree;
    std::set<std::uint16_t> model;
    typename Tree::Page* const firstRoot = tree.root;
    bool shrunk = false;

    for (int step = 0; step < run.operations; ++step) {
        std::uint16_t key = static_cast<std::uint16_t>(anyKey(rng));
        const int roll = percent(rng);
        if (roll < run.insertPercent) {
            typename Tree::Page* rootBefore = tree.root;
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
    // Long runs reach trees deep enough to shrink at the root; with pages of
    // up to six or eight keys, they shrink in the drain below.
    if (N <= 2) {
        EXPECT_TRUE(shrunk || run.range < 64);
    }

    // The rest out again, in random order, down to the empty tree, which
    // takes a tree of more than one level through its root's shrinks.
    std::vector<std::uint16_t> rest(model.begin(), model.end());
    std::shuffle(rest.begin(), rest.end(), rng);
    const bool deep = tree.root->children[0] != nullptr;
    bool drainShrunk = false;
    for (const std::uint16_t key : rest) {
        const typename Tree::Page* const rootBefore = tree.root;
        ASSERT_TRUE(tree.Remove(key)) << "remove " << key << " while draining";
        drainShrunk = drainShrunk || tree.root != rootBefore;
        model.erase(key);
        ASSERT_EQ(Compare(tree, model), "") << "after removing " << key << " while draining";
    }
    EXPECT_EQ(tree.root->count, 0);
    EXPECT_EQ(tree.root->children[0], nullptr);
    EXPECT_EQ(drainShrunk, deep);
}

class RandomRunTest : public ::testing::TestWithParam<std::tuple<RandomRun, int>> {};

TEST_P(RandomRunTest, MatchesSetAfterEveryStep)
{
    const auto& [run, halfPage] = GetParam();
    WithHalfPage(halfPage, [&run](auto n) { MatchesSetAfterEveryStep<decltype(n)::value>(run); });
}

INSTANTIATE_TEST_SUITE_P(Runs, RandomRunTest,
                         ::testing::Combine(::testing::Values(RandomRun{"Keys16", 1, 16, 20000, 50},
                                                              RandomRun{"Keys64", 2, 64, 30000, 55},
                                                              RandomRun{"Keys1024", 3, 1024, 30000, 60},
                                                              RandomRun{"AllKeys", 4, 65536, 8000, 60}),
                                            ::testing::ValuesIn(halfpages::kSizes)),
                         [](const ::testing::TestParamInfo<std::tuple<RandomRun, int>>& p) {
                             return std::string(std::get<0>(p.param).name) + "_" +
                                    halfpages::Name(std::get<1>(p.param));
                         });

// Every key in, then every key out, each pass in a given order; the tree is
// compared with the model every `checkEvery` steps and at the end of each
// pass, and every remove must find its key.
struct FillDrain {
    const char* name;
    bool shuffledIn;
    bool shuffledOut;
    int checkEvery;
};

template <int N>
void AllKeysInAndOut(const FillDrain& run)
{
    std::vector<std::uint16_t> in(65536);
    std::iota(in.begin(), in.end(), std::uint16_t{0});
    std::vector<std::uint16_t> out(in.rbegin(), in.rend());
    std::mt19937 rng(99);
    if (run.shuffledIn)
        std::shuffle(in.begin(), in.end(), rng);
    if (run.shuffledOut)
        std::shuffle(out.begin(), out.end(), rng);

    TreeOf<N> tree;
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

class FillDrainTest : public ::testing::TestWithParam<std::tuple<FillDrain, int>> {};

TEST_P(FillDrainTest, AllKeysInAndOut)
{
    const auto& [run, halfPage] = GetParam();
    WithHalfPage(halfPage, [&run](auto n) { AllKeysInAndOut<decltype(n)::value>(run); });
}

INSTANTIATE_TEST_SUITE_P(Orders, FillDrainTest,
                         ::testing::Combine(::testing::Values(FillDrain{"RandomInRandomOut", true, true, 4096},
                                                              FillDrain{"AscendingInDescendingOut", false, false, 4096}),
                                            ::testing::ValuesIn(halfpages::kSizes)),
                         [](const ::testing::TestParamInfo<std::tuple<FillDrain, int>>& p) {
                             return std::string(std::get<0>(p.param).name) + "_" +
                                    halfpages::Name(std::get<1>(p.param));
                         });

}  // namespace
