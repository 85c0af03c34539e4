#include "views/cb_tree_view.h"

#include "platform/ui/menus.h"
#include "views/tree_sort.h"
#include "views/word_tree_builder.h"

CCBTreeView::CCBTreeView(QWidget* parent) : CTreeViewEx(ui::menu::kWordTree, parent) {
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
    if (tree_.IsEmpty())
        return;
    ::SortByPinyin(tree_);
    Mirror(tree_, Expansion::Keep);
}

void CCBTreeView::SortByLevels(int d) {
    if (tree_.IsEmpty())
        return;
    ::SortByLevels(tree_, d);
    Mirror(tree_, Expansion::Keep);
}

bool CCBTreeView::FindWord(const QByteArray& gbk) {
    if (tree_.IsEmpty())
        return FindInHint(gbk);
    const int node = tree_.FindPreOrder(CStr(std::string_view(gbk.data(), gbk.size())), false);
    if (node < 0)
        return false;
    SelectNode(node);
    return true;
}

void CCBTreeView::OnCommand(int id) {
    switch (id) {
    case ui::cmd::kTreeCommon:
        BuildWordTree(CWordTable::kCommon);
        break;
    case ui::cmd::kTreeAll:
        BuildWordTree(CWordTable::kEntries);
        break;
    case ui::cmd::kTreeSortPinyin:
        SortByPinyin();
        break;
    case ui::cmd::kTreeDeepestFirst:
        SortByLevels(+1);
        break;
    case ui::cmd::kTreeDeepestLast:
        SortByLevels(-1);
        break;
    default:
        CTreeViewEx::OnCommand(id);
        break;
    }
}

void CCBTreeView::OnCurrentChanged(QTreeWidgetItem* item) {
    Q_EMIT wordSelected(LabelOf(item).left(4));
}
