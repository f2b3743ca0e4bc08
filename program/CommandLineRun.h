// The run without a window: carries out a plan of the command line.
#pragma once

#include "program/CommandLine.h"

// Exit statuses.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;     // a file could not be opened or saved, or output failed
inline constexpr int kExitUsageError = 2;  // the command line itself is wrong

// Carries out `plan`: opens its file, then each step in order; the listing
// goes to standard output, messages to standard error, each beginning with
// "mirvak: ". A missing key to remove is reported and the run goes on; a file
// that cannot be opened, saved or drawn into ends it with kExitFailure, and
// so does output that cannot be written (every write and the final flush
// are checked). A drawing step needs a QApplication.
int RunCommandLine(const CommandLinePlan& plan);
