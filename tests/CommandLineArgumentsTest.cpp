// The values of the command line's --random and --fill, read from the text
// the user gave.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "program/CommandLineArguments.h"

namespace {

TEST(CommandLineArguments, RandomAndFillArguments)
{
    // In rows with ok false, count and seed are only fillers that are not compared.
    struct RandomCase {
        const char* text;
        bool ok;
        std::uint32_t count;
        std::optional<std::uint32_t> seed;
    };
    // The rows sit on both sides of each limit: a count from 1 to 65536 and a seed up to
    // 4294967295, the largest 32-bit value. A missing seed is accepted only without the comma, so
    // "10," is an error and not a count of 10.
    for (const RandomCase& c : {RandomCase{"1", true, 1, std::nullopt}, RandomCase{"65536", true, 65536, std::nullopt},
                                RandomCase{"100,7", true, 100, 7u}, RandomCase{"5,4294967295", true, 5, 4294967295u},
                                RandomCase{"0", false, 0, std::nullopt}, RandomCase{"65537", false, 0, std::nullopt},
                                RandomCase{"", false, 0, std::nullopt}, RandomCase{"10,", false, 0, std::nullopt},
                                RandomCase{"10,x", false, 0, std::nullopt},
                                RandomCase{"10,4294967296", false, 0, std::nullopt},
                                RandomCase{"-3", false, 0, std::nullopt}, RandomCase{"1e3", false, 0, std::nullopt}}) {
        const Parsed<RandomArgument> parsed = ParseRandomArgument(c.text);
        EXPECT_EQ(parsed.value.has_value(), c.ok) << c.text;
        // Testing the value as well keeps a wrongly rejected row from dereferencing an empty
        // optional; it goes to the other branch, which prints the parser's message.
        if (c.ok && parsed.value) {
            EXPECT_EQ(parsed.value->count, c.count) << c.text;
            EXPECT_EQ(parsed.value->seed, c.seed) << c.text;
        } else {
            // Whatever is wrong with the text, the message must state the expected form.
            EXPECT_NE(parsed.error.find("erwartet wird N oder N,SEED"), std::string::npos) << parsed.error;
        }
    }

    struct FillCase {
        const char* text;
        bool ok;
        FillOrder order;
        std::uint32_t count;
    };
    // The count ends at 65535 here, one below the limit for random keys, so "asc,65536" is
    // refused. The order word must be lower case, and the count cannot be left out.
    for (const FillCase& c : {FillCase{"asc,10", true, FillOrder::Ascending, 10},
                              FillCase{"desc,65535", true, FillOrder::Descending, 65535},
                              FillCase{"asc,0", false, FillOrder::Ascending, 0},
                              FillCase{"asc,65536", false, FillOrder::Ascending, 0},
                              FillCase{"up,10", false, FillOrder::Ascending, 0},
                              FillCase{"asc", false, FillOrder::Ascending, 0},
                              FillCase{"asc,", false, FillOrder::Ascending, 0},
                              FillCase{"ASC,3", false, FillOrder::Ascending, 0}}) {
        // The result has the same form as above: a value on success, otherwise an error text that
        // names both accepted spellings.
        const Parsed<FillArgument> parsed = ParseFillArgument(c.text);
        EXPECT_EQ(parsed.value.has_value(), c.ok) << c.text;
        if (c.ok && parsed.value) {
            EXPECT_EQ(parsed.value->order, c.order) << c.text;
            EXPECT_EQ(parsed.value->count, c.count) << c.text;
        } else {
            EXPECT_NE(parsed.error.find("erwartet wird asc,N oder desc,N"), std::string::npos) << parsed.error;
        }
    }
}

}  // namespace
