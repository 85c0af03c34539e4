#pragma once

// Our own HTML document object model: a thin layer over libxml2's HTML parser and tree with
// the few operations the page builders use. The tree holds UTF-8; text crosses this layer as
// GBK CStr. Every change is recorded so that a browser showing the serialized page can be
// patched in place or told to reload (TakeChanges).

#include "data/cstr.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

struct _xmlNode;
struct _xmlDoc;

class CDomDocument;

namespace dom {
// Text as the DOM counts it: UTF-16 units of the GBK text, and back.
std::u16string ToUtf16(const CStr& gbk);
CStr FromUtf16(const std::u16string& text);
} // namespace dom

// A DOM operation that cannot be done (a step from no node, a removal of a node that is not
// a child): it abandons the page operation in progress.
class CDomError : public std::runtime_error {
public:
    explicit CDomError(const std::string& what) : std::runtime_error(what) {}
};

// One change to apply to the shown page without reloading it. Patches apply in order, each
// to the page as the ones before it left it; elements are numbered by their position among
// all elements in document order (the `all` collection) at that point.
struct DomPatch {
    enum Kind {
        kText,      // replace the element's content by `value` (plain text)
        kClass,     // className = value
        kAttribute, // attribute `name` = value (title, href, id)
        kDisplay,   // style.display = value
        kSelect,    // select characters [start, start + length) of the element's text, scroll to it
        kClearSelection,
        kRemove, // take the element with its subtree out of the page
        kInsert, // parse `value` (markup) and insert it into the element, before its child
                 // element number `before`, or at its end when that is -1
    };
    Kind kind = kText;
    int element = -1;
    std::string name;  // attribute name for kAttribute
    std::string value; // UTF-8
    int start = 0;     // kSelect: UTF-16 units into the element's text content
    int length = 0;
    int before = -1; // kInsert
};

struct DomChanges {
    bool reload = false; // the page must be served and shown anew (a new document)
    std::vector<DomPatch> patches;
};

// A handle on one node of a CDomDocument; it does not own the node. Steps between nodes
// (FirstChild, LastChild, NextSibling) visit elements only, never the text between tags.
// Every operation on a null handle throws CDomError.
class CDomNode {
public:
    CDomNode() = default;
    CDomNode(CDomDocument* document, _xmlNode* node) : document_(document), node_(node) {}

    bool IsNull() const { return node_ == nullptr; }
    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const CDomNode& other) const { return node_ == other.node_; }
    _xmlNode* Raw() const { return node_; }

    CDomNode FirstChild() const;
    CDomNode LastChild() const;
    CDomNode NextSibling() const;
    // The parent element; null at the root and for a node outside the tree.
    CDomNode ParentNode() const;

    // Upper case, as HTML DOMs report them: "A", "DIV"; "#text" for a text node.
    CStr NodeName() const;
    CStr TagName() const { return NodeName(); }

    CStr Attribute(const char* name) const;
    // The same in the tree's own UTF-8 ("" when absent), for comparing without converting.
    std::string AttributeUtf8(const char* name) const;
    bool HasAttribute(const char* name) const;
    void SetAttribute(const char* name, const CStr& value);
    // The same for a value already in UTF-8 (markup of our own, such as a picture's numbers):
    // no round trip through GBK.
    void SetAttributeUtf8(const char* name, const std::string& utf8);
    CStr Id() const { return Attribute("id"); }
    void SetId(const CStr& value) { SetAttribute("id", value); }
    CStr ClassName() const { return Attribute("class"); }
    void SetClassName(const CStr& value);
    CStr Title() const { return Attribute("title"); }
    void SetTitle(const CStr& value) { SetAttribute("title", value); }
    CStr Href() const { return Attribute("href"); }
    void SetHref(const CStr& value) { SetAttribute("href", value); }

    // The `display` declaration of the style attribute ("" when none); setting "" removes it,
    // which shows an element hidden by "display: none".
    CStr StyleDisplay() const;
    void SetStyleDisplay(const CStr& value);

    // The text of all descendant text nodes.
    CStr InnerText() const;
    std::string InnerTextUtf8() const;
    // Replaces the content by one text node: the text is never parsed as markup.
    void SetInnerText(const CStr& text);
    void SetInnerTextUtf8(const std::string& utf8);
    // Replaces the content by the parsed markup. Only for markup of our own; text from the
    // data files goes through SetInnerText.
    void SetInnerHtml(const CStr& html);

    // A new element <tag> (lower case) as the last child of this node, or inserted before
    // `reference`, one of its children; returns it.
    CDomNode AppendElement(const char* tag) { return InsertElement(tag, CDomNode()); }
    CDomNode InsertElement(const char* tag, CDomNode reference);
    // Appends a text node holding `text`, never parsed as markup.
    void AppendText(const CStr& text);
    void AppendTextUtf8(const std::string& utf8);
    // Puts a text node holding `utf8` right after this node, never parsed as markup.
    void InsertTextAfterUtf8(const std::string& utf8);
    // Moves child (a detached one: CreateElement, CloneNode) before `reference`, one of this
    // node's children, or to the end when `reference` is null; returns it. A subtree built
    // detached reaches the shown page as one patch.
    CDomNode InsertBefore(CDomNode child, CDomNode reference);

    // A copy of this node (with its whole subtree when deep), not yet in the tree.
    CDomNode CloneNode(bool deep) const;
    // Moves child to the end of this node's children; returns it.
    CDomNode AppendChild(CDomNode child) { return InsertBefore(child, CDomNode()); }
    // Takes child out of this node's children and frees it with its subtree: handles to them
    // are no longer valid.
    void RemoveChild(CDomNode child);

