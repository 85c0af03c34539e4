#pragma once

// Helpers shared by the files of the DOM layer; not part of its interface.

#include <libxml/tree.h>

#include <string>
#include <string_view>

namespace dom {

inline bool IsElement(const xmlNode* node) {
    return node && node->type == XML_ELEMENT_NODE;
}
inline bool IsText(const xmlNode* node) {
    return node && (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE);
}

// Lower-case tag name test, as libxml2's HTML parser stores names.
bool HasName(const xmlNode* node, const char* lowerName);

// The next node after `node` in document order within the subtree of `root` (children first).
// With skipChildren the subtree of `node` is passed over.
xmlNode* NextInOrder(xmlNode* node, const xmlNode* root, bool skipChildren = false);

// An attribute's UTF-8 value, "" when absent.
std::string AttributeUtf8(const xmlNode* node, const char* name);

// The `display` declaration of a style attribute value, "" when none.
std::string StyleDisplayOf(std::string_view style);
// The style attribute value with its display declaration replaced (removed when value is "").
std::string WithStyleDisplay(std::string_view style, std::string_view value);

bool IsHidden(const xmlNode* element);

// The document as HTML, the bytes libxml2's HTML serializer gives (unformatted), in a string
// reserved for sizeHint bytes.
std::string SerializeHtml(xmlDoc* doc, size_t sizeHint);

// Appends `node` with its subtree as the document's serialization writes it. False (and `out`
// incomplete) when the node holds what that writer leaves to libxml2.
bool SerializeNode(xmlNode* node, std::string& out);

} // namespace dom
