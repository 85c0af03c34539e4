#pragma once

// The bytes of a user's text file and the text a view shows. The data files and reading texts
// are GBK; a Linux user's own files are mostly UTF-8. A file that is valid UTF-8 (with or
// without a byte-order mark) is read as UTF-8, anything else as GBK, and a save writes the
// encoding and line ends the text came with.

#include <QByteArray>
#include <QString>

enum class TextEncoding { Gbk, Utf8, Utf8Bom };

struct TextFormat {
    TextEncoding encoding = TextEncoding::Gbk;
    bool crlf = true; // a text of our own is written as the Windows program wrote it
};

struct DecodedText {
    QString text; // line ends as '\n'
    TextFormat format;
};

DecodedText DecodeTextFile(const QByteArray& bytes);
QByteArray EncodeTextFile(const QString& text, const TextFormat& format);
// False when the encoding cannot hold every character of the text (GBK has no emoji, and a
// byte GBK could not read came in as U+FFFD).
bool CanEncode(const QString& text, const TextFormat& format);
