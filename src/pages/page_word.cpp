#include "pages/page_word.h"

#include "data/token_list.h"
#include "pages/stroke_svg.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The ids of character k's pictures begin with it.
std::string Prefix(size_t k) {
    return "bs" + std::to_string(k);
}

} // namespace

bool CPageWord::OnDocumentReady() {
    PageLinkNotify(CStr::FromUtf8("啊"));
    return false;
}

void CPageWord::ShowRecord(const WordRecord& record) {
    if (!document || record.Count() < kFields)
        return;
    Guarded("record", [this, &record] {
        WriteFields(record);
        WriteLinkRows(record);
        WriteStrokes(record.At(0));
    });
}

const StrokeTable& CPageWord::Strokes() {
    if (!strokes_) {
        strokes_.emplace();
        strokes_->Load(); // without the file the table stays empty: no strokes
    }
    return *strokes_;
}

// The head and the tail character of the word, each once, drawn stroke by stroke; a character
// the stroke table lacks is left out. Replaying is a click on the animation: the label turns
// its hidden checkbox, whose state switches the animation's name, and a new name restarts it.
// (The style sheet moves the pen in a few steps a stroke: each frame of a running animation is
// painted anew, and smooth motion made the next word's page several times slower to show.)
void CPageWord::WriteStrokes(const CStr& word) {
    if (CDomNode old = document->GetElementById(kStrokesId))
        old.ParentNode().RemoveChild(old);
    shown_.clear();
    CStr previous;
    for (int at : {0, 2}) {
        const CStr c = word.Mid(at, 2);
        if (c.Length() != 2 || c.Byte(0) < 0x81 || c == previous)
            continue;
        previous = c;
        if (std::optional<CharStrokes> s = Strokes().Find(c))
            shown_.push_back(std::move(*s));
    }
    if (shown_.empty())
        return;
    // Built apart and put in place at once: the shown page takes it as one change.
    CDomNode block = document->CreateElement("div");
    block.SetId(kStrokesId);
    block.SetClassName("bsBlock");
    static const CStr replay =
        CStr::FromUtf8(QCoreApplication::translate("CPageWord", "点击再写一遍").toStdString());
    for (size_t k = 0; k < shown_.size(); ++k) {
        CDomNode figure = block.AppendElement("div");
        figure.SetClassName("bsChar");
        CDomNode label = figure.AppendElement("label");
        label.SetClassName("bsPlay");
        label.SetTitle(replay);
        CDomNode toggle = label.AppendElement("input");
        toggle.SetAttribute("type", "checkbox");
        toggle.SetClassName("bsReplay");
        AppendSvg(label, strokes::AnimationPicture(shown_[k], kAnimationPx));
        figure.AppendChild(NewSteps(k));
    }
    // Below the record's table, so that its fields keep the page's width.
    CDomNode main = ElementById("main");
    main.ParentNode().InsertBefore(block, main.NextSibling());
}

// The numbered steps of character k behind their disclosure. Closed, it holds no picture:
// most readers never open it, and each word would otherwise send and build them all.
CDomNode CPageWord::NewSteps(size_t k) {
    static const CStr steps =
        CStr::FromUtf8(QCoreApplication::translate("CPageWord", "分步笔顺").toStdString());
    CDomNode more = document->CreateElement("details");
    more.SetClassName("bsMore");
    more.AppendElement("summary").AppendText(steps);
    if (stepsOpen_[k]) {
        more.SetAttribute("open", "");
        AppendSvg(more, strokes::StepsPicture(shown_[k], Prefix(k), kStepColumns, kStepPx));
    }
    return more;
}

// The browser opens or closes a disclosure itself; the page takes the new state as a new copy
// of it, with the steps or without, so that what it shows and ours never differ.
bool CPageWord::ToggleSteps(CDomNode clicked) {
    if (clicked.TagName() != "SUMMARY")
        return false;
    CDomNode more = clicked.ParentNode();
    if (more.IsNull() || more.ClassName() != "bsMore")
        return false;
    CDomNode figure = more.ParentNode();
    CDomNode block = document->GetElementById(kStrokesId);
    if (figure.IsNull() || block.IsNull() || figure.ParentNode() != block)
        return false;
    size_t k = 0;
    for (CDomNode f = block.FirstChild(); f && f != figure; f = f.NextSibling())
        ++k;
    if (k >= shown_.size())
        return false;
    stepsOpen_[k] = !stepsOpen_[k];
    figure.InsertBefore(NewSteps(k), more);
    figure.RemoveChild(more);
    return true;
}

bool CPageWord::OnClick(int element) {
    if (!document)
        return true;
    const CDomNode clicked = document->ElementAt(element);
    if (!clicked.IsNull() && ToggleSteps(clicked))
        return false;
    return CPageDocument::OnClick(element);
}

