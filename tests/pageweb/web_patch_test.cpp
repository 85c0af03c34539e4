/*
 * Checks the scripts that carry changes from C++ into the page, and the reading of the selection
 * that comes back. PatchScript turns a batch of DomPatch values into one quorinPage.apply call;
 * Argument cuts the call away and parses the rest as JSON, so the tests compare fields and not
 * spelling. NavigateScript is taken apart in the same way. No page runs here, so ParseSelection
 * gets answers built by hand.
 */
#include "pageweb/web_patch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The JSON argument of the quorinPage.apply call a patch script makes for serial 7.
QJsonArray Argument(const QString& script) {
    const QString prefix = QStringLiteral("quorinPage.apply(7, ");
    const QString suffix = QStringLiteral(");");
    // These are EXPECT checks because a fatal ASSERT returns without a value, which a function
    // returning QJsonArray cannot do. Text that does not parse gives an empty array, so callers
    // assert the size before they look at elements.
    EXPECT_TRUE(script.startsWith(prefix)) << script.toStdString();
    EXPECT_TRUE(script.endsWith(suffix)) << script.toStdString();
    const QString json = script.mid(prefix.size(), script.size() - prefix.size() - suffix.size());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();
    return document.array();
}

// Builds a patch from the fields most tests need. The start, length and before fields keep what
// DomPatch gives them, so a test that needs them sets them afterwards.
DomPatch Patch(DomPatch::Kind kind, int element, std::string value = {}, std::string name = {}) {
    DomPatch patch;
    patch.kind = kind;
    patch.element = element;
    patch.value = std::move(value);
    patch.name = std::move(name);
    return patch;
}

TEST(WebPatch, EachKindCarriesItsFields) {
    DomPatch select = Patch(DomPatch::kSelect, 9);
    select.start = 4;
    select.length = 2;
    DomPatch insert = Patch(DomPatch::kInsert, 5, "<td><a id=\"tx\">天地</a></td>");
    insert.before = 6;
    // The order matters: the expected table below follows it, and the last checks pick out the
    // attribute patch as 2, the selection as 4 and the insertion as 7.
    const std::vector<DomPatch> patches = {
        Patch(DomPatch::kText, 12, "天？"),
        Patch(DomPatch::kClass, 13, "aStyle2"),
        Patch(DomPatch::kAttribute, 14, "天地 地下 ....", "title"),
        Patch(DomPatch::kDisplay, 15, ""),
        select,
        Patch(DomPatch::kClearSelection, -1),
        Patch(DomPatch::kRemove, 16),
        insert,
    };
    const QJsonArray array = Argument(pageweb::PatchScript(7, patches));
    ASSERT_EQ(array.size(), 8);

    struct Expected {
        const char* kind;
        int element;
        const char* value; // nullptr: no value carried
    };
    const Expected expected[] = {
        {"text", 12, "天？"},           {"class", 13, "aStyle2"},
        {"attr", 14, "天地 地下 ...."}, {"display", 15, ""},
        {"select", 9, nullptr},         {"clear", -1, nullptr},
        {"remove", 16, nullptr},        {"insert", 5, "<td><a id=\"tx\">天地</a></td>"}};
    for (int i = 0; i < 8; ++i) {
        const QJsonObject object = array[i].toObject();
        EXPECT_EQ(object.value(QStringLiteral("k")).toString(),
                  QString::fromLatin1(expected[i].kind))
            << i;
        EXPECT_EQ(object.value(QStringLiteral("e")).toInt(), expected[i].element) << i;
        // A missing value would read as an empty string too, so for the kinds without one the key
        // itself must be absent.
        if (expected[i].value)
            EXPECT_EQ(object.value(QStringLiteral("v")).toString(),
                      QString::fromUtf8(expected[i].value))
                << i;
        else
            EXPECT_FALSE(object.contains(QStringLiteral("v"))) << i;
    }
    // Fields that belong to one kind alone: the attribute's name, the selection's start and
    // length, and the insertion's before.
    EXPECT_EQ(array[2].toObject().value(QStringLiteral("n")).toString(), QStringLiteral("title"));
    EXPECT_EQ(array[4].toObject().value(QStringLiteral("s")).toInt(), 4);
    EXPECT_EQ(array[4].toObject().value(QStringLiteral("l")).toInt(), 2);
    EXPECT_EQ(array[7].toObject().value(QStringLiteral("b")).toInt(), 6);
}

