/*
 * Loads a page's GBK template into a DOM, lets the derived page build on it, and then edits that
 * DOM in response to commands, clicks and searches. Each successful load replaces the document and
 * body, fills the labels and runs OnDocumentReady(). DOM steps that fail throw CDomError, which
 * Guarded() turns into a logged message, and the first such message stays in failure_ until the
 * next load. The remaining helpers are building blocks for pages that grow by cloning template
 * elements.
 */
#include "pages/page_document.h"

#include "pages/page_labels.h"
#include "pages/page_log.h"

#include <QFile>

// The templates are compiled into this static library; a linker keeps their registration only
// when it is referenced. (Outside any namespace, as the resource macro requires.)
static void InitPageResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(pages);
        return true;
    }();
    (void)done;
}

namespace {

const CStr& WordLinkId() {
    static const CStr id("tx");
    return id;
}

// The first element after the subtree of n in document order.
CDomNode NextOutside(CDomNode n) {
    // Climbs until some ancestor has a following sibling; running out of parents gives a null
    // node, which ends the walks.
    for (; n; n = n.ParentNode()) {
        if (CDomNode sibling = n.NextSibling())
            return sibling;
    }
    return CDomNode();
}

CDomNode NextInOrder(CDomNode n) {
    CDomNode child = n.FirstChild();
    return child ? child : NextOutside(n);
}

} // namespace

int CountOfCommand(int id) {
    for (const cmd::Command* count : cmd::page::kCounts) {
        if (count->id == id)
            return count->entries;
    }
    return 0;
}

std::string PageTemplateBytes(const CStr& pageName) {
    // Must come before the open below, since the resource path can be found only once the
    // resources are registered.
    InitPageResources();
    if (pageName.IsEmpty())
        return std::string();
    QFile file(QStringLiteral(":/pages/") + QString::fromUtf8(pageName.ToUtf8()));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    return file.readAll().toStdString();
}

CPageDocument::CPageDocument() = default;
CPageDocument::~CPageDocument() = default;

bool CPageDocument::LoadTemplate() {
    return LoadDocument(PageTemplateBytes(GetPageName()));
}

bool CPageDocument::LoadDocument(std::string_view gbkHtml) {
    failure_.clear();
    std::unique_ptr<CDomDocument> fresh = CDomDocument::ParseGbk(gbkHtml);
    // The new tree is checked before anything is replaced, so after a failed parse the previous
    // document and body stay in use.
    if (!fresh || fresh->Body().IsNull()) {
        Fail("the page " + GetPageName().ToUtf8() + " cannot be read");
        return false;
    }
    // This destroys the previous document, so body has to be fetched again and node handles kept
    // from the old tree must not be used.
    document = std::move(fresh);
    body = document->Body();
    // The labels first: the builders clone labelled elements, and the page is served after.
    Guarded("page labels", [this] { FillPageLabels(GetPageName(), *document); });
    // Guarded separately from the labels: a failure there does not stop the set-up, and neither
    // failure makes the load return false.
    Guarded("page set-up", [this] { OnDocumentReady(); });
    return true;
}

bool CPageDocument::OnCommand(int id) {
    if (const int count = CountOfCommand(id)) {
        // Set before the reload, because OnDocumentReady() runs inside it and may read the limit,
        // as CPageKind does.
        countLimit = count;
        LoadTemplate();
        return true;
    }
    if (id == cmd::page::kHideTails || id == cmd::page::kShowTails) {
        ToggleTailCharacters(id == cmd::page::kShowTails);
        return true;
    }
    return false;
}

bool CPageDocument::OnClick(int element) {
    if (!document)
        return true;
    CDomNode src = document->ElementAt(element);
    if (src.IsNull() || src.TagName() != "A" || src.Id() != WordLinkId())
        return true;
    src.SetClassName("aStyle2");
    PageLinkNotify(src.InnerText());
    return false;
}

void CPageDocument::ToggleTailCharacters(bool show) {
    if (!document)
        return;
    static const CStr fillers = CStr::FromUtf8("　　");
    static const CStr dots = CStr::FromUtf8("……");
    static const CStr hidden = CStr::FromUtf8("？");
    // A walk in document order that, like a browser's live collection, never visits what a new
    // text has taken out: the step past a link is taken before its content is replaced.
    for (CDomNode a = document->DocumentElement(); a;) {
        if (a.TagName() != "A" || a.Id() != WordLinkId()) {
            a = NextInOrder(a);
            continue;
        }
        const CStr text = a.InnerText();
        if (text == fillers || text == dots) {
            a = NextInOrder(a);
            continue;
        }
        const CDomNode after = NextOutside(a);
        // The title keeps the full text from the first toggle on, so a shortened link can be
        // lengthened again: from title "ABCD", hiding shows "A？" and showing gives "AB".
        if (a.Title().IsEmpty())
            a.SetTitle(text);
        // Characters of the text, not bytes: the title may hold any character.
        const std::u16string title = dom::ToUtf16(a.Title());
        std::u16string shown = title.substr(0, 1);
        if (show && title.size() > 1) // an empty link (a place with no word) stays empty
            shown += title[1];
        CStr next = dom::FromUtf16(shown);
        if (!show)
            next.Append(hidden);
        a.SetInnerText(next);
        a = after;
    }
}

