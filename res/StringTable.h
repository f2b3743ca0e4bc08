// The program's string table: ids and their German texts.
#pragma once

#include <utility>

#include "res/Resource.h"

inline constexpr unsigned AFX_IDS_APP_TITLE = 57344;
inline constexpr unsigned AFX_IDS_IDLEMESSAGE = 57345;

inline constexpr std::pair<unsigned, const char*> kStringTable[] = {
    // The document template: window title, document name, name for File
    // New, file filter, extension, file type id and file type name.
    {IDR_MAINFRAME, "BBaum-Testprogramm\n\nB-Baum\nB-Baum-Dateien (*.MVK)\n.MVK\nMirvak.Document\nMirvak Document"},
    {AFX_IDS_APP_TITLE, "B-Baum"},
    {AFX_IDS_IDLEMESSAGE, "Bereit"},
};
