/*
 * Collects the words of a branch from the heads of its labels, widening the top item to the whole
 * tree and leaving out parentless nodes.
 */
#include "rules/tree_words.h"

std::vector<CStr> BranchWords(const CLabelTree& wordTree, int node) {
    std::vector<CStr> words;
    const bool top = node >= 0 && node < wordTree.Size() && wordTree.At(node).parent < 0;
    for (const int n : wordTree.Branch(top ? -1 : node))
        if (wordTree.At(n).parent >= 0)
            words.push_back(wordTree.At(n).label.Mid(0, 4));
    return words;
}
