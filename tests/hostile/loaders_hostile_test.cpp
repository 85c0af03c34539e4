// Hostile files for every loader of the word data, the reading texts and the practice files:
// the kinds of file a user's folder may hold where a data file belongs, and contents no data
// file should have. Whatever the file, a loader fails as it fails on a missing file, without
// blocking and without reading it whole, and quorin-tool says so in one line and a non-zero
// exit code.
#include "data/data_check.h"
#include "data/practice_table.h"
#include "data/startup_check.h"
#include "data/stroke_table.h"
#include "data/word_table.h"
#include "fixture.h"
#include "pages/page_word.h"
#include "platform/bounded_file.h"
#include "platform/paths.h"
#include "platform/ui/dialogs.h"
#include "rules/list_rows.h"
#include "rules/research_file.h"
#include "stroke_fixture.h"
#include "views/cb_edit_dbl.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::FileFault;
namespace fs = std::filesystem;

// ---- the kinds of file ----------------------------------------------------------------------

struct FileKind {
    // Names the kind in the failure message, so a broken expectation tells which file was in
    // place.
    const char* name;
    FileFault fault; // what the loaders make of it
    // Puts this kind of file at `path`, clearing first whatever stands there, so the kinds can
    // follow each other in any order on the same path.
    std::function<void(const std::string& path)> make;
};

// Clears the path and leaves nothing there; callers create the new file themselves. A path that is
// already empty is no error, and the error code overload keeps a failed removal from throwing.
void Replace(const std::string& path) {
    std::error_code ignored;
    // remove_all takes directories and pipes too, and removes a symlink itself rather than its
    // target, so the links to /dev/zero and /proc/self/mem go without touching what they point to.
    fs::remove_all(path, ignored);
}

// The list is built on the first call and shared afterwards. The makers capture nothing, so they
// can be run again for each loader. Every fault a kind names is the one the loader's expected text
// is built from.
const std::vector<FileKind>& FileKinds() {
    static const std::vector<FileKind> kinds = {
        {"missing", FileFault::Missing, [](const std::string& path) { Replace(path); }},
        {"a directory", FileFault::NotRegular,
         [](const std::string& path) {
             Replace(path);
             fs::create_directory(path);
         }},
        {"a named pipe", FileFault::NotRegular,
         [](const std::string& path) {
             // mkfifo fails on an existing name, so the path has to be cleared first. A plain open
             // for reading on such a pipe waits for a writer, and none ever comes: a loader has to
             // look at the file type before it waits.
             Replace(path);
             // A failed assertion here returns from this lambda only. The test is marked as
             // failed, but the loop over the kinds goes on.
             ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
         }},
        {"/dev/zero through a symlink", FileFault::NotRegular,
         [](const std::string& path) {
             // Reading this device never reaches an end, so a loader that read until end of file
             // would not return. The symlink shows that the type of the target counts, not that of
             // the link.
             Replace(path);
             fs::create_symlink("/dev/zero", path);
         }},
        // Sparse: the size is there, the blocks are not.
        {"a file over the size limit", FileFault::TooLarge,
         [](const std::string& path) {
             Replace(path);
             // The temporary stream is closed at the end of the statement, so the file exists with
             // its one byte before resize_file, which needs an existing file, extends it.
             std::ofstream(path, std::ios::binary) << "x";
             // One byte more than the larger of the two limits, so the same file is too large for
             // a data loader and for the reading view, whichever limit applies.
             fs::resize_file(path,
                             std::max(platform::kDataFileLimit, platform::kTextFileLimit) + 1);
         }},
        // A regular file whose read fails: the process's memory, read at address 0.
        {"a file whose read fails", FileFault::ReadError,
         [](const std::string& path) {
             // "self" is resolved by the process that opens the link, so the kind works alike for
             // loaders in this process and for quorin-tool, which gets its own memory. Type and
             // opening give no hint of trouble; the first read does.
             Replace(path);
             fs::create_symlink("/proc/self/mem", path);
         }},
    };
    return kinds;
}

// What a message adds for the fault, as the loaders word it.
std::string Detail(FileFault fault) {
    return platform::FileFaultDetail(fault);
}

// ---- quorin-tool -------------------------------------------------------------------------

struct ToolRun {
    // Stays -1 when the command could not be started or did not end by a normal exit, so it never
    // equals an expected code.
    int exitCode = -1;
    std::string out;
    // Standard error split at its line feeds, which are not kept.
    std::vector<std::string> errLines;
};

