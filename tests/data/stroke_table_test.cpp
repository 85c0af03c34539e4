// The stroke file: the bundled data against known stroke counts, and the reader's answer to
// each kind of damage.
#include "data/stroke_table.h"

#include "data/word_table.h"
#include "fixture.h"
#include "platform/bounded_file.h"
#include "stroke_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

// Reads the bundled file itself, independent of any fixture root. The && keeps a failed read from
// being dereferenced. EXPECT is used because ASSERT cannot stand in a function that returns a
// value, so after a failure the caller goes on with an empty table.
StrokeTable BundledStrokes() {
    const std::optional<std::string> bytes = platform::ReadBoundedFile(
        BundledRoot() + "/" + datafile::kStrokes, platform::kDataFileLimit, nullptr);
    StrokeTable table;
    EXPECT_TRUE(bytes && table.LoadBytes(*bytes)) << "the bundled " << datafile::kStrokes;
    return table;
}

TEST(StrokeTable, BundledCharactersHaveTheirKnownStrokeCounts) {
    const StrokeTable table = BundledStrokes();
    const struct {
        const char* c;
        int strokes;
    } cases[] = {{"学", 8}, {"永", 5}, {"必", 5}, {"火", 4}, {"九", 2}, {"鼎", 12}};
    for (const auto& c : cases) {
        const std::optional<CharStrokes> strokes = table.Find(CStr::FromUtf8(c.c));
        ASSERT_TRUE(strokes) << c.c;
        EXPECT_EQ(static_cast<int>(strokes->size()), c.strokes) << c.c;
        // The count comes from the index and Find decodes the record, so this also proves that the
        // two agree.
        EXPECT_EQ(table.StrokeCountOf(CStr::FromUtf8(c.c)), c.strokes) << c.c;
    }
}

// 九: the first stroke is the left-falling one that starts at the top (y up: its median runs
// from the top down), the second the bent stroke that starts at the left.
TEST(StrokeTable, BundledStrokesComeInWritingOrder) {
    const std::optional<CharStrokes> nine = BundledStrokes().Find(CStr::FromUtf8("九"));
    // Stops the test before the indexing below when the character is absent or has another number
    // of strokes.
    ASSERT_TRUE(nine && nine->size() == 2u);
    const Stroke& first = (*nine)[0];
    const Stroke& second = (*nine)[1];
    EXPECT_GT(first.median.front().y, first.median.back().y);
    EXPECT_LT(second.median.front().x, first.median.front().x);
    // rfind with position 0 looks at the start of the text alone, which makes it a prefix test.
    EXPECT_EQ(first.OutlinePath().rfind("M388 486q-69-261-314-430", 0), 0u) << first.OutlinePath();
    EXPECT_EQ(first.MedianPath().rfind("M402 808l26-16l23-27", 0), 0u) << first.MedianPath();
}

// Every head and next character of the bundled table has a sound record.
TEST(StrokeTable, BundledFileCoversEveryCharacterOfTheTable) {
    const StrokeTable table = BundledStrokes();
    EXPECT_TRUE(table.CheckRecords().empty());
    const std::optional<std::string> links = platform::ReadBoundedFile(
        BundledRoot() + "/" + datafile::kLinks, platform::kDataFileLimit, nullptr);
    ASSERT_TRUE(links);
    // A set, because a character occurs in many words; repeats would spoil the comparison of the
    // counts at the end.
    std::set<std::string> chars;
    // A record is eight bytes: the head's character at 0 and the next one's at 4, two GBK bytes
    // each. The loop condition leaves out an incomplete record at the end.
    for (size_t i = 0; i + 8 <= links->size(); i += 8) {
        chars.insert(links->substr(i, 2));
        chars.insert(links->substr(i + 4, 2));
    }
    std::string lacking;
    for (const std::string& c : chars) {
        if (!table.Find(CStr(c)))
            lacking += CStr(c).ToUtf8();
    }
    EXPECT_EQ(lacking, "");
    // With nothing lacking, equal counts mean that the stroke file holds no character beyond those
    // of the table.
    EXPECT_EQ(table.Count(), static_cast<int>(chars.size()));
}

