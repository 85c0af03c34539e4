/*
 * Keeps a page as a libxml2 tree and tells whoever shows it what has changed. A parsed page must
 * first be loaded whole; after that the Note methods turn edits to the shown tree into patches,
 * which TakeChanges hands over. A patch names its element by its place among the elements in
 * document order, so inserts and removals are noted before the tree changes, and the patches fit
 * the page only in the order recorded. An edit that no patch can express sets reload_ and drops
 * the patches.
 */
#include "pages/dom.h"
#include "pages/dom_internal.h"

#include "platform/gbk.h"

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>

#include <cstdint>

namespace {

// Broken markup is repaired without messages, and parsing fetches nothing from the network.
constexpr int kParseOptions = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING;

// A doctype or a comment may stand before the root element, so the first child will not do.
xmlNode* FirstElementInOrder(xmlDoc* doc) {
    for (xmlNode* n = doc->children; n; n = n->next) {
        if (dom::IsElement(n))
            return n;
    }
    return nullptr;
}

// Browsers put the rows of a table without a tbody into one; libxml2 does not. Giving each
// such table its tbody here keeps our element tree equal to the browser's.
void InsertTableBodies(xmlDoc* doc) {
    // The walk goes on into the changed table, so a table nested in one of its cells gets its
    // tbody too.
    for (xmlNode* n = xmlDocGetRootElement(doc); n; n = dom::NextInOrder(n, nullptr)) {
        if (!dom::IsElement(n) || !dom::HasName(n, "table"))
            continue;
        xmlNode* firstRow = n->children;
        while (firstRow && !(dom::IsElement(firstRow) && dom::HasName(firstRow, "tr")))
            firstRow = firstRow->next;
        if (!firstRow)
            continue;
        xmlNode* tbody =
            xmlNewDocNode(doc, nullptr, reinterpret_cast<const xmlChar*>("tbody"), nullptr);
        xmlAddPrevSibling(firstRow, tbody);
        // Text and comments between the rows move along, and the first other element ends the run:
        // thead, tr, tr, tfoot becomes thead, tbody with both rows, tfoot.
        for (xmlNode* c = firstRow; c;) {
            // Read before the move: unlinking clears c->next, and xmlAddChild may merge a text
            // node into the one before it and free it.
            xmlNode* next = c->next;
            if (dom::IsElement(c) && !dom::HasName(c, "tr"))
                break;
            xmlUnlinkNode(c);
            xmlAddChild(tbody, c);
            c = next;
        }
    }
}

} // namespace

std::unique_ptr<CDomDocument> CDomDocument::ParseGbk(std::string_view gbkHtml) {
    return ParseUtf8(platform::GbkToUtf8(gbkHtml));
}

std::unique_ptr<CDomDocument> CDomDocument::ParseUtf8(std::string_view utf8Html) {
    xmlDoc* doc = htmlReadMemory(utf8Html.data(), static_cast<int>(utf8Html.size()), nullptr,
                                 "UTF-8", kParseOptions);
    if (!doc)
        return nullptr;
    // A document without any element counts as a failed parse, and is freed here because no
    // CDomDocument has taken it over.
    if (!xmlDocGetRootElement(doc)) {
        xmlFreeDoc(doc);
        return nullptr;
    }
    // The tree is UTF-8 and the page is served as UTF-8: the document says so, also to the
    // fragment parser of SetInnerHtml.
    htmlSetMetaEncoding(doc, reinterpret_cast<const xmlChar*>("UTF-8"));
    // The document owns this string and xmlFreeDoc releases it, so the old one is freed and the
    // new one comes from xmlStrdup.
    xmlFree(const_cast<xmlChar*>(doc->encoding));
    doc->encoding = xmlStrdup(reinterpret_cast<const xmlChar*>("UTF-8"));
    InsertTableBodies(doc);
    return std::unique_ptr<CDomDocument>(new CDomDocument(doc));
}

// A new document has never been shown: it must be loaded, not patched.
CDomDocument::CDomDocument(xmlDoc* doc) : doc_(doc), reload_(true) {}

// Nodes outside the tree are not reached by xmlFreeDoc and are freed one by one. They go first,
// because freeing a node looks at its document's string dictionary.
CDomDocument::~CDomDocument() {
    for (xmlNode* node : detached_)
        xmlFreeNode(node);
    xmlFreeDoc(doc_);
}

