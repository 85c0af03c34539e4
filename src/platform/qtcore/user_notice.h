#pragma once

// Problems with the user's own files (the settings file, the kept progress) that the program
// works around instead of stopping: each is told in one line, once per run, on standard error
// and, once the window listens, in its status bar.

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// Tells `line` unless the same line has been told in this run.
void TellUser(const QString& line);
// The lines told so far in this run, oldest first (the window shows those told before it
// existed).
QStringList ToldLines();
// Called with each line told from now on; an empty function stops it.
void SetUserNoticeListener(std::function<void(const QString&)> listener);

} // namespace platform