TEST(StrokeTable, PathsAreWrittenAsSvgPathData) {
    const Stroke s = TriangleStroke(-5, 20);
    // The figure's points are (-5,20), (95,20), the control point (45,70) and the end (45,120).
    // Both pairs after q count from (95,20), where the curve begins: 95-50 and 20+50, then 95-50
    // and 20+100. A minus sign also separates two numbers, so no space stands before it.
    EXPECT_EQ(s.OutlinePath(), "M-5 20l100 0q-50 50-50 100z");
    EXPECT_EQ(s.MedianPath(), "M5 30l40 70");
    Stroke line;
    line.median = {{0, 0}, {3, 4}, {3, 10}};
    // The first piece is the diagonal of a 3 by 4 box, length 5, and the second runs 6 straight
    // up: 11 in all.
    EXPECT_DOUBLE_EQ(line.MedianLength(), 11.0);
}

// SVG path data read back the way a browser reads it: letters and integers, a lower-case
// command's points relative to the current point. Returns the commands with absolute points.
std::vector<StrokeCommand> ReadPath(const std::string& d) {
    std::vector<StrokeCommand> out;
    StrokePoint current, start;
    size_t at = 0;
    // Reads one integer at `at` and moves past it. stoi stops at the first character that cannot
    // belong to the number, so "-50-50" gives -50 twice without a space between. It throws when no
    // number follows, which fails the test.
    const auto number = [&d, &at] {
        while (at < d.size() && d[at] == ' ')
            ++at;
        size_t used = 0;
        const int value = std::stoi(d.substr(at), &used);
        at += used;
        return value;
    };
    while (at < d.size()) {
        // Each command must bring its own letter. The short form of SVG that leaves out a repeated
        // letter is not understood here: its first digit would be taken for a command.
        const char letter = d[at++];
        const char op = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        const bool relative = letter != op;
        // Z carries no point, Q a control point and an end, C two control points and an end, and M
        // and L one point.
        StrokeCommand c{op, op == 'Z' ? 0 : op == 'Q' ? 2 : op == 'C' ? 3 : 1, {}};
        for (int i = 0; i < c.count; ++i) {
            const int x = number();
            const int y = number();
            // `current` moves after the whole command is read, so the points of one relative curve
            // all count from the place where it began.
            c.points[static_cast<size_t>(i)] =
                relative ? StrokePoint{current.x + x, current.y + y} : StrokePoint{x, y};
        }
        // Closing a figure returns to the point of its last M, and what follows counts from there.
        if (op == 'Z')
            current = start;
        else
            current = c.points[static_cast<size_t>(c.count - 1)];
        if (op == 'M')
            start = current;
        out.push_back(c);
    }
    return out;
}

// Compares the first `count` points of a command; the places after them in the array carry no
// meaning.
bool SameCommands(const std::vector<StrokeCommand>& a, const std::vector<StrokeCommand>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].op != b[i].op || a[i].count != b[i].count)
            return false;
        for (int k = 0; k < a[i].count; ++k) {
            if (!(a[i].points[static_cast<size_t>(k)] == b[i].points[static_cast<size_t>(k)]))
                return false;
        }
    }
    return true;
}

// The short relative path data draws exactly the data's points: signs, zeros and the point
// a closed figure returns to included.
TEST(StrokeTable, PathDataReadsBackAsTheDataPoints) {
    std::vector<Stroke> strokes = {TriangleStroke(-5, 20), TriangleStroke(0, 0)};
    // Two figures in one outline test the return point. A relative move to (500,600) is 800 700
    // when counted from the start (-300,-100), but 750 600 when counted from the curve's end
    // (-250,0). A writer and reader that disagree on this would draw the second figure in another
    // place.
    Stroke twoFigures = TriangleStroke(-300, -100);
    const Stroke second = TriangleStroke(500, 600);
    twoFigures.outline.insert(twoFigures.outline.end(), second.outline.begin(),
                              second.outline.end());
    strokes.push_back(twoFigures);
    const StrokeTable table = BundledStrokes();
    for (const char* c : {"学", "永", "必", "火", "九", "鼎"}) {
        const std::optional<CharStrokes> bundled = table.Find(CStr::FromUtf8(c));
        ASSERT_TRUE(bundled) << c;
        strokes.insert(strokes.end(), bundled->begin(), bundled->end());
    }
    for (const Stroke& s : strokes) {
        EXPECT_TRUE(SameCommands(ReadPath(s.OutlinePath()), s.outline)) << s.OutlinePath();
        // The median is a plain list of points, so it is put into the form of commands, M first
        // and then L, to be compared with the same function.
        std::vector<StrokeCommand> median;
        for (size_t i = 0; i < s.median.size(); ++i)
            median.push_back({i == 0 ? 'M' : 'L', 1, {{s.median[i]}}});
        EXPECT_TRUE(SameCommands(ReadPath(s.MedianPath()), median)) << s.MedianPath();
    }
}

