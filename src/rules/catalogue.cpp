/*
 * Builds the category tree from the word table and finds the words that share a category. The fill
 * lays down the category nodes first and remembers their ids, then hangs each word below one of
 * them in table order. The node data alone tells a word from a category, so the two lookups need a
 * tree on which CountLevels has not run, as that overwrites the data.
 */
#include "rules/catalogue.h"

namespace {
constexpr int kMajors = 16;
constexpr int kMinors = 16;
} // namespace

void FillCatalogueTree(const CWordTable& table, const CKindName& names, int count,
                       CLabelTree& tree) {
    tree.Clear();
    // The extra room covers the categories: at most 1 + 16 + 16 * 16 = 273 nodes.
    tree.Reserve(count + 300);
    const int root = tree.AddTop(CStr::FromUtf8("词表"));
    int majorNode[kMajors];
    int minorNode[kMajors][kMinors];
    for (int m = 0; m < kMajors; ++m) {
        majorNode[m] = tree.Append(root, names.MajorName(m));
        for (int n = 0; n < kMinors; ++n) {
            const CStr& name = names.MinorName(m, n);
            // -1 marks an unnamed minor category, whose words then fall back to the major one.
            minorNode[m][n] = name.IsEmpty() ? -1 : tree.Append(majorNode[m], name);
        }
    }
    const int words = std::min(count, table.Count());
    for (int i = 0; i < words; ++i) {
        const CStr word = table.WordText(i);
        if (word.IsEmpty())
            continue; // a zero record, past the end of a short CiBiao.DAT
        const int m = table.MajorOf(i);
        const int n = table.MinorOf(i);
        int parent = root;
        if (m >= 0 && m < kMajors)
            parent =
                (n >= 0 && n < kMinors && minorNode[m][n] >= 0) ? minorNode[m][n] : majorNode[m];
        tree.SetData(tree.Append(parent, word), kCatalogueWord);
    }
}

int CategoryOf(const CLabelTree& catalogue, int node) {
    if (node < 0 || node >= catalogue.Size())
        return -1;
    const CLabelTree::Node& n = catalogue.At(node);
    return n.data == kCatalogueWord ? n.parent : node;
}

std::vector<CStr> CategoryWords(const CLabelTree& catalogue, int node) {
    std::vector<CStr> words;
    for (const int n : catalogue.Branch(CategoryOf(catalogue, node)))
        if (catalogue.At(n).data == kCatalogueWord)
            words.push_back(catalogue.At(n).label.Mid(0, 4));
    return words;
}
