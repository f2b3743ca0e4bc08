// Practice tasks: the same seed gives the same tasks, and a fixed seed the
// same tasks as ever (no library distribution that differs between
// machines); the operations are possible and keep to small keys; when the
// tree offers an operation that splits, borrows, merges or grows or shrinks
// the root, the task is one of those; the task in words; and what a learner
// is asked to click in a step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/support/BracketTree.h"
#include "tests/support/HalfPages.h"
#include "tree/Mirvak.h"
#include "tree/PracticeTasks.h"
#include "tree/StepReasons.h"
#include "tree/StepTexts.h"
#include "tree/TreeObserver.h"
#include "tree/TreeSketch.h"

namespace {

using Tree = Mirvak<std::uint16_t>;
using Keys = std::vector<std::uint16_t>;

const TreeOperation kIns = TreeOperation::Insert;
const TreeOperation kDel = TreeOperation::Remove;

void Carry(Tree& tree, const ScriptOperation& op)
{
    if (op.operation == kIns)
        tree.Insert(op.key);
    else
        tree.Remove(op.key);
}

Keys InOrder(const Tree::Page* page)
{
    Keys keys;
    if (page == nullptr || page->count == 0)
        return keys;
    for (int i = 0; i <= page->count; ++i) {
        if (page->children[0] != nullptr) {
            const Keys below = InOrder(page->children[i]);
            keys.insert(keys.end(), below.begin(), below.end());
        }
        if (i < page->count)
            keys.push_back(page->keys[i + 1]);
    }
    return keys;
}

// The steps `op` takes on a tree built from `start` and `before`, recorded
// on a tree of its own.
std::vector<TreeStepKind> KindsOn(const Keys& start, const std::vector<ScriptOperation>& before, ScriptOperation op)
{
    Tree tree;
    for (const std::uint16_t key : start)
        tree.Insert(key);
    for (const ScriptOperation& done : before)
        Carry(tree, done);
    StepRecorder<std::uint16_t> recorder;
    if (op.operation == kIns)
        tree.Insert(op.key, recorder);
    else
        tree.Remove(op.key, recorder);
    std::vector<TreeStepKind> kinds;
    for (const auto& step : recorder.steps)
        kinds.push_back(step.kind);
    return kinds;
}

bool Interesting(const std::vector<TreeStepKind>& kinds)
{
    return std::any_of(kinds.begin(), kinds.end(), [](TreeStepKind k) {
        return k == TreeStepKind::Split || k == TreeStepKind::NewRoot || k == TreeStepKind::Borrowed ||
               k == TreeStepKind::Merged || k == TreeStepKind::RootDropped;
    });
}

TEST(PracticeTasks, TheSameSeedGivesTheSameTasksAndAnotherSeedOthers)
{
    for (const TaskKinds kinds : {TaskKinds::Insert, TaskKinds::Remove, TaskKinds::Mixed}) {
        const std::vector<SheetTask> a = MakeTasks(4711, 6, kinds, 12);
        EXPECT_EQ(a, MakeTasks(4711, 6, kinds, 12));
        EXPECT_NE(a, MakeTasks(4712, 6, kinds, 12));
    }
}

// The draws are the standard's mt19937 made uniform by rejection: a fixed
// seed gives these tasks with every compiler and library.
TEST(PracticeTasks, AFixedSeedGivesTheTasksItAlwaysGave)
{
    const std::vector<SheetTask> tasks = MakeTasks(1, 2, TaskKinds::Mixed, 8);
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0].start, (Keys{23, 75, 38, 12, 1, 31, 90, 21}));
    EXPECT_EQ(TaskSentence(tasks[0].operations), "Lösche 1, dann füge 52 ein, dann lösche 23.");
    EXPECT_EQ(tasks[1].start, (Keys{81, 92, 46, 4, 42, 91, 98, 62}));
    EXPECT_EQ(TaskSentence(tasks[1].operations), "Lösche 46, dann füge 59 und 45 ein.");
}

