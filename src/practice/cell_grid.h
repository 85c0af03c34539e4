#pragma once

// The grid of equal cells a drawn view lays its content on: an origin, a cell size, margins
// counted in cells, and the columns and rows that fit. It places cells and margin cells,
// tells which one a point lies in, and keeps a 40 x 40 matrix of flags (the skim view uses
// row 0 of it, one flag per column).

#include <cstdint>

struct GridPoint {
    float x;
    float y;
};

struct GridRect {
    float x;
    float y;
    float width;
    float height;
    // Left and top edges belong to the area, right and bottom edges do not.
    bool Contains(float px, float py) const {
        return x <= px && px < x + width && y <= py && py < y + height;
    }
};

enum class HitKind {
    Cell = 0,
    TopMargin = 1,
    BottomMargin = 2,
    LeftMargin = 3,
    RightMargin = 4,
    Nothing = 5
};

struct GridHit {
    HitKind kind;
    int column;
    int row;
};

class CellGrid {
public:
    static constexpr int kFlagSize = 40;

    void SetOrigin(float x, float y, float cellWidth, float cellHeight);
    void SetMargins(int left, int top, int right, int bottom);
    // Columns and rows that fit the client size (either may come out 0 or negative).
    void Fit(float clientWidth, float clientHeight);

    GridPoint CellAt(int i, int j) const;
    GridPoint LeftCell(int j) const;
    GridPoint TopCell(int i) const;
    GridPoint BottomCell(int i) const;
    GridPoint RightCell(int j) const;
    // The right margin beside all cell rows.
    GridRect SideStrip() const;
    GridHit HitTest(float x, float y) const;

    int ColumnFlag(int i) const;
    void SetColumnFlag(int i, int value);

    float originX = 0, originY = 0;
    float cellWidth = 0, cellHeight = 0;
    std::int32_t left = 0, top = 0;
    std::int32_t columns = 0, rows = 0;
    std::int32_t right = 0, bottom = 0;

private:
    std::int32_t flagMatrix[kFlagSize][kFlagSize] = {};
};
