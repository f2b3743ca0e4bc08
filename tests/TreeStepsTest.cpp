// The steps the tree reports, case by case for every kind of step: what the
// command line prints for each, that the pages named stand where the step
// says, that the steps replayed on the tree before give the tree after, and
// the sentences that explain them; for the classic tree, the 2-3 tree and
// pages of up to eight keys. Also Find and the keys it compares, and that
// watching changes nothing the tree does or allocates.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/AllocationCounter.h"
#include "tests/support/BracketTree.h"
#include "tests/support/HalfPages.h"
#include "tests/support/StepCheck.h"
#include "tests/support/TreeCheck.h"
#include "tree/Mirvak.h"
#include "tree/StepTexts.h"
#include "tree/TreeObserver.h"

namespace {

using Tree = Mirvak<std::uint16_t>;
using Page = Tree::Page;
using Lines = std::vector<std::string>;

// A tree of four levels whose leftmost pages below the root are all full:
// inserting 1 splits three pages and the root takes the rising key.
const char* const kFullLeftSpine =
    "[5000] ("
    "[1000 2000 3000 4000] ("
    "[200 400 600 800] ([10 20 30 40] [210 220] [410 420] [610 620] [810 820])"
    " [1200 1400] ([1010 1020] [1210 1220] [1410 1420])"
    " [2200 2400] ([2010 2020] [2210 2220] [2410 2420])"
    " [3200 3400] ([3010 3020] [3210 3220] [3410 3420])"
    " [4200 4400] ([4010 4020] [4210 4220] [4410 4420]))"
    " [6000 7000] ("
    "[5200 5400] ([5010 5020] [5210 5220] [5410 5420])"
    " [6200 6400] ([6010 6020] [6210 6220] [6410 6420])"
    " [7200 7400] ([7010 7020] [7210 7220] [7410 7420])))";

// The three-level tree of the deletion examples.
const char* const kThreeLevels = "[40] ([20 30] ([5 10] [25 27] [35 37]) [60 80] ([50 55] [70 75] [90 95]))";

// One row: a tree, one operation on it, the lines it must print and the tree it must leave. In
// `before` and `after` each page is its keys in square brackets, followed by its children in
// parentheses from left to right, one child more than the page has keys: "[30] ([10 20] [40 50])"
// is a root with two leaves. `lines` is compared character by character, so the two leading
// spaces, the arrows and the umlauts all count.
struct StepCase {
    const char* name;
    const char* before;
    TreeOperation operation;
    std::uint16_t key;
    Lines lines;
    const char* after;
};

// Short names that keep the rows of the tables readable. The tests below branch on kIns alone and
// run Remove for whatever else a row holds.
const TreeOperation kIns = TreeOperation::Insert;
const TreeOperation kDel = TreeOperation::Remove;

// The rows for n = 2, pages of two to four keys. A page left with one key turns to its right
// neighbour first and to the left one only when it is the last child: in
// BorrowFromRightBesidesALeftThatCould [50] takes from [70 80 90 95] although [10 20 25] could
// lend too, and in MergeWithRightBesidesALeftThatCouldLend it even merges to the right rather than
// borrow from the left. Lines stand in the order the steps happen, from the leaf up. Each row's
// name becomes part of a test name, so it must be unique here and made of letters, digits and
// underscores.
const StepCase kStepCases[] = {
    // Vorhanden
    {"PresentInLeaf", "[30] ([10 20] [40 50])", kIns, 20, {"  Vorhanden: 20 steht schon in [10 20]"},
     "[30] ([10 20] [40 50])"},
    {"PresentInRoot", "[30] ([10 20] [40 50])", kIns, 30, {"  Vorhanden: 30 steht schon in [30]"},
     "[30] ([10 20] [40 50])"},
    {"PresentInInnerPage", kThreeLevels, kIns, 80, {"  Vorhanden: 80 steht schon in [60 80]"}, kThreeLevels},
    // Eingefügt
    {"InsertedIntoEmptyTree", "[]", kIns, 5, {"  Eingefügt: 5 → [5]"}, "[5]"},
    {"InsertedIntoLeaf", "[30] ([10 20] [40 50])", kIns, 45, {"  Eingefügt: 45 → [40 45 50]"},
     "[30] ([10 20] [40 45 50])"},
    {"InsertedFirstOfLeaf", "[30] ([10 20] [40 50])", kIns, 0, {"  Eingefügt: 0 → [0 10 20]"},
     "[30] ([0 10 20] [40 50])"},
    // Teilung, at each gap of a leaf
    {"SplitLeafGap0", "[1000] ([10 20 30 40] [2000 3000])", kIns, 5,
     {"  Teilung: [10 20 30 40] + 5 → [5 10] [30 40], 20 steigt auf"}, "[20 1000] ([5 10] [30 40] [2000 3000])"},
    {"SplitLeafGap1", "[1000] ([10 20 30 40] [2000 3000])", kIns, 15,
     {"  Teilung: [10 20 30 40] + 15 → [10 15] [30 40], 20 steigt auf"}, "[20 1000] ([10 15] [30 40] [2000 3000])"},
    {"SplitLeafGap2", "[1000] ([10 20 30 40] [2000 3000])", kIns, 25,
     {"  Teilung: [10 20 30 40] + 25 → [10 20] [30 40], 25 steigt auf"}, "[25 1000] ([10 20] [30 40] [2000 3000])"},
    {"SplitLeafGap3", "[1000] ([10 20 30 40] [2000 3000])", kIns, 35,
     {"  Teilung: [10 20 30 40] + 35 → [10 20] [35 40], 30 steigt auf"}, "[30 1000] ([10 20] [35 40] [2000 3000])"},
    {"SplitLeafGap4", "[30] ([10 20] [35 40 45 50])", kIns, 47,
     {"  Teilung: [35 40 45 50] + 47 → [35 40] [47 50], 45 steigt auf"}, "[30 45] ([10 20] [35 40] [47 50])"},
    // Teilung of the root, and Neue Wurzel
    {"RootLeafSplitGrowsTheTree", "[10 20 30 40]", kIns, 50,
     {"  Teilung: [10 20 30 40] + 50 → [10 20] [40 50], 30 steigt auf", "  Neue Wurzel: [30], eine Ebene mehr"},
     "[30] ([10 20] [40 50])"},
    {"LeafAndRootSplitGrowTheTree", "[30 60 90 120] ([10 20] [40 50] [70 80] [100 110] [130 140 150 160])", kIns, 170,
     {"  Teilung: [130 140 150 160] + 170 → [130 140] [160 170], 150 steigt auf",
      "  Teilung: [30 60 90 120] + 150 → [30 60] [120 150], 90 steigt auf", "  Neue Wurzel: [90], eine Ebene mehr"},
     "[90] ([30 60] ([10 20] [40 50] [70 80]) [120 150] ([100 110] [130 140] [160 170]))"},
    {"ThreeLevelCascade", kFullLeftSpine, kIns, 1,
     {"  Teilung: [10 20 30 40] + 1 → [1 10] [30 40], 20 steigt auf",
      "  Teilung: [200 400 600 800] + 20 → [20 200] [600 800], 400 steigt auf",
      "  Teilung: [1000 2000 3000 4000] + 400 → [400 1000] [3000 4000], 2000 steigt auf"},
     "[2000 5000] ("
     "[400 1000] ([20 200] ([1 10] [30 40] [210 220]) [600 800] ([410 420] [610 620] [810 820])"
     " [1200 1400] ([1010 1020] [1210 1220] [1410 1420]))"
     " [3000 4000] ([2200 2400] ([2010 2020] [2210 2220] [2410 2420])"
     " [3200 3400] ([3010 3020] [3210 3220] [3410 3420])"
     " [4200 4400] ([4010 4020] [4210 4220] [4410 4420]))"
     " [6000 7000] ("
     "[5200 5400] ([5010 5020] [5210 5220] [5410 5420])"
     " [6200 6400] ([6010 6020] [6210 6220] [6410 6420])"
     " [7200 7400] ([7010 7020] [7210 7220] [7410 7420])))"},
    // Nicht gefunden
    {"NotFoundInEmptyTree", "[]", kDel, 5, {"  Nicht gefunden: 5"}, "[]"},
    {"NotFoundInLeaf", "[30] ([10 20 25] [40 50])", kDel, 35, {"  Nicht gefunden: 35"}, "[30] ([10 20 25] [40 50])"},
    // Entfernt
    {"RemovedFromRootLeaf", "[10 20 30]", kDel, 20, {"  Entfernt: 20 aus [10 20 30] → [10 30]"}, "[10 30]"},
    {"RemovedLastKey", "[10]", kDel, 10, {"  Entfernt: 10 aus [10] → []"}, "[]"},
    {"RemovedWithoutRepair", "[30] ([10 20 25] [40 50])", kDel, 20, {"  Entfernt: 20 aus [10 20 25] → [10 25]"},
     "[30] ([10 25] [40 50])"},
    // Ersetzt
    {"ReplacedByPredecessor", "[30] ([10 20 25] [40 50])", kDel, 30,
     {"  Ersetzt: 30 durch den Vorgänger 25 aus [10 20 25] → [10 20]"}, "[25] ([10 20] [40 50])"},
    {"ReplacedThenBorrowed", "[30] ([10 20] [40 50 60])", kDel, 30,
     {"  Ersetzt: 30 durch den Vorgänger 20 aus [10 20] → [10]",
      "  Ausgleich: [10] mit dem rechten Nachbarn [40 50 60]: 20 kommt herunter, 40 steigt auf"},
     "[40] ([10 20] [50 60])"},
    {"ReplacedFromDeepLeaf", kThreeLevels, kDel, 40,
     {"  Ersetzt: 40 durch den Vorgänger 37 aus [35 37] → [35]",
      "  Verschmelzung: [35] mit dem linken Nachbarn [25 27], 30 kommt herunter → [25 27 30 35]",
      "  Verschmelzung: [20] mit dem rechten Nachbarn [60 80], 37 kommt herunter → [20 37 60 80]",
      "  Wurzel entfällt: [20 37 60 80] wird die Wurzel, eine Ebene weniger"},
     "[20 37 60 80] ([5 10] [25 27 30 35] [50 55] [70 75] [90 95])"},
    // Ausgleich
    {"BorrowFromRight", "[25] ([10 20] [35 40 45])", kDel, 10,
     {"  Entfernt: 10 aus [10 20] → [20]",
      "  Ausgleich: [20] mit dem rechten Nachbarn [35 40 45]: 25 kommt herunter, 35 steigt auf"},
     "[35] ([20 25] [40 45])"},
    {"BorrowFromFullRight", "[20] ([5 10] [30 40 50 60])", kDel, 5,
     {"  Entfernt: 5 aus [5 10] → [10]",
      "  Ausgleich: [10] mit dem rechten Nachbarn [30 40 50 60]: 20 kommt herunter, 30 steigt auf"},
     "[30] ([10 20] [40 50 60])"},
    {"BorrowFromRightBesidesALeftThatCould", "[30 60] ([10 20 25] [40 50] [70 80 90 95])", kDel, 40,
     {"  Entfernt: 40 aus [40 50] → [50]",
      "  Ausgleich: [50] mit dem rechten Nachbarn [70 80 90 95]: 60 kommt herunter, 70 steigt auf"},
     "[30 70] ([10 20 25] [50 60] [80 90 95])"},
    {"BorrowFromLeft", "[30] ([10 20 25] [40 50])", kDel, 50,
     {"  Entfernt: 50 aus [40 50] → [40]",
      "  Ausgleich: [40] mit dem linken Nachbarn [10 20 25]: 30 kommt herunter, 25 steigt auf"},
     "[25] ([10 20] [30 40])"},
    {"BorrowFromLeftInnerPage", "[60] ([20 30 40] ([5 10] [25 27] [35 37] [45 50]) [80 90] ([65 70] [85 87] [95 97]))",
     kDel, 97,
     {"  Entfernt: 97 aus [95 97] → [95]",
      "  Verschmelzung: [95] mit dem linken Nachbarn [85 87], 90 kommt herunter → [85 87 90 95]",
      "  Ausgleich: [80] mit dem linken Nachbarn [20 30 40]: 60 kommt herunter, 40 steigt auf"},
     "[40] ([20 30] ([5 10] [25 27] [35 37]) [60 80] ([45 50] [65 70] [85 87 90 95]))"},
    // Verschmelzung
    {"MergeWithRight", "[30 60] ([10 20] [40 50] [70 80])", kDel, 20,
     {"  Entfernt: 20 aus [10 20] → [10]",
      "  Verschmelzung: [10] mit dem rechten Nachbarn [40 50], 30 kommt herunter → [10 30 40 50]"},
     "[60] ([10 30 40 50] [70 80])"},
    {"MergeWithRightBesidesALeftThatCouldLend", "[30 60] ([10 20 25] [40 50] [70 80])", kDel, 40,
     {"  Entfernt: 40 aus [40 50] → [50]",
      "  Verschmelzung: [50] mit dem rechten Nachbarn [70 80], 60 kommt herunter → [50 60 70 80]"},
     "[30] ([10 20 25] [50 60 70 80])"},
    {"MergeWithLeft", "[30 60] ([10 20] [40 50] [70 80])", kDel, 80,
     {"  Entfernt: 80 aus [70 80] → [70]",
      "  Verschmelzung: [70] mit dem linken Nachbarn [40 50], 60 kommt herunter → [40 50 60 70]"},
     "[30] ([10 20] [40 50 60 70])"},
    // Wurzel entfällt
    {"ShrinkAfterMergeWithLeft", "[30] ([10 20] [40 50])", kDel, 40,
     {"  Entfernt: 40 aus [40 50] → [50]",
      "  Verschmelzung: [50] mit dem linken Nachbarn [10 20], 30 kommt herunter → [10 20 30 50]",
      "  Wurzel entfällt: [10 20 30 50] wird die Wurzel, eine Ebene weniger"},
     "[10 20 30 50]"},
    {"ShrinkAfterTwoMerges", kThreeLevels, kDel, 5,
     {"  Entfernt: 5 aus [5 10] → [10]",
      "  Verschmelzung: [10] mit dem rechten Nachbarn [25 27], 20 kommt herunter → [10 20 25 27]",
      "  Verschmelzung: [30] mit dem rechten Nachbarn [60 80], 40 kommt herunter → [30 40 60 80]",
      "  Wurzel entfällt: [30 40 60 80] wird die Wurzel, eine Ebene weniger"},
     "[30 40 60 80] ([10 20 25 27] [35 37] [50 55] [70 75] [90 95])"},
    {"RootKeepsOneKeyAfterMerge", "[30 60] ([10 20] [40 50] [70 80])", kDel, 50,
     {"  Entfernt: 50 aus [40 50] → [40]",
      "  Verschmelzung: [40] mit dem rechten Nachbarn [70 80], 60 kommt herunter → [40 60 70 80]"},
     "[30] ([10 20] [40 60 70 80])"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StepCase. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* out)
{
    *out << c.name;
}

// The case on a tree of half-page size N.
template <int N>
void ExpectSteps(const StepCase& c)
{
    // N has to fit the row: the same text can be a proper tree for one page size and break the key
    // bounds of another.
    Mirvak<std::uint16_t, N> tree;
    treetext::Assign(tree, c.before);
    // Checks the row itself before the operation runs, so that a slip in `before` shows up here
    // and not as a wrong step. The ASSERT leaves only this function, which is enough because the
    // callers do nothing after it.
    ASSERT_EQ(treecheck::Check(tree), "");
    // Run carries out the operation on `tree` itself; the checks of the layout further down look
    // at the tree it leaves behind.
    const stepcheck::Observed seen = stepcheck::Run(tree, c.operation, c.key);
    EXPECT_EQ(seen.lines, c.lines);
    // Compared with an empty list rather than tested for emptiness, so a failure prints the
    // messages that were collected.
    EXPECT_EQ(seen.errors, Lines{});
    EXPECT_EQ(treetext::Print(tree), c.after);
    EXPECT_EQ(treecheck::Check(tree), "");
    // Only a removal is checked for `found`. Its first step already decides the matter: the rows
    // that delete begin with Nicht gefunden, Entfernt or Ersetzt, and the repairs come only after
    // one of the last two. The first step can be read because each of these rows expects at least
    // one line.
    if (c.operation == kDel) {
        EXPECT_EQ(seen.found, seen.steps.front().kind != TreeStepKind::NotFound);
    }

    // The same operation without an observer builds the same tree.
    Mirvak<std::uint16_t, N> plain;
    // Built from the text again, not from `tree`, which the watched operation has already changed.
    treetext::Assign(plain, c.before);
    if (c.operation == kIns)
        plain.Insert(c.key);
    else
        plain.Remove(c.key);
    // Both trees are held against the same `after`, so agreement with each other follows from the
    // two comparisons.
    EXPECT_EQ(treetext::Print(plain), c.after);
}

// Empty on purpose: it only fixes the parameter type, and its name ties the test body to the table
// that feeds it.
class StepCaseTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepCaseTest, ReportsItsStepsInOrder)
{
    // The size is written out because the rows of kStepCases are made for pages of at most four
    // keys; with another n the expected splits and merges would be different ones.
    ExpectSteps<2>(GetParam());
}

// The lambda replaces the running number GoogleTest would use by the row's name. A single row can
// then be picked with a filter, for example
// Steps/StepCaseTest.ReportsItsStepsInOrder/SplitLeafGap0.
INSTANTIATE_TEST_SUITE_P(Steps, StepCaseTest, ::testing::ValuesIn(kStepCases),
                         [](const ::testing::TestParamInfo<StepCase>& row) { return std::string(row.param.name); });

// Every kind of step again for the 2-3 tree (n = 1: pages of one or two
// keys, a page that falls short is left with none) and for n = 4 (pages of
// four to eight keys, where a neighbour of seven or eight keys lends two).
struct SizedStepCase {
    // The n of the tree the row runs on, known only at run time. The tree takes it as a template
    // argument, so the test has to turn it into a constant first.
    int halfPage;
    StepCase c;
};

// The name alone would be ambiguous in a failure message: PresentInLeaf, for one, is a row for n =
// 1 and another for n = 4.
void PrintTo(const SizedStepCase& c, std::ostream* out)
{
    *out << c.c.name << " (n = " << c.halfPage << ")";
}

// N = 4: three levels whose right page falls short of keys when its last
// leaf merges, beside a left page of seven keys that lends two ...
const char* const kLendingLeftN4 =
    "[1000] ("
    "[100 200 300 400 500 600 700] ([1 2 3 4] [101 102 103 104] [201 202 203 204] [301 302 303 304]"
    " [401 402 403 404] [501 502 503 504] [601 602 603 604] [701 702 703 704])"
    " [1100 1200 1300 1400] ([1001 1002 1003 1004] [1101 1102 1103 1104] [1201 1202 1203 1204]"
    " [1301 1302 1303 1304] [1401 1402 1403 1404]))";

// ... and the mirror image: the left page falls short beside a right page
// of seven keys.
const char* const kLendingRightN4 =
    "[1000] ("
    "[100 200 300 400] ([1 2 3 4] [101 102 103 104] [201 202 203 204] [301 302 303 304] [401 402 403 404])"
    " [1100 1200 1300 1400 1500 1600 1700] ([1001 1002 1003 1004] [1101 1102 1103 1104] [1201 1202 1203 1204]"
    " [1301 1302 1303 1304] [1401 1402 1403 1404] [1501 1502 1503 1504] [1601 1602 1603 1604]"
    " [1701 1702 1703 1704]))";

// N = 4: a full root above full leaves but the last, which is full too.
const char* const kFullRootN4 =
    "[10 20 30 40 50 60 70 80] ([1 2 3 4] [11 12 13 14] [21 22 23 24] [31 32 33 34] [41 42 43 44]"
    " [51 52 53 54] [61 62 63 64] [71 72 73 74] [81 82 83 84 85 86 87 88])";

// The loans in these rows follow one rule: a page with n - 1 keys beside a neighbour of m keys
// receives (m - n + 1) / 2 of them, rounded down. For n = 4 that is one key for m = 5 and two for
// m = 7 or 8. With m = 7, [20 30 40] takes 50 from the parent and 60 from the neighbour while 70
// goes up, which leaves five keys on each side. Between inner pages the subtrees move along: in
// InnerPageBorrowsTwoFromTheLeft the leaves starting at 601 and 701 change their parent.
const SizedStepCase kSizedStepCases[] = {
    // n = 1
    {1, {"PresentInLeaf", "[20] ([10] [30 40])", kIns, 30, {"  Vorhanden: 30 steht schon in [30 40]"},
         "[20] ([10] [30 40])"}},
    {1, {"InsertedIntoEmptyTree", "[]", kIns, 5, {"  Eingefügt: 5 → [5]"}, "[5]"}},
    {1, {"InsertedIntoLeaf", "[20] ([10] [30])", kIns, 35, {"  Eingefügt: 35 → [30 35]"}, "[20] ([10] [30 35])"}},
    {1, {"SplitLeafGap0", "[50] ([10 20] [60])", kIns, 5, {"  Teilung: [10 20] + 5 → [5] [20], 10 steigt auf"},
         "[10 50] ([5] [20] [60])"}},
    {1, {"SplitLeafGap1", "[50] ([10 20] [60])", kIns, 15, {"  Teilung: [10 20] + 15 → [10] [20], 15 steigt auf"},
         "[15 50] ([10] [20] [60])"}},
    {1, {"SplitLeafGap2", "[50] ([10 20] [60])", kIns, 25, {"  Teilung: [10 20] + 25 → [10] [25], 20 steigt auf"},
         "[20 50] ([10] [25] [60])"}},
    {1, {"RootLeafSplitGrowsTheTree", "[10 20]", kIns, 30,
         {"  Teilung: [10 20] + 30 → [10] [30], 20 steigt auf", "  Neue Wurzel: [20], eine Ebene mehr"},
         "[20] ([10] [30])"}},
    {1, {"LeafAndRootSplitGrowTheTree", "[20 40] ([10] [30] [50 60])", kIns, 70,
         {"  Teilung: [50 60] + 70 → [50] [70], 60 steigt auf", "  Teilung: [20 40] + 60 → [20] [60], 40 steigt auf",
          "  Neue Wurzel: [40], eine Ebene mehr"},
         "[40] ([20] ([10] [30]) [60] ([50] [70]))"}},
    {1, {"NotFound", "[20] ([10] [30])", kDel, 25, {"  Nicht gefunden: 25"}, "[20] ([10] [30])"}},
    {1, {"RemovedWithoutRepair", "[20] ([10] [30 40])", kDel, 40, {"  Entfernt: 40 aus [30 40] → [30]"},
         "[20] ([10] [30])"}},
    {1, {"RemovedLastKey", "[10]", kDel, 10, {"  Entfernt: 10 aus [10] → []"}, "[]"}},
    {1, {"ReplacedByPredecessor", "[20] ([5 10] [30])", kDel, 20, {"  Ersetzt: 20 durch den Vorgänger 10 aus [5 10] → [5]"},
         "[10] ([5] [30])"}},
    {1, {"BorrowFromRight", "[20] ([10] [30 40])", kDel, 10,
         {"  Entfernt: 10 aus [10] → []",
          "  Ausgleich: [] mit dem rechten Nachbarn [30 40]: 20 kommt herunter, 30 steigt auf"},
         "[30] ([20] [40])"}},
    {1, {"BorrowFromLeft", "[30] ([10 20] [40])", kDel, 40,
         {"  Entfernt: 40 aus [40] → []",
          "  Ausgleich: [] mit dem linken Nachbarn [10 20]: 30 kommt herunter, 20 steigt auf"},
         "[20] ([10] [30])"}},
    {1, {"MergeWithRight", "[20 40] ([10] [30] [50])", kDel, 10,
         {"  Entfernt: 10 aus [10] → []",
          "  Verschmelzung: [] mit dem rechten Nachbarn [30], 20 kommt herunter → [20 30]"},
         "[40] ([20 30] [50])"}},
    {1, {"MergeWithLeft", "[20 40] ([10] [30] [50])", kDel, 50,
         {"  Entfernt: 50 aus [50] → []",
          "  Verschmelzung: [] mit dem linken Nachbarn [30], 40 kommt herunter → [30 40]"},
         "[20] ([10] [30 40])"}},
    {1, {"ShrinkAfterMerge", "[20] ([10] [30])", kDel, 10,
         {"  Entfernt: 10 aus [10] → []",
          "  Verschmelzung: [] mit dem rechten Nachbarn [30], 20 kommt herunter → [20 30]",
          "  Wurzel entfällt: [20 30] wird die Wurzel, eine Ebene weniger"},
         "[20 30]"}},
    {1, {"MergeThenInnerPageBorrows", "[40] ([20] ([10] [30]) [60 80] ([50] [70] [90]))", kDel, 10,
         {"  Entfernt: 10 aus [10] → []",
          "  Verschmelzung: [] mit dem rechten Nachbarn [30], 20 kommt herunter → [20 30]",
          "  Ausgleich: [] mit dem rechten Nachbarn [60 80]: 40 kommt herunter, 60 steigt auf"},
         "[60] ([40] ([20 30] [50]) [80] ([70] [90]))"}},
    {1, {"ReplacedFromDeepLeafThenTwoMerges", "[40] ([20] ([10] [30]) [60] ([50] [70]))", kDel, 40,
         {"  Ersetzt: 40 durch den Vorgänger 30 aus [30] → []",
          "  Verschmelzung: [] mit dem linken Nachbarn [10], 20 kommt herunter → [10 20]",
          "  Verschmelzung: [] mit dem rechten Nachbarn [60], 30 kommt herunter → [30 60]",
          "  Wurzel entfällt: [30 60] wird die Wurzel, eine Ebene weniger"},
         "[30 60] ([10 20] [50] [70])"}},
    // n = 4
    {4, {"PresentInLeaf", "[50] ([10 20 30 40] [60 70 80 90])", kIns, 70,
         {"  Vorhanden: 70 steht schon in [60 70 80 90]"}, "[50] ([10 20 30 40] [60 70 80 90])"}},
    {4, {"InsertedIntoLeaf", "[50] ([10 20 30 40] [60 70 80 90])", kIns, 65, {"  Eingefügt: 65 → [60 65 70 80 90]"},
         "[50] ([10 20 30 40] [60 65 70 80 90])"}},
    {4, {"SplitLeafGap0", "[100] ([10 20 30 40 50 60 70 80] [110 120 130 140])", kIns, 5,
         {"  Teilung: [10 20 30 40 50 60 70 80] + 5 → [5 10 20 30] [50 60 70 80], 40 steigt auf"},
         "[40 100] ([5 10 20 30] [50 60 70 80] [110 120 130 140])"}},
    {4, {"SplitLeafGap2", "[100] ([10 20 30 40 50 60 70 80] [110 120 130 140])", kIns, 25,
         {"  Teilung: [10 20 30 40 50 60 70 80] + 25 → [10 20 25 30] [50 60 70 80], 40 steigt auf"},
         "[40 100] ([10 20 25 30] [50 60 70 80] [110 120 130 140])"}},
    {4, {"SplitLeafGap4", "[100] ([10 20 30 40 50 60 70 80] [110 120 130 140])", kIns, 45,
         {"  Teilung: [10 20 30 40 50 60 70 80] + 45 → [10 20 30 40] [50 60 70 80], 45 steigt auf"},
         "[45 100] ([10 20 30 40] [50 60 70 80] [110 120 130 140])"}},
    {4, {"SplitLeafGap6", "[100] ([10 20 30 40 50 60 70 80] [110 120 130 140])", kIns, 65,
         {"  Teilung: [10 20 30 40 50 60 70 80] + 65 → [10 20 30 40] [60 65 70 80], 50 steigt auf"},
         "[50 100] ([10 20 30 40] [60 65 70 80] [110 120 130 140])"}},
    {4, {"SplitLeafGap8", "[100] ([10 20 30 40 50 60 70 80] [110 120 130 140])", kIns, 85,
         {"  Teilung: [10 20 30 40 50 60 70 80] + 85 → [10 20 30 40] [60 70 80 85], 50 steigt auf"},
         "[50 100] ([10 20 30 40] [60 70 80 85] [110 120 130 140])"}},
    {4, {"RootLeafSplitGrowsTheTree", "[10 20 30 40 50 60 70 80]", kIns, 90,
         {"  Teilung: [10 20 30 40 50 60 70 80] + 90 → [10 20 30 40] [60 70 80 90], 50 steigt auf",
          "  Neue Wurzel: [50], eine Ebene mehr"},
         "[50] ([10 20 30 40] [60 70 80 90])"}},
    {4, {"LeafAndRootSplitGrowTheTree", kFullRootN4, kIns, 89,
         {"  Teilung: [81 82 83 84 85 86 87 88] + 89 → [81 82 83 84] [86 87 88 89], 85 steigt auf",
          "  Teilung: [10 20 30 40 50 60 70 80] + 85 → [10 20 30 40] [60 70 80 85], 50 steigt auf",
          "  Neue Wurzel: [50], eine Ebene mehr"},
         "[50] ([10 20 30 40] ([1 2 3 4] [11 12 13 14] [21 22 23 24] [31 32 33 34] [41 42 43 44])"
         " [60 70 80 85] ([51 52 53 54] [61 62 63 64] [71 72 73 74] [81 82 83 84] [86 87 88 89]))"}},
    {4, {"NotFound", "[50] ([10 20 30 40] [60 70 80 90])", kDel, 55, {"  Nicht gefunden: 55"},
         "[50] ([10 20 30 40] [60 70 80 90])"}},
    {4, {"RemovedWithoutRepair", "[50] ([10 20 30 40 45] [60 70 80 90])", kDel, 20,
         {"  Entfernt: 20 aus [10 20 30 40 45] → [10 30 40 45]"}, "[50] ([10 30 40 45] [60 70 80 90])"}},
    {4, {"ReplacedByPredecessor", "[50] ([10 20 30 40 45] [60 70 80 90])", kDel, 50,
         {"  Ersetzt: 50 durch den Vorgänger 45 aus [10 20 30 40 45] → [10 20 30 40]"}, "[45] ([10 20 30 40] [60 70 80 90])"}},
    {4, {"RightNeighbourOfFiveLendsOne", "[50] ([10 20 30 40] [60 70 80 90 95])", kDel, 10,
         {"  Entfernt: 10 aus [10 20 30 40] → [20 30 40]",
          "  Ausgleich: [20 30 40] mit dem rechten Nachbarn [60 70 80 90 95]: 50 kommt herunter, 60 steigt auf"},
         "[60] ([20 30 40 50] [70 80 90 95])"}},
    {4, {"RightNeighbourOfSevenLendsTwo", "[50] ([10 20 30 40] [60 70 80 90 91 92 93])", kDel, 10,
         {"  Entfernt: 10 aus [10 20 30 40] → [20 30 40]",
          "  Ausgleich: [20 30 40] mit dem rechten Nachbarn [60 70 80 90 91 92 93]: 50 kommt herunter, 60 rückt "
          "nach, 70 steigt auf"},
         "[70] ([20 30 40 50 60] [80 90 91 92 93])"}},
    {4, {"FullRightNeighbourLendsTwo", "[50] ([10 20 30 40] [60 70 80 90 91 92 93 94])", kDel, 10,
         {"  Entfernt: 10 aus [10 20 30 40] → [20 30 40]",
          "  Ausgleich: [20 30 40] mit dem rechten Nachbarn [60 70 80 90 91 92 93 94]: 50 kommt herunter, 60 "
          "rückt nach, 70 steigt auf"},
         "[70] ([20 30 40 50 60] [80 90 91 92 93 94])"}},
    {4, {"LeftNeighbourOfFiveLendsOne", "[50] ([10 11 12 13 14] [60 70 80 90])", kDel, 90,
         {"  Entfernt: 90 aus [60 70 80 90] → [60 70 80]",
          "  Ausgleich: [60 70 80] mit dem linken Nachbarn [10 11 12 13 14]: 50 kommt herunter, 14 steigt auf"},
         "[14] ([10 11 12 13] [50 60 70 80])"}},
    {4, {"LeftNeighbourOfSevenLendsTwo", "[50] ([10 11 12 13 14 15 16] [60 70 80 90])", kDel, 90,
         {"  Entfernt: 90 aus [60 70 80 90] → [60 70 80]",
          "  Ausgleich: [60 70 80] mit dem linken Nachbarn [10 11 12 13 14 15 16]: 50 kommt herunter, 16 rückt "
          "nach, 15 steigt auf"},
         "[15] ([10 11 12 13 14] [16 50 60 70 80])"}},
    {4, {"MergeWithRight", "[50 100] ([10 20 30 40] [60 70 80 90] [110 120 130 140])", kDel, 10,
         {"  Entfernt: 10 aus [10 20 30 40] → [20 30 40]",
          "  Verschmelzung: [20 30 40] mit dem rechten Nachbarn [60 70 80 90], 50 kommt herunter → [20 30 40 50 60 "
          "70 80 90]"},
         "[100] ([20 30 40 50 60 70 80 90] [110 120 130 140])"}},
    {4, {"MergeWithLeftDropsTheRoot", "[50] ([10 20 30 40] [60 70 80 90])", kDel, 90,
         {"  Entfernt: 90 aus [60 70 80 90] → [60 70 80]",
          "  Verschmelzung: [60 70 80] mit dem linken Nachbarn [10 20 30 40], 50 kommt herunter → [10 20 30 40 50 "
          "60 70 80]",
          "  Wurzel entfällt: [10 20 30 40 50 60 70 80] wird die Wurzel, eine Ebene weniger"},
         "[10 20 30 40 50 60 70 80]"}},
    {4, {"InnerPageBorrowsTwoFromTheLeft", kLendingLeftN4, kDel, 1404,
         {"  Entfernt: 1404 aus [1401 1402 1403 1404] → [1401 1402 1403]",
          "  Verschmelzung: [1401 1402 1403] mit dem linken Nachbarn [1301 1302 1303 1304], 1400 kommt herunter → "
          "[1301 1302 1303 1304 1400 1401 1402 1403]",
          "  Ausgleich: [1100 1200 1300] mit dem linken Nachbarn [100 200 300 400 500 600 700]: 1000 kommt herunter, "
          "700 rückt nach, 600 steigt auf"},
         "[600] ([100 200 300 400 500] ([1 2 3 4] [101 102 103 104] [201 202 203 204] [301 302 303 304]"
         " [401 402 403 404] [501 502 503 504])"
         " [700 1000 1100 1200 1300] ([601 602 603 604] [701 702 703 704] [1001 1002 1003 1004]"
         " [1101 1102 1103 1104] [1201 1202 1203 1204] [1301 1302 1303 1304 1400 1401 1402 1403]))"}},
    {4, {"InnerPageBorrowsTwoFromTheRight", kLendingRightN4, kDel, 1,
         {"  Entfernt: 1 aus [1 2 3 4] → [2 3 4]",
          "  Verschmelzung: [2 3 4] mit dem rechten Nachbarn [101 102 103 104], 100 kommt herunter → [2 3 4 100 101 "
          "102 103 104]",
          "  Ausgleich: [200 300 400] mit dem rechten Nachbarn [1100 1200 1300 1400 1500 1600 1700]: 1000 kommt "
          "herunter, 1100 rückt nach, 1200 steigt auf"},
         "[1200] ([200 300 400 1000 1100] ([2 3 4 100 101 102 103 104] [201 202 203 204] [301 302 303 304]"
         " [401 402 403 404] [1001 1002 1003 1004] [1101 1102 1103 1104])"
         " [1300 1400 1500 1600 1700] ([1201 1202 1203 1204] [1301 1302 1303 1304] [1401 1402 1403 1404]"
         " [1501 1502 1503 1504] [1601 1602 1603 1604] [1701 1702 1703 1704]))"}},
};

// A fixture of its own, since a parameterized fixture has one parameter type and these rows carry
// a size besides the case.
class SizedStepCaseTest : public ::testing::TestWithParam<SizedStepCase> {};

TEST_P(SizedStepCaseTest, ReportsItsStepsInOrder)
{
    // `n` is an object whose type holds the size as a constant, so decltype(n)::value can be a
    // template argument where the plain int halfPage could not. The lambda needs no capture
    // because GetParam is a static member function.
    WithHalfPage(GetParam().halfPage, [](auto n) { ExpectSteps<decltype(n)::value>(GetParam().c); });
}

INSTANTIATE_TEST_SUITE_P(Steps, SizedStepCaseTest, ::testing::ValuesIn(kSizedStepCases),
                         [](const ::testing::TestParamInfo<SizedStepCase>& row) {
                             // The size is appended because rows for different n share their
                             // names, and GoogleTest refuses two tests of the same name in one
                             // suite.
                             return std::string(row.param.c.name) + "_" + halfpages::Name(row.param.halfPage);
                         });

// Looks at the fields of a single step instead of its printed line. The full leaf is the second
// child, so that a slot or path left at zero would be noticed, and the root has one key, so that
// it takes the rising key without splitting itself.
TEST(TreeSteps, SplitCarriesThePagesOfThePicture)
{
    // The over-full page's five keys, the page that keeps the left half and
    // the new page that takes the right half, each where the picture needs it.
    Tree tree;
    treetext::Assign(tree, "[30] ([10 20] [35 40 45 50])");
    // Taken before the insertion: the address is what later shows that the page keeping the left
    // half is the old one and not a copy. children[0] is the leftmost child, so this is [35 40 45
    // 50].
    const Page* const leaf = tree.root->children[1];
    // Created once the tree has its starting layout, and passed to Insert as the observer, so it
    // follows the steps while the tree is being changed.
    stepcheck::LiveCheck check(tree);
    tree.Insert(47, check);
    // An ASSERT, because steps[0] is read next. One step is right here: 45 finds room in the root
    // beside 30, so the cascade ends at once.
    ASSERT_EQ(check.steps.size(), 1u);
    const stepcheck::KeyStep& split = check.steps[0];
    EXPECT_EQ(split.kind, TreeStepKind::Split);
    // The four old keys with 47 already in its place. This is a state no page of the tree ever
    // holds, as a page has room for four keys; the step has to put it together.
    EXPECT_EQ(stepcheck::KeysOf(split.keys), (std::vector<std::uint16_t>{35, 40, 45, 47, 50}));
    // The middle one of the five keys goes up, which need not be the inserted one: here 45 rises
    // and 47 stays in the new right page. `key` names the rising key and `other` the inserted one.
    EXPECT_EQ(split.key, 45);
    EXPECT_EQ(split.other, 47);
    EXPECT_EQ(split.slot, 3);
    // Pages are identified by their address, so the check holds even though the keys on the page
    // have changed since.
    EXPECT_EQ(split.page.id, leaf);
    // Levels count from 0 at the root, and path[0] is the child slot taken there. The two together
    // lead from the root to this leaf: one step down, through children[1].
    EXPECT_EQ(split.page.level, 1);
    EXPECT_EQ(split.page.path[0], 1);
    // Read after the insertion: the new page stands directly to the right of the one it was split
    // from, which pushes later children one slot further.
    EXPECT_EQ(split.second.id, tree.root->children[2]);
    EXPECT_EQ(tree.root->children[1], leaf);
}

// Checks the fields of the repair step for a merge and a loan, each with the right and with the
// left neighbour. The leaf's parent is the root throughout, so path[0] alone gives the place of a
// page.
TEST(TreeSteps, RepairsNameParentNeighbourAndSide)
{
    struct Case {
        const char* before;
        std::uint16_t key;
        TreeStepKind kind;
        TreeSide side;
        int slot;       // of the page with too few keys in its parent
        int neighbour;  // the neighbour's slot
    };
    // In the first two rows the neighbour has just two keys and must merge; in the last two it has
    // three and lends one. The left neighbour comes into play only where the short page is the
    // last child and has nobody to its right, as with slot 2 of three children in the second row.
    for (const Case& c : {Case{"[30 60] ([10 20] [40 50] [70 80])", 20, TreeStepKind::Merged, TreeSide::Right, 0, 1},
                          Case{"[30 60] ([10 20] [40 50] [70 80])", 80, TreeStepKind::Merged, TreeSide::Left, 2, 1},
                          Case{"[30] ([10 20] [40 50 60])", 10, TreeStepKind::Borrowed, TreeSide::Right, 0, 1},
                          Case{"[30] ([10 20 25] [40 50])", 50, TreeStepKind::Borrowed, TreeSide::Left, 1, 0}}) {
        // Added to each failure inside the loop body; without it a message would not tell which of
        // the rows it belongs to.
        SCOPED_TRACE(std::string(c.before) + " without " + std::to_string(c.key));
        Tree tree;
        treetext::Assign(tree, c.before);
        // Both addresses are noted before the removal. A merge turns two pages into one and
        // renumbers the children behind it, so afterwards the slots no longer lead to the same
        // pages. From here on the pointers are only compared, not followed.
        const Page* const page = tree.root->children[c.slot];
        const Page* const neighbour = tree.root->children[c.neighbour];
        stepcheck::LiveCheck check(tree);
        tree.Remove(c.key, check);
        // Entfernt first, then the repair. A third step would appear only if the root lost its
        // last key, which the rows avoid: where two leaves merge, the root starts with two keys
        // and keeps one.
        ASSERT_EQ(check.steps.size(), 2u);
        const stepcheck::KeyStep& repair = check.steps[1];
        EXPECT_EQ(repair.kind, c.kind);
        EXPECT_EQ(repair.side, c.side);
        // The slot belongs to the page that fell short, not to the neighbour, whichever side the
        // neighbour is on. The neighbour's place is found in the path of `second`.
        EXPECT_EQ(repair.slot, c.slot);
        EXPECT_EQ(repair.page.id, page);
        EXPECT_EQ(repair.second.id, neighbour);
        EXPECT_EQ(repair.second.path[0], c.neighbour);
        // Can be compared after the removal because the root page stays the same in these rows;
        // had the tree lost a level, tree.root would be another page by now.
        EXPECT_EQ(repair.parent, tree.root);
        EXPECT_EQ(check.errors, Lines{});
    }
}

TEST(TreeSteps, SentencesExplainEachStep)
{
    // `sentences` holds one entry for each step, in the order of the steps, so a removal that
    // drops the root expects three.
    struct Case {
        const char* before;
        TreeOperation operation;
        std::uint16_t key;
        Lines sentences;
    };
    // The wording for n = 2, where a page simply has too few keys and no n is mentioned. The
    // sentence for a split depends on where it happens: below the root the middle key goes up into
    // the parent page, while a split root has no parent, so the sentence stops at the rising and
    // the one for the new root explains the rest.
    const std::vector<Case> cases = {
        {"[30] ([10 20] [35 40 45 50])", kIns, 47,
         {"Die Seite [35 40 45 50] ist voll: mit 47 hätte sie fünf Schlüssel. Sie wird in [35 40] und [47 50] "
          "geteilt, der mittlere Schlüssel 45 steigt in die Elternseite auf."}},
        {"[25] ([10 20] [35 40 45])", kDel, 10,
         {"10 wird aus dem Blatt [10 20] entfernt, es bleibt [20].",
          "[20] hat zu wenig Schlüssel, aber der rechte Nachbar [35 40 45] hat mehr als zwei Schlüssel und kann "
          "einen abgeben: 25 kommt aus der Elternseite herunter, 35 steigt vom rechten Nachbarn in die Elternseite "
          "auf. Es entstehen [20 25] und [40 45]."}},
        {"[30] ([10 20 25] [40 50])", kDel, 50,
         {"50 wird aus dem Blatt [40 50] entfernt, es bleibt [40].",
          "[40] hat zu wenig Schlüssel, aber der linke Nachbar [10 20 25] hat mehr als zwei Schlüssel und kann "
          "einen abgeben: 30 kommt aus der Elternseite herunter, 25 steigt vom linken Nachbarn in die Elternseite "
          "auf. Es entstehen [10 20] und [30 40]."}},
        {"[30] ([10 20] [40 50])", kDel, 40,
         {"40 wird aus dem Blatt [40 50] entfernt, es bleibt [50].",
          "[50] hat zu wenig Schlüssel, und der linke Nachbar [10 20] hat keinen übrig: beide werden mit 30 aus der "
          "Elternseite zu [10 20 30 50] verschmolzen.",
          "Die Wurzel hat keinen Schlüssel mehr: ihr einziges Kind [10 20 30 50] wird die neue Wurzel, der Baum "
          "verliert eine Ebene."}},
        {"[10 20 30 40]", kIns, 50,
         {"Die Seite [10 20 30 40] ist voll: mit 50 hätte sie fünf Schlüssel. Sie wird in [10 20] und [40 50] "
          "geteilt, der mittlere Schlüssel 30 steigt auf.",
          "Die geteilte Seite war die Wurzel und hat keine Elternseite: 30 wird die neue Wurzel, der Baum wächst an "
          "der Wurzel um eine Ebene."}},
        {"[30] ([10 20 25] [40 50])", kDel, 30,
         {"30 steht in einer inneren Seite und wird durch seinen Vorgänger 25 ersetzt, den größten Schlüssel seines "
          "linken Teilbaums; 25 verlässt dafür das Blatt [10 20 25]."}},
        {"[30] ([10 20] [40 50])", kIns, 20,
         {"Der Schlüssel 20 steht schon in der Seite [10 20]; nichts ändert sich."}},
        {"[30] ([10 20] [40 50])", kDel, 25, {"Der Schlüssel 25 ist nicht vorhanden; nichts ändert sich."}},
        {"[]", kIns, 7, {"Der Baum ist leer: 7 wird der erste Schlüssel der Wurzel."}},
        {"[30] ([10 20] [40 50])", kIns, 15,
         {"Das Blatt [10 20] hat noch Platz: 15 wird eingefügt, es entsteht [10 15 20]."}},
    };
    for (const Case& c : cases) {
        Tree tree;
        treetext::Assign(tree, c.before);
        // Records the steps without checking them against the tree; this test is about the wording
        // only.
        StepRecorder<std::uint16_t> recorder;
        if (c.operation == kIns)
            tree.Insert(c.key, recorder);
        else
            tree.Remove(c.key, recorder);
        Lines sentences;
        // The sentences are made when the operation is over, so a step has to carry the keys as
        // they were at its time. Removing 10 from [25] ([10 20] [35 40 45]) must still say that
        // [20] remains, although the leaf has become [20 25] by then.
        for (const stepcheck::KeyStep& step : recorder.steps)
            sentences.push_back(StepSentence(step));
        // The starting tree is printed with a failure to tell the rows apart.
        EXPECT_EQ(sentences, c.sentences) << c.before;
    }
}

// The sentences for other half-page sizes name the bound the page fell
// below and the neighbour's, and how many keys it lends; a split keeps n
// keys on either side.
TEST(TreeSteps, SentencesOfOtherSizesNameTheirBounds)
{
    struct Case {
        int halfPage;
        const char* before;
        TreeOperation operation;
        std::uint16_t key;
        Lines sentences;
    };
    // Each row adds a wording that n = 2 does not have: the number of keys left, the bound n they
    // fall below, and the key that moves over when two are lent. For n = 3, [20 30] beside six
    // keys takes 40 and 50 while 60 goes up, which leaves four keys on either side. Numbers that
    // count keys in a split or a loan are spelled out, from "einen" to "neun", and what the short
    // page has left is given in digits.
    const std::vector<Case> cases = {
        {1, "[10 20]", kIns, 30,
         {"Die Seite [10 20] ist voll: mit 30 hätte sie drei Schlüssel. Sie wird in [10] und [30] geteilt, der "
          "mittlere Schlüssel 20 steigt auf.",
          "Die geteilte Seite war die Wurzel und hat keine Elternseite: 20 wird die neue Wurzel, der Baum wächst an "
          "der Wurzel um eine Ebene."}},
        {1, "[20] ([10] [30 40])", kDel, 10,
         {"10 wird aus dem Blatt [10] entfernt, es bleibt [].",
          "[] hat nur noch 0 Schlüssel, weniger als n = 1, aber der rechte Nachbar [30 40] hat mehr als einen "
          "Schlüssel und kann einen abgeben: 20 kommt aus der Elternseite herunter, 30 steigt vom rechten Nachbarn "
          "in die Elternseite auf. Es entstehen [20] und [40]."}},
        {1, "[20] ([10] [30])", kDel, 10,
         {"10 wird aus dem Blatt [10] entfernt, es bleibt [].",
          "[] hat nur noch 0 Schlüssel, weniger als n = 1, und der rechte Nachbar [30] hat keinen übrig: beide "
          "werden mit 20 aus der Elternseite zu [20 30] verschmolzen.",
          "Die Wurzel hat keinen Schlüssel mehr: ihr einziges Kind [20 30] wird die neue Wurzel, der Baum verliert "
          "eine Ebene."}},
        {3, "[40] ([10 20 30] [50 60 70 80 90 95])", kDel, 10,
         {"10 wird aus dem Blatt [10 20 30] entfernt, es bleibt [20 30].",
          "[20 30] hat nur noch 2 Schlüssel, weniger als n = 3, aber der rechte Nachbar [50 60 70 80 90 95] hat "
          "mehr als drei Schlüssel und kann zwei abgeben: 40 kommt aus der Elternseite herunter, 50 rückt vom "
          "rechten Nachbarn nach, 60 steigt vom rechten Nachbarn in die Elternseite auf. Es entstehen "
          "[20 30 40 50] und [70 80 90 95]."}},
        {4, "[100] ([10 20 30 40 50 60 70 80] [110 120 130 140])", kIns, 45,
         {"Die Seite [10 20 30 40 50 60 70 80] ist voll: mit 45 hätte sie neun Schlüssel. Sie wird in "
          "[10 20 30 40] und [50 60 70 80] geteilt, der mittlere Schlüssel 45 steigt in die Elternseite auf."}},
        {4, "[50] ([10 20 30 40] [60 70 80 90 91 92 93])", kDel, 10,
         {"10 wird aus dem Blatt [10 20 30 40] entfernt, es bleibt [20 30 40].",
          "[20 30 40] hat nur noch 3 Schlüssel, weniger als n = 4, aber der rechte Nachbar [60 70 80 90 91 92 93] "
          "hat mehr als vier Schlüssel und kann zwei abgeben: 50 kommt aus der Elternseite herunter, 60 rückt vom "
          "rechten Nachbarn nach, 70 steigt vom rechten Nachbarn in die Elternseite auf. Es entstehen "
          "[20 30 40 50 60] und [80 90 91 92 93]."}},
        {4, "[50] ([10 11 12 13 14 15 16] [60 70 80 90])", kDel, 90,
         {"90 wird aus dem Blatt [60 70 80 90] entfernt, es bleibt [60 70 80].",
          "[60 70 80] hat nur noch 3 Schlüssel, weniger als n = 4, aber der linke Nachbar [10 11 12 13 14 15 16] "
          "hat mehr als vier Schlüssel und kann zwei abgeben: 50 kommt aus der Elternseite herunter, 16 rückt vom "
          "linken Nachbarn nach, 15 steigt vom linken Nachbarn in die Elternseite auf. Es entstehen "
          "[10 11 12 13 14] und [16 50 60 70 80]."}},
        {4, "[50] ([10 11 12 13 14] [60 70 80 90])", kDel, 90,
         {"90 wird aus dem Blatt [60 70 80 90] entfernt, es bleibt [60 70 80].",
          "[60 70 80] hat nur noch 3 Schlüssel, weniger als n = 4, aber der linke Nachbar [10 11 12 13 14] hat "
          "mehr als vier Schlüssel und kann einen abgeben: 50 kommt aus der Elternseite herunter, 14 steigt vom "
          "linken Nachbarn in die Elternseite auf. Es entstehen [10 11 12 13] und [50 60 70 80]."}},
        {4, "[50 100] ([10 20 30 40] [60 70 80 90] [110 120 130 140])", kDel, 10,
         {"10 wird aus dem Blatt [10 20 30 40] entfernt, es bleibt [20 30 40].",
          "[20 30 40] hat nur noch 3 Schlüssel, weniger als n = 4, und der rechte Nachbar [60 70 80 90] hat keinen "
          "übrig: beide werden mit 50 aus der Elternseite zu [20 30 40 50 60 70 80 90] verschmolzen."}},
    };
    for (const Case& c : cases) {
        // The size belongs in the trace because the text of a tree does not say which n it is
        // meant for.
        SCOPED_TRACE(std::string(c.before) + " (n = " + std::to_string(c.halfPage) + ")");
        // The lambda is compiled for each size WithHalfPage offers but returns the same type for
        // all of them, so the comparison can stand outside. The row is captured by reference,
        // which is fine as the call ends within the loop body.
        const Lines sentences = WithHalfPage(c.halfPage, [&c](auto n) {
            Mirvak<std::uint16_t, decltype(n)::value> tree;
            treetext::Assign(tree, c.before);
            StepRecorder<std::uint16_t> recorder;
            if (c.operation == kIns)
                tree.Insert(c.key, recorder);
            else
                tree.Remove(c.key, recorder);
            Lines out;
            // The step type has no page size in it and StepSentence receives nothing but the step,
            // so the n named in a sentence must come from the step itself.
            for (const stepcheck::KeyStep& step : recorder.steps)
                out.push_back(StepSentence(step));
            return out;
        });
        EXPECT_EQ(sentences, c.sentences);
    }
}

// The names are the ones that open the printed lines of the step tables, the headers the ones that
// announce an operation.
TEST(TreeSteps, NamesAndHeaders)
{
    // Written out by hand, so a new kind of step is covered only once it has a row here.
    const std::vector<std::pair<TreeStepKind, const char*>> names = {
        {TreeStepKind::Present, "Vorhanden"},       {TreeStepKind::Inserted, "Eingefügt"},
        {TreeStepKind::Split, "Teilung"},           {TreeStepKind::NewRoot, "Neue Wurzel"},
        {TreeStepKind::NotFound, "Nicht gefunden"}, {TreeStepKind::Removed, "Entfernt"},
        {TreeStepKind::Replaced, "Ersetzt"},        {TreeStepKind::Borrowed, "Ausgleich"},
        {TreeStepKind::Merged, "Verschmelzung"},    {TreeStepKind::RootDropped, "Wurzel entfällt"},
    };
    for (const auto& [kind, name] : names)
        EXPECT_EQ(StepName(kind), name);
    // The headers use the verb, Einfügen and Löschen, where the steps use the participle,
    // Eingefügt and Entfernt. The key is passed in the tree's own key type, not as an int.
    EXPECT_EQ(OperationHeader(TreeOperation::Insert, std::uint16_t{47}), "Einfügen 47");
    EXPECT_EQ(OperationHeader(TreeOperation::Remove, std::uint16_t{20}), "Löschen 20");
}

// One recorder over several operations, among them two that change nothing. Those must get an
// entry too, or the later indexes would slip.
TEST(TreeSteps, RecorderKeepsOperationsApart)
{
    Tree tree;
    StepRecorder<std::uint16_t> recorder;
    // The first four keys fill the root leaf, 50 splits it into [30] ([10 20] [40 50]), and the
    // second 20 is found present. These are operations 0 to 5.
    for (std::uint16_t k : {10, 20, 30, 40, 50, 20})
        tree.Insert(k, recorder);
    tree.Remove(99, recorder);
    // Leaves [40] beside [10 20], which has none to spare. Both merge with 30, the root is empty
    // and goes, and [10 20 30 40] is the whole tree again.
    tree.Remove(50, recorder);
    // Six insertions and two removals. The ASSERT protects the indexes used below.
    ASSERT_EQ(recorder.operations.size(), 8u);
    EXPECT_EQ(recorder.operations[4].operation, TreeOperation::Insert);
    EXPECT_EQ(recorder.operations[4].key, 50);
    EXPECT_EQ(recorder.StepsOf(4).size(), 2u);  // Teilung, Neue Wurzel
    EXPECT_EQ(recorder.StepsOf(5).front().kind, TreeStepKind::Present);
    EXPECT_EQ(recorder.operations[6].operation, TreeOperation::Remove);
    EXPECT_EQ(recorder.StepsOf(6).front().kind, TreeStepKind::NotFound);
    EXPECT_EQ(recorder.StepsOf(7).size(), 3u);  // Entfernt, Verschmelzung, Wurzel entfällt
    // Four plain insertions, the split with its new root, the key already present, the key not
    // found, and the three steps of the last removal: 11. The sum shows that the steps of the
    // single operations neither overlap nor leave a gap.
    EXPECT_EQ(recorder.steps.size(), 4u + 2u + 1u + 1u + 3u);
}

TEST(TreeSteps, WatchingAllocatesNoPageMoreAndFreesTheSame)
{
    // The recorder's own room is made in Begin; what the tree allocates and
    // frees in between is what it does unwatched.
    std::vector<std::uint16_t> keys;
    // Since 3001 is a prime that does not divide 7919, the products give 3000 different remainders
    // between 0 and 3000: first 0, 1917, 833 and so on. Every insertion is therefore a real one
    // and every later removal finds its key. The unsigned factor keeps the arithmetic unsigned,
    // and the largest product, about 23.7 million, fits easily.
    for (std::uint16_t k = 0; k < 3000; ++k)
        keys.push_back(static_cast<std::uint16_t>((k * 7919u) % 3001u));
    Tree watched;
    Tree plain;
    for (std::uint16_t k : keys) {
        // A new recorder for each key: one kept over the whole loop would have to grow now and
        // then, and its allocations would be counted as the tree's.
        StepRecorder<std::uint16_t> recorder;
        recorder.Begin(TreeOperation::Insert, k);  // room made before counting
        // Forgets the operation begun for the sake of the room. The test relies on Clear keeping
        // that room; if it gave it back, the recorder would allocate again during Insert and the
        // counts would differ.
        recorder.Clear();
        // The counter only matters as a difference. The stretch between two readings holds nothing
        // but the one call to be measured, so each tree is measured separately and both start from
        // the same contents.
        const std::int64_t before = alloccount::News();
        plain.Insert(k);
        const std::int64_t plainMade = alloccount::News() - before;
        const std::int64_t start = alloccount::News();
        watched.Insert(k, recorder);
        // Stops at the first difference. After that the rest of the 3000 keys would probably only
        // repeat it.
        ASSERT_EQ(alloccount::News() - start, plainMade) << k;
    }
    ASSERT_EQ(treetext::Print(watched), treetext::Print(plain));
    for (std::uint16_t k : keys) {
        StepRecorder<std::uint16_t> recorder;
        recorder.Begin(TreeOperation::Remove, k);
        recorder.Clear();
        // Counts what is still allocated, not what was ever allocated, so the difference over a
        // removal is the number of pages it gave back.
        const std::int64_t live = alloccount::Live();
        plain.Remove(k);
        const std::int64_t plainFreed = live - alloccount::Live();
        const std::int64_t news = alloccount::News();
        const std::int64_t watchedLive = alloccount::Live();
        watched.Remove(k, recorder);
        // A removal merges or shifts keys within pages that exist already, so the watched one must
        // not allocate at all. This is stricter than a comparison with the plain tree.
        ASSERT_EQ(alloccount::News(), news) << k;
        ASSERT_EQ(watchedLive - alloccount::Live(), plainFreed) << k;
        // Printing comes last because building the strings may allocate; between the readings it
        // would spoil the counts. Comparing after each removal shows the exact key at which the
        // trees part.
        ASSERT_EQ(treetext::Print(watched), treetext::Print(plain)) << k;
    }
}

// Covers a hit on each level, misses that end in a leaf, the smallest and the largest value of the
// key type, and the empty tree.
TEST(TreeFind, PathFromTheRootAndWhetherFound)
{
    struct Case {
        const char* tree;
        std::uint16_t key;
        Lines path;
        bool found;
        // Counted from 1 within the last page of the path, as the keys are: 20 in [10 20 30] has
        // position 2. Rows for missing keys carry a 0 that is not compared.
        int position;
    };
    const std::vector<Case> cases = {
        {"[]", 5, {"[]"}, false, 0},
        {"[10 20 30]", 20, {"[10 20 30]"}, true, 2},
        {"[10 20 30]", 25, {"[10 20 30]"}, false, 0},
        {kThreeLevels, 40, {"[40]"}, true, 1},
        {kThreeLevels, 80, {"[40]", "[60 80]"}, true, 2},
        {kThreeLevels, 27, {"[40]", "[20 30]", "[25 27]"}, true, 2},
        {kThreeLevels, 0, {"[40]", "[20 30]", "[5 10]"}, false, 0},
        {kThreeLevels, 65535, {"[40]", "[60 80]", "[90 95]"}, false, 0},
        {kThreeLevels, 36, {"[40]", "[20 30]", "[35 37]"}, false, 0},
    };
    for (const Case& c : cases) {
        Tree tree;
        treetext::Assign(tree, c.tree);
        // Taken before the search and compared after it, to show that Find leaves the tree as it
        // was.
        const std::string layout = treecheck::Layout(tree);
        const Tree::FindResult result = tree.Find(c.key);
        Lines path;
        // Only the first `length` entries of `pages` belong to the path. The last one is the page
        // where the key was found or, on a miss, the leaf where the search ended.
        for (int i = 0; i < result.length; ++i) {
            const Page* page = result.pages[static_cast<std::size_t>(i)];
            std::string keys = "[";
            // Keys occupy slots 1 to count, so the loop starts at 1. A page without keys comes out
            // as "[]", which is what the empty tree expects.
            for (int j = 1; j <= page->count; ++j)
                keys += (j > 1 ? " " : "") + std::to_string(page->keys[j]);
            path.push_back(keys + "]");
        }
        EXPECT_EQ(path, c.path) << c.tree << " find " << c.key;
        EXPECT_EQ(result.found, c.found) << c.tree << " find " << c.key;
        if (c.found) {
            EXPECT_EQ(result.position, c.position) << c.tree << " find " << c.key;
        }
        // Holds for the empty tree too: it has a root page with no keys, and the path consists of
        // that page.
        EXPECT_EQ(result.pages[0], tree.root);
        EXPECT_EQ(treecheck::Layout(tree), layout);
    }
}

// One key compared by a search: on which level, where on its page, which.
struct Comparison {
    // 0 for the root and one more for each page further down; `slot` counts from 1 like the keys
    // of a page.
    int level;
    int slot;
    std::uint16_t key;

