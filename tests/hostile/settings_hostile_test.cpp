// Hostile settings files: whatever sits under the settings file's name, the start neither
// hangs nor reads without end, nothing but a regular file is ever written, and a write that
// fails is told and leaves the stored value as what is read.
#include "case_name.h"
#include "platform/qtcore/settings.h"
#include "scratch_mount.h"
#include "skin_sandbox.h"
#include "watchdog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::SettingsStore;

const QByteArray kStored = "[General]\nSkinName=a.skn\n";

std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The bytes of a regular file; nothing for anything else, which must not be opened.
QByteArray FileBytes(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QByteArray();
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The kind of what is at a path, not following a link; 0 when nothing is there.
mode_t KindAt(const QString& path) {
    struct stat st {};
    return ::lstat(Native(path).c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// A character device of our own (the numbers of /dev/null), so that a fault could only ever
// replace this node. False when this machine does not let the test make one.
bool MakeDevice(const QString& path) {
    return ::mknod(Native(path).c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

class HostileSettings : public ::testing::Test {
protected:
    QString PathOf(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    std::function<void(const QString&)> Teller() {
        return [this](const QString& line) { told.push_back(line); };
    }

    Watchdog watchdog;
    QTemporaryDir dir;
    std::vector<QString> told;
};

// ---- What sits under the settings file's name ------------------------------------------------

struct FileCase {
    const char* name;
    // Makes what sits at `path` (the settings file) in `dir`; false: not possible here.
    std::function<bool(const QString& path, const QDir& dir)> make;
    bool used;        // the file is the settings file; otherwise the settings stay in memory
    const char* told; // what the one line says; nullptr: nothing is told
    const char* read; // what SkinName reads at the start ("-" when not stored)
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

const FileCase kFileCases[] = {
    {"absent", [](const QString&, const QDir&) { return true; }, true, nullptr, "-"},
    {"regular_file",
     [](const QString& p, const QDir&) {
         WriteFileBytes(p, kStored);
         return true;
     },
     true, nullptr, "a.skn"},
    // A dotfiles folder: the link stays and its file is written.
    {"link_to_a_regular_file",
     [](const QString& p, const QDir& d) {
         WriteFileBytes(d.filePath(QStringLiteral("kept.conf")), kStored);
         return ::symlink("kept.conf", Native(p).c_str()) == 0;
     },
     true, nullptr, "a.skn"},
    {"named_pipe",
     [](const QString& p, const QDir&) { return ::mkfifo(Native(p).c_str(), 0600) == 0; }, false,
     "不是普通文件", "-"},
    {"link_to_a_named_pipe",
     [](const QString& p, const QDir& d) {
         return ::mkfifo(Native(d.filePath(QStringLiteral("pipe"))).c_str(), 0600) == 0 &&
                ::symlink("pipe", Native(p).c_str()) == 0;
     },
     false, "是指向非普通文件的链接", "-"},
    {"device_node", [](const QString& p, const QDir&) { return MakeDevice(p); }, false,
     "不是普通文件", "-"},
    {"link_to_a_device_node",
     [](const QString& p, const QDir& d) {
         return MakeDevice(d.filePath(QStringLiteral("null"))) &&
                ::symlink("null", Native(p).c_str()) == 0;
     },
     false, "是指向非普通文件的链接", "-"},
    {"directory", [](const QString& p, const QDir&) { return QDir().mkdir(p); }, false,
     "不是普通文件", "-"},
    {"dangling_link",
     [](const QString& p, const QDir&) { return ::symlink("nowhere", Native(p).c_str()) == 0; },
     false, "是指向不存在之处的链接", "-"},
    // Sparse, quick; its first line names a skin that must not be read.
    {"file_over_1_mb",
     [](const QString& p, const QDir&) {
         WriteFileBytes(p, kStored);
         return ::truncate(Native(p).c_str(), (1 << 20) + 1) == 0;
     },
     false, "大于 1 MB", "-"},
    // Root reads it anyway, so only an ordinary user sees this row.
    {"unreadable_file",
     [](const QString& p, const QDir&) {
         WriteFileBytes(p, kStored);
         return ::geteuid() != 0 && ::chmod(Native(p).c_str(), 0) == 0;
     },
     false, "无法读取", "-"},
};

class SettingsFileKinds : public HostileSettings, public ::testing::WithParamInterface<FileCase> {};

TEST_P(SettingsFileKinds, NeverHangsAndWritesNothingButARegularFile) {
    const FileCase& c = GetParam();
    const QString path = PathOf("quorin.conf");
    if (!c.make(path, QDir(dir.path())))
        GTEST_SKIP() << "this machine cannot make it here";
    ASSERT_FALSE(HasFatalFailure());
    const mode_t kind = KindAt(path);
    const QStringList entries =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    const QByteArray before = FileBytes(path);

    SettingsStore store(path, Teller());
    EXPECT_EQ(store.Read(QStringLiteral("SkinName"), QStringLiteral("-")).toString(),
              QString::fromUtf8(c.read));
    EXPECT_TRUE(store.Write(QStringLiteral("SkinName"), QStringLiteral("b.skn")));
    EXPECT_TRUE(store.Write(QStringLiteral("KeepProgress"), true));
    // The run goes on with what it set, in the file or in memory.
    EXPECT_EQ(store.Read(QStringLiteral("SkinName"), QString()).toString(),
              QStringLiteral("b.skn"));
    EXPECT_TRUE(store.Read(QStringLiteral("KeepProgress"), false).toBool());
    EXPECT_EQ(store.InMemory(), !c.used);

    if (c.told) {
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(told[0].contains(QString::fromUtf8(c.told))) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(path)) << told[0].toStdString();
    } else {
        EXPECT_TRUE(told.empty()) << told[0].toStdString();
    }
    EXPECT_EQ(KindAt(path), c.used && kind == 0 ? S_IFREG : kind);
    if (c.used) {
        EXPECT_TRUE(FileBytes(path).contains("SkinName=b.skn")) << FileBytes(path).toStdString();
    } else {
        EXPECT_EQ(FileBytes(path), before);
        // Nothing made beside it either: no temporary file, no replacement.
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            entries);
    }
}

INSTANTIATE_TEST_SUITE_P(Hostile, SettingsFileKinds, ::testing::ValuesIn(kFileCases), CaseName());

TEST_F(HostileSettings, AFileThatBecomesAPipeDuringTheRunIsLeftAlone) {
    const QString path = PathOf("quorin.conf");
    WriteFileBytes(path, kStored);
    SettingsStore store(path, Teller());
    EXPECT_EQ(store.Read(QStringLiteral("SkinName"), QString()).toString(),
              QStringLiteral("a.skn"));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(::mkfifo(Native(path).c_str(), 0600), 0);

    // Kept from what was read before; the pipe is never opened.
    EXPECT_EQ(store.Read(QStringLiteral("SkinName"), QString()).toString(),
              QStringLiteral("a.skn"));
    EXPECT_TRUE(store.Write(QStringLiteral("SkinName"), QStringLiteral("b.skn")));
    EXPECT_EQ(store.Read(QStringLiteral("SkinName"), QString()).toString(),
              QStringLiteral("b.skn"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].contains(QStringLiteral("不是普通文件")));
    EXPECT_EQ(KindAt(path), static_cast<mode_t>(S_IFIFO));
}

// ---- Writes that fail ------------------------------------------------------------------------

struct WriteCase {
    const char* name;
    Folder folder;
    bool stored; // the file holds SkinName=a.skn before
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

const WriteCase kWriteCases[] = {
    {"read_only_folder", Folder::ReadOnly, true},
    {"read_only_folder_without_the_file", Folder::ReadOnly, false},
    {"full_disk", Folder::Full, true},
};

class SettingsWrites : public HostileSettings, public ::testing::WithParamInterface<WriteCase> {
protected:
    void TearDown() override { RestoreWritable(dir.path()); }
    std::unique_ptr<ScratchMount> mount_;
};

TEST_P(SettingsWrites, AFailedWriteIsToldOnceAndTheStoredValueIsRead) {
    const WriteCase& c = GetParam();
    const QString path = PathOf("quorin.conf");
    const bool prepared = PrepareFolder(dir.path(), c.folder, mount_, [&] {
        if (c.stored)
            WriteFileBytes(path, kStored);
        if (c.folder == Folder::Full) {
            // Whatever room is left is taken.
            QFile filler(PathOf("filler"));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
    });
    if (!prepared)
        GTEST_SKIP() << "this machine cannot mount a tmpfs here";
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray before = FileBytes(path);
    const QString stored = c.stored ? QStringLiteral("a.skn") : QStringLiteral("-");

    SettingsStore store(path, Teller());
    EXPECT_FALSE(store.Write(QStringLiteral("SkinName"), QStringLiteral("b.skn")));
    // What the next start will read, not what QSettings kept in its cache.
    EXPECT_EQ(store.Read(QStringLiteral("SkinName"), QStringLiteral("-")).toString(), stored);
    EXPECT_EQ(SettingsStore(path, Teller()).Read(QStringLiteral("SkinName"), QStringLiteral("-")),
              stored);
    EXPECT_FALSE(store.Write(QStringLiteral("SkinName"), QStringLiteral("c.skn")));
    EXPECT_EQ(store.Read(QStringLiteral("SkinName"), QStringLiteral("-")).toString(), stored);
    EXPECT_FALSE(store.InMemory());

    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].contains(QStringLiteral("无法写入设置文件"))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(path)) << told[0].toStdString();
    EXPECT_EQ(FileBytes(path), before);
}

INSTANTIATE_TEST_SUITE_P(Hostile, SettingsWrites, ::testing::ValuesIn(kWriteCases), CaseName());

} // namespace
