#pragma once

// Tells a screen reader what changed in a drawn view: after each step the view hands over
// what it now says, and the items whose text changed, the summary and a changed number of
// items are announced as accessibility events.

#include "drawn/spoken.h"

class QAccessibleEvent;
class QWidget;

namespace drawn {

// Where the events go: Qt's accessibility, which drops them while no reader is connected (and
// always on the offscreen platform), unless a test records them instead; nullptr restores Qt's.
using AnnouncementSink = void (*)(QAccessibleEvent* event);
void SetAnnouncementSink(AnnouncementSink sink);

class Announcer {
public:
    // More changed items than this are told as one change of the children.
    static constexpr size_t kMostItemEvents = 8;

    // What the view says at first, told to no one.
    void Reset(Spoken now);
    void Update(QWidget* view, Spoken now);

private:
    Spoken told_;
};

} // namespace drawn
