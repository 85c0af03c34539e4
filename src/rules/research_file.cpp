/*
 * Loads a tab-separated table into list rows: the header line sets the columns through
 * ResearchLayout, and each later line with at least two fields becomes a row.
 */
#include "rules/research_file.h"

#include "data/line_file.h"
#include "data/token_list.h"

CStr ResearchLayout(const CStr& header) {
    CTokenList titles(kResearchFieldLimit, "\t");
    titles.Split(header);
    CStr layout;
    for (int t = 0; t < titles.Count(); ++t) {
        if (t > 0)
            layout.Append("\t");
        layout.Append("text ");
        layout.Append(titles.At(t));
    }
    return layout;
}

bool ReadResearchFile(const std::string& path, CListRows& rows) {
    CLineFile file;
    if (!file.Open(path, "r"))
        return false;
    const CStr header = file.ReadLine();
    CTokenList titles(kResearchFieldLimit, "\t");
    titles.Split(header);
    rows.SetColumns(ResearchLayout(header));

    CTokenList fields(kResearchFieldLimit, "\t");
    for (int j = 0; j < kResearchRowLimit && !file.AtEnd(); ++j) {
        fields.Split(file.ReadLine());
        if (fields.Count() < 2)
            break;
        const int row = rows.AddRow(fields.At(0));
        // Field 0 went in with AddRow, so the cells start at 1. A short line leaves its last cells
        // unset, and fields beyond the header's titles are dropped.
        for (int f = 1; f < titles.Count() && f < fields.Count(); ++f)
            rows.SetCell(row, f, fields.At(f));
    }
    return !file.Failed();
}
