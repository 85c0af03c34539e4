// quorin-tool run as a separate program, the way data authors use it.
#include "fixture.h"
#include "occurrences.h"
#include "rules/word_search.h"
#include "stroke_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

// exitCode is -1 when the tool could not be started through popen or did not exit normally; a real
// exit code is never negative.
struct Output {
    std::string text;
    int exitCode;
};

// The output on standard output; `redirect` " 2>&1 >/dev/null" takes standard error instead.
Output RunTool(const std::string& arguments, const char* redirect = " 2>/dev/null") {
    // The line goes through a shell, so a caller must quote an argument that holds a character
    // special to the shell, such as *.
    const std::string command = std::string(QUORIN_TOOL_PATH) + " " + arguments + redirect;
    Output out{"", -1};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    std::array<char, 4096> buf;
    size_t n;
    // The pipe is read to its end before pclose waits for the tool; otherwise a long output could
    // fill the pipe and leave both sides waiting.
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0)
        out.text.append(buf.data(), n);
    const int status = pclose(pipe);
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// The order matters: standard error is first pointed at the pipe, and only then is standard output
// sent away. The other way round, both would end in /dev/null.
constexpr const char* kStandardError = " 2>&1 >/dev/null";

} // namespace

TEST(QuorinTool, RecordPrintsTheFirstMatchingEntryAsUtf8WithCrLf) {
    FixtureRoot root;
    // The syllable codes have to agree where words meet: 地 is "dD" in both 天地 and 地方, 方 is "f="
    // and 天 is "tF" on both sides. Together the three words form a closed chain.
    root.Add({"天地", "tFdD", "2065:101", "天和地", "tiān dì", "天空|大地", "heaven and earth"})
        .Add("地方", "dDf=")
        .Add("方天", "f=tF")
        .Write();
    const Output byChar = RunTool("record 地 " + root.Path());
    EXPECT_EQ(byChar.exitCode, 0);
    // rfind with position 0 is a prefix test. Entry 0 holds 地 only as its second character, so the
    // single character must bring up 地方, the first word that starts with it.
    EXPECT_EQ(byChar.text.rfind("词语：    地方\r\n解释：    地方的解释\r\n", 0), 0u)
        << byChar.text;

    const Output byWord = RunTool("record 天地 " + root.Path());
    EXPECT_NE(byWord.text.find("英语对照：heaven and earth\r\n"), std::string::npos);
    // The chain runs once round the cycle, from 方天 through 天地 and 地方 back to 方天, and then ends in
    // dots instead of repeating.
    EXPECT_NE(byWord.text.find(std::string(80, '_') + "\r\n方天 天地 地方 方天 …… "),
              std::string::npos);

    // Exit code 1 stands for a word that is not in the table, 2 for a command line the tool cannot
    // use.
    EXPECT_EQ(RunTool("record 火山 " + root.Path()).exitCode, 1);
    EXPECT_EQ(RunTool("record").exitCode, 2);
    EXPECT_EQ(RunTool("nosuchcommand").exitCode, 2);
}

TEST(QuorinTool, CheckExitsWithTheVerdict) {
    FixtureRoot root;
    root.Add("天地", "tFdD").Write();
    const Output out = RunTool("check " + root.Path());
    EXPECT_EQ(out.exitCode, 1);
    // One entry makes one 8-byte link record, while a full table has 7476 of them: 7476 * 8 =
    // 59808.
    EXPECT_NE(out.text.find("CiBiao.DAT: 8 bytes, expected 59808"), std::string::npos) << out.text;
}

TEST(QuorinTool, MissingRecordsEndWithExitCodeOne) {
    // Write is not called, so the data root is an empty folder.
    FixtureRoot root;
    EXPECT_EQ(RunTool("record 天 " + root.Path()).exitCode, 1);
}

