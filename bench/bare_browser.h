#pragma once

#include <functional>

// The floor the browser engine sets for the whole-program benchmarks: a process that shows a
// QMainWindow holding one QWebEngineView with a small page. `loaded` runs once the page has
// loaded; the function returns when the event loop ends.
int RunBareBrowser(int argc, char** argv, const std::function<void()>& loaded);
