/*
 * Reads each data file as raw bytes, tests its size and form, and gathers what is wrong as lines
 * of text. Checks on single files need only the bytes; checks across files look keys and words up
 * in a loaded word table, so the link file is read first and an unreadable one ends the run. Every
 * check adds to one shared collector, which is turned into text once at the end. A file that
 * cannot be read gives its finding in the read helper, and its check then stops without adding
 * another.
 */
#include "data/data_check.h"

#include "data/kind_name.h"
#include "data/stroke_table.h"
#include "data/token_list.h"
#include "data/word_table.h"
#include "platform/bounded_file.h"
#include "platform/gbk.h"
#include "platform/paths.h"

#include <map>
#include <optional>
#include <sstream>

namespace {

constexpr int kEntries = CWordTable::kEntries;
// The number of leading records the verse page uses, 4360 * 8 = 34880 bytes; a longer file is
// accepted.
constexpr int kScriptureUsed = 4360;
// The messages about long lines spell this number out as 1198, so a change here must be made there
// too.
constexpr size_t kMaxLineBytes = 1198;

// More findings of one kind in one file than this are told as one line with a count: a
// damaged file can give one per line, thousands of lines that say the same.
constexpr int kSameFindingsListed = 10;

// Collects findings in the order the checks run. The file, the place and the problem stay apart
// until Take, because findings are counted by file and problem without regard to the place.
class Findings {
public:
    void Add(const std::string& file, const std::string& where, const std::string& what) {
        list_.push_back({file, where, what});
    }
    // One line per finding, in the order found; a kind of finding that occurs more than
    // kSameFindingsListed times in a file is one line at its first place, with the count.
    std::vector<std::string> Take() {
        // The key is the exact wording of the problem, so messages that carry a varying number,
        // such as a line's length, count as different kinds. The whole list has to be counted
        // before the first line can be written.
        std::map<std::pair<std::string, std::string>, int> counts;
        for (const Finding& f : list_)
            ++counts[{f.file, f.what}];
        std::vector<std::string> lines;
        for (const Finding& f : list_) {
            int& count = counts[{f.file, f.what}];
            if (count <= kSameFindingsListed) {
                lines.push_back(Text(f.file, f.where, f.what));
            } else if (count > 0) {
                const std::string where =
                    f.where.empty() ? std::to_string(count) + " times"
                                    : f.where + " and " + std::to_string(count - 1) + " more";
                lines.push_back(Text(f.file, where, f.what));
                count = -1; // told
            }
        }
        list_.clear();
        return lines;
    }

private:
    struct Finding {
        std::string file, where, what;
    };
    // An empty place is left out together with its colon: "file: what" instead of "file: where:
    // what".
    static std::string Text(const std::string& file, const std::string& where,
                            const std::string& what) {
        return file + ": " + (where.empty() ? "" : where + ": ") + what;
    }

