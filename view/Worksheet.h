// Worksheets: a PDF on A4, in German, that sets tasks on small B-trees and
// gives their solutions. First a title with what the sheet was made from;
// then each task ("Aufgabe 3: Füge 47, 12 und 90 ein.") with its starting
// tree drawn and room to draw in; then the solutions ("Lösung zu Aufgabe
// 3"): for each operation every step's sentence, with small pictures before
// and after it where they fit, and the tree it ends with. The same choice,
// seed included, gives the same sheet.
#pragma once

#include <cstdint>
#include <string>

#include "tree/PracticeTasks.h"

struct WorksheetChoice {
    std::uint32_t tasks = 6;          // 1..kMostSheetTasks
    TaskKinds kinds = TaskKinds::Mixed;
    std::uint32_t keys = 10;          // of each starting tree, 1..kTaskMostStartingKeys
    std::uint32_t seed = 0;
    int halfPage = 2;                 // of every tree, 1 to 4
};

inline constexpr std::uint32_t kMostSheetTasks = 50;

// "Einfügen", "Löschen" or "gemischt".
std::string KindsName(TaskKinds kinds);

// Writes the worksheet of `choice` to `path` (a PDF, whatever its name), as
// a save writes; false with `error` set (a German sentence naming the file
// and the reason) when that failed. Needs a QApplication.
bool WriteWorksheet(const WorksheetChoice& choice, const std::string& path, std::string& error);
