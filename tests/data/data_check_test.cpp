/*
 * Runs CheckDataRoot over data directories built for the purpose. WriteCleanRoot produces a set of
 * files that must give no findings; each damage case then spoils one thing in a fresh copy and
 * looks for the finding that names the file and place. Two more tests cover an empty root and,
 * where present, the bundled data.
 */
#include "data/data_check.h"
#include "fixture.h"
#include "platform/gbk.h"
#include "stroke_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// The i-th character of the first GB2312 rows, as UTF-8.
std::string Character(int i) {
    // Each row holds 94 characters: i = 0 gives B0 A1, i = 93 gives B0 FE and i = 94 starts the
    // next row with B1 A1.
    const char gbk[2] = {static_cast<char>(0xB0 + i / 94), static_cast<char>(0xA1 + i % 94)};
    return platform::GbkToUtf8(std::string(gbk, 2));
}

// A complete, clean root: entry i is character i followed by character i + 1 (the last wraps
// to the first), so every next key heads an entry.
void WriteCleanRoot(FixtureRoot& root) {
    // The number of entries the checker expects; a line file of another length is reported, as in
    // the case of too few lines.
    const int n = 7476;
    for (int i = 0; i < n; ++i) {
        FixtureEntry e;
        e.word = Character(i) + Character((i + 1) % n);
        e.codes = "a:a:";
        // Eight bytes per entry, so CiBiaoFL.DAT comes to 7476 * 8 = 59808 bytes, the size named
        // in the short file case.
        e.classCode = "1033:033";
        e.explanation = "解释";
        e.pinyin = "ā";
        e.gloss = "首|尾";
        e.english = "word";
        root.Add(e);
    }
    root.Write();
    std::string verse;
    for (int i = 0; i < 4360; ++i) {
        // Positions run in blocks of 500, each starting 1000 after the last: i = 499 gives 2115, i
        // = 500 gives 2616, and the last, i = 4359, gives 9975. All have four digits, which keeps
        // the records equally long.
        const int chapter = i / 500, rest = i % 500;
        verse +=
            Gbk(Character(i) + Character(i + 1)) + std::to_string(1616 + 1000 * chapter + rest);
    }
    root.WriteBytes("CiJing.DAT", verse);
    // This is the word of entry 0. The first field of a research row must be a known word, or the
    // clean root would itself have findings.
    const std::string row = Character(0) + Character(1);
    for (const char* name : {"dongwu.dat", "zhiwu.dat", "huaxue.dat", "yuansu.dat"})
        root.WriteGbk(std::string("Paraphrase/") + name,
                      "词语\t类别\t说明\r\n" + row + "\t兽类\t一种动物\r\n");
    root.WriteBytes("BiShun.DAT", StrokeFileBytes({{Character(0), SampleStrokes(3)}}));
}

// Matches a part of a finding, so the cases need to give only its file, place and first words.
bool HasFinding(const std::vector<std::string>& findings, const std::string& part) {
    for (const std::string& f : findings)
        if (f.find(part) != std::string::npos)
            return true;
    return false;
}

} // namespace

TEST(CheckDataRoot, ACleanRootHasNoFindings) {
    FixtureRoot root;
    WriteCleanRoot(root);
    const auto findings = CheckDataRoot();
    // The message is built only on failure, but the conditional still keeps front() off an empty
    // list.
    EXPECT_TRUE(findings.empty()) << (findings.empty() ? "" : findings.front());
}

