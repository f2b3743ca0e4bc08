// Mirvak: a B-tree of half-page size n over a set of unique keys. n is the
// template parameter N, 1 to 4, and 2 unless given: Mirvak<Key> is the
// classic tree of pages of 2 to 4 keys, Mirvak<Key, 1> a 2-3 tree, and
// Mirvak<Key, 4> has pages of 4 to 8 keys.
//
// Contract
// - Every page but the root holds n to 2n keys; the root holds 0 to 2n. The
//   keys of a page ascend strictly and so does the whole tree read in order:
//   a key occurs at most once.
// - Key slots are 1-based (keys[1..count]), child slots 0-based
//   (children[0..count]); counts and positions are signed 16-bit. Only those
//   slots carry meaning; slots above count may hold stale keys and pointers,
//   and nothing depends on them (the search of a page reads every key slot
//   but counts only those up to count). A new page has every slot set: its
//   keys to Key{}, its children to null.
// - A leaf has children[0..count] all null, any other page all non-null; all
//   leaves lie at the same depth.
// - `root` is never null. The tree is empty exactly when root->count is 0,
//   and then root->children[0] is null.
// - Insert never moves the root page: when the root splits, its contents move
//   into a new page. Remove may replace the root page by its only child, so
//   callers read `root` afresh for every use.
// - Pages are allocated one at a time with new and freed one at a time with
//   delete, children left to right before their parent. A duplicate Insert
//   and every Remove allocate nothing.
// - Insert puts a key into its leaf; a full page of 2n keys that has to take
//   one more splits into two pages of n keys, and the middle key rises into
//   the page above. Remove takes a key out of its leaf (a key of an inner
//   page gives way to its predecessor); a page left with n - 1 keys borrows
//   from or merges with its right neighbour, or with its left one when it is
//   the last child. k = (the neighbour's keys - n + 1) / 2 keys leave the
//   neighbour (KeysToLend): for k >= 1 the parent's key comes down into the
//   page, the neighbour's k - 1 keys nearest to it follow, and its k-th
//   nearest rises into the parent; for k = 0 the two pages and the parent's
//   key between them merge into one page of 2n keys.
// - Insert is all-or-nothing. It counts the full pages on its path and
//   allocates every page the split cascade and the root's growth will need
//   before it changes anything, so when an allocation throws std::bad_alloc,
//   the tree holds the same pages with the same keys as before and nothing
//   is left allocated. The exception passes on to the caller. A successful
//   Insert allocates exactly as many pages as before: one per split and one
//   for root growth.
// - Serialize writes the key count and then the keys in ascending order, and
//   reads such a list back by inserting each key; a load that fails, for a
//   file cut short or for lack of memory, keeps the keys inserted before the
//   failure, in a tree that keeps every invariant; see Serialize.
// - Insert and Remove take an optional observer (see TreeObserver.h) that is
//   told every step they take; without one they do no reporting work at
//   all. Observing changes nothing in what the tree does or allocates.
// - Find reports the path of pages from the root to a key, or to the leaf
//   where the search for it ends, and, to an observer that asks, the keys it
//   compares on each page; without one it does no reporting work at all.
// - Key needs copying, default construction, the comparisons <, <=, >= and
//   ==, and the archive's << and >>.
//
// The tree is used from one thread at a time and is never copied.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "framework/core/Archive.h"
#include "framework/core/Object.h"
#include "tree/TreeObserver.h"

template <class Key, int N = 2>
class InOrderCursor;

// The observer of a search that nobody watches; Find leaves out all the work
// of reporting for it.
struct NoComparisonObserver {
    template <class Key>
    void Compared(int, std::int16_t, const Key&)
    {
    }
};

// Asks the processor to bring both ends of a page ahead of its use: with
// glibc's heap a page of n = 2 starts 48 bytes into a cache line, its count
// and keys in that line and its children in the next. Only a hint: it
// changes nothing, and compilers without it do without.
template <class Page>
inline void PrefetchPage([[maybe_unused]] const Page* page)
{
#if defined(__GNUC__)
    __builtin_prefetch(page);
    __builtin_prefetch(reinterpret_cast<const char*>(page) + sizeof(Page) - 1);
#endif
}

