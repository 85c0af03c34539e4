/*
 * Shows the first words of the word table as rows and selects a word among them. FillList, reached
 * from the menu commands or called directly, builds a new set of rows and puts it in place of the
 * old. FindWord searches the listed rows, not the table, so it depends on an earlier fill.
 */
#include "views/cb_list_view.h"

#include "commands/command_table.h"
#include "rules/list_columns.h"
#include "rules/word_list_row.h"

#include <algorithm>

CCBListView::CCBListView(QWidget* parent) : CListViewEx(menu::kWordList, parent) {
    setObjectName(QStringLiteral("wordList"));
    SetColumns(WordListLayout());
    SetRows("");
}

void CCBListView::FillList(int count) {
    // With a table of 100 words, a count of 500 becomes 100 and -1 becomes 0.
    count = std::clamp(count, 0, words.Count());
    words.LoadExtra(ExtraKind::kClassCodes);
    CListRows rows = NewRows();
    rows.Reserve(count);
    for (int i = 0; i < count; ++i) {
        WordListRow row = WordListRowOf(words, *this, i);
        rows.TakeRow(row);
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

bool CCBListView::OnCommand(int id) {
    switch (id) {
    case cmd::list::kCommon:
        FillList(cmd::list::kCommon.entries);
        return true;
    case cmd::list::kAll:
        FillList(cmd::list::kAll.entries);
        return true;
    default:
        return CListViewEx::OnCommand(id);
    }
}
