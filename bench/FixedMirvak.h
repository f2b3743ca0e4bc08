// The key tree as it was while its half-page size was fixed at n = 2, kept
// here, word for word apart from this comment, its namespace and its bound
// on levels, so that tree_bench can measure the tree of today against it in
// the same run: Mirvak<Key> must be no slower than fixed::Mirvak<Key>. The
// contract is tree/Mirvak.h's and tree/TreeCursor.h's of that time; the
// steps it reports are today's types (tree/TreeObserver.h). Nothing but the
// benchmark uses it.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "framework/core/Archive.h"
#include "framework/core/Object.h"
#include "tree/TreeObserver.h"

namespace fixed {

template <class Key>
class InOrderCursor;

// The observer of a search that nobody watches; Find leaves out all the work
// of reporting for it.
struct NoComparisonObserver {
    template <class Key>
    void Compared(int, std::int16_t, const Key&)
    {
    }
};

// Asks the processor to bring both cache lines of a page ahead of its use:
// with glibc's heap a page starts 48 bytes into a line, its count and keys
// in that line and its children in the next. Only a hint: it changes
// nothing, and compilers without it do without.
template <class Page>
inline void PrefetchPage([[maybe_unused]] const Page* page)
{
#if defined(__GNUC__)
    __builtin_prefetch(page);
    __builtin_prefetch(reinterpret_cast<const char*>(page) + sizeof(Page) - 1);
#endif
}

template <class Key>
class Mirvak : public CObject {
public:
    // One page of the tree. It holds nothing but its keys and children: no
    // parent pointer, no sibling link, no level.
    struct Page {
        std::int16_t count = 0;    // keys held: 0..4, and 2..4 unless this is the root
        Key keys[5];               // keys[1..count] strictly ascending; keys[0] is never used
        Page* children[5] = {};    // children[0..count], owned; all null in a leaf, none null elsewhere
    };

    static constexpr std::int16_t kHalfPage = 2;              // n: the fewest keys of a page other than the root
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

