/*
 * Reads character strokes from one binary file made of a header, a notice, an index and the
 * records. Load keeps only the index and returns to the file for a record, while LoadBytes keeps
 * all the bytes in memory; both go through ReadIndex, which fills rows_ only when the index is in
 * order. A lookup finds the row by its GBK key, and Decode turns its record into outlines and
 * medians, checking as it reads. Stroke writes these as SVG path text, and the Check methods use
 * the same decoding to collect findings.
 */
#include "data/stroke_table.h"

#include "platform/bounded_file.h"
#include "platform/paths.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr std::string_view kMagic = "BSHN";
constexpr int kVersion = 1;
constexpr std::size_t kHeaderSize = 10; // magic, version, count, notice length
// Two key bytes, a 16-bit stroke count and a 32-bit record offset: 2 + 2 + 4.
constexpr std::size_t kRowSize = 8;

// How many points follow a command byte in a record; -1 marks a byte that is no command, and
// Decode must reject it before using the count.
int PointsOf(char op) {
    switch (op) {
    case 'M':
    case 'L':
        return 1;
    case 'Q':
        return 2;
    case 'C':
        return 3;
    case 'Z':
        return 0;
    default:
        return -1;
    }
}

// Little-endian reads over the file's bytes; every read past the end fails.
class Reader {
public:
    // `end` must not lie past the bytes, since the reads check against it alone.
    Reader(std::string_view bytes, std::size_t pos, std::size_t end)
        : bytes_(bytes), pos_(pos), end_(end) {}

    // A failed read leaves the value and the position as they were.
    bool U8(int& value) {
        if (pos_ + 1 > end_)
            return false;
        value = static_cast<unsigned char>(bytes_[pos_++]);
        return true;
    }
    bool U16(int& value) {
        if (pos_ + 2 > end_)
            return false;
        value = Byte(0) | Byte(1) << 8;
        pos_ += 2;
        return true;
    }
    bool U32(std::size_t& value) {
        if (pos_ + 4 > end_)
            return false;
        value = static_cast<std::size_t>(Byte(0)) | static_cast<std::size_t>(Byte(1)) << 8 |
                static_cast<std::size_t>(Byte(2)) << 16 | static_cast<std::size_t>(Byte(3)) << 24;
        pos_ += 4;
        return true;
    }
    // Coordinates are signed 16-bit numbers: the bytes FF FF read as 65535 and become -1. When
    // only x fits, the point stays unchanged but the position has already passed x.
    bool Point(StrokePoint& point) {
        int x = 0;
        int y = 0;
        if (!U16(x) || !U16(y))
            return false;
        point = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        return true;
    }
    std::size_t Pos() const { return pos_; }

private:
    int Byte(std::size_t i) const { return static_cast<unsigned char>(bytes_[pos_ + i]); }

    std::string_view bytes_;
    std::size_t pos_;
    std::size_t end_;
};

bool InBox(const StrokePoint& p) {
    return p.x >= StrokeTable::kCoordinateMin && p.x <= StrokeTable::kCoordinateMax &&
           p.y >= StrokeTable::kCoordinateMin && p.y <= StrokeTable::kCoordinateMax;
}

// A double-byte GBK character: lead byte 0x81-0xFE, trail byte 0x40-0xFE but 0x7F.
bool IsGbkChar(std::uint16_t key) {
    const int lead = key >> 8;
    const int trail = key & 0xFF;
    return lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
}

// The lead byte takes the high half, so keys sort like the characters' bytes: B0 A1 gives 0xB0A1.
// Text of any other length gives 0, which matches no row, because ReadIndex admits GBK keys only.
std::uint16_t KeyOf(const CStr& gbkChar) {
    return gbkChar.Length() == 2
               ? static_cast<std::uint16_t>(gbkChar.Byte(0) << 8 | gbkChar.Byte(1))
               : 0;
}

