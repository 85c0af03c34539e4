/*
 * Reads a tab-separated file into list rows, its first line giving the column titles.
 */
#include "views/research_file.h"

#include "data/line_file.h"
#include "data/token_list.h"

// A header of "Name", tab, "Year" becomes "text Name", tab, "text Year".
CStr ResearchColumnSpec(const CStr& header) {
    CTokenList titles(kResearchFieldLimit, "\t");
    titles.Split(header);
    CStr spec;
    for (int t = 0; t < titles.Count(); ++t) {
        if (t > 0)
            spec.Append("\t");
        spec.Append("text ");
        spec.Append(titles.At(t));
    }
    return spec;
}

bool ReadResearchFile(const std::string& path, CListRows& rows) {
    CLineFile file;
    if (!file.Open(path, "r"))
        return false;
    const CStr header = file.ReadLine();
    CTokenList titles(kResearchFieldLimit, "\t");
    titles.Split(header);
    rows.SetColumns(ResearchColumnSpec(header));

    CTokenList fields(kResearchFieldLimit, "\t");
    for (int j = 0; j < kResearchRowLimit && !file.AtEnd(); ++j) {
        fields.Split(file.ReadLine());
        // A line with fewer than two fields, such as a blank one, ends the reading; the rows so
        // far stay and the result is still true.
        if (fields.Count() < 2)
            break;
        const int row = rows.AddRow(fields.At(0));
        // With three titles, a line of five fields loses its last two, and a line of two leaves
        // column 2 unset.
        for (int f = 1; f < titles.Count() && f < fields.Count(); ++f)
            rows.SetCell(row, f, fields.At(f));
    }
    return true;
}
