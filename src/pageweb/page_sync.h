#pragma once

// When a page view reloads its document, sends patches to the browser's copy or waits: the
// rules apart from the browser, so that a test can drive them. The view reports what happens
// (the document changed, the browser asked for it, a load finished, a copy said ready, a
// batch of patches came back) and carries out the step each report returns.

#include "pages/dom.h"

#include <vector>

namespace pageweb {

struct SyncStep {
    enum Kind {
        kNothing,
        kReload, // load the page's address anew: the browser asks for the document
        kApply,  // run `patches` on the copy served as `serial`
    };
    Kind kind = kNothing;
    int serial = 0;
    std::vector<DomPatch> patches;
    // kApply: how many elements the copy holds once they are applied.
    int elements = 0;
    // The browser shows the document as it stands (the view says so to whoever waits).
    bool shown = false;
    // The browser's copy came back with another element count than ours: clicks could reach
    // the wrong element (the view logs it).
    bool outOfStep = false;
};

class PageSync {
public:
    // What the browser answers for a batch it could not apply to the copy it was sent to.
    static constexpr int kNotThatDocument = -1;

    // The page's document changed (its TakeChanges) and now holds `elements` elements.
    // `showsPage`: the browser shows the page's address (not a help file).
    SyncStep Changed(DomChanges changes, int elements, bool showsPage);
    // The browser asks for the document, which is serialized with every change not yet
    // taken (`pending`) and holds `elements` elements; returns the serial to stamp it with.
    int Served(DomChanges pending, int elements);
    // The view starts loading the page's address itself (its first load, or a kReload).
    void Reloading();
    SyncStep LoadFinished(bool ok, bool showsPage);
    // The copy served as `serial` is parsed and can take patches.
    SyncStep Ready(int serial, bool showsPage);
    // A kApply step came back: the copy's element count after it, or kNotThatDocument (also
    // for an answer that is no count at all: pass that as kNotThatDocument too).
    SyncStep Applied(const SyncStep& batch, int browserElements);

    // Whether a click reported by the browser is one on the document as we hold it.
    bool TakesClicks(bool showsPage) const { return current_ && showsPage; }
    // Whether the selection the browser shows is the one to search from: ours may be on its
    // way to it, or it may show another copy.
    bool BrowserSelectionCounts(bool showsPage) const;
    // Whether the browser's copy numbered `serial` is the document as we hold it.
    bool Shows(int serial) const { return current_ && serial_ == serial; }
    int Serial() const { return serial_; }

private:
    SyncStep Apply();
    void KeepSelectionOnly();

    // The browser's copy (the last one served) is our document but for the patches in
    // queue_; false once a change could not reach it.
    bool current_ = false;
    std::vector<DomPatch> queue_;
    // Every serialization carries its number, so that patches reach only the copy they were
    // made for (a load may still be on its way when they are sent).
    int serial_ = 0;
    // The serial of the copy that has said ready; 0 while none has.
    int readySerial_ = 0;
    // Our document's element count as of the last change reported.
    int elements_ = 0;
    // Patches have changed the copy since it was served: a copy the browser keeps in its
    // history (as served) is then out of date.
    bool patched_ = false;
    // A copy out of step was loaded anew; a fresh one out of step too is not loaded again.
    bool resynced_ = false;
};

} // namespace pageweb