// Calls f(std::integral_constant<int, n>{}) for the half-page size `n`, 1
// to 4; any other n is the caller's mistake.
template <class F>
decltype(auto) WithHalfPage(int n, F&& f)
{
    switch (n) {
    case 1:
        return f(std::integral_constant<int, 1>{});
    case 2:
        return f(std::integral_constant<int, 2>{});
    case 3:
        return f(std::integral_constant<int, 3>{});
    case 4:
        return f(std::integral_constant<int, 4>{});
    }
    throw std::invalid_argument("no tree of half-page size " + std::to_string(n));
}

template <class Key, int N = 2>
class Mirvak : public CObject {
    static_assert(N >= 1 && N <= kMostHalfPage, "the half-page size is 1 to 4");

public:
    // One page of the tree. It holds nothing but its keys and children: no
    // parent pointer, no sibling link, no level.
    struct Page {
        std::int16_t count = 0;          // keys held: 0..2n, and n..2n unless this is the root
        Key keys[2 * N + 1] = {};        // keys[1..count] strictly ascending; keys[0] is never used
        Page* children[2 * N + 1] = {};  // children[0..count], owned; all null in a leaf, none null elsewhere
    };

    static constexpr std::int16_t kHalfPage = N;              // n: the fewest keys of a page other than the root
    static constexpr std::int16_t kMaxKeys = 2 * kHalfPage;   // 2n: the most keys of any page

    Page* root;  // the root page, owned, never null

    Mirvak() : root(new Page)
    {
        root->count = 0;
        root->children[0] = nullptr;
    }

    ~Mirvak() override
    {
        Clear();
        delete root;
    }

    // Frees every page below the root and empties the root page, which keeps
    // its address.
    void Clear()
    {
        if (root->count == 0)
            return;
        for (std::int16_t i = 0; i <= root->count; ++i) {
            if (root->children[i] != nullptr)
                FreeBranch(root->children[i]);
        }
        root->count = 0;
        root->children[0] = nullptr;
    }

    // The number of keys in `page` and every page below it; 0 for null.
    std::int32_t CountKeys(const Page* page) const
    {
        if (page == nullptr)
            return 0;
        std::int32_t n = CountKeys(page->children[0]);
        for (std::int16_t i = 1; i <= page->count; ++i)
            n += CountKeys(page->children[i]) + 1;
        return n;
    }

    // The most levels a tree can reach (see TreeMostLevels).
    static constexpr int kMostLevels = TreeMostLevels(N);

    // Adds `key` unless it is present already; the caller is not told which.
    void Insert(const Key& key)
    {
        NoStepObserver none;
        Insert(key, none);
    }

