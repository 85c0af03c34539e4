/*
 * Measures the longest line in one pass, leaving the line ends out of the length.
 */
#include "rules/text_lines.h"

#include <algorithm>

qsizetype LongestLine(const QString& text) {
    qsizetype longest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\n' || c == u'\r' || c == 0x2029) {
            longest = std::max(longest, i - start);
            start = i + 1;
        }
    }
    // The last line has no line end to close it, so it is measured here.
    return std::max(longest, text.size() - start);
}
