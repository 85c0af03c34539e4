#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <functional>

// The floor the browser engine sets for the whole-program benchmarks: a process that shows a
// QMainWindow holding one QWebEngineView with a small page. `loaded` runs once the page has
// loaded; the function returns when the event loop ends.
int RunBareBrowser(int argc, char** argv, const std::function<void()>& loaded);

// The environment of a child started as on a first start: its data and settings in `home`,
// so no skins and no settings of an earlier run.
QProcessEnvironment FirstStartEnvironment(const QTemporaryDir& home);