    // The same, telling `observer` every step.
    template <class Observer>
    void Insert(const Key& key, Observer& observer)
    {
        observer.Begin(TreeOperation::Insert, key);

        // Down: the page and the gap taken on every level, and how many full
        // pages lie in a row directly above the leaf's gap (the leaf
        // included); exactly those split.
        Page* path[kMostLevels];
        std::int16_t gaps[kMostLevels];
        int depth = 0;
        int fullRun = 0;
        const Key wanted = key;  // a copy the stores into path and gaps cannot alias
        Page* page = root;
        if (page->count == 0) {
            // The empty tree: its root is the leaf.
            path[0] = page;
            gaps[0] = 0;
            depth = 1;
            page = nullptr;
        }
        Edges edges;
        while (page != nullptr) {
            const Bisection b = Place(page, wanted, edges);
            if (b.found) {
                // present: keys[b.r + 1] == key
                if constexpr (kWatched<Observer>) {
                    TreeStep<Key> step = StepAt(TreeStepKind::Present, key, page, depth, gaps);
                    step.slot = static_cast<std::int16_t>(b.r + 1);
                    observer.Step(step);
                }
                return;
            }
            path[depth] = page;
            gaps[depth] = b.r;  // the gap after keys[r] is where the key belongs
            ++depth;
            fullRun = page->count == kMaxKeys ? fullRun + 1 : 0;
            page = page->children[b.r];
        }

        // Every page the cascade needs, before anything changes: one per
        // split and one more when the root splits too. They wait in a chain
        // through their children[0].
        Page* spares = nullptr;
        const int needed = fullRun == depth ? fullRun + 1 : fullRun;
        for (int i = 0; i < needed; ++i) {
            Page* fresh = nullptr;
            try {
                fresh = new Page;
            } catch (...) {
                FreeSpares(spares);
                throw;
            }
            fresh->children[0] = spares;
            spares = fresh;
        }

        // Up: the item rises until a page has room for it.
        Key risingKey = key;
        Page* risingPage = nullptr;
        for (int level = depth - 1; level >= 0; --level) {
            page = path[level];
            const std::int16_t r = gaps[level];
            if (page->count < kMaxKeys) {
                if constexpr (kWatched<Observer>) {
                    if (level == depth - 1) {
                        TreeStep<Key> step = StepAt(TreeStepKind::Inserted, key, page, level, gaps);
                        step.slot = static_cast<std::int16_t>(r + 1);
                        observer.Step(step);
                    }
                }
                ++page->count;
                for (std::int16_t j = page->count; j >= r + 2; --j) {
                    page->keys[j] = page->keys[j - 1];
                    page->children[j] = page->children[j - 1];
                }
                page->keys[r + 1] = risingKey;
                page->children[r + 1] = risingPage;
                return;
            }
            Page* const b = TakeSpare(spares);
            if constexpr (kWatched<Observer>)
                observer.Step(SplitStep(page, level, gaps, r, risingKey, b));
            Split(page, risingKey, risingPage, r, b);
        }

        // The root has split: its left half moves into a new page and the
        // root page, staying where it is, keeps the middle key alone.
        Page* left = TakeSpare(spares);
        if constexpr (kWatched<Observer>) {
            TreeStep<Key> step = StepAt(TreeStepKind::NewRoot, risingKey, root, 0, gaps);
            step.second.id = left;
            observer.Step(step);
        }
        left->count = root->count;
        left->children[0] = root->children[0];
        for (std::int16_t i = 1; i <= root->count; ++i) {
            left->keys[i] = root->keys[i];
            left->children[i] = root->children[i];
        }
        root->count = 1;
        root->children[0] = left;
        root->keys[1] = risingKey;
        root->children[1] = risingPage;
    }

    // Takes `key` out of the tree; false, with nothing changed, when it was
    // not there.
    bool Remove(const Key& key)
    {
        NoStepObserver none;
        return Remove(key, none);
    }