TEST(StrokeTable, FindsCharactersByTheirGbkBytes) {
    StrokeTable table;
    // In GBK order: 鼎 B6A6, 九 BEC5, 学 D1A7.
    ASSERT_TRUE(table.LoadBytes(StrokeFileBytes(
        {{"鼎", SampleStrokes(12)}, {"九", SampleStrokes(2)}, {"学", SampleStrokes(8)}})));
    EXPECT_EQ(table.Count(), 3);
    const std::optional<CharStrokes> xue = table.Find(CStr::FromUtf8("学"));
    ASSERT_TRUE(xue);
    EXPECT_EQ(xue->size(), 8u);
    // The eighth stroke comes out right only if the lengths of the seven before it were read
    // correctly.
    EXPECT_EQ((*xue)[7].OutlinePath(), TriangleStroke(380, 270).OutlinePath());
    EXPECT_FALSE(table.Find(CStr::FromUtf8("火")));
    // One ASCII byte cannot match a key of two GBK bytes, so the search finds nothing.
    EXPECT_FALSE(table.Find(CStr("a")));
    EXPECT_EQ(table.StrokeCountOf(CStr::FromUtf8("火")), 0);
}

// Replaces `bytes` at `offset` of `file`.
std::string Patched(std::string file, size_t offset, const std::string& bytes) {
    // Overwrites as many bytes as it is given, so the length and all later offsets stay as they
    // were. The offset must not lie past the end, since replace throws then.
    file.replace(offset, bytes.size(), bytes);
    return file;
}

TEST(StrokeTable, EachDamageHasItsFinding) {
    const std::string notice = "n";
    // The index follows ten header bytes and the notice, so it starts at 11 here. A row takes
    // eight bytes: the key at 0, the stroke count at 2 and the record's offset at 4.
    const size_t index = 10 + notice.size();
    const std::string good =
        StrokeFileBytes({{"九", SampleStrokes(2)}, {"学", SampleStrokes(3)}}, notice);
    // 九's record, and in it the count of its first median: after the command count and the
    // commands M, L, Q and Z.
    const size_t record0 = index + 16;
    // With the index at 11, the first record starts at 27 and this count lies at 27+2+5+5+9+1 =
    // 49. A command is one letter and four bytes for each point, which gives 5 for M and L, 9 for
    // Q and 1 for Z.
    const size_t median0 = record0 + 2 + 5 + 5 + 9 + 1;
    struct Case {
        const char* name;
        std::string bytes;
        bool loads; // the header and index are sound: only records may be damaged
        std::string finding;
    };
    // The patches depend on the layout above: record0 + 2 is the letter M of the first stroke, + 3
    // its x and + 7 the letter L. Numbers are stored low byte first, so the bytes 00 7F make x
    // 32512, far beyond 2048. A changed record format moves these places.
    const Case cases[] = {
        {"sound", good, true, ""},
        {"empty", "", false, ": not a stroke file: it does not begin with \"BSHN\" and its header"},
        {"another magic", Patched(good, 0, "BSHX"), false,
         ": not a stroke file: it does not begin with \"BSHN\" and its header"},
        {"another version", Patched(good, 4, std::string("\x02\x00", 2)), false,
         ": version 2, this reader reads version 1"},
        {"an index past the end", good.substr(0, index + 12), false,
         ": " + std::to_string(index + 12) + " bytes: too short for the index of 2 characters"},
        {"a key that is no GBK character", Patched(good, index, "ab"), false,
         "(row 1): the key is not a GBK character"},
        {"keys out of order",
         StrokeFileBytes({{"学", SampleStrokes(3)}, {"九", SampleStrokes(2)}}, notice), false,
         "九 (row 2): out of order: the rows must be in ascending GBK order, each once"},
        {"no strokes", Patched(good, index + 2, std::string("\x00\x00", 2)), false,
         "九 (row 1): 0 strokes, expected 1-64"},
        {"an offset before the records",
         Patched(good, index + 4, std::string("\x03\x00\x00\x00", 4)), false,
         "九 (row 1): the record's offset 3 lies outside the records or before the one above"},
        {"a command that is no command", Patched(good, record0 + 2, "X"), true,
         "九 (row 1): stroke 1: an outline command that is not M, L, Q, C or Z"},
        {"an outline of two figures", Patched(good, record0 + 7, "M"), true,
         "九 (row 1): stroke 1: the outline is not one figure from M to Z"},
        {"an outline that does not begin with M", Patched(good, record0 + 2, "L"), true,
         "九 (row 1): stroke 1: the outline is not one figure from M to Z"},
        {"a median of one point", Patched(good, median0, std::string("\x01", 1)), true,
         "九 (row 1): stroke 1: a median of fewer than two points"},
        {"a point far outside the box", Patched(good, record0 + 3, std::string("\x00\x7F", 2)),
         true, "九 (row 1): stroke 1: an outline point outside -1024..2048"},
        {"a stroke count above the strokes stored",
         Patched(good, index + 2, std::string("\x03", 1)), true,
         "九 (row 1): stroke 3: the record ends before it"},
        {"bytes after the last stroke", good + "xy", true,
         "学 (row 2): 2 bytes after the last stroke"},
        {"a record cut short", good.substr(0, good.size() - 3), true,
         "学 (row 2): stroke 3: the record ends inside its median"},
    };
    for (const Case& c : cases) {
        StrokeTable table;
        std::vector<StrokeFinding> header;
        EXPECT_EQ(table.LoadBytes(c.bytes, &header), c.loads) << c.name;
        // CheckBytes looks at the header, the index and the records, so it also reports damage
        // that LoadBytes accepts.
        const std::vector<StrokeFinding> all = StrokeTable::CheckBytes(c.bytes);
        std::string text;
        // The findings are joined without a separator, so the comparison below also fails when a
        // case gives more than one.
        for (const StrokeFinding& f : all)
            text += f.where + ": " + f.what;
        EXPECT_EQ(text, c.finding.empty() ? "" : c.finding) << c.name;
        // A rejected file must leave no part of its index behind, not even the rows that were
        // sound.
        if (!c.loads) {
            EXPECT_TRUE(table.IsEmpty()) << c.name;
            EXPECT_FALSE(table.Find(CStr::FromUtf8("学"))) << c.name;
        } else if (!c.finding.empty()) {
            // Only the damaged character lacks its strokes.
            const bool nineDamaged = c.finding.rfind("九", 0) == 0;
            EXPECT_EQ(table.Find(CStr::FromUtf8("九")).has_value(), !nineDamaged) << c.name;
            EXPECT_EQ(table.Find(CStr::FromUtf8("学")).has_value(), nineDamaged) << c.name;
        }
    }
}

