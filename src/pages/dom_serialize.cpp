// The page as HTML, written straight into one string. The bytes are those libxml2's HTML
// serializer writes for a document declared UTF-8 (unformatted), without its buffer copies
// and its per-attribute and per-text allocations. A document this writer would not write
// byte for byte the same (another encoding, namespaces, processing instructions) is left to
// libxml2.
#include "pages/dom_internal.h"

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/encoding.h>
#include <libxml/parserInternals.h>
#include <libxml/uri.h>

#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dom {
namespace {

std::string_view Name(const xmlChar* name) {
    return name ? std::string_view(reinterpret_cast<const char*>(name)) : std::string_view();
}

bool SameName(const xmlChar* name, const char* lowerName) {
    return name && xmlStrcasecmp(name, reinterpret_cast<const xmlChar*>(lowerName)) == 0;
}

bool IsBlank(xmlChar c) {
    return c == 0x20 || c == 0x09 || c == 0x0A || c == 0x0D;
}

// Whether libxml2 writes the document as UTF-8, the only encoding the writer below writes.
bool DeclaredUtf8(xmlDoc* doc) {
    const xmlChar* encoding = htmlGetMetaEncoding(doc);
    return encoding &&
           xmlParseCharEncoding(reinterpret_cast<const char*>(encoding)) == XML_CHAR_ENCODING_UTF8;
}

class HtmlWriter {
public:
    explicit HtmlWriter(std::string& out) : out_(out) {}

    // False when the document holds what this writer does not write as libxml2 does
    // (namespaces, processing instructions); the output is then incomplete.
    bool Document(xmlDoc* doc) {
        if (doc->intSubset)
            Doctype(doc->intSubset);
        if (!doc->children) {
            out_ += '\n';
            return true;
        }
        for (xmlNode* n = doc->children; n; n = n->next) {
            if (!Subtree(n))
                return false;
        }
        out_ += '\n';
        return true;
    }

    // One node and its subtree, as Document writes it there.
    bool Node(xmlNode* node) { return Subtree(node); }

private:
    void Doctype(const xmlDtd* dtd) {
        out_ += "<!DOCTYPE ";
        out_ += Name(dtd->name);
        if (dtd->ExternalID) {
            out_ += " PUBLIC ";
            Quoted(Name(dtd->ExternalID));
            if (dtd->SystemID) {
                out_ += ' ';
                Quoted(Name(dtd->SystemID));
            }
        } else if (dtd->SystemID && Name(dtd->SystemID) != "about:legacy-compat") {
            out_ += " SYSTEM ";
            Quoted(Name(dtd->SystemID));
        }
        out_ += ">\n";
    }

    // A node and everything below it, depth first without recursion. `rawText` holds, for
    // every element open, whether its text is written as it is.
    bool Subtree(xmlNode* root) {
        rawText_.clear();
        xmlNode* cur = root;
        for (;;) {
            bool descend = false;
            switch (cur->type) {
            case XML_ELEMENT_NODE:
                if (cur->ns || cur->nsDef)
                    return false;
                descend = StartTag(cur);
                break;
            case XML_TEXT_NODE:
                if (cur->content) {
                    const bool raw =
                        cur->name == xmlStringTextNoenc || (!rawText_.empty() && rawText_.back());
                    if (raw)
                        out_ += Name(cur->content);
                    else
                        Escaped(cur->content, false);
                }
                break;
            case XML_COMMENT_NODE:
                if (cur->content) {
                    out_ += "<!--";
                    out_ += Name(cur->content);
                    out_ += "-->";
                }
                break;
            case XML_ENTITY_REF_NODE:
                out_ += '&';
                out_ += Name(cur->name);
                out_ += ';';
                break;
            case XML_CDATA_SECTION_NODE:
                if (cur->content)
                    out_ += Name(cur->content);
                break;
            case XML_PI_NODE:
                return false;
            default:
                break;
            }
            if (descend) {
                cur = cur->children;
                continue;
            }
            // Up to the next node, closing the elements left on the way.
            if (foreign_)
                return false;
            for (;;) {
                if (cur == root)
                    return true;
                if (cur->next) {
                    cur = cur->next;
                    break;
                }
                cur = cur->parent;
                EndTag(cur);
                rawText_.pop_back();
            }
        }
    }

    // Writes the start tag; true when the children follow (and then the end tag).
    bool StartTag(const xmlNode* element) {
        const ElementKind& kind = Element(element);
        const htmlElemDesc* info = kind.info;
        out_ += '<';
        out_ += Name(element->name);
        for (const xmlAttr* a = element->properties; a; a = a->next)
            Attribute(a);
        if (foreign_)
            return false;
        if (info && info->empty) {
            out_ += '>';
            return false;
        }
        if (!element->children) {
            const std::string_view name = info ? std::string_view(info->name) : "";
            if (info && info->saveEndTag && name != "html" && name != "body") {
                out_ += '>';
            } else {
                out_ += "></";
                out_ += Name(element->name);
                out_ += '>';
            }
            return false;
        }
        out_ += '>';
        rawText_.push_back(kind.rawText);
        return true;
    }

    void EndTag(const xmlNode* element) {
        out_ += "</";
        out_ += Name(element->name);
        out_ += '>';
    }

