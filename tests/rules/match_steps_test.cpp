// Enter again on the same text steps through its matches.
#include "rules/match_steps.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchSteps, StepsThroughTheMatchesOfOneTextAndAroundAfterTheLast) {
    CMatchSteps steps;
    const std::vector<int> matches = {40, 7, 12};
    // The matches are stepped through in the order given, not by number, and the step after the
    // last goes back to 40.
    EXPECT_EQ(steps.Next("xihuan", matches), 40);
    EXPECT_EQ(steps.Next("xihuan", matches), 7);
    EXPECT_EQ(steps.Next("xihuan", matches), 12);
    EXPECT_EQ(steps.Next("xihuan", matches), 40);
}

TEST(MatchSteps, AnotherTextOrOtherMatchesStartAtTheBest) {
    CMatchSteps steps;
    EXPECT_EQ(steps.Next("xi", {3, 4}), 3);
    EXPECT_EQ(steps.Next("*下", {9, 10}), 9);
    // Another text in between loses the place, so xi starts at 3 again. Only the repeat right
    // after it moves on to 4.
    EXPECT_EQ(steps.Next("xi", {3, 4}), 3);
    EXPECT_EQ(steps.Next("xi", {3, 4}), 4);
    EXPECT_EQ(steps.Next("xi", {5, 4}), 5) << "the same text meaning other entries";
    EXPECT_EQ(steps.Next("good", {}), -1);
    EXPECT_EQ(steps.Next("xi", {5, 4}), 5) << "a search that found nothing starts over";
}

} // namespace
