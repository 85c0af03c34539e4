/*
 * Cuts one fuzz input into a fixed number of parts, as views into the caller's bytes, which must
 * outlive them.
 */
#include "fuzz_parts.h"

namespace fuzz {

std::vector<std::string_view> SplitParts(const std::uint8_t* data, std::size_t size,
                                         std::size_t count) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    // Stops one part short, so further separators stay inside the last part.
    while (parts.size() + 1 < count) {
        const std::size_t at = rest.find(kPartSeparator);
        if (at == std::string_view::npos)
            break;
        parts.push_back(rest.substr(0, at));
        rest.remove_prefix(at + kPartSeparator.size());
    }
    parts.push_back(rest);
    parts.resize(count);
    return parts;
}

} // namespace fuzz
