// The kept pair is written together: a process killed at any moment of a save leaves a pair
// that reads as both old or both new files, and nothing of the save behind once it is read.
#include "progress/kept_pair.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Generation g: every byte of both files is g, so a torn pair shows at once.
std::string Marks(std::uint8_t g) {
    return std::string(7476, static_cast<char>(g));
}
std::string Counters(std::uint8_t g) {
    return std::string(32, static_cast<char>(g));
}

TEST(KeptPair, AKillDuringASaveLeavesBothOldOrBothNew) {
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Progress/skim"));
    ASSERT_EQ(progress::WritePair(folder, Marks(1), Counters(1), nullptr),
              progress::WriteState::Written);

    int torn = 0;
    int seen = 0;
    std::uint8_t last = 1;
    for (int run = 0; run < 40; ++run) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves generation after generation until it is killed.
            for (int g = last + 1;; g = g == 255 ? 2 : g + 1)
                progress::WritePair(folder, Marks(static_cast<std::uint8_t>(g)),
                                    Counters(static_cast<std::uint8_t>(g)), nullptr);
        }
        ::usleep(static_cast<useconds_t>(200 + 500 * run));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        const progress::PairRead pair = progress::ReadPair(folder);
        ASSERT_EQ(pair.state, progress::PairState::Read) << pair.problem.toStdString();
        ASSERT_TRUE(pair.marks && pair.counters);
        ASSERT_EQ(pair.marks->size(), 7476u);
        ASSERT_EQ(pair.counters->size(), 32u);
        const std::uint8_t g = static_cast<std::uint8_t>((*pair.marks)[0]);
        if (*pair.marks != Marks(g) || *pair.counters != Counters(g))
            ++torn;
        if (g != last)
            ++seen;
        last = g;
        // What the killed save left has been put in place or cleared.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                         QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("CWSKIM.IN2"), QStringLiteral("CWSKIM.INI")}))
            << "run " << run;
    }
    EXPECT_EQ(torn, 0);
    EXPECT_GT(seen, 0) << "no save ever finished: the kills tested nothing";
}

TEST(KeptPair, ReadsWhatOneFileAloneHolds) {
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Progress/test"));
    EXPECT_EQ(progress::ReadPair(folder).state, progress::PairState::None);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(progress::ReadPair(folder).state, progress::PairState::None);
    QFile marks(folder + QStringLiteral("/CWSKIM.INI"));
    ASSERT_TRUE(marks.open(QIODevice::WriteOnly));
    marks.write("\x01\x80");
    marks.close();
    const progress::PairRead pair = progress::ReadPair(folder);
    EXPECT_EQ(pair.state, progress::PairState::Read);
    EXPECT_EQ(pair.marks, std::string("\x01\x80"));
    EXPECT_FALSE(pair.counters.has_value());
}

} // namespace