TEST(PracticeTasks, StartingTreesHoldTheKeysAskedAndEveryOperationIsPossible)
{
    struct Case {
        TaskKinds kinds;
        std::uint32_t keys;
        std::size_t operations;  // per task
    };
    const Case cases[] = {
        {TaskKinds::Insert, 10, kOperationsPerSheetTask},
        {TaskKinds::Remove, 10, kOperationsPerSheetTask},
        {TaskKinds::Mixed, 30, kOperationsPerSheetTask},
        {TaskKinds::Remove, 2, 2},  // no more keys to remove
        {TaskKinds::Insert, 1, kOperationsPerSheetTask},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        for (std::uint32_t seed = 0; seed < 30; ++seed) {
            for (const SheetTask& task : MakeTasks(seed, 3, c.kinds, c.keys)) {
                ASSERT_EQ(task.start.size(), c.keys);
                EXPECT_EQ(std::set<std::uint16_t>(task.start.begin(), task.start.end()).size(), c.keys);
                EXPECT_EQ(task.operations.size(), c.operations);
                Tree tree;
                for (const std::uint16_t key : task.start) {
                    EXPECT_TRUE(key >= kTaskLeastKey && key <= kTaskMostKey) << key;
                    tree.Insert(key);
                }
                for (const ScriptOperation& op : task.operations) {
                    const Keys keys = InOrder(tree.root);
                    const bool present = std::binary_search(keys.begin(), keys.end(), op.key);
                    EXPECT_EQ(present, op.operation == kDel) << op.key;
                    EXPECT_TRUE(op.key >= kTaskLeastKey && op.key <= kTaskMostKey) << op.key;
                    if (c.kinds == TaskKinds::Insert) {
                        EXPECT_EQ(op.operation, kIns);
                    } else if (c.kinds == TaskKinds::Remove) {
                        EXPECT_EQ(op.operation, kDel);
                    }
                    Carry(tree, op);
                }
            }
        }
    }
}

// Every key that could be inserted or removed is tried here on a tree of its
// own: when one of them makes an interesting step, the task's does too.
TEST(PracticeTasks, AnOperationWithAnInterestingStepIsChosenWheneverThereIsOne)
{
    int offered = 0;
    for (const TaskKinds kinds : {TaskKinds::Insert, TaskKinds::Remove, TaskKinds::Mixed}) {
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            for (const SheetTask& task : MakeTasks(seed, 2, kinds, 9)) {
                std::vector<ScriptOperation> before;
                for (const ScriptOperation& op : task.operations) {
                    Tree tree;
                    for (const std::uint16_t key : task.start)
                        tree.Insert(key);
                    for (const ScriptOperation& done : before)
                        Carry(tree, done);
                    const Keys present = InOrder(tree.root);
                    bool any = false;
                    for (std::uint16_t key = kTaskLeastKey; key <= kTaskMostKey && !any; ++key) {
                        const bool there = std::binary_search(present.begin(), present.end(), key);
                        if (there == (op.operation == kDel))
                            any = Interesting(KindsOn(task.start, before, ScriptOperation{op.operation, key}));
                    }
                    if (any) {
                        ++offered;
                        EXPECT_TRUE(Interesting(KindsOn(task.start, before, op)))
                            << "seed " << seed << ", key " << op.key;
                    }
                    before.push_back(op);
                }
            }
        }
    }
    EXPECT_GT(offered, 100);
}

// Small trees let the root grow and shrink, larger ones split and merge
// below it.
TEST(PracticeTasks, TasksShowEveryInterestingKindOfStep)
{
    std::set<TreeStepKind> shown;
    for (const TaskKinds kinds : {TaskKinds::Insert, TaskKinds::Remove}) {
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            for (const SheetTask& task : MakeTasks(seed, 3, kinds, 4 + seed % 8)) {
                std::vector<ScriptOperation> before;
                for (const ScriptOperation& op : task.operations) {
                    for (const TreeStepKind kind : KindsOn(task.start, before, op))
                        shown.insert(kind);
                    before.push_back(op);
                }
            }
        }
    }
    for (const TreeStepKind kind : {TreeStepKind::Split, TreeStepKind::NewRoot, TreeStepKind::Replaced,
                                    TreeStepKind::Borrowed, TreeStepKind::Merged, TreeStepKind::RootDropped})
        EXPECT_TRUE(shown.count(kind)) << static_cast<int>(kind);
}

