#pragma once

// Data written into the scripts the view runs, as JSON text that is also a JavaScript
// expression: never code. Strings are UTF-8; a byte that is no part of valid UTF-8 becomes
// U+FFFD, so what the browser reads is exactly what the text shows.

#include <string>
#include <string_view>

namespace pageweb {

class ScriptData {
public:
    void Reserve(size_t bytes) { text_.reserve(bytes); }
    // Punctuation and names of our own: `[`, `{"k":`, `,` ... written as they stand.
    ScriptData& Raw(std::string_view json) {
        text_.append(json);
        return *this;
    }
    ScriptData& Number(int value);
    // A quoted, escaped string.
    ScriptData& String(std::string_view utf8);

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

} // namespace pageweb
