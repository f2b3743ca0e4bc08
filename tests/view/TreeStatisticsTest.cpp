// The statistics of a tree as a teacher reads them: keys, pages, height,
// the fill factor, each level, in German with the singular where it
// belongs.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "tests/support/BracketTree.h"
#include "tree/Mirvak.h"
#include "view/TreeStatistics.h"

namespace {

TEST(TreeStatistics, SmallTreesInWords)
{
    const struct {
        const char* tree;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {"Schlüssel: 0", "Der Baum ist leer."}},
        {"[7]",
         {"Schlüssel: 1", "Seiten: 1", "Höhe: 1 Ebene", "Füllgrad: 25,0 % (1 Schlüssel auf 4 Plätzen)",
          "Ebene 0: 1 Seite, 1 Schlüssel, Füllgrad 25,0 %"}},
        {"[50] ([20 30] ([5 10] [25 27] [35 40]) [70 90] ([55 60] [75 80] [95 99 100 101]))",
         {"Schlüssel: 19", "Seiten: 9", "Höhe: 3 Ebenen", "Füllgrad: 52,8 % (19 Schlüssel auf 36 Plätzen)",
          "Ebene 0: 1 Seite, 1 Schlüssel, Füllgrad 25,0 %", "Ebene 1: 2 Seiten, 4 Schlüssel, Füllgrad 50,0 %",
          "Ebene 2: 6 Seiten, 14 Schlüssel, Füllgrad 58,3 %"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tree);
        Mirvak<std::uint16_t> tree;
        if (*c.tree != '\0')
            treetext::Assign(tree, c.tree);
        EXPECT_EQ(StatisticsLines(StatisticsOf(tree)), c.lines);
    }
}

TEST(TreeStatistics, EveryKeyCountsOnceAndTheLevelsAddUp)
{
    std::vector<std::uint16_t> keys(65536);
    std::iota(keys.begin(), keys.end(), std::uint16_t{0});
    std::mt19937 random(17);
    std::shuffle(keys.begin(), keys.end(), random);
    Mirvak<std::uint16_t> tree;
    for (const std::uint16_t key : keys)
        tree.Insert(key);
    const TreeStatistics statistics = StatisticsOf(tree);
    EXPECT_EQ(statistics.keys, 65536u);
    std::size_t pages = 0;
    std::size_t levelKeys = 0;
    for (const LevelStatistics& level : statistics.levels) {
        pages += level.pages;
        levelKeys += level.keys;
        // Every page but the root holds 2 to 4 keys.
        if (&level != &statistics.levels.front()) {
            EXPECT_GE(level.keys, 2 * level.pages);
            EXPECT_LE(level.keys, 4 * level.pages);
        }
    }
    EXPECT_EQ(pages, statistics.pages);
    EXPECT_EQ(levelKeys, statistics.keys);
    EXPECT_DOUBLE_EQ(statistics.Fill(), 65536.0 / (4.0 * static_cast<double>(pages)));
    EXPECT_EQ(StatisticsLines(statistics).front(), "Schlüssel: 65.536");
}

}  // namespace
