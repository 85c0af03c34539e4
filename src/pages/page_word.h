#pragma once

#include "data/word_record.h"
#include "pages/page_document.h"

// The word page "WORDPAGE.htm": the eleven fields of one word's record and its related words
// as rows of word links.
class CPageWord : public CPageDocument {
public:
    static constexpr int kFields = 11;
    static constexpr int kLinksPerRow = 16;

    int GetMenuId() const override { return menu::kWordPage; }
    CStr GetPageName() const override { return "WORDPAGE.htm"; }
    // Asks the container for the word "啊".
    bool OnDocumentReady() override;
    // Writes a record of at least eleven items; field texts are shown as text, never markup.
    void ShowRecord(const WordRecord& record);

private:
    void WriteFields(const WordRecord& record);
    CDomNode ResetLinkTable();
    void WriteLinkRows(CDomNode tbody, const WordRecord& record);
};