CDomNode CDomDocument::DocumentElement() {
    return {this, xmlDocGetRootElement(doc_)};
}

CDomNode CDomDocument::Body() {
    for (xmlNode* n = FirstElementInOrder(doc_); n; n = dom::NextInOrder(n, nullptr)) {
        if (dom::IsElement(n) && dom::HasName(n, "body"))
            return {this, n};
    }
    return {};
}

CDomNode CDomDocument::GetElementById(const CStr& id) {
    const std::string wanted = id.ToUtf8();
    for (xmlNode* n = FirstElementInOrder(doc_); n; n = dom::NextInOrder(n, nullptr)) {
        // The test for the attribute comes first because AttributeUtf8 gives "" for a missing id
        // too: a search for "" would otherwise match elements that have none.
        if (dom::IsElement(n) && xmlHasProp(n, reinterpret_cast<const xmlChar*>("id")) &&
            dom::AttributeUtf8(n, "id") == wanted)
            return {this, n};
    }
    return {};
}

std::vector<CDomNode> CDomDocument::All() {
    std::vector<CDomNode> all;
    for (xmlNode* n = FirstElementInOrder(doc_); n; n = dom::NextInOrder(n, nullptr)) {
        if (dom::IsElement(n))
            all.emplace_back(this, n);
    }
    return all;
}

int CDomDocument::ElementCount() {
    int count = 0;
    for (xmlNode* n = FirstElementInOrder(doc_); n; n = dom::NextInOrder(n, nullptr))
        count += dom::IsElement(n);
    return count;
}

// Counts down at elements only: with index 2 the elements met see 2, 1 and 0, and the third is
// returned. An index past the end gives an empty node.
CDomNode CDomDocument::ElementAt(int index) {
    if (index < 0)
        return {};
    for (xmlNode* n = FirstElementInOrder(doc_); n; n = dom::NextInOrder(n, nullptr)) {
        if (dom::IsElement(n) && index-- == 0)
            return {this, n};
    }
    return {};
}

// The inverse of ElementAt, -1 for a node that the walk over the elements does not meet.
int CDomDocument::IndexOf(CDomNode element) {
    int index = 0;
    for (xmlNode* n = FirstElementInOrder(doc_); n; n = dom::NextInOrder(n, nullptr)) {
        if (!dom::IsElement(n))
            continue;
        if (n == element.Raw())
            return index;
        ++index;
    }
    return -1;
}

std::string CDomDocument::SerializeHtml() {
    // The last size plus an eighth is reserved, so a page that grew a little needs no
    // reallocation: after 80000 bytes, 90000.
    std::string html = dom::SerializeHtml(doc_, serializedSize_ + serializedSize_ / 8);
    serializedSize_ = html.size();
    // A fresh page shows no edits; its selection is still to be made.
    reload_ = false;
    // The edits are in the returned HTML already; sent as patches they would be applied twice.
    patches_.clear();
    selectionChanged_ = selectionEnd_ > selectionStart_;
    return html;
}

CDomNode CDomDocument::CreateElement(const char* tag) {
    xmlNode* element = xmlNewDocNode(doc_, nullptr, reinterpret_cast<const xmlChar*>(tag), nullptr);
    if (!element)
        throw CDomError("element cannot be made");
    // The new element has no parent, so the document must keep track of it until it is inserted.
    NoteDetached(element);
    return {this, element};
}

// The way out for edits that cannot be patched. The patches so far go because the reload brings
// their results, and while reload_ is set the other Note methods record none.
void CDomDocument::NoteStructure() {
    ++version_;
    numbersValid_ = false;
    reload_ = true;
    patches_.clear();
}

// Climbs to the top of the node's tree. A created or removed element ends at a null parent, not at
// the document, and no patch can name it.
bool CDomDocument::Shown(const xmlNode* node) const {
    for (; node; node = node->parent) {
        if (node->type == XML_HTML_DOCUMENT_NODE || node->type == XML_DOCUMENT_NODE)
            return node == reinterpret_cast<const xmlNode*>(doc_);
    }
    return false;
}