TEST(CheckDataRoot, ReportsEachKindOfDamageWithItsPlace) {
    struct Case {
        const char* name;
        std::function<void(FixtureRoot&)> damage;
        const char* finding;
    } cases[] = {
        {"short record file", [](FixtureRoot& r) { r.WriteBytes("CiBiaoFL.DAT", "1033:033"); },
         "CiBiaoFL.DAT: 8 bytes, expected 59808"},
        {"next key heads nothing",
         [](FixtureRoot& r) {
             r.Entries()[5].codes = "a:b;";
             r.Write();
         },
         "CiBiao.DAT: entry 5: next key"},
        {"class code out of range",
         [](FixtureRoot& r) {
             r.Entries()[7].classCode = "1050:033"; // major 0, minor 17: no such minor
             r.Write();
         },
         "CiBiaoFL.DAT: entry 7: category 0/17 has no name"},
        {"formation out of range",
         [](FixtureRoot& r) {
             r.Entries()[8].classCode = "1033:999";
             r.Write();
         },
         "CiBiaoFL.DAT: entry 8: formation 30 out of 0-23"},
        {"gloss without bar",
         [](FixtureRoot& r) {
             r.Entries()[9].gloss = "无";
             r.Write();
         },
         "CiZiList.DAT: line 10: no \"|\""},
        {"gloss whose only 0x7C byte ends a character",
         [](FixtureRoot& r) {
             // A search byte by byte would take that second byte for the bar, so the checker has
             // to step by whole characters.
             r.Entries()[9].gloss = "謡"; // D6 7C: no bar for the reader
             r.Write();
         },
         "CiZiList.DAT: line 10: no \"|\""},
        {"missing line file", [](FixtureRoot& r) { r.Remove("WordList.DAT"); },
         "WordList.DAT: cannot be read"},
        {"line too long",
         [](FixtureRoot& r) {
             // ASCII letters take one byte each, so 1300 of them give exactly the byte count in
             // the finding.
             r.Entries()[3].explanation = std::string(1300, 'x');
             r.Write();
         },
         "CiYuList.DAT: line 4: 1300 bytes"},
        {"too few lines", [](FixtureRoot& r) { r.WriteBytes("CiBiaoPY.DAT", "a\r\n"); },
         "CiBiaoPY.DAT: 1 lines, expected 7476"},
        {"verse position outside the chapters",
         [](FixtureRoot& r) {
             r.WriteBytes("CiJing.DAT", Gbk(Character(0) + Character(1)) + "0999");
         },
         "CiJing.DAT: record 0: position \"0999\""},
        {"short verse file", [](FixtureRoot& r) { r.WriteBytes("CiJing.DAT", ""); },
         "CiJing.DAT: 0 records"},
        {"research title with a blank",
         [](FixtureRoot& r) {
             r.WriteGbk("Paraphrase/zhiwu.dat",
                        "词语\t学 名\r\n" + Character(0) + Character(1) + "\tx\r\n");
         },
         "Paraphrase/zhiwu.dat: line 1: title"},
        {"research empty field",
         [](FixtureRoot& r) {
             r.WriteGbk("Paraphrase/huaxue.dat",
                        "词语\t甲\t乙\r\n" + Character(0) + Character(1) + "\t\tx\r\n");
         },
         "Paraphrase/huaxue.dat: line 2: an empty field"},
        {"research row of an unknown word",
         [](FixtureRoot& r) { r.WriteGbk("Paraphrase/yuansu.dat", "词语\t甲\r\n火山\tx\r\n"); },
         "Paraphrase/yuansu.dat: line 2: first field 火山"},
        {"missing research file", [](FixtureRoot& r) { r.Remove("Paraphrase/dongwu.dat"); },
         "Paraphrase/dongwu.dat: cannot be read"},
        {"stroke file of another kind",
         [](FixtureRoot& r) { r.WriteBytes("BiShun.DAT", "GIF89a"); },
         "BiShun.DAT: not a stroke file"},
        {"stroke record with bytes to spare",
         [](FixtureRoot& r) {
             r.WriteBytes("BiShun.DAT", StrokeFileBytes({{Character(0), SampleStrokes(3)}}) + "xy");
         },
         "BiShun.DAT: 啊 (row 1): 2 bytes after the last stroke"},
    };
    for (const Case& c : cases) {
        // A new root for each case keeps the damage of one from showing up in the next.
        FixtureRoot root;
        WriteCleanRoot(root);
        c.damage(root);
        const auto findings = CheckDataRoot();
        // Other findings may come along with the expected one; only its presence is required.
        EXPECT_TRUE(HasFinding(findings, c.finding))
            << c.name << ": " << (findings.empty() ? "no findings" : findings.front());
    }
}

// Nothing is written to the root, so CiBiao.DAT is missing. The check must stop there with one
// finding instead of reporting each absent file.
TEST(CheckDataRoot, WithoutRecordsNothingElseIsChecked) {
    FixtureRoot root;
    const auto findings = CheckDataRoot();
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0], "CiBiao.DAT: cannot be read");
}

TEST(CheckDataRoot, TheBundledDataIsClean) {
    const std::string bundled = BundledRoot();
    if (!std::filesystem::exists(bundled + "/CiBiao.DAT"))
        GTEST_SKIP() << "no bundled data in " << bundled;
    setenv("QUORIN_DATA_ROOT", bundled.c_str(), 1);
    const auto findings = CheckDataRoot();
    // Unset before the expectation, so the bundled root does not stay in force for later tests in
    // the process. The findings are already held in a local.
    unsetenv("QUORIN_DATA_ROOT");
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings, first: " << findings.front();
}
