/*
 * Turns the counts gathered from a tree into German text, ready to show line by line. The totals
 * come first, then the height, the fill factor and one line for each level from the root down. A
 * tree without keys ends after two lines, so the divisions further down run only when there are
 * levels with pages in them.
 */
#include "view/TreeStatistics.h"

#include <cmath>

#include "view/TreeDrawing.h"

std::string PercentText(double share)
{
    // Rounds to whole tenths of a percent before splitting, so a carry reaches the digits before
    // the comma: 0.9996 becomes 1000 and prints "100,0 %", while 0.677 becomes 677 and prints
    // "67,7 %". The share must not be negative, or the remainder would carry a minus sign of its
    // own.
    const long long tenths = std::llround(share * 1000.0);
    return AfxTr("TreeStatistics", "%1,%2 %").arg(tenths / 10).arg(tenths % 10);
}

std::vector<std::string> StatisticsLines(const TreeStatistics& statistics)
{
    auto number = [](std::size_t n) { return GroupedNumber(static_cast<long long>(n)); };
    std::vector<std::string> lines;
    lines.push_back(AfxTr("TreeStatistics", "Schlüssel: %1").arg(number(statistics.keys)));
    if (statistics.keys == 0) {
        lines.push_back(AfxTr("TreeStatistics", "Der Baum ist leer."));
        return lines;
    }
    lines.push_back(AfxTr("TreeStatistics", "Seiten: %1").arg(number(statistics.pages)));
    const std::size_t height = statistics.levels.size();
    lines.push_back(height == 1 ? AfxTr("TreeStatistics", "Höhe: 1 Ebene").str()
                                : AfxTr("TreeStatistics", "Höhe: %1 Ebenen").arg(number(height)).str());
    // Every page has room for several keys.
    const std::string fill = PercentText(statistics.Fill());
    lines.push_back(statistics.keys == 1
                        ? AfxTr("TreeStatistics", "Füllgrad: %1 (1 Schlüssel auf %2 Plätzen)").arg(fill).arg(number(statistics.room)).str()
                        : AfxTr("TreeStatistics", "Füllgrad: %1 (%2 Schlüssel auf %3 Plätzen)")
                              .arg(fill)
                              .arg(number(statistics.keys))
                              .arg(number(statistics.room))
                              .str());
    const auto room = static_cast<double>(statistics.pageRoom);
    for (std::size_t d = 0; d < statistics.levels.size(); ++d) {
        const LevelStatistics& level = statistics.levels[d];
        // The level's keys against the room in its pages: 5 keys on 2 pages of 4 give 5 / 8 =
        // 0.625, printed as "62,5 %".
        const std::string levelFill = PercentText(static_cast<double>(level.keys) / (static_cast<double>(level.pages) * room));
        // One key on a level only in a root of one key.
        if (level.keys == 1)
            lines.push_back(AfxTr("TreeStatistics", "Ebene %1: 1 Seite, 1 Schlüssel, Füllgrad %2").arg(d).arg(levelFill));
        else if (level.pages == 1)
            lines.push_back(AfxTr("TreeStatistics", "Ebene %1: 1 Seite, %2 Schlüssel, Füllgrad %3")
                                .arg(d)
                                .arg(number(level.keys))
                                .arg(levelFill));
        else
            lines.push_back(AfxTr("TreeStatistics", "Ebene %1: %2 Seiten, %3 Schlüssel, Füllgrad %4")
                                .arg(d)
                                .arg(number(level.pages))
                                .arg(number(level.keys))
                                .arg(levelFill));
    }
    return lines;
}
