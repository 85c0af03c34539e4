#pragma once

// What the page tests look at: element sequences, word links and texts of a CDomDocument.

#include "pages/dom.h"

#include <memory>
#include <string>
#include <vector>

// Parses UTF-8 markup written in a test; the document must exist.
std::unique_ptr<CDomDocument> ParseTestPage(const std::string& utf8Html);

// One line per element in document order: "TAG#id.class".
std::vector<std::string> ElementSignature(CDomDocument& document);

// The UTF-8 texts of the word links (A elements with id "tx"), in document order.
std::vector<std::string> WordLinkTexts(CDomDocument& document);

// The UTF-8 texts of the elements with this tag, in document order.
std::vector<std::string> TextsOfTag(CDomDocument& document, const char* tag);

// Applies patches to `shown` as the page view's script applies them to the browser's copy of
// a page (in order, each numbering the elements as the page then stands). False when one does
// not fit the page.
bool ReplayPatches(CDomDocument& shown, const std::vector<DomPatch>& patches);

std::string Utf8(const CStr& text);
CStr G(const char* utf8); // GBK text of a UTF-8 literal
