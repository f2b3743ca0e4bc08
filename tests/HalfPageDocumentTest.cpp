// The document at every half-page size: a new size rebuilds the tree from
// its keys as one entry of the history, leaves the file and its modified flag
// alone, and every step before it is still replayed at the size it was taken
// at; New and Open keep the size; steps files written after it rebuild the
// tree; running out of memory while rebuilding changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <cstdint>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/MirvakDoc.h"
#include "app/PracticeSession.h"
#include "framework/core/Resources.h"
#include "res/Resources.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/BracketTree.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TreeCheck.h"
#include "tree/FillKeys.h"
#include "tree/StepTexts.h"
#include "tree/StepsFile.h"

namespace {

namespace fs = std::filesystem;
using Keys = std::vector<std::uint16_t>;

// The document's tree in brackets, and what the invariant check finds wrong
// with it ("" when nothing).
std::string Shape(const CMirvakDoc& doc)
{
    return doc.Tree().Visit([](const auto& tree) { return treetext::Print(tree); });
}
std::string Faults(const CMirvakDoc& doc)
{
    return doc.Tree().Visit([](const auto& tree) { return treecheck::Check(tree); });
}

// A tree of half-page size `n` that `keys` were inserted into, in order.
std::string Built(int n, const Keys& keys)
{
    AnyTree tree;
    tree.Build(n, keys);
    return tree.Visit([](const auto& t) { return treetext::Print(t); });
}

Keys Sorted(Keys keys)
{
    std::sort(keys.begin(), keys.end());
    return keys;
}

// A view as the document sees it: what it was told.
struct ToldView final : CDocumentView {
    std::vector<long> hints;
    void DocumentChanged(CView*, long hint, CObject*) override { hints.push_back(hint); }
};

TEST(HalfPageDocument, ANewSizeRebuildsTheKeysAscendingAsOneEntryAndLeavesTheFlagAlone)
{
    CMirvakDoc doc;
    const Keys keys = RandomKeys(17, 5);
    doc.Fill(keys, "Füllen");
    doc.SetModifiedFlag(false);
    const std::size_t operations = doc.OperationCount();
    for (const int n : {1, 4, 3, 2, 1}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        ToldView view;
        doc.AddView(&view);
        const std::size_t entries = doc.Entries().size();
        const std::uint64_t changes = doc.ChangeCount();
        ASSERT_TRUE(doc.SetHalfPage(n));
        EXPECT_EQ(doc.HalfPage(), n);
        EXPECT_EQ(Shape(doc), Built(n, Sorted(keys)));
        EXPECT_EQ(Faults(doc), "");
        ASSERT_EQ(doc.Entries().size(), entries + 1);
        const HistoryEntry& entry = doc.Entries().back();
        EXPECT_EQ(entry.kind, HistoryEntry::Kind::Rebuilt);
        EXPECT_EQ(entry.title, "Seitengröße n = " + std::to_string(n) + ": 17 Schlüssel neu eingefügt");
        EXPECT_EQ(entry.operationCount, 0u);
        EXPECT_EQ(doc.OperationCount(), operations);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_NE(doc.ChangeCount(), changes);
        EXPECT_EQ(view.hints, std::vector<long>{CMirvakDoc::kUpdateAll});
        // Once more the same: nothing at all.
        const std::uint64_t now = doc.ChangeCount();
        EXPECT_FALSE(doc.SetHalfPage(n));
        EXPECT_EQ(doc.Entries().size(), entries + 1);
        EXPECT_EQ(doc.ChangeCount(), now);
        EXPECT_EQ(view.hints.size(), 1u);
        doc.RemoveView(&view);
    }
    // A modified document stays modified.
    doc.InsertKey(99);
    ASSERT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.SetHalfPage(3));
    EXPECT_TRUE(doc.IsModified());
}