    std::vector<Finding> list_;
};

std::string Entry(int i) {
    return "entry " + std::to_string(i);
}
std::string Line(int i) {
    return "line " + std::to_string(i + 1);
}
std::string Utf8(const CStr& gbk) {
    return gbk.ToUtf8();
}

// The bytes of a data file, read as the loaders read it: only a regular file within the
// data-file limit. A file that cannot be read is one finding.
std::optional<std::string> ReadFile(const char* name, Findings& out) {
    platform::FileFault fault = platform::FileFault::None;
    std::optional<std::string> bytes =
        platform::ReadBoundedFile(platform::DataPath(name), platform::kDataFileLimit, &fault);
    // An empty result tells the caller to stop; the reason has already been recorded here.
    if (!bytes) {
        std::string why = "cannot be read" + platform::FileFaultDetail(fault);
        // Shifting right by 20 turns the limit from bytes into whole megabytes.
        if (fault == platform::FileFault::TooLarge)
            why += " (over " + std::to_string(platform::kDataFileLimit >> 20) + " MB)";
        out.Add(name, "", why);
    }
    return bytes;
}

// NUL bytes and bytes that are not GBK in line i of a text file: the line reader stops a line
// at a NUL byte, and what is no GBK shows as U+FFFD.
void CheckLineBytes(const std::string& file, int i, const std::string& line, Findings& out) {
    // Offsets are zero-based and shown from 1, as line numbers are. Only the first NUL and the
    // first bad byte of a line are told, so a line gives at most two findings here.
    const auto at = [i](size_t offset) { return Line(i) + ", byte " + std::to_string(offset + 1); };
    if (const size_t nul = line.find('\0'); nul != std::string::npos)
        out.Add(file, at(nul), "a NUL byte");
    if (const size_t bad = platform::FirstNonGbkByte(line); bad != std::string::npos)
        out.Add(file, at(bad), "bytes that are not GBK");
}

// Lines of a file as the text-mode reader sees them (CR LF or LF ends); `unterminated` is set
// when the last line has no line feed.
std::vector<std::string> SplitLines(const std::string& bytes, bool& unterminated) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        // The trail byte of a GBK character is never below 0x40, so a 0x0A found in the raw bytes
        // is a real line feed and cannot be half of a character.
        size_t end = bytes.find('\n', start);
        // Bytes after the last line feed still make a line, and a CR at their end is kept.
        // "a\r\nb" gives "a" and "b" with the flag set; "a\n" gives just "a"; an empty file gives
        // no lines and a clear flag.
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            unterminated = true;
            return lines;
        }
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    unterminated = false;
    return lines;
}

// The result says only whether the file could be read. A wrong size is recorded but still gives
// true, so the checks that depend on the file go on.
bool CheckRecordFile(const char* name, int expected, Findings& out) {
    const auto bytes = ReadFile(name, out);
    if (!bytes)
        return false;
    // Each record is 8 bytes, so 7476 entries make 59808 bytes. The size must match exactly, which
    // also catches a partial record at the end.
    if (bytes->size() != static_cast<size_t>(expected) * 8)
        out.Add(name, "",
                std::to_string(bytes->size()) + " bytes, expected " + std::to_string(expected * 8) +
                    " (" + std::to_string(expected) + " records)");
    return true;
}

void CheckLinks(const CWordTable& words, Findings& out) {
    for (int i = 0; i < words.Count(); ++i) {
        const WordLink& link = words.Links().At(i);
        // A record without a head has no meaningful next key, so the chain test is skipped for it.
        if (link.head == 0) {
            out.Add(datafile::kLinks, Entry(i), "empty record");
            continue;
        }
        // IndexOf answers Count() for a key that heads no entry.
        if (words.IndexOf(link.next) == words.Count())
            out.Add(datafile::kLinks, Entry(i),
                    "next key " + Utf8(KeyText(link.next)) + " heads no entry");
    }
}

// All the problems of one entry are joined into a single finding, so an entry with three bad codes
// takes one line, not three.
void CheckClassCodes(const CWordTable& words, const CKindName& names, Findings& out) {
    for (int i = 0; i < kEntries; ++i) {
        const int major = words.MajorOf(i);
        const int minor = words.MinorOf(i);
        std::ostringstream bad;
        if (names.MinorName(major, minor).IsEmpty())
            bad << "category " << major << "/" << minor << " has no name; ";
        // The digit is held from zero: 0 to 8 pass here and are called 1-9 in the message.
        if (words.ClassDigitOf(i) < 0 || words.ClassDigitOf(i) > 8)
            bad << "class digit out of 1-9; ";
        if (words.FormationOf(i) < 0 || words.FormationOf(i) > 23)
            bad << "formation " << words.FormationOf(i) << " out of 0-23; ";
        if (words.FormationSubOf(i) < 0 || words.FormationSubOf(i) > 9)
            bad << "formation sub " << words.FormationSubOf(i) << " out of 0-9; ";
        if (words.SemanticOf(i) < 0 || words.SemanticOf(i) > 9)
            bad << "semantic " << words.SemanticOf(i) << " out of 0-9; ";
        std::string text = bad.str();
        // Each part ends in "; ", and the last two characters are cut off so that the text does
        // not end in a separator.
        if (!text.empty())
            out.Add(datafile::kClassCodes, Entry(i), text.substr(0, text.size() - 2));
    }
}

