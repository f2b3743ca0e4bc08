// Out of memory in the middle of an insert or a load. Every allocation that
// an insert makes is made to fail in turn, over insert sequences whose
// cascades split one, two and three levels and grow the root; after each
// failure the tree must hold the same pages, keys and pointers as before,
// keep every invariant, and hold no allocation more than before. A load that
// runs out of memory keeps the keys inserted before the failing one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <new>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "framework/core/Archive.h"
#include "framework/core/File.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/BracketTree.h"
#include "tests/support/HalfPages.h"
#include "tests/support/TreeCheck.h"
#include "tree/Mirvak.h"

namespace {

using Tree = Mirvak<std::uint16_t>;
using Key = std::uint16_t;

std::vector<Key> Range(int from, int to, int step)
{
    std::vector<Key> keys;
    for (int k = from; step > 0 ? k <= to : k >= to; k += step)
        keys.push_back(static_cast<Key>(k));
    return keys;
}

std::vector<Key> Shuffled(std::size_t n, std::uint32_t seed)
{
    std::vector<Key> keys(65536);
    std::iota(keys.begin(), keys.end(), Key{0});
    std::shuffle(keys.begin(), keys.end(), std::mt19937(seed));
    keys.resize(n);
    return keys;
}

template <int N>
std::vector<Key> KeysOf(const Mirvak<Key, N>& tree)
{
    std::vector<Key> keys;
    for (const treecheck::KeyLevel& kl : treecheck::RecursiveInOrder(tree))
        keys.push_back(kl.first);
    return keys;
}

struct Sequence {
    const char* name;
    std::vector<Key> keys;
};

// What the insert sweep went through, summed over all sequences.
struct SweepFigures {
    int sequences = 0;
    std::int64_t inserts = 0;
    std::int64_t failurePoints = 0;
    std::int64_t keysLost = 0;
    std::int64_t bytesLeaked = 0;
    std::int64_t pagesLeaked = 0;
    std::map<int, std::int64_t> insertsByPagesMade;   // 0: no split, 1: one split, ...
    std::map<int, std::int64_t> rootGrowthsToHeight;  // the height reached
};

// Inserts the keys of `seq` one by one into a tree of half-page size N;
// before each insert succeeds, every allocation it makes is failed once,
// from the first on.
template <int N = 2>
void Sweep(const Sequence& seq, SweepFigures& fig)
{
    SCOPED_TRACE(seq.name);
    ++fig.sequences;
    Mirvak<Key, N> tree;
    std::set<Key> model;
    for (const Key key : seq.keys) {
        SCOPED_TRACE("inserting " + std::to_string(key));
        const std::string layout = treecheck::Layout(tree);
        const int height = treecheck::Height(tree);
        const std::int64_t live = alloccount::Live();
        const std::int64_t bytes = alloccount::LiveBytes();
        for (std::int64_t n = 1;; ++n) {
            const std::int64_t news = alloccount::News();
            bool failed = false;
            alloccount::FailAt(n);
            try {
                tree.Insert(key);
            } catch (const std::bad_alloc&) {
                failed = true;
            }
            const bool pending = alloccount::FailurePending();
            alloccount::FailAt(0);
            if (!failed) {
                ASSERT_TRUE(pending) << "the armed allocation failed but Insert did not throw";
                const std::int64_t made = alloccount::News() - news;
                ASSERT_EQ(made, n - 1) << "a successful insert allocated differently from the one that failed";
                ++fig.inserts;
                ++fig.insertsByPagesMade[static_cast<int>(made)];
                if (treecheck::Height(tree) > height)
                    ++fig.rootGrowthsToHeight[treecheck::Height(tree)];
                break;
            }
            ++fig.failurePoints;
            const std::int64_t lost = static_cast<std::int64_t>(model.size()) - tree.CountKeys(tree.root);
            fig.keysLost += lost > 0 ? lost : -lost;
            fig.bytesLeaked += alloccount::LiveBytes() - bytes;
            fig.pagesLeaked += alloccount::Live() - live;
            ASSERT_EQ(treecheck::Layout(tree), layout) << "allocation " << n << " failed";
            ASSERT_EQ(treecheck::Check(tree), "") << "allocation " << n << " failed";
            ASSERT_EQ(alloccount::Live(), live) << "allocation " << n << " failed";
            ASSERT_EQ(alloccount::LiveBytes(), bytes) << "allocation " << n << " failed";
            ASSERT_LE(n, 16) << "an insert kept allocating";
        }
        model.insert(key);
        ASSERT_EQ(treecheck::Check(tree), "");
        ASSERT_EQ(tree.CountKeys(tree.root), static_cast<std::int32_t>(model.size()));
    }
    EXPECT_EQ(KeysOf(tree), std::vector<Key>(model.begin(), model.end()));
}

TEST(TreeOutOfMemory, FailedInsertLeavesTheTreeAsItWas)
{
    // Ascending and descending fills split at the edges and grow the root
    // four times within 500 keys; the random ones split at every gap;
    // repeats show that a present key allocates nothing.
    std::vector<Key> repeats = Range(10, 3000, 10);
    const std::vector<Key> again = Shuffled(300, 3);
    repeats.insert(repeats.end(), again.begin(), again.end());
    const std::vector<Sequence> sequences = {
        {"ascending", Range(1, 600, 1)},
        {"descending", Range(600, 1, -1)},
        {"random 1500", Shuffled(1500, 1)},
        {"random 1500 more", Shuffled(1500, 2)},
        {"steps of ten, then repeats", repeats},
    };
    SweepFigures fig;
    for (const Sequence& seq : sequences) {
        Sweep(seq, fig);
        if (HasFatalFailure())
            return;
    }

    EXPECT_EQ(fig.keysLost, 0);
    EXPECT_EQ(fig.bytesLeaked, 0);
    EXPECT_EQ(fig.pagesLeaked, 0);
    // The sweep covers cascades of one, two and three splits, each with and
    // without root growth, and growth to four levels.
    for (int pages = 1; pages <= 4; ++pages)
        EXPECT_GT(fig.insertsByPagesMade[pages], 0) << pages << " pages made by one insert";
    for (int height = 2; height <= 4; ++height)
        EXPECT_GT(fig.rootGrowthsToHeight[height], 0) << "growth to " << height << " levels";

    std::string byPages;
    for (const auto& [pages, inserts] : fig.insertsByPagesMade)
        byPages += " " + std::to_string(pages) + ":" + std::to_string(inserts);
    std::printf("insert sweep: %d sequences, %lld inserts, %lld failure points tried, %lld keys lost, "
                "%lld bytes leaked; inserts by pages made:%s\n",
                fig.sequences, static_cast<long long>(fig.inserts), static_cast<long long>(fig.failurePoints),
                static_cast<long long>(fig.keysLost), static_cast<long long>(fig.bytesLeaked), byPages.c_str());
}

// The same for the other half-page sizes: no key lost, nothing leaked,
// cascades of two splits and more, and the root grown.
TEST(TreeOutOfMemory, FailedInsertLeavesTheTreeAsItWasForEverySize)
{
    const std::vector<Sequence> sequences = {
        {"ascending", Range(1, 400, 1)},
        {"descending", Range(400, 1, -1)},
        {"random 1000", Shuffled(1000, 5)},
    };
    for (const int halfPage : {1, 3, 4}) {
        SCOPED_TRACE("n = " + std::to_string(halfPage));
        SweepFigures fig;
        for (const Sequence& seq : sequences) {
            WithHalfPage(halfPage, [&](auto n) { Sweep<decltype(n)::value>(seq, fig); });
            if (HasFatalFailure())
                return;
        }
        EXPECT_EQ(fig.keysLost, 0);
        EXPECT_EQ(fig.bytesLeaked, 0);
        EXPECT_EQ(fig.pagesLeaked, 0);
        EXPECT_GT(fig.insertsByPagesMade[2], 0);
        EXPECT_GT(fig.insertsByPagesMade[3], 0);
        EXPECT_GT(fig.rootGrowthsToHeight[3], 0);
    }
}

// At 170 the ascending fill splits a leaf and the root and grows the root;
// each of the three allocations fails in turn.
TEST(TreeOutOfMemory, RootGrowthThatFailsKeepsEveryKey)
{
    Tree tree;
    for (Key k = 10; k <= 160; k = static_cast<Key>(k + 10))
        tree.Insert(k);
    const std::string before = treetext::Print(tree);
    ASSERT_EQ(before, "[30 60 90 120] ([10 20] [40 50] [70 80] [100 110] [130 140 150 160])");
    const std::string layout = treecheck::Layout(tree);
    for (std::int64_t n = 1; n <= 3; ++n) {
        alloccount::FailAt(n);
        EXPECT_THROW(tree.Insert(170), std::bad_alloc) << "allocation " << n;
        alloccount::FailAt(0);
        EXPECT_EQ(treecheck::Layout(tree), layout) << "allocation " << n;
    }
    alloccount::FailAt(4);
    tree.Insert(170);
    EXPECT_TRUE(alloccount::FailurePending());
    alloccount::FailAt(0);
    EXPECT_EQ(treetext::Print(tree),
              "[90] ([30 60] ([10 20] [40 50] [70 80]) [120 150] ([100 110] [130 140] [160 170]))");
}

using Bytes = std::vector<unsigned char>;

Bytes FileOf(const std::vector<Key>& keys)
{
    Bytes bytes;
    const auto n = static_cast<std::uint32_t>(keys.size());
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<unsigned char>(n >> (8 * i)));
    for (const Key k : keys) {
        bytes.push_back(static_cast<unsigned char>(k & 0xFF));
        bytes.push_back(static_cast<unsigned char>(k >> 8));
    }
    return bytes;
}

