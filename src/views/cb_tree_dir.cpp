#include "views/cb_tree_dir.h"

#include "commands/command_table.h"
#include "rules/catalogue.h"

CCBTreeDir::CCBTreeDir(QWidget* parent) : CTreeViewEx(menu::kCatalogue, parent) {
    setObjectName(QStringLiteral("catalogue"));
    setFrameShape(QFrame::StyledPanel);
}

void CCBTreeDir::FillCatalogue(int count) {
    table_.LoadExtra(ExtraKind::kClassCodes);
    table_.LoadExtra(ExtraKind::kExplanations);
    table_.LoadExtra(ExtraKind::kCharGlosses);
    FillCatalogueTree(table_, *this, count, tree_);
    Mirror(tree_, Expansion::TopsOnly);
}

bool CCBTreeDir::FindWord(const QByteArray& gbk) {
    if (tree_.IsEmpty())
        return FindInHint(gbk);
    const int node = tree_.FindPreOrder(CStr(std::string_view(gbk.data(), gbk.size())), true);
    if (node < 0)
        return false;
    SelectNode(node);
    return true;
}

void CCBTreeDir::OnCurrentChanged(QTreeWidgetItem* item) {
    if (item->childCount() == 0) {
        Q_EMIT wordSelected(LabelOf(item).left(4));
        return;
    }
    QByteArray contents;
    for (int i = 0; i < item->childCount(); ++i)
        contents += LabelOf(item->child(i)).left(4) + "\r\n";
    Q_EMIT categorySelected(contents);
}
