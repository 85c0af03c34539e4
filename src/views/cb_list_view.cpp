#include "views/cb_list_view.h"

#include "views/list_columns.h"
#include "views/word_list_row.h"

#include <algorithm>

CCBListView::CCBListView(QWidget* parent) : CListViewEx(parent) {
    setObjectName(QStringLiteral("wordList"));
    SetColumns(WordListColumnSpec());
    SetRows("");
}

void CCBListView::FillList(int count) {
    count = std::clamp(count, 0, words.Count());
    words.LoadExtra(0);
    CListRows rows = NewRows();
    rows.Reserve(count);
    for (int i = 0; i < count; ++i) {
        const WordListRow cells = WordListRowOf(words, *this, i);
        const int row = rows.AddRow(cells[0]);
        for (int c = 1; c < kWordListColumns; ++c)
            rows.SetCell(row, c, cells[static_cast<size_t>(c)]);
    }
    Fill(std::move(rows));
}

bool CCBListView::FindWord(const CStr& text) {
    const int row = Rows().FindRow(text);
    if (row < 0)
        return false;
    SelectRow(row);
    return true;
}

int CCBListView::MenuId() const {
    return 205;
}

bool CCBListView::OnCommand(int id) {
    switch (id) {
    case 32768:
        FillList(CWordTable::kCommon);
        return true;
    case 32769:
        FillList(CWordTable::kEntries);
        return true;
    default:
        return CListViewEx::OnCommand(id);
    }
}
