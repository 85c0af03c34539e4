/*
 * Takes a CSkinFile through opening, writing streams and closing against real files in a temporary
 * folder, then compares the raw bytes on disk or reopens the file and reads the streams back. The
 * fixture keeps one skin object that a test may open several times, and collects the lines it
 * reports, so a test can check what was told as well as what was stored. Changes reach the disk
 * through Close(true); Close(false) drops them. Two tests do without the fixture: one hears a
 * problem through the process-wide notice listener, the other works on a CSkinStream alone in
 * memory.
 */
#include "platform/qtcore/user_notice.h"
#include "platform/skin/compound_file.h"
#include "platform/skin/skin_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Since 31 is odd, the bytes repeat only after 256 positions, so a block put in the wrong place
// tends to show. Two different seeds below 256 differ in every byte. Pattern(3, 1) gives 1, 32,
// 63.
std::vector<std::uint8_t> Pattern(size_t n, int seed) {
    std::vector<std::uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 31 + static_cast<size_t>(seed)) & 0xFF);
    return bytes;
}

// Opens with the recreate flag, so a shorter second write leaves no tail of the first. A failed
// ASSERT in here ends this helper only, not the test that called it.
void Put(CSkinFile& skin, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    CSkinStream* s = skin.OpenStream(name, true);
    ASSERT_NE(s, nullptr);
    s->Write(bytes.data(), static_cast<int>(bytes.size()));
}

// A null stream and a stream without bytes both come back as an empty vector.
std::vector<std::uint8_t> Get(CSkinFile& skin, const std::string& name) {
    CSkinStream* s = skin.OpenStream(name, false);
    return s ? s->Bytes() : std::vector<std::uint8_t>{};
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SkinFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        skin.SetReporter([this](const QString& line) { reports.push_back(line); });
    }
    QString PathOf(const QString& name) const { return dir.filePath(name); }

    // Declared before the skin, so the folder is removed only after the skin object is gone.
    QTemporaryDir dir;
    CSkinFile skin;
    std::vector<QString> reports;
};

} // namespace

TEST_F(SkinFileTest, CommittedStreamsReopenIdenticalSmallAndLarge) {
    const QString path = PathOf(QStringLiteral("普通风格.skn"));
    skin.Open(path);
    // 108-byte records live in the small-block stream, pictures in the big blocks.
    const auto record = Pattern(108, 1);
    // Neither length fills its last block: 300000 is 585 * 512 + 480, and 108 is 64 + 44. Equality
    // after reopening therefore also shows that the padding is cut off at the recorded size.
    const auto picture = Pattern(300000, 2);
    const auto empty = std::vector<std::uint8_t>{};
    Put(skin, "CBListA.dat", record);
    Put(skin, "CBListA.bmp", picture);
    Put(skin, "CBSkim.dat", empty);
    ASSERT_TRUE(skin.Close(true));

    const QByteArray bytes = FileBytes(path);
    // Stops here when the file is missing or shorter than the 512-byte header of a compound file.
    ASSERT_GE(bytes.size(), 512);
    EXPECT_EQ(bytes.left(8), QByteArray::fromHex("d0cf11e0a1b11ae1")); // OLE2 signature

    skin.Open(path);
    EXPECT_EQ(Get(skin, "CBListA.dat"), record);
    EXPECT_EQ(Get(skin, "CBListA.bmp"), picture);
    EXPECT_EQ(Get(skin, "CBSkim.dat"), empty);
    // A stream nobody opened in a run survives its commit.
    ASSERT_TRUE(skin.Close(true));
    skin.Open(path);
    EXPECT_EQ(Get(skin, "CBListA.bmp"), picture);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SkinFileTest, NothingReachesTheDiskBeforeACommit) {
    const QString path = PathOf(QStringLiteral("a.skn"));
    skin.Open(path);
    Put(skin, "CBTest.dat", Pattern(108, 3));
    ASSERT_TRUE(skin.Close(true));
    // The reference for both checks below: one while the changes are still pending, one after they
    // were dropped.
    const QByteArray committed = FileBytes(path);

    skin.Open(path);
    Put(skin, "CBTest.dat", Pattern(108, 4));
    Put(skin, "CBListB.dat", Pattern(108, 5));
    EXPECT_EQ(FileBytes(path), committed);
    skin.Close(false);
    EXPECT_EQ(FileBytes(path), committed);

    skin.Open(path);
    // Seed 3 is the committed content. Seed 4 was only ever written to the open skin.
    EXPECT_EQ(Get(skin, "CBTest.dat"), Pattern(108, 3));
    EXPECT_TRUE(Get(skin, "CBListB.dat").empty());
}