TEST(PracticeTasks, OnTheCurrentTreeKeysToInsertComeFromAroundItsKeys)
{
    Tree tree;
    treetext::Assign(tree, "[30000] ([10000 20000] [40000 50000])");
    const auto [least, most] = TaskKeyRange(tree);
    EXPECT_EQ(least, 6000);
    EXPECT_EQ(most, 54000);
    TaskDraw draw(3);
    std::vector<TreeStepKind> recent;
    for (int i = 0; i < 10; ++i) {
        const std::optional<ScriptOperation> op = ChooseOperation(tree, TaskKinds::Insert, draw, recent);
        ASSERT_TRUE(op);
        EXPECT_TRUE(op->key >= least && op->key <= most) << op->key;
    }
    // Nothing to remove from an empty tree.
    Tree empty;
    EXPECT_FALSE(ChooseOperation(empty, TaskKinds::Remove, draw, recent));
    EXPECT_EQ(ChooseOperation(empty, TaskKinds::Mixed, draw, recent)->operation, kIns);
}

TEST(PracticeTasks, TheTaskInWords)
{
    struct Case {
        std::vector<ScriptOperation> operations;
        const char* text;
    };
    const Case cases[] = {
        {{{kIns, 47}}, "Füge 47 ein."},
        {{{kDel, 20}}, "Lösche 20."},
        {{{kIns, 47}, {kIns, 12}}, "Füge 47 und 12 ein."},
        {{{kIns, 47}, {kIns, 12}, {kIns, 90}}, "Füge 47, 12 und 90 ein."},
        {{{kIns, 47}, {kDel, 20}, {kDel, 35}}, "Füge 47 ein, dann lösche 20 und 35."},
        {{{kDel, 1}, {kIns, 2}, {kDel, 3}}, "Lösche 1, dann füge 2 ein, dann lösche 3."},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TaskSentence(c.operations), c.text);
}

// What a learner clicks in the first step of an operation, looked up on the
// tree as it stood before it: the page's keys, or the key itself.
TEST(PracticeTasks, WhatALearnerClicksInAStep)
{
    struct Case {
        const char* tree;
        TreeOperation operation;
        std::uint16_t key;
        std::size_t step;        // which step of the operation
        StepPick::What what;
        Keys pageKeys;           // the keys of the page to click, before that step
        std::uint16_t clickKey;  // What::Key: the key to click
        const char* prompt;
    };
    const Case cases[] = {
        {"[30] ([10 20] [40 50])", kIns, 45, 0, StepPick::What::Page, {40, 50}, 0,
         "Klicke das Blatt an, in das 45 kommt."},
        {"[30] ([10 20] [40 50 60 70])", kIns, 45, 0, StepPick::What::Page, {40, 50, 60, 70}, 0,
         "Klicke die Seite an, die sich teilt."},
        {"[30] ([10 20] [40 50 60])", kDel, 50, 0, StepPick::What::Page, {40, 50, 60}, 0,
         "Klicke das Blatt an, aus dem 50 entfernt wird."},
        {"[30] ([10 20 25] [40 50])", kDel, 30, 0, StepPick::What::Key, {10, 20, 25}, 25,
         "Klicke den Schlüssel an, der an die Stelle von 30 tritt."},
        // After the removal from [10 20] the neighbour [40 50 60] lends.
        {"[30] ([10 20] [40 50 60])", kDel, 10, 1, StepPick::What::Page, {40, 50, 60}, 0,
         "Klicke den Nachbarn an, der einen Schlüssel abgibt."},
        {"[30 60] ([10 20] [40 50] [70 80])", kDel, 80, 1, StepPick::What::Page, {40, 50}, 0,
         "Klicke den Nachbarn an, mit dem verschmolzen wird."},
        {"[30] ([10 20] [40 50])", kDel, 10, 2, StepPick::What::Nothing, {}, 0, ""},  // the root drops
        {"[]", kIns, 5, 0, StepPick::What::Nothing, {}, 0, ""},  // no root drawn yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tree) + " " + std::to_string(c.key));
        Tree tree;
        treetext::Assign(tree, c.tree);
        TreeSketch<std::uint16_t> sketch = SketchOf(tree);
        StepRecorder<std::uint16_t> recorder;
        if (c.operation == kIns)
            tree.Insert(c.key, recorder);
        else
            tree.Remove(c.key, recorder);
        ASSERT_LT(c.step, recorder.steps.size());
        for (std::size_t i = 0; i < c.step; ++i)
            ASSERT_TRUE(ApplyStep(sketch, recorder.steps[i]));
        const auto& step = recorder.steps[c.step];
        const StepPick pick = StepPickOf(step);
        EXPECT_EQ(pick.what, c.what);
        EXPECT_EQ(PickPrompt(step), c.prompt);
        if (c.what == StepPick::What::Nothing)
            continue;
        const TreeSketch<std::uint16_t>* page = PageAt(sketch, std::span<const std::int8_t>(pick.path));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->keys, c.pageKeys);
        if (c.what == StepPick::What::Key) {
            EXPECT_EQ(pick.key, c.clickKey);
        }
    }
}

}  // namespace