TEST(StrokeTable, LoadReadsTheDataRootAndMissingFileMeansNoStrokes) {
    FixtureRoot root;
    StrokeTable table;
    // The root has no stroke file yet, so the load fails and the table stays empty but usable.
    EXPECT_FALSE(table.Load());
    EXPECT_TRUE(table.IsEmpty());
    root.WriteBytes(datafile::kStrokes, StrokeFileBytes({{"火", SampleStrokes(4)}}));
    EXPECT_TRUE(table.Load());
    EXPECT_EQ(table.StrokeCountOf(CStr::FromUtf8("火")), 4);
    EXPECT_EQ(table.CharAt(0), CStr::FromUtf8("火"));
}

} // namespace

// The table reads the file's index at load and each record when asked: a record damaged on the
// disk after the load costs only its own character.
TEST(StrokeTable, RecordsAreReadFromTheFileWhenAskedFor) {
    FixtureRoot root;
    // 九 sorts before 学, so the record of 学 is the last in the file, and the places below can be
    // counted from its end.
    const std::string bytes = StrokeFileBytes({{"九", SampleStrokes(2)}, {"学", SampleStrokes(8)}});
    root.WriteBytes(datafile::kStrokes, bytes);
    StrokeTable table;
    ASSERT_TRUE(table.Load());
    const std::string record = StrokeRecordBytes(SampleStrokes(8));
    std::string damaged = bytes;
    // The file's size less the record's size is where the record starts; the 2 steps over its
    // command count to the letter M.
    damaged[damaged.size() - record.size() + 2] = 'X'; // the first outline command of 学
    // The file keeps its size and the table is not loaded again, so the failing Find below shows
    // that the record comes from the disk.
    root.WriteBytes(datafile::kStrokes, damaged);
    EXPECT_TRUE(table.Find(CStr::FromUtf8("九")));
    EXPECT_FALSE(table.Find(CStr::FromUtf8("学")));
    EXPECT_EQ(table.CheckRecords().size(), 1u);
    root.WriteBytes(datafile::kStrokes, bytes.substr(0, bytes.size() - 1));
    EXPECT_FALSE(table.Find(CStr::FromUtf8("学")));          // cut short: cannot be read
    EXPECT_EQ(table.StrokeCountOf(CStr::FromUtf8("学")), 8); // the index as loaded
}
