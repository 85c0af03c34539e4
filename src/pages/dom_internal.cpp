/*
 * Helpers for reading libxml2 nodes and for converting text. The display functions work on the
 * style attribute as text: it is split into declarations, from which the display value is read or
 * around which a new style value is built. CStr and UTF-16 are converted by way of UTF-8.
 */
#include "pages/dom_internal.h"
#include "pages/dom.h"
#include "platform/utf8.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace dom {

bool HasName(const xmlNode* node, const char* lowerName) {
    return node && node->name &&
           std::strcmp(reinterpret_cast<const char*>(node->name), lowerName) == 0;
}

// Without children to enter, climbs until an ancestor has a next sibling. With a null root the
// climb passes through the document node, which has neither sibling nor parent, and so ends in
// null.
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
    // A start equal to the size is still valid for substr and gives an empty piece, which is
    // dropped: "a:b;" yields one declaration, then start becomes 5 and the loop ends.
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

// Case and blanks around the name do not matter: "Display : none" counts, while a piece without a
// colon does not.
bool IsDisplay(const std::string& declaration) {
    const size_t colon = declaration.find(':');
    return colon != std::string::npos && Lower(Trim(declaration.substr(0, colon))) == "display";
}

} // namespace

// xmlGetProp returns a copy that the caller must free. Absent and empty attributes look alike
// here; xmlHasProp tells them apart.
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

// Every display declaration is dropped and the new one goes last: "display:none; color: red" with
// "block" gives "color: red; display: block". The result is "" when nothing is left.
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

// Looks only at the element's own style attribute, not at its ancestors.
bool IsHidden(const xmlNode* element) {
    return Lower(StyleDisplayOf(AttributeUtf8(element, "style"))) == "none";
}

std::u16string ToUtf16(const CStr& gbk) {
    return platform::Utf8ToUtf16(gbk.ToUtf8());
}
CStr FromUtf16(const std::u16string& text) {
    return CStr::FromUtf8(platform::Utf16ToUtf8(text));
}

} // namespace dom
