/*
 * Builds SVG trees through Add and Set and turns a finished tree into either XML text or DOM
 * nodes. Both outputs walk the tree depth first in the same order: attributes, text, then
 * children. Only the text output escapes characters; the DOM calls get the values as they stand.
 */
#include "pages/svg_tree.h"

namespace {

// Works one character at a time, so the ampersand of an entity just written is not escaped again:
// a<b becomes a&lt;b.
void Escaped(std::string& out, const std::string& text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

void Write(std::string& out, const SvgElement& e, bool root) {
    out += '<';
    out += e.tag;
    // Child elements inherit the default namespace, so declaring it once is enough.
    if (root)
        out += " xmlns=\"http://www.w3.org/2000/svg\"";
    for (const auto& [name, value] : e.attributes) {
        out += ' ';
        out += name;
        out += "=\"";
        Escaped(out, value);
        out += '"';
    }
    if (e.text.empty() && e.children.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    Escaped(out, e.text);
    for (const SvgElement& child : e.children)
        Write(out, child, false);
    out += "</";
    out += e.tag;
    out += '>';
}

} // namespace

SvgElement& SvgElement::Add(std::string childTag) {
    children.push_back({});
    children.back().tag = std::move(childTag);
    return children.back();
}

SvgElement& SvgElement::Set(const std::string& name, std::string value) {
    // The search keeps attribute names unique, as XML requires; a name set again keeps its first
    // place.
    for (auto& attribute : attributes) {
        if (attribute.first == name) {
            attribute.second = std::move(value);
            return *this;
        }
    }
    attributes.emplace_back(name, std::move(value));
    return *this;
}

std::string SvgFileText(const SvgElement& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    Write(out, root, true);
    out += '\n';
    return out;
}

CDomNode AppendSvg(CDomNode parent, const SvgElement& element) {
    CDomNode node = parent.AppendElement(element.tag.c_str());
    for (const auto& [name, value] : element.attributes)
        node.SetAttributeUtf8(name.c_str(), value);
    if (!element.text.empty())
        node.AppendTextUtf8(element.text);
    for (const SvgElement& child : element.children)
        AppendSvg(node, child);
    return node;
}
