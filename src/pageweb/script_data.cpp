/*
 * Builds JSON text by appending to one string. Number and String write the values, Raw the
 * punctuation between them, and each returns the object so that calls can be chained. Nothing
 * checks that the pieces form valid JSON: that is up to the caller.
 */
#include "pageweb/script_data.h"

#include "platform/utf8.h"

#include <charconv>

namespace pageweb {

ScriptData& ScriptData::Number(int value) {
    // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text_.append(digits, end);
    return *this;
}

ScriptData& ScriptData::String(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    text_.push_back('"');
    size_t plain = 0; // start of the bytes not yet copied
    const auto flush = [&](size_t upTo) { text_.append(utf8.data() + plain, upTo - plain); };
    // Plain bytes are only counted, then copied in runs. For a, newline, b: the newline flushes
    // "a", its escape is written, plain becomes 2, and the last flush copies "b". Valid multibyte
    // characters stay in the run too, since DecodeUtf8 moves pos past them.
    for (size_t pos = 0; pos < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[pos]);
        if (byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\') {
            ++pos;
            continue;
        }
        const size_t at = pos;
        if (byte >= 0x80) {
            bool valid = false;
            const char32_t c = platform::DecodeUtf8(utf8, pos, &valid);
            // JSON lets the line separators stand raw; older JavaScript does not.
            if (valid && c != 0x2028 && c != 0x2029)
                continue;
            flush(at);
            text_.append(valid ? (c == 0x2028 ? "\\u2028" : "\\u2029") : "\xEF\xBF\xBD");
        } else {
            ++pos;
            flush(at);
            switch (byte) {
            case '"':
                text_.append("\\\"");
                break;
            case '\\':
                text_.append("\\\\");
                break;
            case '\n':
                text_.append("\\n");
                break;
            case '\t':
                text_.append("\\t");
                break;
            default:
                text_.append("\\u00");
                text_.push_back(kHex[byte >> 4]);
                text_.push_back(kHex[byte & 0xF]);
            }
        }
        plain = pos;
    }
    flush(utf8.size());
    text_.push_back('"');
    return *this;
}

} // namespace pageweb
