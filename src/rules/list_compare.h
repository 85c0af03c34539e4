#pragma once

#include "data/cstr.h"

#include <string_view>

// Text order of the list views: GBK character codes compared one character at a time, Latin
// letters without case (the multibyte case-insensitive comparison of code page 936). Only
// single-byte letters fold; the trail byte of a double-byte character never does.
// Negative, zero or positive like strcmp. A lead byte without its trail byte ends the text.
int CompareNoCase(std::string_view a, std::string_view b);

// Sorting reads this many bytes of a cell.
inline constexpr int kSortKeyBytes = 29;
// The order a header click sorts by: CompareNoCase on the first kSortKeyBytes of each cell.
int CompareSortKeys(const CStr& a, const CStr& b);

// True when `text` begins with `prefix` under CompareNoCase. An empty prefix matches nothing:
// a search for no text finds no row.
bool BeginsWithNoCase(const CStr& text, const CStr& prefix);
