// Mirvak against std::set and absl::btree_set on the full 16-bit key range.
//
// Every benchmark has one body shared by the containers through a small
// traits struct; each is registered once per container, next to each other,
// as BM_<Case><Container>. Rates are keys per second. The containers:
//
//   Mirvak         the tree of half-page size 2, Mirvak<Key>
//   FixedMirvak    the tree as it was while its half-page size was fixed at
//                  2 (bench/FixedMirvak.h), to hold Mirvak<Key> against
//   Mirvak1        the 2-3 tree, Mirvak<Key, 1>
//   Mirvak4        pages of 4 to 8 keys, Mirvak<Key, 4>
//   StdSet         std::set<Key>
//   AbslBtree      absl::btree_set<Key>
//
// The cases:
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
//
// Each benchmark runs in 5 repetitions (--benchmark_repetitions changes
// that). After the table the program prints, from the medians, every
// container's time in each case as a multiple of std::set's, and Mirvak's as
// a multiple of FixedMirvak's, with the bounds Mirvak keeps on the machines
// it is measured on: inserts in every order at most 1.0 times std::set's
// time, removes 0.8, the in-order walk 0.5, and every case at most 1.03 times
// FixedMirvak's. For figures worth comparing, pin the run to one core:
//     taskset -c 3 build/release/bench/tree_bench

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <absl/container/btree_set.h>
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"
#include "bench/FixedMirvak.h"
#include "bench/KeyOrders.h"
#include "tree/Mirvak.h"
#include "tree/TreeCursor.h"
#include "tree/TreeObserver.h"

namespace {

using namespace bench;

constexpr int kRepetitions = 5;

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

// A Mirvak tree and its two cursors.
template <class Tree, class InOrder, class LevelOrder>
struct TreeTraits {
    using Container = Tree;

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

    static WalkResult WalkInOrder(const Container& c) { return WalkWith<InOrder>(c); }
    static WalkResult WalkLevelOrder(const Container& c) { return WalkWith<LevelOrder>(c); }
};

template <int N>
using MirvakOf = TreeTraits<Mirvak<Key, N>, InOrderCursor<Key, N>, LevelOrderCursor<Key, N>>;

struct MirvakTraits : MirvakOf<2> {
    static constexpr const char* kName = "Mirvak";
};

struct FixedMirvakTraits
    : TreeTraits<fixed::Mirvak<Key>, fixed::InOrderCursor<Key>, fixed::LevelOrderCursor<Key>> {
    static constexpr const char* kName = "FixedMirvak";
};

struct Mirvak1Traits : MirvakOf<1> {
    static constexpr const char* kName = "Mirvak1";
};

struct Mirvak4Traits : MirvakOf<4> {
    static constexpr const char* kName = "Mirvak4";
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

template <class... Traits>
void RegisterWalkLevelOrder()
{
    (benchmark::RegisterBenchmark(NameOf("BM_WalkLevelOrder", Traits::kName).c_str(),
                                  BM_Walk<Traits, &Traits::WalkLevelOrder>),
     ...);
}

void RegisterAll()
{
    RegisterInsert<MirvakTraits, MirvakObservedTraits, FixedMirvakTraits, Mirvak1Traits, Mirvak4Traits, StdSetTraits,
                   AbslBtreeTraits>("BM_InsertRandom", &InsertOrder());
    RegisterInsert<MirvakTraits, MirvakObservedTraits, FixedMirvakTraits, Mirvak1Traits, Mirvak4Traits, StdSetTraits,
                   AbslBtreeTraits>("BM_InsertAscending", &AscendingOrder());
    RegisterInsert<MirvakTraits, MirvakObservedTraits, FixedMirvakTraits, Mirvak1Traits, Mirvak4Traits, StdSetTraits,
                   AbslBtreeTraits>("BM_InsertDescending", &DescendingOrder());
    RegisterRemove<MirvakTraits, MirvakObservedTraits, FixedMirvakTraits, Mirvak1Traits, Mirvak4Traits, StdSetTraits,
                   AbslBtreeTraits>();
    RegisterFind<MirvakTraits, FixedMirvakTraits, Mirvak1Traits, Mirvak4Traits, StdSetTraits, AbslBtreeTraits>();
    RegisterWalkInOrder<MirvakTraits, FixedMirvakTraits, Mirvak1Traits, Mirvak4Traits, StdSetTraits, AbslBtreeTraits>();

    // Only Mirvak has a level order; the std::set in-order walk is the yardstick.
    RegisterWalkLevelOrder<MirvakTraits, FixedMirvakTraits, Mirvak1Traits, Mirvak4Traits>();
    benchmark::RegisterBenchmark("BM_WalkLevelOrder<StdSetInOrder>",
                                 BM_Walk<StdSetTraits, &StdSetTraits::WalkInOrder>);
}

// The console table, then each case's medians as multiples of std::set's
// and Mirvak's as a multiple of FixedMirvak's, against their bounds.
class RatioReporter final : public MedianReporter {
public:
    using MedianReporter::MedianReporter;