// Each element keeps its number + 1 in the node's application field: renumbering after an
// insert or a removal is then one walk, with no table to rebuild.
int CDomDocument::NumberOf(const xmlNode* element) {
    // Numbers are recounted only when asked for after a change, so a run of attribute edits costs
    // one walk. The first element stores 1 and is returned as 0, the same index ElementAt takes.
    if (!numbersValid_) {
        intptr_t number = 0;
        for (xmlNode* n = FirstElementInOrder(doc_); n; n = dom::NextInOrder(n, nullptr)) {
            if (dom::IsElement(n))
                n->_private = reinterpret_cast<void*>(++number);
        }
        numbersValid_ = true;
    }
    // A node outside the page may hold a number from before: only those in it count.
    if (!dom::IsElement(element) || !Shown(element))
        return -1;
    return static_cast<int>(reinterpret_cast<intptr_t>(element->_private)) - 1;
}

void CDomDocument::RecordPatch(DomPatch patch) {
    if (patch.element >= 0)
        patches_.push_back(std::move(patch));
}

// May be called after the children are replaced: they come after the element in document order, so
// its own number stays the same.
void CDomDocument::NoteText(xmlNode* element, const std::string& utf8, bool hadElements) {
    ++version_;
    if (reload_ || !Shown(element))
        return;
    DomPatch patch;
    patch.kind = DomPatch::kText;
    patch.element = NumberOf(element);
    patch.value = utf8;
    RecordPatch(std::move(patch));
    // Lost child elements move up all that follow: if element 5 had three element descendants, the
    // former 9 is now 6.
    if (hadElements)
        numbersValid_ = false;
}

void CDomDocument::NoteAttribute(xmlNode* element, DomPatch::Kind kind, const char* name,
                                 const std::string& utf8) {
    ++version_; // a display (or style) change changes what text is searched
    if (reload_ || !Shown(element))
        return;
    DomPatch patch;
    patch.kind = kind;
    patch.element = NumberOf(element);
    patch.name = name;
    patch.value = utf8;
    RecordPatch(std::move(patch));
}

// Must be called while the child is still linked: both its number and its parent are read from the
// tree.
void CDomDocument::NoteRemove(xmlNode* child) {
    ++version_;
    if (reload_ || !Shown(child))
        return;
    if (dom::IsElement(child)) {
        DomPatch patch;
        patch.kind = DomPatch::kRemove;
        patch.element = NumberOf(child);
        RecordPatch(std::move(patch));
    } else if (xmlNode* parent = child->parent; dom::IsElement(parent)) {
        // Text between elements has no number: the parent's content is sent again.
        DomPatch clear;
        clear.kind = DomPatch::kText;
        clear.element = NumberOf(parent);
        DomPatch refill;
        refill.kind = DomPatch::kInsert;
        refill.element = clear.element;
        // The parent's other children are written out in order. If one cannot be, neither patch is
        // recorded and the page is reloaded.
        for (xmlNode* c = parent->children; c; c = c->next) {
            if (c != child && !dom::SerializeNode(c, refill.value)) {
                NoteStructure();
                return;
            }
        }
        // First empties the parent, then fills it again. Emptying does not change the parent's
        // number, so both patches can use it.
        RecordPatch(std::move(clear));
        RecordPatch(std::move(refill));
    }
    numbersValid_ = false;
}

// Must be called before the node is linked in, so that the numbers are those of the page the patch
// will meet.
void CDomDocument::NoteInsert(xmlNode* parent, xmlNode* node, xmlNode* reference) {
    ++version_;
    if (reload_ || !Shown(parent))
        return;
    DomPatch patch;
    patch.kind = DomPatch::kInsert;
    patch.element = NumberOf(parent);
    // The first element from the reference on: text before it goes in before it as well.
    while (reference && !dom::IsElement(reference))
        reference = reference->next;
    patch.before = reference ? NumberOf(reference) : -1;
    if (!dom::SerializeNode(node, patch.value)) {
        NoteStructure();
        return;
    }
    RecordPatch(std::move(patch));
    // An element put in shifts the numbers of the elements after it.
    numbersValid_ = false;
}

// Hands over what has gathered and starts afresh, so a change is reported once. The selection
// patch comes last, after the edits it has to fit, and is sent along with a reload too.
DomChanges CDomDocument::TakeChanges() {
    DomChanges changes;
    changes.reload = reload_;
    if (!reload_)
        changes.patches = std::move(patches_);
    if (selectionChanged_)
        changes.patches.push_back(SelectionPatch());
    reload_ = false;
    patches_.clear();
    selectionChanged_ = false;
    return changes;
}
