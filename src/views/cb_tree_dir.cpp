/*
 * Builds a category tree from the word table and reports what is selected in it. FillCatalogue
 * fills the label tree first and then mirrors it into the widget; FindWord searches the label tree
 * and selects by its node number.
 */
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

bool CCBTreeDir::FindWord(const CStr& word) {
    // Before the first fill there are no nodes, so the hint is searched instead.
    if (tree_.IsEmpty())
        return FindInHint(word);
    const int node = tree_.FindPreOrder(word, true);
    if (node < 0)
        return false;
    SelectNode(node);
    return true;
}

void CCBTreeDir::OnCurrentChanged(QTreeWidgetItem* item) {
    if (item->childCount() == 0) {
        Q_EMIT wordSelected(LabelOf(item).Mid(0, 4).ToBytes<QByteArray>());
        return;
    }
    // Direct children only, not the words deeper down: two children with labels of four bytes or
    // more give 12 bytes.
    CStr contents;
    for (int i = 0; i < item->childCount(); ++i)
        contents.Append(LabelOf(item->child(i)).Mid(0, 4)).Append("\r\n");
    Q_EMIT categorySelected(contents.ToBytes<QByteArray>());
}
