#pragma once

// The program from start to end: the command line, the application object, the check of the
// data root, the skin file, the main window and the event loop.

#include <functional>

class CMainFrame;

// Runs Quorin; the result is the process's exit code: 0 after a normal close, 1 when a data
// file the program cannot run without is missing. `shown`, when given, is called once the
// main window has been shown (a benchmark measures the start-up with it).
int RunQuorin(int argc, char** argv, const std::function<void(CMainFrame&)>& shown = {});