namespace {

// The tasks of a worksheet of another half-page size are drawn on trees of
// that size: every operation possible there, and between them every kind of
// step worth practising; the reasons name the bounds of the size.
TEST(PracticeTasks, TasksOnTreesOfEveryHalfPageSize)
{
    for (const int n : {1, 3, 4}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        WithHalfPage(n, [&](auto size) {
            using SizedTree = Mirvak<std::uint16_t, decltype(size)::value>;
            std::set<TreeStepKind> shown;
            for (const TaskKinds kinds : {TaskKinds::Insert, TaskKinds::Remove}) {
                for (std::uint32_t seed = 0; seed < 30; ++seed) {
                    for (const SheetTask& task : MakeTasks(seed, 3, kinds, 4 + seed % 20, n)) {
                        SizedTree tree;
                        for (const std::uint16_t key : task.start)
                            tree.Insert(key);
                        for (const ScriptOperation& op : task.operations) {
                            StepRecorder<std::uint16_t> recorder;
                            const bool possible = op.operation == kIns ? (tree.Insert(op.key, recorder), true)
                                                                       : tree.Remove(op.key, recorder);
                            ASSERT_TRUE(possible);
                            ASSERT_FALSE(recorder.steps.empty());
                            ASSERT_NE(recorder.steps.front().kind, TreeStepKind::Present) << op.key;
                            for (const TreeStep<std::uint16_t>& step : recorder.steps) {
                                EXPECT_EQ(step.halfPage, n);
                                shown.insert(step.kind);
                            }
                        }
                    }
                }
            }
            for (const TreeStepKind kind : {TreeStepKind::Split, TreeStepKind::NewRoot, TreeStepKind::Borrowed,
                                            TreeStepKind::Merged, TreeStepKind::RootDropped})
                EXPECT_TRUE(shown.count(kind)) << StepName(kind);
        });
    }

    // A split at n = 4 is a page of 8 keys taking a ninth, a borrow at n = 1
    // one key from a neighbour of two.
    TreeStep<std::uint16_t> split;
    split.kind = TreeStepKind::Split;
    split.halfPage = 4;
    split.other = 9;
    split.slot = 8;
    split.keys.count = 9;
    for (std::uint16_t k = 0; k < 9; ++k)
        split.keys.keys[k] = static_cast<std::uint16_t>(k + 1);
    EXPECT_EQ(StepReason(split), "Die Seite [1 2 3 4 5 6 7 8] hat schon 8 Schlüssel, und 9 kommt dazu: 9 sind einer zu viel.");
    EXPECT_EQ(FinishedReason(kIns, 4), "Keine Seite hält mehr als 8 Schlüssel: das Einfügen ist fertig.");
    EXPECT_EQ(FinishedReason(kDel, 1), "Jede Seite außer der Wurzel hält wieder mindestens 1 Schlüssel, und die Wurzel "
                                       "ist nicht leer: das Löschen ist fertig.");
}

}  // namespace
