/*
 * Records what the user and the view want folded, and counts the changes so that a reader can
 * compare revisions instead of contents. Folds and unfolds by hand lie in two sets with an entry
 * per key, beside a mask of the heights used; the whole-tree commands empty both sets and put a
 * level or a flag in their place. UserChanged raises both counters, SetAutoLevel the general one
 * alone.
 */
#include "view/FoldState.h"

#include <utility>

void FoldState::UserChanged()
{
    ++m_revision;
    ++m_userRevision;
}

void FoldState::FoldByHand(int height, const std::vector<std::uint16_t>& keys)
{
    // Moving the entry from one set to the other keeps it from standing in both, where the unfold
    // would win.
    for (const std::uint16_t key : keys) {
        m_unfolded.erase(Entry(height, key));
        m_folded.insert(Entry(height, key));
    }
    m_foldedHeights |= HeightBit(height);
    UserChanged();
}

void FoldState::UnfoldByHand(int height, const std::vector<std::uint16_t>& keys)
{
    for (const std::uint16_t key : keys) {
        m_folded.erase(Entry(height, key));
        m_unfolded.insert(Entry(height, key));
    }
    m_unfoldedHeights |= HeightBit(height);
    UserChanged();
}

void FoldState::ForgetHand(int height, const std::vector<std::uint16_t>& keys)
{
    bool forgotten = false;
    for (const std::uint16_t key : keys) {
        // The erase stands left of the ||, so it runs for each key even after one was found. The
        // height bits stay set, which costs Folds no more than a lookup.
        forgotten = m_folded.erase(Entry(height, key)) != 0 || forgotten;
        forgotten = m_unfolded.erase(Entry(height, key)) != 0 || forgotten;
    }
    if (forgotten)
        UserChanged();
}

bool FoldState::FoldedByHand(int height, const std::vector<std::uint16_t>& keys) const
{
    return AnyIn(m_folded, height, keys);
}

bool FoldState::UnfoldedByHand(int height, const std::vector<std::uint16_t>& keys) const
{
    return AnyIn(m_unfolded, height, keys);
}

void FoldState::FoldFromLevel(int level)
{
    m_folded.clear();
    m_unfolded.clear();
    m_foldedHeights = 0;
    m_unfoldedHeights = 0;
    m_foldLevel = std::max(0, level);
    m_allUnfolded = false;
    UserChanged();
}

void FoldState::UnfoldAll()
{
    m_folded.clear();
    m_unfolded.clear();
    m_foldedHeights = 0;
    m_unfoldedHeights = 0;
    m_foldLevel.reset();
    m_allUnfolded = true;
    UserChanged();
}

void FoldState::SetAutomatic(bool automatic)
{
    if (automatic == m_automatic)
        return;
    m_automatic = automatic;
    // Switched on, it folds at once.
    if (automatic)
        m_allUnfolded = false;
    UserChanged();
}

void FoldState::SetAutoLevel(std::optional<int> level)
{
    if (level == m_autoLevel)
        return;
    m_autoLevel = level;
    ++m_revision;
}

bool FoldState::SetFocus(std::vector<Path> focus)
{
    if (focus == m_focus)
        return false;
    m_focus = std::move(focus);
    // Folds by hand outlive a new focus; unfolds do not.
    m_unfolded.clear();
    m_unfoldedHeights = 0;
    m_allUnfolded = false;
    UserChanged();
    return true;
}
