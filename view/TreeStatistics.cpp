#include "view/TreeStatistics.h"

#include <cmath>

#include "view/TreeDrawing.h"

TreeStatistics StatisticsOf(const Mirvak<std::uint16_t>& tree)
{
    using Page = Mirvak<std::uint16_t>::Page;
    TreeStatistics statistics;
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
            for (std::int16_t i = 0; i <= page->count; ++i)
                next.push_back(page->children[i]);
        }
        statistics.pages += row.pages;
        statistics.keys += row.keys;
        level = std::move(next);
    }
    statistics.room = statistics.pages * static_cast<std::size_t>(Mirvak<std::uint16_t>::kMaxKeys);
    return statistics;
}

std::string PercentText(double share)
{
    const long long tenths = std::llround(share * 1000.0);
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " %";
}

std::vector<std::string> StatisticsLines(const TreeStatistics& statistics)
{
    auto count = [](std::size_t n, const char* one, const char* many) {
        return GroupedNumber(static_cast<long long>(n)) + " " + (n == 1 ? one : many);
    };
    std::vector<std::string> lines;
    lines.push_back("Schlüssel: " + GroupedNumber(static_cast<long long>(statistics.keys)));
    if (statistics.keys == 0) {
        lines.emplace_back("Der Baum ist leer.");
        return lines;
    }
    lines.push_back("Seiten: " + GroupedNumber(static_cast<long long>(statistics.pages)));
    lines.push_back("Höhe: " + count(statistics.levels.size(), "Ebene", "Ebenen"));
    lines.push_back("Füllgrad: " + PercentText(statistics.Fill()) + " (" + count(statistics.keys, "Schlüssel", "Schlüssel") +
                    " auf " + count(statistics.room, "Platz", "Plätzen") + ")");
    const auto room = static_cast<double>(Mirvak<std::uint16_t>::kMaxKeys);
    for (std::size_t d = 0; d < statistics.levels.size(); ++d) {
        const LevelStatistics& level = statistics.levels[d];
        lines.push_back("Ebene " + std::to_string(d) + ": " + count(level.pages, "Seite", "Seiten") + ", " +
                        count(level.keys, "Schlüssel", "Schlüssel") + ", Füllgrad " +
                        PercentText(static_cast<double>(level.keys) / (static_cast<double>(level.pages) * room)));
    }
    return lines;
}
