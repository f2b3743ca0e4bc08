// AnyTree: a key tree whose half-page size n is chosen at run time, one of
// Mirvak<Key, 1> to Mirvak<Key, 4>. Each n is a tree of its own, a template
// without virtual calls; this is the one place where the program turns the
// n it holds into the type of its tree.
//
// Contract
// - It holds one tree at a time, of HalfPage() n. Visit calls a function
//   with that tree as it is, a Mirvak<Key, n>& (const for a const AnyTree):
//   whatever reads pages (drawing, listing, searching, copying) is a
//   template over the tree, visited once for each use. WithHalfPage does the
//   same for an n alone, calling a function with
//   std::integral_constant<int, n>.
// - The tree of n = 2 is the one given to the constructor (the document's
//   m_tree, the classic tree), or one of its own; it is always there, and
//   while another n is held it stays empty. The trees of the other n exist
//   only while they are held.
// - SetHalfPage rebuilds the tree at the new n: its keys inserted in
//   ascending order into a tree without a key, as opening a file builds it;
//   Build does it with the keys given. Restore makes it hold the pages of
//   an image (TreeImage.h) at the n given. All three are all or nothing:
//   when memory runs out, std::bad_alloc leaves the tree as it was. Swap
//   exchanges the trees of two, without allocating.
// - A change makes every page held before it stale: callers keep no page
//   across one, as with the tree itself.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/Archive.h"
#include "tree/Mirvak.h"
#include "tree/TreeCursor.h"
#include "tree/TreeImage.h"
#include "tree/TreeSketch.h"

class AnyTree {
public:
    using Key = std::uint16_t;
    template <int N>
    using Tree = Mirvak<Key, N>;

    static constexpr int kClassicHalfPage = 2;
    static constexpr int kLeastHalfPage = 1;
    static constexpr int kMostHalfPage = ::kMostHalfPage;

    // A tree of n = 2 without a key, its own.
    AnyTree() : m_ownClassic(std::make_unique<Tree<2>>()), m_classic(m_ownClassic.get()) {}
    // The same in `classic`, which outlives it.
    explicit AnyTree(Tree<2>& classic) : m_classic(&classic) {}
    AnyTree(const AnyTree&) = delete;
    AnyTree& operator=(const AnyTree&) = delete;

    int HalfPage() const { return m_halfPage; }

    template <class F>
    decltype(auto) Visit(F&& f)
    {
        switch (m_halfPage) {
        case 1:
            return f(*m_one);
        case 3:
            return f(*m_three);
        case 4:
            return f(*m_four);
        default:
            return f(*m_classic);
        }
    }

    template <class F>
    decltype(auto) Visit(F&& f) const
    {
        switch (m_halfPage) {
        case 1:
            return f(static_cast<const Tree<1>&>(*m_one));
        case 3:
            return f(static_cast<const Tree<3>&>(*m_three));
        case 4:
            return f(static_cast<const Tree<4>&>(*m_four));
        default:
            return f(static_cast<const Tree<2>&>(*m_classic));
        }
    }

    // The tree held when it is of half-page size N; null otherwise.
    template <int N>
    const Tree<N>* As() const
    {
        return const_cast<AnyTree*>(this)->As<N>();
    }

    template <int N>
    Tree<N>* As()
    {
        if (m_halfPage != N)
            return nullptr;
        if constexpr (N == 2)
            return m_classic;
        else
            return Owned<N>().get();
    }

    // Whether it holds no key.
    bool IsEmpty() const
    {
        return Visit([](const auto& tree) { return tree.root->count == 0; });
    }

    std::int32_t CountKeys() const
    {
        return Visit([](const auto& tree) { return tree.CountKeys(tree.root); });
    }

    // Its keys in ascending order.
    std::vector<Key> Keys() const
    {
        return Visit([](const auto& tree) {
            using Cursor = InOrderCursor<Key, std::remove_cvref_t<decltype(tree)>::kHalfPage>;
            std::vector<Key> keys;
            keys.reserve(static_cast<std::size_t>(tree.CountKeys(tree.root)));
            Cursor cursor(&tree);
            for (cursor.Start(); !cursor.AtEnd(); cursor.Next())
                keys.push_back(cursor.CurrentKey());
            return keys;
        });
    }

