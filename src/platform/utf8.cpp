/*
 * Converts between UTF-8 and UTF-16 and checks UTF-8. Everything that reads UTF-8 goes through
 * DecodeUtf8, so validation, conversion and length counting agree on where each character ends and
 * what a bad byte becomes. It moves the position by at least one byte per call, which is what ends
 * the callers' loops.
 */
#include "platform/utf8.h"

namespace platform {

namespace {

// Does no checking: the caller must pass a code point that is in range and not a surrogate. U+4E2D
// takes the three-byte branch and becomes E4 B8 AD.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c < 0xDC00;
}
bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c < 0xE000;
}

} // namespace

char32_t DecodeUtf8(std::string_view text, size_t& pos, bool* valid) {
    // Every exit goes through here, so pos and `valid` are always set together.
    const auto result = [&](char32_t c, size_t length, bool ok) {
        if (valid)
            *valid = ok;
        pos += length;
        return c;
    };
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80)
        return result(lead, 1, true);
    size_t extra;
    char32_t c;
    char32_t least; // below this the sequence is an overlong form
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, least = 0x10000;
    } else { // a continuation byte, or 0xF8-0xFF: no sequence starts here
        return result(kReplacementCharacter, 1, false);
    }
    // The sequence is cut off by the end of the text. For E4 B8 alone, 0 + 2 >= 2, so E4 gives one
    // U+FFFD and the next call gives another for B8.
    if (pos + extra >= text.size())
        return result(kReplacementCharacter, 1, false);
    for (size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[pos + k]);
        // Only the lead byte is consumed, so a valid character that interrupts a broken sequence
        // is still decoded by the next call.
        if ((next & 0xC0) != 0x80)
            return result(kReplacementCharacter, 1, false);
        c = (c << 6) | (next & 0x3F);
    }
    // The bits fit the pattern but the value is not allowed: C0 80 decodes to 0, below its least
    // value 0x80.
    if (c < least || c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c))
        return result(kReplacementCharacter, 1, false);
    return result(c, extra + 1, true);
}

bool IsValidUtf8(std::string_view bytes) {
    for (size_t pos = 0; pos < bytes.size();) {
        bool valid = false;
        DecodeUtf8(bytes, pos, &valid);
        if (!valid)
            return false;
    }
    return true;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: a UTF-16 text never has more units than its UTF-8 form has bytes.
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t c = DecodeUtf8(utf8, pos);
        if (c >= 0x10000) {
            // Splits the 20 bits left into two surrogates: U+1F600 leaves 0xF600, whose halves
            // 0x3D and 0x200 give D83D DE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    // One unit needs at most three bytes, and a surrogate pair needs four for its two units, so
    // the text never outgrows this.
    out.reserve(text.size() * 3);
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Rejoins the pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra step
            // of i skips the low half, which would otherwise be read again as unpaired.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            c = kReplacementCharacter;
        }
        AppendUtf8(out, c);
    }
    return out;
}

// Counts without building the string; a bad byte counts as one unit, like the U+FFFD it becomes.
int Utf16Length(std::string_view utf8) {
    int n = 0;
    for (size_t pos = 0; pos < utf8.size();)
        n += DecodeUtf8(utf8, pos) >= 0x10000 ? 2 : 1;
    return n;
}

} // namespace platform
