// Keys as the program writes them: a page's keys in brackets, "[10 20 30]",
// the keys separated by one space, "[]" for none. Every bracketed list of
// keys that the program shows (steps, searches, sketches, the command line's
// paths) is made here.
//
// Also the keys of a page copy (PageKeys) as a plain list, for the step
// texts and sketches that compare and combine them, and keys as a list in
// words, for the sentences of steps and tasks.
//
// Standard library only; Key needs std::to_string.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/core/Translation.h"
#include "tree/TreeObserver.h"

// The `count` keys at `keys`, in brackets.
template <class Key>
std::string BracketedKeys(const Key* keys, std::size_t count)
{
    std::string out = "[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            out += ' ';
        out += std::to_string(keys[i]);
    }
    out += ']';
    return out;
}

template <class Key>
std::string BracketedKeys(const std::vector<Key>& keys)
{
    return BracketedKeys(keys.data(), keys.size());
}

template <class Key>
std::string BracketedKeys(const PageKeys<Key>& page)
{
    return BracketedKeys(page.keys.data(), static_cast<std::size_t>(page.count));
}

// The keys of `page` in order.
template <class Key>
std::vector<Key> KeyListOf(const PageKeys<Key>& page)
{
    return std::vector<Key>(page.keys.begin(), page.keys.begin() + page.count);
}

// Keys as a list in words: "40", "40 und 45", "40, 45 und 50".
template <class Key>
std::string KeysInWords(const std::vector<Key>& keys)
{
    if (keys.empty())
        return {};
    std::string out = std::to_string(keys.front());
    for (std::size_t i = 1; i + 1 < keys.size(); ++i)
        out += ", " + std::to_string(keys[i]);
    if (keys.size() == 1)
        return out;
    return AfxTr("KeyList", "%1 und %2").arg(out).arg(std::to_string(keys.back()));
}
