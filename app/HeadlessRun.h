// The program's script interface: edits a tree from the command line and
// prints its listing, without a window.
#pragma once

#include <QStringList>

class QTextStream;

// Carries out `arguments` (the program name first): opens the file named,
// applies the --insert and --remove options in the order given, then saves
// (--save), draws (--export, which needs a QApplication) and lists (--list). Writes the listing to `out` and messages to
// `err`; returns the exit status: 0 on success, 1 when a file could not be
// opened or saved, 2 for a usage error. After a usage error nothing is
// printed to `out` and no file is written.
int RunHeadless(const QStringList& arguments, QTextStream& out, QTextStream& err);

// Whether `arguments` ask for the run without a window: any option but the
// window's own --print FILE and --print-to PRINTER FILE.
bool IsHeadlessRun(const QStringList& arguments);

// Whether they ask for a drawing, which needs a QApplication.
bool NeedsDrawing(const QStringList& arguments);