TEST(QuorinTool, PagePrintsEachBuiltPage) {
    FixtureRoot root;
    root.Add("天地", "tFdD").Add("地方", "dDf=").Add("方天", "f=tF").Write();
    // FixtureRoot::Write does not make this file, so the test supplies one itself, with a single
    // word from the table.
    root.WriteBytes("CiJing.DAT", Gbk("方天") + "1616");
    struct Case {
        std::string arguments;
        std::vector<std::string> shows;
    };
    // The texts are fragments that must occur somewhere in the page. "kind 0" and "kind" differ in
    // whether the catalog starts hidden, so both forms are tried.
    const Case cases[] = {
        {"home", {"charset=UTF-8", ">我有一个梦想</a>", "href=\"res://quorin/help/QUORIN.htm\""}},
        {"kind 0", {"<div id=\"catalog\" style=\"display: none\">", ">……</a>"}},
        {"kind", {"<div id=\"catalog\">", "title=\"天地 地方 ....\">天地</a>", "(副词)"}},
        {"formation 2", {">VARNEK构词模式</h1>", ">天地</a>"}},
        {"poem", {">一、自然、运动</a>", "title=\"方天 天地 ....\">方天</a>"}},
        {"word:地", {"<td>地方</td>", ">方天</a>"}},
    };
    for (const Case& c : cases) {
        const Output out = RunTool("page " + c.arguments + " " + root.Path());
        EXPECT_EQ(out.exitCode, 0) << c.arguments;
        for (const std::string& text : c.shows)
            EXPECT_NE(out.text.find(text), std::string::npos) << c.arguments << ": " << text;
    }
    // The first and the last occurrence are the same, so the word is linked just once. The loop
    // above has already shown that it occurs at all; without that, two npos results would also
    // compare equal.
    EXPECT_EQ(RunTool("page formation 2 " + root.Path()).text.find(">天地</a>"),
              RunTool("page formation 2 " + root.Path()).text.rfind(">天地</a>"));
    EXPECT_EQ(RunTool("page word:火 " + root.Path()).exitCode, 1);
    EXPECT_EQ(RunTool("page nosuch " + root.Path()).exitCode, 2);
    EXPECT_EQ(RunTool("page").exitCode, 2);
}

TEST(QuorinTool, FindPrintsTheMatchesBestFirstWithTonedPinyinAndEnglish) {
    FixtureRoot root;
    // The query "xian" fits two entries in different ways: 先生 has it as one whole syllable, 西安
    // only when xī and ān are run together. The whole syllable must be listed first although both
    // match.
    root.Add({"先生", "xFuB", "1033:033", "", "xiān sheng", "|", "teacher"})
        .Add({"西安", "xDa<", "1033:033", "", "xī ān", "|", "Xi'an (city)"})
        .Add({"安全", "a<qT", "1033:033", "", "ān quán", "|", "safe"})
        .Write();
    const Output out = RunTool("find xian " + root.Path());
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_EQ(out.text, "先生\txiān sheng\tteacher\n西安\txī ān\tXi'an (city)\n");
    // A leading * asks for words that end with the character, so 安 finds 西安 here and 安全 without
    // the star. The quotes keep the shell from expanding it.
    EXPECT_EQ(RunTool("find '*安' " + root.Path()).text, "西安\txī ān\tXi'an (city)\n");
    EXPECT_EQ(RunTool("find 安 " + root.Path()).text, "安全\tān quán\tsafe\n");
    // A query of a valid form without a match gives 1; below, 'x*' is no valid form and gives 2.
    EXPECT_EQ(RunTool("find lv " + root.Path()).exitCode, 1);
    EXPECT_EQ(RunTool("find safe " + root.Path()).text, "安全\tān quán\tsafe\n");
    EXPECT_EQ(RunTool("find 'x*' " + root.Path()).exitCode, 2) << "no form of query";
    EXPECT_EQ(RunTool("find").exitCode, 2);
}

