// When a page view reloads, patches or waits: the rules driven as the browser would drive
// them, one script of reports per case.
#include "pageweb/page_sync.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pageweb::PageSync;
using pageweb::SyncStep;

constexpr int kElements = 40;

enum Report {
    kServe,         // the browser asks for the document
    kText,          // a text changed (a patch)
    kSelection,     // the selection changed
    kTextSelected,  // a text and the selection
    kRebuilt,       // a new document (reload)
    kReady,         // the copy served last says ready
    kOldReady,      // the copy served before it says ready
    kLoaded,        // a load of the page's address finished
    kLoadFailed,    // that load failed
    kAway,          // a load of a help file finished
    kChangedAway,   // a text changed while a help file is shown
    kBack,          // the last batch came back applied, with our element count
    kBackGone,      // the last batch found another document
    kBackOutOfStep, // the last batch came back with another element count
};

struct Expect {
    SyncStep::Kind kind = SyncStep::kNothing;
    int patches = 0; // kApply: how many
    bool shown = false;
    bool outOfStep = false;
};

struct Line {
    Report report;
    Expect expect;
};

DomChanges Changes(Report report) {
    DomChanges changes;
    DomPatch text;
    text.kind = DomPatch::kText;
    text.element = 7;
    text.value = "x";
    DomPatch select;
    select.kind = DomPatch::kSelect;
    select.element = 8;
    select.length = 2;
    switch (report) {
    case kText:
    case kChangedAway:
        changes.patches = {text};
        break;
    case kSelection:
        changes.patches = {select};
        break;
    case kTextSelected:
        changes.patches = {text, select};
        break;
    case kRebuilt:
        changes.reload = true;
        break;
    default:
        break;
    }
    return changes;
}

// Drives one case; `batch` is the last kApply step, which the kBack reports answer.
class Driver {
public:
    SyncStep Run(Report report) {
        switch (report) {
        case kServe:
            if (sync.Served({}, kElements) != ++served)
                ADD_FAILURE() << "serials count the copies served";
            return {};
        case kReady:
            return Keep(sync.Ready(served, true));
        case kOldReady:
            return Keep(sync.Ready(served - 1, true));
        case kLoaded:
            return Keep(sync.LoadFinished(true, true));
        case kLoadFailed:
            return Keep(sync.LoadFinished(false, true));
        case kAway:
            return Keep(sync.LoadFinished(true, false));
        case kBack:
            return Keep(sync.Applied(batch, kElements));
        case kBackGone:
            return Keep(sync.Applied(batch, PageSync::kNotThatDocument));
        case kBackOutOfStep:
            return Keep(sync.Applied(batch, kElements + 1));
        default:
            return Keep(sync.Changed(Changes(report), kElements, report != kChangedAway));
        }
    }

    PageSync sync;

private:
    SyncStep Keep(SyncStep step) {
        if (step.kind == SyncStep::kApply)
            batch = step;
        if (step.kind == SyncStep::kReload)
            sync.Reloading(); // the view loads the address again
        return step;
    }

    SyncStep batch;
    int served = 0;
};

// The page view's first load: the view loads its address, the browser asks for the document,
// the copy says ready and takes what waits (nothing), which shows the page.
const std::vector<Line> kFirstLoad = {
    {kServe, {}}, {kLoaded, {}}, {kReady, {SyncStep::kApply, 0}}, {kBack, {.shown = true}}};

std::vector<Line> AfterFirstLoad(std::vector<Line> lines) {
    lines.insert(lines.begin(), kFirstLoad.begin(), kFirstLoad.end());
    return lines;
}

struct Case {
    const char* name;
    std::vector<Line> lines;
};

