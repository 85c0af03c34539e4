#include "rules/text_file_codec.h"

#include "platform/qtcore/gbk_text.h"
#include "platform/utf8.h"

#include <QStringDecoder>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

// GBK has no no-break space and no line separator: they are written as the blank and the
// line end they show as.
QString GbkForm(const QString& text) {
    QString out = text;
    out.replace(QChar::Nbsp, QLatin1Char(' '));
    out.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return out;
}

} // namespace

DecodedText DecodeTextFile(const QByteArray& bytes) {
    DecodedText out;
    out.format.crlf = bytes.contains("\r\n");
    const bool bom = bytes.startsWith(kBom);
    const QByteArray body = bom ? bytes.mid(kBom.size()) : bytes;
    if (platform::IsValidUtf8(std::string_view(body.data(), body.size()))) {
        out.format.encoding = bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
        // The mark is gone already: a U+FEFF at the start of the body is the text's own.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        out.text = utf8.decode(body);
    } else {
        out.format.encoding = TextEncoding::Gbk;
        out.text = platform::FromGbk(bytes);
    }
    if (out.format.crlf)
        out.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

QByteArray EncodeTextFile(const QString& text, const TextFormat& format) {
    QString lines = format.encoding == TextEncoding::Gbk ? GbkForm(text) : text;
    if (format.crlf)
        lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    switch (format.encoding) {
    case TextEncoding::Gbk:
        return platform::ToGbk(lines);
    case TextEncoding::Utf8:
        return lines.toUtf8();
    case TextEncoding::Utf8Bom:
        return kBom + lines.toUtf8();
    }
    return {};
}

bool CanEncode(const QString& text, const TextFormat& format) {
    if (format.encoding != TextEncoding::Gbk)
        return true;
    const QString gbk = GbkForm(text);
    return platform::FromGbk(platform::ToGbk(gbk)) == gbk;
}
