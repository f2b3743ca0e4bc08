// Which subtrees the overlap-free layout folds: the view's state, not the
// document's; it does not mark the document and is not saved with it.
//
// A page folded or unfolded by hand is known by its keys and its height
// above the leaves, which it keeps when pages split or merge around it and
// when the root splits or gives way: after a change of the tree, a page
// that holds one of those keys at that height keeps the fold (both halves
// of a split page do; a page that moved to another height does not).
//
// Beside the folds by hand: every page from a level down folded
// ("Einklappen ab Ebene"); everything unfolded ("Alles ausklappen"), until
// the focus next moves; and the automatic folding, which the view sets for
// the width of its window: every page from a level down folded but those on
// the way from the root to the focus (the pages the last operation
// changed, the page a search ended on, the pages of the step shown), so
// that the focus is shown with its siblings.
//
// What decides for an inner page, the first that applies: unfolded by
// hand; folded by hand; everything unfolded; on the way to the focus, while
// folding is automatic; the level folded from, while there is one (the
// user's level, which the automatic folding does not fold above); the
// automatic level.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

class FoldState {
public:
    using Path = std::vector<std::int8_t>;  // child slots from the root down

    // By hand: the page of `keys` at `height` above the leaves.
    void FoldByHand(int height, const std::vector<std::uint16_t>& keys);
    void UnfoldByHand(int height, const std::vector<std::uint16_t>& keys);
    bool FoldedByHand(int height, const std::vector<std::uint16_t>& keys) const;
    bool UnfoldedByHand(int height, const std::vector<std::uint16_t>& keys) const;
    // Forgets the folds by hand of the page of `keys` at `height`.
    void ForgetHand(int height, const std::vector<std::uint16_t>& keys);

    // Every page from `level` down folded, the folds by hand forgotten.
    void FoldFromLevel(int level);
    std::optional<int> FoldLevel() const { return m_foldLevel; }
    // Everything unfolded until the focus next moves, the folds by hand and
    // the level forgotten.
    void UnfoldAll();
    bool AllUnfolded() const { return m_allUnfolded; }

    // The automatic folding: whether it is wanted (switched on, it ends
    // "everything unfolded"), and what the view found
    // for its window: the level from which it folds (none: the whole tree
    // fits) and the focus it keeps unfolded.
    void SetAutomatic(bool automatic);
    bool Automatic() const { return m_automatic; }
    void SetAutoLevel(std::optional<int> level);
    std::optional<int> AutoLevel() const { return m_autoLevel; }
    // A focus other than the one before is a new focus: what was unfolded
    // by hand folds again, and "everything unfolded" ends. Returns whether
    // it was new.
    bool SetFocus(std::vector<Path> focus);
    const std::vector<Path>& Focus() const { return m_focus; }

    // Whether the tree is folded automatically now: wanted, not everything
    // unfolded, and a level found.
    bool FoldingAutomatically() const { return m_automatic && !m_allUnfolded && m_autoLevel.has_value(); }
    // Whether anything may fold, or did: folds and unfolds by hand, a level
    // folded from, the automatic folding from a level found.
    bool MayFold() const
    {
        return !m_folded.empty() || !m_unfolded.empty() || m_foldLevel || (m_automatic && !m_allUnfolded && m_autoLevel);
    }

    // Changes with every change of what folds.
    std::uint64_t Revision() const { return m_revision; }
    // Changes with what the user changed: everything but the automatic
    // level and the focus.
    std::uint64_t UserRevision() const { return m_userRevision; }

    // Whether the inner page of `keys` at `level`, `height` above the
    // leaves, is folded; `onFocus`: it lies on the way to the focus.
    template <class Keys>
    bool Folds(const Keys& keys, int level, int height, bool onFocus) const;

private:
    static std::uint32_t Entry(int height, std::uint16_t key)
    {
        return (static_cast<std::uint32_t>(height) << 16) | key;
    }
    template <class Keys>
    static bool AnyIn(const std::unordered_set<std::uint32_t>& set, int height, const Keys& keys);
    // The heights the folds and unfolds by hand are at, a bit each: most
    // pages are at none of them.
    static std::uint64_t HeightBit(int height) { return height >= 0 && height < 64 ? std::uint64_t{1} << height : 0; }
    void UserChanged();

