#pragma once

#include <string>
#include <string_view>

// The owned narrow string every part of the program keeps its text in. The bytes are GBK
// (code page 936): a Chinese character is two bytes, and all lengths and positions count
// bytes. A CStr is zero-terminated; its value ends at the first zero byte.
class CStr {
public:
    CStr() = default;
    CStr(const char* text) : s_(text ? text : "") {} // NOLINT: texts convert implicitly
    CStr(const char* buffer, int n);                 // the first n bytes, cut at a zero byte
    explicit CStr(char c) : s_(c ? std::string(1, c) : std::string()) {}
    explicit CStr(std::string_view bytes) : CStr(bytes.data(), static_cast<int>(bytes.size())) {}

    static CStr FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;

    // The GBK bytes of a byte array (a QByteArray on a signal between a view and the
    // container) and back: the one way text crosses between the two forms.
    template <class Bytes> static CStr FromBytes(const Bytes& bytes) {
        return CStr(std::string_view(bytes.data(), static_cast<size_t>(bytes.size())));
    }
    template <class Bytes> Bytes ToBytes() const {
        return Bytes(s_.data(), static_cast<decltype(Bytes().size())>(s_.size()));
    }

    int Length() const { return static_cast<int>(s_.size()); }
    bool IsEmpty() const { return s_.empty(); }

    static CStr Concat(const CStr& a, const CStr& b);
    CStr& Append(const CStr& b);

    bool Equals(const CStr& other) const { return s_ == other.s_; }
    bool operator==(const CStr& other) const { return s_ == other.s_; }
    bool operator!=(const CStr& other) const { return s_ != other.s_; }

    // The n bytes from byte start, clipped to the text.
    CStr Mid(int start, int n) const;
    // Byte index of the first occurrence of needle that starts on a character boundary, or -1.
    int Find(const CStr& needle) const;
    bool StartsWith(const CStr& prefix) const;

    // Byte i, for reading or writing a non-zero byte (i below Length()).
    char& At(int i) { return s_[static_cast<size_t>(i)]; }
    char At(int i) const { return i >= 0 && i < Length() ? s_[static_cast<size_t>(i)] : '\0'; }
    unsigned char Byte(int i) const { return static_cast<unsigned char>(At(i)); }

    const char* Text() const { return s_.c_str(); }
    std::string_view View() const { return s_; }
    void CopyTo(char* buffer) const;

    // Decimal value of the leading digits: blanks skipped, optional sign; 0 without digits.
    int ToInt() const;

private:
    std::string s_;
};
