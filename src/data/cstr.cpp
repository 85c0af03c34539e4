/*
 * Keeps text as GBK bytes in one std::string and does the byte-level work on it: building,
 * joining, cutting, searching and reading a number. Conversion to and from UTF-8 is left to the
 * platform layer. Joining, cutting and prefix tests count plain bytes; the search alone steps by
 * whole characters.
 */
#include "data/cstr.h"

#include "platform/gbk.h"

#include <cctype>
#include <climits>
#include <cstring>

CStr::CStr(const char* buffer, int n) {
    if (!buffer || n <= 0)
        return;
    const void* zero = std::memchr(buffer, 0, static_cast<size_t>(n));
    size_t len = zero ? static_cast<size_t>(static_cast<const char*>(zero) - buffer)
                      : static_cast<size_t>(n);
    s_.assign(buffer, len);
}

CStr CStr::FromUtf8(std::string_view utf8) {
    return CStr(platform::Utf8ToGbk(utf8));
}

std::string CStr::ToUtf8() const {
    return platform::GbkToUtf8(s_);
}

CStr CStr::Concat(const CStr& a, const CStr& b) {
    CStr r = a;
    r.s_ += b.s_;
    return r;
}

CStr& CStr::Append(const CStr& b) {
    s_ += b.s_;
    return *this;
}

CStr CStr::Mid(int start, int n) const {
    if (start < 0 || n <= 0 || start >= Length())
        return CStr();
    // substr clips n at the end of the text. Both ends are byte positions, so a cut can fall
    // inside a two-byte character.
    return CStr(s_.substr(static_cast<size_t>(start), static_cast<size_t>(n)));
}

int CStr::Find(const CStr& needle) const {
    const int len = Length();
    const int nlen = needle.Length();
    if (nlen == 0)
        return 0;
    // Stepping over both bytes of a character keeps a trail byte from matching: in the bytes 81 7C
    // 7C a search for 7C gives 2, not 1.
    for (int i = 0; i + nlen <= len;) {
        if (std::memcmp(s_.data() + i, needle.s_.data(), static_cast<size_t>(nlen)) == 0)
            return i;
        i += (platform::IsGbkLeadByte(Byte(i)) && i + 1 < len) ? 2 : 1;
    }
    return -1;
}

bool CStr::StartsWith(const CStr& prefix) const {
    return s_.compare(0, prefix.s_.size(), prefix.s_) == 0;
}

// The buffer must have room for Length() + 1 bytes, the closing zero included.
void CStr::CopyTo(char* buffer) const {
    std::memcpy(buffer, s_.c_str(), s_.size() + 1);
}

int CStr::ToInt() const {
    size_t i = 0;
    while (i < s_.size() && std::isspace(static_cast<unsigned char>(s_[i])))
        ++i;
    bool negative = false;
    if (i < s_.size() && (s_[i] == '+' || s_[i] == '-')) {
        negative = s_[i] == '-';
        ++i;
    }
    long long value = 0;
    while (i < s_.size() && s_[i] >= '0' && s_[i] <= '9') {
        value = value * 10 + (s_[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1; // saturate instead of overflowing
        ++i;
    }
    if (negative)
        value = -value;
    // The value may stand one above INT_MAX until here, so that -2147483648 comes out exact.
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}
