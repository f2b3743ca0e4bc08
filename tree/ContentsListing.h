// The lines of the contents listing: every key of a tree with its running
// number and the level of its page, in level order or in order, walked with
// the tree's cursors. Standard library only, like the tree.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tree/Mirvak.h"
#include "tree/TreeCursor.h"

// One line, formatted "%ld: %u (%u)" from the running number (1 for the
// first line), the key and the level of the key's page.
inline std::string FormatContentsLine(long number, unsigned key, unsigned level)
{
    char line[64];
    const int n = std::snprintf(line, sizeof line, "%ld: %u (%u)", number, key, level);
    return std::string(line, static_cast<std::size_t>(n));
}

// Hands each line of the listing of `tree` to `add`, first line first,
// walking it with a level-order cursor when `levelOrder` is set and with an
// in-order cursor otherwise.
template <int N>
void ForEachContentsLine(const Mirvak<std::uint16_t, N>& tree, bool levelOrder,
                         const std::function<void(const std::string&)>& add)
{
    std::unique_ptr<TreeCursor<std::uint16_t, N>> cursor;
    if (levelOrder)
        cursor = std::make_unique<LevelOrderCursor<std::uint16_t, N>>(&tree);
    else
        cursor = std::make_unique<InOrderCursor<std::uint16_t, N>>(&tree);

    long number = 0;
    cursor->Start();
    while (!cursor->AtEnd()) {
        ++number;
        // The level is never negative here: -1 only stands for the end.
        const unsigned level = static_cast<unsigned>(cursor->CurrentLevel());
        const std::string line = FormatContentsLine(number, cursor->CurrentKey(), level);
        cursor->Next();
        add(line);
    }
}

// The whole listing of `tree`, as ForEachContentsLine gives it.
template <int N>
std::vector<std::string> ContentsLines(const Mirvak<std::uint16_t, N>& tree, bool levelOrder)
{
    std::vector<std::string> lines;
    ForEachContentsLine(tree, levelOrder, [&lines](const std::string& line) { lines.push_back(line); });
    return lines;
}
