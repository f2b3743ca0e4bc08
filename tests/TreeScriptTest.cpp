// Steps files, random keys and fills: what the command line reads and
// generates before it hands keys to the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tree/FillKeys.h"
#include "tree/StepsFile.h"
#include "tree/TreeObserver.h"

namespace {

using Ops = std::vector<ScriptOperation>;
// Short names keep each expected list on one table row: {kIns, 47} is one ScriptOperation, the
// operation first and the key second.
constexpr TreeOperation kIns = TreeOperation::Insert;
constexpr TreeOperation kDel = TreeOperation::Remove;

// Texts that must parse without error. The whole operation list is compared, so a lost, doubled or
// reordered step fails as surely as a wrong key.
TEST(StepsFile, ReadsOperationsCommentsAndBlankLines)
{
    struct Case {
        const char* name;
        std::string text;
        Ops operations;
    };
    // The rows fix how loose the format is: blanks may stand before the sign, around the key or
    // nowhere, a comment may touch the digits as in "- 20#weg", and a last line needs no newline.
    // Leading zeros are plain decimal, so 00042 is 42 and not an octal number. Repeated inserts
    // and the removal of a key never inserted stay in the list, because parsing knows nothing of
    // the tree's contents.
    const std::vector<Case> cases = {
        {"empty file", "", {}},
        {"only comments and blanks", "# Beispiel\n\n   \n\t# noch einer\n", {}},
        {"plain", "+ 47\n- 20\n", {{kIns, 47}, {kDel, 20}}},
        {"no space after the sign", "+47\n-20", {{kIns, 47}, {kDel, 20}}},
        {"spaces and tabs around", "  +   47  \n\t-\t20\t\n", {{kIns, 47}, {kDel, 20}}},
        {"comment after the key", "+ 47 # fügt 47 ein\n- 20#weg\n", {{kIns, 47}, {kDel, 20}}},
        {"CRLF line ends", "+ 1\r\n+ 2\r\n\r\n- 1\r\n", {{kIns, 1}, {kIns, 2}, {kDel, 1}}},
        {"byte order mark", "\xEF\xBB\xBF+ 5\n", {{kIns, 5}}},
        {"no newline at the end", "+ 5", {{kIns, 5}}},
        {"extreme keys and leading zeros", "+ 0\n+ 65535\n- 00042\n", {{kIns, 0}, {kIns, 65535}, {kDel, 42}}},
        {"umlauts in a comment", "# Schlüssel für Übungen\n+ 3\n", {{kIns, 3}}},
        {"repeats kept as written", "+ 3\n+ 3\n- 9\n", {{kIns, 3}, {kIns, 3}, {kDel, 9}}},
    };
    for (const Case& c : cases) {
        const ScriptParse parsed = ParseScript(c.text);
        EXPECT_FALSE(parsed.error.has_value()) << c.name << ": " << (parsed.error ? parsed.error->message : "");
        EXPECT_EQ(parsed.operations, c.operations) << c.name;
    }
}

// One bad line rejects the whole text: the good lines before it yield no operations either. The
// messages are compared word for word, so changing their wording means changing this table.
TEST(StepsFile, BadLineNamesItsNumberAndReasonAndGivesNothing)
{
    struct Case {
        const char* name;
        std::string text;
        int line;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no sign", "+ 1\n47\n", 2,
         "Zeile 2: „47“ ist kein Schritt: erwartet wird „+ Schlüssel“ zum Einfügen oder „- Schlüssel“ zum Löschen."},
        {"other sign", "# a\n\n* 5\n", 3,
         "Zeile 3: „* 5“ ist kein Schritt: erwartet wird „+ Schlüssel“ zum Einfügen oder „- Schlüssel“ zum Löschen."},
        {"sign alone", "+ 1\n-\n", 2, "Zeile 2: nach „-“ fehlt der Schlüssel."},
        {"sign and comment", "+ # nichts\n", 1, "Zeile 1: nach „+“ fehlt der Schlüssel."},
        {"key too large", "+ 1\n+ 2\n+ 65536\n", 3, "Zeile 3: „65536“ ist als Schlüssel zu groß: erlaubt sind 0 bis 65535."},
        {"key far too large", "- 99999999999999999999\n", 1,
         "Zeile 1: „99999999999999999999“ ist als Schlüssel zu groß: erlaubt sind 0 bis 65535."},
        {"negative key", "+ -5\n", 1,
         "Zeile 1: „-5“ ist kein Schlüssel: erwartet wird eine ganze Zahl von 0 bis 65535, nur aus Ziffern."},
        {"two keys", "+ 4 5\n", 1,
         "Zeile 1: „4 5“ ist kein Schlüssel: erwartet wird eine ganze Zahl von 0 bis 65535, nur aus Ziffern."},
        {"a word", "+ zehn\n", 1,
         "Zeile 1: „zehn“ ist kein Schlüssel: erwartet wird eine ganze Zahl von 0 bis 65535, nur aus Ziffern."},
        {"a fraction", "+ 4.5\n", 1,
         "Zeile 1: „4.5“ ist kein Schlüssel: erwartet wird eine ganze Zahl von 0 bis 65535, nur aus Ziffern."},
        {"doubled sign", "++ 4\n", 1,
         "Zeile 1: „+ 4“ ist kein Schlüssel: erwartet wird eine ganze Zahl von 0 bis 65535, nur aus Ziffern."},
        {"not UTF-8", "+ 1\n+ 2 # \xFF\xFE\n", 2, "Zeile 2: kein gültiger UTF-8-Text."},
        {"overlong UTF-8", "+ 1 # \xC0\xAF\n", 1, "Zeile 1: kein gültiger UTF-8-Text."},
        {"cut UTF-8 at the end", "+ 1 # \xC3", 1, "Zeile 1: kein gültiger UTF-8-Text."},
        {"null byte", std::string("+ 1\0\n", 5), 1, "Zeile 1: enthält ein Nullzeichen."},
        {"long line quoted short", "das ist eine sehr lange Zeile, die gar kein Schritt ist\n", 1,
         "Zeile 1: „das ist eine sehr lange Zeile, die gar k…“ ist kein Schritt: erwartet wird „+ Schlüssel“ zum "
         "Einfügen oder „- Schlüssel“ zum Löschen."},
    };
    for (const Case& c : cases) {
        const ScriptParse parsed = ParseScript(c.text);
        // This has to be an ASSERT, since the checks below dereference the error and doing so on
        // an empty optional is undefined.
        ASSERT_TRUE(parsed.error.has_value()) << c.name;
        EXPECT_EQ(parsed.error->line, c.line) << c.name;
        EXPECT_EQ(parsed.error->message, c.message) << c.name;
        EXPECT_TRUE(parsed.operations.empty()) << c.name;
    }
}

