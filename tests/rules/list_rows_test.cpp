/*
 * Checks the parser that turns a layout text into columns, and the row store that takes those
 * columns before it accepts rows. Small tables are built from UTF-8 words, changed through the
 * store's calls and read back as UTF-8, so the expected values can be written as plain text. The
 * cases centre on the edges: cells outside the table, rows with too few or too many cells, texts
 * over the length limit, searches that find nothing and rows with equal sort keys.
 */
#include "rules/list_columns.h"
#include "rules/list_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CStr G(const char* utf8) {
    return CStr::FromUtf8(utf8);
}

// The columns are set before the rows because a store without columns refuses every row. Each word
// fills column 0 and the other cells stay empty.
CListRows RowsOf(const std::vector<const char*>& column0, int columns = 2) {
    CListRows rows;
    std::vector<ListColumn> layout(static_cast<size_t>(columns));
    rows.SetColumns(layout);
    for (const char* word : column0)
        rows.AddRow(G(word));
    return rows;
}

std::vector<std::string> Column(const CListRows& rows, int column) {
    std::vector<std::string> out;
    for (int r = 0; r < rows.RowCount(); ++r)
        out.push_back(rows.Cell(r, column).ToUtf8());
    return out;
}

} // namespace

TEST(ParseColumnLayout, TakesTypeAndTitleInPairs) {
    const std::vector<ListColumn> words = ParseColumnLayout(WordListLayout());
    ASSERT_EQ(words.size(), 8u);
    EXPECT_EQ(words[0].title.ToUtf8(), "词语");
    EXPECT_EQ(words[7].title.ToUtf8(), "其他");
    for (const ListColumn& c : words) {
        EXPECT_EQ(c.type, 's');
        EXPECT_EQ(c.width, 64);
    }
    EXPECT_EQ(ParseColumnLayout(DetailListLayout()).size(), 11u);

    // Space, tab, semicolon and dot all separate here, which gives the pairs text/a, str/b and
    // x/c. The type is the first letter of the pair's first word.
    const std::vector<ListColumn> mixed = ParseColumnLayout("text a\tstr b;x.c extra");
    ASSERT_EQ(mixed.size(), 3u); // the unpaired "extra" is dropped
    EXPECT_EQ(mixed[0].type, 't');
    EXPECT_EQ(mixed[0].title, CStr("a"));
    EXPECT_EQ(mixed[1].type, 's');
    EXPECT_EQ(mixed[2].type, 'x');
    EXPECT_EQ(mixed[2].title, CStr("c"));
    EXPECT_TRUE(ParseColumnLayout("").empty());
}

TEST(ListRows, CellsOutsideTheTableAreEmptyAndIgnored) {
    CListRows rows = RowsOf({"天地"});
    rows.SetCell(0, 1, "x");
    // The table has one row and two columns, so column 2 and row 1 lie just past its edges.
    // Writing there must not make it grow.
    rows.SetCell(0, 2, "ignored");
    rows.SetCell(1, 0, "ignored");
    EXPECT_EQ(rows.Cell(0, 1), CStr("x"));
    EXPECT_EQ(rows.Cell(0, 2), CStr());
    EXPECT_EQ(rows.Cell(-1, 0), CStr());
    EXPECT_EQ(rows.RowCount(), 1);
    const CStr cells[] = {"w", "x", "y"}; // one cell more than there are columns
    EXPECT_EQ(rows.AddRow(cells), 1);
    EXPECT_EQ(rows.Cell(1, 0), CStr("w"));
    EXPECT_EQ(rows.Cell(1, 1), CStr("x"));
    EXPECT_EQ(rows.Cell(1, 2), CStr());

    // With no columns set, both forms of AddRow return -1 and store nothing.
    CListRows none;
    EXPECT_EQ(none.AddRow("a"), -1);
    EXPECT_EQ(none.AddRow(cells), -1);
    EXPECT_EQ(none.RowCount(), 0);
}