const Case kCases[] = {
    {"first load", kFirstLoad},
    {"changes before ready wait for it",
     {{kServe, {}},
      {kText, {}},
      {kSelection, {}},
      {kReady, {SyncStep::kApply, 2}},
      {kBack, {.shown = true}}}},
    {"changes of a ready copy go at once", AfterFirstLoad({{kText, {SyncStep::kApply, 1}},
                                                           {kTextSelected, {SyncStep::kApply, 2}},
                                                           {kBack, {.shown = true}}})},
    {"a new document reloads", AfterFirstLoad({{kRebuilt, {SyncStep::kReload}}})},
    {"a failed load changes nothing",
     AfterFirstLoad({{kLoadFailed, {}}, {kText, {SyncStep::kApply, 1}}})},
    {"changes while a help file is shown reload on the way back",
     AfterFirstLoad({{kAway, {}}, {kChangedAway, {}}, {kLoaded, {SyncStep::kReload}}})},
    {"a patched copy the history brings back is reloaded",
     AfterFirstLoad({{kText, {SyncStep::kApply, 1}},
                     {kBack, {.shown = true}},
                     {kAway, {}},
                     {kLoaded, {SyncStep::kReload}}})},
    {"an unpatched copy the history brings back is patched",
     AfterFirstLoad({{kAway, {}}, {kLoaded, {}}, {kReady, {SyncStep::kApply, 0}}})},
    {"an older copy's ready is no document of ours",
     AfterFirstLoad({{kServe, {}}, {kText, {}}, {kOldReady, {}}, {kReady, {SyncStep::kApply, 1}}})},
    {"a batch that found another document: a fresh copy takes its selection",
     AfterFirstLoad({{kTextSelected, {SyncStep::kApply, 2}},
                     {kBackGone, {}},
                     {kLoaded, {SyncStep::kReload}},
                     {kServe, {}},
                     {kReady, {SyncStep::kApply, 1}}})},
    {"a batch overtaken by a newer copy: only its selection follows",
     AfterFirstLoad({{kTextSelected, {SyncStep::kApply, 2}},
                     {kServe, {}},
                     {kBack, {}},
                     {kReady, {SyncStep::kApply, 1}}})},
    {"a copy out of step is loaded anew once",
     AfterFirstLoad({{kText, {SyncStep::kApply, 1}},
                     {kBackOutOfStep, {SyncStep::kReload, 0, false, true}},
                     {kServe, {}},
                     {kReady, {SyncStep::kApply, 0}},
                     {kBackOutOfStep, {SyncStep::kNothing, 0, true, true}},
                     {kText, {SyncStep::kApply, 1}},
                     {kBack, {.shown = true}}})},
};

TEST(PageSync, StepsFollowTheReports) {
    for (const Case& c : kCases) {
        Driver driver;
        driver.sync.Reloading(); // the view's first load
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const Line& line = c.lines[i];
            const SyncStep step = driver.Run(line.report);
            const std::string where = std::string(c.name) + ", line " + std::to_string(i + 1);
            EXPECT_EQ(step.kind, line.expect.kind) << where;
            if (step.kind == SyncStep::kApply) {
                EXPECT_EQ(static_cast<int>(step.patches.size()), line.expect.patches) << where;
                EXPECT_EQ(step.serial, driver.sync.Serial()) << where;
                EXPECT_EQ(step.elements, kElements) << where;
            }
            EXPECT_EQ(step.shown, line.expect.shown) << where;
            EXPECT_EQ(step.outOfStep, line.expect.outOfStep) << where;
        }
    }
}

TEST(PageSync, ClicksAndTheBrowsersSelectionCountOnlyOnOurCopy) {
    Driver driver;
    driver.sync.Reloading();
    EXPECT_FALSE(driver.sync.TakesClicks(true)); // nothing served yet
    driver.Run(kServe);
    EXPECT_TRUE(driver.sync.TakesClicks(true));
    EXPECT_FALSE(driver.sync.TakesClicks(false)); // a help file
    EXPECT_TRUE(driver.sync.Shows(1));
    EXPECT_FALSE(driver.sync.Shows(0));
    // Our selection on its way to the copy is the one to search from.
    EXPECT_TRUE(driver.sync.BrowserSelectionCounts(true));
    driver.Run(kSelection);
    EXPECT_FALSE(driver.sync.BrowserSelectionCounts(true));
    driver.Run(kReady);
    EXPECT_TRUE(driver.sync.BrowserSelectionCounts(true));
    EXPECT_FALSE(driver.sync.BrowserSelectionCounts(false));
    driver.Run(kRebuilt);
    EXPECT_FALSE(driver.sync.TakesClicks(true)); // until the new copy is served
    EXPECT_FALSE(driver.sync.Shows(1));
}

} // namespace
