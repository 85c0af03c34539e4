// 后退 and 前进 over the words shown, as a browser goes over its pages.
#include "rules/shown_history.h"

#include <gtest/gtest.h>

namespace {

TEST(ShownHistory, GoesBackAndForwardOverTheRowsShown) {
    CShownHistory history;
    // With nothing shown yet, the current row and both steps give -1.
    EXPECT_EQ(history.Current(), -1);
    EXPECT_EQ(history.Back(), -1);
    EXPECT_EQ(history.Forward(), -1);
    for (int row : {5, 7, 7, 9}) // the same row twice in a row is one step
        history.Visit(row);
    // The steps kept are 5, 7 and 9 with 9 as the current one, so the first step back gives 7.
    EXPECT_EQ(history.Back(), 7);
    EXPECT_EQ(history.Back(), 5);
    EXPECT_FALSE(history.CanGoBack());
    // A step past the oldest row returns -1 but does not move, so 5 stays current. The newest end
    // works the same way with 9.
    EXPECT_EQ(history.Back(), -1);
    EXPECT_EQ(history.Current(), 5);
    EXPECT_EQ(history.Forward(), 7);
    EXPECT_EQ(history.Forward(), 9);
    EXPECT_FALSE(history.CanGoForward());
    EXPECT_EQ(history.Forward(), -1);
    EXPECT_EQ(history.Current(), 9);
}

TEST(ShownHistory, ShowingAWordAfterGoingBackDropsTheWordsAhead) {
    CShownHistory history;
    for (int row : {1, 2, 3})
        history.Visit(row);
    history.Back();
    history.Back();
    // Two steps back from 3 lead to 1. Visiting 4 there drops 2 and 3, which leaves 1 and 4.
    history.Visit(4);
    EXPECT_FALSE(history.CanGoForward());
    EXPECT_EQ(history.Back(), 1);
    EXPECT_EQ(history.Forward(), 4);
    history.Visit(-1); // no row: no step
    EXPECT_EQ(history.Current(), 4);
}

TEST(ShownHistory, KeepsTheNewestStepsOnly) {
    CShownHistory history;
    // Ten rows more than the limit, so rows 0 to 9 must fall out.
    const int shown = static_cast<int>(CShownHistory::kLimit) + 10;
    for (int row = 0; row < shown; ++row)
        history.Visit(row);
    int back = 0;
    int oldest = -1;
    while (history.CanGoBack()) {
        oldest = history.Back();
        ++back;
    }
    // kLimit rows kept allow one step back fewer than that, and the last of those steps ends at
    // row 10.
    EXPECT_EQ(back, static_cast<int>(CShownHistory::kLimit) - 1);
    EXPECT_EQ(oldest, shown - static_cast<int>(CShownHistory::kLimit));
}

} // namespace
