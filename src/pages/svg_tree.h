#pragma once

#include "pages/dom.h"

#include <string>
#include <utility>
#include <vector>

// A small SVG element tree: the stroke pictures are built as one, then written into a page's
// DOM or as an SVG file of their own, so both show the same picture.
struct SvgElement {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text; // plain text content (UTF-8, as every value here), before the children
    std::vector<SvgElement> children;

    // A new last child; returns it (valid until the next child is added).
    SvgElement& Add(std::string childTag);
    // Sets an attribute (added in the order first set); returns this element.
    SvgElement& Set(const std::string& name, std::string value);
};

// `root` as a standalone SVG document (UTF-8, with the SVG namespace on the root).
std::string SvgFileText(const SvgElement& root);

// Appends `element` with its subtree as the last child of `parent`; returns the new node.
CDomNode AppendSvg(CDomNode parent, const SvgElement& element);