TEST_F(SkinFileTest, ACommitInterruptedBeforeTheRenameLeavesTheOldFileWhole) {
    const QString path = PathOf(QStringLiteral("a.skn"));
    skin.Open(path);
    Put(skin, "CBSkim.dat", Pattern(108, 6));
    ASSERT_TRUE(skin.Close(true));
    const QByteArray before = FileBytes(path);

    skin.Open(path);
    Put(skin, "CBSkim.dat", Pattern(108, 7));
    Put(skin, "CBSkim.bmp", Pattern(100000, 8));
    // A hook that returns false makes the commit give up after the new content was prepared but
    // before the old file is touched.
    skin.SetBeforeReplace([] { return false; });
    EXPECT_FALSE(skin.Close(true));
    skin.SetBeforeReplace(nullptr);

    EXPECT_EQ(FileBytes(path), before);
    // The listing must hold the skin alone, so an abandoned commit may leave no temporary file
    // beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.skn")});
    skin.Open(path);
    EXPECT_EQ(Get(skin, "CBSkim.dat"), Pattern(108, 6));
    // One line for the whole test: the failed commit is told, and reopening the intact file adds
    // nothing.
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(SkinFileTest, OpenStreamRemembersNamesAndRecreatesOnRequest) {
    skin.Open(PathOf(QStringLiteral("a.skn")));
    // With recreate off, a name the file does not have still yields a new, writable stream.
    CSkinStream* first = skin.OpenStream("CBListA.dat", false);
    ASSERT_NE(first, nullptr);
    first->Write("abc", 3);
    EXPECT_EQ(skin.OpenStream("CBListA.dat", false), first);
    EXPECT_NE(skin.OpenStream("cblista.dat", false), first); // names are case-sensitive

    // From here on the test uses only this pointer. Recreating empties the stream, so the three
    // bytes written above are gone.
    CSkinStream* again = skin.OpenStream("CBListA.dat", true);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Size(), 0);
    EXPECT_EQ(skin.OpenStream("CBListA.dat", false), again);

    // A new name with recreate set is simply created.
    EXPECT_EQ(skin.OpenStream("fresh", true)->Size(), 0);
}

TEST_F(SkinFileTest, AtMost28StreamNamesAreRemembered) {
    skin.Open(PathOf(QStringLiteral("a.skn")));
    for (int k = 0; k < CSkinFile::kMaxStreams; ++k)
        ASSERT_NE(skin.OpenStream("s" + std::to_string(k), false), nullptr) << k;
    // The limit counts names, not calls: a new name gets null once the table is full, while a
    // remembered one such as s0 is still found.
    EXPECT_EQ(skin.OpenStream("one too many", false), nullptr);
    EXPECT_NE(skin.OpenStream("s0", false), nullptr);
    skin.Close(false);
    EXPECT_EQ(skin.OpenStream("s0", false), nullptr); // no file open
}

TEST_F(SkinFileTest, AMissingFileIsCreatedEmptyAtOnce) {
    const QString path = PathOf(QStringLiteral("新建皮肤1.skn"));
    skin.Open(path);
    // Checked without any Close: opening alone has to put the file there.
    ASSERT_TRUE(QFile::exists(path));
    QString error;
    const auto read = ReadCompoundFile(FileBytes(path), &error);
    ASSERT_TRUE(read.has_value()) << error.toStdString();
    EXPECT_TRUE(read->streams.empty());
}

TEST_F(SkinFileTest, AFileThatIsNoCompoundFileIsMovedAsideAndReplaced) {
    const QString path = PathOf(QStringLiteral("broken.skn"));
    {
        // The inner block closes the file, which flushes the text to disk before the skin opens
        // it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is a text file, not a skin");
    }
    skin.Open(path);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("broken.skn.bad"))) << reports[0].toStdString();
    // The user's bytes are kept unchanged under the added suffix, while the original path gets a
    // fresh compound file that works at once.
    EXPECT_EQ(FileBytes(path + QStringLiteral(".bad")),
              QByteArray("this is a text file, not a skin"));
    EXPECT_TRUE(ReadCompoundFile(FileBytes(path), nullptr).has_value());
    EXPECT_TRUE(skin.IsOpen());
    EXPECT_NE(skin.OpenStream("CBListA.dat", false), nullptr);
}

TEST_F(SkinFileTest, AFolderThatCannotBeWrittenKeepsTheStreamsInMemoryAndSaysSoOnce) {
    // A regular file where the folder should be: nothing can be made below it, even as root.
    const QString blocker = PathOf(QStringLiteral("not-a-folder"));
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString path = blocker + QStringLiteral("/a.skn");
    skin.Open(path);
    EXPECT_TRUE(skin.IsOpen());
    Put(skin, "CBTest.dat", Pattern(108, 9));
    EXPECT_EQ(Get(skin, "CBTest.dat"), Pattern(108, 9));
    EXPECT_FALSE(skin.Close(true));
    skin.Open(path);
    EXPECT_FALSE(skin.Close(true));
    // Two opens and two failed commits on the same path give a single line, so the user is not
    // told again at each save.
    EXPECT_EQ(reports.size(), 1u);
}

// Without a reporter of its own the skin tells the user as every other user file does: one
// line on standard error and, once the window listens, in its status bar.
TEST(SkinFileNotices, WithoutAReporterAProblemIsToldToTheUser) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unread.skn"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no compound file");
    }
    std::vector<QString> heard;
    // The listener is shared by the whole process and refers to a local vector, so it has to be
    // taken out again before this test returns.
    platform::SetUserNoticeListener([&heard](const QString& line) { heard.push_back(line); });
    CSkinFile skin;
    skin.Open(path);
    platform::SetUserNoticeListener({});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].contains(QStringLiteral("unread.skn.bad"))) << heard[0].toStdString();
    EXPECT_TRUE(platform::ToldLines().contains(heard[0]));
    skin.Close(false);
}

TEST(SkinStream, ReadWriteSeekAndSize) {
    CSkinStream s;
    EXPECT_EQ(s.Write("hello", 5), 5);
    EXPECT_EQ(s.Size(), 5);
    // From position 1 of "hello" four bytes are left, so a request for eight returns 4 and the
    // next one returns 0.
    s.Seek(1);
    char buf[8] = {};
    EXPECT_EQ(s.Read(buf, 8), 4);
    EXPECT_EQ(std::string(buf, 4), "ello");
    EXPECT_EQ(s.Read(buf, 8), 0);
    s.Seek(7);
    s.Write("!", 1); // the gap is filled with zero bytes
    EXPECT_EQ(s.Bytes(), (std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o', 0, 0, '!'}));
    // A negative position is clamped to the start.
    s.Seek(-3);
    EXPECT_EQ(s.Position(), 0);
}
