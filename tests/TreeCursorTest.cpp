// The level-order and in-order cursors: their queue and stack after every
// step, the keys and levels they hand out, and their behaviour at the ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/support/AllocationCounter.h"
#include "tests/support/BracketTree.h"
#include "tests/support/TreeCheck.h"
#include "tree/Mirvak.h"
#include "tree/TreeCursor.h"

namespace {

using Tree = Mirvak<std::uint16_t>;
using Page = Tree::Page;
using Entry = CursorEntry<std::uint16_t>;
using treecheck::KeyLevel;
using treetext::Assign;

// The cursors with their list of entries opened up.
class LevelOrderProbe : public LevelOrderCursor<std::uint16_t> {
public:
    // The cursor is given the tree here while Start takes no argument, so the tree has to outlive
    // the probe.
    explicit LevelOrderProbe(const Tree* walked) : LevelOrderCursor<std::uint16_t>(walked) {}
    using LevelOrderCursor<std::uint16_t>::head;
    using LevelOrderCursor<std::uint16_t>::tail;
};

// Opens only head. Code shared by both probes may touch tail only where the probe is known to be
// the level-order one.
class InOrderProbe : public InOrderCursor<std::uint16_t> {
public:
    explicit InOrderProbe(const Tree* walked) : InOrderCursor<std::uint16_t>(walked) {}
    using InOrderCursor<std::uint16_t>::head;
};

// The list from `head` on, each entry as its page's keys and its index:
// "[30 60](1) [10 20](0)"; "" when empty.
std::string Entries(const Entry* head)
{
    // Reads the links without changing them, so it can be called between two steps of a walk. Each
    // entry is put in front of a space only when another follows, which keeps the text free of
    // stray blanks for the exact comparison.
    std::string out;
    for (const Entry* e = head; e != nullptr; e = e->next) {
        if (!out.empty())
            out += ' ';
        out += '[';
        // Keys sit at 1 to count, while children start at 0.
        for (int i = 1; i <= e->page->count; ++i)
            out += (i > 1 ? " " : "") + std::to_string(e->page->keys[i]);
        out += "](" + std::to_string(e->index) + ")";
    }
    return out;
}

// The back of the list found by following the links, as a check independent of the cursor's own
// tail; null for an empty list.
const Entry* Last(const Entry* head)
{
    while (head != nullptr && head->next != nullptr)
        head = head->next;
    return head;
}

// A page's keys stand in square brackets, its children follow in round ones, one more than the
// keys: 40 and 50 lie between 30 and 60 and so form the middle child.
constexpr const char* kTwoLevels = "[30 60] ([10 20] [40 50] [70 80])";
// 19 keys in eight pages, with inner pages of different width and one leaf of four keys, so that a
// walk cannot pass by relying on a regular shape.
constexpr const char* kThreeLevels =
    "[90] ([30 60] ([10 20] [40 50] [70 80]) [120 150] ([100 110] [130 140] [160 170 180 190]))";

struct Step {
    int key;    // the current key, or -1 at the end
    int level;  // the current level, -1 at the end
    const char* entries;
};

// Runs Start and then one Next per further row, checking after each call the
// list as it stands and then the current key and level.
template <class Probe>
void ExpectSteps(const Tree& tree, const std::vector<Step>& steps)
{
    // One cursor serves all rows, so each row depends on the ones before it; rows cannot be
    // reordered or checked singly.
    Probe cursor(&tree);
    for (std::size_t n = 0; n < steps.size(); ++n) {
        SCOPED_TRACE(n == 0 ? std::string("after Start") : "after Next #" + std::to_string(n));
        if (n == 0)
            cursor.Start();
        else
            cursor.Next();
        const Step& s = steps[n];
        EXPECT_EQ(Entries(cursor.head), s.entries);
        // Stops here on a mismatch, so that CurrentKey below is not asked for a key at the end.
        ASSERT_EQ(cursor.AtEnd(), s.key < 0);
        EXPECT_EQ(cursor.CurrentLevel(), s.level);
        if (cursor.AtEnd())
            continue;
        EXPECT_EQ(cursor.CurrentKey(), s.key);
        // The branch must be dropped at compile time: InOrderProbe has no accessible tail, and an
        // ordinary if would not compile for it. At the end the loop has already moved on, so tail
        // is not compared for an empty queue.
        if constexpr (std::is_same_v<Probe, LevelOrderProbe>) {
            EXPECT_EQ(cursor.tail, Last(cursor.head)) << "tail is not the back of the queue";
        }
    }
}

// The index is that of the current key. A page's child 0 is queued on reaching its first key, and
// child i on reaching key i + 1 or leaving the page: at 30 the queue gains [10 20], at 60 [40 50],
// and stepping off 60 adds [70 80] and drops the root's entry.
TEST(LevelOrderCursorTest, TwoLevelsQueueStepByStep)
{
    Tree tree;
    Assign(tree, kTwoLevels);
    ExpectSteps<LevelOrderProbe>(tree, {
                                           {30, 0, "[30 60](1) [10 20](0)"},
                                           {60, 0, "[30 60](2) [10 20](0) [40 50](0)"},
                                           {10, 1, "[10 20](1) [40 50](0) [70 80](0)"},
                                           {20, 1, "[10 20](2) [40 50](0) [70 80](0)"},
                                           {40, 1, "[40 50](1) [70 80](0)"},
                                           {50, 1, "[40 50](2) [70 80](0)"},
                                           {70, 1, "[70 80](1)"},
                                           {80, 1, "[70 80](2)"},
                                           {-1, -1, ""},
                                       });
}

// Index 0 stands for a page whose first key is still to come or is current, so 10 and 30 both show
// 0; from the second key on it is the key's own index. Stepping off 30 sets the root to 2 before
// [40 50] goes on top, so 60 is next once that leaf is done. Index 3, one past the count, marks a
// root with no key left while its last child is walked.
TEST(InOrderCursorTest, TwoLevelsStackStepByStep)
{
    Tree tree;
    Assign(tree, kTwoLevels);
    ExpectSteps<InOrderProbe>(tree, {
                                        {10, 1, "[10 20](0) [30 60](0)"},
                                        {20, 1, "[10 20](2) [30 60](0)"},
                                        {30, 0, "[30 60](0)"},
                                        {40, 1, "[40 50](0) [30 60](2)"},
                                        {50, 1, "[40 50](2) [30 60](2)"},
                                        {60, 0, "[30 60](2)"},
                                        {70, 1, "[70 80](0) [30 60](3)"},
                                        {80, 1, "[70 80](2) [30 60](3)"},
                                        {-1, -1, ""},
                                    });
}

// Levels never fall along the list, and keys rise within each level.
TEST(LevelOrderCursorTest, ThreeLevelsKeyForKey)
{
    Tree tree;
    Assign(tree, kThreeLevels);
    const std::vector<KeyLevel> expected = {
        {90, 0},  {30, 1},  {60, 1},  {120, 1}, {150, 1}, {10, 2},  {20, 2},  {40, 2},  {50, 2},  {70, 2},
        {80, 2},  {100, 2}, {110, 2}, {130, 2}, {140, 2}, {160, 2}, {170, 2}, {180, 2}, {190, 2},
    };
    EXPECT_EQ(treecheck::CursorWalk<LevelOrderCursor<std::uint16_t>>(tree), expected);
}

// Keys rise throughout while levels jump: 80 on level 2 is followed by 90 in the root, then by 100
// on level 2 again.
TEST(InOrderCursorTest, ThreeLevelsKeyForKey)
{
    Tree tree;
    Assign(tree, kThreeLevels);
    const std::vector<KeyLevel> expected = {
        {10, 2},  {20, 2},  {30, 1},  {40, 2},  {50, 2},  {60, 1},  {70, 2},  {80, 2},  {90, 0},  {100, 2},
        {110, 2}, {120, 1}, {130, 2}, {140, 2}, {150, 1}, {160, 2}, {170, 2}, {180, 2}, {190, 2},
    };
    EXPECT_EQ(treecheck::CursorWalk<InOrderCursor<std::uint16_t>>(tree), expected);
}

// Just started, the stack is the path from the root to the leftmost leaf, one
// entry per level, none entered yet.
TEST(InOrderCursorTest, StartHoldsPathToLeftmostLeaf)
{
    Tree tree;
    Assign(tree, kThreeLevels);
    InOrderProbe cursor(&tree);
    cursor.Start();
    // Listed from the leaf up, as the top of the stack is the deepest page; hence path[2 - level]
    // below.
    const Page* const path[] = {tree.root->children[0]->children[0], tree.root->children[0], tree.root};
    const Entry* e = cursor.head;
    for (int level = 2; level >= 0; --level) {
        // Must stop the test, since the next lines read through e.
        ASSERT_NE(e, nullptr) << "no entry for level " << level;
        EXPECT_EQ(e->page, path[2 - level]);
        EXPECT_EQ(e->level, level);
        EXPECT_EQ(e->index, 0);
        e = e->next;
    }
    EXPECT_EQ(e, nullptr) << "more than three entries";
}

// What both cursors share.
template <class Probe>
class BothCursors : public ::testing::Test {};

using Probes = ::testing::Types<LevelOrderProbe, InOrderProbe>;

// Supplies the suffix of the typed suite's test names. Any type but LevelOrderProbe is called
// InOrder, so a third probe needs a branch of its own.
class ProbeNames {
public:
    template <class T>
    static std::string GetName(int)
    {
        return std::is_same_v<T, LevelOrderProbe> ? "LevelOrder" : "InOrder";
    }
};

TYPED_TEST_SUITE(BothCursors, Probes, ProbeNames);

// A fresh tree, and one emptied by Clear whose root page still holds stale
// keys and child pointers above count 0.
TYPED_TEST(BothCursors, EmptyTreeIsAtEndWithoutEntries)
{
    Tree fresh;
    Tree cleared;
    Assign(cleared, kThreeLevels);
    // Clear keeps the root page, so the cursor has to judge emptiness by the count and not by a
    // null root or child.
    cleared.Clear();
    for (const Tree* tree : {&fresh, &cleared}) {
        TypeParam cursor(tree);
        // Taken after the cursor is built, so that only Start is measured.
        const std::int64_t news = alloccount::News();
        cursor.Start();
        EXPECT_EQ(alloccount::News(), news) << "Start made an entry";
        EXPECT_TRUE(cursor.AtEnd());
        EXPECT_EQ(cursor.head, nullptr);
        EXPECT_EQ(cursor.CurrentLevel(), -1);
        // Next must also be harmless when Start found no key at all.
        cursor.Next();
        EXPECT_EQ(cursor.head, nullptr);
    }
}

TYPED_TEST(BothCursors, SingleRootPageHandsOutItsKeysAtLevelZero)
{
    // From one key to four in a lone root. The pair 0 and 65535 spans the key type, so neither
    // value may be mistaken for an end mark.
    const char* const pages[] = {"[7]", "[0 65535]", "[10 20 30]", "[10 20 30 40]"};
    for (const char* text : pages) {
        SCOPED_TRACE(text);
        Tree tree;
        Assign(tree, text);
        TypeParam cursor(&tree);
        cursor.Start();
        for (int i = 1; i <= tree.root->count; ++i) {
            ASSERT_FALSE(cursor.AtEnd()) << "ended before key " << i;
            // The entry stays until the page's last key has been passed; for "[7]" the first Next
            // already empties the list.
            EXPECT_EQ(cursor.head->page, tree.root);
            EXPECT_EQ(cursor.head->next, nullptr) << "more than the root's entry";
            EXPECT_EQ(cursor.CurrentKey(), tree.root->keys[i]);
            EXPECT_EQ(cursor.CurrentLevel(), 0);
            cursor.Next();
        }
        EXPECT_TRUE(cursor.AtEnd());
    }
}

TYPED_TEST(BothCursors, NextAtEndChangesNothing)
{
    Tree tree;
    Assign(tree, kThreeLevels);
    TypeParam cursor(&tree);
    cursor.Start();
    int keys = 0;
    // The bound ends the loop at 20 if a faulty cursor never reaches its end, and the count check
    // then fails instead of the test hanging.
    while (!cursor.AtEnd() && keys <= 19) {
        ++keys;
        cursor.Next();
    }
    ASSERT_EQ(keys, 19);
    // Repeated, as a first extra Next could leave a state that only a later one trips over.
    for (int i = 0; i < 3; ++i) {
        cursor.Next();
        EXPECT_TRUE(cursor.AtEnd());
        EXPECT_EQ(cursor.head, nullptr);
        EXPECT_EQ(cursor.CurrentLevel(), -1);
    }
}

}  // namespace
