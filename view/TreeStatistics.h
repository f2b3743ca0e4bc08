// What a teacher reads off a tree ("Baum-Statistik"): its keys, pages and
// height, the pages and keys of each level, and the fill factor, the keys
// against the room in the pages (2n keys a page, for a tree of any
// half-page size n).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tree/Mirvak.h"

struct LevelStatistics {
    std::size_t pages = 0;
    std::size_t keys = 0;
};

struct TreeStatistics {
    std::size_t keys = 0;
    std::size_t pages = 0;              // pages holding keys; an empty tree has none
    std::size_t room = 0;               // keys its pages could hold
    std::size_t pageRoom = 0;           // keys one page can hold, 2n
    std::vector<LevelStatistics> levels;  // from the root down; as many as the tree is high

    // Keys against room, 0 to 1; 0 for an empty tree.
    double Fill() const { return room == 0 ? 0.0 : static_cast<double>(keys) / static_cast<double>(room); }
};

template <int N>
TreeStatistics StatisticsOf(const Mirvak<std::uint16_t, N>& tree)
{
    using Page = typename Mirvak<std::uint16_t, N>::Page;
    TreeStatistics statistics;
    statistics.pageRoom = static_cast<std::size_t>(Mirvak<std::uint16_t, N>::kMaxKeys);
    if (tree.root == nullptr || tree.root->count == 0)
        return statistics;
    std::vector<const Page*> level{tree.root};
    while (!level.empty()) {
        LevelStatistics& row = statistics.levels.emplace_back();
        std::vector<const Page*> next;
        for (const Page* page : level) {
            ++row.pages;
            row.keys += static_cast<std::size_t>(page->count);
            if (page->children[0] == nullptr)
                continue;
            for (int i = 0; i <= page->count; ++i)
                next.push_back(page->children[i]);
        }
        statistics.pages += row.pages;
        statistics.keys += row.keys;
        level = std::move(next);
    }
    statistics.room = statistics.pages * statistics.pageRoom;
    return statistics;
}

// The statistics in German, one line each:
//   Schlüssel: 1.234
//   Seiten: 456
//   Höhe: 5 Ebenen
//   Füllgrad: 67,7 % (1.234 Schlüssel auf 1.824 Plätzen)
//   Ebene 0: 1 Seite, 2 Schlüssel, Füllgrad 50,0 %
//   ...
std::vector<std::string> StatisticsLines(const TreeStatistics& statistics);

// A share of 0 to 1 in percent with one decimal, German: "67,7 %".
std::string PercentText(double share);
