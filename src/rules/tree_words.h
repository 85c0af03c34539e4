#pragma once

#include "data/cstr.h"
#include "rules/label_tree.h"

#include <vector>

// The words of the word tree's branch `node`, as an export takes them: its word and every word
// below it, first four bytes of their labels, in pre-order. The tree's top item counts the words
// and is none itself: for it, or for -1, every word of the tree.
std::vector<CStr> BranchWords(const CLabelTree& wordTree, int node);
