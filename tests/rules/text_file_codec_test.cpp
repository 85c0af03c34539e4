/*
 * Checks that the bytes of a text file are decoded to text with plain LF line ends, and that
 * encoding this text with the format found gives the same bytes again. The format has to carry
 * what the text no longer shows: the encoding, the byte order mark and the CR LF line ends.
 */
#include "view_fixtures.h"

#include "rules/text_file_codec.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFileCodecTest, ReadsAndWritesBackEachEncodingAsItCame) {
    struct Case {
        QByteArray bytes;
        TextEncoding encoding;
        QString text;
    };
    // Plain ASCII and empty input count as UTF-8, while bytes that are not valid UTF-8 are read as
    // GBK.
    const Case cases[] = {
        {GbkBytes("天地\r\n人口\r\n"), TextEncoding::Gbk, QStringLiteral("天地\n人口\n")},
        {QByteArray("天地\n人口"), TextEncoding::Utf8, QStringLiteral("天地\n人口")},
        {QByteArray("\xEF\xBB\xBF天地\r\n"), TextEncoding::Utf8Bom, QStringLiteral("天地\n")},
        {QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF天"), TextEncoding::Utf8Bom,
         QChar(0xFEFF) + QStringLiteral("天")}, // after the mark, U+FEFF is text
        {QByteArray("plain\n"), TextEncoding::Utf8, QStringLiteral("plain\n")},
        {QByteArray(), TextEncoding::Utf8, QString()},
    };
    for (const Case& c : cases) {
        const DecodedText decoded = DecodeTextFile(c.bytes);
        EXPECT_EQ(decoded.format.encoding, c.encoding) << c.bytes.toStdString();
        EXPECT_EQ(decoded.text, c.text) << c.bytes.toStdString();
        EXPECT_EQ(EncodeTextFile(decoded.text, decoded.format), c.bytes) << c.bytes.toStdString();
    }
    EXPECT_EQ(EncodeTextFile(QStringLiteral("天\n"), TextFormat()), GbkBytes("天\r\n"))
        << "a text of our own is written as GBK with CR LF";
}

} // namespace