    // Compares the three fields one after the other. The comparison of two whole vectors in the
    // tests rests on it.
    bool operator==(const Comparison&) const = default;
};

// Used by GoogleTest when two lists of comparisons differ; an entry then reads "level 1 keys[2] =
// 80".
std::ostream& operator<<(std::ostream& out, const Comparison& c)
{
    return out << "level " << c.level << " keys[" << c.slot << "] = " << c.key;
}

// The observer for Find. It needs no base class, only a member Compared that can be called with
// these arguments, and keeps the comparisons in the order they were made, since the order is part
// of what is tested.
struct ComparisonLog {
    std::vector<Comparison> compared;
    void Compared(int level, std::int16_t slot, std::uint16_t key) { compared.push_back({level, slot, key}); }
};

// The keys a textbook bisection compares on the way to `key`: on each page
// the range [l, r] of keys[1..count], halved around m = (l + r) / 2 until it
// is empty; found when l - r > 1, else on into children[r].
template <int N>
std::vector<Comparison> TextbookComparisons(const Mirvak<std::uint16_t, N>& tree, std::uint16_t key)
{
    std::vector<Comparison> compared;
    int level = 0;
    // Ends in two ways without a hit: below a leaf, whose child pointers are null, or at once at
    // the root of an empty tree, whose count of 0 would otherwise let the inner loop read a key
    // that is not there.
    for (const auto* page = tree.root; page != nullptr && page->count > 0; ++level) {
        int l = 1;
        int r = page->count;
        // The test can stand at the end because the page has at least one key, so the first range
        // is never empty.
        do {
            const int m = (l + r) / 2;
            // Noted once for each m, although the key is tested twice below: the two tests
            // together count as one comparison with three outcomes.
            compared.push_back({level, m, page->keys[m]});
            // On equality both conditions hold, which sets r = m - 1 and l = m + 1 and leaves a
            // difference of 2; a miss ends with l = r + 1. In [20 30], looking for 30 visits slots
            // 1 and 2 and ends with l = 3, r = 1. Looking for 25 visits the same slots but ends
            // with l = 2, r = 1.
            if (page->keys[m] >= key)
                r = m - 1;
            if (page->keys[m] <= key)
                l = m + 1;
        } while (r >= l);
        if (l - r > 1)
            break;
        // After a miss r is the number of keys on the page that are smaller than `key`, so
        // children[r] is the subtree between its two neighbours: for 25 in [20 30] that is
        // children[1]. It runs from 0 to count, which covers both outer children.
        page = page->children[r];
    }
    return compared;
}

// Every key from 0 to 8000 looked for in each tree of `texts`, watched and
// not: the keys compared are those of a bisection, and watching changes
// nothing in what Find finds.
template <int N>
void ExpectTextbookComparisons(const std::vector<std::string>& texts)
{
    using SizedTree = Mirvak<std::uint16_t, N>;
    for (const std::string& text : texts) {
        SizedTree tree;
        treetext::Assign(tree, text.c_str());
        // 8000 lies above the largest key of the texts, 7420, so besides each key and each gap the
        // searches also run past the right end of every page on that side. The counter is an int
        // and is converted for the call.
        for (int k = 0; k <= 8000; ++k) {
            const auto key = static_cast<std::uint16_t>(k);
            // A new log for each key, because the expected list covers one search from the root.
            ComparisonLog log;
            const typename SizedTree::FindResult watched = tree.Find(key, log);
            // An ASSERT here and below, as a wrong bisection would otherwise report thousands of
            // keys for each tree.
            ASSERT_EQ(log.compared, TextbookComparisons(tree, key)) << text << " find " << key;

            const typename SizedTree::FindResult plain = tree.Find(key);
            ASSERT_EQ(watched.found, plain.found) << text << " find " << key;
            // Compared for missing keys as well, so the position returned on a miss must not
            // depend on whether the search is watched.
            ASSERT_EQ(watched.position, plain.position) << text << " find " << key;
            ASSERT_EQ(watched.length, plain.length) << text << " find " << key;
            // The whole of `pages` is compared, not just the part up to `length`; whatever stands
            // behind the path has to agree too.
            ASSERT_EQ(watched.pages, plain.pages) << text << " find " << key;
        }
    }
}

// A tree of 200 keys spread over 0 to 600, inserted in no order.
template <int N>
std::string Spread()
{
    // 37 and 600 have no common factor, so the 200 keys are all different: 0, 37, 74 up to 592,
    // then 29, 66 and so on. The order is mixed but the same in every run, which keeps a failure
    // repeatable.
    Mirvak<std::uint16_t, N> t;
    for (int i = 0; i < 200; ++i)
        t.Insert(static_cast<std::uint16_t>(i * 37 % 600));
    // Returned as text because the caller builds its trees from text. The layout obeys the bounds
    // of this N only and has to be read back into a tree of the same size.
    return treetext::Print(t);
}

// The single pages come first because the slots visited depend on the number of keys: with three
// keys the first comparison is at slot 2 and one more may follow, with four keys up to three are
// needed. The deeper trees add the way from page to page.
TEST(TreeFind, ReportsTheKeysItComparesAsABisectionDoes)
{
    // Pages of one to four keys, on one to four levels.
    ExpectTextbookComparisons<2>({std::string("[]"), std::string("[10]"), std::string("[10 20]"),
                                  std::string("[10 20 30]"), std::string("[10 20 30 40]"), std::string(kThreeLevels),
                                  std::string(kFullLeftSpine), Spread<2>()});
}

// The size n = 2 is missing from the loop since the test above covers it. Larger pages make the
// halving longer: eight keys start at slot 4 and may take four comparisons.
TEST(TreeFind, ComparesAsABisectionDoesInPagesOfEverySize)
{
    // A root page of every count from 1 to 2n, and a spread tree.
    for (const int halfPage : {1, 3, 4}) {
        SCOPED_TRACE("n = " + std::to_string(halfPage));
        WithHalfPage(halfPage, [](auto n) {
            // A constant, because it serves as a template argument below as well as the loop's
            // bound.
            constexpr int kN = decltype(n)::value;
            std::vector<std::string> texts = {"[]"};
            std::string keys;
            for (int count = 1; count <= 2 * kN; ++count) {
                // Adds one key in each round, so the third text is "[10 20 30]". Counts below n
                // are allowed as the page is the root, which may hold fewer keys than other pages.
                keys += (count > 1 ? " " : "") + std::to_string(count * 10);
                texts.push_back("[" + keys + "]");
            }
            texts.push_back(Spread<kN>());
            ExpectTextbookComparisons<kN>(texts);
        });
    }
}

}  // namespace
