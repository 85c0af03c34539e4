/*
 * Keeps one list of told lines and one listener for the whole program, created at first use;
 * TellUser looks in the list before it prints or calls the listener.
 */
#include "platform/qtcore/user_notice.h"

#include <cstdio>
#include <utility>

namespace platform {

namespace {

struct Notices {
    QStringList told;
    std::function<void(const QString&)> listener;
};

Notices& TheNotices() {
    static Notices notices;
    return notices;
}

} // namespace

void TellUser(const QString& line) {
    Notices& notices = TheNotices();
    if (notices.told.contains(line))
        return;
    // Recorded before the listener runs, so a listener that tells the same line again returns at
    // the check above.
    notices.told.push_back(line);
    std::fprintf(stderr, "quorin: %s\n", line.toLocal8Bit().constData());
    if (notices.listener)
        notices.listener(line);
}

QStringList ToldLines() {
    return TheNotices().told;
}

void SetUserNoticeListener(std::function<void(const QString&)> listener) {
    TheNotices().listener = std::move(listener);
}

} // namespace platform
