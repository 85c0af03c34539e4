/*
 * Turns a CDomDocument into plain strings that tests can compare, and replays patches on a second
 * copy of a page. The readers walk the elements in document order and convert their text to UTF-8.
 * ReplayPatches looks up each patch's element in the page as the earlier patches left it, so the
 * order of the list matters. Inserted markup goes through InsertMarkup, which parses it with
 * libxml2 and copies the nodes across.
 */
#include "page_test_util.h"

#include <libxml/HTMLparser.h>

#include <gtest/gtest.h>

std::unique_ptr<CDomDocument> ParseTestPage(const std::string& utf8Html) {
    std::unique_ptr<CDomDocument> document = CDomDocument::ParseUtf8(utf8Html);
    EXPECT_TRUE(document);
    return document;
}

std::vector<std::string> ElementSignature(CDomDocument& document) {
    std::vector<std::string> out;
    for (const CDomNode& e : document.All()) {
        std::string line = Utf8(e.TagName());
        // An element without id or class gives just its tag, such as DIV.
        if (!e.Id().IsEmpty())
            line += "#" + Utf8(e.Id());
        if (!e.ClassName().IsEmpty())
            line += "." + Utf8(e.ClassName());
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> WordLinkTexts(CDomDocument& document) {
    std::vector<std::string> out;
    for (const CDomNode& e : document.All()) {
        if (e.TagName() == "A" && e.Id() == "tx")
            out.push_back(Utf8(e.InnerText()));
    }
    return out;
}

std::vector<std::string> TextsOfTag(CDomDocument& document, const char* tag) {
    std::vector<std::string> out;
    for (const CDomNode& e : document.All()) {
        if (e.TagName() == tag)
            out.push_back(Utf8(e.InnerText()));
    }
    return out;
}

std::string Utf8(const CStr& text) {
    return text.ToUtf8();
}
CStr G(const char* utf8) {
    return CStr::FromUtf8(utf8);
}

namespace {

// Parsed markup of our own, its nodes copied into `target`'s document before `before`
// (null: at the end of `parent`).
bool InsertMarkup(CDomNode parent, CDomNode before, const std::string& markup) {
    // The div gives the markup's top nodes, bare text included, one known parent to copy from.
    const std::string page = "<html><body><div>" + markup + "</div></body></html>";
    xmlDoc* fragment = htmlReadMemory(page.data(), static_cast<int>(page.size()), nullptr, "UTF-8",
                                      HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
    if (!fragment)
        return false;
    xmlNode* div = xmlDocGetRootElement(fragment);
    // Goes down to the first child, or else on to the next sibling, and so meets the wrapper
    // before any div inside the markup.
    while (div && !(div->type == XML_ELEMENT_NODE &&
                    xmlStrEqual(div->name, reinterpret_cast<const xmlChar*>("div"))))
        div = div->children ? div->children : div->next;
    for (xmlNode* c = div ? div->children : nullptr; c; c = c->next) {
        // The copy is deep and belongs to the target's document, so it outlives the fragment freed
        // below. Putting each one before the same node keeps their order: A then B before X gives
        // A B X.
        xmlNode* copy = xmlDocCopyNode(c, parent.Raw()->doc, 1);
        if (before)
            xmlAddPrevSibling(before.Raw(), copy);
        else
            xmlAddChild(parent.Raw(), copy);
    }
    xmlFreeDoc(fragment);
    return true;
}

} // namespace

bool ReplayPatches(CDomDocument& shown, const std::vector<DomPatch>& patches) {
    for (const DomPatch& p : patches) {
        // This kind needs no element, so it is passed over before the lookup, where a miss ends
        // the replay.
        if (p.kind == DomPatch::kClearSelection)
            continue;
        CDomNode el = shown.ElementAt(p.element);
        if (!el)
            return false;
        switch (p.kind) {
        case DomPatch::kText:
            el.SetInnerText(CStr::FromUtf8(p.value));
            break;
        case DomPatch::kClass:
        case DomPatch::kAttribute:
            el.SetAttribute(p.name.c_str(), CStr::FromUtf8(p.value));
            break;
        case DomPatch::kDisplay:
            el.SetStyleDisplay(CStr::FromUtf8(p.value));
            break;
        case DomPatch::kRemove:
            el.ParentNode().RemoveChild(el);
            break;
        case DomPatch::kInsert: {
            CDomNode before = p.before >= 0 ? shown.ElementAt(p.before) : CDomNode();
            // The reference node must be a direct child of el; a negative number means the end of
            // el.
            if (p.before >= 0 && (!before || !(before.ParentNode() == el)))
                return false;
            if (!InsertMarkup(el, before, p.value))
                return false;
            break;
        }
        case DomPatch::kSelect:
        case DomPatch::kClearSelection:
            break;
        }
    }
    return true;
}
