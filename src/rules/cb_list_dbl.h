#pragma once

#include "data/kind_name.h"
#include "data/word_record.h"
#include "data/word_table.h"
#include "rules/list_rows.h"
#include "rules/word_locator.h"

// The detail list: one row per word with all eleven fields of the word record, the row store
// the container finds words in and takes the records from. It is never shown, so it is no
// widget: the container owns it by value and serves the find box, the record views and the
// completer from it.
class CCBListDbl : public CKindName {
public:
    // Takes the word table with every extra kind (see CWordTable::LoadExtra) and sets the
    // eleven columns; no rows yet.
    CCBListDbl();
    CCBListDbl(const CCBListDbl&) = delete;
    CCBListDbl& operator=(const CCBListDbl&) = delete;

    // Replaces the rows with the first `count` words of the table.
    void FillDetails(int count);
    // 常用3500字 and 全部6763字 of the list menu refill the rows; false for any other id.
    bool OnCommand(int id);

    int RowCount() const { return rows_.RowCount(); }
    // The cell's text, at most 511 bytes; "" outside the list.
    CStr CellText(int row, int column) const { return rows_.CellText(row, column); }
    const CListRows& Rows() const { return rows_; }
    // Sorts the rows ascending by `column`; a row's record stays that of its word.
    void SortByColumn(int column) { rows_.SortByColumn(column); }

    // The row of `word` (see CWordLocator), or -1.
    int LocateWord(const CStr& word);
    // The record of `row`: its cells, then the related-words grid from the word table.
    const WordRecord& BuildWordRecord(int row);

    // The table the rows come from, every extra kind loaded, and its vocabularies.
    CWordTable& Table() { return words; }
    const CWordTable& Table() const { return words; }
    const CKindName& Names() const { return *this; }

private:
    CWordTable words;
    CListRows rows_;
    CWordRecordBuilder recordBuilder{words};
    CWordLocator locator;
};