// Line n of such a file belongs to entry n of the table, so the number of lines has to equal the
// number of entries.
void CheckLineFile(const char* name, bool needsBar, Findings& out) {
    const auto bytes = ReadFile(name, out);
    if (!bytes)
        return;
    bool unterminated = false;
    const std::vector<std::string> lines = SplitLines(*bytes, unterminated);
    if (lines.size() != static_cast<size_t>(kEntries))
        out.Add(name, "",
                std::to_string(lines.size()) + " lines, expected " + std::to_string(kEntries));
    // The flag is set only when there is at least one line, so the index of the last line is never
    // negative here.
    if (unterminated)
        out.Add(name, Line(static_cast<int>(lines.size()) - 1), "not ended by a line feed");
    for (size_t i = 0; i < lines.size(); ++i) {
        CheckLineBytes(name, static_cast<int>(i), lines[i], out);
        if (lines[i].size() > kMaxLineBytes)
            out.Add(name, Line(static_cast<int>(i)),
                    std::to_string(lines[i].size()) + " bytes, at most 1198 are read");
        // As the reader splits: a 0x7C that ends a double-byte character is no bar.
        if (needsBar && CStr(lines[i]).Find("|") < 0)
            out.Add(name, Line(static_cast<int>(i)), "no \"|\" between the two glosses");
    }
}

void CheckScripture(CWordTable& words, Findings& out) {
    const auto bytes = ReadFile(datafile::kScripture, out);
    if (!bytes)
        return;
    if (bytes->size() < static_cast<size_t>(kScriptureUsed) * 8)
        out.Add(datafile::kScripture, "",
                std::to_string(bytes->size() / 8) + " records, the verse page reads " +
                    std::to_string(kScriptureUsed));
    if (!words.LoadScripture())
        return;
    // Division drops a partial last record, and the loop stays within the records the file really
    // holds; the shortage itself was reported above.
    const int count = std::min(kScriptureUsed, static_cast<int>(bytes->size() / 8));
    for (int i = 0; i < count; ++i) {
        const WordLink& rec = words.Scripture().At(i);
        const CStr position = KeyText(rec.next);
        bool digits = position.Length() == 4;
        for (int b = 0; b < position.Length(); ++b)
            digits = digits && position.At(b) >= '0' && position.At(b) <= '9';
        // The four digits encode chapter and line as 616 + 1000 * chapter + 8 * line, with the
        // chapter counted from 1 and the line from 0. "1616" gives v = 1000, chapter 0 and verse
        // 0, the first line of chapter 1. "2424" gives v = 1808 and verse 101, which is out of
        // range.
        const int v = position.ToInt() - 616;
        const int chapter = v / 1000 - 1;
        const int verse = (v % 1000) / 8;
        const std::string where = "record " + std::to_string(i);
        if (!digits || v < 0 || chapter < 0 || chapter > 8 || verse >= 100)
            out.Add(datafile::kScripture, where,
                    "position \"" + std::string(position.Text()) +
                        "\" is outside chapters 1-9, lines 1-100");
        const CStr word = KeyText(rec.head);
        // CodesOfWord answers "aaaa" for a word it does not find.
        if (words.CodesOfWord(word) == CStr("aaaa"))
            out.Add(datafile::kScripture, where, "word " + Utf8(word) + " is not in the table");
    }
}

