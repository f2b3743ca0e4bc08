// Practice tasks: a tree to start from and the operations to carry out on
// it, drawn from a seed the same way on every machine, preferring the
// operations that make the interesting steps.
//
// - TaskDraw: the random numbers of a set of tasks: std::mt19937, whose
//   output the standard fixes, each draw made uniform by rejection (as
//   RandomKeys draws), never by a library distribution.
// - StartingKeys: the keys of a generated starting tree, small enough to be
//   drawn by hand: distinct keys of 1 to 99 in the order they are inserted.
// - ChooseOperation: one operation of the kinds asked for on a tree. Every
//   candidate (each key that could be inserted or removed, or a random
//   sample of them on a large tree) is tried on a copy of the tree, and its
//   steps decide: when some candidate splits a page, makes a new root,
//   borrows, merges or drops the root, only those are drawn from, each as
//   likely as the interesting kinds of step it makes weigh, and a kind that
//   the last tasks did not show weighs twice; otherwise any candidate is
//   drawn, one that replaces a key by its predecessor twice as likely.
// - MakeTasks: the tasks of a worksheet, each on a tree of its own.
// Every tree here may be of any half-page size n (Mirvak<Key, n>); a
// worksheet names its n.
// - TaskSentence: "Füge 47 ein.", "Lösche 20.", "Füge 47, 12 und 90 ein.",
//   "Füge 47 ein, dann lösche 20."
//
// Standard library only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/Translation.h"
#include "tree/KeyList.h"
#include "tree/Mirvak.h"
#include "tree/StepsFile.h"
#include "tree/TreeImage.h"
#include "tree/TreeObserver.h"

// The kinds of operation a set of tasks asks for.
enum class TaskKinds : std::uint8_t { Insert, Remove, Mixed };

// The keys of generated trees and of the keys they take: two digits at most,
// quick to write by hand.
inline constexpr std::uint16_t kTaskLeastKey = 1;
inline constexpr std::uint16_t kTaskMostKey = 99;
// The most keys of a generated starting tree, and of the operations a
// worksheet's task asks for.
inline constexpr std::uint32_t kTaskMostStartingKeys = 30;
inline constexpr std::size_t kOperationsPerSheetTask = 3;
// The most candidates tried for one operation; a larger tree gives a sample.
inline constexpr std::size_t kMostCandidates = 64;

// The random numbers of a set of tasks.
class TaskDraw {
public:
    explicit TaskDraw(std::uint32_t seed) : m_rng(seed) {}

    // A number of 0 to bound - 1 (bound >= 1), each as likely.
    std::uint32_t Below(std::uint32_t bound)
    {
        // Values of the generator at or above the last whole multiple of
        // bound are drawn again.
        const std::uint64_t span = std::uint64_t{1} << 32;
        const std::uint64_t limit = span - span % bound;
        std::uint64_t x = 0;
        do {
            x = static_cast<std::uint32_t>(m_rng());
        } while (x >= limit);
        return static_cast<std::uint32_t>(x % bound);
    }

private:
    std::mt19937 m_rng;
};

// `count` distinct keys of kTaskLeastKey to kTaskMostKey (count is kept to
// kTaskMostStartingKeys), in the order they are to be inserted.
inline std::vector<std::uint16_t> StartingKeys(TaskDraw& draw, std::uint32_t count)
{
    std::vector<std::uint16_t> keys;
    for (std::uint16_t k = kTaskLeastKey; k <= kTaskMostKey; ++k)
        keys.push_back(k);
    const std::size_t n = std::min<std::size_t>(std::min(count, kTaskMostStartingKeys), keys.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = i + draw.Below(static_cast<std::uint32_t>(keys.size() - i));
        std::swap(keys[i], keys[j]);
    }
    keys.resize(n);
    return keys;
}

namespace practicetasks_detail {

using Key = std::uint16_t;

// The kinds of step that make an operation worth practising, with their
// weights; Replaced weighs, but is not enough on its own.
inline int WeightOf(TreeStepKind kind)
{
    switch (kind) {
    case TreeStepKind::Split:
        return 2;
    case TreeStepKind::NewRoot:
    case TreeStepKind::Borrowed:
    case TreeStepKind::Merged:
        return 3;
    case TreeStepKind::RootDropped:
        return 4;
    case TreeStepKind::Replaced:
        return 1;
    default:
        return 0;
    }
}

inline bool IsInteresting(TreeStepKind kind) { return WeightOf(kind) > 1; }

// The keys of `tree` in order.
template <class Page>
std::vector<Key> KeysOf(const Page* page)
{
    std::vector<Key> keys;
    if (page == nullptr || page->count == 0)
        return keys;
    const bool leaf = page->children[0] == nullptr;
    for (int i = 0; i <= page->count; ++i) {
        if (!leaf) {
            const std::vector<Key> below = KeysOf(page->children[i]);
            keys.insert(keys.end(), below.begin(), below.end());
        }
        if (i < page->count)
            keys.push_back(page->keys[i + 1]);
    }
    return keys;
}

// The keys that could be inserted: those of `least` to `most` not in `present`.
inline std::vector<Key> Absent(const std::vector<Key>& present, Key least, Key most)
{
    std::vector<Key> absent;
    std::size_t p = 0;
    for (std::uint32_t k = least; k <= most; ++k) {
        while (p < present.size() && present[p] < k)
            ++p;
        if (p == present.size() || present[p] != k)
            absent.push_back(static_cast<Key>(k));
    }
    return absent;
}

// At most kMostCandidates of `all`, drawn at random when there are more,
// in their order.
inline std::vector<Key> Sample(std::vector<Key> all, TaskDraw& draw)
{
    if (all.size() <= kMostCandidates)
        return all;
    for (std::size_t i = 0; i < kMostCandidates; ++i) {
        const std::size_t j = i + draw.Below(static_cast<std::uint32_t>(all.size() - i));
        std::swap(all[i], all[j]);
    }
    all.resize(kMostCandidates);
    std::sort(all.begin(), all.end());
    return all;
}

}  // namespace practicetasks_detail

