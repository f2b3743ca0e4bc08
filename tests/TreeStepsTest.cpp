// The steps the tree reports, case by case for every kind of step: what the
// command line prints for each, that the pages named stand where the step
// says, that the steps replayed on the tree before give the tree after, and
// the sentences that explain them. Also Find and the keys it compares, and
// that watching changes nothing the tree does or allocates.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/AllocationCounter.h"
#include "tests/support/BracketTree.h"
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

struct StepCase {
    const char* name;
    const char* before;
    TreeOperation operation;
    std::uint16_t key;
    Lines lines;
    const char* after;
};

const TreeOperation kIns = TreeOperation::Insert;
const TreeOperation kDel = TreeOperation::Remove;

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
     {"  Ersetzt: 30 durch den Vorgänger 25 aus [10 20 25]"}, "[25] ([10 20] [40 50])"},
    {"ReplacedThenBorrowed", "[30] ([10 20] [40 50 60])", kDel, 30,
     {"  Ersetzt: 30 durch den Vorgänger 20 aus [10 20]",
      "  Ausgleich: [10] mit dem rechten Nachbarn [40 50 60]: 20 kommt herunter, 40 steigt auf"},
     "[40] ([10 20] [50 60])"},
    {"ReplacedFromDeepLeaf", kThreeLevels, kDel, 40,
     {"  Ersetzt: 40 durch den Vorgänger 37 aus [35 37]",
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

void PrintTo(const StepCase& c, std::ostream* out)
{
    *out << c.name;
}

class StepCaseTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepCaseTest, ReportsItsStepsInOrder)
{
    const StepCase& c = GetParam();
    Tree tree;
    treetext::Assign(tree, c.before);
    ASSERT_EQ(treecheck::Check(tree), "");
    const stepcheck::Observed seen = stepcheck::Run(tree, c.operation, c.key);
    EXPECT_EQ(seen.lines, c.lines);
    EXPECT_EQ(seen.errors, Lines{});
    EXPECT_EQ(treetext::Print(tree), c.after);
    EXPECT_EQ(treecheck::Check(tree), "");
    if (c.operation == kDel) {
        EXPECT_EQ(seen.found, seen.steps.front().kind != TreeStepKind::NotFound);
    }

    // The same operation without an observer builds the same tree.
    Tree plain;
    treetext::Assign(plain, c.before);
    if (c.operation == kIns)
        plain.Insert(c.key);
    else
        plain.Remove(c.key);
    EXPECT_EQ(treetext::Print(plain), c.after);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepCaseTest, ::testing::ValuesIn(kStepCases),
                         [](const ::testing::TestParamInfo<StepCase>& row) { return std::string(row.param.name); });

TEST(TreeSteps, SplitCarriesThePagesOfThePicture)
{
    // The over-full page's five keys, the page that keeps the left half and
    // the new page that takes the right half, each where the picture needs it.
    Tree tree;
    treetext::Assign(tree, "[30] ([10 20] [35 40 45 50])");
    const Page* const leaf = tree.root->children[1];
    stepcheck::LiveCheck check(tree);
    tree.Insert(47, check);
    ASSERT_EQ(check.steps.size(), 1u);
    const stepcheck::KeyStep& split = check.steps[0];
    EXPECT_EQ(split.kind, TreeStepKind::Split);
    EXPECT_EQ(stepcheck::KeysOf(split.keys), (std::vector<std::uint16_t>{35, 40, 45, 47, 50}));
    EXPECT_EQ(split.key, 45);
    EXPECT_EQ(split.other, 47);
    EXPECT_EQ(split.slot, 3);
    EXPECT_EQ(split.page.id, leaf);
    EXPECT_EQ(split.page.level, 1);
    EXPECT_EQ(split.page.path[0], 1);
    EXPECT_EQ(split.second.id, tree.root->children[2]);
    EXPECT_EQ(tree.root->children[1], leaf);
}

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
    for (const Case& c : {Case{"[30 60] ([10 20] [40 50] [70 80])", 20, TreeStepKind::Merged, TreeSide::Right, 0, 1},
                          Case{"[30 60] ([10 20] [40 50] [70 80])", 80, TreeStepKind::Merged, TreeSide::Left, 2, 1},
                          Case{"[30] ([10 20] [40 50 60])", 10, TreeStepKind::Borrowed, TreeSide::Right, 0, 1},
                          Case{"[30] ([10 20 25] [40 50])", 50, TreeStepKind::Borrowed, TreeSide::Left, 1, 0}}) {
        SCOPED_TRACE(std::string(c.before) + " without " + std::to_string(c.key));
        Tree tree;
        treetext::Assign(tree, c.before);
        const Page* const page = tree.root->children[c.slot];
        const Page* const neighbour = tree.root->children[c.neighbour];
        stepcheck::LiveCheck check(tree);
        tree.Remove(c.key, check);
        ASSERT_EQ(check.steps.size(), 2u);
        const stepcheck::KeyStep& repair = check.steps[1];
        EXPECT_EQ(repair.kind, c.kind);
        EXPECT_EQ(repair.side, c.side);
        EXPECT_EQ(repair.slot, c.slot);
        EXPECT_EQ(repair.page.id, page);
        EXPECT_EQ(repair.second.id, neighbour);
        EXPECT_EQ(repair.second.path[0], c.neighbour);
        EXPECT_EQ(repair.parent, tree.root);
        EXPECT_EQ(check.errors, Lines{});
    }
}