void CheckResearchFile(const CWordTable& words, const std::string& name, Findings& out) {
    const std::string path = "Paraphrase/" + name;
    const auto bytes = ReadFile(path.c_str(), out);
    if (!bytes)
        return;
    bool unterminated = false;
    const std::vector<std::string> lines = SplitLines(*bytes, unterminated);
    if (lines.empty()) {
        out.Add(path, "", "empty: no header line");
        return;
    }
    if (unterminated)
        out.Add(path, Line(static_cast<int>(lines.size()) - 1), "not ended by a line feed");
    CTokenList titles(64, "\t");
    titles.Split(CStr(lines[0]));
    if (titles.Count() < 2)
        out.Add(path, Line(0), "the header names fewer than two columns");
    if (titles.Count() > 16)
        out.Add(path, Line(0), std::to_string(titles.Count()) + " titles, at most 16 are used");
    for (int t = 0; t < titles.Count(); ++t) {
        // These four characters lie below 0x40, so the byte search cannot hit the second half of a
        // GBK character, as a search for "|" could.
        if (titles.At(t).View().find_first_of(" ,.;") != std::string_view::npos)
            out.Add(path, Line(0), "title \"" + Utf8(titles.At(t)) + "\" holds a blank or \",.;\"");
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int n = static_cast<int>(i);
        CheckLineBytes(path, n, line, out);
        if (line.size() > kMaxLineBytes)
            out.Add(path, Line(n), "longer than 1198 bytes");
        // The header line gets the byte and length checks above, but its fields are titles and are
        // not looked up as words.
        if (i == 0)
            continue;
        CTokenList fields(64, "\t");
        fields.Split(CStr(line));
        if (fields.Count() < 2) {
            // The table ends here; only trailing lines may follow.
            if (i + 1 < lines.size())
                out.Add(path, Line(n), "fewer than two fields: the table ends here");
            break;
        }
        if (line.find("\t\t") != std::string::npos || line.front() == '\t' || line.back() == '\t')
            out.Add(path, Line(n), "an empty field shifts the following fields");
        if (words.CodesOfWord(fields.At(0)) == CStr("aaaa"))
            out.Add(path, Line(n), "first field " + Utf8(fields.At(0)) + " is not a table word");
        if (i > 10000)
            out.Add(path, Line(n), "past the 10000 rows that are read");
    }
}

// The stroke file is optional: without it the word page shows no strokes, so only a file
// that is there and cannot be used is a finding.
void CheckStrokes(Findings& out) {
    const platform::FileFault fault = platform::CheckBoundedFile(
        platform::DataPath(datafile::kStrokes), platform::kDataFileLimit);
    if (fault == platform::FileFault::Missing)
        return;
    // Any fault other than a missing file comes up again in this read and is recorded there.
    const auto bytes = ReadFile(datafile::kStrokes, out);
    if (!bytes)
        return;
    for (const StrokeFinding& f : StrokeTable::CheckBytes(*bytes))
        out.Add(datafile::kStrokes, f.where, f.what);
}

} // namespace

std::vector<std::string> CheckDataRoot() {
    Findings out;
    // The later checks look words up through the links, so without that file they would only
    // repeat its absence in other words.
    if (!CheckRecordFile(datafile::kLinks, kEntries, out))
        return out.Take();
    const bool codesReadable = CheckRecordFile(datafile::kClassCodes, kEntries, out);
    CheckLineFile(datafile::kExplanations, false, out);
    CheckLineFile(datafile::kPinyin, false, out);
    CheckLineFile(datafile::kCharGlosses, true, out);
    CheckLineFile(datafile::kEnglish, false, out);

    // Created only after the link file is known to be readable. It is not const because the
    // scripture check loads its records into it.
    CWordTable words;
    CheckLinks(words, out);
    // When the code file could not be read, that has been reported already and no load is tried.
    if (codesReadable && words.LoadExtra(ExtraKind::kClassCodes)) {
        const CKindName names;
        CheckClassCodes(words, names, out);
    }
    CheckScripture(words, out);
    for (const char* name : {"dongwu.dat", "zhiwu.dat", "huaxue.dat", "yuansu.dat"})
        CheckResearchFile(words, name, out);
    CheckStrokes(out);
    return out.Take();
}