// The keys a task may insert into `tree`: kTaskLeastKey to kTaskMostKey
// while the tree's keys lie there, otherwise from its least to its largest
// key and a tenth of that span on either side.
template <int N>
std::pair<std::uint16_t, std::uint16_t> TaskKeyRange(const Mirvak<std::uint16_t, N>& tree)
{
    const std::vector<std::uint16_t> keys = practicetasks_detail::KeysOf(tree.root);
    if (keys.empty() || (keys.front() >= kTaskLeastKey && keys.back() <= kTaskMostKey))
        return {kTaskLeastKey, kTaskMostKey};
    const int margin = std::max(10, (keys.back() - keys.front()) / 10);
    return {static_cast<std::uint16_t>(std::max(0, keys.front() - margin)),
            static_cast<std::uint16_t>(std::min(65535, keys.back() + margin))};
}

// The kinds of the steps `operation` takes on the tree of `image`, a tree of
// half-page size N; none when it is not possible (the key there already, or
// not there).
template <int N = 2>
std::vector<TreeStepKind> StepKindsOf(const TreeImage<std::uint16_t>& image, ScriptOperation operation)
{
    Mirvak<std::uint16_t, N> scratch;
    Restore(scratch, image);
    StepRecorder<std::uint16_t> steps;
    if (operation.operation == TreeOperation::Insert)
        scratch.Insert(operation.key, steps);
    else
        scratch.Remove(operation.key, steps);
    std::vector<TreeStepKind> kinds;
    for (const TreeStep<std::uint16_t>& step : steps.steps) {
        if (step.kind == TreeStepKind::Present || step.kind == TreeStepKind::NotFound)
            return {};
        kinds.push_back(step.kind);
    }
    return kinds;
}

// The same on `tree`, which stays as it is.
template <int N>
std::vector<TreeStepKind> StepKindsOf(const Mirvak<std::uint16_t, N>& tree, ScriptOperation operation)
{
    return StepKindsOf<N>(ImageOf(tree), operation);
}

// Whether an operation with steps of these kinds is one of those practice
// prefers: it splits a page, makes a new root, borrows, merges or drops the
// root.
inline bool IsInterestingOperation(const std::vector<TreeStepKind>& kinds)
{
    return std::any_of(kinds.begin(), kinds.end(), practicetasks_detail::IsInteresting);
}

