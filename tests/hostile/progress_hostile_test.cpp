// Hostile kept progress: whatever sits where an exercise's kept practice files belong, it is
// never followed, never opened if it could block, and never written over; the refusal is told
// once, and the practice files of the current directory stay as they were.
#include "case_name.h"
#include "data/practice_table.h"
#include "fixture.h"
#include "platform/qtcore/user_notice.h"
#include "progress/kept_progress.h"
#include "skin_sandbox.h"
#include "watchdog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

mode_t KindAt(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

std::string FileBytes(const std::string& path) {
    QFile f(QFile::decodeName(path.c_str()));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Where the case puts its hostile thing: the kept folder of the exercise, the current
// directory (what a link points at).
struct Places {
    QString folder;
    std::string cwd;
    std::string Kept(const char* name) const { return Native(folder) + "/" + name; }
};

struct KeptCase {
    const char* name;
    std::function<bool(const Places&)> make; // false: this machine cannot make it
    const char* examined;                    // the path it is about, below the Progress folder
    const char* told;                        // what the one line says
    bool saved;                              // a save writes a new pair (a regular file replaced)
};

void PrintTo(const KeptCase& c, std::ostream* os) {
    *os << c.name;
}

bool MakeFolder(const QString& path) {
    return QDir().mkpath(path);
}

const KeptCase kKeptCases[] = {
    {"counters_link_to_the_current_directory",
     [](const Places& p) {
         return MakeFolder(p.folder) &&
                ::symlink((p.cwd + "/CWSKIM.IN2").c_str(), p.Kept("CWSKIM.IN2").c_str()) == 0;
     },
     "skim/CWSKIM.IN2", "是链接", false},
    {"marks_link_to_the_current_directory",
     [](const Places& p) {
         return MakeFolder(p.folder) &&
                ::symlink((p.cwd + "/CWSKIM.INI").c_str(), p.Kept("CWSKIM.INI").c_str()) == 0;
     },
     "skim/CWSKIM.INI", "是链接", false},
    {"dangling_link",
     [](const Places& p) {
         return MakeFolder(p.folder) && ::symlink("nowhere", p.Kept("CWSKIM.IN2").c_str()) == 0;
     },
     "skim/CWSKIM.IN2", "是链接", false},
    {"named_pipe",
     [](const Places& p) {
         return MakeFolder(p.folder) && ::mkfifo(p.Kept("CWSKIM.IN2").c_str(), 0600) == 0;
     },
     "skim/CWSKIM.IN2", "不是普通文件", false},
    {"device_node",
     [](const Places& p) {
         return MakeFolder(p.folder) &&
                ::mknod(p.Kept("CWSKIM.INI").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
     },
     "skim/CWSKIM.INI", "不是普通文件", false},
    {"directory",
     [](const Places& p) { return MakeFolder(p.folder + QStringLiteral("/CWSKIM.INI")); },
     "skim/CWSKIM.INI", "不是普通文件", false},
    {"exercise_folder_link_to_the_current_directory",
     [](const Places& p) {
         return MakeFolder(QFileInfo(p.folder).absolutePath()) &&
                ::symlink(p.cwd.c_str(), Native(p.folder).c_str()) == 0;
     },
     "skim", "是链接或不是文件夹", false},
    {"progress_folder_link_to_the_current_directory",
     [](const Places& p) {
         const QString progress = QFileInfo(p.folder).absolutePath();
         return MakeFolder(QFileInfo(progress).absolutePath()) &&
                QDir().mkpath(QString::fromStdString(p.cwd) + QStringLiteral("/skim")) &&
                ::symlink(p.cwd.c_str(), Native(progress).c_str()) == 0;
     },
     "", "是链接或不是文件夹", false},
    // Sparse: a regular file of ours, too big to be a practice file, that a save replaces.
    {"counters_of_two_megabytes",
     [](const Places& p) {
         return MakeFolder(p.folder) &&
                QFile(p.folder + QStringLiteral("/CWSKIM.IN2")).open(QIODevice::WriteOnly) &&
                ::truncate(p.Kept("CWSKIM.IN2").c_str(), 2 << 20) == 0;
     },
     "skim/CWSKIM.IN2", "太大，不是练习文件", true},
};

class KeptProgressKinds : public ::testing::TestWithParam<KeptCase> {
protected:
    void SetUp() override { root.Add("天地", "tFdD").Write(); }

    Watchdog watchdog;
    FixtureRoot root;
    ScopedCurrentDir cwd;
    SkinSandbox home; // the user's data folder: a temporary one
};

TEST_P(KeptProgressKinds, IsRefusedOnceAndNothingBehindItIsWritten) {
    const KeptCase& c = GetParam();
    const std::string cwdMarks(7476, '\x01');
    const std::string cwdCounters = CounterBytes({3, 1, 1, 0, 3500, 0, 0, 3500});
    cwd.WriteBytes(practicefile::kMarks, cwdMarks);
    cwd.WriteBytes(practicefile::kCounters, cwdCounters);
    const Places places{progress::KeptFolder(QString::fromLatin1(progress::kSkim)), cwd.Path()};
    if (!c.make(places))
        GTEST_SKIP() << "this machine cannot make it here";
    const QString progressFolder = QFileInfo(places.folder).absolutePath();
    const std::string examined = Native(progressFolder) + (*c.examined ? "/" : "") + c.examined;
    const mode_t kind = KindAt(examined);

    CPracticeTable table; // from the current directory's files
    ASSERT_EQ(table.headIndex, 3);
    EXPECT_FALSE(progress::LoadKept(table, QString::fromLatin1(progress::kSkim)));
    EXPECT_EQ(table.MarksFileBytes(), cwdMarks) << "unchanged";
    EXPECT_EQ(table.headIndex, 3);
    const auto toldHere = [&] { return platform::ToldLines().filter(progressFolder); };
    ASSERT_EQ(toldHere().size(), 1);
    EXPECT_TRUE(toldHere()[0].contains(QString::fromUtf8(c.told))) << toldHere()[0].toStdString();
    EXPECT_TRUE(toldHere()[0].contains(QString::fromStdString(examined)))
        << toldHere()[0].toStdString();

    table.marks.At(0) = CPracticeTable::kHidden;
    table.headIndex = 9;
    QString error;
    EXPECT_EQ(progress::SaveKept(table, QString::fromLatin1(progress::kSkim), &error), c.saved)
        << error.toStdString();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(toldHere().size(), 1) << "told once";
    // What was behind it, the current directory's practice files above all, stays.
    EXPECT_EQ(FileBytes(cwd.Path() + "/CWSKIM.INI"), cwdMarks);
    EXPECT_EQ(FileBytes(cwd.Path() + "/CWSKIM.IN2"), cwdCounters);
    if (c.saved) {
        CPracticeTable next;
        EXPECT_TRUE(progress::LoadKept(next, QString::fromLatin1(progress::kSkim)));
        EXPECT_EQ(next.headIndex, 9);
    } else {
        EXPECT_EQ(KindAt(examined), kind);
    }
}

INSTANTIATE_TEST_SUITE_P(Hostile, KeptProgressKinds, ::testing::ValuesIn(kKeptCases), CaseName());

} // namespace