TEST(TreeSteps, SentencesExplainEachStep)
{
    struct Case {
        const char* before;
        TreeOperation operation;
        std::uint16_t key;
        Lines sentences;
    };
    const std::vector<Case> cases = {
        {"[30] ([10 20] [35 40 45 50])", kIns, 47,
         {"Die Seite [35 40 45 50] läuft mit 47 über: [35 40] und [47 50] bleiben, 45 steigt auf."}},
        {"[25] ([10 20] [35 40 45])", kDel, 10,
         {"10 wird aus dem Blatt [10 20] entfernt, es bleibt [20].",
          "[20] hat zu wenig Schlüssel: 25 kommt aus der Elternseite herunter, 35 steigt vom rechten Nachbarn auf. "
          "Der Nachbar [35 40 45] hat mehr als zwei Schlüssel und kann einen abgeben."}},
        {"[30] ([10 20 25] [40 50])", kDel, 50,
         {"50 wird aus dem Blatt [40 50] entfernt, es bleibt [40].",
          "[40] hat zu wenig Schlüssel: 30 kommt aus der Elternseite herunter, 25 steigt vom linken Nachbarn auf. "
          "Der Nachbar [10 20 25] hat mehr als zwei Schlüssel und kann einen abgeben."}},
        {"[30] ([10 20] [40 50])", kDel, 40,
         {"40 wird aus dem Blatt [40 50] entfernt, es bleibt [50].",
          "[50] hat zu wenig Schlüssel, und der linke Nachbar [10 20] hat keinen übrig: beide werden mit 30 aus der "
          "Elternseite zu [10 20 30 50] verschmolzen.",
          "Die Wurzel hat keinen Schlüssel mehr: ihr einziges Kind [10 20 30 50] wird die neue Wurzel, der Baum "
          "verliert eine Ebene."}},
        {"[10 20 30 40]", kIns, 50,
         {"Die Seite [10 20 30 40] läuft mit 50 über: [10 20] und [40 50] bleiben, 30 steigt auf.",
          "Die Wurzel hat sich geteilt: 30 bildet die neue Wurzel, der Baum wächst um eine Ebene."}},
        {"[30] ([10 20 25] [40 50])", kDel, 30,
         {"30 steht in einer inneren Seite und wird durch seinen Vorgänger 25 ersetzt, den größten Schlüssel seines "
          "linken Teilbaums; 25 verlässt dafür das Blatt [10 20 25]."}},
        {"[30] ([10 20] [40 50])", kIns, 20,
         {"Der Schlüssel 20 ist schon vorhanden, in der Seite [10 20]; nichts ändert sich."}},
        {"[30] ([10 20] [40 50])", kDel, 25, {"Der Schlüssel 25 ist nicht vorhanden; nichts ändert sich."}},
        {"[]", kIns, 7, {"Der Baum ist leer: 7 wird der erste Schlüssel der Wurzel."}},
        {"[30] ([10 20] [40 50])", kIns, 15,
         {"Das Blatt [10 20] hat noch Platz: 15 wird eingefügt, es entsteht [10 15 20]."}},
    };
    for (const Case& c : cases) {
        Tree tree;
        treetext::Assign(tree, c.before);
        StepRecorder<std::uint16_t> recorder;
        if (c.operation == kIns)
            tree.Insert(c.key, recorder);
        else
            tree.Remove(c.key, recorder);
        Lines sentences;
        for (const stepcheck::KeyStep& step : recorder.steps)
            sentences.push_back(StepSentence(step));
        EXPECT_EQ(sentences, c.sentences) << c.before;
    }
}

