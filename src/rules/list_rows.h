#pragma once

#include "data/cstr.h"

#include <span>
#include <vector>

// One column of a report list: its title, the first letter of its type word ('s' for "str"
// columns drawn by the view, 't' for "text" columns drawn by the control) and its width.
struct ListColumn {
    CStr title;
    char type = 's';
    int width = 64;
};

inline constexpr int kDefaultColumnWidth = 64;

// The columns of a column layout text: words split at blanks, ",", ".", ";" and tabs, taken in
// pairs (type word, title); a final unpaired word is ignored. At most 32 words are read.
std::vector<ListColumn> ParseColumnLayout(const CStr& layout);

// The rows of a report list as plain data: every row has one cell per column. Rows live in
// column 0, so a list without columns holds no rows.
class CListRows {
public:
    // Replaces the columns; the rows go with them.
    void SetColumns(std::vector<ListColumn> columns);
    void SetColumns(const CStr& layout) { SetColumns(ParseColumnLayout(layout)); }
    // Deletes every row, then adds one row per word of `rowWords` (split at blanks, ",", ".", ";";
    // at most 20 words), its text in column 0.
    void SetRows(const CStr& rowWords);
    // Reserves room for `rows` rows so that a fill does not reallocate.
    void Reserve(int rows);

    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    int RowCount() const;
    const ListColumn& Column(int column) const { return columns_[static_cast<size_t>(column)]; }
    void SetColumnWidth(int column, int width);

    // Appends a row with `column0` in column 0 and returns its index, or -1 without columns.
    int AddRow(const CStr& column0);
    // Appends a row holding `cells` from column 0 on (cells past the last column are dropped)
    // and returns its index, or -1 without columns.
    int AddRow(std::span<const CStr> cells);
    // The same, moving the cells in: a fill of thousands of rows copies no text.
    int TakeRow(std::span<CStr> cells);
    // Sets one cell; cells outside the table are ignored.
    void SetCell(int row, int column, const CStr& text);
    // The whole stored text of a cell; "" outside the table.
    const CStr& Cell(int row, int column) const;
    // The cell's text as the list hands it out: at most 511 bytes.
    CStr CellText(int row, int column) const;

    // The first row after `after` (-1: from the top) whose column-0 text begins with `prefix`
    // (BeginsWithNoCase), or -1.
    int FindRow(const CStr& prefix, int after = -1) const;

    // Sorts all rows ascending by column `column` (CompareSortKeys), keeping the order of rows
    // that compare equal. Returns, for every new position, the row's position before.
    std::vector<int> SortByColumn(int column);

private:
    // The first cell of a row.
    std::vector<CStr>::iterator RowStart(int row);

    std::vector<ListColumn> columns_;
    std::vector<CStr> cells_; // row-major, ColumnCount() cells per row
};