TEST(WebPatch, TextIsDataNeverCode) {
    // Quotes, a closing call, markup and line separators all stay inside the string.
    const std::string hostile = "\"); alert(1); (\"</script><b>x</b>\n\u2028\u2029'\\";
    const QString script = pageweb::PatchScript(7, {Patch(DomPatch::kText, 3, hostile)});
    // Parsing alone would not show this, because JSON lets U+2028 stand raw inside a string; the
    // script text has to be searched for it.
    EXPECT_FALSE(script.contains(QChar(0x2028)));
    EXPECT_FALSE(script.contains(QLatin1Char('\n')));
    const QJsonArray array = Argument(script);
    ASSERT_EQ(array.size(), 1);
    EXPECT_EQ(array[0].toObject().value(QStringLiteral("v")).toString(),
              QString::fromStdString(hostile));
}

TEST(WebPatch, NavigationTakesTheAddressAsData) {
    // The fragment holds a quote, a closing parenthesis and a comment mark, which would end the
    // call early if the address were simply pasted between single quotes.
    const QUrl target(QStringLiteral("res://quorin/help/QUORIN.htm#a');alert(1);//"));
    const QString script = pageweb::NavigateScript(target);
    // The address is the one element of an array that the script indexes with [0], so what lies
    // between prefix and suffix is a whole JSON document and can be parsed as it is.
    const QString prefix = QStringLiteral("location.assign(");
    const QString suffix = QStringLiteral("[0]);");
    ASSERT_TRUE(script.startsWith(prefix) && script.endsWith(suffix)) << script.toStdString();
    const QJsonArray array =
        QJsonDocument::fromJson(
            script.mid(prefix.size(), script.size() - prefix.size() - suffix.size()).toUtf8())
            .array();
    ASSERT_EQ(array.size(), 1);
    EXPECT_EQ(QUrl(array[0].toString()), target);
}

TEST(WebPatch, NoPatchesMakeAnEmptyBatch) {
    // An empty batch still gives a complete call, with its serial and an empty array, and not an
    // empty script.
    EXPECT_EQ(pageweb::PatchScript(3, {}), QStringLiteral("quorinPage.apply(3, []);"));
}

TEST(WebPatch, SelectionAnswersBecomeBoundariesOnlyWhenWhole) {
    EXPECT_EQ(pageweb::SelectionScript(7), QStringLiteral("quorinPage.selection(7);"));
    // The answer is a flat list of four numbers: start element, start offset, end element, end
    // offset.
    const std::optional<pageweb::ShownSelection> shown =
        pageweb::ParseSelection(QVariantList{12, 0, 14, 3});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->startElement, 12);
    EXPECT_EQ(shown->startOffset, 0);
    EXPECT_EQ(shown->endElement, 14);
    EXPECT_EQ(shown->endOffset, 3);
    // In turn: no answer, an empty list, too few numbers, a negative element and an item that is
    // no number. An offset of 0 is valid, as the accepted answer above shows.
    const QVariant notWhole[] = {QVariant(), QVariant(QVariantList{}), QVariant(QVariantList{1, 2}),
                                 QVariant(QVariantList{-1, 0, 3, 0}),
                                 QVariant(QVariantList{1, QStringLiteral("x"), 3, 0})};
    for (const QVariant& answer : notWhole)
        EXPECT_FALSE(pageweb::ParseSelection(answer)) << answer.toString().toStdString();
}

} // namespace
