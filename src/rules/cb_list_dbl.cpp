/*
 * Keeps the word table and its rows of cells together, filling the rows from the table and turning
 * a row back into a word record. Column layout and widths are set once in the constructor; each
 * refill replaces only the rows.
 */
#include "rules/cb_list_dbl.h"

#include "commands/command_table.h"
#include "rules/list_columns.h"

#include <algorithm>

namespace {

// Widths of the long text columns; the others keep the default.
struct ColumnWidth {
    int column;
    int width;
};
constexpr ColumnWidth kWideColumns[] = {
    {kColExplanation, 480}, {kColHeadGloss, 280}, {kColTailGloss, 280}, {kColEnglish, 480}};

} // namespace

CCBListDbl::CCBListDbl() {
    for (const ExtraKind kind : kAllExtraKinds)
        words.LoadExtra(kind);
    rows_.SetColumns(DetailListLayout());
    // Widths come after SetColumns, which replaces the columns and with them any width set before.
    for (const ColumnWidth& w : kWideColumns)
        rows_.SetColumnWidth(w.column, w.width);
}

void CCBListDbl::FillDetails(int count) {
    // A menu entry may ask for more words than the table holds; a negative count becomes 0 and
    // leaves the list empty.
    count = std::clamp(count, 0, words.Count());
    for (const ExtraKind kind : kAllExtraKinds)
        words.LoadExtra(kind);
    rows_.SetRows(CStr());
    rows_.Reserve(count);
    for (int i = 0; i < count; ++i) {
        DetailRow row = DetailRowOf(words, *this, i);
        rows_.TakeRow(row);
    }
}

bool CCBListDbl::OnCommand(int id) {
    switch (id) {
    case cmd::list::kCommon:
        FillDetails(cmd::list::kCommon.entries);
        return true;
    case cmd::list::kAll:
        FillDetails(cmd::list::kAll.entries);
        return true;
    default:
        return false;
    }
}

int CCBListDbl::LocateWord(const CStr& word) {
    return locator.LocateWord(word, rows_);
}

const WordRecord& CCBListDbl::BuildWordRecord(int row) {
    // The record is built from the cells, not from table index `row`, because after a sort the two
    // no longer agree.
    DetailRow cells;
    for (int c = 0; c < kDetailColumns; ++c)
        cells[static_cast<size_t>(c)] = CellText(row, c);
    return recordBuilder.BuildWordRecord(cells);
}