TEST(HalfPageDocument, NewAndOpenKeepTheSizeAndTheFileHoldsTheKeysAlone)
{
    AfxSetResources(MirvakResources());
    char pattern[] = "/tmp/mirvak-halfpage-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    const Keys keys = RandomKeys(40, 9);

    CMirvakDoc classic;
    classic.Fill(keys, "Füllen");
    ASSERT_TRUE(classic.OnSaveDocument((folder / "zwei.MVK").string()));
    CMirvakDoc doc;
    doc.Fill(keys, "Füllen");
    ASSERT_TRUE(doc.SetHalfPage(4));
    ASSERT_TRUE(doc.OnSaveDocument((folder / "vier.MVK").string()));
    EXPECT_EQ(filebytes::ReadBytes(folder / "vier.MVK"), filebytes::ReadBytes(folder / "zwei.MVK"));

    doc.DeleteContents();
    EXPECT_EQ(doc.HalfPage(), 4);
    EXPECT_EQ(Shape(doc), "[]");
    ASSERT_TRUE(doc.OnOpenDocument((folder / "zwei.MVK").string()));
    EXPECT_EQ(doc.HalfPage(), 4);
    EXPECT_EQ(Shape(doc), Built(4, Sorted(keys)));
    ASSERT_EQ(doc.Entries().size(), 1u);
    EXPECT_EQ(doc.Entries().front().title, "Datei geöffnet: 40 Schlüssel");
    EXPECT_FALSE(doc.IsModified());
    fs::remove_all(folder);
}

