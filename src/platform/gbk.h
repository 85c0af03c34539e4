#pragma once

#include <string>
#include <string_view>

// Conversion between the GBK bytes (code page 936) that all word data is kept in and the
// UTF-8 that Linux, Qt and the browser speak. Neither direction ever fails: a byte sequence
// that is not GBK becomes U+FFFD, a character GBK cannot hold becomes '?'.
namespace platform {

std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);

// The offset of the first byte of `gbk` that does not begin a GBK character (as code page 936
// reads it: a lead byte without a fitting second byte, 0xFF, an unassigned pair);
// std::string_view::npos when every byte is GBK. A NUL byte is GBK.
size_t FirstNonGbkByte(std::string_view gbk);

// True when byte b can start a two-byte GBK character.
inline bool IsGbkLeadByte(unsigned char b) {
    return b >= 0x81 && b <= 0xFE;
}

} // namespace platform