    // The same, telling `observer` every step.
    //
    // The recursion of the classic deletion runs here as two loops over the
    // path: down to the key (and on along the rightmost pointers to its
    // predecessor's leaf when the key sits in an inner page), then up again,
    // repairing each page that has too few keys through its parent until a
    // page needs no repair.
    template <class Observer>
    bool Remove(const Key& key, Observer& observer)
    {
        observer.Begin(TreeOperation::Remove, key);

        Page* path[kMostLevels];
        std::int16_t taken[kMostLevels];  // taken[d]: the child of path[d] taken to path[d + 1]
        int depth = 0;
        Page* p = root;
        std::int16_t k = 0;
        Edges edges;
        for (;;) {
            // k: the position (1..count + 1) of the first key not smaller
            // than `key`; the branch that can hold it is children[k - 1].
            bool found = false;
            if (p->count > 0) {
                const Bisection b = Place(p, key, edges);
                k = static_cast<std::int16_t>(b.r + 1);
                found = b.found;
            } else {
                k = 1;
            }
            if (found)
                break;
            Page* const q = p->children[k - 1];
            if (q == nullptr) {
                if constexpr (kWatched<Observer>) {
                    TreeStep<Key> step = StepAt(TreeStepKind::NotFound, key, p, depth, taken);
                    step.slot = k;
                    observer.Step(step);
                }
                return false;
            }
            path[depth] = p;
            taken[depth] = static_cast<std::int16_t>(k - 1);
            ++depth;
            p = q;
        }

        bool tooSmall = false;
        path[depth] = p;
        Page* q = p->children[k - 1];
        if (q == nullptr) {
            if constexpr (kWatched<Observer>) {
                TreeStep<Key> step = StepAt(TreeStepKind::Removed, key, p, depth, taken);
                step.slot = k;
                observer.Step(step);
            }
            --p->count;
            tooSmall = p->count < kHalfPage;
            for (std::int16_t i = k; i <= p->count; ++i) {
                p->keys[i] = p->keys[i + 1];
                p->children[i] = p->children[i + 1];
            }
        } else {
            // A key in an inner page gives way to its predecessor, the
            // greatest key of the branch to its left.
            taken[depth] = static_cast<std::int16_t>(k - 1);
            const int inner = depth;
            ++depth;
            while (q->children[q->count] != nullptr) {
                path[depth] = q;
                taken[depth] = q->count;
                ++depth;
                q = q->children[q->count];
            }
            path[depth] = q;
            if constexpr (kWatched<Observer>) {
                TreeStep<Key> step = StepAt(TreeStepKind::Replaced, key, p, inner, taken);
                step.other = q->keys[q->count];
                step.slot = k;
                step.second = PlaceOf(q, depth, taken);
                step.secondKeys = KeysOf(q);
                observer.Step(step);
            }
            p->keys[k] = q->keys[q->count];
            --q->count;
            tooSmall = q->count < kHalfPage;
        }

        for (int level = depth; tooSmall && level > 0; --level)
            FixUnderflow(path[level - 1], path[level], taken[level - 1], tooSmall, observer, level, taken);

        if (tooSmall && root->count == 0 && root->children[0] != nullptr) {
            Page* old = root;
            if constexpr (kWatched<Observer>) {
                TreeStep<Key> step = StepAt(TreeStepKind::RootDropped, key, old, 0, taken);
                step.key = Key{};
                step.second = PlaceOf(old->children[0], 0, taken);
                step.secondKeys = KeysOf(old->children[0]);
                observer.Step(step);
            }
            root = old->children[0];
            delete old;
        }
        return true;
    }

    // The pages from the root down to the one holding a key, or to the leaf
    // where the search for it ends.
    struct FindResult {
        bool found = false;
        std::int16_t position = 0;  // found: the key's position in the last page
        std::int16_t length = 0;    // pages on the path; the last one's level is length - 1
        std::array<const Page*, kMostLevels> pages{};
    };

    // Searches for `key` as Insert does, changing nothing.
    FindResult Find(const Key& key) const
    {
        NoComparisonObserver none;
        return Find(key, none);
    }

    // The same, telling `observer` every key that `key` is compared with, in
    // the order of the search:
    //     void Compared(int level, std::int16_t slot, const Key& compared);
    // `compared` is keys[slot] of the page at `level` on the path (0 for the
    // root). An empty page compares nothing.
    template <class Observer>
    FindResult Find(const Key& key, Observer& observer) const
    {
        FindResult result;
        const Page* page = root;
        [[maybe_unused]] Edges edges;
        while (page != nullptr) {
            const int level = result.length;
            result.pages[static_cast<std::size_t>(level)] = page;
            ++result.length;
            if (page->count == 0)
                break;
            // Unwatched, the search places the key as Insert does; watched,
            // it bisects, comparing the keys it reports.
            const Bisection b = [&] {
                if constexpr (std::is_same_v<Observer, NoComparisonObserver>)
                    return Place(page, key, edges);
                else
                    return Bisect(page, key, [&](int slot) {
                        observer.Compared(level, static_cast<std::int16_t>(slot), page->keys[slot]);
                    });
            }();
            if (b.found) {
                result.found = true;
                result.position = static_cast<std::int16_t>(b.r + 1);
                break;
            }
            page = page->children[b.r];
        }
        return result;
    }

