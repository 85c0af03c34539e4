#pragma once

// How often a part stands in a text (a served page, a tool's output), overlapping ones counted.

#include <cstddef>
#include <string>

inline size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}