    std::unordered_set<std::uint32_t> m_folded;    // by hand, each key of each page
    std::unordered_set<std::uint32_t> m_unfolded;  // likewise
    std::uint64_t m_foldedHeights = 0;
    std::uint64_t m_unfoldedHeights = 0;
    std::optional<int> m_foldLevel;
    bool m_allUnfolded = false;
    bool m_automatic = true;
    std::optional<int> m_autoLevel;
    std::vector<Path> m_focus;
    std::uint64_t m_revision = 0;
    std::uint64_t m_userRevision = 0;
};

template <class Keys>
bool FoldState::AnyIn(const std::unordered_set<std::uint32_t>& set, int height, const Keys& keys)
{
    if (set.empty())
        return false;
    for (const std::uint16_t key : keys) {
        if (set.count(Entry(height, key)) != 0)
            return true;
    }
    return false;
}

template <class Keys>
bool FoldState::Folds(const Keys& keys, int level, int height, bool onFocus) const
{
    if ((m_unfoldedHeights & HeightBit(height)) != 0 && AnyIn(m_unfolded, height, keys))
        return false;
    if ((m_foldedHeights & HeightBit(height)) != 0 && AnyIn(m_folded, height, keys))
        return true;
    if (m_allUnfolded)
        return false;
    if (m_automatic && onFocus)
        return false;
    if (m_foldLevel)
        return level >= *m_foldLevel;
    return m_automatic && m_autoLevel && level >= *m_autoLevel;
}

// The rule of `state` for the tree below `root`, as LayOutTidy asks it:
// `Pages` as the drawing knows them (TreeDrawing.h).
template <class Pages, class P>
class FoldRule {
public:
    FoldRule(const FoldState& state, P root) : m_state(state)
    {
        for (P page = root; page != nullptr && Pages::Count(page) > 0; page = Pages::Child(page, 0)) {
            ++m_height;
            if (Pages::IsLeaf(page))
                break;
        }
        // The pages on the way to the focus, the focus itself included.
        for (const FoldState::Path& path : state.Focus()) {
            P page = root;
            if (page == nullptr || Pages::Count(page) == 0)
                break;
            m_focus.push_back(page);
            for (const std::int8_t slot : path) {
                if (Pages::IsLeaf(page) || slot < 0 || slot > Pages::Count(page))
                    break;
                page = Pages::Child(page, slot);
                m_focus.push_back(page);
            }
        }
        std::sort(m_focus.begin(), m_focus.end());
    }

    bool operator()(P page, int level) const
    {
        KeysOf keys{page};
        return m_state.Folds(keys, level, m_height - 1 - level, std::binary_search(m_focus.begin(), m_focus.end(), page));
    }

    // Whether `page` lies on the way to the focus while the tree is folded
    // around it: the layout centres the rows around that way.
    bool OnFocus(P page) const
    {
        return m_state.FoldingAutomatically() && std::binary_search(m_focus.begin(), m_focus.end(), page);
    }

    int Height() const { return m_height; }

    // The rule for the subtree of a page at `level`, laid out alone with
    // that page at level 0.
    struct Below {
        const FoldRule& rule;
        int level;
        bool operator()(P page, int below) const { return rule(page, below + level); }
        bool OnFocus(P page) const { return rule.OnFocus(page); }
    };
    Below From(int level) const { return Below{*this, level}; }

private:
    // The keys of a page, as a range.
    struct KeysOf {
        P page;
        struct Iterator {
            P page;
            int i;
            std::uint16_t operator*() const { return static_cast<std::uint16_t>(Pages::Key(page, i)); }
            Iterator& operator++()
            {
                ++i;
                return *this;
            }
            bool operator==(const Iterator& other) const { return i == other.i; }
        };
        Iterator begin() const { return {page, 0}; }
        Iterator end() const { return {page, Pages::Count(page)}; }
    };

    const FoldState& m_state;
    std::vector<P> m_focus;
    int m_height = 0;
};
