#pragma once

// A fuzz input that stands for several files: the parts between separator lines. A seed is
// written by hand or by fuzz/make_corpus.py as the files joined with the separator.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

inline constexpr std::string_view kPartSeparator = "\n#part#\n";

// Exactly `count` parts: the last takes the rest of the input, missing ones are empty.
std::vector<std::string_view> SplitParts(const std::uint8_t* data, std::size_t size,
                                         std::size_t count);

} // namespace fuzz