CStr KeyText(std::uint16_t key) {
    const char bytes[2] = {static_cast<char>(key >> 8), static_cast<char>(key & 0xFF)};
    return CStr(bytes, 2);
}

void AppendNumber(std::string& out, int value) {
    // The longest 32-bit int takes 11 characters with its sign, so the conversion always fits and
    // its error code needs no test.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendPoint(std::string& out, const StrokePoint& p) {
    AppendNumber(out, p.x);
    out += ' ';
    AppendNumber(out, p.y);
}

// Where a finding about row i lies: its character when that is one, and its row.
std::string RowPlace(std::uint16_t key, int i) {
    std::string place = IsGbkChar(key) ? KeyText(key).ToUtf8() + " " : std::string();
    return place + "(row " + std::to_string(i + 1) + ")";
}

} // namespace

namespace {

// A point relative to `from`, the numbers apart by a space only where no minus sign parts them.
void AppendRelative(std::string& out, const StrokePoint& p, const StrokePoint& from, bool first) {
    const int dx = p.x - from.x;
    const int dy = p.y - from.y;
    // The command letter already parts the first number from what stands before it. An offset of
    // 3, -4 is written "3-4" right after the letter and " 3-4" further on.
    if (!first && dx >= 0)
        out += ' ';
    AppendNumber(out, dx);
    if (dy >= 0)
        out += ' ';
    AppendNumber(out, dy);
}

} // namespace

// Relative commands: the page sends and the browser parses a quarter fewer bytes.
std::string Stroke::OutlinePath() const {
    std::string out;
    out.reserve(outline.size() * 12);
    StrokePoint current, start;
    for (const StrokeCommand& c : outline) {
        if (c.op == 'M' && c.count == 1) {
            out += 'M';
            AppendPoint(out, c.points[0]);
            current = start = c.points[0];
            continue;
        }
        if (c.op == 'Z') {
            out += 'z';
            // Closing a figure takes the pen back to its start, and a relative command after it
            // counts from there.
            current = start;
            continue;
        }
        // Every point of a command is relative to the pen position before the command, not to the
        // point just written. From 10 10, a Q through 20 10 to 20 20 becomes "q10 0 10 10", so
        // `current` may move only after the loop.
        out += static_cast<char>(c.op - 'A' + 'a');
        for (int i = 0; i < c.count; ++i)
            AppendRelative(out, c.points[static_cast<std::size_t>(i)], current, i == 0);
        if (c.count > 0)
            current = c.points[static_cast<std::size_t>(c.count - 1)];
    }
    return out;
}

std::string Stroke::MedianPath() const {
    std::string out;
    out.reserve(median.size() * 7);
    for (std::size_t i = 0; i < median.size(); ++i) {
        if (i == 0) {
            out += 'M';
            AppendPoint(out, median[0]);
        } else {
            out += 'l';
            // Each point gets a command letter of its own, so no separator is needed before it: 0
            // 0 and 5 -3 give "M0 0l5-3".
            AppendRelative(out, median[i], median[i - 1], true);
        }
    }
    return out;
}

// The sum of the straight segments, 0 for fewer than two points: 0 0, 3 4 and 3 10 give 5 + 6 =
// 11.
double Stroke::MedianLength() const {
    double length = 0;
    for (std::size_t i = 1; i < median.size(); ++i)
        length += std::hypot(median[i].x - median[i - 1].x, median[i].y - median[i - 1].y);
    return length;
}