// Returns the file's bytes unchanged, or an empty string when it cannot be opened. It has no size
// limit, so it must be called on ordinary files only; the tests take the original content before a
// special file replaces it.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs quorin-tool with a time limit: a command that blocked would be killed, and fail here.
ToolRun RunTool(const std::string& arguments, const std::string& scratch) {
    // popen hands back a single stream, which is standard output here. Standard error goes to a
    // file instead, so the two can be told apart.
    const std::string err = scratch + "/tool.err";
    // The arguments become part of a shell command line without quoting: spaces separate them, so
    // a path passed in must hold no spaces or shell characters. When the time is up, timeout
    // itself exits with 124, which shows as the exit code.
    const std::string command =
        "timeout 60 " + std::string(QUORIN_TOOL_PATH) + " " + arguments + " 2>" + err;
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    size_t n;
    // Reads to the end of the output before pclose. A command that writes more than the pipe holds
    // would otherwise wait for a reader.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    // pclose waits for the command to end, so the error file is complete only after this line and
    // is read below it.
    const int status = pclose(pipe);
    // The status is a wait status, not an exit code; it has to be unpacked, and a shell ended by a
    // signal has no exit code to give.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const std::string errText = Slurp(err);
    // A final line feed ends the last line and starts no new one: "a\n" gives one line, "a\nb"
    // gives two, and an empty text gives none. An empty line in the middle still counts.
    for (size_t start = 0; start < errText.size();) {
        const size_t end = errText.find('\n', start);
        // Without a further line feed `end` is npos; the length is then larger than what is left,
        // and substr stops at the end of the text.
        run.errLines.push_back(errText.substr(start, end - start));
        start = end == std::string::npos ? errText.size() : end + 1;
    }
    return run;
}

// A text without a line feed is returned whole, since find then gives npos.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// "exit N: the one line on standard error"; "exit N, K lines on standard error" when there is
// not exactly one.
std::string ErrorOutcome(const ToolRun& run) {
    // Exit code and message go into one string so that a single comparison checks both. One line
    // does not mean failure: `strokes` reports its success as one line too, giving "exit 0: 天: 3
    // strokes".
    if (run.errLines.size() != 1)
        return "exit " + std::to_string(run.exitCode) + ", " + std::to_string(run.errLines.size()) +
               " lines on standard error";
    return "exit " + std::to_string(run.exitCode) + ": " + run.errLines[0];
}

// ---- the data root under test ---------------------------------------------------------------

// A few entries, the verse file, one research table, a reading text and both practice files
// in the current directory: every loader has something to read.
class HostileLoaders : public ::testing::Test {
protected:
    void SetUp() override {
        // A loader that waited on a pipe would hold the test here; the alarm ends it instead.
        alarm(120);
        // Three entries, and their order matters: 天地 is entry 0, the one whose explanation the
        // line file case looks up. The small size also shows in the expected findings, such as 3
        // lines or 24 bytes where a full table is expected.
        root_.Add("天地", "tFdD").Add("地方", "dDf=").Add("方天", "f=tF").Write();
        root_.WriteBytes("CiJing.DAT", Gbk("方天") + "1616");
        root_.WriteGbk("Paraphrase/dongwu.dat", "词语\t类别\r\n天地\t兽类\r\n");
        root_.WriteGbk("Reading/关雎.txt", "关关雎鸠\r\n");
        // Only 天 has strokes, three of them. The page for 天地 therefore shows its stroke block
        // although 地 has no record.
        root_.WriteBytes(datafile::kStrokes, StrokeFileBytes({{"天", SampleStrokes(3)}}));
        SetUpPracticeFiles();
    }
    // Kept apart from SetUp because the content test calls it again after each case to restore
    // both files.
    void SetUpPracticeFiles() {
        // Five non-zero bytes, far fewer than the table has places. The short file is accepted,
        // and the expected "5 marked" shows that the places after it stay zero.
        cwd_.WriteBytes(practicefile::kMarks, std::string(5, '\x81'));
        // The first value comes back as headIndex and the last as playCount. Both differ from what
        // a table has without a file, 2 against 0 and 3000 against 3500, so a read that silently
        // failed cannot pass for a good one.
        cwd_.WriteBytes(practicefile::kCounters, CounterBytes({2, 1, 1, 1, 3500, 0, 0, 3000}));
    }
    // Cancels the pending alarm. Left running, it would end the process during some later test.
    void TearDown() override { alarm(0); }

    std::string Path(const std::string& relative) const { return root_.File(relative); }

    FixtureRoot root_;
    // The practice files are looked up by bare name, so they belong in the current directory. It
    // also holds the tool's error output, which keeps that file out of the data root being
    // checked.
    ScopedCurrentDir cwd_;
    // Collects the error messages of the reading view. The list grows through the whole test, so a
    // case notes its length first and reports only what was added.
    ui::TestAnswers answers_;
};