TEST(TreeSteps, NamesAndHeaders)
{
    const std::vector<std::pair<TreeStepKind, const char*>> names = {
        {TreeStepKind::Present, "Vorhanden"},       {TreeStepKind::Inserted, "Eingefügt"},
        {TreeStepKind::Split, "Teilung"},           {TreeStepKind::NewRoot, "Neue Wurzel"},
        {TreeStepKind::NotFound, "Nicht gefunden"}, {TreeStepKind::Removed, "Entfernt"},
        {TreeStepKind::Replaced, "Ersetzt"},        {TreeStepKind::Borrowed, "Ausgleich"},
        {TreeStepKind::Merged, "Verschmelzung"},    {TreeStepKind::RootDropped, "Wurzel entfällt"},
    };
    for (const auto& [kind, name] : names)
        EXPECT_EQ(StepName(kind), name);
    EXPECT_EQ(OperationHeader(TreeOperation::Insert, std::uint16_t{47}), "Einfügen 47");
    EXPECT_EQ(OperationHeader(TreeOperation::Remove, std::uint16_t{20}), "Löschen 20");
}

TEST(TreeSteps, RecorderKeepsOperationsApart)
{
    Tree tree;
    StepRecorder<std::uint16_t> recorder;
    for (std::uint16_t k : {10, 20, 30, 40, 50, 20})
        tree.Insert(k, recorder);
    tree.Remove(99, recorder);
    tree.Remove(50, recorder);
    ASSERT_EQ(recorder.operations.size(), 8u);
    EXPECT_EQ(recorder.operations[4].operation, TreeOperation::Insert);
    EXPECT_EQ(recorder.operations[4].key, 50);
    EXPECT_EQ(recorder.StepsOf(4).size(), 2u);  // Teilung, Neue Wurzel
    EXPECT_EQ(recorder.StepsOf(5).front().kind, TreeStepKind::Present);
    EXPECT_EQ(recorder.operations[6].operation, TreeOperation::Remove);
    EXPECT_EQ(recorder.StepsOf(6).front().kind, TreeStepKind::NotFound);
    EXPECT_EQ(recorder.StepsOf(7).size(), 3u);  // Entfernt, Verschmelzung, Wurzel entfällt
    EXPECT_EQ(recorder.steps.size(), 4u + 2u + 1u + 1u + 3u);
}

TEST(TreeSteps, WatchingAllocatesNoPageMoreAndFreesTheSame)
{
    // The recorder's own room is made in Begin; what the tree allocates and
    // frees in between is what it does unwatched.
    std::vector<std::uint16_t> keys;
    for (std::uint16_t k = 0; k < 3000; ++k)
        keys.push_back(static_cast<std::uint16_t>((k * 7919u) % 3001u));
    Tree watched;
    Tree plain;
    for (std::uint16_t k : keys) {
        StepRecorder<std::uint16_t> recorder;
        recorder.Begin(TreeOperation::Insert, k);  // room made before counting
        recorder.Clear();
        const std::int64_t before = alloccount::News();
        plain.Insert(k);
        const std::int64_t plainMade = alloccount::News() - before;
        const std::int64_t start = alloccount::News();
        watched.Insert(k, recorder);
        ASSERT_EQ(alloccount::News() - start, plainMade) << k;
    }
    ASSERT_EQ(treetext::Print(watched), treetext::Print(plain));
    for (std::uint16_t k : keys) {
        StepRecorder<std::uint16_t> recorder;
        recorder.Begin(TreeOperation::Remove, k);
        recorder.Clear();
        const std::int64_t live = alloccount::Live();
        plain.Remove(k);
        const std::int64_t plainFreed = live - alloccount::Live();
        const std::int64_t news = alloccount::News();
        const std::int64_t watchedLive = alloccount::Live();
        watched.Remove(k, recorder);
        ASSERT_EQ(alloccount::News(), news) << k;
        ASSERT_EQ(watchedLive - alloccount::Live(), plainFreed) << k;
        ASSERT_EQ(treetext::Print(watched), treetext::Print(plain)) << k;
    }
}

