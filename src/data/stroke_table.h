#pragma once

#include "data/cstr.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace datafile {
inline constexpr const char* kStrokes = "BiShun.DAT";
} // namespace datafile

// A point of a stroke in the file's 1024-unit box, y growing upwards (-124 at the foot of the
// box, 900 at its top).
struct StrokePoint {
    int x = 0;
    int y = 0;
    bool operator==(const StrokePoint&) const = default;
};

// One outline command: M, L, Q, C or Z with its 1, 1, 2, 3 or 0 points.
struct StrokeCommand {
    char op = 'Z';
    int count = 0;
    std::array<StrokePoint, 3> points{};
};

struct Stroke {
    std::vector<StrokeCommand> outline; // one closed figure, M first, Z last
    std::vector<StrokePoint> median;    // the centre line the pen follows, in writing order

    // The outline as SVG path data in the file's coordinates, the first point absolute and the
    // others relative ("M388 486q-69-261-314-430…z").
    std::string OutlinePath() const;
    // The median as an open SVG polyline, the same way ("M402 808l26-16…").
    std::string MedianPath() const;
    // The length of the median polyline, in box units.
    double MedianLength() const;
};

// The strokes of one character, in writing order.
using CharStrokes = std::vector<Stroke>;

// A problem of a stroke file: where (empty for the whole file, else a character and its
// record) and what.
struct StrokeFinding {
    std::string where;
    std::string what;
};

// The stroke order of the table's characters, from BiShun.DAT: an index read at load time,
// records decoded when asked for. A file that cannot be read, or whose header or index is
// damaged, leaves the table empty (no character has strokes); a damaged record leaves only its
// character without strokes.
class StrokeTable {
public:
    static constexpr int kMaxStrokes = 64;
    static constexpr int kCoordinateMin = -1024;
    static constexpr int kCoordinateMax = 2048;

    // Reads the header and the index of BiShun.DAT of the data root (a regular file within
    // the data-file limit); a record is read from the file when its character is asked for.
    // False when there is none or it cannot be used; the table is empty then.
    bool Load();
    // The same from the file's bytes; the findings of the header and the index go to
    // `findings` when given.
    bool LoadBytes(std::string bytes, std::vector<StrokeFinding>* findings = nullptr);

    int Count() const { return static_cast<int>(rows_.size()); }
    bool IsEmpty() const { return rows_.empty(); }
    // The strokes of a character (its two GBK bytes); none when the table does not hold it or
    // its record is damaged.
    std::optional<CharStrokes> Find(const CStr& gbkChar) const;
    // The stroke count the index gives for a character; 0 when it holds none.
    int StrokeCountOf(const CStr& gbkChar) const;
    // The character of index row i (two GBK bytes).
    CStr CharAt(int i) const;

    // Decodes every record: one finding per damaged record (nothing when the table is empty).
    std::vector<StrokeFinding> CheckRecords() const;
    // Every finding of a file's bytes: header, index and records.
    static std::vector<StrokeFinding> CheckBytes(std::string bytes);

private:
    struct Row {
        std::uint16_t key = 0; // first GBK byte high
        int strokes = 0;
        std::size_t begin = 0; // the record's bytes
        std::size_t end = 0;
    };
    const Row* RowOf(const CStr& gbkChar) const;
    // Checks the header and the index at the start of a file of `size` bytes (`head`: its
    // bytes up to the index's end, or fewer when the file is shorter) and keeps the rows.
    bool ReadIndex(std::string_view head, std::size_t size, std::vector<StrokeFinding>* findings);
    // A record's bytes, from memory or from the file; none when they cannot be read.
    std::optional<std::string> RecordBytes(const Row& row) const;
    // The record of a row; on damage none, and *why says what.
    std::optional<CharStrokes> Decode(const Row& row, std::string* why) const;

    std::string bytes_; // the whole file, when given as bytes
    std::string path_;  // the file the records are read from, when loaded from one
    std::vector<Row> rows_;
};