    void Finalize() override
    {
        MedianReporter::Finalize();
        const std::map<std::string, std::map<std::string, double>> medians = Medians();
        const auto withoutArguments = medians.find("");
        if (withoutArguments == medians.end())
            return;
        const std::map<std::string, double>& times = withoutArguments->second;
        const auto time = [&times](const char* benchmark, const char* container) {
            const auto found = times.find(NameOf(benchmark, container));
            return found != times.end() ? found->second : 0.0;
        };
        struct Case {
            const char* name;
            const char* yardstick;  // the std::set benchmark it is set against
            double bound;           // Mirvak / std::set at most; 0 for none
        };
        const Case cases[] = {
            {"BM_InsertRandom", "BM_InsertRandom", 1.0},       {"BM_InsertAscending", "BM_InsertAscending", 1.0},
            {"BM_InsertDescending", "BM_InsertDescending", 1.0}, {"BM_RemoveRandom", "BM_RemoveRandom", 0.8},
            {"BM_FindRandom", "BM_FindRandom", 0.0},           {"BM_WalkInOrder", "BM_WalkInOrder", 0.5},
            {"BM_WalkLevelOrder", "BM_WalkInOrder", 0.0},
        };
        const char* const containers[] = {MirvakTraits::kName,  MirvakObservedTraits::kName, FixedMirvakTraits::kName,
                                          Mirvak1Traits::kName, Mirvak4Traits::kName,        AbslBtreeTraits::kName};
        const double kFixedBound = 1.03;

        std::FILE* out = stdout;
        std::fprintf(out, "\nMedian times as multiples of std::set's (Mirvak's bound in brackets), and Mirvak's of "
                          "FixedMirvak's (bound %.2f):\n",
                     kFixedBound);
        std::fprintf(out, "%-20s %10s", "case", "set (ms)");
        for (const char* container : containers)
            std::fprintf(out, " %14s", container);
        std::fprintf(out, " %16s\n", "Mirvak / Fixed");
        for (const Case& c : cases) {
            const double set = time(c.yardstick, StdSetTraits::kName);
            if (set <= 0)
                continue;
            std::fprintf(out, "%-20s %10.3f", c.name, set);
            for (const char* container : containers) {
                const double t = time(c.name, container);
                if (t <= 0) {
                    std::fprintf(out, " %14s", "-");
                } else if (container == MirvakTraits::kName && c.bound > 0) {
                    char cell[32];
                    std::snprintf(cell, sizeof cell, "%.2f (%.1f)%s", t / set, c.bound, t / set > c.bound ? "!" : "");
                    std::fprintf(out, " %14s", cell);
                } else {
                    std::fprintf(out, " %14.2f", t / set);
                }
            }
            const double mirvak = time(c.name, MirvakTraits::kName);
            const double fixedTime = time(c.name, FixedMirvakTraits::kName);
            if (mirvak > 0 && fixedTime > 0)
                std::fprintf(out, " %15.3f%s\n", mirvak / fixedTime, mirvak / fixedTime > kFixedBound ? "!" : " ");
            else
                std::fprintf(out, " %16s\n", "-");
        }
        std::fprintf(out, "(! marks a figure over its bound)\n");
    }
};

}  // namespace

int main(int argc, char** argv)
{
    RegisterAll();
    return RunBenchmarks(argc, argv, kRepetitions, [](bool colour) { return std::make_unique<RatioReporter>(colour); });
}