TEST(TreeFind, PathFromTheRootAndWhetherFound)
{
    struct Case {
        const char* tree;
        std::uint16_t key;
        Lines path;
        bool found;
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
        const std::string layout = treecheck::Layout(tree);
        const Tree::FindResult result = tree.Find(c.key);
        Lines path;
        for (int i = 0; i < result.length; ++i) {
            const Page* page = result.pages[static_cast<std::size_t>(i)];
            std::string keys = "[";
            for (int j = 1; j <= page->count; ++j)
                keys += (j > 1 ? " " : "") + std::to_string(page->keys[j]);
            path.push_back(keys + "]");
        }
        EXPECT_EQ(path, c.path) << c.tree << " find " << c.key;
        EXPECT_EQ(result.found, c.found) << c.tree << " find " << c.key;
        if (c.found) {
            EXPECT_EQ(result.position, c.position) << c.tree << " find " << c.key;
        }
        EXPECT_EQ(result.pages[0], tree.root);
        EXPECT_EQ(treecheck::Layout(tree), layout);
    }
}

// One key compared by a search: on which level, where on its page, which.
struct Comparison {
    int level;
    int slot;
    std::uint16_t key;

    bool operator==(const Comparison&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Comparison& c)
{
    return out << "level " << c.level << " keys[" << c.slot << "] = " << c.key;
}

struct ComparisonLog {
    std::vector<Comparison> compared;
    void Compared(int level, std::int16_t slot, std::uint16_t key) { compared.push_back({level, slot, key}); }
};

// The keys a textbook bisection compares on the way to `key`: on each page
// the range [l, r] of keys[1..count], halved around m = (l + r) / 2 until it
// is empty; found when l - r > 1, else on into children[r].
std::vector<Comparison> TextbookComparisons(const Tree& tree, std::uint16_t key)
{
    std::vector<Comparison> compared;
    int level = 0;
    for (const Page* page = tree.root; page != nullptr && page->count > 0; ++level) {
        int l = 1;
        int r = page->count;
        do {
            const int m = (l + r) / 2;
            compared.push_back({level, m, page->keys[m]});
            if (page->keys[m] >= key)
                r = m - 1;
            if (page->keys[m] <= key)
                l = m + 1;
        } while (r >= l);
        if (l - r > 1)
            break;
        page = page->children[r];
    }
    return compared;
}

TEST(TreeFind, ReportsTheKeysItComparesAsABisectionDoes)
{
    // Pages of one to four keys, on one to four levels.
    std::string spread;
    {
        Tree t;
        for (int i = 0; i < 200; ++i)
            t.Insert(static_cast<std::uint16_t>(i * 37 % 600));
        spread = treetext::Print(t);
    }
    for (const std::string& text :
         {std::string("[]"), std::string("[10]"), std::string("[10 20]"), std::string("[10 20 30]"),
          std::string("[10 20 30 40]"), std::string(kThreeLevels), std::string(kFullLeftSpine), spread}) {
        Tree tree;
        treetext::Assign(tree, text.c_str());
        for (int k = 0; k <= 8000; ++k) {
            const auto key = static_cast<std::uint16_t>(k);
            ComparisonLog log;
            const Tree::FindResult watched = tree.Find(key, log);
            ASSERT_EQ(log.compared, TextbookComparisons(tree, key)) << text << " find " << key;

            // Watching changes nothing in what Find finds.
            const Tree::FindResult plain = tree.Find(key);
            ASSERT_EQ(watched.found, plain.found) << text << " find " << key;
            ASSERT_EQ(watched.position, plain.position) << text << " find " << key;
            ASSERT_EQ(watched.length, plain.length) << text << " find " << key;
            ASSERT_EQ(watched.pages, plain.pages) << text << " find " << key;
        }
    }
}

}  // namespace
