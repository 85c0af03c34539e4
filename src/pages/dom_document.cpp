#include "pages/dom.h"
#include "pages/dom_internal.h"

#include "platform/gbk.h"

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>

#include <unordered_map>

namespace {

constexpr int kParseOptions = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING;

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
        for (xmlNode* c = firstRow; c;) {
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
    if (!xmlDocGetRootElement(doc)) {
        xmlFreeDoc(doc);
        return nullptr;
    }
    // The tree is UTF-8 and the page is served as UTF-8: the document says so, also to the
    // fragment parser of SetInnerHtml.
    htmlSetMetaEncoding(doc, reinterpret_cast<const xmlChar*>("UTF-8"));
    xmlFree(const_cast<xmlChar*>(doc->encoding));
    doc->encoding = xmlStrdup(reinterpret_cast<const xmlChar*>("UTF-8"));
    InsertTableBodies(doc);
    return std::unique_ptr<CDomDocument>(new CDomDocument(doc));
}

// A new document has never been shown: it must be loaded, not patched.
CDomDocument::CDomDocument(xmlDoc* doc) : doc_(doc), reload_(true) {}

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

CDomNode CDomDocument::ElementAt(int index) {
    if (index < 0)
        return {};
    for (xmlNode* n = FirstElementInOrder(doc_); n; n = dom::NextInOrder(n, nullptr)) {
        if (dom::IsElement(n) && index-- == 0)
            return {this, n};
    }
    return {};
}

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
    std::string html = dom::SerializeHtml(doc_, serializedSize_ + serializedSize_ / 8);
    serializedSize_ = html.size();
    // A fresh page shows no edits; its selection is still to be made.
    reload_ = false;
    patches_.clear();
    selectionChanged_ = selectionEnd_ > selectionStart_;
    return html;
}

void CDomDocument::NoteStructure() {
    ++version_;
    reload_ = true;
    patches_.clear();
}

void CDomDocument::NoteText(xmlNode* element, const std::string& utf8) {
    ++version_;
    if (reload_)
        return;
    DomPatch patch;
    patch.kind = DomPatch::kText;
    patch.value = utf8;
    patches_.emplace_back(element, std::move(patch));
}

void CDomDocument::NoteAttribute(xmlNode* element, DomPatch::Kind kind, const char* name,
                                 const std::string& utf8) {
    ++version_; // a display (or style) change changes what text is searched
    if (reload_)
        return;
    DomPatch patch;
    patch.kind = kind;
    patch.name = name;
    patch.value = utf8;
    patches_.emplace_back(element, std::move(patch));
}

DomChanges CDomDocument::TakeChanges() {
    DomChanges changes;
    changes.reload = reload_;
    if (!reload_ && !patches_.empty()) {
        std::unordered_map<const xmlNode*, int> numbers;
        int index = 0;
        for (xmlNode* n = FirstElementInOrder(doc_); n; n = dom::NextInOrder(n, nullptr)) {
            if (dom::IsElement(n))
                numbers.emplace(n, index++);
        }
        for (auto& [node, patch] : patches_) {
            auto it = numbers.find(node);
            if (it == numbers.end())
                continue; // a node outside the page
            patch.element = it->second;
            changes.patches.push_back(std::move(patch));
        }
    }
    if (selectionChanged_)
        changes.patches.push_back(SelectionPatch());
    reload_ = false;
    patches_.clear();
    selectionChanged_ = false;
    return changes;
}
