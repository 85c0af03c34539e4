#include "drawn/announcer.h"

#include <QAccessible>
#include <QWidget>

#include <vector>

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

void Announcer::Reset(Spoken spoken) {
    told_ = std::move(spoken);
}

void Announcer::Update(QWidget* view, Spoken spoken) {
    // Built also while no reader is connected (Qt drops the events then): a reader that comes
    // later hears only what changed after it came.
    if (spoken == told_)
        return;
    std::vector<int> renamed, redescribed;
    if (spoken.items.size() == told_.items.size())
        for (size_t i = 0; i < spoken.items.size(); ++i) {
            if (spoken.items[i].name != told_.items[i].name)
                renamed.push_back(static_cast<int>(i));
            if (spoken.items[i].description != told_.items[i].description)
                redescribed.push_back(static_cast<int>(i));
        }
    // Other items, or more changed than a reader would listen to (a scrolled table): the
    // reader is told to read the children again.
    if (spoken.items.size() != told_.items.size() ||
        renamed.size() + redescribed.size() > kMostItemEvents) {
        Send(view, QAccessible::ObjectReorder);
    } else {
        for (int i : renamed)
            Send(view, QAccessible::NameChanged, i);
        for (int i : redescribed)
            Send(view, QAccessible::DescriptionChanged, i);
    }
    const bool summaryChanged = spoken.summary != told_.summary;
    told_ = std::move(spoken);
    if (summaryChanged)
        Send(view, QAccessible::DescriptionChanged);
}

} // namespace drawn
