// Trees written as text, for tests: a page is its keys in square brackets,
// followed by its children in parentheses, children[0] first.
//
//   [30] ([10 20] [40 50 60])   a root holding 30 above two leaves
//   []                          the empty tree
//
// Parse builds pages with new, as the tree does, so a tree can take them over
// and free them itself.
#pragma once

#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tree/Mirvak.h"

namespace treetext {

using Tree = Mirvak<std::uint16_t>;
using Page = Tree::Page;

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

inline void FreePages(Page* p)
{
    if (p == nullptr)
        return;
    for (int i = 0; i <= p->count; ++i)
        FreePages(p->children[i]);
    delete p;
}

inline Page* ParsePage(std::string_view& s)
{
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
            if (page->count == Tree::kMaxKeys)
                throw std::invalid_argument("more than four keys in a page");
            ++page->count;
            page->keys[page->count] = static_cast<std::uint16_t>(value);
            s.remove_prefix(digits);
        }
        s.remove_prefix(1);
        SkipSpace(s);
        if (!s.empty() && s.front() == '(') {
            s.remove_prefix(1);
            for (int i = 0; i <= page->count; ++i)
                page->children[i] = ParsePage(s);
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
inline Page* Parse(std::string_view text)
{
    Page* page = detail::ParsePage(text);
    detail::SkipSpace(text);
    if (!text.empty()) {
        detail::FreePages(page);
        throw std::invalid_argument("trailing text: " + std::string(text));
    }
    return page;
}

// Replaces every page of `tree` with the pages written in `text`.
inline void Assign(Tree& tree, std::string_view text)
{
    Page* parsed = Parse(text);
    tree.Clear();
    delete tree.root;
    tree.root = parsed;
}

inline std::string Print(const Page* page)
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

inline std::string Print(const Tree& tree) { return Print(tree.root); }

}  // namespace treetext