private:
    _xmlNode* Checked() const;

    CDomDocument* document_ = nullptr;
    _xmlNode* node_ = nullptr;
};

class CDomTextRange;

// A parsed HTML page. Every table gets a tbody at parse time when it has none, as a browser's
// DOM would, so that the serialized page parses in a browser into the same element tree.
class CDomDocument {
public:
    // Parses GBK HTML (the templates). Null when libxml2 makes no document of it.
    static std::unique_ptr<CDomDocument> ParseGbk(std::string_view gbkHtml);
    // Parses UTF-8 HTML (for instance a page serialized by SerializeHtml).
    static std::unique_ptr<CDomDocument> ParseUtf8(std::string_view utf8Html);
    ~CDomDocument();
    CDomDocument(const CDomDocument&) = delete;
    CDomDocument& operator=(const CDomDocument&) = delete;

    CDomNode Body();
    CDomNode DocumentElement();
    // A new element <tag> (lower case) outside the tree, until it is inserted.
    CDomNode CreateElement(const char* tag);
    // The first element in document order whose id is `id`, or a null node.
    CDomNode GetElementById(const CStr& id);
    // Every element in document order (the `all` collection).
    std::vector<CDomNode> All();
    int ElementCount();
    // Element number `index` of All(), or a null node.
    CDomNode ElementAt(int index);
    // Position of an element in All(), or -1.
    int IndexOf(CDomNode element);

    // The page as UTF-8 HTML, declaring charset UTF-8; what a browser shows.
    std::string SerializeHtml();

    // The selection: a range over the text of the body, in UTF-16 units. CreateRange gives a
    // range spanning the current selection or insertion point; EmptySelection moves the
    // insertion point to the beginning of the page.
    CDomTextRange CreateRange();
    void EmptySelection();
    int SelectionStart() const { return selectionStart_; }
    // The body-text position of UTF-16 offset `offset` into the text of `element`, counted
    // over all its text nodes as a browser's selection counts them (the inverse of the select
    // patch). Text the body text skips, such as hidden text, gives the next position it holds.
    int TextPosition(CDomNode element, int offset);

    // What changed since the last call of TakeChanges or SerializeHtml; a document that
    // neither has been called on yet asks for a reload.
    DomChanges TakeChanges();

private:
    friend class CDomNode;
    friend class CDomTextRange;
    explicit CDomDocument(_xmlDoc* doc);

    struct TextSegment {
        _xmlNode* node;
        int start; // position of the node's first UTF-16 unit in the body text
        int length;
    };
    struct BodyTextIndex {
        std::vector<TextSegment> segments;
        std::u16string text;
    };
    // The body's visible text, rebuilt after each change of the tree or its texts.
    const BodyTextIndex& TextIndex();

    // Changes the shown page cannot follow by patches: it is shown anew.
    void NoteStructure();
    // `hadElements`: the text replaced element children, which renumbers the page.
    void NoteText(_xmlNode* element, const std::string& utf8, bool hadElements);
    void NoteAttribute(_xmlNode* element, DomPatch::Kind kind, const char* name,
                       const std::string& utf8);
    // Called before the tree changes: `child` leaves it.
    void NoteRemove(_xmlNode* child);
    // Called before the tree changes: `node` (an element or text) goes into parent, before
    // its child `reference` (null: at the end).
    void NoteInsert(_xmlNode* parent, _xmlNode* node, _xmlNode* reference);
    // Whether node lies in the page (not in a detached subtree), where the browser sees it.
    bool Shown(const _xmlNode* node) const;
    // The element's number in the `all` collection as the tree stands.
    int NumberOf(const _xmlNode* element);
    void RecordPatch(DomPatch patch);
    void NoteDetached(_xmlNode* node) { detached_.insert(node); }
    void NoteAttached(_xmlNode* node) { detached_.erase(node); }
    void SetSelection(int start, int end);
    DomPatch SelectionPatch();

    _xmlDoc* doc_;
    std::unordered_set<_xmlNode*> detached_; // clones not (yet) in the tree, freed with the doc
    unsigned version_ = 0;                   // counts changes of the tree and its texts
    unsigned indexVersion_ = ~0u;
    BodyTextIndex index_;
    bool reload_ = false;
    std::vector<DomPatch> patches_;
    // Whether the elements' numbers (NumberOf) hold: until the tree of the page changes.
    bool numbersValid_ = false;
    int selectionStart_ = 0;
    int selectionEnd_ = 0;
    bool selectionChanged_ = false;
    size_t serializedSize_ = 0; // of the last serialization, to reserve the next one
};

// A range over the body's text, as the browser's text range: Move, FindText, ParentElement,
// Select. Positions count UTF-16 units; text hidden by "display: none" is skipped.
class CDomTextRange {
public:
    CDomTextRange(CDomDocument* document, int start, int end)
        : document_(document), start_(start), end_(end) {}

    // Unit "character": collapses the range to its start and moves it count characters on
    // (clamped to the text). Returns how far it moved.
    int Move(int count);
    // Searches forward from the range's start over at most `count` characters; on a match
    // the range spans it and the result is true.
    bool FindText(const CStr& text, int count = 100000);
    // The innermost element holding the whole range (the body when none).
    CDomNode ParentElement() const;
    // Makes this range the document's selection.
    void Select();

    int Start() const { return start_; }
    int End() const { return end_; }

private:
    CDomDocument* document_;
    int start_;
    int end_;
};
