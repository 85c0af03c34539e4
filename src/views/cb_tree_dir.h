#pragma once

// The category catalogue (tab "分类目录"): 词表 / major categories / minor categories / words.

#include "data/kind_name.h"
#include "data/word_table.h"
#include "rules/label_tree.h"
#include "rules/word_finder.h"
#include "views/tree_view_ex.h"

class CCBTreeDir : public CTreeViewEx, public CKindName, public CWordFinder {
    Q_OBJECT
public:
    explicit CCBTreeDir(QWidget* parent = nullptr);

    // Builds the catalogue of the first `count` words; only the root is expanded.
    void FillCatalogue(int count);
    // Selects the first item without children, in pre-order, whose four-byte label equals
    // `word`; false if none.
    bool FindWord(const CStr& word);
    void SelectWord(const CStr& word) override { FindWord(word); }

    const CLabelTree& Tree() const { return tree_; }

Q_SIGNALS:
    // A category was selected: the first four bytes of each child's label, each followed by
    // "\r\n" (GBK), the text the record view shows for it.
    void categorySelected(const QByteArray& contents);
    // An item without children was selected: the first four bytes of its label (GBK).
    void wordSelected(const QByteArray& word);

protected:
    void OnCurrentChanged(QTreeWidgetItem* item) override;

private:
    CWordTable table_;
    CLabelTree tree_;
};
