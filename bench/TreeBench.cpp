// Mirvak against std::set and absl::btree_set on the full 16-bit key range.
//
// Every benchmark has one body shared by the three containers through a
// small traits struct; each is registered once per container, the three
// next to each other, as BM_<Case><Container>. Rates are keys per second.
//
//   BM_InsertRandom      65,536 keys into an empty container, random order
//   BM_InsertAscending   the same, 0 up to 65535
//   BM_InsertDescending  the same, 65535 down to 0
//   BM_RemoveRandom      every key out of a full container, random order
//   BM_FindRandom        every key of the range looked up, in random order,
//                        in a container of the even keys: half are found
//   BM_WalkInOrder       every key of a full container in ascending order
//   BM_WalkLevelOrder    every key of a full Mirvak breadth first; the
//                        std::set in-order walk stands beside it for scale
//
// Mirvak runs once more as MirvakObserved, with an observer that does
// nothing (not the tree's own NoStepObserver, so that the tree builds and
// hands over every step): the two must stay within noise of each other.
// Plain Find must not pay for the comparisons it can report.
//
// The random orders are fixed permutations (one for inserting, another for
// removing), the same for every container. Building and emptying containers
// happens outside the timed region except where it is what is measured.

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <absl/container/btree_set.h>
#include <benchmark/benchmark.h>

#include "bench/KeyOrders.h"
#include "tree/Mirvak.h"
#include "tree/TreeCursor.h"
#include "tree/TreeObserver.h"

namespace {

using namespace bench;

constexpr std::uint64_t kKeySum = kKeyCount * (kKeyCount - 1) / 2;

const std::vector<Key>& InsertOrder()
{
    static const std::vector<Key> keys = Shuffled(kInsertSeed);
    return keys;
}

const std::vector<Key>& RemoveOrder()
{
    static const std::vector<Key> keys = Shuffled(kRemoveSeed);
    return keys;
}

const std::vector<Key>& AscendingOrder()
{
    static const std::vector<Key> keys = Ascending();
    return keys;
}

const std::vector<Key>& DescendingOrder()
{
    static const std::vector<Key> keys = Descending();
    return keys;
}

// What a walk saw: how many keys, their sum, and (Mirvak only) the sum of
// their levels.
struct WalkResult {
    std::uint64_t count = 0;
    std::uint64_t keySum = 0;
    std::uint64_t levelSum = 0;
};

struct MirvakTraits {
    using Container = Mirvak<Key>;
    static constexpr const char* kName = "Mirvak";

    static void Insert(Container& c, Key k) { c.Insert(k); }
    static bool Remove(Container& c, Key k) { return c.Remove(k); }
    static void Clear(Container& c) { c.Clear(); }
    static bool Find(const Container& c, Key k) { return c.Find(k).found; }
    static std::size_t Size(const Container& c) { return static_cast<std::size_t>(c.CountKeys(c.root)); }

    template <class Cursor>
    static WalkResult WalkWith(const Container& c)
    {
        WalkResult r;
        Cursor cursor(&c);
        cursor.Start();
        while (!cursor.AtEnd()) {
            r.keySum += cursor.CurrentKey();
            r.levelSum += static_cast<std::uint64_t>(cursor.CurrentLevel());
            ++r.count;
            cursor.Next();
        }
        return r;
    }

    static WalkResult WalkInOrder(const Container& c) { return WalkWith<InOrderCursor<Key>>(c); }
    static WalkResult WalkLevelOrder(const Container& c) { return WalkWith<LevelOrderCursor<Key>>(c); }
};

// Watched by an observer that drops every step.
struct IdleObserver {
    void Begin(TreeOperation, Key) {}
    void Step(const TreeStep<Key>&) {}
};

struct MirvakObservedTraits : MirvakTraits {
    static constexpr const char* kName = "MirvakObserved";

    static void Insert(Container& c, Key k)
    {
        IdleObserver idle;
        c.Insert(k, idle);
    }
    static bool Remove(Container& c, Key k)
    {
        IdleObserver idle;
        return c.Remove(k, idle);
    }
};

// The standard and the Abseil set share everything but the type.
template <class Set>
struct SetTraits {
    using Container = Set;

    static void Insert(Container& c, Key k) { c.insert(k); }
    static bool Remove(Container& c, Key k) { return c.erase(k) != 0; }
    static bool Find(const Container& c, Key k) { return c.contains(k); }
    static void Clear(Container& c) { c.clear(); }
    static std::size_t Size(const Container& c) { return c.size(); }

    static WalkResult WalkInOrder(const Container& c)
    {
        WalkResult r;
        for (const Key k : c) {
            r.keySum += k;
            ++r.count;
        }
        return r;
    }
};

struct StdSetTraits : SetTraits<std::set<Key>> {
    static constexpr const char* kName = "StdSet";
};

struct AbslBtreeTraits : SetTraits<absl::btree_set<Key>> {
    static constexpr const char* kName = "AbslBtree";
};

template <class Traits>
void Fill(typename Traits::Container& c, const std::vector<Key>& order)
{
    for (const Key k : order)
        Traits::Insert(c, k);
}

// Inserts the whole key range in `order` into an empty container; emptying
// it again is not timed.
template <class Traits>
void BM_Insert(benchmark::State& state, const std::vector<Key>* order)
{
    typename Traits::Container c;
    for (auto _ : state) {
        Fill<Traits>(c, *order);
        benchmark::ClobberMemory();

        state.PauseTiming();
        if (Traits::Size(c) != kKeyCount) {
            state.SkipWithError("the container does not hold every key");
            break;
        }
        Traits::Clear(c);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kKeyCount));
}