    // Storing: the number of keys as an unsigned 32-bit value, then every key
    // in ascending order. Loading: reads such a count and inserts as many keys
    // as it names into the tree as it is, so a repeated key is ignored and
    // the keys may come in any order; nothing after them is read. A file cut
    // short makes the archive throw after the keys before the cut have been
    // inserted. Out of memory ends a load the same way: the key whose Insert
    // failed is not in the tree, every key before it is, and the tree keeps
    // every invariant.
    void Serialize(CArchive& ar) override;

private:
    // The probe of a bisection that nobody watches: it compiles to nothing.
    struct Unprobed {
        [[gnu::always_inline]] void operator()(int) const {}
    };

    // What searching a page (count > 0) for a key finds: the gap r where the
    // key belongs (keys[1..r] are smaller, keys[r + 1..count] greater), or
    // that it is keys[r + 1].
    struct Bisection {
        std::int16_t r;
        bool found;
    };

    // The bisection of keys[1..count] that halves the range [l, r] around
    // m = (l + r) / 2 until it is empty, unrolled: the first probe at
    // (1 + count) / 2, then as many as the rest of the range needs (at most
    // three in all for n = 2). Find uses it when an observer asks for the
    // keys it compares.
    //
    // `probe` is called with the index of every key compared, before the
    // comparison; the default one is nothing at all.
    template <class Probe = Unprobed>
    [[gnu::always_inline]] static Bisection Bisect(const Page* page, const Key& key, const Probe& probe = {})
    {
        const Key* k = page->keys;
        const int c = page->count;
        const int m = (1 + c) >> 1;
        probe(m);
        if (key < k[m])
            return BisectAfter<(kMaxKeys - 1) / 2>(k, 0, m - 1, key, probe);
        if (k[m] < key)
            return BisectAfter<kMaxKeys / 2>(k, m, c, key, probe);
        return Bisection{static_cast<std::int16_t>(m - 1), true};
    }

    // The bisection of keys[after + 1..r], which holds at most `Most` keys
    // and none when after >= r, as the rest of Bisect: `after` is the key
    // probed last below the range, or 0.
    template <int Most, class Probe>
    [[gnu::always_inline]] static Bisection BisectAfter(const Key* k, int after, int r, const Key& key,
                                                        const Probe& probe)
    {
        if constexpr (Most == 0) {
            return Bisection{static_cast<std::int16_t>(r), false};
        } else {
            if (after >= r)
                return Bisection{static_cast<std::int16_t>(after), false};
            if constexpr (Most == 1) {
                return LastProbe(k, static_cast<std::int16_t>(after + 1), key, probe);
            } else {
                const int m = (after + 1 + r) >> 1;
                probe(m);
                if (key < k[m])
                    return BisectAfter<(Most - 1) / 2>(k, after, m - 1, key, probe);
                if (k[m] < key)
                    return BisectAfter<Most / 2>(k, m, r, key, probe);
                return Bisection{static_cast<std::int16_t>(m - 1), true};
            }
        }
    }

    // The edges of the tree that a descent has kept to so far: the first
    // child of every page on its way (left) or the last (right).
    struct Edges {
        bool left = true;
        bool right = true;
    };

    // Where `key` belongs in `page` (count > 0), as Bisect finds it, for
    // Insert, Remove and a Find that nobody watches. On keys that come in no
    // order the comparisons of a bisection go either way by chance, and every
    // jump the processor foretells wrongly costs more than all the
    // comparisons together, so the keys below `key` are counted without a
    // jump. Ascending and descending runs, though, go down the right or the
    // left edge of the tree, where the jumps of a test of the page's last or
    // first key alone are foretold every time; while a descent keeps to an
    // edge, that test comes first. (Measured against the bisection, which
    // lost on random keys by a third.)
    [[gnu::always_inline]] static Bisection Place(const Page* page, const Key& key, Edges& edges)
    {
        const Key* k = page->keys;
        const std::int16_t c = page->count;
        if (edges.right && k[c] < key) {
            edges.left = false;
            return Bisection{c, false};
        }
        if (edges.left && key < k[1]) {
            edges.right = false;
            return Bisection{0, false};
        }
        edges = Edges{false, false};
        return CountBelow(k, c, key);
    }

