// The research-file parser: the input as a table of Paraphrase/, read into list rows as the
// research list reads it, every cell asked for.
#include "require.h"
#include "scratch_root.h"

#include "rules/list_rows.h"
#include "rules/research_file.h"

#include <string_view>

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ScratchRoot& root = fuzz::ScratchRoot::Get();
    root.Write("Paraphrase/dongwu.dat",
               std::string_view(reinterpret_cast<const char*>(data), size));
    CListRows rows;
    // Whatever the bytes are, even none at all, the file must open; bad content may only affect
    // the rows.
    Require(ReadResearchFile(root.File("Paraphrase/dongwu.dat"), rows),
            "a regular research file opens");
    Require(rows.ColumnCount() <= kResearchFieldLimit, "at most 16 columns");
    Require(rows.RowCount() <= kResearchRowLimit, "at most 10000 rows");
    for (int r = 0; r < rows.RowCount(); ++r) {
        // Runs one column past the last on purpose, so a cell outside the table must also give a
        // bounded text.
        for (int c = 0; c <= rows.ColumnCount(); ++c)
            Require(rows.CellText(r, c).Length() <= 511, "a cell shows at most 511 bytes");
    }
    // Only the length of the order is checked, not that each row appears once.
    for (int c = 0; c < rows.ColumnCount(); ++c)
        Require(static_cast<int>(rows.SortByColumn(c).size()) == rows.RowCount(),
                "a sort orders every row");
    // Row 0 exists only in a non-empty table. Later rows may repeat its text, but the search must
    // still give the first.
    if (rows.RowCount() > 0) {
        const CStr first = rows.Cell(0, 0);
        Require(rows.FindRow(first) == 0, "the first row is found by its own text");
    }
    return 0;
}
