#include "practice/cell_grid.h"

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

void CellGrid::Fit(float clientWidth, float clientHeight) {
    // A zero cell size (no font measured yet) fits nothing rather than dividing by zero.
    columns = cellWidth > 0
                  ? static_cast<std::int32_t>((clientWidth - originX) / cellWidth) - left - right
                  : 0;
    rows = cellHeight > 0
               ? static_cast<std::int32_t>((clientHeight - originY) / cellHeight) - top - bottom
               : 0;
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

GridPoint CellGrid::BottomCell(int i) const {
    return {static_cast<float>(i + left) * cellWidth + originX,
            static_cast<float>(rows + top) * cellHeight + originY};
}

GridPoint CellGrid::RightCell(int j) const {
    return {static_cast<float>(columns + left) * cellWidth + originX,
            static_cast<float>(j + top) * cellHeight + originY};
}

GridRect CellGrid::SideStrip() const {
    return {static_cast<float>(left + columns) * cellWidth + originX,
            static_cast<float>(top) * cellHeight + originY, static_cast<float>(right) * cellWidth,
            static_cast<float>(rows) * cellHeight};
}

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

int CellGrid::ColumnFlag(int i) const {
    const int x = i + left;
    return x >= 0 && x < kFlagSize ? flagMatrix[x][0] : 0;
}

void CellGrid::SetColumnFlag(int i, int value) {
    const int x = i + left;
    if (x >= 0 && x < kFlagSize)
        flagMatrix[x][0] = value;
}
