/*
 * Carries out DOM operations on a libxml2 node and reports edits to the document the node belongs
 * to. CStr arguments become UTF-8 first, the encoding of the tree. Inserts and removals are
 * reported before the tree changes, because the document reads positions from it as it stands;
 * attribute and text changes may be reported afterwards. Operations on an empty node throw through
 * Checked.
 */
#include "pages/dom.h"
#include "pages/dom_internal.h"

#include <libxml/HTMLparser.h>

#include <cctype>

namespace {

std::string Utf8(const CStr& text) {
    return text.ToUtf8();
}
// The pointer leads into the string and is good only while that string lives unchanged.
const xmlChar* Xml(const std::string& utf8) {
    return reinterpret_cast<const xmlChar*>(utf8.c_str());
}

// Direct children are enough: an element further down has one of them above it.
bool HasElementChild(const xmlNode* node) {
    for (const xmlNode* c = node->children; c; c = c->next) {
        if (dom::IsElement(c))
            return true;
    }
    return false;
}

// Guards against a cycle: a node put inside its own subtree would cut that subtree off from the
// page.
bool IsAncestorOrSelf(const xmlNode* ancestor, const xmlNode* node) {
    for (; node; node = node->parent) {
        if (node == ancestor)
            return true;
    }
    return false;
}

// Unlinking moves node->children on to the next child, which drives the loop. Whole subtrees are
// freed, so handles to nodes in them must not be used afterwards.
void FreeChildren(xmlNode* node) {
    while (xmlNode* c = node->children) {
        xmlUnlinkNode(c);
        xmlFreeNode(c);
    }
}

} // namespace

xmlNode* CDomNode::Checked() const {
    if (!node_)
        throw CDomError("DOM operation on no node");
    return node_;
}

// This and the next two pass over text and comments; the result is an empty node when there is no
// such element.
CDomNode CDomNode::FirstChild() const {
    return {document_, xmlFirstElementChild(Checked())};
}
CDomNode CDomNode::LastChild() const {
    return {document_, xmlLastElementChild(Checked())};
}
CDomNode CDomNode::NextSibling() const {
    return {document_, xmlNextElementSibling(Checked())};
}

// The parent of the root element is the document node, which is no element, so the root has no
// parent here.
CDomNode CDomNode::ParentNode() const {
    xmlNode* parent = Checked()->parent;
    return {document_, dom::IsElement(parent) ? parent : nullptr};
}

// The parser stores names in lower case and callers get them in upper case: "td" becomes "TD".
CStr CDomNode::NodeName() const {
    const xmlNode* node = Checked();
    if (dom::IsText(node))
        return "#text";
    std::string name(node->name ? reinterpret_cast<const char*>(node->name) : "");
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return CStr(name);
}

CStr CDomNode::Attribute(const char* name) const {
    return CStr::FromUtf8(dom::AttributeUtf8(Checked(), name));
}

std::string CDomNode::AttributeUtf8(const char* name) const {
    return dom::AttributeUtf8(Checked(), name);
}

bool CDomNode::HasAttribute(const char* name) const {
    return xmlHasProp(Checked(), reinterpret_cast<const xmlChar*>(name)) != nullptr;
}

void CDomNode::SetAttribute(const char* name, const CStr& value) {
    SetAttributeUtf8(name, Utf8(value));
}

void CDomNode::SetAttributeUtf8(const char* name, const std::string& utf8) {
    xmlSetProp(Checked(), reinterpret_cast<const xmlChar*>(name), Xml(utf8));
    document_->NoteAttribute(node_, DomPatch::kAttribute, name, utf8);
}

void CDomNode::SetClassName(const CStr& value) {
    const std::string utf8 = Utf8(value);
    xmlSetProp(Checked(), reinterpret_cast<const xmlChar*>("class"), Xml(utf8));
    document_->NoteAttribute(node_, DomPatch::kClass, "class", utf8);
}

CStr CDomNode::StyleDisplay() const {
    return CStr::FromUtf8(dom::StyleDisplayOf(dom::AttributeUtf8(Checked(), "style")));
}

// Other declarations in the style stay. The patch carries only the display value, while the tree
// gets the whole rewritten attribute. An empty value removes display, and the attribute goes too
// if nothing else is in it.
void CDomNode::SetStyleDisplay(const CStr& value) {
    const std::string utf8 = Utf8(value);
    const std::string style = dom::WithStyleDisplay(dom::AttributeUtf8(Checked(), "style"), utf8);
    if (style.empty())
        xmlUnsetProp(node_, reinterpret_cast<const xmlChar*>("style"));
    else
        xmlSetProp(node_, reinterpret_cast<const xmlChar*>("style"), Xml(style));
    document_->NoteAttribute(node_, DomPatch::kDisplay, "display", utf8);
}

CStr CDomNode::InnerText() const {
    return CStr::FromUtf8(InnerTextUtf8());
}

// Joins the text of all descendants; xmlNodeGetContent allocates the string, so it is freed after
// copying.
std::string CDomNode::InnerTextUtf8() const {
    xmlChar* content = xmlNodeGetContent(Checked());
    if (!content)
        return {};
    std::string text(reinterpret_cast<const char*>(content));
    xmlFree(content);
    return text;
}

void CDomNode::SetInnerText(const CStr& text) {
    SetInnerTextUtf8(Utf8(text));
}

void CDomNode::SetInnerTextUtf8(const std::string& utf8) {
    xmlNode* node = Checked();
    // Asked before the children are freed, since the document needs to know whether elements went
    // away.
    const bool hadElements = HasElementChild(node);
    FreeChildren(node);
    // The string becomes a text node without being parsed, so markup in it stays plain text. Empty
    // text leaves the node without children.
    if (!utf8.empty())
        xmlAddChild(node, xmlNewDocTextLen(node->doc, Xml(utf8), static_cast<int>(utf8.size())));
    document_->NoteText(node, utf8, hadElements);
}