// Writing and reading are inverse for a plain operation list: order, the repeated 47 and both ends
// of the key range, 0 and 65535, survive the round trip.
TEST(StepsFile, WrittenFileReadsBackAsTheSameOperations)
{
    const Ops operations = {{kIns, 47}, {kIns, 47}, {kDel, 20}, {kIns, 0}, {kDel, 65535}};
    const std::string text = WriteScript(operations);
    // Pins the written form itself, which the lenient reader would not: one blank after the sign
    // and a line feed after each step, the last one included.
    EXPECT_EQ(text, "+ 47\n+ 47\n- 20\n+ 0\n- 65535\n");
    const ScriptParse parsed = ParseScript(text);
    ASSERT_FALSE(parsed.error.has_value());
    EXPECT_EQ(parsed.operations, operations);
    // With no operations there is no text at all, not even an empty line.
    EXPECT_EQ(WriteScript({}), "");
}

// A file read a part at a time gives what the whole text gives, wherever
// the parts end: inside the byte order mark, a character, a CRLF or a
// comment.
TEST(StepsFile, ReadInPartsOfAnySizeAsWhole)
{
    struct Case {
        const char* name;
        std::string text;
        Ops operations;
        int badLine;  // 0: none
    };
    const std::vector<Case> cases = {
        {"byte order mark", "\xEF\xBB\xBF+ 5\r\n- 5", {{kIns, 5}, {kDel, 5}}, 0},
        {"start like a byte order mark", "\xEF\xBB", {}, 1},
        {"two bytes only", "+5", {{kIns, 5}}, 0},
        {"umlauts and a tree in comments", "# Übung für Schüler \xf0\x9f\x8c\xb3\n+ 1 # größer\n", {{kIns, 1}}, 0},
        {"long comment", "+ 1 #" + std::string(300, 'x') + "\n- 1\n", {{kIns, 1}, {kDel, 1}}, 0},
        {"a character cut by the line's end", "+ 1\n# \xe2\x82\n+ 2\n", {}, 2},
        {"a character cut by the file's end", "+ 1\n# \xe2\x82", {}, 2},
        {"null byte in a comment", std::string("+ 1\n# a\0b\n", 10), {}, 2},
        {"bad step after a long comment", "#" + std::string(200, '#') + "\n+ x\n", {}, 2},
    };
    // The whole text is first checked against the table and then serves as the yardstick for the
    // parts, so an error common to both ways of reading still shows up.
    for (const Case& c : cases) {
        const ScriptParse whole = ParseScript(c.text);
        EXPECT_EQ(whole.operations, c.operations) << c.name;
        EXPECT_EQ(whole.error ? whole.error->line : 0, c.badLine) << c.name;
        // Size 1 puts a cut between all neighbouring bytes. The larger sizes mix whole and split
        // sequences, such as the three-byte mark or the four-byte tree character.
        for (std::size_t size = 1; size <= 7; ++size) {
            ScriptReader reader;
            // The last part may be shorter, as substr stops at the end: 11 bytes in parts of 4
            // arrive as 4, 4 and 3. The result of Read is ignored on purpose of the check below:
            // feeding on after a failure must leave the first error in place.
            for (std::size_t at = 0; at < c.text.size(); at += size)
                reader.Read(std::string_view(c.text).substr(at, size));
            // The end has to be announced. Until then a final "- 5" without a newline could still
            // grow into "- 55", and a cut character could still be completed.
            reader.End();
            EXPECT_EQ(reader.Operations(), c.operations) << c.name << " in parts of " << size;
            ASSERT_EQ(reader.Error().has_value(), whole.error.has_value()) << c.name << " in parts of " << size;
            if (whole.error) {
                // Comparing the message covers the line number too, as the text begins with it.
                EXPECT_EQ(reader.Error()->message, whole.error->message) << c.name << " in parts of " << size;
            }
        }
    }
}

