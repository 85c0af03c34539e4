#include "pages/dom_internal.h"
#include "pages/dom.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace dom {

bool HasName(const xmlNode* node, const char* lowerName) {
    return node && node->name &&
           std::strcmp(reinterpret_cast<const char*>(node->name), lowerName) == 0;
}

xmlNode* NextInOrder(xmlNode* node, const xmlNode* root, bool skipChildren) {
    if (!skipChildren && node->children)
        return node->children;
    while (node && node != root) {
        if (node->next)
            return node->next;
        node = node->parent;
    }
    return nullptr;
}

namespace {

// Decodes one UTF-8 sequence at s[i]; malformed bytes count as one U+FFFD each.
char32_t DecodeAt(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra == 0) {
        ++i;
        return b;
    }
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto n = static_cast<unsigned char>(s[i + k]);
        if ((n & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (n & 0x3F);
    }
    i += extra + 1;
    return c;
}

std::string Trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return std::string(s.substr(a, b - a));
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The declarations of a style value, split at ';' (values here hold no quoted ';').
std::vector<std::string> Declarations(std::string_view style) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= style.size()) {
        size_t end = style.find(';', start);
        if (end == std::string_view::npos)
            end = style.size();
        std::string d = Trim(style.substr(start, end - start));
        if (!d.empty())
            out.push_back(d);
        start = end + 1;
    }
    return out;
}

bool IsDisplay(const std::string& declaration) {
    const size_t colon = declaration.find(':');
    return colon != std::string::npos && Lower(Trim(declaration.substr(0, colon))) == "display";
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = DecodeAt(utf8, i);
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string Utf16ToUtf8(const std::u16string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

int Utf16Length(std::string_view utf8) {
    int n = 0;
    for (size_t i = 0; i < utf8.size();)
        n += DecodeAt(utf8, i) >= 0x10000 ? 2 : 1;
    return n;
}

std::string AttributeUtf8(const xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value)
        return std::string();
    std::string out(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return out;
}

std::string StyleDisplayOf(std::string_view style) {
    std::string value;
    for (const std::string& d : Declarations(style)) {
        if (IsDisplay(d))
            value = Trim(d.substr(d.find(':') + 1)); // the last declaration wins
    }
    return value;
}

std::string WithStyleDisplay(std::string_view style, std::string_view value) {
    std::string out;
    for (const std::string& d : Declarations(style)) {
        if (IsDisplay(d))
            continue;
        out += out.empty() ? "" : "; ";
        out += d;
    }
    if (!value.empty()) {
        out += out.empty() ? "" : "; ";
        out += "display: ";
        out += value;
    }
    return out;
}

bool IsHidden(const xmlNode* element) {
    return Lower(StyleDisplayOf(AttributeUtf8(element, "style"))) == "none";
}

std::u16string ToUtf16(const CStr& gbk) {
    return Utf8ToUtf16(gbk.ToUtf8());
}
CStr FromUtf16(const std::u16string& text) {
    return CStr::FromUtf8(Utf16ToUtf8(text));
}

} // namespace dom
