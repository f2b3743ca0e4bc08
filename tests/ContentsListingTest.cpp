// The lines of the contents listing, in both orders.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/BracketTree.h"
#include "tree/ContentsListing.h"

namespace {

using Lines = std::vector<std::string>;

struct ListingCase {
    const char* tree;
    Lines levelOrder;
    Lines inOrder;
};

TEST(ContentsListing, LinesInBothOrders)
{
    const std::vector<ListingCase> cases = {
        {"[]", {}, {}},
        {"[5 17 42]", {"1: 5 (0)", "2: 17 (0)", "3: 42 (0)"}, {"1: 5 (0)", "2: 17 (0)", "3: 42 (0)"}},
        {"[0 65535]", {"1: 0 (0)", "2: 65535 (0)"}, {"1: 0 (0)", "2: 65535 (0)"}},
        {"[30 60] ([10 20] [40 50] [70 80])",
         {"1: 30 (0)", "2: 60 (0)", "3: 10 (1)", "4: 20 (1)", "5: 40 (1)", "6: 50 (1)", "7: 70 (1)", "8: 80 (1)"},
         {"1: 10 (1)", "2: 20 (1)", "3: 30 (0)", "4: 40 (1)", "5: 50 (1)", "6: 60 (0)", "7: 70 (1)", "8: 80 (1)"}},
        {"[90] ([30 60] ([10 20] [40 50] [70 80]) [120 150] ([100 110] [130 140] [160 170]))",
         {"1: 90 (0)", "2: 30 (1)", "3: 60 (1)", "4: 120 (1)", "5: 150 (1)", "6: 10 (2)", "7: 20 (2)", "8: 40 (2)",
          "9: 50 (2)", "10: 70 (2)", "11: 80 (2)", "12: 100 (2)", "13: 110 (2)", "14: 130 (2)", "15: 140 (2)",
          "16: 160 (2)", "17: 170 (2)"},
         {"1: 10 (2)", "2: 20 (2)", "3: 30 (1)", "4: 40 (2)", "5: 50 (2)", "6: 60 (1)", "7: 70 (2)", "8: 80 (2)",
          "9: 90 (0)", "10: 100 (2)", "11: 110 (2)", "12: 120 (1)", "13: 130 (2)", "14: 140 (2)", "15: 150 (1)",
          "16: 160 (2)", "17: 170 (2)"}},
    };
    for (const ListingCase& c : cases) {
        Mirvak<std::uint16_t> tree;
        treetext::Assign(tree, c.tree);
        EXPECT_EQ(ContentsLines(tree, true), c.levelOrder) << c.tree;
        EXPECT_EQ(ContentsLines(tree, false), c.inOrder) << c.tree;
    }
}

// The counter is wider than the keys: a 16-bit one would wrap from 65535 to 0 and the loop would
// not end. Keys go in from 65535 down to 0, so the ascending listing cannot simply mirror the
// order of insertion.
TEST(ContentsListing, NumbersCountWithoutGapsOverTheWholeRange)
{
    Mirvak<std::uint16_t> tree;
    for (unsigned k = 0; k <= 65535; ++k)
        tree.Insert(static_cast<std::uint16_t>(65535 - k));
    const Lines lines = ContentsLines(tree, false);
    ASSERT_EQ(lines.size(), 65536u);
    // The prefix ends with the blank after the key, which pins the whole key but leaves the level
    // open.
    EXPECT_EQ(lines.front().substr(0, 5), "1: 0 ");
    EXPECT_EQ(lines.back().substr(0, 13), "65536: 65535 ");
    // The formatter is called directly, so the largest signed 32-bit number is tried without a
    // tree of that size.
    EXPECT_EQ(FormatContentsLine(2147483647L, 65535, 9), "2147483647: 65535 (9)");
}

}  // namespace