namespace {

// Reads `count` bytes from `offset` of the file; none on a read error or a short file.
std::optional<std::string> ReadAt(std::FILE* file, std::size_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    // The seek is absolute, so the result does not depend on where an earlier read, or Load's seek
    // to the end, left the file.
    if (::fseeko(file, static_cast<off_t>(offset), SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, count, file) != count)
        return std::nullopt;
    return bytes;
}

// unique_ptr calls its deleter only for a non-null pointer, so a failed open never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

// Only the header and the index are read here; each record is read when it is asked for.
bool StrokeTable::Load() {
    // The old table goes first: a load that fails leaves an empty table, not the former one.
    bytes_.clear();
    path_.clear();
    rows_.clear();
    const std::string path = platform::DataPath(datafile::kStrokes);
    const File file(platform::OpenBoundedFile(path, platform::kDataFileLimit, nullptr));
    if (!file || ::fseeko(file.get(), 0, SEEK_END) != 0)
        return false;
    const off_t end = ::ftello(file.get());
    if (end < 0)
        return false;
    const std::size_t size = static_cast<std::size_t>(end);
    // The header is read alone because only its counts tell how far the index reaches. A file
    // shorter than a header still goes on to ReadIndex, which rejects it.
    std::optional<std::string> head = ReadAt(file.get(), 0, std::min(size, kHeaderSize));
    if (!head)
        return false;
    if (head->size() == kHeaderSize) {
        const auto u16 = [&head](std::size_t at) {
            return static_cast<std::size_t>(static_cast<unsigned char>((*head)[at])) |
                   static_cast<std::size_t>(static_cast<unsigned char>((*head)[at + 1])) << 8;
        };
        // The notice length stands at byte 8 and the character count at byte 6. A notice of 100
        // bytes and 3 characters put the end of the index at 10 + 100 + 8 * 3 = 134.
        const std::size_t indexEnd = kHeaderSize + u16(8) + kRowSize * u16(6);
        head = ReadAt(file.get(), 0, std::min(size, indexEnd));
        if (!head)
            return false;
    }
    if (!ReadIndex(*head, size, nullptr))
        return false;
    // Set only once the index is accepted: a non-empty path_ makes RecordBytes read from the file
    // instead of from bytes_.
    path_ = path;
    return true;
}

bool StrokeTable::LoadBytes(std::string bytes, std::vector<StrokeFinding>* findings) {
    // With path_ empty, RecordBytes takes the records from bytes_, which therefore has to stay as
    // long as the rows do.
    path_.clear();
    bytes_ = std::move(bytes);
    if (!ReadIndex(bytes_, bytes_.size(), findings)) {
        bytes_.clear();
        return false;
    }
    return true;
}

// `head` has to reach the end of the index, while `size` is the length of the whole file, against
// which the record offsets are checked. Faults are gathered first and added to `findings` when it
// is given; with any fault the table stays empty.
bool StrokeTable::ReadIndex(std::string_view head, std::size_t size,
                            std::vector<StrokeFinding>* findings) {
    rows_.clear();
    std::vector<StrokeFinding> found;
    const auto fail = [&found](std::string where, std::string what) {
        found.push_back({std::move(where), std::move(what)});
    };
    int version = 0;
    int count = 0;
    int notice = 0;
    if (head.size() < kHeaderSize || head.substr(0, 4) != kMagic) {
        fail("", "not a stroke file: it does not begin with \"BSHN\" and its header");
    } else {
        Reader header(head, 4, head.size());
        header.U16(version);
        header.U16(count);
        header.U16(notice);
        if (version != kVersion)
            fail("", "version " + std::to_string(version) + ", this reader reads version 1");
    }
    const std::size_t indexStart = kHeaderSize + static_cast<std::size_t>(notice);
    const std::size_t indexEnd = indexStart + kRowSize * static_cast<std::size_t>(count);
    // This test comes before the rows are allocated and read. Once it passes, the index reads
    // below cannot run out of bytes, which is why their results are not looked at.
    if (found.empty() && (indexEnd > size || indexEnd > head.size()))
        fail("", std::to_string(size) + " bytes: too short for the index of " +
                     std::to_string(count) + " characters");
    std::vector<Row> rows;
    if (found.empty()) {
        Reader index(head, indexStart, indexEnd);
        rows.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            Row& row = rows[static_cast<std::size_t>(i)];
            // The key is stored lead byte first, unlike the little-endian numbers after it, so it
            // is read as two single bytes.
            int key = 0;
            index.U8(key);
            int trail = 0;
            index.U8(trail);
            row.key = static_cast<std::uint16_t>(key << 8 | trail);
            index.U16(row.strokes);
            index.U32(row.begin);
            const std::string place = RowPlace(row.key, i);
            if (!IsGbkChar(row.key))
                fail(place, "the key is not a GBK character");
            else if (i > 0 && row.key <= rows[static_cast<std::size_t>(i) - 1].key)
                fail(place, "out of order: the rows must be in ascending GBK order, each once");
            if (row.strokes < 1 || row.strokes > kMaxStrokes)
                fail(place, std::to_string(row.strokes) + " strokes, expected 1-64");
            // Offsets may not go down, so the length `end - begin` cannot wrap below zero. Equal
            // offsets pass here; the empty record they make fails later in Decode.
            const std::size_t previous = i > 0 ? rows[static_cast<std::size_t>(i) - 1].begin : 0;
            if (row.begin < indexEnd || row.begin > size || row.begin < previous)
                fail(place, "the record's offset " + std::to_string(row.begin) +
                                " lies outside the records or before the one above");
        }
        // A record ends where the next begins, and the last one at the end of the file: offsets
        // 134 and 200 in a file of 260 bytes give lengths 66 and 60.
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].end = i + 1 < rows.size() ? rows[i + 1].begin : size;
        // Together with the ends set above, this leaves no byte between the index and the end of
        // the file outside a record.
        if (found.empty() && !rows.empty() && rows.front().begin != indexEnd)
            fail("", "the first record does not follow the index");
    }
    if (findings)
        findings->insert(findings->end(), found.begin(), found.end());
    if (!found.empty())
        return false;
    rows_ = std::move(rows);
    return true;
}

