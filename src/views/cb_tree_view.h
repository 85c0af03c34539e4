#pragma once

// The word tree (tab "树形视图"): the chains of the common part or of the whole table,
// re-sortable by pinyin or by depth. Laid out right to left, scroll bar on the left.

#include "data/practice_table.h"
#include "rules/label_tree.h"
#include "rules/word_finder.h"
#include "views/tree_view_ex.h"

class CCBTreeView : public CTreeViewEx, public CWordFinder {
    Q_OBJECT
public:
    explicit CCBTreeView(QWidget* parent = nullptr);

    void BuildWordTree(int n);
    void SortByPinyin();
    void SortByLevels(int d);
    // Selects the first item in pre-order whose four-byte label equals `word`; false if none.
    bool FindWord(const CStr& word);
    void SelectWord(const CStr& word) override { FindWord(word); }

    const CLabelTree& Tree() const { return tree_; }
    bool OnCommand(int id) override;

Q_SIGNALS:
    // The first four bytes (GBK) of the label of the word item newly made current; the root
    // item and the hint are no words and report nothing.
    void wordSelected(const QByteArray& word);

protected:
    void OnCurrentChanged(QTreeWidgetItem* item) override;

private:
    CPracticeTable table_;
    CLabelTree tree_;
};
