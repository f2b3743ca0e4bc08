// The program's script interface: edits a tree from the command line and
// prints its listing, without a window.
#pragma once

#include <QStringList>

class QTextStream;

// Carries out `arguments` (the program name first): the --insert and
// --remove options in the order given, then the --list output. Writes the
// output to `out` and messages to `err`; returns the exit status: 0 on
// success, 2 for a usage error, in which case nothing is printed to `out`.
int RunHeadless(const QStringList& arguments, QTextStream& out, QTextStream& err);