// A load that runs out of memory keeps the keys before the one whose insert
// failed, in a tree that keeps every invariant, and leaks nothing; the same
// tree as loading the file cut before that key.
TEST(TreeOutOfMemory, FailedLoadKeepsTheKeysBeforeTheFailure)
{
    struct Case {
        const char* name;
        std::vector<Key> keys;
        std::size_t buffer;
    };
    std::vector<Key> withRepeats = Shuffled(400, 4);
    withRepeats.insert(withRepeats.begin() + 200, withRepeats.begin(), withRepeats.begin() + 50);
    const std::vector<Case> cases = {
        {"ascending", Range(0, 700, 1), 4096},
        {"descending, small buffer", Range(700, 0, -1), 16},
        {"random with repeats", withRepeats, 4096},
    };
    std::int64_t failurePoints = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = FileOf(c.keys);
        for (std::int64_t n = 1;; ++n) {
            const std::int64_t live = alloccount::Live();
            const std::int64_t liveBytes = alloccount::LiveBytes();
            bool failed = false;
            {
                Tree tree;
                CMemFile file(bytes);
                CArchive ar(&file, CArchive::load, c.buffer);
                alloccount::FailAt(n);
                try {
                    tree.Serialize(ar);
                } catch (const std::bad_alloc&) {
                    failed = true;
                }
                alloccount::FailAt(0);
                ASSERT_EQ(treecheck::Check(tree), "") << "allocation " << n << " failed";
                const std::vector<Key> kept = KeysOf(tree);
                if (!failed) {
                    EXPECT_EQ(kept.size(), std::set<Key>(c.keys.begin(), c.keys.end()).size());
                } else {
                    // The longest prefix of the file whose keys the tree
                    // holds is all it holds, in the shape that loading that
                    // prefix alone gives.
                    std::size_t j = 0;
                    std::set<Key> prefix;
                    while (j < c.keys.size() && std::binary_search(kept.begin(), kept.end(), c.keys[j])) {
                        prefix.insert(c.keys[j]);
                        ++j;
                    }
                    ASSERT_EQ(std::vector<Key>(prefix.begin(), prefix.end()), kept) << "allocation " << n;
                    ASSERT_LT(j, c.keys.size());
                    Tree cut;
                    for (std::size_t i = 0; i < j; ++i)
                        cut.Insert(c.keys[i]);
                    EXPECT_EQ(treetext::Print(cut), treetext::Print(tree)) << "allocation " << n;
                }
            }
            ASSERT_EQ(alloccount::Live(), live) << "allocation " << n;
            ASSERT_EQ(alloccount::LiveBytes(), liveBytes) << "allocation " << n;
            if (!failed)
                break;
            ++failurePoints;
            ASSERT_LE(n, 2000);
        }
    }
    std::printf("load sweep: %zu files, %lld failure points tried\n", cases.size(),
                static_cast<long long>(failurePoints));
}

}  // namespace
