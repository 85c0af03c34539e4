// The DOM parser and serializer: the input as a page (GBK and UTF-8) with a few edits the page
// builders make, driven by the second part. Our writer must give the very bytes libxml2's HTML
// serializer gives, before and after the edits; a failing step is a CDomError, nothing worse.
#include "fuzz_parts.h"
#include "libxml_html.h"
#include "require.h"

#include "pages/dom.h"

#include <libxml/tree.h>

#include <string>
#include <vector>

namespace {

using fuzz::Require;

std::string RawId(const CDomNode& e) {
    xmlChar* id = xmlGetProp(e.Raw(), reinterpret_cast<const xmlChar*>("id"));
    std::string utf8 = id ? reinterpret_cast<const char*>(id) : "";
    xmlFree(id);
    return utf8;
}

void ReadEverything(CDomDocument& doc) {
    const std::vector<CDomNode> all = doc.All();
    Require(static_cast<int>(all.size()) == doc.ElementCount(), "ElementCount counts All()");
    for (size_t i = 0; i < all.size() && i < 64; ++i) {
        const CDomNode& e = all[i];
        Require(doc.IndexOf(e) == static_cast<int>(i), "IndexOf is the place in All()");
        e.NodeName();
        e.ClassName();
        e.Title();
        e.Href();
        e.StyleDisplay();
        e.InnerText();
        // An id GBK can hold finds an element (one GBK cannot comes back with '?' in it).
        if (!e.Id().IsEmpty() && e.Id().ToUtf8() == RawId(e))
            Require(!doc.GetElementById(e.Id()).IsNull(), "an element's id finds an element");
    }
}

// One edit on element `target` (and `other`), as the page builders make them.
void Edit(CDomDocument& doc, unsigned char op, CDomNode target, CDomNode other) {
    static const CStr kText("天<b>&amp;\"x\"</b>");
    switch (op % 10) {
    case 0:
        target.SetInnerText(kText);
        break;
    case 1:
        target.SetClassName("style1");
        break;
    case 2:
        target.SetStyleDisplay(op & 0x80 ? "none" : "");
        break;
    case 3:
        target.SetAttribute("title", kText);
        break;
    case 4:
        other.AppendChild(target.CloneNode((op & 0x80) != 0));
        break;
    case 5:
        if (CDomNode parent = target.ParentNode())
            parent.RemoveChild(target);
        break;
    case 6:
        target.AppendElement("a").AppendText(kText);
        break;
    case 7:
        target.InsertElement("span", target.FirstChild());
        break;
    case 8: {
        CDomTextRange range = doc.CreateRange();
        if (range.FindText("x"))
            range.Select();
        range.ParentElement();
        break;
    }
    case 9:
        doc.TextPosition(target, op >> 4);
        break;
    }
}

void Fuzz(std::unique_ptr<CDomDocument> doc, std::string_view ops) {
    if (!doc)
        return;
    ReadEverything(*doc);
    fuzz::RequireLibxmlSerialization(*doc);
    for (size_t at = 0; at + 2 < ops.size(); at += 3) {
        // Deep clones of clones double the page: stop before it outgrows any real page.
        const int count = doc->ElementCount();
        if (count == 0 || count > 4000)
            break;
        const auto pick = [&](size_t k) {
            return doc->ElementAt(static_cast<unsigned char>(ops[k]) % count);
        };
        try {
            Edit(*doc, static_cast<unsigned char>(ops[at]), pick(at + 1), pick(at + 2));
        } catch (const CDomError&) {
            // A step the page could not make: the operation is abandoned, the page stays whole.
        }
        doc->TakeChanges();
    }
    ReadEverything(*doc);
    fuzz::RequireLibxmlSerialization(*doc);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> parts = fuzz::SplitParts(data, size, 2);
    Fuzz(CDomDocument::ParseGbk(parts[0]), parts[1]);
    Fuzz(CDomDocument::ParseUtf8(parts[0]), parts[1]);
    return 0;
}
