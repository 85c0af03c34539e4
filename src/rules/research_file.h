#pragma once

#include "rules/list_rows.h"

#include <string>

// A meaning-research table: a tab-separated GBK text file whose first line holds the column
// titles and every further line one row.
inline constexpr int kResearchRowLimit = 10000;
inline constexpr int kResearchFieldLimit = 16;

// The column layout of a header line: every title (at most 16) as a "text" column.
CStr ResearchLayout(const CStr& header);

// Reads the table at `path` into `rows` (columns and rows replaced). Reading stops at the end
// of the file, at the first line with fewer than two fields, or after 10000 rows. False when
// the file cannot be opened (`rows` is then left unchanged) or a read fails (`rows` then holds
// part of the table, which the caller drops).
bool ReadResearchFile(const std::string& path, CListRows& rows);