// Reading stops at the byte that makes a line bad, before the line ends:
// the rest of the file need not be read at all.
TEST(StepsFile, ReadingStopsAtTheFirstBadByte)
{
    // Each of these bytes is wrong whatever follows it. A valid lead byte such as E2 would not do
    // here, since the next part could complete it. The null is built by count because a literal
    // would give an empty string.
    for (const std::string& bad : {std::string(1, '\0'), std::string("\xff"), std::string("\xc0")}) {
        ScriptReader reader;
        EXPECT_TRUE(reader.Read("+ 1\n# Kommentar "));
        EXPECT_FALSE(reader.Read(bad)) << AfxQuote(bad);
        ASSERT_TRUE(reader.Error().has_value());
        EXPECT_EQ(reader.Error()->line, 2);
        EXPECT_TRUE(reader.Operations().empty());
        // The failure is final: well-formed text afterwards is refused, and End reports failure as
        // well.
        EXPECT_FALSE(reader.Read("\n+ 2\n"));
        EXPECT_FALSE(reader.End());
    }
}

// The keys of an opened file come first, ascending, under a comment; read
// back, they are inserted before the operations.
TEST(StepsFile, WrittenWithTheKeysOfAnOpenedFileFirst)
{
    // The key 10 occurs both among the opened keys and in a later removal, so the order matters:
    // written the other way round, the removal would come before its insert.
    const std::string text = WriteScript({{kIns, 60}, {kDel, 10}}, {10, 20, 30});
    ASSERT_TRUE(text.starts_with("# ")) << text;
    EXPECT_NE(text.find("3 Schlüssel, aufsteigend"), std::string::npos) << text;
    const ScriptParse parsed = ParseScript(text);
    ASSERT_FALSE(parsed.error.has_value()) << parsed.error->message;
    EXPECT_EQ(parsed.operations, (Ops{{kIns, 10}, {kIns, 20}, {kIns, 30}, {kIns, 60}, {kDel, 10}}));
    // Without keys the comment is dropped too, and the text is the same as for operations alone.
    EXPECT_EQ(WriteScript({{kIns, 1}}, {}), "+ 1\n");
}