// A binary search, which relies on the strictly ascending keys that ReadIndex demands. The pointer
// leads into rows_ and is good only until the next load.
const StrokeTable::Row* StrokeTable::RowOf(const CStr& gbkChar) const {
    const std::uint16_t key = KeyOf(gbkChar);
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), key,
                                     [](const Row& row, std::uint16_t k) { return row.key < k; });
    return it != rows_.end() && it->key == key ? &*it : nullptr;
}

// The result is empty both for a character the table lacks and for a record that fails to decode;
// the reason is dropped here, and CheckRecords is the way to get it.
std::optional<CharStrokes> StrokeTable::Find(const CStr& gbkChar) const {
    const Row* row = RowOf(gbkChar);
    if (!row)
        return std::nullopt;
    std::string why;
    return Decode(*row, &why);
}

// Answered from the index without touching the record, so a count can be given even where Find
// returns nothing.
int StrokeTable::StrokeCountOf(const CStr& gbkChar) const {
    const Row* row = RowOf(gbkChar);
    return row ? row->strokes : 0;
}

CStr StrokeTable::CharAt(int i) const {
    return i >= 0 && i < Count() ? KeyText(rows_[static_cast<std::size_t>(i)].key) : CStr();
}

// For a table made by Load the file is opened anew for each record and closed again on return; a
// file that has since become too short gives nullopt.
std::optional<std::string> StrokeTable::RecordBytes(const Row& row) const {
    const std::size_t length = row.end - row.begin;
    if (path_.empty())
        return bytes_.substr(row.begin, length);
    const File file(platform::OpenBoundedFile(path_, platform::kDataFileLimit, nullptr));
    return file ? ReadAt(file.get(), row.begin, length) : std::nullopt;
}

