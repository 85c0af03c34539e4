/*
 * Checks how the switch --process-per-site is added to a list of Chromium flags, first as a
 * function from one byte string to another, then through the environment variable
 * QTWEBENGINE_CHROMIUM_FLAGS. The table feeds the function; the last test changes the real
 * variable of the test process and puts its former state back at the end.
 */
#include "pageweb/renderer_flags.h"

#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

struct FlagsCase {
    const char* user;
    const char* expected;
};

class RendererFlags : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(RendererFlags, KeepTheUsersFlagsAndTheirProcessModel) {
    EXPECT_EQ(pageweb::WithSharedRenderer(QByteArray(GetParam().user)),
              QByteArray(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RendererFlags,
    ::testing::Values(
        FlagsCase{"", "--process-per-site"}, FlagsCase{"  ", "--process-per-site"},
        FlagsCase{"--enable-logging --v=1", "--enable-logging --v=1 --process-per-site"},
        FlagsCase{" --disable-gpu ", "--disable-gpu --process-per-site"},
        // Named already: not twice.
        FlagsCase{"--process-per-site", "--process-per-site"},
        // A process model of the user's own wins, however it is spelled among the others.
        FlagsCase{"--disable-gpu --site-per-process", "--disable-gpu --site-per-process"},
        FlagsCase{"--process-per-tab", "--process-per-tab"},
        FlagsCase{"--single-process  --v=1", "--single-process  --v=1"},
        FlagsCase{"--renderer-process-limit=3", "--renderer-process-limit=3"},
        // Only whole switches count: a longer name is some other flag.
        FlagsCase{"--process-per-site-x", "--process-per-site-x --process-per-site"}));

TEST(RendererFlagsVariable, AddsToWhatTheEnvironmentHolds) {
    // An unset variable and one set to an empty text both read as an empty QByteArray, so whether
    // it was set is kept apart from its value.
    const QByteArray saved = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const bool wasSet = qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--enable-logging");
    pageweb::ShareOneRendererAmongPages();
    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), "--enable-logging --process-per-site");
    // With the variable gone the result is the switch alone, with no space before it, as for the
    // empty row of the table.
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    pageweb::ShareOneRendererAmongPages();
    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), "--process-per-site");
    if (wasSet)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", saved);
    else
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
}

} // namespace
