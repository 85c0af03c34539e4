/*
 * Turns strokes given as numbers into the bytes of a stroke file: a header, an index of fixed-size
 * entries, then the records, with numbers stored low byte first. StrokeFileBytes gets each record
 * from StrokeRecordBytes and keeps a running offset, so that each index entry points at the start
 * of its record.
 */
#include "stroke_fixture.h"

#include "fixture.h"

namespace {

void U16(std::string& out, int value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void U32(std::string& out, size_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void Point(std::string& out, const StrokePoint& p) {
    // The mask keeps the low 16 bits, so a coordinate of -1 is stored as FF FF.
    U16(out, p.x & 0xFFFF);
    U16(out, p.y & 0xFFFF);
}

} // namespace

Stroke TriangleStroke(int x, int y) {
    Stroke s;
    StrokeCommand m{'M', 1, {{{x, y}}}};
    StrokeCommand l{'L', 1, {{{x + 100, y}}}};
    StrokeCommand q{'Q', 2, {{{x + 50, y + 50}, {x + 50, y + 100}}}};
    StrokeCommand z{'Z', 0, {}};
    s.outline = {m, l, q, z};
    s.median = {{x + 10, y + 10}, {x + 50, y + 80}};
    return s;
}

CharStrokes SampleStrokes(int n) {
    CharStrokes strokes;
    for (int i = 0; i < n; ++i)
        strokes.push_back(TriangleStroke(100 + 40 * i, 200 + 10 * i));
    return strokes;
}

// A TriangleStroke takes 31 bytes: 2 for the command count, 4 command letters, 4 points of 4
// bytes, 1 for the median count and 8 for the median.
std::string StrokeRecordBytes(const CharStrokes& strokes) {
    std::string out;
    for (const Stroke& s : strokes) {
        U16(out, static_cast<int>(s.outline.size()));
        for (const StrokeCommand& c : s.outline) {
            out += c.op;
            for (int i = 0; i < c.count; ++i)
                Point(out, c.points[static_cast<size_t>(i)]);
        }
        out += static_cast<char>(s.median.size());
        for (const StrokePoint& p : s.median)
            Point(out, p);
    }
    return out;
}

std::string StrokeFileBytes(const std::vector<std::pair<std::string, CharStrokes>>& chars,
                            const std::string& notice) {
    std::string head = "BSHN";
    U16(head, 1);
    U16(head, static_cast<int>(chars.size()));
    U16(head, static_cast<int>(notice.size()));
    head += notice;
    std::string index, records;
    // Offsets count from the start of the file. An index entry is 2 bytes of GBK, 2 of stroke
    // count and 4 of offset. With the default 12-byte notice and two characters, the first record
    // starts at 22 + 16 = 38.
    size_t offset = head.size() + 8 * chars.size();
    for (const auto& [utf8, strokes] : chars) {
        index += Gbk(utf8);
        U16(index, static_cast<int>(strokes.size()));
        U32(index, offset);
        const std::string record = StrokeRecordBytes(strokes);
        records += record;
        offset += record.size();
    }
    return head + index + records;
}
