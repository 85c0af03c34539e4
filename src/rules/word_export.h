#pragma once

// Words taken out of the program for a flash-card deck: one line per word with its word,
// pinyin (tone marks), explanation, English, category ("大类/小类") and kind (kWordKind, or
// kVirtualKind for two characters that make no word, so that no card passes one off as a
// word), in UTF-8, separated by tabs (TSV) or commas (CSV, quoted as RFC 4180 asks). No header
// line: every line is a card.

#include "data/kind_name.h"
#include "data/word_table.h"

#include <string>
#include <string_view>
#include <vector>

enum class ExportFormat { kTsv, kCsv };

inline constexpr const char* kWordKind = "词语";
inline constexpr const char* kVirtualKind = "虚拟词条";

// The format a file name asks for: CSV for a ".csv" name (any case), TSV otherwise.
ExportFormat ExportFormatOf(std::string_view fileName);

// The entries of GBK words (their first four bytes), in order, each word once: the first entry
// of the table with those two characters. Texts that are no word of the table are left out.
std::vector<int> EntriesOfWords(const CWordTable& table, const std::vector<CStr>& words);

// The file's text for these entries. The table must have loaded ExtraKind::kExplanations and
// ExtraKind::kEnglish (which bring the class codes).
std::string ExportText(const CWordTable& table, const CKindName& names,
                       const std::vector<int>& entries, ExportFormat format);