// A loader of the table: the file it reads, what it makes of the clean file, and what it
// gives when the file cannot be read.
struct Loader {
    const char* name;
    std::string file; // below the data root, or in the current directory for practice files
    // Decides which directory the path is built from; a wrong value would put the special file
    // where the loader never looks.
    bool inCurrentDir;
    // Does one complete load and describes the result as text. Each run builds its own objects, so
    // nothing read from an earlier file can hide a failure.
    std::function<std::string()> run;
    std::string clean;
    // Builds the expected text from the fault and the full path. Loaders that do not report the
    // reason ignore the fault and give the same text for all kinds.
    std::function<std::string(FileFault, const std::string& path)> failed;
};

// Counts the entries with a non-zero head, so places that exist but were never filled do not count
// as words. The clean root gives 3.
int WordsIn(const CWordTable& table) {
    int n = 0;
    for (int i = 0; i < table.Links().Count(); ++i)
        n += table.Links().At(i).head != 0 ? 1 : 0;
    return n;
}

// Runs a function in this process and joins its return code with what it printed. Empty streams
// are left out, so a silent success is just "exit 0" and any unexpected output breaks the
// comparison. The function has to return, since the captures end only afterwards; they cannot be
// nested either.
std::string Captured(const std::function<int()>& run) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = run();
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    return "exit " + std::to_string(code) + (out.empty() ? "" : ", stdout " + out) +
           (err.empty() ? "" : ", stderr " + err);
}

// The one finding of `check` about `file` that begins with `start`, or "no finding".
std::string FindingOf(const std::string& start) {
    // The check runs anew on each call and so sees the files as they are now. The small root
    // produces findings of its own, such as wrong counts, which is why callers pick theirs by
    // prefix; the first match is returned.
    for (const std::string& f : CheckDataRoot()) {
        if (f.rfind(start, 0) == 0)
            return f;
    }
    return "no finding";
}

std::string StrokesLoaded() {
    StrokeTable table;
    return table.Load() ? "read, strokes of " + std::to_string(table.Count()) + " characters"
                        : std::string("no strokes");
}

// What the word page shows beside the record of 天地: the stroke pictures, or nothing.
std::string WordPageStrokes() {
    CPageWord page;
    page.linkNotify = [](const CStr&) {};
    if (!page.LoadTemplate())
        return "no page";
    WordRecord record;
    record.Init(0, 12);
    // Every field gets the same word, so the page meets 天地 whichever field it takes the characters
    // from.
    for (int f = 0; f < CPageWord::kFields; ++f)
        record.Add(CStr::FromUtf8("天地"));
    page.ShowRecord(record);
    // The block is looked up by its id in the built document; a null node means the record was
    // laid out without strokes.
    const CDomNode block = page.Document()->GetElementById(CPageWord::kStrokesId);
    // Any failure text of the page is appended. The expected strings contain none, so an unusable
    // stroke file must leave the page working and silent.
    return std::string(block ? "strokes shown" : "record without strokes") +
           (page.Failure().empty() ? "" : ", " + page.Failure());
}