    void Clear()
    {
        Visit([](auto& tree) { tree.Clear(); });
    }

    void Serialize(CArchive& ar)
    {
        Visit([&](auto& tree) { tree.Serialize(ar); });
    }

    template <class Observer>
    void Insert(Key key, Observer& observer)
    {
        Visit([&](auto& tree) { tree.Insert(key, observer); });
    }

    template <class Observer>
    bool Remove(Key key, Observer& observer)
    {
        return Visit([&](auto& tree) { return tree.Remove(key, observer); });
    }

    TreeImage<Key> Image() const
    {
        return Visit([](const auto& tree) { return ImageOf(tree); });
    }

    TreeSketch<Key> Sketch() const
    {
        return Visit([](const auto& tree) { return SketchOf(tree); });
    }
    void SketchInto(TreeSketch<Key>& sketch) const
    {
        Visit([&sketch](const auto& tree) { ::SketchInto(tree, sketch); });
    }

    // A tree of half-page size `n` that `keys` were inserted into, in their
    // order, instead of the tree held.
    void Build(int n, const std::vector<Key>& keys)
    {
        WithHalfPage(n, [&](auto size) {
            auto fresh = std::make_unique<Tree<decltype(size)::value>>();
            for (const Key key : keys)
                fresh->Insert(key);
            Take<decltype(size)::value>(std::move(fresh));
        });
    }

    // Rebuilt at half-page size `n` from its keys in ascending order; nothing
    // happens when it is at `n` already.
    void SetHalfPage(int n)
    {
        if (n != m_halfPage)
            Build(n, Keys());
    }

    // The two exchange their trees, sizes and all; the classic trees stay
    // where they are and exchange their pages.
    void Swap(AnyTree& other) noexcept
    {
        std::swap(m_classic->root, other.m_classic->root);
        std::swap(m_one, other.m_one);
        std::swap(m_three, other.m_three);
        std::swap(m_four, other.m_four);
        std::swap(m_halfPage, other.m_halfPage);
    }

    // Holds exactly the pages of `image`, at half-page size `n`.
    void Restore(const TreeImage<Key>& image, int n)
    {
        WithHalfPage(n, [&](auto size) {
            if (n == m_halfPage) {
                Visit([&](auto& tree) {
                    if constexpr (std::remove_cvref_t<decltype(tree)>::kHalfPage == decltype(size)::value)
                        ::Restore(tree, image);
                });
                return;
            }
            auto fresh = std::make_unique<Tree<decltype(size)::value>>();
            ::Restore(*fresh, image);
            Take<decltype(size)::value>(std::move(fresh));
        });
    }

private:
    // `fresh` becomes the tree held; the one held before is emptied or goes.
    // Nothing here allocates.
    template <int N>
    void Take(std::unique_ptr<Tree<N>> fresh) noexcept
    {
        if constexpr (N == 2) {
            // The classic tree keeps its place: it takes the fresh pages.
            std::swap(m_classic->root, fresh->root);
        } else {
            Owned<N>() = std::move(fresh);
        }
        if (m_halfPage != N) {
            switch (m_halfPage) {
            case 1:
                m_one.reset();
                break;
            case 3:
                m_three.reset();
                break;
            case 4:
                m_four.reset();
                break;
            default:
                m_classic->Clear();
                break;
            }
        }
        m_halfPage = N;
    }

    template <int N>
    std::unique_ptr<Tree<N>>& Owned()
    {
        static_assert(N != 2, "the tree of n = 2 is the classic one");
        if constexpr (N == 1)
            return m_one;
        else if constexpr (N == 3)
            return m_three;
        else
            return m_four;
    }

    std::unique_ptr<Tree<2>> m_ownClassic;  // when no classic tree was given
    Tree<2>* m_classic;                     // always there; empty while another n is held
    std::unique_ptr<Tree<1>> m_one;         // each there only while held
    std::unique_ptr<Tree<3>> m_three;
    std::unique_ptr<Tree<4>> m_four;
    int m_halfPage = kClassicHalfPage;
};
