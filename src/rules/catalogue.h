#pragma once

// The category catalogue as a plain tree: "词表", the 16 major categories, their named minor
// categories, and the words of each minor category in table order.

#include "data/kind_name.h"
#include "data/word_table.h"
#include "rules/label_tree.h"

#include <vector>

// Fills `tree` with the first `count` words of `table` (its class codes must be loaded). A
// word whose minor category has no node goes below its major category, after the minors; one
// whose major category is outside 0-15 goes below the root.
void FillCatalogueTree(const CWordTable& table, const CKindName& names, int count,
                       CLabelTree& tree);

// The data of a word's node; categories have 0.
inline constexpr int kCatalogueWord = 1;

// The category of node `node`: the node itself, or for a word the category it stands in; -1 (the
// whole catalogue) for -1.
int CategoryOf(const CLabelTree& catalogue, int node);
// The words of the category of `node` (see CategoryOf), first four bytes of their labels, in
// the order the catalogue shows them.
std::vector<CStr> CategoryWords(const CLabelTree& catalogue, int node);
