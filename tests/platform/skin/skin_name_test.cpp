/*
 * Checks how the stored skin name becomes a path and how the user's skins folder is filled from
 * the Skins folder of the data root. FixtureRoot stands for the data root and SkinSandbox for the
 * user's home, and both must live as long as the calls under test. Shipped skins are written
 * before the first SkinsFolder() call, because that call does the copying. Later calls return the
 * same folder and copy only what an incomplete earlier run left out.
 */
#include "platform/skin/skin_name.h"

#include "fixture.h"
#include "scratch_mount.h"
#include "skin_sandbox.h"

#include <QFile>
#include <QSettings>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Writes the setting directly instead of through WriteSkinName, so a test can store names that are
// not acceptable. The settings object writes its changes out when it goes out of scope.
void StoreRaw(const QString& value) {
    QSettings settings(QStringLiteral("quorin"), QStringLiteral("quorin"));
    settings.setValue(QStringLiteral("SkinName"), value);
}

} // namespace

TEST(SkinName, NamesThatAreNoPlainFileNameReadAsMissing) {
    SkinSandbox sandbox;
    // An unusable name reads as empty, just like no name. The backslash is refused although it is
    // an ordinary character in Unix file names, and "a..skn" is refused although it has no
    // separator.
    const struct {
        const char* stored;
        const char* read;
    } cases[] = {
        {"深色风格.skn", "深色风格.skn"},
        {"", ""},
        {"../secret.skn", ""},
        {"sub/a.skn", ""},
        {"sub\\a.skn", ""},
        {"a..skn", ""},
        {"/etc/passwd", ""},
    };
    for (const auto& c : cases) {
        StoreRaw(QString::fromUtf8(c.stored));
        EXPECT_EQ(skin::ReadSkinName(), QString::fromUtf8(c.read)) << c.stored;
    }
}

TEST(SkinName, CurrentSkinPathFallsBackToTheDefaultSkin) {
    FixtureRoot root;
    SkinSandbox sandbox;
    const QString folder = skin::SkinsFolder();
    EXPECT_EQ(skin::CurrentSkinPath(), folder + QStringLiteral("/普通风格.skn"));
    // The stored name would lead out of the folder, so the result has to be the same as with
    // nothing stored.
    StoreRaw(QStringLiteral("../escape.skn"));
    EXPECT_EQ(skin::CurrentSkinPath(), folder + QStringLiteral("/普通风格.skn"));
    ASSERT_TRUE(skin::WriteSkinName(QStringLiteral("高对比度.skn")));
    EXPECT_EQ(skin::CurrentSkinPath(), folder + QStringLiteral("/高对比度.skn"));
    // Makes sure the paths above lie in the sandbox and not in the real home folder.
    EXPECT_TRUE(folder.startsWith(sandbox.Home()));
}

TEST(SkinName, TheSkinsFolderIsSeededOnceFromTheDataRoot) {
    FixtureRoot root;
    root.WriteBytes("Skins/普通风格.skn", "one");
    root.WriteBytes("Skins/深色风格.skn", "two");
    root.WriteBytes("Skins/readme.txt", "not a skin");
    SkinSandbox sandbox;

    const QString folder = skin::SkinsFolder();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("普通风格.skn"), QStringLiteral("深色风格.skn")}));
    QFile seeded(folder + QStringLiteral("/深色风格.skn"));
    // The copy must be writable by its owner, or changes to a seeded skin could not be saved.
    EXPECT_TRUE(seeded.permissions() & QFile::WriteOwner);

    // The user's folder is theirs from then on: a skin they removed does not come back.
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/深色风格.skn")));
    EXPECT_EQ(skin::SkinsFolder(), folder);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("普通风格.skn")});
}

TEST(SkinName, OnlyShippedSkinsThatCanBeSkinsAreSeeded) {
    FixtureRoot root;
    root.WriteBytes("Skins/普通风格.skn", "one");
    root.WriteBytes("Skins/huge.skn", "");
    // 64 << 20 is 67108864, so this file is one byte over 64 MiB. Being sparse, it takes hardly
    // any disk space.
    ASSERT_EQ(::truncate(root.File("Skins/huge.skn").c_str(), (64 << 20) + 1), 0); // sparse
    // Opening a pipe for reading blocks until somebody writes, and /dev/zero below never ends, so
    // a plain copy of either would hang or fill the disk.
    ASSERT_EQ(::mkfifo(root.File("Skins/pipe.skn").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", root.File("Skins/zero.skn").c_str()), 0);
    ASSERT_EQ(::mkdir(root.File("Skins/folder.skn").c_str(), 0700), 0);
    SkinSandbox sandbox;

    const QString folder = skin::SkinsFolder();
    // QDir::System makes the listing include pipes and other special files, which would otherwise
    // go unnoticed.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{QStringLiteral("普通风格.skn")});
}

// A first start on a disk that holds only part of the shipped skins: what fits is copied whole,
// nothing half-copied or temporary stays, and a later start with room copies the rest.
TEST(SkinName, SeedingThatRanOutOfRoomIsCompletedLater) {
    FixtureRoot root;
    const std::string skinBytes(12 << 10, 's');
    // Each file ends in its own name, so a copy that is cut short or mixed up with another does
    // not compare equal.
    for (const char* name : {"a.skn", "b.skn", "c.skn"})
        root.WriteBytes(std::string("Skins/") + name, skinBytes + name);
    SkinSandbox sandbox;
    // Mounted over the sandbox's home, and declared after it so that it is destroyed first.
    ScratchMount disk(sandbox.Home()); // 64 KB
    if (!disk.Mounted())
        GTEST_SKIP() << "this machine cannot mount a tmpfs here";
    // Room for one skin and a bit.
    {
        QFile filler(sandbox.Home() + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        // 48 of the 64 KB are taken. The 16 KB left hold one skin of 12293 bytes, but not a
        // second.
        ASSERT_EQ(filler.write(QByteArray(48 << 10, 'f')), 48 << 10);
    }

    const QString folder = skin::SkinsFolder();
    // Hidden and special entries are listed too, so a leftover temporary file would show up and
    // fail the content check below.
    const QStringList first = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::NoDotAndDotDot | QDir::System);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_LT(first.size(), 3) << first.join(QLatin1Char(' ')).toStdString();
    for (const QString& name : first) {
        QFile copy(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(copy.readAll().toStdString(), skinBytes + name.toStdString()) << "whole";
    }

    ASSERT_TRUE(QFile::remove(sandbox.Home() + QStringLiteral("/filler")));
    EXPECT_EQ(skin::SkinsFolder(), folder);
    EXPECT_EQ(
        QDir(folder).entryList({QStringLiteral("*.skn")}, QDir::Files, QDir::Name),
        (QStringList{QStringLiteral("a.skn"), QStringLiteral("b.skn"), QStringLiteral("c.skn")}));
    // Complete now: a skin the user removes stays removed.
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/b.skn")));
    skin::SkinsFolder();
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/b.skn")));
}
