#pragma once

// The program from start to end: the command line, the application object, the check of the
// data root, the skin file, the main window and the event loop.

// Runs Quorin; the result is the process's exit code: 0 after a normal close, 1 when a data
// file the program cannot run without is missing.
int RunQuorin(int argc, char** argv);
