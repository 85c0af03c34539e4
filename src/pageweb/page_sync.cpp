#include "pageweb/page_sync.h"

#include <algorithm>
#include <iterator>

namespace pageweb {

namespace {

bool IsSelectionPatch(const DomPatch& patch) {
    return patch.kind == DomPatch::kSelect || patch.kind == DomPatch::kClearSelection;
}

// Whether the patches change the page itself, not only its selection.
bool ChangesPage(const std::vector<DomPatch>& patches) {
    return !std::all_of(patches.begin(), patches.end(), IsSelectionPatch);
}

SyncStep Reload() {
    SyncStep step;
    step.kind = SyncStep::kReload;
    return step;
}

} // namespace

SyncStep PageSync::Changed(DomChanges changes, int elements, bool showsPage) {
    elements_ = elements;
    if (changes.reload) {
        // Earlier patches address the old elements; only this batch's selection still holds.
        queue_ = std::move(changes.patches);
        return Reload();
    }
    if (changes.patches.empty())
        return {};
    queue_.insert(queue_.end(), std::make_move_iterator(changes.patches.begin()),
                  std::make_move_iterator(changes.patches.end()));
    if (!showsPage) {
        // A help file is shown: the page's copy in the history is out of date.
        current_ = false;
        KeepSelectionOnly();
        return {};
    }
    if (current_ && readySerial_ == serial_)
        return Apply();
    return {}; // the copy on its way says ready when it can take them
}

int PageSync::Served(DomChanges pending, int elements) {
    // Changes not yet taken are in the serialization; only their selection must follow.
    queue_.insert(queue_.end(), std::make_move_iterator(pending.patches.begin()),
                  std::make_move_iterator(pending.patches.end()));
    KeepSelectionOnly();
    current_ = true;
    patched_ = false;
    elements_ = elements;
    return ++serial_;
}

void PageSync::Reloading() {
    current_ = false;
    readySerial_ = 0;
    KeepSelectionOnly();
}

SyncStep PageSync::LoadFinished(bool ok, bool showsPage) {
    if (!showsPage) {
        readySerial_ = 0;
        if (patched_ || ChangesPage(queue_))
            current_ = false;
        KeepSelectionOnly();
        return {};
    }
    if (ok && !current_)
        return Reload(); // the browser brought back a copy it kept
    return {};           // the copy has said, or will say, ready
}

SyncStep PageSync::Ready(int serial, bool showsPage) {
    // An older copy (the browser's history) is no document of ours to patch.
    if (serial != serial_ || !current_ || !showsPage)
        return {};
    readySerial_ = serial;
    return Apply();
}

SyncStep PageSync::Applied(const SyncStep& batch, int browserElements) {
    if (batch.serial != serial_ || browserElements == kNotThatDocument) {
        // The copy went away meanwhile (a load, a link). One served since holds these changes
        // but not their selection; a copy the browser brings back instead lacks them.
        std::vector<DomPatch> selection;
        std::copy_if(batch.patches.begin(), batch.patches.end(), std::back_inserter(selection),
                     IsSelectionPatch);
        queue_.insert(queue_.begin(), selection.begin(), selection.end());
        if (batch.serial == serial_) {
            current_ = false;
            readySerial_ = 0;
            return {};
        }
        return current_ && readySerial_ == serial_ && !queue_.empty() ? Apply() : SyncStep{};
    }
    SyncStep step;
    if (browserElements != batch.elements) {
        step.outOfStep = true;
        if (!resynced_) {
            resynced_ = true;
            step.kind = SyncStep::kReload;
            return step;
        }
    } else {
        resynced_ = false;
    }
    step.shown = true;
    return step;
}

bool PageSync::BrowserSelectionCounts(bool showsPage) const {
    return current_ && showsPage && std::none_of(queue_.begin(), queue_.end(), IsSelectionPatch);
}

SyncStep PageSync::Apply() {
    SyncStep step;
    step.kind = SyncStep::kApply;
    step.serial = serial_;
    step.patches.swap(queue_);
    step.elements = elements_;
    patched_ = patched_ || ChangesPage(step.patches);
    return step;
}

void PageSync::KeepSelectionOnly() {
    std::erase_if(queue_, [](const DomPatch& p) { return !IsSelectionPatch(p); });
}

} // namespace pageweb