void CPageDocument::FindWordInPage(const CStr& word, const CStr& id) {
    if (!document)
        return;
    CDomTextRange range = document->CreateRange();
    bool found = false;
    // The first pass searches on from the current selection; the second drops the selection and
    // searches again from the top.
    for (int pass = 0; pass < 2 && !found; ++pass) {
        if (pass == 1) {
            document->EmptySelection();
            range = document->CreateRange();
        }
        for (;;) {
            // Steps past the current match, so a repeated search goes on to the next one: a
            // two-character word selected at 10 is left behind by starting at 12. The start keeps
            // rising, so the loop ends when FindText() fails.
            range.Move(2);
            found = range.FindText(word, 100000);
            if (!found || id.IsEmpty() || range.ParentElement().Id() == id)
                break;
        }
    }
    // Without a match the range is still collapsed where Move() left it, and SelectionPatch() then
    // clears the selection.
    range.Select();
}

std::string CPageDocument::SerializeHtml() {
    return document ? document->SerializeHtml() : "";
}

PageChanges CPageDocument::TakeChanges() {
    return document ? document->TakeChanges() : PageChanges{};
}

// Returns the original last child for the caller to fill and leaves an unfilled copy behind it for
// the next call. Passing more as true, true, false therefore yields three elements and no spare.
// The copy must be made before the element is filled.
CDomNode CPageDocument::CloneLast(CDomNode parent, bool more) {
    CDomNode last = parent.LastChild();
    if (more)
        parent.AppendChild(last.CloneNode(true));
    return last;
}

CDomNode CPageDocument::FindSibling(CDomNode node, const CStr& name, bool skipSelf) {
    CDomNode n = skipSelf ? node.NextSibling() : node;
    if (name.IsEmpty())
        return n;
    while (n && n.NodeName() != name)
        n = n.NextSibling();
    return n;
}

CStr CPageDocument::AnchorName(const CStr& prefix, const CStr& base, int i, int j) {
    // Pairs are packed into one number, distinct as long as j stays below 20: i = 3, j = 4 gives
    // 64. A negative j stands for the first level alone.
    const int number = j < 0 ? i : i * 20 + j;
    return CStr::Concat(CStr::Concat(prefix, base), CStr(std::to_string(number)));
}

CStr CPageDocument::LinkTitle(const CStr& word, const CStr& codes) const {
    if (word.IsEmpty())
        return CStr();
    const CStr second = word.Mid(2, 2);
    // Characters and codes are two bytes each, so Mid(2, 2) takes the second of either. For word
    // AB, if the entry for B continues with C, the title is "AB BC ....".
    const CharKey key = KeyOf(CStr::Concat(second, codes.Mid(2, 2)));
    const int i = words.IndexOf(key);
    // With no entry headed by the second character the chain ends: no continuation.
    const CStr next = i < words.Count() ? KeyChar(words.Links().At(i).next) : CStr();
    CStr title = word;
    title.Append(" ").Append(second).Append(next).Append(" ....");
    return title;
}

void CPageDocument::PageLinkNotify(const CStr& text) {
    if (linkNotify)
        linkNotify(text);
}

// Catches CDomError and nothing else. Changes made before the throw stay in the DOM.
bool CPageDocument::Guarded(const char* what, const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const CDomError& e) {
        Fail(std::string(what) + " of " + GetPageName().ToUtf8() + " abandoned: " + e.what());
        return false;
    }
}

void CPageDocument::Fail(const std::string& why) {
    qCWarning(lcPages, "%s", why.c_str());
    if (failure_.empty())
        failure_ = why;
}

// Throws rather than returning null, so call it from within Guarded(); OnDocumentReady() already
// runs there during a load.
CDomNode CPageDocument::ElementById(const char* id) {
    CDomNode node = document ? document->GetElementById(id) : CDomNode();
    if (node.IsNull())
        throw CDomError(std::string("no element with id ") + id);
    return node;
}
