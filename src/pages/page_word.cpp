#include "pages/page_word.h"

#include "data/token_list.h"
#include "pages/stroke_svg.h"

#include <QCoreApplication>
#include <string>
#include <utility>
#include <vector>

bool CPageWord::OnDocumentReady() {
    PageLinkNotify(CStr::FromUtf8("啊"));
    return false;
}

void CPageWord::ShowRecord(const WordRecord& record) {
    if (!document || record.Count() < kFields)
        return;
    Guarded("record", [this, &record] {
        WriteFields(record);
        WriteLinkRows(ResetLinkTable(), record);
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
    std::vector<CharStrokes> shown;
    CStr previous;
    for (int at : {0, 2}) {
        const CStr c = word.Mid(at, 2);
        if (c.Length() != 2 || c.Byte(0) < 0x81 || c == previous)
            continue;
        previous = c;
        if (std::optional<CharStrokes> s = Strokes().Find(c))
            shown.push_back(std::move(*s));
    }
    if (shown.empty())
        return;
    CDomNode main = ElementById("main");
    CDomNode block = main.ParentNode().InsertElement("div", main);
    block.SetId(kStrokesId);
    block.SetClassName("bsBlock");
    static const CStr replay =
        CStr::FromUtf8(QCoreApplication::translate("CPageWord", "点击再写一遍").toStdString());
    for (size_t k = 0; k < shown.size(); ++k) {
        const std::string prefix = "bs" + std::to_string(k);
        CDomNode figure = block.AppendElement("div");
        figure.SetClassName("bsChar");
        CDomNode label = figure.AppendElement("label");
        label.SetClassName("bsPlay");
        label.SetTitle(replay);
        CDomNode toggle = label.AppendElement("input");
        toggle.SetAttribute("type", "checkbox");
        toggle.SetClassName("bsReplay");
        AppendSvg(label, strokes::AnimationPicture(shown[k], prefix, kAnimationPx));
        AppendSvg(figure, strokes::StepsPicture(shown[k], prefix, kStepColumns, kStepPx, false));
    }
}

// Field texts come from the data files: they are shown as text, never read as markup.
void CPageWord::WriteFields(const WordRecord& record) {
    CDomNode row = ElementById("main").FirstChild().FirstChild();
    for (int r = 0; r < kFields; ++r) {
        row.LastChild().SetInnerText(record.At(r));
        row = row.NextSibling();
    }
}

// Leaves one row of one cell, whose link takes the new words' titles afresh.
CDomNode CPageWord::ResetLinkTable() {
    CDomNode tbody = ElementById("list").FirstChild();
    CDomNode row0 = tbody.FirstChild();
    while (CDomNode extra = row0.NextSibling())
        tbody.RemoveChild(extra);
    CDomNode cell0 = row0.FirstChild();
    while (CDomNode extra = cell0.NextSibling())
        row0.RemoveChild(extra);
    cell0.FirstChild().SetTitle("");
    return tbody;
}

void CPageWord::WriteLinkRows(CDomNode tbody, const WordRecord& record) {
    const int count = record.Count();
    for (int i = kFields; i < count; ++i) {
        CDomNode row = CloneLast(tbody, i + 1 < count);
        CTokenList tokens(kLinksPerRow, " ");
        tokens.Split(record.At(i));
        const int n = tokens.Count();
        for (int t = 0; t < n; ++t) {
            CDomNode a = CloneLast(row, t + 1 < n).FirstChild();
            a.SetInnerText(tokens.At(t));
            if (tokens.At(t) == Ellipsis())
                a.SetHref("");
        }
    }
}
