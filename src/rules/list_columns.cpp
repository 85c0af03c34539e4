/*
 * Supplies the column layouts as text that ParseColumnLayout splits into pairs of type word and
 * title. Each layout is built on its first call and kept, so a translator must be installed before
 * then for its titles to appear.
 */
#include "rules/list_columns.h"

#include <QCoreApplication>
#include <QStringList>

#include <initializer_list>

namespace {

// "str T1, str T2, …" with the titles in the interface's language.
CStr LayoutOf(std::initializer_list<const char*> titles) {
    QStringList columns;
    // A translated title must stay one word without blanks, commas, periods or semicolons: the
    // parser would split it and pair the later words wrongly.
    for (const char* title : titles)
        columns.append(QStringLiteral("str ") + QCoreApplication::translate("ListColumns", title));
    return CStr::FromUtf8(columns.join(QStringLiteral(", ")).toStdString());
}

} // namespace

const CStr& WordListLayout() {
    // The macro only marks the titles for extraction; the lookup happens in LayoutOf, where the
    // title is a variable the extraction tool cannot read.
    static const CStr layout = LayoutOf({
        QT_TRANSLATE_NOOP("ListColumns", "词语"),
        QT_TRANSLATE_NOOP("ListColumns", "拼音"),
        QT_TRANSLATE_NOOP("ListColumns", "词性"),
        QT_TRANSLATE_NOOP("ListColumns", "构词模式"),
        QT_TRANSLATE_NOOP("ListColumns", "语义模式"),
        QT_TRANSLATE_NOOP("ListColumns", "大类"),
        QT_TRANSLATE_NOOP("ListColumns", "小类"),
        QT_TRANSLATE_NOOP("ListColumns", "其他"),
    });
    return layout;
}

const CStr& DetailListLayout() {
    static const CStr layout = LayoutOf({
        QT_TRANSLATE_NOOP("ListColumns", "词语"),
        QT_TRANSLATE_NOOP("ListColumns", "大类"),
        QT_TRANSLATE_NOOP("ListColumns", "小类"),
        QT_TRANSLATE_NOOP("ListColumns", "拼音"),
        QT_TRANSLATE_NOOP("ListColumns", "词性"),
        QT_TRANSLATE_NOOP("ListColumns", "构词"),
        QT_TRANSLATE_NOOP("ListColumns", "语义"),
        QT_TRANSLATE_NOOP("ListColumns", "解释"),
        QT_TRANSLATE_NOOP("ListColumns", "首字解释"),
        QT_TRANSLATE_NOOP("ListColumns", "尾字解释"),
        QT_TRANSLATE_NOOP("ListColumns", "英语"),
    });
    return layout;
}
