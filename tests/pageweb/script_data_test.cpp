/*
 * Feeds UTF-8 text, broken sequences included, to pageweb::ScriptData and lets Qt's JSON parser
 * read the result back, so the escaping is judged by what a reader gets and not by its spelling. A
 * second test joins raw pieces, numbers and a string into one object and compares the exact text.
 */
#include "pageweb/script_data.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <string>

namespace {

// What a JSON reader takes the written string for.
QString ReadBack(const std::string& json, QJsonParseError& error) {
    // The bare string is wrapped as the one element of an array, since a JSON document here has an
    // array or an object at its top. Text that does not parse reads as an empty string, so callers
    // must look at error too.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString("[" + json + "]"), &error);
    return document.array().at(0).toString();
}

TEST(ScriptData, StringsReadBackAsTheTextTheyHold) {
    // Each byte of a broken sequence gives its own U+FFFD: the three bytes ED A0 80 give three,
    // and E2 80 before a quote gives two.
    const struct {
        const char* name;
        std::string utf8;
        QString expected;
    } cases[] = {
        {"plain", "tx", QStringLiteral("tx")},
        {"empty", "", QString()},
        {"Chinese and a wide character", "天地\xF0\x9F\x80\x84", QStringLiteral("天地\U0001F004")},
        {"quotes, backslash, markup", "\"); alert(1); (\"</script>\\",
         QStringLiteral("\"); alert(1); (\"</script>\\")},
        {"control characters", std::string("a\nb\tc\rd\x01\x1F", 9) + std::string(1, '\0') + "e",
         QString::fromUtf8("a\nb\tc\rd\x01\x1F", 9) + QChar(0) + QStringLiteral("e")},
        {"line separators", "a\u2028b\u2029c", QStringLiteral("a\u2028b\u2029c")},
        // A cut sequence must not take the escape after it along: the quote stays quoted.
        {"cut sequence before a quote", "\xE2\x80\"x", QStringLiteral("\uFFFD\uFFFD\"x")},
        {"stray and overlong bytes", "a\x80\xC0\xAF\xFF",
         QStringLiteral("a\uFFFD\uFFFD\uFFFD\uFFFD")},
        {"encoded surrogate", "\xED\xA0\x80", QStringLiteral("\uFFFD\uFFFD\uFFFD")},
        {"sequence cut at the end", "z\xE5\xA4", QStringLiteral("z\uFFFD\uFFFD")},
    };
    for (const auto& c : cases) {
        pageweb::ScriptData data;
        data.String(c.utf8);
        const std::string& json = data.Text();
        // Raw line breaks and separators end a line of script in older JavaScript.
        EXPECT_EQ(json.find('\n'), std::string::npos) << c.name;
        EXPECT_EQ(json.find('\r'), std::string::npos) << c.name;
        EXPECT_EQ(json.find("\u2028"), std::string::npos) << c.name;
        EXPECT_EQ(json.find("\u2029"), std::string::npos) << c.name;
        QJsonParseError error;
        EXPECT_EQ(ReadBack(json, error), c.expected) << c.name << ": " << json;
        EXPECT_EQ(error.error, QJsonParseError::NoError) << c.name << ": " << json;
    }
}

TEST(ScriptData, NumbersAndPunctuationJoinIntoOneValue) {
    pageweb::ScriptData data;
    // Raw takes its text as it stands, so keys, colons and commas come from the caller, while
    // String brings its own quotes.
    data.Raw("{\"e\":").Number(-1).Raw(",\"b\":").Number(2147483647).Raw(",\"v\":");
    data.String("x").Raw("}");
    EXPECT_EQ(data.Text(), "{\"e\":-1,\"b\":2147483647,\"v\":\"x\"}");
}

} // namespace