// A row taken in holds what the same row added holds; only the source gives its text up.
TEST(ListRows, ATakenRowHoldsWhatAnAddedRowHolds) {
    struct Case {
        std::vector<const char*> cells;
    };
    // Against two columns these rows have none, one, two and three cells, so they cover short,
    // exact and overlong rows.
    const Case cases[] = {
        {{}}, {{"天地"}}, {{"天地", "x"}}, {{"天地", "x", "past the last column"}}};
    for (const Case& c : cases) {
        std::vector<CStr> added;
        for (const char* cell : c.cells)
            added.push_back(G(cell));
        // Copied before either row goes in, since TakeRow may empty the cells it is given.
        std::vector<CStr> taken = added;
        CListRows byAdd = RowsOf({"前"});
        CListRows byTake = RowsOf({"前"});
        // The new row has index 1 because 前 already holds row 0.
        EXPECT_EQ(byAdd.AddRow(added), 1);
        EXPECT_EQ(byTake.TakeRow(taken), 1);
        ASSERT_EQ(byTake.RowCount(), 2);
        for (int column = 0; column < 2; ++column) {
            EXPECT_EQ(Column(byTake, column), Column(byAdd, column)) << c.cells.size();
        }
    }
    CListRows none;
    std::vector<CStr> cells = {G("w")};
    EXPECT_EQ(none.TakeRow(cells), -1);
    EXPECT_EQ(none.RowCount(), 0);
}

TEST(ListRows, CellTextIsCutAt511BytesOnACharacter) {
    CListRows rows = RowsOf({"a"});
    std::string text = "a"; // 1 + 2 * 300 bytes: byte 511 would split a character
    for (int i = 0; i < 300; ++i)
        text += G("字").Text();
    rows.SetCell(0, 1, CStr(text.c_str()));
    EXPECT_EQ(rows.Cell(0, 1).Length(), 601);
    // Cell gives the full 601 bytes and CellText the cut text. One byte and 255 two-byte
    // characters make exactly 511, so the cut falls between two characters.
    EXPECT_EQ(rows.CellText(0, 1).Length(), 511);
    EXPECT_EQ(rows.CellText(0, 1), rows.Cell(0, 1).Mid(0, 511));
    // Without the leading letter the 511th byte is the first half of a character. That character
    // is dropped whole, which leaves 255 * 2 = 510 bytes.
    rows.SetCell(0, 1, CStr(text.substr(1).c_str()));
    EXPECT_EQ(rows.CellText(0, 1).Length(), 510);
}

TEST(ListRows, SetRowsPutsOneWordPerRowInColumn0) {
    CListRows rows = RowsOf({"old"});
    // Space, comma, semicolon and dot separate words here but a tab does not, so "e\tf" stays one
    // word. The former row "old" is replaced, and an empty text leaves no rows.
    rows.SetRows("a b,c;d.e\tf");
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"a", "b", "c", "d", "e\tf"}));
    rows.SetRows("");
    EXPECT_EQ(rows.RowCount(), 0);
}

TEST(ListRows, FindRowSearchesAfterTheGivenRow) {
    const CListRows rows = RowsOf({"天地", "地面", "天空", "Tian"});
    // Without a start row the search includes row 0. With one it begins at the row after it and
    // does not wrap: after row 0 comes 2, and after row 2 nothing is left. Letters match in either
    // case, so "tI" finds Tian.
    EXPECT_EQ(rows.FindRow(G("天")), 0);
    EXPECT_EQ(rows.FindRow(G("天"), 0), 2);
    EXPECT_EQ(rows.FindRow(G("天"), 2), -1);
    EXPECT_EQ(rows.FindRow(G("天空")), 2);
    EXPECT_EQ(rows.FindRow("tI"), 3);
    EXPECT_EQ(rows.FindRow(G("海")), -1);
    EXPECT_EQ(rows.FindRow(""), -1);
}

TEST(ListRows, SortIsAscendingStableAndMovesWholeRows) {
    CListRows rows = RowsOf({"b", "B", "a", "c", "A"});
    for (int r = 0; r < rows.RowCount(); ++r)
        rows.SetCell(r, 1, CStr(std::to_string(r).c_str()));
    // order[i] is the former row now at place i. The equal keys a and A came from rows 2 and 4 and
    // keep that order, as do b and B from rows 0 and 1.
    const std::vector<int> order = rows.SortByColumn(0);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 0, 1, 3}));
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"a", "A", "b", "B", "c"}));
    EXPECT_EQ(Column(rows, 1), (std::vector<std::string>{"2", "4", "0", "1", "3"}));
    // Sorting again keeps ascending order; rows with equal keys keep their order.
    rows.SortByColumn(0);
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"a", "A", "b", "B", "c"}));
    // Column 1 holds the first row numbers, so sorting by it brings back the starting order and
    // shows that whole rows moved.
    rows.SortByColumn(1);
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"b", "B", "a", "c", "A"}));
}