// Runs each loader on the clean file, then on every kind of file in turn, with the original put
// back after each. Results are compared as whole strings, so wording, leftover data and exit codes
// are all checked together.
TEST_F(HostileLoaders, EveryFileKindFailsEachLoaderAsAMissingFileDoes) {
    // The limit in bytes shifted right by 20 gives megabytes. Taken from the constant, the
    // expected text follows a change of the limit.
    const std::string checkTooLarge =
        " (over " + std::to_string(platform::kDataFileLimit >> 20) + " MB)";
    const auto checkFinding = [&](const std::string& name, FileFault f) {
        return name + ": cannot be read" + Detail(f) +
               (f == FileFault::TooLarge ? checkTooLarge : "");
    };
    // Ends in a line feed because the start-up check's captured output includes it. The cases that
    // go through the tool cut it off again, since split lines have none.
    const auto cannotOpen = [](const std::string& path, FileFault f) {
        return "quorin: cannot open data file " + path + Detail(f) + "\n";
    };
    const std::string scratch = cwd_.Path();

    const std::vector<Loader> loaders = {
        {"the word table", "CiBiao.DAT", false,
         [] {
             // No load call is needed: the constructor has already read the links when LinksLoaded
             // is asked.
             const CWordTable table;
             return std::string(table.LinksLoaded() ? "read"
                                                    : platform::FileFaultText(table.LinksFault())) +
                    ", " + std::to_string(WordsIn(table)) + " words";
         },
         "read, 3 words",
         [](FileFault f, const std::string&) {
             return std::string(platform::FileFaultText(f)) + ", 0 words";
         }},
        {"the class codes", "CiBiaoFL.DAT", false,
         [] {
             // The links of this table are read from an intact CiBiao.DAT; only the extra file is
             // bad. The path in the result is the one LoadExtra reports, so the comparison also
             // checks that the right file is named.
             CWordTable table;
             std::string path;
             FileFault fault = FileFault::None;
             const bool ok = table.LoadExtra(ExtraKind::kClassCodes, &path, &fault);
             return (ok ? "read" : path + ": " + platform::FileFaultText(fault));
         },
         "read",
         [](FileFault f, const std::string& path) {
             return path + ": " + platform::FileFaultText(f);
         }},
        {"a line file", "CiYuList.DAT", false,
         [] {
             CWordTable table;
             std::string path;
             FileFault fault = FileFault::None;
             const bool ok = table.LoadExtra(ExtraKind::kExplanations, &path, &fault);
             // The explanation is asked for even after a failed load: it must then be empty, not
             // missing in a way that stops the caller.
             return (ok ? std::string("read") : path + ": " + platform::FileFaultText(fault)) +
                    ", explanation \"" + table.Explanation(0).ToUtf8() + "\"";
         },
         "read, explanation \"天地的解释\"",
         [](FileFault f, const std::string& path) {
             return path + ": " + platform::FileFaultText(f) + ", explanation \"\"";
         }},
        {"the verse file", "CiJing.DAT", false,
         [] {
             CWordTable table;
             FileFault fault = FileFault::None;
             const bool ok = table.LoadScripture(&fault);
             // The first verse entry is read whether or not the load succeeded. A zero head marks
             // an empty entry, and KeyText is called only for a real one.
             const CharKey first = table.Scripture().At(0).head;
             return std::string(ok ? "read" : platform::FileFaultText(fault)) +
                    ", first verse word " + (first == 0 ? "none" : KeyText(first).ToUtf8());
         },
         "read, first verse word 方天",
         [](FileFault f, const std::string&) {
             return std::string(platform::FileFaultText(f)) + ", first verse word none";
         }},
        {"a research table", "Paraphrase/dongwu.dat", false,
         [this] {
             CListRows rows;
             const bool ok = ReadResearchFile(Path("Paraphrase/dongwu.dat"), rows);
             // The heading line is not counted, so the clean file of two lines gives 1 row.
             return std::string(ok ? "read, " : "not read, ") + std::to_string(rows.RowCount()) +
                    " rows";
         },
         "read, 1 rows",
         [](FileFault, const std::string&) { return std::string("not read, 0 rows"); }},
        {"the practice marks", practicefile::kMarks, true,
         [] {
             const CPracticeTable table;
             const auto* marks = table.marks.Data();
             return std::to_string(std::count_if(marks, marks + table.marks.Count(),
                                                 [](std::uint8_t m) { return m != 0; })) +
                    " marked";
         },
         "5 marked", [](FileFault, const std::string&) { return std::string("0 marked"); }},
        {"the practice counters", practicefile::kCounters, true,
         [] {
             // The constructor reads the counters and reports no failure. An unreadable file shows
             // only in the starting values, head 0 and 3500 in play.
             const CPracticeTable table;
             return "head " + std::to_string(table.headIndex) + ", in play " +
                    std::to_string(table.playCount);
         },
         "head 2, in play 3000",
         [](FileFault, const std::string&) { return std::string("head 0, in play 3500"); }},
        {"the start-up check of the links", "CiBiao.DAT", false,
         [] { return Captured([] { return CheckDataFiles(DataNeed::Links); }); }, "exit 0",
         [&](FileFault f, const std::string& path) {
             // This check writes to both streams: a short notice on standard output and the path
             // with its reason on standard error. The word file check below expects standard error
             // alone.
             return "exit 1, stdout 文件没有找到 !, stderr " + cannotOpen(path, f);
         }},
        {"the start-up check of the word files", "WordList.DAT", false,
         [] { return Captured([] { return CheckDataFiles(DataNeed::WordFiles); }); }, "exit 0",
         [&](FileFault f, const std::string& path) {
             return "exit 1, stderr " + cannotOpen(path, f);
         }},
        {"the data-root check", "CiZiList.DAT", false,
         [] {
             // Even the clean file gives a finding, as it has 3 lines instead of 7476. With a
             // special file in place, that count must give way to the finding that the file cannot
             // be read.
             const std::vector<std::string> findings = CheckDataRoot();
             for (const std::string& f : findings) {
                 if (f.rfind("CiZiList.DAT: ", 0) == 0)
                     return f;
             }
             return std::string("no finding");
         },
         "CiZiList.DAT: 3 lines, expected 7476",
         [&](FileFault f, const std::string&) { return checkFinding("CiZiList.DAT", f); }},
        {"the reading view", "Reading/关雎.txt", false,
         [this] {
             CCBEditDbl view;
             // Text is put in beforehand so that a failed load can be seen to leave it alone: the
             // expected result still shows 原文.
             view.setPlainText(QStringLiteral("原文"));
             const size_t before = answers_.Errors().size();
             const bool ok = view.LoadTextFile(QString::fromStdString(Path("Reading/关雎.txt")));
             std::string shown = view.toPlainText().toStdString();
             for (size_t e = before; e < answers_.Errors().size(); ++e)
                 shown += " | " + answers_.Errors()[e].text.toStdString();
             return std::string(ok ? "opened: " : "not opened: ") + shown;
         },
         "opened: 关关雎鸠\n",
         [](FileFault f, const std::string& path) {
             return "not opened: 原文 | 无法打开文件 " + path + "：" +
                    (f == FileFault::TooLarge
                         ? std::string("文件大于 2 MB，阅读视图只能打开 2 MB 以内的文本")
                         : platform::FileFaultText(f));
         }},
        {"the stroke table", datafile::kStrokes, false, [] { return StrokesLoaded(); },
         "read, strokes of 1 characters",
         [](FileFault, const std::string&) { return std::string("no strokes"); }},
        {"the word page's strokes", datafile::kStrokes, false, [] { return WordPageStrokes(); },
         "strokes shown",
         [](FileFault, const std::string&) { return std::string("record without strokes"); }},
        {"the data-root check of the strokes", datafile::kStrokes, false,
         [] { return FindingOf("BiShun.DAT: "); }, "no finding",
         [&](FileFault f, const std::string&) {
             // A missing stroke file is no finding, because the data root may do without it. One
             // that is present but unreadable is reported like any other data file.
             return f == FileFault::Missing ? std::string("no finding")
                                            : checkFinding("BiShun.DAT", f);
         }},
        {"quorin-tool strokes", datafile::kStrokes, false,
         [&] { return ErrorOutcome(RunTool("strokes 天 " + root_.Path(), scratch)); },
         "exit 0: 天: 3 strokes",
         [](FileFault, const std::string&) {
             return std::string("exit 1: quorin-tool: no usable BiShun.DAT in the data root");
         }},
        {"quorin-tool check", "CiBiao.DAT", false,
         [&] {
             // The findings go to standard output, so the first line is taken from there. The
             // clean root already exits with 1: 3 records of 8 bytes make 24 bytes, where 7476
             // records make 59808.
             const ToolRun run = RunTool("check " + root_.Path(), scratch);
             return "exit " + std::to_string(run.exitCode) + ": " + FirstLine(run.out);
         },
         "exit 1: CiBiao.DAT: 24 bytes, expected 59808 (7476 records)",
         [&](FileFault f, const std::string&) {
             return "exit 1: " + checkFinding("CiBiao.DAT", f);
         }},
        {"quorin-tool tree", "CiBiao.DAT", false,
         [&] { return ErrorOutcome(RunTool("tree 3 " + root_.Path(), scratch)); },
         "exit 0, 0 lines on standard error",
         [&](FileFault f, const std::string& path) {
             const std::string line = cannotOpen(path, f);
             // Drops the final line feed to match the split lines of ErrorOutcome.
             return "exit 1: " + line.substr(0, line.size() - 1);
         }},
        {"quorin-tool record", "CiYuList.DAT", false,
         [&] { return ErrorOutcome(RunTool("record 天 " + root_.Path(), scratch)); },
         "exit 0, 0 lines on standard error",
         [&](FileFault f, const std::string& path) {
             const std::string line = cannotOpen(path, f);
             return "exit 1: " + line.substr(0, line.size() - 1);
         }},
        {"quorin-tool page poem", "CiJing.DAT", false,
         [&] { return ErrorOutcome(RunTool("page poem " + root_.Path(), scratch)); },
         "exit 0, 0 lines on standard error",
         [](FileFault f, const std::string& path) {
             return "exit 1: quorin-tool: the page poem was not built: " + path +
                    " cannot be read" + Detail(f) + "; the page DTZHZCJ.htm is not built";
         }},
        {"quorin-tool mark", "Reading/关雎.txt", false,
         [&] {
             // The text to be marked is the special file here, while the word data stays intact,
             // so the message must name the text.
             return ErrorOutcome(
                 RunTool("mark " + Path("Reading/关雎.txt") + " " + root_.Path(), scratch));
         },
         "exit 0, 0 lines on standard error",
         [](FileFault f, const std::string& path) {
             return "exit 1: quorin-tool: cannot open " + path + ": " + platform::FileFaultText(f);
         }},
    };

    for (const Loader& loader : loaders) {
        const std::string path =
            loader.inCurrentDir ? cwd_.Path() + "/" + loader.file : Path(loader.file);
        // The clean file first: the case can tell a failure from a success.
        EXPECT_EQ(loader.run(), loader.clean) << loader.name << " on the clean file";
        // Read while the path still holds the ordinary file. These bytes are written back after
        // each kind, so loaders that share a file, such as CiBiao.DAT, each start from the clean
        // one.
        const std::string original = Slurp(path);
        for (const FileKind& kind : FileKinds()) {
            kind.make(path);
            EXPECT_EQ(loader.run(), loader.failed(kind.fault, path))
                << loader.name << ": " << loader.file << " is " << kind.name;
            // The path must be cleared before writing. Opening it directly would follow a symlink
            // to its target, wait on the pipe, or fail on the directory, and the next kind or
            // loader would not find the clean file.
            Replace(path);
            std::ofstream(path, std::ios::binary) << original;
        }
    }
}