// The command line lists what the find box's completer lists, in the same order.
TEST(QuorinTool, FindListsWhatTheSearchFindsOnTheBundledTable) {
    const std::string root = BundledRoot();
    // The table in this process finds its files through the variable, while the tool is given the
    // root as an argument. The variable is cleared before the tool runs, because a child process
    // would inherit it.
    setenv("QUORIN_DATA_ROOT", root.c_str(), 1);
    CWordTable table;
    table.LoadExtra(ExtraKind::kExplanations);
    table.LoadExtra(ExtraKind::kEnglish);
    const CWordSearch search(table);
    unsetenv("QUORIN_DATA_ROOT");
    for (const char* query : {"tianqi", "tian1qi4", "*下", "xue", "天"}) {
        std::string expected;
        for (int i : search.Find(query)) {
            const MatchText text = MatchTextOf(table, i);
            expected += text.word + "\t" + text.pinyin + "\t" + text.english + "\n";
        }
        // Guards the comparison below: two empty lists would be equal and prove nothing.
        ASSERT_FALSE(expected.empty()) << query;
        EXPECT_EQ(RunTool(std::string("find '") + query + "' " + root).text, expected) << query;
    }
    // Pinyin typed with tone marks must work too, with 天气 as the first match.
    EXPECT_EQ(RunTool("find tiānqì " + root).text.rfind("天气\ttiān qì\t", 0), 0u);
}

// Standard output is the picture alone, so that it can go straight into a file.
TEST(QuorinTool, StrokesWritesTheNumberedStepsAsSvgAndTellsTheCount) {
    FixtureRoot root;
    // 学 is the second character in the file, so the tool has to follow the index past the record
    // of 九 to reach it.
    root.WriteBytes("BiShun.DAT",
                    StrokeFileBytes({{"九", SampleStrokes(2)}, {"学", SampleStrokes(8)}}));
    const Output svg = RunTool("strokes 学 " + root.Path());
    EXPECT_EQ(svg.exitCode, 0);
    EXPECT_EQ(svg.text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    EXPECT_EQ(svg.text.substr(svg.text.size() - 7), "</svg>\n");
    EXPECT_NE(svg.text.find("<title>学: 8 strokes</title>"), std::string::npos);
    EXPECT_EQ(Occurrences(svg.text, "class=\"bsNew\""), 8u);
    EXPECT_EQ(Occurrences(svg.text, "<use "), 36u) << "1 + 2 + ... + 8 strokes drawn";
    // Each stroke's path is defined once and then drawn by reference, which is why 8 paths serve
    // 36 uses: step k shows the first k strokes.
    EXPECT_EQ(Occurrences(svg.text, "<path id=\"bss"), 8u);
    EXPECT_EQ(RunTool("strokes 学 " + root.Path(), kStandardError).text, "学: 8 strokes\n");

    // A character without strokes in the file gives 1. Two characters, a Latin letter or no
    // argument at all are wrong usage and give 2.
    const struct {
        std::string arguments;
        int exitCode;
    } failures[] = {
        {"strokes 火 " + root.Path(), 1}, // not in the file
        {"strokes 学习 " + root.Path(), 2},
        {"strokes a " + root.Path(), 2},
        {"strokes", 2},
    };
    for (const auto& f : failures)
        EXPECT_EQ(RunTool(f.arguments).exitCode, f.exitCode) << f.arguments;
    // With the file gone, the message must name the file and not the character, and the exit code
    // is 1 as for an unknown character.
    root.Remove("BiShun.DAT");
    const Output none = RunTool("strokes 学 " + root.Path(), kStandardError);
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.text, "quorin-tool: no usable BiShun.DAT in the data root\n");
}

TEST(QuorinTool, StrokesCountsTheBundledCharacters) {
    const struct {
        const char* c;
        const char* told;
    } cases[] = {{"学", "学: 8 strokes\n"}, {"永", "永: 5 strokes\n"}, {"必", "必: 5 strokes\n"},
                 {"火", "火: 4 strokes\n"}, {"九", "九: 2 strokes\n"}, {"鼎", "鼎: 12 strokes\n"}};
    for (const auto& c : cases) {
        const std::string arguments = std::string("strokes ") + c.c + " " + BundledRoot();
        // The tool runs twice for each character, because one run captures only one stream: the
        // count is read from standard error, then the exit code is checked on a normal run.
        EXPECT_EQ(RunTool(arguments, kStandardError).text, c.told);
        EXPECT_EQ(RunTool(arguments).exitCode, 0) << c.c;
    }
}
