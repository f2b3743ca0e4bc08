/*
 * Turns a walk over a tree into numbered text lines. ForEachContentsLine drives either cursor
 * through the common TreeCursor interface and passes each line to a callback, which ContentsLines
 * uses to collect them.
 */
#include "view/ContentsListing.h"

#include <cstdio>
#include <memory>

#include "tree/TreeCursor.h"

std::string FormatContentsLine(long number, unsigned key, unsigned level)
{
    char line[64];
    // With a 64-bit long and 32-bit unsigned the text has at most 45 characters, so it fits and n
    // is its length: 3, 7, 0 give "3: 7 (0)".
    const int n = std::snprintf(line, sizeof line, "%ld: %u (%u)", number, key, level);
    return std::string(line, static_cast<std::size_t>(n));
}

void ForEachContentsLine(const Mirvak<std::uint16_t>& tree, bool levelOrder,
                         const std::function<void(const std::string&)>& add)
{
    std::unique_ptr<TreeCursor<std::uint16_t>> cursor;
    if (levelOrder)
        cursor = std::make_unique<LevelOrderCursor<std::uint16_t>>(&tree);
    else
        cursor = std::make_unique<InOrderCursor<std::uint16_t>>(&tree);

    long number = 0;
    cursor->Start();
    while (!cursor->AtEnd()) {
        ++number;
        // The level is never negative here: -1 only stands for the end.
        const unsigned level = static_cast<unsigned>(cursor->CurrentLevel());
        // Built before Next(), which moves the cursor off this key.
        const std::string line = FormatContentsLine(number, cursor->CurrentKey(), level);
        cursor->Next();
        add(line);
    }
}

std::vector<std::string> ContentsLines(const Mirvak<std::uint16_t>& tree, bool levelOrder)
{
    std::vector<std::string> lines;
    ForEachContentsLine(tree, levelOrder, [&lines](const std::string& line) { lines.push_back(line); });
    return lines;
}
