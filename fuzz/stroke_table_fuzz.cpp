// The stroke file's reader, on the input as BiShun.DAT: what it takes for a record must be the
// record's bytes exactly, written back by a plain writer here, and every stroke it hands out is
// whole.
#include "require.h"

#include "data/stroke_table.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using fuzz::Require;

// Reads a little-endian number from its highest byte down: bytes 34 12 (hex) give 0x1234. The
// caller must keep at + width within the bytes.
std::size_t Le(std::string_view bytes, std::size_t at, int width) {
    std::size_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Writes x, then y, each as two bytes with the low one first. A negative value comes out in two's
// complement: -2 gives FE FF.
void PutPoint(std::string& out, const StrokePoint& p) {
    for (const int v : {p.x, p.y}) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>((v >> 8) & 0xFF);
    }
}

// Each stroke is a two-byte count of outline commands, the commands as an op byte and their
// points, a one-byte count of median points, then those points. The number of strokes is not
// written, as it is not part of the record's bytes.
std::string Written(const CharStrokes& strokes) {
    std::string out;
    for (const Stroke& s : strokes) {
        out += static_cast<char>(s.outline.size() & 0xFF);
        out += static_cast<char>(s.outline.size() >> 8);
        for (const StrokeCommand& c : s.outline) {
            out += c.op;
            for (int i = 0; i < c.count; ++i)
                PutPoint(out, c.points[static_cast<std::size_t>(i)]);
        }
        out += static_cast<char>(s.median.size());
        for (const StrokePoint& p : s.median)
            PutPoint(out, p);
    }
    return out;
}

// Both limits are inside the box.
bool InBox(const StrokePoint& p) {
    return p.x >= StrokeTable::kCoordinateMin && p.x <= StrokeTable::kCoordinateMax &&
           p.y >= StrokeTable::kCoordinateMin && p.y <= StrokeTable::kCoordinateMax;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    StrokeTable table;
    const bool loaded = table.LoadBytes(bytes);
    // A refused file must leave no rows behind, and there is nothing more to check in it.
    Require(loaded || table.IsEmpty(), "a table that is not loaded is empty");
    if (!loaded)
        return 0;
    // The two bytes at 8 hold the length of what lies between byte 10 and the index: a length of 5
    // puts the first row at 15. The bytes at 6 hold the number of rows.
    const std::size_t indexStart = 10 + Le(bytes, 8, 2);
    const int count = table.Count();
    Require(static_cast<std::size_t>(count) == Le(bytes, 6, 2), "every index row is kept");
    int damaged = 0;
    for (int i = 0; i < count; ++i) {
        // A row takes eight bytes: the character at 0 and the record's offset at 4.
        const std::size_t row = indexStart + 8 * static_cast<std::size_t>(i);
        const CStr c = table.CharAt(i);
        Require(c.View() == std::string_view(bytes).substr(row, 2), "the row's character");
        const std::size_t begin = Le(bytes, row + 4, 4);
        // A record has no stored length: it ends where the next row's record begins, at row + 8 +
        // 4, and the last one ends with the file.
        const std::size_t end = i + 1 < count ? Le(bytes, row + 12, 4) : size;
        const std::optional<CharStrokes> strokes = table.Find(c);
        // A damaged record is allowed in a loaded table; it is counted here to be compared with
        // CheckRecords below.
        if (!strokes) {
            ++damaged;
            continue;
        }
        Require(static_cast<int>(strokes->size()) == table.StrokeCountOf(c), "the row's count");
        // Comparing the whole range also catches bytes left over after the last stroke.
        Require(Written(*strokes) == bytes.substr(begin, end - begin), "the record as stored");
        for (const Stroke& s : *strokes) {
            Require(s.outline.size() >= 2 && s.outline.front().op == 'M' &&
                        s.outline.back().op == 'Z',
                    "an outline is one figure");
            Require(s.median.size() >= 2, "a median has two points");
            for (const StrokeCommand& cmd : s.outline)
                for (int p = 0; p < cmd.count; ++p)
                    Require(InBox(cmd.points[static_cast<std::size_t>(p)]), "points in the box");
            const std::string path = s.OutlinePath();
            // Relative commands since the page sends fewer bytes: a lower-case z closes it.
            Require(path.front() == 'M' && path.back() == 'z', "the path is closed");
        }
    }
    Require(static_cast<int>(table.CheckRecords().size()) == damaged,
            "the check finds each record the reader refuses");
    return 0;
}
