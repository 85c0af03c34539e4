/*
 * Checks that a 108-byte settings record parses into fields and writes back unchanged, and that
 * colours convert between COLORREF and ARGB. The helper lays the record out byte by byte, least
 * significant byte first, so the expected values do not rest on the parser. The font fills bytes 0
 * to 59, eight colours 60 to 91, the flags 92 to 95 and twelve one-byte parameters 96 to 107.
 */
#include "practice/property_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A record as the Windows program writes one: 宋体 -16, bold, GB2312, odd flag bits.
std::vector<std::uint8_t> WindowsRecord() {
    std::vector<std::uint8_t> b(108, 0);
    const std::uint8_t logfont[] = {
        0xF0, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, // lfHeight -16, lfWidth 0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // escapement, orientation
        0xBC, 0x02, 0x00, 0x00,                         // lfWeight 700
        0x01, 0x00, 0x01, 0x86, 0x03, 0x02, 0x01, 0x31, // italic .. pitch and family
        0xCB, 0xCE, 0xCC, 0xE5,                         // "宋体" in GBK
    };
    // The array gives only 32 of the font's 60 bytes; the zeros already in the vector fill the
    // rest and end the face name.
    std::memcpy(b.data(), logfont, sizeof logfont);
    const std::uint32_t colors[8] = {0x00D9D526, 0x00FF0000, 0x00FF0000, 0,
                                     0,          0x00FF0000, 0x00FFFFFF, 0x00646464};
    for (int k = 0; k < 8; ++k)
        for (int i = 0; i < 4; ++i)
            b[static_cast<size_t>(60 + 4 * k + i)] = (colors[k] >> (8 * i)) & 0xFF;
    b[92] = 0x05;
    b[94] = 0x01; // bit 16, BackgroundPictureOn, with bits that mean nothing
    b[95] = 0x80;
    // Every parameter gets a different value, so reading a neighbour by mistake shows: index 4
    // holds 43 and index 11 holds 113.
    for (int k = 0; k < 12; ++k)
        b[static_cast<size_t>(96 + k)] = static_cast<std::uint8_t>(10 * k + 3);
    return b;
}

} // namespace

TEST(PropertyRecord, AWindowsRecordReadsFieldByFieldAndWritesBackByteForByte) {
    const auto bytes = WindowsRecord();
    const auto record = PropertyRecord::Parse(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->font.height, -16);
    EXPECT_EQ(record->font.weight, 700);
    EXPECT_EQ(record->font.italic, 1);
    EXPECT_EQ(record->font.strikeOut, 1);
    EXPECT_EQ(record->font.charSet, 0x86);
    EXPECT_EQ(record->font.pitchAndFamily, 0x31);
    EXPECT_STREQ(record->font.faceName, "\xCB\xCE\xCC\xE5");
    EXPECT_EQ(record->colors[0], 0x00D9D526u);
    EXPECT_EQ(ArgbOf(record->colors[0]), 0xFF26D5D9u); // RGB(38,213,217)
    EXPECT_EQ(record->flags, 0x80010005u);
    EXPECT_TRUE(record->flags & PropertyRecord::kBackgroundPictureOn);
    EXPECT_EQ(record->params[4], 43);
    EXPECT_EQ(record->params[11], 113);

    // The stray flag bits must survive too, since a record with unknown bits has to come back
    // identical.
    const auto back = record->Bytes();
    EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.end()), bytes);
}

TEST(PropertyRecord, AShortRecordIsNoRecord) {
    const auto bytes = WindowsRecord();
    // One byte under the full size is refused, and so is a null pointer even when the stated
    // length is enough.
    EXPECT_FALSE(PropertyRecord::Parse(bytes.data(), 107).has_value());
    EXPECT_FALSE(PropertyRecord::Parse(nullptr, 108).has_value());
    EXPECT_TRUE(PropertyRecord::Parse(bytes.data(), 108).has_value());
}

TEST(PropertyRecord, ColorRefDropsTheAlphaAndSwapsRedAndBlue) {
    EXPECT_EQ(ColorRefOf(0x80112233u), 0x00332211u);
    EXPECT_EQ(ArgbOf(0x00332211u), 0xFF112233u);
    EXPECT_EQ(ArgbOf(0xAB332211u), 0xFF112233u); // a stray top byte is no alpha
}
