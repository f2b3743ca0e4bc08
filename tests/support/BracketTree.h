// Trees written as text, for tests: a page is its keys in square brackets,
// followed by its children in parentheses, children[0] first.
//
//   [30] ([10 20] [40 50 60])   a root holding 30 above two leaves
//   []                          the empty tree
//
// Parse builds pages with new, as the tree does, so a tree can take them over
// and free them itself; it builds the pages of the classic tree unless told
// another half-page size N (Parse<1>(...)), and Assign those of the tree it
// is given.
#pragma once

#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tree/Mirvak.h"

namespace treetext {

template <int N>
using TreeOf = Mirvak<std::uint16_t, N>;

namespace detail {

inline void SkipSpace(std::string_view& s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
}

inline void Expect(std::string_view& s, char c)
{
    SkipSpace(s);
    if (s.empty() || s.front() != c)
        throw std::invalid_argument(std::string("expected '") + c + "' at: " + std::string(s));
    s.remove_prefix(1);
}

template <class Page>
void FreePages(Page* p)
{
    if (p == nullptr)
        return;
    for (int i = 0; i <= p->count; ++i)
        FreePages(p->children[i]);
    delete p;
}

template <int N>
typename TreeOf<N>::Page* ParsePage(std::string_view& s)
{
    using Page = typename TreeOf<N>::Page;
    Expect(s, '[');
    Page* page = new Page;
    try {
        for (;;) {
            SkipSpace(s);
            if (!s.empty() && s.front() == ']')
                break;
            unsigned long value = 0;
            std::size_t digits = 0;
            while (digits < s.size() && std::isdigit(static_cast<unsigned char>(s[digits]))) {
                value = value * 10 + static_cast<unsigned long>(s[digits] - '0');
                if (value > 65535)
                    throw std::invalid_argument("key out of range: " + std::string(s));
                ++digits;
            }
            if (digits == 0)
                throw std::invalid_argument("expected a key at: " + std::string(s));
            if (page->count == TreeOf<N>::kMaxKeys)
                throw std::invalid_argument("more than " + std::to_string(TreeOf<N>::kMaxKeys) + " keys in a page");
            ++page->count;
            page->keys[page->count] = static_cast<std::uint16_t>(value);
            s.remove_prefix(digits);
        }
        s.remove_prefix(1);
        SkipSpace(s);
        if (!s.empty() && s.front() == '(') {
            s.remove_prefix(1);
            for (int i = 0; i <= page->count; ++i)
                page->children[i] = ParsePage<N>(s);
            Expect(s, ')');
        }
    } catch (...) {
        FreePages(page);
        throw;
    }
    return page;
}

}  // namespace detail

// The pages written in `text`; throws std::invalid_argument when it is not
// one well-formed page with count + 1 children or none.
template <int N = 2>
typename TreeOf<N>::Page* Parse(std::string_view text)
{
    typename TreeOf<N>::Page* page = detail::ParsePage<N>(text);
    detail::SkipSpace(text);
    if (!text.empty()) {
        detail::FreePages(page);
        throw std::invalid_argument("trailing text: " + std::string(text));
    }
    return page;
}

// Replaces every page of `tree` with the pages written in `text`.
template <int N>
void Assign(TreeOf<N>& tree, std::string_view text)
{
    typename TreeOf<N>::Page* parsed = Parse<N>(text);
    tree.Clear();
    delete tree.root;
    tree.root = parsed;
}

template <class Page>
std::string Print(const Page* page)
{
    std::string out = "[";
    for (int i = 1; i <= page->count; ++i) {
        if (i > 1)
            out += ' ';
        out += std::to_string(page->keys[i]);
    }
    out += ']';
    if (page->count > 0 && page->children[0] != nullptr) {
        out += " (";
        for (int i = 0; i <= page->count; ++i) {
            if (i > 0)
                out += ' ';
            out += Print(page->children[i]);
        }
        out += ')';
    }
    return out;
}

template <int N>
std::string Print(const TreeOf<N>& tree)
{
    return Print(tree.root);
}

}  // namespace treetext