// A content no data file should have, given to one loader or command.
struct ContentCase {
    const char* name;
    // Prepares the files before the run. It is empty for the reading texts, whose run writes its
    // own input.
    std::function<void()> write;
    std::function<std::string()> run;
    std::string expected;
};

std::string TimesLine(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

TEST_F(HostileLoaders, EachHostileContentHasItsOutcome) {
    const std::string scratch = cwd_.Path();
    const std::string links = Path("CiBiao.DAT");
    // Writes the bytes as a text, opens it in the view, appends the edit if there is one, saves
    // under another name and compares the result with the input plus the edit. A refused text
    // gives what the view holds and the errors added.
    const auto reopened = [this](const std::string& bytes, const QString& edit) {
        root_.WriteBytes("Reading/in.txt", bytes);
        CCBEditDbl view;
        const size_t before = answers_.Errors().size();
        if (!view.LoadTextFile(QString::fromStdString(Path("Reading/in.txt")))) {
            std::string shown =
                "not opened, the view holding \"" + view.toPlainText().toStdString() + "\"";
            for (size_t e = before; e < answers_.Errors().size(); ++e)
                shown += " | " + answers_.Errors()[e].text.toStdString();
            return shown;
        }
        // Without an edit the document is not touched at all, so the case tests a save of text as
        // it was loaded. Replacing it by itself would be a different case.
        if (!edit.isEmpty())
            view.ReplaceText(view.DocumentText() + edit);
        if (!view.SaveTo(QString::fromStdString(Path("Reading/out.txt"))))
            return std::string("not saved");
        const std::string saved = Slurp(Path("Reading/out.txt"));
        // The edit is compared as UTF-8, so a non-empty edit suits only texts that are saved as
        // UTF-8.
        return saved == bytes + edit.toStdString() ? std::string("saved byte for byte")
                                                   : "saved as " + saved;
    };
    // The first three bytes are the mark and the next three are a character of the text. A loader
    // that strips both, or a save that writes only one, would change the file.
    const std::string bomText = "\xEF\xBB\xBF\xEF\xBB\xBF天地\n";
    // GBK lines of 10000 characters, as long as the reading view takes; a text of them comes
    // in a piece at a time, a save before the last piece is in writing it all.
    const std::string longLine = TimesLine(Gbk("天"), 10000);
    // Twenty full lines, an empty one and a last line without a line end. At two bytes a character
    // this comes to 420042 bytes, well under the 2 MB limit, so only loading in pieces is tested.
    const std::string longLines = TimesLine(longLine + "\r\n", 20) + "\r\n" + longLine;
    // The length is given because the first byte is NUL and the string would otherwise be empty.
    // The bytes also include a carriage return with no line feed, which must survive a save
    // unchanged.
    const std::string binary("\x00\xFF\x81\x20 \r\x80\xFE", 8);

    const ContentCase cases[] = {
        {"an empty CiBiao.DAT, for the tree", [&] { root_.WriteBytes("CiBiao.DAT", ""); },
         [&] { return ErrorOutcome(RunTool("tree 3 " + root_.Path(), scratch)); },
         "exit 1: quorin-tool: " + links + " holds no entries"},
        {"a CiBiao.DAT of zero records, for a record",
         [&] { root_.WriteBytes("CiBiao.DAT", std::string(24, '\0')); },
         [&] { return ErrorOutcome(RunTool("record 天 " + root_.Path(), scratch)); },
         "exit 1: quorin-tool: " + links + " holds no entries"},
        {"an empty CiBiao.DAT, for the marker", [&] { root_.WriteBytes("CiBiao.DAT", ""); },
         [&] {
             // The text is good and the word table is empty, so the message must name CiBiao.DAT
             // and not the text.
             return ErrorOutcome(
                 RunTool("mark " + Path("Reading/关雎.txt") + " " + root_.Path(), scratch));
         },
         "exit 1: quorin-tool: " + links + " holds no entries"},
        {"a CiBiao.DAT of zero records, for the check: one line for all of them",
         [&] { root_.WriteBytes("CiBiao.DAT", std::string(24, '\0')); },
         [] { return FindingOf("CiBiao.DAT: entry"); },
         "CiBiao.DAT: entry 0 and 7475 more: empty record"},
        {"a CiZiList.DAT whose every line lacks the bar",
         [&] { root_.WriteGbk("CiZiList.DAT", TimesLine("首尾\r\n", 7476)); },
         [] { return FindingOf("CiZiList.DAT"); },
         "CiZiList.DAT: line 1 and 7475 more: no \"|\" between the two glosses"},
        {"a line file with a NUL byte, for the check",
         [&] {
             root_.WriteBytes("CiYuList.DAT", Gbk("天地\r\n地") + std::string(1, '\0') + "x\r\n");
         },
         [] { return FindingOf("CiYuList.DAT: line 2"); },
         "CiYuList.DAT: line 2, byte 3: a NUL byte"},
        // The reader takes a line up to its NUL byte and drops the last byte, as for a line feed.
        {"a line file with a NUL byte, for the word table: the line ends there",
         [&] {
             root_.WriteBytes("CiYuList.DAT", Gbk("天地\r\n地") + std::string(1, '\0') + "x\r\n");
         },
         [] {
             CWordTable table;
             const bool ok = table.LoadExtra(ExtraKind::kExplanations);
             // 地 gives two bytes before the NUL; with the last one dropped, one is left. The load
             // as a whole still succeeds.
             return std::string(ok ? "read, " : "not read, ") + "line 2 keeps " +
                    std::to_string(table.Explanation(1).Length()) + " of its bytes";
         },
         "read, line 2 keeps 1 of its bytes"},
        {"a line file with bytes that are not GBK",
         [&] { root_.WriteBytes("CiYuList.DAT", "ab\xFF\r\n\x81\x20\r\n" + Gbk("天") + "\r\n"); },
         [] {
             std::string found;
             for (const std::string& f : CheckDataRoot()) {
                 // Collects every finding of this kind in the whole root, not just the first. The
                 // expected text has exactly two, so the good third line and the other files must
                 // raise none.
                 if (f.find("not GBK") != std::string::npos)
                     found += f + "; ";
             }
             return found;
         },
         "CiYuList.DAT: line 1, byte 3: bytes that are not GBK; "
         "CiYuList.DAT: line 2, byte 1: bytes that are not GBK; "},
        // The row ends at its NUL byte, with one field: the table ends before it.
        {"a research table with a NUL byte and a byte that is not GBK",
         [&] {
             // 天地 and the tab take 5 bytes, so the NUL that begins `binary` is byte 6 and the 0xFF
             // after it is byte 7.
             root_.WriteBytes("Paraphrase/dongwu.dat",
                              Gbk("词语\t类别\r\n天地\t") + binary + "\r\n");
         },
         [this] {
             CListRows rows;
             const bool ok = ReadResearchFile(Path("Paraphrase/dongwu.dat"), rows);
             // The loader and the check treat the same file differently: the loader succeeds and
             // merely ends its table early, while the check goes on past the NUL byte and reports
             // both places.
             return std::string(ok ? "read, " : "not read, ") + std::to_string(rows.RowCount()) +
                    " rows; " + FindingOf("Paraphrase/dongwu.dat: line 2, byte 6") + "; " +
                    FindingOf("Paraphrase/dongwu.dat: line 2, byte 7");
         },
         "read, 0 rows; Paraphrase/dongwu.dat: line 2, byte 6: a NUL byte; "
         "Paraphrase/dongwu.dat: line 2, byte 7: bytes that are not GBK"},
        {"a stroke file cut inside its index",
         [&] {
             // Fourteen bytes are enough to tell that the file announces one character, but not to
             // hold that character's index. The whole table is refused then, unlike with a damaged
             // record.
             root_.WriteBytes(datafile::kStrokes,
                              StrokeFileBytes({{"天", SampleStrokes(3)}}, "").substr(0, 14));
         },
         [] { return StrokesLoaded() + "; " + WordPageStrokes() + "; " + FindingOf("BiShun"); },
         "no strokes; record without strokes; BiShun.DAT: 14 bytes: too short for the index of "
         "1 characters"},
        // A damaged record costs its character only.
        {"a stroke record cut short",
         [&] {
             const std::string file =
                 StrokeFileBytes({{"地", SampleStrokes(2)}, {"天", SampleStrokes(3)}});
             // The record of 天 comes last, so losing the final byte cuts its third stroke and
             // leaves 地 whole.
             root_.WriteBytes(datafile::kStrokes, file.substr(0, file.size() - 1));
         },
         [&] {
             // Four views of one file: the table still loads both characters, the page shows
             // strokes because 地 has them, the check names the damaged row, and the tool fails
             // when asked for 天 itself.
             return StrokesLoaded() + "; " + WordPageStrokes() + "; " + FindingOf("BiShun") + "; " +
                    ErrorOutcome(RunTool("strokes 天 " + root_.Path(), scratch));
         },
         "read, strokes of 2 characters; strokes shown; BiShun.DAT: 天 (row 2): stroke 3: the "
         "record ends inside its median; exit 1: quorin-tool: 天 has a damaged stroke record"},
        {"practice counters cut short",
         [&] { cwd_.WriteBytes(practicefile::kCounters, std::string("\x05\x00\x00", 3)); },
         [] {
             const CPracticeTable table;
             // The three bytes begin with 5, yet the head stays 0: an incomplete file is not used
             // in part.
             return "head " + std::to_string(table.headIndex) + ", in play " +
                    std::to_string(table.playCount);
         },
         "head 0, in play 3500"},
        {"practice marks of a megabyte",
         [&] { cwd_.WriteBytes(practicefile::kMarks, std::string(1 << 20, '\x01')); },
         [] {
             const CPracticeTable table;
             const auto* marks = table.marks.Data();
             // The file has 1048576 bytes of value 1 and the table 7476 places. Each place is
             // filled and the rest of the file is ignored.
             return std::to_string(std::count(marks, marks + table.marks.Count(), 1)) + " seen";
         },
         "7476 seen"},
        {"no class codes, for the classification page", [&] { root_.Remove("CiBiaoFL.DAT"); },
         [&] { return ErrorOutcome(RunTool("page kind " + root_.Path(), scratch)); },
         "exit 1: quorin-tool: the page kind was not built: " + Path("CiBiaoFL.DAT") +
             " cannot be read; the page DTFFTab.htm is not built"},
        {"a UTF-8 text that begins with U+FEFF after its mark, edited", [] {},
         [&] { return reopened(bomText, QStringLiteral("人")); }, "saved byte for byte"},
        {"a text of bytes that are neither UTF-8 nor all GBK, unedited", [] {},
         [&] { return reopened(binary, QString()); }, "saved byte for byte"},
        {"a text of long lines, saved before it is all in the view", [] {},
         [&] { return reopened(longLines, QString()); }, "saved byte for byte"},
        {"a text with a line of 10001 characters", [] {},
         [&] { return reopened(longLine + Gbk("地"), QString()); },
         "not opened, the view holding \"\" | 无法打开文件 " + Path("Reading/in.txt") +
             "：有一行长 10001 个字符，阅读视图只能打开每行不超过 10000 个字符的文本"},
        {"a text one byte over 2 MB", [] {},
         [&] { return reopened(std::string((2 << 20) + 1, 'a'), QString()); },
         "not opened, the view holding \"\" | 无法打开文件 " + Path("Reading/in.txt") +
             "：文件大于 2 MB，阅读视图只能打开 2 MB 以内的文本"},
    };
    // The cases run in order on one root, and a failed expectation does not stop the ones after
    // it.
    for (const ContentCase& c : cases) {
        c.write();
        EXPECT_EQ(c.run(), c.expected) << c.name;
        // Every case starts from the clean root.
        root_.Write();
        // Write covers only the word files, so the other files that cases change are restored one
        // by one. A new case that changes a further file, such as CiJing.DAT, needs its own line
        // here, or the cases after it run on altered data.
        root_.WriteGbk("Paraphrase/dongwu.dat", "词语\t类别\r\n天地\t兽类\r\n");
        root_.WriteBytes(datafile::kStrokes, StrokeFileBytes({{"天", SampleStrokes(3)}}));
        SetUpPracticeFiles();
    }
}

} // namespace
