#pragma once

// What libxml2's own HTML serializer writes for a document (unformatted): the reference our
// writer must match byte for byte.

#include "pages/dom.h"

#include <string>

namespace fuzz {

std::string LibxmlHtml(CDomDocument& doc);
// Aborts when the document's serialization is not libxml2's.
void RequireLibxmlSerialization(CDomDocument& doc);

} // namespace fuzz
