// Practice progress kept by choice: off by default, written in the practice files' format to
// the user's data folder, read back into a fresh table, never into the current directory.
#include "data/practice_table.h"
#include "fixture.h"
#include "progress/kept_progress.h"
#include "skin_sandbox.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class KeptProgress : public ::testing::Test {
protected:
    void SetUp() override {
        root.Add("天地", "tFdD").Write();
        QSettings(QStringLiteral("quorin"), QStringLiteral("quorin"))
            .remove(QStringLiteral("KeepProgress"));
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    FixtureRoot root;
    ScopedCurrentDir cwd;
    SkinSandbox home; // the user's data folder: a temporary one
};

TEST_F(KeptProgress, IsOffUntilTheUserTurnsItOn) {
    EXPECT_FALSE(progress::KeepProgress());
    ASSERT_TRUE(progress::SetKeepProgress(true));
    EXPECT_TRUE(progress::KeepProgress());
    ASSERT_TRUE(progress::SetKeepProgress(false));
    EXPECT_FALSE(progress::KeepProgress());
}

TEST_F(KeptProgress, WhatOneRunKeepsTheNextReadsBack) {
    CPracticeTable first;
    EXPECT_FALSE(progress::LoadKept(first, QString::fromLatin1(progress::kSkim)))
        << "nothing kept yet";
    first.marks.At(5) = CPracticeTable::kSeen | CPracticeTable::kHidden;
    first.seenCount = 1;
    first.hiddenCount = 1;
    first.headIndex = 5;
    QString error;
    ASSERT_TRUE(progress::SaveKept(first, QString::fromLatin1(progress::kSkim), &error))
        << error.toStdString();

    const QString folder = progress::KeptFolder(QString::fromLatin1(progress::kSkim));
    EXPECT_TRUE(folder.startsWith(home.Home())) << folder.toStdString();
    EXPECT_EQ(Read(folder + QStringLiteral("/CWSKIM.INI")).toStdString(), first.MarksFileBytes());
    EXPECT_EQ(Read(folder + QStringLiteral("/CWSKIM.IN2")).size(), 32);
    // The current directory's practice files are left alone (here: not made).
    EXPECT_FALSE(std::filesystem::exists(cwd.Path() + "/CWSKIM.INI"));
    EXPECT_FALSE(std::filesystem::exists(cwd.Path() + "/CWSKIM.IN2"));

    CPracticeTable next; // reads the (absent) practice files of the current directory
    EXPECT_EQ(next.marks.At(5), 0);
    ASSERT_TRUE(progress::LoadKept(next, QString::fromLatin1(progress::kSkim)));
    EXPECT_EQ(next.marks.At(5), CPracticeTable::kSeen | CPracticeTable::kHidden);
    EXPECT_EQ(next.seenCount, 1);
    EXPECT_EQ(next.hiddenCount, 1);
    EXPECT_EQ(next.headIndex, 5);
    EXPECT_EQ(next.playCount, 3500);

    // Each exercise keeps its own.
    CPracticeTable test;
    EXPECT_FALSE(progress::LoadKept(test, QString::fromLatin1(progress::kTest)));
}

TEST_F(KeptProgress, NeverWritesThePracticeFilesOfTheCurrentDirectory) {
    const QString folder = progress::KeptFolder(QString::fromLatin1(progress::kTest));
    ASSERT_TRUE(QDir().mkpath(folder));
    ScopedCurrentDir unused; // restores the directory at the end
    ASSERT_TRUE(QDir::setCurrent(folder));
    QFile marks(folder + QStringLiteral("/CWSKIM.INI"));
    ASSERT_TRUE(marks.open(QIODevice::WriteOnly));
    marks.write("\x01");
    marks.close();

    CPracticeTable table;
    QString error;
    EXPECT_FALSE(progress::SaveKept(table, QString::fromLatin1(progress::kTest), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Read(folder + QStringLiteral("/CWSKIM.INI")), QByteArray("\x01"));
}

TEST_F(KeptProgress, AFolderThatCannotBeMadeIsReportedAndNothingChanges) {
    const QString blocker = home.Home() + QStringLiteral("/quorin");
    // The data folder's place is taken by a file: nothing can be made below it.
    QDir(blocker).removeRecursively();
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    CPracticeTable table;
    QString error;
    EXPECT_FALSE(progress::SaveKept(table, QString::fromLatin1(progress::kSkim), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