    // The keys among keys[1..c] below `key`, and whether one equals it,
    // counted without a jump over all the slots of a page: those above c
    // (stale, or as a new page has them) take no part.
    [[gnu::always_inline]] static Bisection CountBelow(const Key* k, std::int16_t c, const Key& key)
    {
        int below = 0;
        bool equal = false;
        for (int i = 1; i <= kMaxKeys; ++i) {
            const bool held = i <= c;
            below += held & (k[i] < key);
            equal |= held & (k[i] == key);
        }
        return Bisection{static_cast<std::int16_t>(below), equal};
    }

    // The probe of keys[i] when it is all that is left of the range. Both
    // outcomes stay jumps (see KeepBranch).
    template <class Probe = Unprobed>
    [[gnu::always_inline]] static Bisection LastProbe(const Key* k, std::int16_t i, const Key& key,
                                                      const Probe& probe = {})
    {
        probe(i);
        if (key < k[i]) {
            KeepBranch();
            return Bisection{static_cast<std::int16_t>(i - 1), false};
        }
        if (k[i] < key) {
            KeepBranch();
            return Bisection{i, false};
        }
        return Bisection{static_cast<std::int16_t>(i - 1), true};
    }

    // An empty statement the compiler may not move, which keeps it from
    // merging the two sides of a probe into a computed result: that would
    // make the page below wait for the comparison, where a jump lets the
    // processor fetch it ahead on its guess.
    [[gnu::always_inline]] static void KeepBranch()
    {
#if defined(__GNUC__)
        asm("");
#endif
    }

    void FreeBranch(Page* page)
    {
        for (std::int16_t i = 0; i <= page->count; ++i) {
            if (page->children[i] != nullptr)
                FreeBranch(page->children[i]);
        }
        delete page;
    }

    // A page made by Insert for its cascade: as new, count 0 and every
    // child null.
    static Page* TakeSpare(Page*& spares)
    {
        Page* page = spares;
        spares = page->children[0];
        page->children[0] = nullptr;
        return page;
    }

    static void FreeSpares(Page* spares)
    {
        while (spares != nullptr) {
            Page* next = spares->children[0];
            delete spares;
            spares = next;
        }
    }

    // Splits the full `page`, which has to take the item (risingKey,
    // risingPage) in gap r, in place: the page keeps the n smallest of the
    // 2n + 1 keys, the new page `b` takes the n greatest, and the middle key
    // rises together with b. Each key and child moves at most once.
    static void Split(Page* page, Key& risingKey, Page*& risingPage, std::int16_t r, Page* b)
    {
        const Key u = risingKey;
        Page* const v = risingPage;

        if (r < N) {
            risingKey = page->keys[N];
            risingPage = page->children[N];
            for (std::int16_t j = N; j >= r + 2; --j) {
                page->keys[j] = page->keys[j - 1];
                page->children[j] = page->children[j - 1];
            }
            page->keys[r + 1] = u;
            page->children[r + 1] = v;
            for (std::int16_t j = 1; j <= N; ++j) {
                b->keys[j] = page->keys[N + j];
                b->children[j] = page->children[N + j];
            }
        } else if (r == N) {
            for (std::int16_t j = 1; j <= N; ++j) {
                b->keys[j] = page->keys[N + j];
                b->children[j] = page->children[N + j];
            }
        } else {
#if defined(__GNUC__)
            // r is at most 2n. For n = 1 the compiler is told so, lest it
            // warn of the first loop below reading past the page; other n
            // need no telling, and n = 2 keeps the code it always had.
            if constexpr (N == 1) {
                if (r > kMaxKeys)
                    __builtin_unreachable();
            }
#endif
            risingKey = page->keys[N + 1];
            risingPage = page->children[N + 1];
            for (std::int16_t j = N + 1; j <= r - 1; ++j) {
                b->keys[j - N] = page->keys[j + 1];
                b->children[j - N] = page->children[j + 1];
            }
            b->keys[r - N] = u;
            b->children[r - N] = v;
            for (std::int16_t j = static_cast<std::int16_t>(r + 1); j <= kMaxKeys; ++j) {
                b->keys[j - N] = page->keys[j];
                b->children[j - N] = page->children[j];
            }
        }

        b->count = kHalfPage;
        page->count = kHalfPage;
        b->children[0] = risingPage;
        risingPage = b;
    }

