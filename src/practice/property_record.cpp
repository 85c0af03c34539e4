/*
 * Converts the 108-byte record to and from its struct field by field, so neither the host's byte
 * order nor struct padding reaches the stream. Parse and Bytes use the same offsets: integers from
 * 0, single bytes from 20, the face name from 28, colours from 60, flags at 92 and parameters from
 * 96. An offset or a field order changed in one must change in the other, or records no longer
 * survive the round trip.
 */
#include "practice/property_record.h"

#include <cstring>

namespace {

// Each byte is widened before the shift, since a plain byte promotes to signed int and could be
// shifted into its sign bit. The bytes 01 00 02 00 give 0x00020001.
std::uint32_t Get32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void Put32(std::uint8_t* p, std::uint32_t v) {
    for (int b = 0; b < 4; ++b)
        p[b] = static_cast<std::uint8_t>((v >> (8 * b)) & 0xFF);
}

} // namespace

// Bytes beyond the first 108 are ignored, so a longer buffer is accepted.
std::optional<PropertyRecord> PropertyRecord::Parse(const std::uint8_t* bytes, int n) {
    if (!bytes || n < kSize)
        return std::nullopt;
    PropertyRecord r;
    LogFontA& f = r.font;
    // The order of the pointers is the order in the stream, not a free choice.
    std::int32_t* const ints[] = {&f.height, &f.width, &f.escapement, &f.orientation, &f.weight};
    for (int k = 0; k < 5; ++k)
        *ints[k] = static_cast<std::int32_t>(Get32(bytes + 4 * k));
    std::uint8_t* const smalls[] = {&f.italic,  &f.underline,     &f.strikeOut,
                                    &f.charSet, &f.outPrecision,  &f.clipPrecision,
                                    &f.quality, &f.pitchAndFamily};
    for (int k = 0; k < 8; ++k)
        *smalls[k] = bytes[20 + k];
    // The bytes after the terminator are copied too, because Bytes must give them back unchanged.
    std::memcpy(f.faceName, bytes + 28, sizeof f.faceName);
    for (int k = 0; k < kColors; ++k)
        r.colors[static_cast<size_t>(k)] = Get32(bytes + kFontSize + 4 * k);
    r.flags = Get32(bytes + 92);
    std::memcpy(r.params.data(), bytes + 96, kParams);
    return r;
}

std::array<std::uint8_t, PropertyRecord::kSize> PropertyRecord::Bytes() const {
    std::array<std::uint8_t, kSize> out{};
    const LogFontA& f = font;
    const std::int32_t ints[] = {f.height, f.width, f.escapement, f.orientation, f.weight};
    // A negative height keeps its bit pattern: -12 goes out as F4 FF FF FF, and the cast in Parse
    // makes it -12 again.
    for (int k = 0; k < 5; ++k)
        Put32(out.data() + 4 * k, static_cast<std::uint32_t>(ints[k]));
    const std::uint8_t smalls[] = {f.italic,       f.underline,     f.strikeOut, f.charSet,
                                   f.outPrecision, f.clipPrecision, f.quality,   f.pitchAndFamily};
    std::memcpy(out.data() + 20, smalls, sizeof smalls);
    std::memcpy(out.data() + 28, f.faceName, sizeof f.faceName);
    for (int k = 0; k < kColors; ++k)
        Put32(out.data() + kFontSize + 4 * k, colors[static_cast<size_t>(k)]);
    Put32(out.data() + 92, flags);
    std::memcpy(out.data() + 96, params.data(), kParams);
    return out;
}
