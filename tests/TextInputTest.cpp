// Numbers as users write them, on the command line and in steps files, and
// what a message quotes of their text.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/core/TextInput.h"
#include "program/CommandLineArguments.h"
#include "tree/StepsFile.h"

namespace {

using Fault = DecimalNumber::Fault;
constexpr std::uint64_t kMost64 = std::numeric_limits<std::uint64_t>::max();

TEST(DecimalNumber, DigitsOnlyAndTheValueDecidesTheRange)
{
    struct Case {
        std::string text;
        std::uint64_t least;
        std::uint64_t most;
        Fault fault;
        std::uint64_t value;
    };
    const std::vector<Case> cases = {
        {"47", 0, 65535, Fault::none, 47},
        {"0", 0, 65535, Fault::none, 0},
        {"0047", 0, 65535, Fault::none, 47},
        {"00000000000047", 0, 65535, Fault::none, 47},
        {"00000000000000000000000000000000", 0, 65535, Fault::none, 0},
        {"65535", 0, 65535, Fault::none, 65535},
        {"065535", 0, 65535, Fault::none, 65535},
        {"65536", 0, 65535, Fault::outOfRange, 0},
        {"99999999999999999999999", 0, 65535, Fault::outOfRange, 0},
        {"9", 10, 400, Fault::outOfRange, 0},
        {"0010", 10, 400, Fault::none, 10},
        {"400", 10, 400, Fault::none, 400},
        {"401", 10, 400, Fault::outOfRange, 0},
        {"0", 0, 0, Fault::none, 0},
        {"5", 0, 0, Fault::outOfRange, 0},
        {"18446744073709551615", 0, kMost64, Fault::none, kMost64},
        {"018446744073709551615", 0, kMost64, Fault::none, kMost64},
        {"18446744073709551616", 0, kMost64, Fault::outOfRange, 0},
        {"4294967295", 0, 4294967295u, Fault::none, 4294967295u},
        {"4294967296", 0, 4294967295u, Fault::outOfRange, 0},
        {"", 0, 65535, Fault::empty, 0},
        {"+1", 0, 65535, Fault::notDigits, 0},
        {"-0", 0, 65535, Fault::notDigits, 0},
        {" 1", 0, 65535, Fault::notDigits, 0},
        {"1 ", 0, 65535, Fault::notDigits, 0},
        {"1e3", 0, 65535, Fault::notDigits, 0},
        {"4.5", 0, 65535, Fault::notDigits, 0},
        {"0x10", 0, 65535, Fault::notDigits, 0},
        {"\xD9\xA1", 0, 65535, Fault::notDigits, 0},  // ARABIC-INDIC DIGIT ONE
        {"99999999999999999999x", 0, 65535, Fault::notDigits, 0},
        {std::string("1\0", 2), 0, 65535, Fault::notDigits, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("„" + c.text + "“ in " + std::to_string(c.least) + ".." + std::to_string(c.most));
        const DecimalNumber number = AfxParseDecimal(c.text, c.least, c.most);
        EXPECT_EQ(number.fault, c.fault);
        EXPECT_EQ(number.value, c.value);
        EXPECT_EQ(static_cast<bool>(number), c.fault == Fault::none);
    }
}

// Every reader of numbers follows the same rule: leading zeros are allowed,
// however many.
TEST(DecimalNumber, LeadingZerosReadAlikeEverywhere)
{
    const ScriptParse script = ParseScript("+ 00000000000047\n- 0000000000000000065535\n");
    ASSERT_FALSE(script.error.has_value()) << script.error->message;
    EXPECT_EQ(script.operations,
              (std::vector<ScriptOperation>{{TreeOperation::Insert, 47}, {TreeOperation::Remove, 65535}}));

    const Parsed<RandomArgument> random = ParseRandomArgument("00000000000047,000000000004294967295");
    ASSERT_TRUE(random.value.has_value()) << random.error;
    EXPECT_EQ(random.value->count, 47u);
    EXPECT_EQ(random.value->seed, 4294967295u);

    const Parsed<FillArgument> fill = ParseFillArgument("desc,00000000000065535");
    ASSERT_TRUE(fill.value.has_value()) << fill.error;
    EXPECT_EQ(fill.value->count, 65535u);

    // Zeros do not make a number in range that is not.
    EXPECT_EQ(ParseScript("+ 00000000000065536\n").error->message,
              "Zeile 1: „00000000000065536“ ist als Schlüssel zu groß: erlaubt sind 0 bis 65535.");
    EXPECT_FALSE(ParseRandomArgument("0000000").value.has_value());
    EXPECT_FALSE(ParseFillArgument("asc,00065536").value.has_value());
}

TEST(Quote, CutsLongTextAtTheStartOfACharacter)
{
    struct Case {
        std::string text;
        std::string quoted;
    };
    const std::string forty(40, 'x');
    const std::vector<Case> cases = {
        {"", "„“"},
        {"zehn", "„zehn“"},
        {forty, "„" + forty + "“"},
        {forty + "y", "„" + forty + "…“"},
        // "ü" is two bytes, "€" three: the cut falls before the character
        // that would not fit whole.
        {std::string(38, 'x') + "ü", "„" + std::string(38, 'x') + "ü“"},
        {std::string(39, 'x') + "ü", "„" + std::string(39, 'x') + "…“"},
        {std::string(38, 'x') + "€", "„" + std::string(38, 'x') + "…“"},
        {std::string(37, 'x') + "€z", "„" + std::string(37, 'x') + "€…“"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxQuote(c.text), c.quoted) << c.text;
}

// Whatever a terminal or a message box could take for something other than
// text is shown as an escape, byte for byte; the rest stays as it is.
TEST(Quote, ShowsControlCharactersAndBadBytesAsEscapes)
{
    struct Case {
        std::string text;
        std::string quoted;
    };
    const std::vector<Case> cases = {
        {"\x1b]2;Titel\x07", "„\\x1b]2;Titel\\x07“"},
        {"\x1b[2J", "„\\x1b[2J“"},
        {std::string("a\0b", 3), "„a\\x00b“"},
        {"\t\r\n", "„\\x09\\x0d\\x0a“"},
        {"\x7f", "„\\x7f“"},
        {"\xc2\x9b" "31m", "„\\xc2\\x9b31m“"},       // U+009B, a control character
        {"\xc2\xa0", "„\xc2\xa0“"},                  // U+00A0, the first after them
        {"\x9b", "„\\x9b“"},                         // a continuation byte alone
        {"\xff\xfe", "„\\xff\\xfe“"},
        {"\xc3(", "„\\xc3(“"},                       // a character cut short
        {"\xe2\x82", "„\\xe2\\x82“"},
        {"\xc0\xaf", "„\\xc0\\xaf“"},                // overlong
        {"\xed\xa0\x80", "„\\xed\\xa0\\x80“"},       // a surrogate
        {"\xf4\x90\x80\x80", "„\\xf4\\x90\\x80\\x80“"},  // past U+10FFFF
        {"Größe €5 \xf0\x9f\x8c\xb3", "„Größe €5 \xf0\x9f\x8c\xb3“"},
        {"a\\x1b", "„a\\\\x1b“"},                    // a backslash is no escape
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AfxQuote(c.text), c.quoted) << c.quoted;
        EXPECT_EQ(AfxQuoteWhole(c.text), c.quoted) << c.quoted;
    }

    // The cut counts the bytes written, before escaping; the whole quote
    // has no cut.
    const std::string escapes(50, '\x1b');
    std::string forty;
    for (int i = 0; i < 40; ++i)
        forty += "\\x1b";
    EXPECT_EQ(AfxQuote(escapes), "„" + forty + "…“");
    const std::string path = "/home/lehrer/" + std::string(60, 'x') + "/\xff.txt";
    EXPECT_EQ(AfxQuoteWhole(path), "„/home/lehrer/" + std::string(60, 'x') + "/\\xff.txt“");
}

TEST(Utf8, LengthOfTheCharacterAtTheStart)
{
    struct Case {
        std::string text;
        int length;
    };
    const std::vector<Case> cases = {
        {"a", 1},          {"\x7f", 1},           {"\xc3\xa4x", 2},     {"\xe2\x82\xac", 3},
        {"\xf0\x9f\x8c\xb3", 4}, {"", -1},        {"\xc3", -1},         {"\xe2\x82", -1},
        {"\xf0\x9f\x8c", -1}, {"\xed", -1},       {"\x80", 0},          {"\xc3(", 0},
        {"\xc0\xaf", 0},   {"\xc1", 0},           {"\xe0\x80", 0},      {"\xed\xa0", 0},
        {"\xed\xa0\x80", 0}, {"\xf4\x90", 0},     {"\xf5", 0},          {"\xff", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxUtf8Length(c.text), c.length) << AfxQuote(c.text);
}

}  // namespace
