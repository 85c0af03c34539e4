#pragma once

// The bytes of a user's text file and the text a view shows. The data files and reading texts
// are GBK; a Linux user's own files are mostly UTF-8. A file that is valid UTF-8 (with or
// without a byte-order mark) is read as UTF-8, anything else as GBK, and a save writes the
// encoding and line ends the text came with. A text has one kind of line end: a file with any
// CR LF is written with CR LF throughout, and a lone CR or a paragraph separator (U+2029) is a
// line end too; so a file with mixed line ends keeps its bytes only while it is not edited.
// GBK has no no-break space or line separator: a GBK text writes them as a blank and a line
// end.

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
