#pragma once

#include "data/kind_name.h"
#include "data/word_record.h"
#include "data/word_table.h"
#include "rules/word_locator.h"
#include "views/list_view_ex.h"

// The detail list: one row per word with all eleven fields of the word record. Never shown;
// the container finds words in it and takes the record text from its rows.
class CCBListDbl : public CListViewEx, public CKindName {
    Q_OBJECT
public:
    // Loads the word table (CiBiao.DAT) and sets the eleven columns; no rows yet.
    explicit CCBListDbl(QWidget* parent = nullptr);

    // Replaces the rows with the first `count` words of the table.
    void FillDetails(int count);
    // The row of `word` (see CWordLocator), or -1.
    int LocateWord(const CStr& word);
    // The record of `row`: its cells, then the related-words grid from the word table.
    const WordRecord& BuildWordRecord(int row);

    bool OnCommand(int id) override;

private:
    CWordTable words;
    CWordRecordBuilder recordBuilder{words};
    CWordLocator locator;
};