    template <class Observer>
    static constexpr bool kWatched = !std::is_same_v<Observer, NoStepObserver>;

    static PageKeys<Key> KeysOf(const Page* page)
    {
        PageKeys<Key> out;
        out.count = page->count;
        for (std::int16_t i = 1; i <= page->count; ++i)
            out.keys[static_cast<std::size_t>(i - 1)] = page->keys[i];
        return out;
    }

    // `page` at `level`, reached through taken[0..level - 1].
    static PagePlace PlaceOf(const Page* page, int level, const std::int16_t* taken)
    {
        PagePlace place;
        place.id = page;
        place.level = static_cast<std::int16_t>(level);
        for (int i = 0; i < level; ++i)
            place.path[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(taken[i]);
        return place;
    }

    static TreeStep<Key> StepAt(TreeStepKind kind, const Key& key, const Page* page, int level,
                                const std::int16_t* taken)
    {
        TreeStep<Key> step;
        step.kind = kind;
        step.halfPage = N;
        step.key = key;
        step.page = PlaceOf(page, level, taken);
        step.keys = KeysOf(page);
        return step;
    }

    // The full `page` takes `placed` in gap r and splits into itself and b.
    static TreeStep<Key> SplitStep(const Page* page, int level, const std::int16_t* gaps, std::int16_t r,
                                   const Key& placed, const Page* b)
    {
        TreeStep<Key> step = StepAt(TreeStepKind::Split, placed, page, level, gaps);
        step.other = placed;
        step.slot = r;
        step.second.id = b;
        for (std::int16_t i = 0; i < r; ++i)
            step.keys.keys[static_cast<std::size_t>(i)] = page->keys[i + 1];
        step.keys.keys[static_cast<std::size_t>(r)] = placed;
        for (std::int16_t i = static_cast<std::int16_t>(r + 1); i <= kMaxKeys; ++i)
            step.keys.keys[static_cast<std::size_t>(i)] = page->keys[i];
        step.keys.count = kMaxKeys + 1;
        step.key = step.keys.keys[kHalfPage];
        return step;
    }

    // The Borrowed or Merged step for a = c->children[s] at `level` and its
    // neighbour b = c->children[t].
    static TreeStep<Key> RepairStep(TreeStepKind kind, const Page* c, const Page* a, std::int16_t s, const Page* b,
                                    std::int16_t t, const Key& down, int level, std::int16_t* taken)
    {
        TreeStep<Key> step = StepAt(kind, down, a, level, taken);
        step.side = t > s ? TreeSide::Right : TreeSide::Left;
        step.slot = s;
        step.parent = c;
        taken[level - 1] = t;
        step.second = PlaceOf(b, level, taken);
        taken[level - 1] = s;
        step.secondKeys = KeysOf(b);
        return step;
    }

    // Repairs a = c->children[s], which holds n - 1 keys, by borrowing
    // through c from a neighbour or by merging with it. The right neighbour
    // serves whenever there is one. tooSmall tells whether `c` is left with
    // fewer than n keys. `a` stands at `level`, reached through
    // taken[0..level - 1].
    template <class Observer>
    static void FixUnderflow(Page* c, Page* a, std::int16_t s, bool& tooSmall, Observer& observer,
                             [[maybe_unused]] int level, [[maybe_unused]] std::int16_t* taken)
    {
        if (s < c->count) {
            const std::int16_t t = static_cast<std::int16_t>(s + 1);
            Page* b = c->children[t];
            const std::int16_t k = KeysToLend(b->count, N);

            if constexpr (kWatched<Observer>) {
                TreeStep<Key> step =
                    RepairStep(k > 0 ? TreeStepKind::Borrowed : TreeStepKind::Merged, c, a, s, b, t, c->keys[t], level, taken);
                if (k > 0)
                    step.other = b->keys[k];
                observer.Step(step);
            }

            a->keys[N] = c->keys[t];
            a->children[N] = b->children[0];

            if (k > 0) {
                for (std::int16_t i = 1; i <= k - 1; ++i) {
                    a->keys[N + i] = b->keys[i];
                    a->children[N + i] = b->children[i];
                }
                c->keys[t] = b->keys[k];
                b->children[0] = b->children[k];
                b->count = static_cast<std::int16_t>(b->count - k);
                for (std::int16_t i = 1; i <= b->count; ++i) {
                    b->keys[i] = b->keys[i + k];
                    b->children[i] = b->children[i + k];
                }
                a->count = static_cast<std::int16_t>(N - 1 + k);
                tooSmall = false;
            } else {
                for (std::int16_t i = 1; i <= N; ++i) {
                    a->keys[N + i] = b->keys[i];
                    a->children[N + i] = b->children[i];
                }
                for (std::int16_t i = t; i <= c->count - 1; ++i) {
                    c->keys[i] = c->keys[i + 1];
                    c->children[i] = c->children[i + 1];
                }
                a->count = kMaxKeys;
                --c->count;
                tooSmall = c->count < kHalfPage;
                delete b;
            }
            return;
        }

        Page* b = c->children[s - 1];
        const std::int16_t m = b->count;
        const std::int16_t k = KeysToLend(m, N);

        if constexpr (kWatched<Observer>) {
            TreeStep<Key> step = RepairStep(k > 0 ? TreeStepKind::Borrowed : TreeStepKind::Merged, c, a, s, b,
                                            static_cast<std::int16_t>(s - 1), c->keys[s], level, taken);
            if (k > 0)
                step.other = b->keys[m - k + 1];
            observer.Step(step);
        }

        if (k > 0) {
            for (std::int16_t j = N - 1; j >= 1; --j) {
                a->keys[j + k] = a->keys[j];
                a->children[j + k] = a->children[j];
            }
            a->keys[k] = c->keys[s];
            a->children[k] = a->children[0];
            for (std::int16_t j = static_cast<std::int16_t>(k - 1); j >= 1; --j) {
                a->keys[j] = b->keys[m - k + 1 + j];
                a->children[j] = b->children[m - k + 1 + j];
            }
            a->children[0] = b->children[m - k + 1];
            c->keys[s] = b->keys[m - k + 1];
            b->count = static_cast<std::int16_t>(m - k);
            a->count = static_cast<std::int16_t>(N - 1 + k);
            tooSmall = false;
        } else {
            b->keys[N + 1] = c->keys[s];
            b->children[N + 1] = a->children[0];
            for (std::int16_t j = 1; j <= N - 1; ++j) {
                b->keys[N + 1 + j] = a->keys[j];
                b->children[N + 1 + j] = a->children[j];
            }
            b->count = kMaxKeys;
            --c->count;
            tooSmall = c->count < kHalfPage;
            delete a;
        }
    }
};

#include "tree/TreeCursor.h"

template <class Key, int N>
void Mirvak<Key, N>::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const std::uint32_t n = root != nullptr ? static_cast<std::uint32_t>(CountKeys(root)) : 0;
        ar << n;
        InOrderCursor<Key, N> cursor(this);
        cursor.Start();
        while (!cursor.AtEnd()) {
            const Key key = cursor.CurrentKey();
            cursor.Next();
            ar << key;
        }
    } else {
        std::uint32_t n = 0;
        ar >> n;
        for (std::uint32_t j = 0; j < n; ++j) {
            Key key{};
            ar >> key;
            Insert(key);
        }
    }
}
