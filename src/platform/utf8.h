#pragma once

// The UTF-8 rules of the whole program, in one place. A sequence is valid when it is the
// shortest form of a code point up to U+10FFFF that is not a surrogate; anything else is
// decoded one byte at a time, each bad byte as one U+FFFD.

#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the sequence at text[pos] and moves pos past it: past the whole sequence when it is
// valid, past one byte (giving U+FFFD, `valid` false) when it is not. pos must be inside text.
char32_t DecodeUtf8(std::string_view text, size_t& pos, bool* valid = nullptr);

// True when the bytes form valid UTF-8 (an empty text is valid).
bool IsValidUtf8(std::string_view bytes);

// UTF-8 <-> UTF-16, the units a browser's DOM counts text in. An unpaired surrogate becomes
// U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view text);
// The UTF-16 length of a UTF-8 text, as Utf8ToUtf16(utf8).size().
int Utf16Length(std::string_view utf8);

} // namespace platform
