// Cursors that hand out every key of a Mirvak tree once, one key per step,
// together with the level of the page that holds it (the root page is 0).
// They walk trees of every half-page size N, 2 unless given.
//
// Contract
// - LevelOrderCursor walks breadth first: level by level, the pages of a
//   level from left to right, the keys of a page from keys[1] to keys[count].
//   InOrderCursor walks in order, which is ascending key order.
// - Use: construct on a tree, Start once, then while !AtEnd() read
//   CurrentKey() and CurrentLevel() and call Next(). Next at the end does
//   nothing. A cursor may be destroyed at any point and frees what it holds.
// - Neither cursor recurses over the tree: each keeps a list of entries, one
//   per page it is on or has queued, allocated one at a time with new (a
//   queue for level order, a stack for in order). The in-order stack holds
//   at most one entry per level.
// - A cursor only reads the tree, and the tree must not change between
//   Start and the cursor's end or destruction.
// - A failed allocation throws std::bad_alloc out of Start or Next; every
//   entry is linked into the list as soon as it is made, so the cursor can
//   still be destroyed and frees all of them.
#pragma once

#include <cstdint>

#include "tree/Mirvak.h"

// One page in a cursor's queue or on its stack.
template <class Key, int N = 2>
struct CursorEntry {
    using Page = typename Mirvak<Key, N>::Page;

    CursorEntry(const Page* p, std::int16_t lvl) : page(p), level(lvl) {}

    const Page* page;             // the page this entry stands for, not owned
    std::int16_t index = 0;       // 0: not entered yet (read as 1); 1..count: the current key; count + 1: last branch under way (in order)
    std::int16_t level;           // depth of page below the root page
    CursorEntry* next = nullptr;  // toward the tail of the queue or the bottom of the stack; null for the last
};

template <class Key, int N = 2>
class TreeCursor {
public:
    using Tree = Mirvak<Key, N>;
    using Page = typename Tree::Page;
    using Entry = CursorEntry<Key, N>;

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

template <class Key, int N = 2>
class LevelOrderCursor : public TreeCursor<Key, N> {
public:
    using typename TreeCursor<Key, N>::Page;
    using typename TreeCursor<Key, N>::Entry;
    using TreeCursor<Key, N>::TreeCursor;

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

// (N is 2 unless given: see the declaration in tree/Mirvak.h.)
template <class Key, int N>
class InOrderCursor : public TreeCursor<Key, N> {
public:
    using typename TreeCursor<Key, N>::Page;
    using typename TreeCursor<Key, N>::Entry;
    using TreeCursor<Key, N>::TreeCursor;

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