// The history falls into stretches of one size each: the pictures before
// and after every operation show the tree as it stood, its steps name the
// size they were taken at, and a steps file written now rebuilds the tree.
TEST(HalfPageDocument, EveryStepAcrossSizesIsReplayedAtTheSizeItWasTakenAt)
{
    CMirvakDoc doc;
    struct Stretch {
        std::vector<int> sizes;  // chosen one after the other before its operations
        Keys inserted;
        Keys removed;
    };
    const Keys many = RandomKeys(700, 11);
    const std::vector<Stretch> stretches = {
        {{2}, Keys(many.begin(), many.begin() + 400), {}},
        {{1}, Keys(many.begin() + 400, many.end()), Keys(many.begin(), many.begin() + 300)},
        {{4, 3, 1, 4}, {}, Keys(many.begin() + 300, many.begin() + 650)},
        {{2, 1}, Keys(many.begin(), many.begin() + 20), {many[660], many[661]}},
    };
    std::vector<std::string> before;  // the tree before each operation
    std::vector<std::string> after;   // and after it
    std::vector<int> sizes;           // the size it was carried out at
    std::vector<std::string> taken;   // the steps it took, as the live tree took them
    auto carry = [&](bool insert, std::uint16_t key) {
        before.push_back(SketchText(doc.Tree().Sketch()));
        sizes.push_back(doc.HalfPage());
        if (insert)
            doc.InsertKey(key);
        else
            doc.RemoveKey(key);
        after.push_back(SketchText(doc.Tree().Sketch()));
        std::string lines;
        for (const CMirvakDoc::Step& step : doc.StepsOf(doc.OperationCount() - 1))
            lines += StepLine(step) + '\n';
        taken.push_back(lines);
    };
    for (const Stretch& s : stretches) {
        for (const int n : s.sizes)
            doc.SetHalfPage(n);
        for (const std::uint16_t key : s.inserted)
            carry(true, key);
        for (const std::uint16_t key : s.removed)
            carry(false, key);
    }
    ASSERT_EQ(doc.OperationCount(), before.size());

    // The steps of one operation after the other, as the command line asks
    // for them: made again on the history's own tree, which goes on from
    // each operation to the next, and begins anew where a size was chosen.
    for (std::size_t i = 0; i < doc.OperationCount(); ++i) {
        std::string lines;
        for (const CMirvakDoc::Step& step : doc.StepsOf(i))
            lines += StepLine(step) + '\n';
        ASSERT_EQ(lines, taken[i]) << "operation " << i;
    }

    // Backwards, then forwards: the history's own tree goes back to the
    // images of each stretch, and on from one operation to the next, across
    // the places where a new size was chosen. Then in any order: each
    // picture is made on the pages of the one before, of another shape.
    std::vector<std::size_t> order;
    for (std::size_t i = doc.OperationCount(); i-- > 0;)
        order.push_back(i);
    for (std::size_t i = 0; i < doc.OperationCount(); ++i)
        order.push_back(i);
    std::vector<std::size_t> shuffled(order.begin() + static_cast<std::ptrdiff_t>(doc.OperationCount()), order.end());
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(5));
    order.insert(order.end(), shuffled.begin(), shuffled.end());
    for (const std::size_t i : order) {
        SCOPED_TRACE("operation " + std::to_string(i) + " at n = " + std::to_string(sizes[i]));
        const auto steps = doc.StepsOf(i);
        ASSERT_FALSE(steps.empty());
        for (const CMirvakDoc::Step& step : steps)
            ASSERT_EQ(step.halfPage, sizes[i]);
        const std::size_t last = steps.size() - 1;
        doc.Show(StepPosition{i, 0, false});
        ASSERT_NE(doc.Picture(), nullptr);
        EXPECT_EQ(doc.Picture()->halfPage, sizes[i]);
        if (steps.front().kind == TreeStepKind::Split) {
            // The leaf is shown over-full, with the key that makes it so.
            const TreeSketch<std::uint16_t>* leaf =
                PageAt(doc.Picture()->sketch,
                       std::span<const std::int8_t>(steps.front().page.path.data(),
                                                    static_cast<std::size_t>(steps.front().page.level)));
            ASSERT_NE(leaf, nullptr);
            EXPECT_EQ(leaf->keys.size(), static_cast<std::size_t>(2 * sizes[i] + 1));
        } else {
            EXPECT_EQ(SketchText(doc.Picture()->sketch), before[i]);
        }
        doc.Show(StepPosition{i, last, true});
        ASSERT_NE(doc.Picture(), nullptr);
        EXPECT_EQ(SketchText(doc.Picture()->sketch), after[i]);
    }

    // Written now, the steps file begins at the last size chosen with the
    // keys as they were then, and rebuilds the tree in its shape.
    const ScriptStart start = doc.RecordedStart();
    EXPECT_EQ(start.halfPage, 1);
    EXPECT_EQ(start.origin, ScriptStart::Origin::HalfPageChosen);
    EXPECT_EQ(doc.RecordedOperations().size(), 22u);
    const ScriptParse parsed = ParseScript(WriteScript(start, doc.RecordedOperations()));
    ASSERT_FALSE(parsed.error.has_value());
    ASSERT_EQ(parsed.halfPage, 1);
    CMirvakDoc again;
    again.SetHalfPage(*parsed.halfPage);
    again.Play(parsed.operations, "Schritte");
    EXPECT_EQ(Shape(again), Shape(doc));
}

TEST(HalfPageDocument, RunningOutOfMemoryWhileRebuildingChangesNothing)
{
    CMirvakDoc doc;
    doc.Fill(RandomKeys(300, 2), "Füllen");
    doc.RemoveKey(doc.Tree().Keys().front());
    const std::string shape = Shape(doc);
    const std::size_t entries = doc.Entries().size();
    const std::string stepsBefore = StepSentence(doc.StepsOf(0).front());
    int failures = 0;
    for (std::int64_t n = 1;; ++n) {
        alloccount::FailAt(n);
        bool failed = false;
        try {
            doc.SetHalfPage(1);
        } catch (const std::bad_alloc&) {
            failed = true;
        }
        alloccount::FailAt(0);
        if (!failed)
            break;
        ++failures;
        ASSERT_EQ(doc.HalfPage(), 2) << "failing allocation " << n;
        EXPECT_EQ(Shape(doc), shape) << "failing allocation " << n;
        EXPECT_EQ(doc.Entries().size(), entries) << "failing allocation " << n;
    }
    EXPECT_GT(failures, 0);
    EXPECT_EQ(doc.HalfPage(), 1);
    EXPECT_EQ(Faults(doc), "");
    EXPECT_EQ(StepSentence(doc.StepsOf(0).front()), stepsBefore);
    EXPECT_EQ(doc.StepsOf(0).front().halfPage, 2);
}

