/*
 * Compares GBK text by character instead of by byte. NextChar turns a text into a run of numbers
 * ended by 0, and CompareNoCase walks two such runs in step until they differ or both end. Sort
 * keys and prefixes are the same comparison on shortened views.
 */
#include "rules/list_compare.h"

#include "platform/gbk.h"

#include <algorithm>

namespace {

// The character at `pos` as one number (a double-byte character is lead << 8 | trail), with
// single-byte letters folded to lower case; 0 at the end. Advances `pos` past it.
unsigned NextChar(std::string_view text, size_t& pos) {
    if (pos >= text.size())
        return 0;
    const auto c = static_cast<unsigned char>(text[pos++]);
    if (platform::IsGbkLeadByte(c)) {
        if (pos >= text.size() || text[pos] == '\0')
            return 0;
        // Bytes 0xB0 0x41 give 0xB041: the trail byte equals 'A' but is not folded, and the value
        // lies above that of a single byte.
        return (static_cast<unsigned>(c) << 8) | static_cast<unsigned char>(text[pos++]);
    }
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 'a';
    return c;
}

} // namespace

int CompareNoCase(std::string_view a, std::string_view b) {
    size_t i = 0;
    size_t j = 0;
    for (;;) {
        const unsigned ca = NextChar(a, i);
        const unsigned cb = NextChar(b, j);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

int CompareSortKeys(const CStr& a, const CStr& b) {
    const std::string_view va = a.View();
    const std::string_view vb = b.View();
    // The limit may cut a character in half: of fifteen double-byte characters, 28 bytes make
    // fourteen, and the lone 29th byte reads as the end.
    return CompareNoCase(va.substr(0, std::min<size_t>(va.size(), kSortKeyBytes)),
                         vb.substr(0, std::min<size_t>(vb.size(), kSortKeyBytes)));
}

bool BeginsWithNoCase(const CStr& text, const CStr& prefix) {
    if (prefix.IsEmpty() || text.Length() < prefix.Length())
        return false;
    return CompareNoCase(text.View().substr(0, static_cast<size_t>(prefix.Length())),
                         prefix.View()) == 0;
}
