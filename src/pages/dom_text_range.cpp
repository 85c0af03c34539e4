/*
 * Treats the readable text of a page as one long UTF-16 string, so that ranges, searches and the
 * selection are plain offsets into it. TextIndex() builds the string together with a table of
 * which text node supplied which stretch, and rebuilds both when version_ has moved on. A
 * CDomTextRange starts from the document's stored selection, moves or searches in the string, and
 * writes itself back through Select(). SelectionPatch() and TextPosition() translate between these
 * offsets and positions inside an element.
 */
#include "pages/dom.h"
#include "pages/dom_internal.h"
#include "platform/utf8.h"

#include <algorithm>
#include <unordered_map>

namespace {

bool SkipsText(const xmlNode* element) {
    return dom::HasName(element, "script") || dom::HasName(element, "style") ||
           dom::IsHidden(element);
}

std::string ContentUtf8(const xmlNode* node) {
    return node->content ? reinterpret_cast<const char*>(node->content) : "";
}

const xmlNode* ElementOf(const xmlNode* node) {
    while (node && !dom::IsElement(node))
        node = node->parent;
    return node;
}

int Depth(const xmlNode* node) {
    int depth = 0;
    for (; node; node = node->parent)
        ++depth;
    return depth;
}

// Levels the depths first, then climbs in step: with depths 5 and 3, a goes up twice before the
// comparison starts. Equal nodes come back as they are, so the result can be a text node, which is
// why ParentElement() passes it on to ElementOf().
const xmlNode* CommonAncestor(const xmlNode* a, const xmlNode* b) {
    int da = Depth(a), db = Depth(b);
    for (; da > db; --da)
        a = a->parent;
    for (; db > da; --db)
        b = b->parent;
    while (a != b) {
        a = a->parent;
        b = b->parent;
    }
    return a;
}

} // namespace

// The reference is to the cached member, so its contents change when a later call finds a new
// version_.
const CDomDocument::BodyTextIndex& CDomDocument::TextIndex() {
    if (indexVersion_ == version_)
        return index_;
    index_.segments.clear();
    index_.text.clear();
    xmlNode* body = Body().Raw();
    for (xmlNode* n = body ? body->children : nullptr; n;) {
        if (dom::IsElement(n) && SkipsText(n)) {
            n = dom::NextInOrder(n, body, true);
            continue;
        }
        if (dom::IsText(n)) {
            const std::u16string text = platform::Utf8ToUtf16(ContentUtf8(n));
            if (!text.empty()) {
                // The start is taken before the text is appended, so segments lie end to end in
                // rising order, as the binary searches require: "ab" and "cde" give {0, 2} and {2,
                // 3}.
                index_.segments.push_back(
                    {n, static_cast<int>(index_.text.size()), static_cast<int>(text.size())});
                index_.text += text;
            }
        }
        n = dom::NextInOrder(n, body);
    }
    indexVersion_ = version_;
    return index_;
}

CDomTextRange CDomDocument::CreateRange() {
    return {this, selectionStart_, selectionEnd_};
}

void CDomDocument::EmptySelection() {
    SetSelection(0, 0);
}

void CDomDocument::SetSelection(int start, int end) {
    selectionStart_ = start;
    selectionEnd_ = end;
    selectionChanged_ = true;
}

DomPatch CDomDocument::SelectionPatch() {
    DomPatch patch;
    patch.kind = DomPatch::kClearSelection;
    if (selectionEnd_ <= selectionStart_)
        return patch;
    CDomTextRange range(this, selectionStart_, selectionEnd_);
    const CDomNode parent = range.ParentElement();
    const BodyTextIndex& index = TextIndex();
    // Finds the first segment starting after the selection start; the one before it holds the
    // position. With starts 0, 4 and 9, position 5 finds 9 and steps back to 4.
    auto segment =
        std::upper_bound(index.segments.begin(), index.segments.end(), selectionStart_,
                         [](int position, const TextSegment& s) { return position < s.start; });
    if (parent.IsNull() || segment == index.segments.begin())
        return patch;
    --segment;
    // Offset within the element's whole text content, as the view counts it.
    int offset = 0;
    xmlNode* root = parent.Raw();
    // Counts text that TextIndex() leaves out as well, so this offset can differ from one in the
    // body text.
    for (xmlNode* n = root->children; n && n != segment->node; n = dom::NextInOrder(n, root)) {
        if (dom::IsText(n))
            offset += platform::Utf16Length(ContentUtf8(n));
    }
    patch.kind = DomPatch::kSelect;
    patch.element = IndexOf(parent);
    patch.start = offset + selectionStart_ - segment->start;
    patch.length = selectionEnd_ - selectionStart_;
    return patch;
}