    // The most levels a tree can reach (see kTreeMostLevels).
    static constexpr int kMostLevels = 40;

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
        while (page != nullptr) {
            const Bisection b = Bisect(page, wanted);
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
        for (;;) {
            // k: the position (1..count + 1) of the first key not smaller
            // than `key`; the branch that can hold it is children[k - 1].
            bool found = false;
            if (p->count > 0) {
                const Bisection b = BisectByCount(p, key);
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
        while (page != nullptr) {
            const int level = result.length;
            result.pages[static_cast<std::size_t>(level)] = page;
            ++result.length;
            if (page->count == 0)
                break;
            const Bisection b = [&] {
                if constexpr (std::is_same_v<Observer, NoComparisonObserver>)
                    return Bisect(page, key);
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

    // What bisecting a page (count > 0) for a key finds: the gap r where
    // the key belongs (keys[1..r] are smaller, keys[r + 1..count] greater),
    // or that it is keys[r + 1].
    struct Bisection {
        std::int16_t r;
        bool found;
    };

    // The bisection of keys[1..count] that halves the range [l, r] around
    // m = (l + r) / 2 until it is empty, unrolled: at most three probes, the
    // first at (1 + count) / 2. Insert and Find use this form: with the
    // first index computed rather than chosen by a branch on the count,
    // ascending and descending runs take branches the processor foretells
    // (measured against the loop and against BisectByCount below).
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
        if (key < k[m]) {
            if (m > 1)
                return LastProbe(k, 1, key, probe);
            return Bisection{0, false};
        }
        if (k[m] < key) {
            if (m >= c)
                return Bisection{static_cast<std::int16_t>(m), false};
            const int n = (m + 1 + c) >> 1;
            probe(n);
            if (key < k[n])
                return Bisection{static_cast<std::int16_t>(n - 1), false};
            if (k[n] < key) {
                if (n >= c)
                    return Bisection{static_cast<std::int16_t>(n), false};
                return LastProbe(k, static_cast<std::int16_t>(n + 1), key, probe);
            }
            return Bisection{static_cast<std::int16_t>(n - 1), true};
        }
        return Bisection{static_cast<std::int16_t>(m - 1), true};
    }

    // The same bisection, the same keys probed in the same order, written as
    // one decision tree per count: keys[2] first for three and four keys,
    // keys[1] for one and two. Remove uses this form: with keys in no
    // order, the probes at fixed places come out faster.
    [[gnu::always_inline]] static Bisection BisectByCount(const Page* page, const Key& key)
    {
        const Key* k = page->keys;
        const std::int16_t c = page->count;
        if (c >= 3) {
            if (key < k[2])
                return LastProbe(k, 1, key);
            if (k[2] < key) {
                if (c == 3)
                    return LastProbe(k, 3, key);
                if (key < k[3])
                    return Bisection{2, false};
                if (k[3] < key)
                    return LastProbe(k, 4, key);
                return Bisection{2, true};
            }
            return Bisection{1, true};
        }
        if (key < k[1])
            return Bisection{0, false};
        if (k[1] < key)
            return c == 2 ? LastProbe(k, 2, key) : Bisection{1, false};
        return Bisection{0, true};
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
    // risingPage) in gap r, in place: the page keeps the two smallest keys,
    // the new page `b` takes the two greatest, and the middle key rises
    // together with b. Each key and child moves at most once.
    static void Split(Page* page, Key& risingKey, Page*& risingPage, std::int16_t r, Page* b)
    {
        const Key u = risingKey;
        Page* const v = risingPage;

        if (r < 2) {
            risingKey = page->keys[2];
            risingPage = page->children[2];
            for (std::int16_t j = 2; j >= r + 2; --j) {
                page->keys[j] = page->keys[j - 1];
                page->children[j] = page->children[j - 1];
            }
            page->keys[r + 1] = u;
            page->children[r + 1] = v;
            b->keys[1] = page->keys[3];
            b->keys[2] = page->keys[4];
            b->children[1] = page->children[3];
            b->children[2] = page->children[4];
        } else if (r == 2) {
            b->keys[1] = page->keys[3];
            b->keys[2] = page->keys[4];
            b->children[1] = page->children[3];
            b->children[2] = page->children[4];
        } else {
            risingKey = page->keys[3];
            risingPage = page->children[3];
            for (std::int16_t j = 3; j <= r - 1; ++j) {
                b->keys[j - 2] = page->keys[j + 1];
                b->children[j - 2] = page->children[j + 1];
            }
            b->keys[r - 2] = u;
            b->children[r - 2] = v;
            for (std::int16_t j = static_cast<std::int16_t>(r + 1); j <= 4; ++j) {
                b->keys[j - 2] = page->keys[j];
                b->children[j - 2] = page->children[j];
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

    // Repairs a = c->children[s], which holds a single key, by borrowing
    // through c from a neighbour or by merging with it. The right neighbour
    // serves whenever there is one. tooSmall tells whether `c` is left with
    // fewer than 2 keys. `a` stands at `level`, reached through
    // taken[0..level - 1].
    template <class Observer>
    static void FixUnderflow(Page* c, Page* a, std::int16_t s, bool& tooSmall, Observer& observer,
                             [[maybe_unused]] int level, [[maybe_unused]] std::int16_t* taken)
    {
        if (s < c->count) {
            const std::int16_t t = static_cast<std::int16_t>(s + 1);
            Page* b = c->children[t];
            const std::int16_t k = static_cast<std::int16_t>((b->count - 1) / 2);

            if constexpr (kWatched<Observer>) {
                TreeStep<Key> step =
                    RepairStep(k > 0 ? TreeStepKind::Borrowed : TreeStepKind::Merged, c, a, s, b, t, c->keys[t], level, taken);
                if (k > 0)
                    step.other = b->keys[k];
                observer.Step(step);
            }

            a->keys[2] = c->keys[t];
            a->children[2] = b->children[0];

            if (k > 0) {
                for (std::int16_t i = 1; i <= k - 1; ++i) {
                    a->keys[2 + i] = b->keys[i];
                    a->children[2 + i] = b->children[i];
                }
                c->keys[t] = b->keys[k];
                b->children[0] = b->children[k];
                b->count = static_cast<std::int16_t>(b->count - k);
                for (std::int16_t i = 1; i <= b->count; ++i) {
                    b->keys[i] = b->keys[i + k];
                    b->children[i] = b->children[i + k];
                }
                a->count = static_cast<std::int16_t>(1 + k);
                tooSmall = false;
            } else {
                a->keys[3] = b->keys[1];
                a->children[3] = b->children[1];
                a->keys[4] = b->keys[2];
                a->children[4] = b->children[2];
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
        const std::int16_t k = static_cast<std::int16_t>((m - 1) / 2);

        if constexpr (kWatched<Observer>) {
            TreeStep<Key> step = RepairStep(k > 0 ? TreeStepKind::Borrowed : TreeStepKind::Merged, c, a, s, b,
                                            static_cast<std::int16_t>(s - 1), c->keys[s], level, taken);
            if (k > 0)
                step.other = b->keys[m - k + 1];
            observer.Step(step);
        }

        if (k > 0) {
            a->keys[1 + k] = a->keys[1];
            a->children[1 + k] = a->children[1];
            a->keys[k] = c->keys[s];
            a->children[k] = a->children[0];
            for (std::int16_t j = static_cast<std::int16_t>(k - 1); j >= 1; --j) {
                a->keys[j] = b->keys[m - k + 1 + j];
                a->children[j] = b->children[m - k + 1 + j];
            }
            a->children[0] = b->children[m - k + 1];
            c->keys[s] = b->keys[m - k + 1];
            b->count = static_cast<std::int16_t>(m - k);
            a->count = static_cast<std::int16_t>(1 + k);
            tooSmall = false;
        } else {
            b->keys[3] = c->keys[s];
            b->children[3] = a->children[0];
            b->keys[4] = a->keys[1];
            b->children[4] = a->children[1];
            b->count = kMaxKeys;
            --c->count;
            tooSmall = c->count < kHalfPage;
            delete a;
        }
    }
};

// The cursors, as tree/TreeCursor.h had them.

// One page in a cursor's queue or on its stack.
template <class Key>
struct CursorEntry {
    using Page = typename Mirvak<Key>::Page;

    CursorEntry(const Page* p, std::int16_t lvl) : page(p), level(lvl) {}

    const Page* page;             // the page this entry stands for, not owned
    std::int16_t index = 0;       // 0: not entered yet (read as 1); 1..count: the current key; count + 1: last branch under way (in order)
    std::int16_t level;           // depth of page below the root page
    CursorEntry* next = nullptr;  // toward the tail of the queue or the bottom of the stack; null for the last
};

template <class Key>
class TreeCursor {
public:
    using Tree = Mirvak<Key>;
    using Page = typename Tree::Page;
    using Entry = CursorEntry<Key>;

    explicit TreeCursor(const Tree* walked) : tree(walked), head(nullptr) {}
    TreeCursor(const TreeCursor&) = delete;
    TreeCursor& operator=(const TreeCursor&) = delete;

    // Positions the cursor on the first key, or at its end for an empty tree.
    virtual void Start() = 0;
    // Moves to the next key, or to the end after the last one.
    virtual void Next() = 0;

    virtual ~TreeCursor()
    {
        while (head != nullptr) {
            Entry* e = head;
            head = e->next;
            delete e;
        }
    }

    bool AtEnd() const { return head == nullptr; }

    // The current key, a reference into its page. Only called while not at
    // the end.
    const Key& CurrentKey()
    {
        if (head->index == 0)
            head->index = 1;
        return head->page->keys[head->index];
    }

    // The level of the current key's page, or -1 at the end.
    std::int16_t CurrentLevel() const { return head != nullptr ? head->level : std::int16_t{-1}; }

protected:
    const Tree* tree;  // the tree walked, not owned
    Entry* head;       // the current entry: front of the queue or top of the stack; null at the end
};

template <class Key>
class LevelOrderCursor : public TreeCursor<Key> {
public:
    using typename TreeCursor<Key>::Page;
    using typename TreeCursor<Key>::Entry;
    using TreeCursor<Key>::TreeCursor;

    void Start() override
    {
        const Page* root = this->tree->root;
        if (root == nullptr || root->count <= 0)
            return;
        this->head = tail = new Entry(root, 0);
        Next();
    }

    void Next() override
    {
        Entry* e = this->head;
        if (e == nullptr)
            return;

        // Each child is queued as the cursor passes the gap it hangs from.
        const std::int16_t i = e->index;
        if (const Page* child = e->page->children[i]) {
            Entry* queued = new Entry(child, static_cast<std::int16_t>(e->level + 1));
            tail->next = queued;
            tail = queued;
        }
        if (e->page->count > i) {
            ++e->index;
            return;
        }

        // Past the page's last key: leave the page and enter the next one.
        this->head = e->next;
        delete e;
        Next();
    }

protected:
    Entry* tail = nullptr;  // the back of the queue; meaningful only while head is not null
};

template <class Key>
class InOrderCursor : public TreeCursor<Key> {
public:
    using typename TreeCursor<Key>::Page;
    using typename TreeCursor<Key>::Entry;
    using TreeCursor<Key>::TreeCursor;

    void Start() override
    {
        const Page* root = this->tree->root;
        if (root == nullptr || root->count <= 0)
            return;
        this->head = new Entry(root, 0);
        PushLeftSpine(root, 0, 1);
    }

    void Next() override
    {
        Entry* e = this->head;
        if (e == nullptr)
            return;

        const std::int16_t i = static_cast<std::int16_t>((e->index == 0 ? 1 : e->index) + 1);
        e->index = i;
        const Page* page = e->page;
        const std::int16_t c = page->count;

        if (i <= c) {
            // The branch between the key just handed out and keys[i]; none
            // in a leaf, where the next key is keys[i] itself.
            if (const Page* branch = page->children[i - 1])
                PushSpineFrom(branch, static_cast<std::int16_t>(e->level + 1));
            return;
        }
        if (i == c + 1) {
            if (const Page* branch = page->children[c]) {
                // The branch right of the last key; e stays below it.
                PushSpineFrom(branch, static_cast<std::int16_t>(e->level + 1));
                return;
            }
        }

        // Done with this page: drop it and every ancestor whose last branch
        // this was. The entry then on top names the next key.
        while (this->head != nullptr && this->head->index > this->head->page->count) {
            Entry* done = this->head;
            this->head = done->next;
            delete done;
        }
    }

protected:
    // Pushes page->children[index] and then children[0] of every page below
    // it down to a leaf, the leaf ending on top.
    void PushLeftSpine(const Page* page, std::int16_t index, std::int16_t level)
    {
        if (page == nullptr || page->count <= 0)
            return;
        if (const Page* child = page->children[index])
            PushSpineFrom(child, level);
    }

    // Pushes `child` at `level` and then children[0] of every page below it
    // down to a leaf.
    void PushSpineFrom(const Page* child, std::int16_t level)
    {
        for (;;) {
            Entry* pushed = new Entry(child, level);
            pushed->next = this->head;
            this->head = pushed;
            if (child->count <= 0)
                return;
            const Page* below = child->children[0];
            if (below == nullptr)
                return;
            // The branches right of `below` are walked next, one after the
            // other: their pages are fetched ahead.
            for (std::int16_t i = 1; i <= child->count; ++i)
                PrefetchPage(child->children[i]);
            child = below;
            ++level;
        }
    }
};


template <class Key>
void Mirvak<Key>::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const std::uint32_t n = root != nullptr ? static_cast<std::uint32_t>(CountKeys(root)) : 0;
        ar << n;
        InOrderCursor<Key> cursor(this);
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

}  // namespace fixed
