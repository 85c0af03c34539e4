#include "pages/page_word.h"

#include "data/token_list.h"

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
    });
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
