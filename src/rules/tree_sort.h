#pragma once

// The re-orderings of the word tree's siblings.

#include "rules/label_tree.h"

// Every node's children in pinyin order of their labels (zh_CN collation, case-insensitive).
void SortByPinyin(CLabelTree& tree);
// Counts the levels, then orders every node's children by level: d = +1 deepest first,
// d = -1 deepest last. Equal levels keep their order.
void SortByLevels(CLabelTree& tree, int d);
