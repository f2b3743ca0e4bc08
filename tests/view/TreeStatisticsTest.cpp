// The statistics of a tree as a teacher reads them: keys, pages, height,
// the fill factor (room for 2n keys a page, at every half-page size n),
// each level, in German with the singular where it belongs.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "tests/support/BracketTree.h"
#include "tests/support/HalfPages.h"
#include "tree/Mirvak.h"
#include "view/TreeStatistics.h"

namespace {

// Each case compares the complete list of lines, so a missing, extra or reordered line fails as
// well as a wrong number. For the 19 keys at n = 2, nine pages have room for 9 * 4 = 36 keys, and
// 19 / 36 gives the 52,8 %.
TEST(TreeStatistics, SmallTreesInWords)
{
    const struct {
        int n;
        // Bracket notation: a page's keys in square brackets, then its children in parentheses
        // from left to right. An empty text stands for a tree without keys.
        const char* tree;
        std::vector<std::string> lines;
    } cases[] = {
        {2, "", {"Schlüssel: 0", "Der Baum ist leer."}},
        {2, "[7]",
         {"Schlüssel: 1", "Seiten: 1", "Höhe: 1 Ebene", "Füllgrad: 25,0 % (1 Schlüssel auf 4 Plätzen)",
          "Ebene 0: 1 Seite, 1 Schlüssel, Füllgrad 25,0 %"}},
        {2, "[50] ([20 30] ([5 10] [25 27] [35 40]) [70 90] ([55 60] [75 80] [95 99 100 101]))",
         {"Schlüssel: 19", "Seiten: 9", "Höhe: 3 Ebenen", "Füllgrad: 52,8 % (19 Schlüssel auf 36 Plätzen)",
          "Ebene 0: 1 Seite, 1 Schlüssel, Füllgrad 25,0 %", "Ebene 1: 2 Seiten, 4 Schlüssel, Füllgrad 50,0 %",
          "Ebene 2: 6 Seiten, 14 Schlüssel, Füllgrad 58,3 %"}},
        {1, "", {"Schlüssel: 0", "Der Baum ist leer."}},
        {1, "[7]",
         {"Schlüssel: 1", "Seiten: 1", "Höhe: 1 Ebene", "Füllgrad: 50,0 % (1 Schlüssel auf 2 Plätzen)",
          "Ebene 0: 1 Seite, 1 Schlüssel, Füllgrad 50,0 %"}},
        {1, "[40] ([20] ([10] [30]) [60 80] ([50] [70] [90 95]))",
         {"Schlüssel: 10", "Seiten: 8", "Höhe: 3 Ebenen", "Füllgrad: 62,5 % (10 Schlüssel auf 16 Plätzen)",
          "Ebene 0: 1 Seite, 1 Schlüssel, Füllgrad 50,0 %", "Ebene 1: 2 Seiten, 3 Schlüssel, Füllgrad 75,0 %",
          "Ebene 2: 5 Seiten, 6 Schlüssel, Füllgrad 60,0 %"}},
        {3, "[40] ([1 2 3 4 5 6] [41 42 43])",
         {"Schlüssel: 10", "Seiten: 3", "Höhe: 2 Ebenen", "Füllgrad: 55,6 % (10 Schlüssel auf 18 Plätzen)",
          "Ebene 0: 1 Seite, 1 Schlüssel, Füllgrad 16,7 %", "Ebene 1: 2 Seiten, 9 Schlüssel, Füllgrad 75,0 %"}},
        {4, "[7]",
         {"Schlüssel: 1", "Seiten: 1", "Höhe: 1 Ebene", "Füllgrad: 12,5 % (1 Schlüssel auf 8 Plätzen)",
          "Ebene 0: 1 Seite, 1 Schlüssel, Füllgrad 12,5 %"}},
        {4, "[50 100] ([1 2 3 4 5 6 7 8] [51 52 53 54] [101 102 103 104 105 106 107])",
         {"Schlüssel: 21", "Seiten: 4", "Höhe: 2 Ebenen", "Füllgrad: 65,6 % (21 Schlüssel auf 32 Plätzen)",
          "Ebene 0: 1 Seite, 2 Schlüssel, Füllgrad 25,0 %", "Ebene 1: 3 Seiten, 19 Schlüssel, Füllgrad 79,2 %"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "n = " << c.n << ": " << c.tree);
        // The half-page size is a template argument of the tree, so the run-time number has to
        // become a type first; the lambda reads it back as a constant through decltype.
        WithHalfPage(c.n, [&](auto n) {
            // For an empty text the tree stays as constructed and Assign is not called.
            Mirvak<std::uint16_t, decltype(n)::value> tree;
            if (*c.tree != '\0')
                treetext::Assign(tree, c.tree);
            EXPECT_EQ(StatisticsLines(StatisticsOf(tree)), c.lines);
        });
    }
}

// Fills a tree with every 16-bit key and checks the totals against the sums over the levels.
template <int N>
void EveryKeyCountsOnceAndTheLevelsAddUp()
{
    // One more than the largest 16-bit value, so the keys run from 0 to 65535 without duplicates.
    std::vector<std::uint16_t> keys(65536);
    std::iota(keys.begin(), keys.end(), std::uint16_t{0});
    // The fixed seed repeats the same insertion order on each run, so a failure can be reproduced.
    std::mt19937 random(17);
    std::shuffle(keys.begin(), keys.end(), random);
    Mirvak<std::uint16_t, N> tree;
    for (const std::uint16_t key : keys)
        tree.Insert(key);
    const TreeStatistics statistics = StatisticsOf(tree);
    EXPECT_EQ(statistics.keys, 65536u);
    std::size_t pages = 0;
    std::size_t levelKeys = 0;
    // Must stay a reference: the root is recognised by its address, which a copy would not share.
    for (const LevelStatistics& level : statistics.levels) {
        pages += level.pages;
        levelKeys += level.keys;
        // Every page but the root holds n to 2n keys.
        if (&level != &statistics.levels.front()) {
            // The bounds apply to a level's sum: at N = 2, six pages hold 12 to 24 keys.
            EXPECT_GE(level.keys, N * level.pages);
            EXPECT_LE(level.keys, 2 * N * level.pages);
        }
    }
    EXPECT_EQ(pages, statistics.pages);
    EXPECT_EQ(levelKeys, statistics.keys);
    // Fill() is a fraction of 1, not a percentage.
    EXPECT_DOUBLE_EQ(statistics.Fill(), 65536.0 / (2.0 * N * static_cast<double>(pages)));
    // Covers the thousands separator, which the small trees never reach.
    EXPECT_EQ(StatisticsLines(statistics).front(), "Schlüssel: 65.536");
}

TEST(TreeStatistics, EveryKeyCountsOnceAndTheLevelsAddUp)
{
    for (const int n : halfpages::kSizes) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        WithHalfPage(n, [](auto size) { EveryKeyCountsOnceAndTheLevelsAddUp<decltype(size)::value>(); });
    }
}

}  // namespace