int CDomDocument::TextPosition(CDomNode element, int offset) {
    const BodyTextIndex& index = TextIndex();
    std::unordered_map<const xmlNode*, const TextSegment*> segments;
    for (const TextSegment& segment : index.segments)
        segments.emplace(segment.node, &segment);
    xmlNode* root = element.Raw();
    if (!root)
        return 0;
    // The text node the offset falls in, or the last node of the element.
    xmlNode* at = root;
    for (xmlNode* n = root->children; n; n = dom::NextInOrder(n, root)) {
        at = n;
        if (!dom::IsText(n))
            continue;
        const int length = platform::Utf16Length(ContentUtf8(n));
        // An offset equal to the length stays at the end of this node. With texts of 3 and 4
        // units, offset 5 becomes 2 in the second.
        if (offset <= length) {
            if (auto it = segments.find(n); it != segments.end())
                return it->second->start + std::max(offset, 0);
            break;
        }
        offset -= length;
    }
    // Not a text of the body text: the next one that is.
    for (xmlNode* n = dom::NextInOrder(at, nullptr); n; n = dom::NextInOrder(n, nullptr)) {
        if (auto it = segments.find(n); it != segments.end())
            return it->second->start;
    }
    return static_cast<int>(index.text.size());
}

int CDomTextRange::Move(int count) {
    const int length = static_cast<int>(document_->TextIndex().text.size());
    const int from = std::clamp(start_, 0, length);
    start_ = std::clamp(from + count, 0, length);
    end_ = start_;
    // The distance really moved: from 9 in a text of 10, Move(2) returns 1.
    return start_ - from;
}

bool CDomTextRange::FindText(const CStr& text, int count) {
    const std::u16string needle = platform::Utf8ToUtf16(text.ToUtf8());
    const std::u16string& haystack = document_->TextIndex().text;
    if (needle.empty() || start_ < 0 || start_ > static_cast<int>(haystack.size()))
        return false;
    const size_t at = haystack.find(needle, static_cast<size_t>(start_));
    // The whole match must end within count units of the start; on failure the range keeps its old
    // ends.
    if (at == std::u16string::npos || at + needle.size() > static_cast<size_t>(start_) + count)
        return false;
    start_ = static_cast<int>(at);
    end_ = start_ + static_cast<int>(needle.size());
    return true;
}

CDomNode CDomTextRange::ParentElement() const {
    const auto& segments = document_->TextIndex().segments;
    auto segmentAt = [&](int position) -> const xmlNode* {
        auto it =
            std::upper_bound(segments.begin(), segments.end(), position,
                             [](int p, const CDomDocument::TextSegment& s) { return p < s.start; });
        if (it == segments.begin())
            return nullptr;
        --it;
        return position < it->start + it->length ? it->node : nullptr;
    };
    const xmlNode* first = segmentAt(start_);
    // The end is exclusive, so [3, 5) is looked up at 3 and 4; an empty range uses its start
    // twice.
    const xmlNode* last = segmentAt(end_ > start_ ? end_ - 1 : start_);
    if (!first || !last)
        return document_->Body();
    const xmlNode* element = ElementOf(CommonAncestor(first, last));
    return {document_, const_cast<xmlNode*>(element)};
}

void CDomTextRange::Select() {
    document_->SetSelection(start_, end_);
}
