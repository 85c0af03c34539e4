#pragma once

// The export of a list of words: one save dialog (TSV or CSV), one UTF-8 file written
// atomically, and a message saying how many words it holds.

#include "data/kind_name.h"
#include "data/word_table.h"

#include <QString>

#include <vector>

class QWidget;

// Exports `entries` (the table must have loaded kinds 1 and 2) to the file the user chooses;
// `name` starts the file name suggested. The number of words written; 0 when there were none,
// -1 when the user cancelled or the file could not be written (which an error message says).
int ExportWithDialog(QWidget* parent, CWordTable& table, const CKindName& names,
                     const std::vector<int>& entries, const QString& name);
