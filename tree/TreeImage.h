// A tree's shape in few bytes, and the tree made again from it exactly in
// that shape. Standard library only.
//
// An image holds the pages level by level, each level from left to right:
// for each page its number of keys, and all keys in that order; a page on
// the last level is a leaf. That is about one byte a page and the keys
// themselves: a tree of 65,536 keys takes some 160 KB, where a sketch
// (TreeSketch.h) takes megabytes.
//
// ImageOf(tree) takes the image of a Mirvak tree; Restore(tree, image) makes
// the tree hold exactly the pages of the image, its root page keeping its
// address and the pages it had standing in for the image's, or, when a page
// cannot be allocated, leaves the tree as it was and throws std::bad_alloc.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

template <class Key>
struct TreeImage {
    std::vector<std::uint8_t> counts;  // each page's keys, level by level
    std::vector<Key> keys;             // all keys, page after page
    std::size_t levels = 0;            // 0 for a tree without a key

    std::size_t Bytes() const { return counts.capacity() + keys.capacity() * sizeof(Key); }
};

template <class Tree>
auto ImageOf(const Tree& tree)
{
    using Page = typename Tree::Page;
    using Key = std::remove_cvref_t<decltype(tree.root->keys[1])>;
    TreeImage<Key> image;
    if (tree.root->count == 0)
        return image;
    std::vector<const Page*> level{tree.root};
    std::vector<const Page*> next;
    std::size_t pages = 0;
    for (;;) {
        ++image.levels;
        pages += level.size();
        next.clear();
        for (const Page* page : level) {
            if (page->children[0] != nullptr) {
                for (int i = 0; i <= page->count; ++i)
                    next.push_back(page->children[i]);
            }
        }
        if (next.empty())
            break;
        level.swap(next);
    }
    image.counts.reserve(pages);
    level.assign(1, tree.root);
    while (!level.empty()) {
        next.clear();
        for (const Page* page : level) {
            image.counts.push_back(static_cast<std::uint8_t>(page->count));
            for (int i = 1; i <= page->count; ++i)
                image.keys.push_back(page->keys[i]);
            if (page->children[0] != nullptr) {
                for (int i = 0; i <= page->count; ++i)
                    next.push_back(page->children[i]);
            }
        }
        level.swap(next);
    }
    image.keys.shrink_to_fit();
    return image;
}

template <class Tree, class Key>
void Restore(Tree& tree, const TreeImage<Key>& image)
{
    using Page = typename Tree::Page;
    if (image.levels == 0) {
        tree.Clear();
        return;
    }
    // The pages the tree has below its root are taken over by the image's
    // pages, and only those it lacks are allocated: a tree made again from
    // one image after another keeps its pages.
    std::vector<Page*> held;
    for (int i = 0; tree.root->count > 0 && i <= tree.root->count && tree.root->children[i] != nullptr; ++i)
        held.push_back(tree.root->children[i]);
    for (std::size_t i = 0; i < held.size(); ++i) {
        const Page* page = held[i];
        for (int c = 0; c <= page->count && page->children[c] != nullptr; ++c)
            held.push_back(page->children[c]);
    }
    const std::size_t needed = image.counts.size() - 1;
    std::vector<std::unique_ptr<Page>> fresh;
    fresh.reserve(needed > held.size() ? needed - held.size() : 0);
    for (std::size_t i = held.size(); i < needed; ++i)
        fresh.push_back(std::make_unique<Page>());
    std::vector<Page*> below;
    below.reserve(needed);
    for (std::size_t i = 0; i < needed; ++i)
        below.push_back(i < held.size() ? held[i] : fresh[i - held.size()].get());

    // Nothing can fail from here on. Level by level, every page takes the
    // next pages not yet given a parent as its children; once every page
    // has one, the rest are the leaves of the last level.
    std::size_t key = 0;
    std::size_t nextChild = 0;  // the index in `below` of the next page to be given a parent
    for (std::size_t p = 0; p < image.counts.size(); ++p) {
        Page* page = p == 0 ? tree.root : below[p - 1];
        *page = Page{};
        page->count = image.counts[p];
        for (int i = 1; i <= page->count; ++i)
            page->keys[i] = image.keys[key++];
        const bool leaf = nextChild + 1 >= image.counts.size();
        if (!leaf) {
            for (int i = 0; i <= page->count; ++i)
                page->children[i] = below[nextChild++];
        }
    }
    // Every page has its parent now: the tree owns them; the pages it held
    // beyond what the image needs go.
    for (std::unique_ptr<Page>& page : fresh)
        static_cast<void>(page.release());
    for (std::size_t i = needed; i < held.size(); ++i)
        delete held[i];
}
