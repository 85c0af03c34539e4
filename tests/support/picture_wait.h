#pragma once

// Pictures are read off the window's thread: a test turns the event loop until the view has
// its picture (or knows it has none).

#include <QCoreApplication>
#include <QDeadlineTimer>

template <class View> bool WaitForPicture(const View& view, int ms = 30000) {
    const QDeadlineTimer deadline(ms);
    while (view.PictureLoading()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
