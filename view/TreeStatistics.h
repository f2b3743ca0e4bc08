// What a teacher reads off a tree ("Baum-Statistik"): its keys, pages and
// height, the pages and keys of each level, and the fill factor, the keys
// against the room in the pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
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
    std::vector<LevelStatistics> levels;  // from the root down; as many as the tree is high

    // Keys against room, 0 to 1; 0 for an empty tree.
    double Fill() const { return room == 0 ? 0.0 : static_cast<double>(keys) / static_cast<double>(room); }
};

TreeStatistics StatisticsOf(const Mirvak<std::uint16_t>& tree);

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
