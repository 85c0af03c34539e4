#pragma once

#include "data/kind_name.h"
#include "data/word_table.h"
#include "rules/word_finder.h"
#include "views/list_view_ex.h"

// The word list of the tab "表形视图": one row per word with its pinyin and classification in
// eight columns, sortable by any column.
class CCBListView : public CListViewEx, public CKindName, public CWordFinder {
    Q_OBJECT
public:
    // Loads the word table (CiBiao.DAT) and sets the eight columns; no rows yet.
    explicit CCBListView(QWidget* parent = nullptr);

    // Replaces the rows with the first `count` words of the table.
    void FillList(int count);
    // Selects, focuses and shows the first row whose word begins with `text`; false (and
    // nothing changed) when there is none.
    bool FindWord(const CStr& text);
    void SelectWord(const CStr& word) override { FindWord(word); }

    bool OnCommand(int id) override;

private:
    CWordTable words;
};