// Field texts come from the data files: they are shown as text, never read as markup.
// A field the next word shares (its part of speech, its class) is left as it stands: the
// shown page is sent only what differs.
void CPageWord::WriteFields(const WordRecord& record) {
    CDomNode row = ElementById("main").FirstChild().FirstChild();
    for (int r = 0; r < kFields; ++r) {
        CDomNode value = row.LastChild();
        const std::string text = record.At(r).ToUtf8();
        if (value.FirstChild() || value.InnerTextUtf8() != text)
            value.SetInnerTextUtf8(text);
        row = row.NextSibling();
    }
}

namespace {

// The attributes a word link carries: those of the template's link and what clicks, hiding
// tail characters and placeholders set.
constexpr const char* kLinkAttributes[] = {"id", "href", "class", "title", "style"};
constexpr int kHref = 1;
static_assert(std::string_view(kLinkAttributes[kHref]) == "href");

} // namespace

// What every link of a new record starts as: the first link once its title is emptied.
CPageWord::LinkLook CPageWord::LookOf(CDomNode link) {
    LinkLook look;
    look.text = link.InnerTextUtf8();
    for (size_t i = 0; i < std::size(kLinkAttributes); ++i) {
        if (link.HasAttribute(kLinkAttributes[i]))
            look.values[i] = link.AttributeUtf8(kLinkAttributes[i]);
    }
    return look;
}

// Compared and written in the tree's UTF-8: most links of the next word differ only in text.
bool CPageWord::ShowLink(CDomNode link, const LinkLook& look, const std::string* token) {
    for (size_t i = 0; i < std::size(kLinkAttributes); ++i) {
        if (!look.values[i] && link.HasAttribute(kLinkAttributes[i]))
            return false; // only a new copy loses it
    }
    static const std::string ellipsis = Ellipsis().ToUtf8();
    static const std::string none;
    for (size_t i = 0; i < std::size(kLinkAttributes); ++i) {
        if (!look.values[i])
            continue;
        const std::string& value =
            token && i == kHref && *token == ellipsis ? none : *look.values[i];
        if (!link.HasAttribute(kLinkAttributes[i]) ||
            link.AttributeUtf8(kLinkAttributes[i]) != value)
            link.SetAttributeUtf8(kLinkAttributes[i], value);
    }
    const std::string& text = token ? *token : look.text;
    if (link.InnerTextUtf8() != text)
        link.SetInnerTextUtf8(text);
    return true;
}

// A new cell as a copy of the first one, made up before it reaches the page.
CDomNode CPageWord::NewCell(CDomNode cell0, const LinkLook& look, const std::string* token) {
    CDomNode cell = cell0.CloneNode(true);
    ShowLink(cell.FirstChild(), look, token);
    return cell;
}

// Makes `row` show the tokens: its cells are reused, so a new word changes their texts in
// place; cells are added or taken away only where the count differs.
void CPageWord::FillRow(CDomNode row, CDomNode cell0, const LinkLook& look,
                        const std::vector<std::string>& tokens) {
    const size_t n = std::max<size_t>(1, tokens.size());
    CDomNode cell = row.FirstChild();
    for (size_t t = 0; t < n; ++t) {
        const std::string* token = tokens.empty() ? nullptr : &tokens[t];
        if (!cell) {
            row.AppendChild(NewCell(cell0, look, token));
            continue;
        }
        if (!ShowLink(cell.FirstChild(), look, token)) {
            row.InsertBefore(NewCell(cell0, look, token), cell);
            CDomNode old = cell;
            cell = cell.NextSibling();
            row.RemoveChild(old);
        } else {
            cell = cell.NextSibling();
        }
    }
    while (cell) {
        CDomNode extra = cell;
        cell = cell.NextSibling();
        row.RemoveChild(extra);
    }
}

// The lines of the record after its fields become rows of links, at most sixteen a row. What
// the page shows is that of the link table cut back to its first link and rebuilt from copies
// of it; the rows and cells already there are reused for it.
void CPageWord::WriteLinkRows(const WordRecord& record) {
    CDomNode tbody = ElementById("list").FirstChild();
    CDomNode row0 = tbody.FirstChild();
    CDomNode cell0 = row0.FirstChild();
    CDomNode link0 = cell0.FirstChild();
    if (!link0.HasAttribute("title") || !link0.Title().IsEmpty())
        link0.SetTitle(""); // the new words' titles are taken afresh
    const LinkLook look = LookOf(link0);
    const int lines = std::max(1, record.Count() - kFields);
    CDomNode row = row0;
    for (int r = 0; r < lines; ++r) {
        std::vector<std::string> tokens;
        if (kFields + r < record.Count()) {
            CTokenList split(kLinksPerRow, " ");
            split.Split(record.At(kFields + r));
            for (int t = 0; t < split.Count(); ++t)
                tokens.push_back(split.At(t).ToUtf8());
        }
        if (!row) {
            CDomNode added = row0.CloneNode(false);
            FillRow(added, cell0, look, tokens);
            tbody.AppendChild(added);
            continue;
        }
        FillRow(row, cell0, look, tokens);
        row = row.NextSibling();
    }
    while (row) {
        CDomNode extra = row;
        row = row.NextSibling();
        tbody.RemoveChild(extra);
    }
}
