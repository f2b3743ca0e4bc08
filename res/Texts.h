// Texts of the program that are not in the string table.
#pragma once

// The warning when a key to delete is not in the tree.
inline constexpr char kKeyNotPresentText[] = "Dieser Schlüssel ist nicht vorhanden!";