// A record holds, stroke by stroke, a 16-bit command count, the commands as a letter byte with its
// points, then a one-byte point count and the median points. The first fault ends the decoding,
// with the reason in `*why`, which must not be null.
std::optional<CharStrokes> StrokeTable::Decode(const Row& row, std::string* why) const {
    const std::optional<std::string> record = RecordBytes(row);
    if (!record) {
        *why = "the record cannot be read from the file";
        return std::nullopt;
    }
    Reader in(*record, 0, record->size());
    CharStrokes strokes(static_cast<std::size_t>(row.strokes));
    for (int s = 0; s < row.strokes; ++s) {
        Stroke& stroke = strokes[static_cast<std::size_t>(s)];
        const std::string at = "stroke " + std::to_string(s + 1) + ": ";
        int commands = 0;
        if (!in.U16(commands)) {
            *why = at + "the record ends before it";
            return std::nullopt;
        }
        // The 16-bit count bounds this allocation to 65535 commands, whatever a damaged record
        // says.
        stroke.outline.resize(static_cast<std::size_t>(commands));
        for (StrokeCommand& c : stroke.outline) {
            int op = 0;
            if (!in.U8(op)) {
                *why = at + "the record ends inside its outline";
                return std::nullopt;
            }
            c.op = static_cast<char>(op);
            c.count = PointsOf(c.op);
            if (c.count < 0) {
                *why = at + "an outline command that is not M, L, Q, C or Z";
                return std::nullopt;
            }
            for (int p = 0; p < c.count; ++p) {
                if (!in.Point(c.points[static_cast<std::size_t>(p)])) {
                    *why = at + "the record ends inside its outline";
                    return std::nullopt;
                }
                if (!InBox(c.points[static_cast<std::size_t>(p)])) {
                    *why = at + "an outline point outside -1024..2048";
                    return std::nullopt;
                }
            }
        }
        const auto inner = [](const StrokeCommand& c) { return c.op == 'M' || c.op == 'Z'; };
        // The size test has to come first: front() and back() need an element, and the inner range
        // needs two. M L L Z passes; M L Z M L Z fails on its inner Z and M.
        if (commands < 2 || stroke.outline.front().op != 'M' || stroke.outline.back().op != 'Z' ||
            std::any_of(stroke.outline.begin() + 1, stroke.outline.end() - 1, inner)) {
            *why = at + "the outline is not one figure from M to Z";
            return std::nullopt;
        }
        int points = 0;
        if (!in.U8(points)) {
            *why = at + "the record ends before its median";
            return std::nullopt;
        }
        if (points < 2) {
            *why = at + "a median of fewer than two points";
            return std::nullopt;
        }
        stroke.median.resize(static_cast<std::size_t>(points));
        for (StrokePoint& p : stroke.median) {
            if (!in.Point(p)) {
                *why = at + "the record ends inside its median";
                return std::nullopt;
            }
            if (!InBox(p)) {
                *why = at + "a median point outside -1024..2048";
                return std::nullopt;
            }
        }
    }
    // A record must be used up exactly. A stroke count too low in the index shows here as leftover
    // bytes, while one too high has already run out of record above.
    if (in.Pos() != record->size()) {
        *why = std::to_string(record->size() - in.Pos()) + " bytes after the last stroke";
        return std::nullopt;
    }
    return strokes;
}

// Goes on past a bad record, so each one gets its own finding, naming only its first fault.
std::vector<StrokeFinding> StrokeTable::CheckRecords() const {
    std::vector<StrokeFinding> found;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        std::string why;
        if (!Decode(rows_[i], &why))
            found.push_back({RowPlace(rows_[i].key, static_cast<int>(i)), why});
    }
    return found;
}

std::vector<StrokeFinding> StrokeTable::CheckBytes(std::string bytes) {
    std::vector<StrokeFinding> found;
    StrokeTable table;
    // Faults of the index and of the records are never mixed: a rejected index leaves no rows to
    // decode, and an accepted one leaves `found` empty, so the assignment loses nothing.
    if (table.LoadBytes(std::move(bytes), &found))
        found = table.CheckRecords();
    return found;
}
