// Every view keeps a word table of its own; what the files hold is read and indexed once per
// process and shared, while each table keeps its own removals and record count.
#include "data/word_table.h"
#include "fixture.h"
#include "platform/bounded_file.h"
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CharKey Key(const std::string& utf8Char, const char* code) {
    return KeyOf(CStr::Concat(CStr::FromUtf8(utf8Char), code));
}

constexpr const char* kWordFiles[] = {datafile::kLinks,        datafile::kClassCodes,
                                      datafile::kExplanations, datafile::kPinyin,
                                      datafile::kCharGlosses,  datafile::kEnglish};

int Reads(const char* name) {
    return platform::ReadsOf(platform::DataPath(name));
}

void LoadEveryKind(CWordTable& table) {
    for (const ExtraKind kind : kAllExtraKinds)
        ASSERT_TRUE(table.LoadExtra(kind));
}

// 天地 -> 地方 -> 方天 and a second word of 地.
class SharedTable : public testing::Test {
protected:
    void SetUp() override {
        root.Add("天地", "tFdD", "10331033").Add("地方", "dDf=").Add("方天", "f=tF");
        root.Add("地下", "dDxE");
        root.Write();
    }
    FixtureRoot root;
};

} // namespace

TEST_F(SharedTable, TablesReadEachFileOnceAndAnswerAlike) {
    CWordTable first;
    LoadEveryKind(first);
    CWordTable second;
    LoadEveryKind(second);
    for (const char* name : kWordFiles)
        EXPECT_EQ(Reads(name), 1) << name;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(second.WordText(i), first.WordText(i));
        EXPECT_EQ(second.English(i), first.English(i));
        EXPECT_EQ(second.MajorOf(i), first.MajorOf(i));
    }
    EXPECT_EQ(second.NextOf(Key("天", "tF")), Key("地", "dD"));
}

TEST_F(SharedTable, RemovalsAndCountsStayInTheirTable) {
    CWordTable pruned;
    const CWordTable whole;
    pruned.WordsEndingWith(Key("地", "dD"), 0, true); // takes 天地 out
    pruned.RemoveLink(0);                             // and 地方
    EXPECT_EQ(pruned.Count(), CWordTable::kEntries - 2);
    EXPECT_EQ(pruned.NextOf(Key("天", "tF")), CWordTable::missingKey);
    EXPECT_EQ(pruned.WordText(0), CStr::FromUtf8("方天"));

    EXPECT_EQ(whole.Count(), CWordTable::kEntries);
    EXPECT_EQ(whole.NextOf(Key("天", "tF")), Key("地", "dD"));
    EXPECT_EQ(whole.IndexOf(Key("地", "dD")), 1);
    EXPECT_EQ(whole.Links().At(0).next, Key("地", "dD"));

    // Taking the records again undoes the removals without reading the unchanged file.
    ASSERT_TRUE(pruned.ReloadLinks(2));
    EXPECT_EQ(pruned.Count(), 2);
    EXPECT_EQ(pruned.Links().Count(), 2);
    EXPECT_EQ(pruned.IndexOf(Key("方", "f=")), 2) << "past the count: not in the table";
    EXPECT_EQ(pruned.NextOf(Key("天", "tF")), Key("地", "dD"));
    EXPECT_EQ(whole.IndexOf(Key("方", "f=")), 2);
    EXPECT_EQ(whole.Links().Count(), CWordTable::kEntries);
    EXPECT_EQ(Reads(datafile::kLinks), 1);
}

TEST_F(SharedTable, AChangedFileIsReadAgainByTheNextTableAndAReload) {
    CWordTable before;
    LoadEveryKind(before);
    FixtureRoot& changed = root;
    changed.Entries()[0] = {"天空", "tFkR", "20652065", "", "", "", "sky"};
    changed.Add("空气", "kRqD");
    changed.Write();

    CWordTable after;
    LoadEveryKind(after);
    EXPECT_EQ(after.WordText(0), CStr::FromUtf8("天空"));
    EXPECT_EQ(after.English(0).ToUtf8(), "sky");
    EXPECT_EQ(after.NextOf(Key("天", "tF")), Key("空", "kR"));
    // The table made before keeps what it took until it takes the records again.
    EXPECT_EQ(before.WordText(0), CStr::FromUtf8("天地"));
    ASSERT_TRUE(before.ReloadLinks(CWordTable::kEntries));
    EXPECT_EQ(before.WordText(4), CStr::FromUtf8("空气"));
    EXPECT_EQ(Reads(datafile::kLinks), 2);

    // Gone: a reload fails and leaves zero records; a table that took them keeps them.
    root.Remove(datafile::kLinks);
    EXPECT_FALSE(before.ReloadLinks(CWordTable::kEntries));
    EXPECT_FALSE(before.LinksLoaded());
    EXPECT_EQ(before.NextOf(Key("天", "tF")), CWordTable::missingKey);
    EXPECT_EQ(before.WordText(0), CStr());
    EXPECT_TRUE(after.LinksLoaded());
    EXPECT_EQ(after.WordText(0), CStr::FromUtf8("天空"));
    const CWordTable none;
    EXPECT_FALSE(none.LinksLoaded());
    EXPECT_EQ(none.Count(), CWordTable::kEntries);
}