// The window's start: the size kept in the profile as though the document had
// been made at it, without an entry; an opened file keeps its own.
TEST(HalfPageDocument, BeginningAtASizeMakesNoEntry)
{
    CMirvakDoc empty;
    empty.BeginAtHalfPage(1);
    EXPECT_EQ(empty.HalfPage(), 1);
    EXPECT_TRUE(empty.Entries().empty());
    empty.InsertKey(5);
    EXPECT_EQ(empty.StepsOf(0).front().halfPage, 1);

    CMirvakDoc edited;
    edited.InsertKey(5);
    const std::uint64_t began = edited.HistoryBegan();
    edited.BeginAtHalfPage(3);
    EXPECT_EQ(edited.HalfPage(), 3);
    EXPECT_EQ(edited.Entries().size(), 2u) << "with an operation in the history, as a new size";
    EXPECT_EQ(edited.HistoryBegan(), began);
}

// The most keys of any page of `page` and below.
std::size_t MostKeys(const TreeSketch<std::uint16_t>& page)
{
    std::size_t most = page.keys.size();
    for (const TreeSketch<std::uint16_t>& child : page.children)
        most = std::max(most, MostKeys(child));
    return most;
}

// Answers every question with `answer` (Fertig at the end) and goes on, the
// steps shown checked by `shown`, to the end of the task.
template <class Shown>
void AnswerThrough(CPracticeSession& session, PracticeAnswer answer, const Shown& shown)
{
    while (session.CurrentPhase() != CPracticeSession::Phase::Done) {
        if (session.CurrentPhase() == CPracticeSession::Phase::Question) {
            session.Answer(session.StepIndex() == session.StepCount() ? PracticeAnswer::Finished : answer);
        } else {
            ASSERT_EQ(session.CurrentPhase(), CPracticeSession::Phase::Shown);
            shown(session);
            session.Continue();
        }
    }
}

TEST(HalfPageDocument, PracticeSetsItsTasksOnTreesOfTheSizeAsked)
{
    for (const int n : {1, 4}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        PracticeSettings generated;
        generated.halfPage = n;
        generated.keys = 20;
        generated.seed = 3;
        CPracticeSession session(generated, static_cast<const Mirvak<std::uint16_t>*>(nullptr));
        std::size_t most = 0;
        for (int task = 0; task < 6; ++task, session.NextTask()) {
            ASSERT_TRUE(session.Task());
            EXPECT_EQ(session.Now().halfPage, n);
            most = std::max(most, MostKeys(session.Now().sketch));
            AnswerThrough(session, PracticeAnswer::Finished, [n](const CPracticeSession& s) {
                EXPECT_EQ(s.Before().halfPage, n);
                EXPECT_EQ(s.After().halfPage, n);
            });
        }
        EXPECT_LE(most, static_cast<std::size_t>(2 * n));
        EXPECT_GT(most, static_cast<std::size_t>(n));
    }

    // On a copy of a 2-3 tree the steps and the texts are those of n = 1.
    Mirvak<std::uint16_t, 1> tree;
    treetext::Assign(tree, "[20] ([10] [30 40])");
    PracticeSettings current;
    current.source = PracticeSettings::Source::Current;
    current.kinds = TaskKinds::Insert;
    current.seed = 1;
    CPracticeSession session(current, &tree);
    ASSERT_TRUE(session.Task());
    EXPECT_EQ(session.Now().sketch, SketchOf(tree));
    EXPECT_EQ(session.Now().halfPage, 1);
    AnswerThrough(session, PracticeAnswer::Merged, [](const CPracticeSession& s) { EXPECT_EQ(s.Before().halfPage, 1); });
    EXPECT_EQ(session.Reply(), "Richtig: fertig. Keine Seite hält mehr als 2 Schlüssel: das Einfügen ist fertig.");
}

}  // namespace
