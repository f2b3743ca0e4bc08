// Texts of the program that are not in the string table, marked for
// translation as the resources are: read them with AfxResourceText.
#pragma once

#include "framework/core/Translation.h"

// The warning when a key to delete is not in the tree.
inline constexpr char kKeyNotPresentText[] = AFX_TEXT("Resources", "Dieser Schlüssel ist nicht vorhanden!");
