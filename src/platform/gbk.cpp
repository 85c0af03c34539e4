#include "gbk.h"

#include "utf8.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace platform {
namespace {

// ASCII is the same in GBK and UTF-8: such a text needs no converter.
bool IsAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// One iconv descriptor per direction, opened on first use and kept for the process.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (Valid())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts in; each input unit that cannot be converted is skipped and replaced by
    // `replacement`. A unit is one byte, or with `utf8Units` one UTF-8 sequence. The output
    // starts at `expected` bytes and grows only when that does not hold it; bad units add
    // their replacement in place.
    std::string Run(std::string_view in, size_t expected, std::string_view replacement,
                    bool utf8Units = false) {
        std::string out;
        if (!Valid())
            return out;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        out.resize(expected + 16);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char* dst = out.data();
        size_t dstLeft = out.size();
        const auto grow = [&] {
            const size_t used = static_cast<size_t>(dst - out.data());
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dstLeft = out.size() - used;
        };
        while (srcLeft > 0) {
            if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1))
                break;
            if (errno == E2BIG) {
                grow();
                continue;
            }
            // EILSEQ or EINVAL (a character cut off at the end): replace one unit, go on.
            while (dstLeft < replacement.size())
                grow();
            dst = std::copy(replacement.begin(), replacement.end(), dst);
            dstLeft -= replacement.size();
            size_t skip = 1;
            if (utf8Units) {
                skip = 0;
                DecodeUtf8(std::string_view(src, srcLeft), skip);
            }
            src += skip;
            srcLeft -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        out.resize(static_cast<size_t>(dst - out.data()));
        return out;
    }

    // The offset of the first unit of `in` that cannot be converted; npos when none.
    size_t FirstUnconvertible(std::string_view in) {
        if (!Valid())
            return std::string_view::npos;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char scratch[4096];
        while (srcLeft > 0) {
            char* dst = scratch;
            size_t dstLeft = sizeof scratch;
            if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1))
                break;
            if (errno != E2BIG)
                return static_cast<size_t>(src - in.data());
        }
        return std::string_view::npos;
    }

private:
    iconv_t cd_;
};

Converter& GbkDecoder() {
    static Converter conv("UTF-8", "CP936");
    return conv;
}

} // namespace

size_t FirstNonGbkByte(std::string_view gbk) {
    if (IsAscii(gbk))
        return std::string_view::npos;
    return GbkDecoder().FirstUnconvertible(gbk);
}

std::string GbkToUtf8(std::string_view gbk) {
    if (IsAscii(gbk))
        return std::string(gbk);
    Converter& conv = GbkDecoder();
    // A two-byte character takes three bytes in UTF-8 (GBK holds only characters below
    // U+10000), an ASCII byte one: enough unless the text has bytes that are no GBK.
    return conv.Run(gbk, gbk.size() + gbk.size() / 2, "\xEF\xBF\xBD");
}

std::string Utf8ToGbk(std::string_view utf8) {
    if (IsAscii(utf8))
        return std::string(utf8);
    static Converter conv("CP936", "UTF-8");
    // No character takes more bytes in GBK than in UTF-8.
    if (IsValidUtf8(utf8))
        return conv.Run(utf8, utf8.size(), "?", true);
    // Invalid UTF-8 is first made valid so that each bad byte costs exactly one '?'.
    std::string cleaned;
    cleaned.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t start = pos;
        bool valid = false;
        DecodeUtf8(utf8, pos, &valid);
        if (valid)
            cleaned.append(utf8.substr(start, pos - start));
        else
            cleaned.push_back('?');
    }
    return conv.Run(cleaned, cleaned.size(), "?", true);
}

} // namespace platform