// Removes every key, in the fixed random order, from a container filled
// (untimed) in the fixed random insert order.
template <class Traits>
void BM_RemoveRandom(benchmark::State& state)
{
    const std::vector<Key>& order = RemoveOrder();
    typename Traits::Container c;
    for (auto _ : state) {
        state.PauseTiming();
        Fill<Traits>(c, InsertOrder());
        state.ResumeTiming();

        std::size_t found = 0;
        for (const Key k : order)
            found += Traits::Remove(c, k) ? 1 : 0;
        benchmark::DoNotOptimize(found);
        benchmark::ClobberMemory();

        if (found != kKeyCount) {
            state.SkipWithError("a key was not found");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kKeyCount));
}

// Looks up every key of the range, in the fixed random remove order, in a
// container built once, untimed, of the even keys in the insert order.
template <class Traits>
void BM_FindRandom(benchmark::State& state)
{
    typename Traits::Container c;
    for (const Key k : InsertOrder()) {
        if (k % 2 == 0)
            Traits::Insert(c, k);
    }
    const std::vector<Key>& order = RemoveOrder();
    for (auto _ : state) {
        std::size_t found = 0;
        for (const Key k : order)
            found += Traits::Find(c, k) ? 1 : 0;
        benchmark::DoNotOptimize(found);
        if (found != kKeyCount / 2) {
            state.SkipWithError("a lookup went wrong");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kKeyCount));
}

// Walks a container built once, untimed, by random inserts. `walk` is one of
// the traits' walks.
template <class Traits, WalkResult (*walk)(const typename Traits::Container&)>
void BM_Walk(benchmark::State& state)
{
    typename Traits::Container c;
    Fill<Traits>(c, InsertOrder());

    for (auto _ : state) {
        const WalkResult r = walk(c);
        benchmark::DoNotOptimize(r.count);
        benchmark::DoNotOptimize(r.keySum);
        benchmark::DoNotOptimize(r.levelSum);
        if (r.count != kKeyCount || r.keySum != kKeySum) {
            state.SkipWithError("the walk did not visit every key once");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kKeyCount));
}

std::string NameOf(const char* benchmark, const char* container)
{
    return std::string(benchmark) + "<" + container + ">";
}

template <class... Traits>
void RegisterInsert(const char* name, const std::vector<Key>* order)
{
    (benchmark::RegisterBenchmark(NameOf(name, Traits::kName).c_str(), BM_Insert<Traits>, order), ...);
}

template <class... Traits>
void RegisterRemove()
{
    (benchmark::RegisterBenchmark(NameOf("BM_RemoveRandom", Traits::kName).c_str(), BM_RemoveRandom<Traits>), ...);
}

template <class... Traits>
void RegisterFind()
{
    (benchmark::RegisterBenchmark(NameOf("BM_FindRandom", Traits::kName).c_str(), BM_FindRandom<Traits>), ...);
}

template <class... Traits>
void RegisterWalkInOrder()
{
    (benchmark::RegisterBenchmark(NameOf("BM_WalkInOrder", Traits::kName).c_str(),
                                  BM_Walk<Traits, &Traits::WalkInOrder>),
     ...);
}

void RegisterAll()
{
    RegisterInsert<MirvakTraits, MirvakObservedTraits, StdSetTraits, AbslBtreeTraits>("BM_InsertRandom",
                                                                                      &InsertOrder());
    RegisterInsert<MirvakTraits, MirvakObservedTraits, StdSetTraits, AbslBtreeTraits>("BM_InsertAscending",
                                                                                      &AscendingOrder());
    RegisterInsert<MirvakTraits, MirvakObservedTraits, StdSetTraits, AbslBtreeTraits>("BM_InsertDescending",
                                                                                      &DescendingOrder());
    RegisterRemove<MirvakTraits, MirvakObservedTraits, StdSetTraits, AbslBtreeTraits>();
    RegisterFind<MirvakTraits, StdSetTraits, AbslBtreeTraits>();
    RegisterWalkInOrder<MirvakTraits, StdSetTraits, AbslBtreeTraits>();

    // Only Mirvak has a level order; the std::set in-order walk is the yardstick.
    benchmark::RegisterBenchmark(NameOf("BM_WalkLevelOrder", MirvakTraits::kName).c_str(),
                                 BM_Walk<MirvakTraits, &MirvakTraits::WalkLevelOrder>);
    benchmark::RegisterBenchmark("BM_WalkLevelOrder<StdSetInOrder>",
                                 BM_Walk<StdSetTraits, &StdSetTraits::WalkInOrder>);
}

}  // namespace

int main(int argc, char** argv)
{
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
