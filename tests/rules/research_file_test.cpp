/*
 * Checks how a tab-separated research file becomes a table: the first line gives the columns and
 * the lines after it give the rows. Each case writes its text into a temporary root as GBK, reads
 * it back through ReadResearchFile and compares titles or cells as UTF-8. The cases cover odd
 * separators, the ends of the table, the size limits and a file that cannot be opened.
 */
#include "fixture.h"
#include "rules/research_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Table = std::vector<std::vector<std::string>>;

// The cells of every row, as UTF-8.
Table CellsOf(const CListRows& rows) {
    Table out;
    for (int r = 0; r < rows.RowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < rows.ColumnCount(); ++c)
            row.push_back(rows.Cell(r, c).ToUtf8());
        out.push_back(row);
    }
    return out;
}

std::vector<std::string> TitlesOf(const CListRows& rows) {
    std::vector<std::string> out;
    for (int c = 0; c < rows.ColumnCount(); ++c)
        out.push_back(rows.Column(c).title.ToUtf8());
    return out;
}

// Writes `utf8` as a research file and reads it back.
CListRows Read(FixtureRoot& root, const std::string& utf8) {
    root.WriteGbk("Paraphrase/t.dat", utf8);
    CListRows rows;
    // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot stand in a
    // function that returns the rows.
    EXPECT_TRUE(ReadResearchFile(root.File("Paraphrase/t.dat"), rows));
    return rows;
}

} // namespace

TEST(ResearchFile, HeaderTitlesBecomeTextColumns) {
    FixtureRoot root;
    const CListRows rows = Read(root, "词语\t类别\t释义\n");
    EXPECT_EQ(TitlesOf(rows), (std::vector<std::string>{"词语", "类别", "释义"}));
    for (int c = 0; c < rows.ColumnCount(); ++c) {
        EXPECT_EQ(rows.Column(c).type, 't');
        EXPECT_EQ(rows.Column(c).width, 64);
    }
    EXPECT_EQ(rows.RowCount(), 0);
    // Empty titles between, before and after the tabs are left out, so only a and b become
    // columns.
    EXPECT_EQ(ResearchLayout(CStr::FromUtf8("\ta\t\tb\t")), CStr("text a\ttext b"));
}

TEST(ResearchFile, RowRules) {
    struct Case {
        const char* name;
        std::string text;
        // Rows are listed at the full width of the header: three fields under five titles give
        // three texts and two empty cells.
        Table cells;
    } cases[] = {
        {"short rows leave cells empty",
         "a\tb\tc\td\te\n天地\t1\t2\n",
         {{"天地", "1", "2", "", ""}}},
        {"runs of tabs are one separator, edge tabs are ignored",
         "a\tb\tc\n天地\t\t1\t\t\t2\t\n\t地面\t3\n",
         {{"天地", "1", "2"}, {"地面", "3", ""}}},
        {"fields past the header are ignored", "a\tb\n天地\t1\t2\t3\n", {{"天地", "1"}}},
        {"a line of one field ends the table", "a\tb\n天地\t1\n地面\n天空\t2\n", {{"天地", "1"}}},
        {"a blank line ends the table",
         "a\tb\n1\tx\n2\tx\n3\tx\n4\tx\n5\tx\n\n6\tx\n",
         {{"1", "x"}, {"2", "x"}, {"3", "x"}, {"4", "x"}, {"5", "x"}}},
        {"CR LF line ends read as LF", "a\tb\r\n天地\t1\r\n", {{"天地", "1"}}},
    };
    // A fresh root for each case keeps one case's file from being read by the next.
    for (const Case& c : cases) {
        FixtureRoot root;
        EXPECT_EQ(CellsOf(Read(root, c.text)), c.cells) << c.name;
    }
}

TEST(ResearchFile, AtMost16ColumnsAnd10000Rows) {
    FixtureRoot root;
    std::string header, row;
    // The 20 numbered fields go over the limit of 16 columns, and the 10005 rows below go over the
    // limit of 10000. The numbers tell which fields were kept.
    for (int f = 0; f < 20; ++f) {
        header += (f ? "\t" : "") + std::string("h") + std::to_string(f);
        row += (f ? "\t" : "") + std::string("v") + std::to_string(f);
    }
    std::string text = header + "\n";
    for (int r = 0; r < 10005; ++r)
        text += row + "\n";
    const CListRows rows = Read(root, text);
    ASSERT_EQ(rows.ColumnCount(), 16);
    // h15 in the last column shows that the first 16 titles stay and h16 to h19 are dropped. Row
    // 9999 is the last row and is still filled to column 15.
    EXPECT_EQ(rows.Column(15).title, CStr("h15"));
    EXPECT_EQ(rows.RowCount(), 10000);
    EXPECT_EQ(rows.Cell(9999, 15), CStr("v15"));
}

TEST(ResearchFile, AFileThatCannotBeOpenedChangesNothing) {
    FixtureRoot root;
    CListRows rows;
    // The rows start with content of their own, so a failed read that cleared them or replaced
    // their columns would show.
    rows.SetColumns("str a str b");
    rows.AddRow("x");
    EXPECT_FALSE(ReadResearchFile(root.File("Paraphrase/none.dat"), rows));
    EXPECT_EQ(rows.ColumnCount(), 2);
    EXPECT_EQ(rows.RowCount(), 1);
}
