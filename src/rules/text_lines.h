#pragma once

// The lines of a text as a text document breaks it into blocks.

#include <QString>

// The length, in UTF-16 units, of the longest line of `text`: a line ends at LF, at CR (a
// CR LF is one line end) and at the paragraph separator U+2029.
qsizetype LongestLine(const QString& text);
