// Words exported for a flash-card deck: one line per word, UTF-8, TSV or CSV.
#include "fixture.h"
#include "rules/word_export.h"
#include "view_fixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class WordExport : public ::testing::Test {
protected:
    void SetUp() override {
        // The entries are numbered in the order added: 天地 0, 地方 1, 方天 2 and 天方 3. The tests name
        // words by these numbers.
        root.Add({"天地", "tFdD", ClassCode(1, 0), "天和地", "tiān dì", "|", "heaven and earth"})
            .Add({"地方", "dDf=", ClassCode(1, 1), "地区", "dì fang", "|",
                  "place, \"region\"\tarea"})
            .Add({"方天", "f=tF", ClassCode(20, 0), "", "", "|", ""}) // a major with no name
            .Add({"天方", "tFf=", ClassCode(15, 9), "（虚拟词条）「地方」的尾字", "tiān fāng", "|",
                  "not a word"})
            .Write();
        // Held by pointer because the members are constructed before SetUp runs, when the root has
        // no files written yet.
        words = std::make_unique<CWordTable>();
        words->LoadExtra(ExtraKind::kExplanations);
        words->LoadExtra(ExtraKind::kEnglish);
    }
    FixtureRoot root;
    std::unique_ptr<CWordTable> words; // read once the root is written
    CWordTable& table() { return *words; }
    CKindName names;
};

TEST_F(WordExport, TsvHasOneLinePerWordWithItsSixFields) {
    // The lines follow the order of the entries asked for. The tab inside the English of 地方
    // becomes a space, as it would start a new field, while the quotes stay. 方天 has no pinyin of
    // its own and gets the toneless fang tian, and its category is empty because major 20 has no
    // name.
    const std::string text = ExportText(table(), names, {1, 0, 2}, ExportFormat::kTsv);
    EXPECT_EQ(text, "地方\tdì fang\t地区\tplace, \"region\" area\t自然/空间\t词语\n"
                    "天地\ttiān dì\t天和地\theaven and earth\t自然/时间\t词语\n"
                    "方天\tfang tian\t\t\t\t词语\n");
}

TEST_F(WordExport, AVirtualEntryIsMarkedAsNoWord) {
    // The last field tells the two kinds apart: 虚拟词条 for entry 3 and 词语 for an ordinary word.
    EXPECT_EQ(ExportText(table(), names, {3, 0}, ExportFormat::kTsv),
              "天方\ttiān fāng\t（虚拟词条）「地方」的尾字\tnot a word\t特殊/尾字\t虚拟词条\n"
              "天地\ttiān dì\t天和地\theaven and earth\t自然/时间\t词语\n");
}

TEST_F(WordExport, CsvQuotesWhatWouldSplitAField) {
    // The field with a comma and quotes is put in quotes and its inner quotes are doubled, so its
    // tab can stay. Lines end in CR LF here and in LF for TSV.
    EXPECT_EQ(ExportText(table(), names, {1, 0}, ExportFormat::kCsv),
              "地方,dì fang,地区,\"place, \"\"region\"\"\tarea\",自然/空间,词语\r\n"
              "天地,tiān dì,天和地,heaven and earth,自然/时间,词语\r\n");
    // No header line is written, so an empty list of entries gives an empty text.
    EXPECT_EQ(ExportText(table(), names, {}, ExportFormat::kCsv), "");
}

TEST_F(WordExport, WordsBecomeTheirEntriesOnceEachAndTextsThatAreNoWordAreLeftOut) {
    const std::vector<CStr> texts = {CStr(Gbk("方天")),
                                     CStr(Gbk("天地")),
                                     CStr(Gbk("天地")),
                                     CStr(Gbk("火山")),
                                     CStr(Gbk("地方（名词）")),
                                     CStr(Gbk("个数：3")),
                                     CStr()};
    // The entries come in the order the texts first name them. The second 天地 adds nothing, 地方（名词）
    // is found as 地方 without its bracketed part, and 火山, the count label and the empty text match
    // no entry.
    EXPECT_EQ(EntriesOfWords(table(), texts), (std::vector<int>{2, 0, 1}));
}

TEST(WordExportFormat, TheSuffixChoosesCsvOrTsv) {
    struct Case {
        const char* name;
        ExportFormat format;
    };
    // The suffix is matched in either case and needs its dot, so a file named just csv is written
    // as TSV, like every other name here without .csv.
    const Case cases[] = {
        {"/tmp/deck.csv", ExportFormat::kCsv}, {"/tmp/DECK.CSV", ExportFormat::kCsv},
        {"/tmp/deck.tsv", ExportFormat::kTsv}, {"/tmp/deck.txt", ExportFormat::kTsv},
        {"deck", ExportFormat::kTsv},          {"csv", ExportFormat::kTsv},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportFormatOf(c.name), c.format) << c.name;
}

} // namespace
