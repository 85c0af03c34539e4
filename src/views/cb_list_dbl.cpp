/*
 * Fills a list with one detail row per word of the word table and turns such a row back into a
 * word record. A menu command or a direct call sets how many words are taken, and the new rows are
 * built apart and handed over whole through Fill. LocateWord and BuildWordRecord work on the rows
 * now in the list, so a row number found before a refill need not fit after it.
 */
#include "views/cb_list_dbl.h"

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

CCBListDbl::CCBListDbl(QWidget* parent) : CListViewEx(menu::kWordList, parent) {
    setObjectName(QStringLiteral("detailList"));
    CListRows rows;
    rows.SetColumns(DetailListLayout());
    for (const ColumnWidth& w : kWideColumns)
        rows.SetColumnWidth(w.column, w.width);
    Fill(std::move(rows));
}

void CCBListDbl::FillDetails(int count) {
    // A count beyond the table is cut to its size and a negative one gives an empty list, so the
    // loop index stays within the table.
    count = std::clamp(count, 0, words.Count());
    for (const ExtraKind kind : kAllExtraKinds)
        words.LoadExtra(kind);
    CListRows rows = NewRows();
    rows.Reserve(count);
    for (int i = 0; i < count; ++i) {
        rows.AddRow(DetailRowOf(words, *this, i));
    }
    Fill(std::move(rows));
}

int CCBListDbl::LocateWord(const CStr& word) {
    return locator.LocateWord(word, Rows());
}

const WordRecord& CCBListDbl::BuildWordRecord(int row) {
    // The record starts from the cells in column order, so `row` is a place in the list, not an
    // index into the word table.
    DetailRow cells;
    for (int c = 0; c < kDetailColumns; ++c)
        cells[static_cast<size_t>(c)] = CellText(row, c);
    return recordBuilder.BuildWordRecord(cells);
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
        return CListViewEx::OnCommand(id);
    }
}
