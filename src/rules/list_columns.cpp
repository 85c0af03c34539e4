#include "rules/list_columns.h"

const CStr& WordListLayout() {
    static const CStr layout = CStr::FromUtf8(
        "str 词语, str 拼音, str 词性, str 构词模式, str 语义模式, str 大类, str 小类, str 其他");
    return layout;
}

const CStr& DetailListLayout() {
    static const CStr layout =
        CStr::FromUtf8("str 词语, str 大类, str 小类, str 拼音, str 词性, str 构词, str 语义, "
                       "str 解释, str 首字解释, str 尾字解释, str 英语");
    return layout;
}
