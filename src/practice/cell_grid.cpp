/*
 * Lays a view's content out in equal cells and maps a point back to the cell under it. SetOrigin
 * and SetMargins must come before Fit, which derives the column and row counts from them; the
 * placing methods and HitTest then read those shared fields. Content cell (0, 0) lies `left` and
 * `top` cells in from the origin, so the margins are outer cells of the same lattice.
 */
#include "practice/cell_grid.h"

#include <cmath>

void CellGrid::SetOrigin(float x, float y, float w, float h) {
    originX = x;
    originY = y;
    cellWidth = w;
    cellHeight = h;
}

void CellGrid::SetMargins(int l, int t, int r, int b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
}

namespace {

// Cells left for the content along one axis: the margins come off the exact quotient and the
// result is truncated once, so a quotient short of the margins gives 0, not -1. A zero cell size
// (no font measured yet) fits nothing rather than dividing by zero.
std::int32_t CellsBesideMargins(float client, float origin, float cell, std::int32_t before,
                                std::int32_t after) {
    // Written as a negation so that a NaN cell size is turned away too, which `cell <= 0` would
    // let through.
    if (!(cell > 0))
        return 0;
    // With client 100, origin 10, cell 20 and one margin cell on each side this is 4.5 - 2 = 2.5,
    // so 2 cells fit.
    const float cells =
        (client - origin) / cell - static_cast<float>(before) - static_cast<float>(after);
    // Keep the cast defined for any client size and cell size (NaN included).
    constexpr float kMost = 1 << 30;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(cells))
        return 0;
    return static_cast<std::int32_t>(cells > kMost ? kMost : cells < -kMost ? -kMost : cells);
}

} // namespace

void CellGrid::Fit(float clientWidth, float clientHeight) {
    columns = CellsBesideMargins(clientWidth, originX, cellWidth, left, right);
    rows = CellsBesideMargins(clientHeight, originY, cellHeight, top, bottom);
}

GridPoint CellGrid::CellAt(int i, int j) const {
    return {static_cast<float>(i + left) * cellWidth + originX,
            static_cast<float>(j + top) * cellHeight + originY};
}

GridPoint CellGrid::LeftCell(int j) const {
    return {originX, static_cast<float>(j + top) * cellHeight + originY};
}

GridPoint CellGrid::TopCell(int i) const {
    return {static_cast<float>(i + left) * cellWidth + originX, originY};
}

// Depends on the row count of the last Fit: with top 1 and rows 5 the bottom margin starts 6 cells
// below the origin.
GridPoint CellGrid::BottomCell(int i) const {
    return {static_cast<float>(i + left) * cellWidth + originX,
            static_cast<float>(rows + top) * cellHeight + originY};
}

GridPoint CellGrid::RightCell(int j) const {
    return {static_cast<float>(columns + left) * cellWidth + originX,
            static_cast<float>(j + top) * cellHeight + originY};
}

// Spans the content rows only; the corners above and below belong to no margin.
GridRect CellGrid::SideStrip() const {
    return {static_cast<float>(left + columns) * cellWidth + originX,
            static_cast<float>(top) * cellHeight + originY, static_cast<float>(right) * cellWidth,
            static_cast<float>(rows) * cellHeight};
}

// Tests half-open rectangles, so a point on the edge between two cells belongs to the right or
// lower one. The four corners match nothing. With no columns the loop does not run, and the side
// margins give Nothing as well.
GridHit CellGrid::HitTest(float x, float y) const {
    const auto w = static_cast<float>(left) * cellWidth;
    const auto rw = static_cast<float>(right) * cellWidth;
    for (int i = 0; i < columns; ++i) {
        const GridPoint t = TopCell(i);
        if (GridRect{t.x, t.y, cellWidth, static_cast<float>(top) * cellHeight}.Contains(x, y))
            return {HitKind::TopMargin, i, -1};
        const GridPoint b = BottomCell(i);
        if (GridRect{b.x, b.y, cellWidth, static_cast<float>(bottom) * cellHeight}.Contains(x, y))
            return {HitKind::BottomMargin, i, -1};
        for (int j = 0; j < rows; ++j) {
            const GridPoint c = CellAt(i, j);
            if (GridRect{c.x, c.y, cellWidth, cellHeight}.Contains(x, y))
                return {HitKind::Cell, i, j};
            // The side margins depend on the row alone, so the first column's pass tests them once
            // for all columns.
            if (i != 0)
                continue;
            const GridPoint l = LeftCell(j);
            if (GridRect{l.x, l.y, w, cellHeight}.Contains(x, y))
                return {HitKind::LeftMargin, -1, j};
            const GridPoint r = RightCell(j);
            if (GridRect{r.x, r.y, rw, cellHeight}.Contains(x, y))
                return {HitKind::RightMargin, -1, j};
        }
    }
    return {HitKind::Nothing, -1, -1};
}

// Flags are stored by lattice column, margin included: with left 2, column -2 reads element 0 and
// column 0 element 2. Outside the matrix the flag reads as 0 and a write is dropped.
int CellGrid::ColumnFlag(int i) const {
    const int x = i + left;
    return x >= 0 && x < kFlagSize ? flagMatrix[x][0] : 0;
}

void CellGrid::SetColumnFlag(int i, int value) {
    const int x = i + left;
    if (x >= 0 && x < kFlagSize)
        flagMatrix[x][0] = value;
}
