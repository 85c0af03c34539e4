#pragma once

// The category catalogue as a plain tree: "词表", the 16 major categories, their named minor
// categories, and the words of each minor category in table order.

#include "data/kind_name.h"
#include "data/word_table.h"
#include "rules/label_tree.h"

// Fills `tree` with the first `count` words of `table` (its class codes must be loaded). A
// word whose minor category has no node goes below its major category, after the minors; one
// whose major category is outside 0-15 goes below the root.
void FillCatalogueTree(CWordTable& table, const CKindName& names, int count, CLabelTree& tree);