// A line "n N" before the first operation names the half-page size; a file
// without one names none and applies to any tree.
TEST(StepsFile, HalfPageLineBeforeTheFirstOperation)
{
    struct Case {
        const char* name;
        std::string text;
        // Empty means that no line named a size, which differs from a file that says "n 2".
        std::optional<int> halfPage;
        Ops operations;
    };
    // The blank after the n is optional, so "n04" is size 4, and a file may consist of the size
    // line alone without any step.
    const std::vector<Case> cases = {
        {"none", "+ 1\n", std::nullopt, {{kIns, 1}}},
        {"first line", "n 3\n+ 1\n", 3, {{kIns, 1}}},
        {"after comments and blanks, with its own comment", "# Stunde\n\n  n\t1  # ein 2-3-Baum\n- 7\n", 1,
         {{kDel, 7}}},
        {"without a space, leading zero", "n04\n", 4, {}},
        {"alone", "n 2\n", 2, {}},
        {"after a byte order mark, CRLF", "\xEF\xBB\xBFn 1\r\n+ 5\r\n", 1, {{kIns, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScriptParse parsed = ParseScript(c.text);
        ASSERT_FALSE(parsed.error.has_value()) << parsed.error->message;
        EXPECT_EQ(parsed.halfPage, c.halfPage);
        EXPECT_EQ(parsed.operations, c.operations);
    }

    // Size lines that must be refused. Repeating the line is an error even with the same value,
    // and the message points back to the first one. What follows the n decides how a line is read:
    // "n drei" is a size line with a bad value, while "nein" is judged as a step.
    const struct {
        const char* name;
        std::string text;
        int line;
        std::string message;
    } bad[] = {
        {"too large", "n 5\n+ 1\n", 1, "Zeile 1: „5“ ist keine halbe Seitengröße: erlaubt sind 1 bis 4."},
        {"zero", "# a\nn 0\n", 2, "Zeile 2: „0“ ist keine halbe Seitengröße: erlaubt sind 1 bis 4."},
        {"missing", "n\n", 1, "Zeile 1: nach „n“ fehlt die halbe Seitengröße: erwartet wird „n 1“ bis „n 4“."},
        {"a word", "n drei\n", 1,
         "Zeile 1: „drei“ ist keine halbe Seitengröße: erwartet wird eine ganze Zahl von 1 bis 4, nur aus Ziffern."},
        {"after an operation", "+ 1\nn 3\n", 2,
         "Zeile 2: „n“ steht nach dem ersten Schritt: die halbe Seitengröße gilt für die ganze Datei und steht vor "
         "ihrem ersten Schritt."},
        {"twice", "n 1\n# x\nn 1\n", 3,
         "Zeile 3: die halbe Seitengröße steht schon in Zeile 1: eine Schrittdatei hat höchstens eine Zeile „n …“."},
        {"a word beginning with n is no n line", "nein\n", 1,
         "Zeile 1: „nein“ ist kein Schritt: erwartet wird „+ Schlüssel“ zum Einfügen oder „- Schlüssel“ zum "
         "Löschen."},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        const ScriptParse parsed = ParseScript(c.text);
        ASSERT_TRUE(parsed.error.has_value());
        EXPECT_EQ(parsed.error->line, c.line);
        EXPECT_EQ(parsed.error->message, c.message);
        EXPECT_TRUE(parsed.operations.empty());
        EXPECT_FALSE(parsed.halfPage.has_value());
    }
}

// Written, the half-page size comes first unless it is 2, then the keys of
// the tree rebuilt, under a comment saying where they come from; read back,
// the file names the same size and the same operations.
TEST(StepsFile, WrittenWithItsHalfPageSizeAndTheKeysOfARebuiltTree)
{
    const Ops operations = {{kIns, 60}, {kDel, 10}};
    struct Case {
        ScriptStart start;
        std::string begins;  // the text's first line
        std::optional<int> halfPage;
    };
    // Size 2 is left out of the text, so it reads back as no size rather than as 2. That is also
    // why the origin comment is the first line in the last row, whereas the rows with size 1 or 4
    // begin with their n line.
    const std::vector<Case> cases = {
        {{2, ScriptStart::Origin::None, {}}, "+ 60", std::nullopt},
        {{3, ScriptStart::Origin::None, {}}, "n 3", 3},
        {{1, ScriptStart::Origin::HalfPageChosen, {10, 20, 30}}, "n 1", 1},
        {{4, ScriptStart::Origin::OpenedFile, {10, 20, 30}}, "n 4", 4},
        {{2, ScriptStart::Origin::HalfPageChosen, {10, 20, 30}},
         "# Die Seitengröße n = 2 wurde gewählt: 3 Schlüssel, aufsteigend neu eingefügt, wie die Wahl den Baum "
         "aufbaut",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.begins);
        const std::string text = WriteScript(c.start, operations);
        EXPECT_EQ(text.substr(0, text.find('\n')), c.begins);
        const ScriptParse parsed = ParseScript(text);
        ASSERT_FALSE(parsed.error.has_value()) << parsed.error->message;
        EXPECT_EQ(parsed.halfPage, c.halfPage);
        // The starting keys come back as ordinary inserts ahead of the recorded steps: 10, 20 and
        // 30 give +10, +20, +30, +60, -10. Nothing in the parsed operations tells the two groups
        // apart.
        Ops expected;
        for (const std::uint16_t key : c.start.keys)
            expected.push_back({kIns, key});
        expected.insert(expected.end(), operations.begin(), operations.end());
        EXPECT_EQ(parsed.operations, expected);
    }
}

// Covers the count limits, the absence of duplicates and the dependence on the seed alone.
TEST(RandomKeys, DistinctInRangeAndFixedBySeed)
{
    // 65536 is the largest possible count, since it uses up all 16-bit values including 0. The set
    // drops duplicates, so its size equals n just when the keys are distinct.
    for (std::uint32_t n : {1u, 2u, 100u, 65535u, 65536u}) {
        const std::vector<std::uint16_t> keys = RandomKeys(n, 7);
        ASSERT_EQ(keys.size(), n);
        EXPECT_EQ(std::set<std::uint16_t>(keys.begin(), keys.end()).size(), n) << n << " keys";
    }
    EXPECT_TRUE(RandomKeys(0, 7).empty());
    // One key more than there are values cannot be distinct, so the result is empty rather than
    // cut to 65536.
    EXPECT_TRUE(RandomKeys(65537, 7).empty());

    // A shorter run is the start of a longer one with the same seed.
    const std::vector<std::uint16_t> many = RandomKeys(1000, 42);
    const std::vector<std::uint16_t> few = RandomKeys(10, 42);
    // Compares just the ten keys of the short run with the first ten of the long one.
    EXPECT_TRUE(std::equal(few.begin(), few.end(), many.begin()));
    EXPECT_NE(RandomKeys(10, 43), few);

    // The same keys on every machine: mt19937's sequence is fixed by the
    // standard, and so is our mapping. These keys were worked out apart from
    // this code, with a generator and a shuffle written anew.
    EXPECT_EQ(RandomKeys(5, 1), (std::vector<std::uint16_t>{62501, 32820, 41054, 57477, 32543}));
    // A seed that does not fit into 16 bits, where 196608 would turn into 0.
    EXPECT_EQ(RandomKeys(5, 196608), (std::vector<std::uint16_t>{59062, 25519, 18196, 38264, 1656}));
}

// Fills count from 1 and leave out 0, unlike random keys, which may include it.
TEST(FillKeys, AscendingAndDescending)
{
    EXPECT_EQ(FillKeys(FillOrder::Ascending, 5), (std::vector<std::uint16_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(FillKeys(FillOrder::Descending, 5), (std::vector<std::uint16_t>{5, 4, 3, 2, 1}));
    EXPECT_EQ(FillKeys(FillOrder::Ascending, 1), (std::vector<std::uint16_t>{1}));
    // The longest fill is checked by its size and both ends instead of a written-out list.
    const std::vector<std::uint16_t> all = FillKeys(FillOrder::Descending, 65535);
    ASSERT_EQ(all.size(), 65535u);
    EXPECT_EQ(all.front(), 65535);
    EXPECT_EQ(all.back(), 1);
    EXPECT_TRUE(FillKeys(FillOrder::Ascending, 0).empty());
    // Counting from 1, this fill would need the key 65536, which 16 bits cannot hold, so it yields
    // nothing instead of wrapping to 0.
    EXPECT_TRUE(FillKeys(FillOrder::Ascending, 65536).empty());
}

}  // namespace