    void Attribute(const xmlAttr* a) {
        if (a->ns)
            foreign_ = true;
        out_ += ' ';
        out_ += Name(a->name);
        const AttributeKind kind = AttributeOf(a->name);
        if (!a->children || kind.boolean)
            return;
        value_.clear();
        bool any = false;
        for (const xmlNode* c = a->children; c; c = c->next) {
            if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content) {
                EscapedInto(value_, c->content, true);
                any = true;
            } else if (c->type == XML_ENTITY_REF_NODE) {
                value_ += '&';
                value_ += Name(c->name);
                value_ += ';';
                any = true;
            }
        }
        if (!any) {
            out_ += "=\"\"";
            return;
        }
        out_ += '=';
        // Addresses are written URI-escaped, from their first non-blank.
        const bool uri =
            a->parent &&
            (SameName(a->name, "href") || SameName(a->name, "action") || SameName(a->name, "src") ||
             (SameName(a->name, "name") && SameName(a->parent->name, "a")));
        if (uri) {
            size_t start = 0;
            while (start < value_.size() && IsBlank(static_cast<xmlChar>(value_[start])))
                ++start;
            xmlChar* escaped =
                xmlURIEscapeStr(reinterpret_cast<const xmlChar*>(value_.c_str() + start),
                                reinterpret_cast<const xmlChar*>("@/:=?;#%&,+<>"));
            if (escaped) {
                Quoted(Name(escaped));
                xmlFree(escaped);
                return;
            }
        }
        Quoted(value_);
    }

    // In double quotes; in single ones when the value holds a double but no single quote;
    // with both, double quotes and each double quote as &quot;.
    void Quoted(std::string_view value) {
        const bool doubleQuote = value.find('"') != std::string_view::npos;
        if (doubleQuote && value.find('\'') == std::string_view::npos) {
            out_ += '\'';
            out_ += value;
            out_ += '\'';
            return;
        }
        out_ += '"';
        if (!doubleQuote) {
            out_ += value;
        } else {
            for (char c : value) {
                if (c == '"')
                    out_ += "&quot;";
                else
                    out_ += c;
            }
        }
        out_ += '"';
    }

    void Escaped(const xmlChar* text, bool attribute) { EscapedInto(out_, text, attribute); }

    // Text with <, > and & as entities. Bytes of other characters stay, control characters
    // other than tab, line feed and carriage return are dropped. In attribute values a
    // comment ("<!-- ... -->", a server-side include) and "&{ ... }" stay as they are.
    static void EscapedInto(std::string& out, const xmlChar* text, bool attribute) {
        const char* cur = reinterpret_cast<const char*>(text);
        for (;;) {
            // The bytes that stand as they are, in one piece.
            const char* plain = cur;
            while (IsPlain(static_cast<unsigned char>(*cur)))
                ++cur;
            out.append(plain, static_cast<size_t>(cur - plain));
            const char c = *cur;
            if (c == 0)
                return;
            if (c == '<') {
                const char* end = attribute && std::strncmp(cur, "<!--", 4) == 0
                                      ? std::strstr(cur, "-->")
                                      : nullptr;
                if (end) {
                    out.append(cur, static_cast<size_t>(end + 3 - cur));
                    cur = end + 3;
                    continue;
                }
                out += "&lt;";
            } else if (c == '>') {
                out += "&gt;";
            } else if (c == '&') {
                const char* close = attribute && cur[1] == '{' ? std::strchr(cur, '}') : nullptr;
                if (close) {
                    out.append(cur, static_cast<size_t>(close + 1 - cur));
                    cur = close + 1;
                    continue;
                }
                out += "&amp;";
            }
            ++cur; // a control character is dropped
        }
    }

    static bool IsPlain(unsigned char c) {
        return c >= 0x20 ? c != '<' && c != '>' && c != '&' : c == '\n' || c == '\t' || c == '\r';
    }

    // What the writer needs to know of an element or attribute name, looked up once per name.
    struct ElementKind {
        const htmlElemDesc* info;
        bool rawText; // script, style: their text is written as it is
        bool anchor;
    };
    struct AttributeKind {
        bool boolean; // written without a value
        bool address; // href, action, src: URI-escaped
        bool name;    // URI-escaped on an anchor
    };

    const ElementKind& Element(const xmlNode* element) {
        auto found = elements_.find(Name(element->name));
        if (found == elements_.end()) {
            const ElementKind kind{htmlTagLookup(element->name),
                                   SameName(element->name, "script") ||
                                       SameName(element->name, "style"),
                                   SameName(element->name, "a")};
            found = elements_.emplace(Name(element->name), kind).first;
        }
        return found->second;
    }

    AttributeKind AttributeOf(const xmlChar* name) {
        auto found = attributes_.find(Name(name));
        if (found == attributes_.end()) {
            const AttributeKind kind{htmlIsBooleanAttr(name) != 0,
                                     SameName(name, "href") || SameName(name, "action") ||
                                         SameName(name, "src"),
                                     SameName(name, "name")};
            found = attributes_.emplace(Name(name), kind).first;
        }
        return found->second;
    }

    std::string& out_;
    std::string value_; // an attribute's value, before quoting
    std::vector<bool> rawText_;
    bool foreign_ = false; // an attribute in a namespace was met
    // Keyed by the names in the tree, which outlive the writer.
    std::unordered_map<std::string_view, ElementKind> elements_;
    std::unordered_map<std::string_view, AttributeKind> attributes_;
};

} // namespace

bool SerializeNode(xmlNode* node, std::string& out) {
    return node->doc && DeclaredUtf8(node->doc) && HtmlWriter(out).Node(node);
}

std::string SerializeHtml(xmlDoc* doc, size_t sizeHint) {
    std::string html;
    if (DeclaredUtf8(doc)) {
        html.reserve(sizeHint);
        if (HtmlWriter(html).Document(doc))
            return html;
    }
    xmlChar* buffer = nullptr;
    int size = 0;
    htmlDocDumpMemoryFormat(doc, &buffer, &size, 0);
    html.assign(buffer ? reinterpret_cast<const char*>(buffer) : "", buffer ? size : 0);
    xmlFree(buffer);
    return html;
}

} // namespace dom
