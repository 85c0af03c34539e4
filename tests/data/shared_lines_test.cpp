/*
 * Checks that ReadSharedLines hands out one shared list while a file stays the same and reads the
 * file again once it changes. Lists are kept apart by path and limit, and a list already handed
 * out is not altered by a later read. The tests write a file, read it, change it on the disk and
 * read once more. The last one follows the lines into CWordTable, where a table sees an edited
 * file when it loads again.
 */
#include "data/line_file.h"
#include "data/shared_lines.h"
#include "data/word_table.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Gives a file a modification time of its own, so that a rewrite within one clock tick still
// shows as a change only through what the test means to change.
void SetModified(const std::string& path, long seconds) {
    // Access and modification time both get the same whole second with zero nanoseconds, so two
    // files given the same number compare as equal in time.
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// A null list, which a missing file gives, becomes an empty vector.
std::vector<std::string> Texts(const SharedLines& lines) {
    std::vector<std::string> texts;
    for (int i = 0; lines && i < lines->Count(); ++i)
        texts.emplace_back(lines->At(i).Text());
    return texts;
}

TEST(SharedLines, AnUnchangedFileIsReadOnceAndGivesWhatTheReaderGives) {
    FixtureRoot root;
    root.WriteBytes("a.txt", "one\r\ntwo\r\n");
    const SharedLines first = ReadSharedLines(root.File("a.txt"), 10);
    const SharedLines second = ReadSharedLines(root.File("a.txt"), 10);
    // Comparing the pointers proves the sharing; equal texts could also come from two separate
    // reads.
    EXPECT_EQ(first.get(), second.get());

    CStrList plain;
    plain.Init(0, 10);
    ASSERT_TRUE(ReadLinesInto(root.File("a.txt"), plain, 10));
    ASSERT_EQ(first->Count(), plain.Count());
    EXPECT_EQ(first->Capacity(), 10);
    for (int i = 0; i < plain.Count(); ++i)
        EXPECT_EQ(first->At(i), plain.At(i));

    // Another limit reads lines of its own.
    const SharedLines one = ReadSharedLines(root.File("a.txt"), 1);
    EXPECT_EQ(Texts(one), std::vector<std::string>{"one"});
    // The read with limit 1 must not have replaced or shortened the list kept for limit 10.
    EXPECT_EQ(Texts(ReadSharedLines(root.File("a.txt"), 10)), Texts(first));
}

// Each way a file can change is seen, the one a size check alone would miss included.
TEST(SharedLines, AChangedFileIsReadAgain) {
    const struct {
        const char* name;
        void (*change)(FixtureRoot&, const std::string& path);
    } cases[] = {
        {"same size, new time",
         [](FixtureRoot& root, const std::string& path) {
             // Both versions are 10 bytes long, so the size says nothing; the modification time
             // moves from 1000 to 2000.
             root.WriteBytes("a.txt", "new\r\nold\r\n");
             SetModified(path, 2000);
         }},
        {"other size, same time",
         [](FixtureRoot& root, const std::string& path) {
             root.WriteBytes("a.txt", "new\r\nold\r\nmore\r\n");
             // The time is put back to 1000, which leaves the size to tell: 16 bytes instead of
             // 10.
             SetModified(path, 1000);
         }},
        {"replaced by another file, same size and time",
         [](FixtureRoot& root, const std::string& path) {
             root.WriteBytes("b.txt", "new\r\nold\r\n");
             SetModified(root.File("b.txt"), 1000);
             // The new file has the same 10 bytes of length and the same time. What differs is the
             // file the path now names, so a comparison of size and time alone would hand out the
             // old lines.
             ASSERT_EQ(std::rename(root.File("b.txt").c_str(), path.c_str()), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureRoot root;
        const std::string path = root.File("a.txt");
        root.WriteBytes("a.txt", "old\r\nnew\r\n");
        SetModified(path, 1000);
        // This first read is needed: without lines already held for the path, the read after the
        // change would prove nothing.
        ASSERT_EQ(Texts(ReadSharedLines(path, 10)), (std::vector<std::string>{"old", "new", ""}));
        c.change(root, path);
        EXPECT_EQ(Texts(ReadSharedLines(path, 10))[0], "new");
    }
}

TEST(SharedLines, AMissingFileGivesNothingUntilItExists) {
    FixtureRoot root;
    EXPECT_EQ(ReadSharedLines(root.File("later.txt"), 5), nullptr);
    root.WriteBytes("later.txt", "here\r\n");
    EXPECT_EQ(Texts(ReadSharedLines(root.File("later.txt"), 5))[0], "here");
    root.Remove("later.txt");
    // Lines held from the successful read must not answer for a file that is gone.
    EXPECT_EQ(ReadSharedLines(root.File("later.txt"), 5), nullptr);
}

TEST(SharedLines, TablesShareTheirLinesAndSeeAnEditedFile) {
    FixtureRoot root;
    root.Add("天地", "tidi").Add("地方", "difa");
    root.Entries()[0].explanation = "旧的说明";
    root.Write();
    CWordTable first, second;
    ASSERT_TRUE(first.LoadExtra(ExtraKind::kExplanations));
    ASSERT_TRUE(second.LoadExtra(ExtraKind::kExplanations));
    EXPECT_EQ(first.Explanation(0), second.Explanation(0));
    EXPECT_EQ(first.Explanation(0), CStr(Gbk("旧的说明").c_str()));

    root.Entries()[0].explanation = "新的说明，长一点";
    root.Write();
    ASSERT_TRUE(second.LoadExtra(ExtraKind::kExplanations));
    EXPECT_EQ(second.Explanation(0), CStr(Gbk("新的说明，长一点").c_str()));
    // The first table keeps the lines it loaded until it loads again.
    EXPECT_EQ(first.Explanation(0), CStr(Gbk("旧的说明").c_str()));
}

} // namespace
