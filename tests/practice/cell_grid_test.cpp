#include "practice/cell_grid.h"

#include <gtest/gtest.h>

namespace {

// The table view's grid: origin (20, 20), cells 16 x 20, margins 2, 1, 1, 0.
CellGrid TableGrid(float width, float height) {
    CellGrid g;
    g.SetMargins(2, 1, 1, 0);
    g.SetOrigin(20, 20, 16, 20);
    g.Fit(width, height);
    return g;
}

} // namespace

TEST(CellGrid, FitCountsTheCellsLeftBesideTheMargins) {
    const CellGrid g = TableGrid(300, 250);
    EXPECT_EQ(g.columns, 17 - 3); // (300 - 20) / 16 = 17.5
    EXPECT_EQ(g.rows, 11 - 1);    // (250 - 20) / 20 = 11.5
    CellGrid unmeasured;
    unmeasured.Fit(300, 300);
    EXPECT_EQ(unmeasured.columns, 0);
}

// The margins come off the exact quotient and the whole is truncated once toward zero.
TEST(CellGrid, FitTruncatesOnceAfterTheMarginsComeOff) {
    const struct {
        float width, height, cellWidth, cellHeight;
        int columns, rows;
    } cases[] = {
        {400, 33, 21.33f, 23, 14, 0}, // 17.82 - 3, 0.57 - 1 -> -0.43
        {70, 250, 21.33f, 23, 0, 9},  // 2.34 - 3 -> -0.66; 10.0 - 1
        {50, 250, 16, 20, -1, 10},    // 1.875 - 3 -> -1.125
        {68, 60, 16, 20, 0, 1},       // exactly 3 - 3; exactly 2 - 1
        {10, 10, 16, 20, -3, -1},     // below the origin: -0.625 - 3, -0.5 - 1
    };
    for (const auto& c : cases) {
        CellGrid g;
        g.SetMargins(2, 1, 1, 0);
        g.SetOrigin(20, 20, c.cellWidth, c.cellHeight);
        g.Fit(c.width, c.height);
        EXPECT_EQ(g.columns, c.columns) << c.width << " x " << c.height;
        EXPECT_EQ(g.rows, c.rows) << c.width << " x " << c.height;
    }
}

TEST(CellGrid, PlacesCellsAndMarginCells) {
    const CellGrid g = TableGrid(300, 250);
    const struct {
        GridPoint got;
        float x, y;
    } cases[] = {
        {g.CellAt(0, 0), 52, 40}, {g.CellAt(3, 2), 100, 80},  {g.LeftCell(2), 20, 80},
        {g.TopCell(1), 68, 20},   {g.BottomCell(1), 68, 240}, {g.RightCell(0), 276, 40},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.got.x, c.x);
        EXPECT_FLOAT_EQ(c.got.y, c.y);
    }
    const GridRect strip = g.SideStrip();
    EXPECT_FLOAT_EQ(strip.x, 276);
    EXPECT_FLOAT_EQ(strip.y, 40);
    EXPECT_FLOAT_EQ(strip.width, 16);
    EXPECT_FLOAT_EQ(strip.height, 200);
}

TEST(CellGrid, HitTestFindsTheFirstAreaInItsOrder) {
    CellGrid g;
    g.SetMargins(1, 1, 1, 1); // every kind of margin
    g.SetOrigin(0, 0, 10, 10);
    g.Fit(50, 50); // 3 x 3 cells
    const struct {
        float x, y;
        HitKind kind;
        int column, row;
    } cases[] = {
        {10, 10, HitKind::Cell, 0, 0},       {39.9f, 39.9f, HitKind::Cell, 2, 2},
        {20, 15, HitKind::Cell, 1, 0}, // the left edge belongs to the cell
        {15, 5, HitKind::TopMargin, 0, -1},  {35, 45, HitKind::BottomMargin, 2, -1},
        {5, 25, HitKind::LeftMargin, -1, 1}, {45, 15, HitKind::RightMargin, -1, 0},
        {5, 5, HitKind::Nothing, -1, -1},   // the corner is no margin cell
        {40, 40, HitKind::Nothing, -1, -1}, // right and bottom edges are outside
        {45, 45, HitKind::Nothing, -1, -1},
    };
    for (const auto& c : cases) {
        const GridHit hit = g.HitTest(c.x, c.y);
        EXPECT_EQ(hit.kind, c.kind) << c.x << "," << c.y;
        EXPECT_EQ(hit.column, c.column) << c.x << "," << c.y;
        EXPECT_EQ(hit.row, c.row) << c.x << "," << c.y;
    }
    g.Fit(25, 50); // no columns: nothing is hit, not even a margin
    EXPECT_EQ(g.HitTest(5, 15).kind, HitKind::Nothing);
}

TEST(CellGrid, ColumnFlagsLiveInRowZeroOfTheMatrixAndIgnoreOutsiders) {
    CellGrid g;
    g.SetMargins(1, 1, 0, 0);
    g.SetColumnFlag(0, 1);
    g.SetColumnFlag(38, 7);
    g.SetColumnFlag(39, 9); // grid position 40: not stored
    g.SetColumnFlag(-5, 9);
    EXPECT_EQ(g.ColumnFlag(0), 1);
    EXPECT_EQ(g.ColumnFlag(38), 7);
    EXPECT_EQ(g.ColumnFlag(39), 0);
    EXPECT_EQ(g.ColumnFlag(-5), 0);
    g.SetMargins(0, 0, 0, 0); // the flags are kept by grid position
    EXPECT_EQ(g.ColumnFlag(1), 1);
}
