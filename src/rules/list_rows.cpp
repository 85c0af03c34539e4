/*
 * Holds a report list as a flat vector of cells, row after row, and derives the row count from its
 * size. That works only while the vector's length is a multiple of the column count, so rows are
 * added whole and a change of columns drops them. The functions that add rows go through the
 * single-cell AddRow, which also refuses a list without columns. Searching and sorting read the
 * full stored text, while CellText hands out the shortened one.
 */
#include "rules/list_rows.h"

#include "data/token_list.h"
#include "data/word_record.h"
#include "rules/list_compare.h"

#include <algorithm>
#include <numeric>

std::vector<ListColumn> ParseColumnLayout(const CStr& layout) {
    CTokenList words(32, " ,.;\t");
    words.Split(layout);
    std::vector<ListColumn> columns;
    // "str A, str B" splits into four words: k = 0 gives title A with type 's', k = 2 gives title
    // B. The bound k + 1 drops an unpaired last word.
    for (int k = 0; k + 1 < words.Count(); k += 2)
        columns.push_back({words.At(k + 1), words.At(k).At(0), kDefaultColumnWidth});
    return columns;
}

void CListRows::SetColumns(std::vector<ListColumn> columns) {
    columns_ = std::move(columns);
    // Old cells were laid out for the old column count and would fall into the wrong rows and
    // columns under a new one.
    cells_.clear();
}

void CListRows::SetRows(const CStr& rowWords) {
    cells_.clear();
    CTokenList words(20, " ,.;");
    words.Split(rowWords);
    for (int i = 0; i < words.Count(); ++i)
        AddRow(words.At(i));
}

void CListRows::Reserve(int rows) {
    cells_.reserve(static_cast<size_t>(rows) * columns_.size());
}

int CListRows::RowCount() const {
    return columns_.empty() ? 0 : static_cast<int>(cells_.size() / columns_.size());
}

void CListRows::SetColumnWidth(int column, int width) {
    if (column >= 0 && column < ColumnCount())
        columns_[static_cast<size_t>(column)].width = width;
}

int CListRows::AddRow(const CStr& column0) {
    if (columns_.empty())
        return -1;
    // The index is taken before the resize, because RowCount follows the size of `cells_` and
    // would already include the new row.
    const int row = RowCount();
    cells_.resize(cells_.size() + columns_.size());
    cells_[static_cast<size_t>(row) * columns_.size()] = column0;
    return row;
}

int CListRows::AddRow(std::span<const CStr> cells) {
    const int row = AddRow(CStr());
    // A span shorter than the row leaves the remaining cells empty.
    if (row >= 0)
        std::copy_n(cells.begin(), std::min(cells.size(), columns_.size()), RowStart(row));
    return row;
}

int CListRows::TakeRow(std::span<CStr> cells) {
    // The row is added before RowStart is asked for its iterator, since growing `cells_` can
    // invalidate iterators. The caller's cells are left moved-from.
    const int row = AddRow(CStr());
    if (row >= 0)
        std::move(cells.begin(),
                  cells.begin() +
                      static_cast<std::ptrdiff_t>(std::min(cells.size(), columns_.size())),
                  RowStart(row));
    return row;
}

std::vector<CStr>::iterator CListRows::RowStart(int row) {
    return cells_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * columns_.size());
}

void CListRows::SetCell(int row, int column, const CStr& text) {
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return;
    cells_[static_cast<size_t>(row) * columns_.size() + static_cast<size_t>(column)] = text;
}

const CStr& CListRows::Cell(int row, int column) const {
    static const CStr empty;
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return empty;
    return cells_[static_cast<size_t>(row) * columns_.size() + static_cast<size_t>(column)];
}

CStr CListRows::CellText(int row, int column) const {
    return LimitCellText(Cell(row, column));
}

int CListRows::FindRow(const CStr& prefix, int after) const {
    // Passing the last hit as `after` continues the search: after 4 it starts at row 5. It does
    // not wrap round to the top.
    for (int row = std::max(after + 1, 0); row < RowCount(); ++row)
        if (BeginsWithNoCase(Cell(row, 0), prefix))
            return row;
    return -1;
}

std::vector<int> CListRows::SortByColumn(int column) {
    std::vector<int> order(static_cast<size_t>(RowCount()));
    std::iota(order.begin(), order.end(), 0);
    // With no such column the rows stay put and the identity order is returned, so a caller can
    // still map positions through it.
    if (column < 0 || column >= ColumnCount())
        return order;
    // Only row numbers are sorted here; the comparison reads `cells_`, so no cell may move until
    // the order is final.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return CompareSortKeys(Cell(a, column), Cell(b, column)) < 0;
    });
    const size_t width = columns_.size();
    std::vector<CStr> sorted;
    sorted.reserve(cells_.size());
    // With two columns and from = 3, cells 6 and 7 are moved next. Each old row occurs once in
    // `order`, so no cell is moved twice.
    for (int from : order)
        for (size_t c = 0; c < width; ++c)
            sorted.push_back(std::move(cells_[static_cast<size_t>(from) * width + c]));
    cells_ = std::move(sorted);
    return order;
}
