#include "drawn/announcer.h"

#include <QAccessible>
#include <QWidget>

namespace drawn {

namespace {

AnnouncementSink sink = nullptr;

void Send(QWidget* view, QAccessible::Event type, int child = -1) {
    QAccessibleEvent event(view, type);
    if (child >= 0)
        event.setChild(child);
    if (sink)
        sink(&event);
    else
        QAccessible::updateAccessibility(&event);
}

} // namespace

void SetAnnouncementSink(AnnouncementSink s) {
    sink = s;
}

void Announcer::Update(QWidget* view, Spoken spoken) {
    // Built also while no reader is connected (Qt drops the events then): a reader that comes
    // later hears only what changed after it came.
    if (spoken == told_)
        return;
    const size_t common = std::min(spoken.items.size(), told_.items.size());
    for (size_t i = 0; i < common; ++i) {
        if (spoken.items[i].name != told_.items[i].name)
            Send(view, QAccessible::NameChanged, static_cast<int>(i));
        if (spoken.items[i].description != told_.items[i].description)
            Send(view, QAccessible::DescriptionChanged, static_cast<int>(i));
    }
    if (spoken.items.size() != told_.items.size())
        Send(view, QAccessible::ObjectReorder);
    // Items new since the last time are told as well.
    for (size_t i = common; i < spoken.items.size(); ++i)
        Send(view, QAccessible::NameChanged, static_cast<int>(i));
    const bool summaryChanged = spoken.summary != told_.summary;
    told_ = std::move(spoken);
    if (summaryChanged)
        Send(view, QAccessible::DescriptionChanged);
}

} // namespace drawn
