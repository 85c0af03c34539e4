#pragma once

// The 108-byte look of a drawn view as its skin stream holds it, little-endian, no header:
// the view font as a Windows LOGFONTA (face name in GBK), eight COLORREFs, the flags word and
// twelve frame parameters of one byte each. Records written by the Windows program read here
// and back byte for byte.

#include <array>
#include <cstdint>
#include <optional>

struct LogFontA {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    char faceName[32] = {}; // zero-terminated GBK

    bool operator==(const LogFontA&) const = default;
};

struct PropertyRecord {
    static constexpr int kSize = 108;
    static constexpr int kFontSize = 60;
    static constexpr int kColors = 8;
    static constexpr int kParams = 12;
    static constexpr std::uint32_t kBackgroundPictureOn = 0x10000;

    LogFontA font;
    std::array<std::uint32_t, kColors> colors{}; // COLORREF: red in bits 0-7, top byte 0
    std::uint32_t flags = 0;
    std::array<std::uint8_t, kParams> params{};

    // The record in `bytes`; nullopt when fewer than 108 bytes are given.
    static std::optional<PropertyRecord> Parse(const std::uint8_t* bytes, int n);
    std::array<std::uint8_t, kSize> Bytes() const;
};

// COLORREF <-> 32-bit ARGB (0xAARRGGBB). A COLORREF keeps no alpha; read back it is opaque.
inline std::uint32_t ArgbOf(std::uint32_t colorRef) {
    return 0xFF000000u | ((colorRef & 0xFF) << 16) | (colorRef & 0xFF00) |
           ((colorRef >> 16) & 0xFF);
}
inline std::uint32_t ColorRefOf(std::uint32_t argb) {
    return ((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16);
}