// One operation of `kinds` on `tree`, as the header describes; `recent`
// holds the kinds of step the last tasks showed, and gets those of the
// operation chosen. None when no operation of those kinds is possible (an
// empty tree and Remove, or every key of the range present and Insert).
template <int N>
std::optional<ScriptOperation> ChooseOperation(const Mirvak<std::uint16_t, N>& tree, TaskKinds kinds, TaskDraw& draw,
                                               std::vector<TreeStepKind>& recent)
{
    using namespace practicetasks_detail;
    const std::vector<Key> present = KeysOf(tree.root);
    const auto [least, most] = TaskKeyRange(tree);
    std::vector<Key> absent = Absent(present, least, most);
    bool insert = kinds != TaskKinds::Remove;
    if (kinds == TaskKinds::Mixed) {
        insert = draw.Below(2) == 0;
        if (present.empty())
            insert = true;
        else if (absent.empty())
            insert = false;
    }
    const std::vector<Key> candidates = Sample(insert ? std::move(absent) : present, draw);
    if (candidates.empty())
        return std::nullopt;

    const TreeOperation operation = insert ? TreeOperation::Insert : TreeOperation::Remove;
    const TreeImage<Key> image = ImageOf(tree);
    std::vector<std::vector<TreeStepKind>> stepsOf;
    bool anyInteresting = false;
    for (const Key key : candidates) {
        stepsOf.push_back(StepKindsOf<N>(image, ScriptOperation{operation, key}));
        anyInteresting = anyInteresting || IsInterestingOperation(stepsOf.back());
    }
    std::vector<std::uint32_t> weights;
    std::uint32_t total = 0;
    for (const std::vector<TreeStepKind>& steps : stepsOf) {
        std::uint32_t weight = 0;
        if (!anyInteresting) {
            const bool replaces = std::find(steps.begin(), steps.end(), TreeStepKind::Replaced) != steps.end();
            weight = steps.empty() ? 0 : replaces ? 2 : 1;
        } else if (IsInterestingOperation(steps)) {
            std::vector<TreeStepKind> distinct = steps;
            std::sort(distinct.begin(), distinct.end());
            distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
            for (const TreeStepKind kind : distinct) {
                const bool seen = std::find(recent.begin(), recent.end(), kind) != recent.end();
                weight += static_cast<std::uint32_t>(WeightOf(kind) * (seen ? 1 : 2));
            }
        }
        weights.push_back(weight);
        total += weight;
    }
    if (total == 0)
        return std::nullopt;
    std::uint32_t pick = draw.Below(total);
    std::size_t chosen = 0;
    while (pick >= weights[chosen]) {
        pick -= weights[chosen];
        ++chosen;
    }
    // The kinds of the last few steps shown count as recent.
    constexpr std::size_t kRecentKept = 8;
    const std::vector<TreeStepKind>& shown = stepsOf[chosen];
    recent.insert(recent.end(), shown.begin(), shown.end());
    if (recent.size() > kRecentKept)
        recent.erase(recent.begin(), recent.end() - static_cast<std::ptrdiff_t>(kRecentKept));
    return ScriptOperation{operation, candidates[chosen]};
}

// A worksheet's task: the starting tree (its keys, inserted in this order)
// and the operations asked for, in order.
struct SheetTask {
    std::vector<std::uint16_t> start;
    std::vector<ScriptOperation> operations;

    bool operator==(const SheetTask&) const = default;
};

namespace practicetasks_detail {

template <int N>
std::vector<SheetTask> MakeTasksOf(std::uint32_t seed, std::uint32_t tasks, TaskKinds kinds,
                                   std::uint32_t startingKeys)
{
    TaskDraw draw(seed);
    std::vector<TreeStepKind> recent;
    std::vector<SheetTask> sheet;
    for (std::uint32_t t = 0; t < tasks; ++t) {
        SheetTask task;
        task.start = StartingKeys(draw, startingKeys);
        Mirvak<std::uint16_t, N> tree;
        for (const std::uint16_t key : task.start)
            tree.Insert(key);
        for (std::size_t i = 0; i < kOperationsPerSheetTask; ++i) {
            const std::optional<ScriptOperation> operation = ChooseOperation(tree, kinds, draw, recent);
            if (!operation)
                break;
            task.operations.push_back(*operation);
            if (operation->operation == TreeOperation::Insert)
                tree.Insert(operation->key);
            else
                tree.Remove(operation->key);
        }
        sheet.push_back(std::move(task));
    }
    return sheet;
}

}  // namespace practicetasks_detail

// `tasks` tasks of `kinds` from `seed`, each on a tree of half-page size
// `halfPage` (1 to 4) of its own of `startingKeys` keys with up to
// kOperationsPerSheetTask operations.
inline std::vector<SheetTask> MakeTasks(std::uint32_t seed, std::uint32_t tasks, TaskKinds kinds,
                                        std::uint32_t startingKeys, int halfPage = 2)
{
    using practicetasks_detail::MakeTasksOf;
    switch (halfPage) {
    case 1:
        return MakeTasksOf<1>(seed, tasks, kinds, startingKeys);
    case 3:
        return MakeTasksOf<3>(seed, tasks, kinds, startingKeys);
    case 4:
        return MakeTasksOf<4>(seed, tasks, kinds, startingKeys);
    default:
        return MakeTasksOf<2>(seed, tasks, kinds, startingKeys);
    }
}

// The task in words: the operations in runs of the same kind, "Füge 47, 12
// und 90 ein." or "Füge 47 ein, dann lösche 20 und 35."
inline std::string TaskSentence(const std::vector<ScriptOperation>& operations)
{
    using namespace practicetasks_detail;
    std::string text;
    for (std::size_t i = 0; i < operations.size();) {
        std::vector<Key> keys;
        const TreeOperation kind = operations[i].operation;
        for (; i < operations.size() && operations[i].operation == kind; ++i)
            keys.push_back(operations[i].key);
        const bool insert = kind == TreeOperation::Insert;
        if (text.empty())
            text = (insert ? AfxTr("PracticeTasks", "Füge %1 ein") : AfxTr("PracticeTasks", "Lösche %1")).arg(KeysInWords(keys));
        else
            text = (insert ? AfxTr("PracticeTasks", "%1, dann füge %2 ein") : AfxTr("PracticeTasks", "%1, dann lösche %2"))
                       .arg(text)
                       .arg(KeysInWords(keys));
    }
    return text.empty() ? text : text + '.';
}