void CDomNode::SetInnerHtml(const CStr& html) {
    xmlNode* node = Checked();
    // Parsed inside a division of a page of its own: loose text then gets no implied paragraph.
    const std::string page = "<html><body><div>" + Utf8(html) + "</div></body></html>";
    xmlDoc* fragment = htmlReadMemory(page.data(), static_cast<int>(page.size()), nullptr, "UTF-8",
                                      HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
    // Thrown before the old children are touched, so a failed parse leaves the node as it was.
    if (!fragment)
        throw CDomError("markup that cannot be parsed");
    xmlNode* div = xmlDocGetRootElement(fragment);
    while (div && !(dom::IsElement(div) && dom::HasName(div, "div")))
        div = dom::NextInOrder(div, nullptr);
    const bool hadElements = HasElementChild(node);
    FreeChildren(node);
    // The shown page is emptied first and then gets one insert per child: "a<b>x</b>" is sent as
    // an empty text, "a" and "<b>x</b>".
    document_->NoteText(node, "", hadElements);
    for (xmlNode* c = div ? div->children : nullptr; c; c = c->next) {
        // A deep copy that belongs to the target document, as the fragment is freed at the end.
        xmlNode* copy = xmlDocCopyNode(c, node->doc, 1);
        // The browser parses what we parsed, as our serializer writes it.
        document_->NoteInsert(node, copy, nullptr);
        // Comes after the patch is made: xmlAddChild may merge a text node into the one before it
        // and free the copy.
        xmlAddChild(node, copy);
    }
    xmlFreeDoc(fragment);
}

// An empty reference appends; any other must be a direct child of this node.
CDomNode CDomNode::InsertElement(const char* tag, CDomNode reference) {
    xmlNode* node = Checked();
    if (reference && reference.node_->parent != node)
        throw CDomError("the reference node is not a child of this node");
    xmlNode* element =
        xmlNewDocNode(node->doc, nullptr, reinterpret_cast<const xmlChar*>(tag), nullptr);
    if (!element)
        throw CDomError("element cannot be made");
    document_->NoteInsert(node, element, reference.node_);
    if (reference)
        xmlAddPrevSibling(reference.node_, element);
    else
        xmlAddChild(node, element);
    return {document_, element};
}

void CDomNode::AppendText(const CStr& text) {
    AppendTextUtf8(Utf8(text));
}

void CDomNode::AppendTextUtf8(const std::string& utf8) {
    xmlNode* node = Checked();
    if (utf8.empty())
        return;
    xmlNode* textNode = xmlNewDocTextLen(node->doc, Xml(utf8), static_cast<int>(utf8.size()));
    // Noted first, since xmlAddChild may merge the new node into a last text node and free it.
    document_->NoteInsert(node, textNode, nullptr);
    xmlAddChild(node, textNode);
}

void CDomNode::InsertTextAfterUtf8(const std::string& utf8) {
    xmlNode* node = Checked();
    if (utf8.empty())
        return;
    if (!node->parent)
        throw CDomError("a node outside the tree has no place after it");
    xmlNode* textNode = xmlNewDocTextLen(node->doc, Xml(utf8), static_cast<int>(utf8.size()));
    // A patch inserts before an element or at the end; before a text node the shown page would
    // get the new text after that one, so it is served anew instead.
    if (node->next && !dom::IsElement(node->next))
        document_->NoteStructure();
    else
        document_->NoteInsert(node->parent, textNode, node->next);
    // May merge the new text into a neighbouring text node and free textNode, which must not be
    // used after this.
    xmlAddNextSibling(node, textNode);
}

// With 1 the whole subtree is copied, with 2 only the node and its attributes. The copy has no
// parent until InsertBefore places it.
CDomNode CDomNode::CloneNode(bool deep) const {
    xmlNode* copy = xmlDocCopyNode(Checked(), node_->doc, deep ? 1 : 2);
    if (!copy)
        throw CDomError("node cannot be copied");
    document_->NoteDetached(copy);
    return {document_, copy};
}

// Also moves a child that already has a place. All checks come before the first change, so a throw
// leaves the tree as it was. The child cannot be its own reference, since it is unlinked before
// the reference gives the position.
CDomNode CDomNode::InsertBefore(CDomNode child, CDomNode reference) {
    xmlNode* node = Checked();
    xmlNode* c = child.Checked();
    if (!dom::IsElement(c) || IsAncestorOrSelf(c, node))
        throw CDomError("node cannot be inserted here");
    if (reference && (reference.node_->parent != node || reference.node_ == c))
        throw CDomError("the reference node is not a child of this node");
    // A move is a removal and then an insert, each numbered on the tree of its moment: with
    // childless siblings 5, 6 and 7, moving 5 before 7 sends "remove 5", then "insert before 6".
    if (c->parent) {
        document_->NoteRemove(c);
        xmlUnlinkNode(c);
    }
    document_->NoteInsert(node, c, reference.node_);
    if (reference)
        xmlAddPrevSibling(reference.node_, c);
    else
        xmlAddChild(node, c);
    // The tree now owns the node; if it still counted as detached, the destructor would free it a
    // second time.
    document_->NoteAttached(c);
    return {document_, c};
}

// The child is freed, not detached: neither its handle nor one into its subtree may be used
// afterwards. To move a node, call InsertBefore instead.
void CDomNode::RemoveChild(CDomNode child) {
    xmlNode* c = child.Checked();
    if (c->parent != Checked())
        throw CDomError("not a child of this node");
    document_->NoteRemove(c);
    xmlUnlinkNode(c);
    xmlFreeNode(c);
}
