/*
 * Dumps a document through libxml2 and compares that text with the DOM's own serialization,
 * skipping a document without a root element.
 */
#include "libxml_html.h"

#include "require.h"

#include <libxml/HTMLtree.h>

namespace fuzz {

std::string LibxmlHtml(CDomDocument& doc) {
    xmlChar* buffer = nullptr;
    int size = 0;
    htmlDocDumpMemoryFormat(doc.DocumentElement().Raw()->doc, &buffer, &size, 0);
    // A failed dump leaves the buffer null, giving an empty string.
    std::string html(buffer ? reinterpret_cast<const char*>(buffer) : "",
                     buffer ? static_cast<size_t>(size) : 0);
    xmlFree(buffer);
    return html;
}

void RequireLibxmlSerialization(CDomDocument& doc) {
    if (doc.DocumentElement().IsNull())
        return;
    const std::string reference = LibxmlHtml(doc);
    Require(doc.SerializeHtml() == reference, "our writer writes what libxml2 writes");
}

} // namespace fuzz
