// The program's start, for the window and the run without a window alike.
#pragma once

// Sets up what every run needs (signals, resources, names, the language of
// the texts), reads the command line and runs the window or the command
// line; returns the exit status.
int RunProgram(int argc, char* argv[]);
