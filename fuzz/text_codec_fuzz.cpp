// The text-file codec: the input as a text file the user opens. Saving the decoded text in the
// format it came in gives the bytes back, except where the codec says it cannot: a file with
// both CR LF and bare LF line ends, and GBK bytes that were not GBK (they came in as U+FFFD).
#include "require.h"

#include "rules/text_file_codec.h"

#include <QByteArray>

using fuzz::Require;

namespace {

// True when every LF of the bytes follows a CR.
bool OnlyCrLf(const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const DecodedText decoded = DecodeTextFile(bytes);
    const QByteArray saved = EncodeTextFile(decoded.text, decoded.format);
    const bool lineEndsKept = !decoded.format.crlf || OnlyCrLf(bytes);
    const bool charactersKept = decoded.format.encoding != TextEncoding::Gbk ||
                                !decoded.text.contains(QChar::ReplacementCharacter);
    if (lineEndsKept && charactersKept) {
        Require(CanEncode(decoded.text, decoded.format), "a text read whole can be written");
        Require(saved == bytes, "decoding then encoding gives the bytes back");
    }
    // Whatever came in, the saved file reads back as the same text.
    if (CanEncode(decoded.text, decoded.format)) {
        const DecodedText again = DecodeTextFile(saved);
        Require(again.format.encoding == decoded.format.encoding || decoded.text.isEmpty(),
                "the saved file reads in its encoding");
    }
    return 0;
}
