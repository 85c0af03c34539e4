#pragma once

#include "data/kind_name.h"
#include "data/word_table.h"

#include <array>

// The eight columns of the word list: 词语, 拼音, 词性, 构词模式, 语义模式, 大类, 小类, 其他.
inline constexpr int kWordListColumns = 8;
using WordListRow = std::array<CStr, kWordListColumns>;

// The cells of entry i in the word list. The table must have loaded its class codes.
WordListRow WordListRowOf(const CWordTable& words, const CKindName& names, int i);
// What the 其他 column always holds: "保留".
const CStr& ReservedText();
