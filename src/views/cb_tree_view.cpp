/*
 * Builds a tree of words, sorts it on demand and reports the word that becomes current. Building
 * and sorting change the label tree, which the widget does not show until Mirror has run, so both
 * end with that call. FindWord searches the label tree as well and selects by its node number.
 */
#include "views/cb_tree_view.h"

#include "commands/command_table.h"
#include "rules/tree_sort.h"
#include "rules/word_tree_builder.h"

CCBTreeView::CCBTreeView(QWidget* parent) : CTreeViewEx(menu::kWordTree, parent) {
    setObjectName(QStringLiteral("wordTree"));
    setLayoutDirection(Qt::RightToLeft);
    setFrameShape(QFrame::NoFrame); // unlike the catalogue, no client edge
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void CCBTreeView::BuildWordTree(int n) {
    CWordTreeBuilder<CPracticeTable>(table_).Build(n, tree_);
    Mirror(tree_, Expansion::All);
}

void CCBTreeView::SortByPinyin() {
    // Nothing to sort before the first build; leaving here also keeps an empty label tree from
    // being mirrored.
    if (tree_.IsEmpty())
        return;
    ::SortByPinyin(tree_);
    // A build expands everything, while a sort asks for the expansion to be kept.
    Mirror(tree_, Expansion::Keep);
}

void CCBTreeView::SortByLevels(int d) {
    if (tree_.IsEmpty())
        return;
    ::SortByLevels(tree_, d);
    Mirror(tree_, Expansion::Keep);
}

bool CCBTreeView::FindWord(const CStr& word) {
    if (tree_.IsEmpty())
        return FindInHint(word);
    // With false an item that has children can match too, unlike in the catalogue search.
    const int node = tree_.FindPreOrder(word, false);
    if (node < 0)
        return false;
    SelectNode(node);
    return true;
}

bool CCBTreeView::OnCommand(int id) {
    switch (id) {
    case cmd::tree::kCommon:
        BuildWordTree(cmd::tree::kCommon.entries);
        return true;
    case cmd::tree::kAll:
        BuildWordTree(cmd::tree::kAll.entries);
        return true;
    case cmd::tree::kSortPinyin:
        SortByPinyin();
        return true;
    case cmd::tree::kDeepestFirst:
        // The sign alone sets the order by depth: +1 puts the deepest first, -1 puts them last.
        SortByLevels(+1);
        return true;
    case cmd::tree::kDeepestLast:
        SortByLevels(-1);
        return true;
    default:
        return CTreeViewEx::OnCommand(id);
    }
}

void CCBTreeView::OnCurrentChanged(QTreeWidgetItem* item) {
    // The root item counts the words ("个数：6771"); it is none of them.
    if (!item->parent())
        return;
    Q_EMIT wordSelected(LabelOf(item).Mid(0, 4).ToBytes<QByteArray>());
}
