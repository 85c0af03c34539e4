#pragma once

#include "data/stroke_table.h"
#include "data/word_record.h"
#include "pages/page_document.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The word page "WORDPAGE.htm": the eleven fields of one word's record and its related words
// as rows of word links; beside them the stroke order of the word's head and tail characters.
class CPageWord : public CPageDocument {
public:
    static constexpr int kFields = 11;
    static constexpr int kLinksPerRow = 16;
    // The element holding the stroke pictures, after the record's table; absent when no
    // character of the word has strokes.
    static constexpr const char* kStrokesId = "strokes";
    static constexpr int kAnimationPx = 88;
    static constexpr int kStepPx = 30;
    static constexpr int kStepColumns = 4;

    int GetMenuId() const override { return menu::kWordPage; }
    CStr GetPageName() const override { return "WORDPAGE.htm"; }
    // Asks the container for the word "啊".
    bool OnDocumentReady() override;
    // Writes a record of at least eleven items; field texts are shown as text, never markup.
    void ShowRecord(const WordRecord& record);
    // The stroke order the page shows; without this call it reads BiShun.DAT of the data root
    // at the first record. An empty table shows no strokes.
    void SetStrokes(StrokeTable table) { strokes_ = std::move(table); }
    // A click on the "分步笔顺" of a character opens or closes its numbered steps; the head's
    // and the tail's stay so for the next words.
    bool OnClick(int element) override;

private:
    void WriteStrokes(const CStr& word);
    CDomNode NewSteps(size_t k);
    bool ToggleSteps(CDomNode clicked);
    const StrokeTable& Strokes();

    void WriteFields(const WordRecord& record);

    // A word link's text and the values of its attributes (none: it has not that attribute),
    // in UTF-8.
    struct LinkLook {
        std::string text;
        std::array<std::optional<std::string>, 5> values;
    };
    static LinkLook LookOf(CDomNode link);
    // Makes `link` look as a copy of `look` showing `token` (null: the copy's own text); false
    // when the link carries an attribute the copy would not.
    static bool ShowLink(CDomNode link, const LinkLook& look, const std::string* token);
    static CDomNode NewCell(CDomNode cell0, const LinkLook& look, const std::string* token);
    static void FillRow(CDomNode row, CDomNode cell0, const LinkLook& look,
                        const std::vector<std::string>& tokens);
    void WriteLinkRows(const WordRecord& record);

    std::optional<StrokeTable> strokes_;
    // The characters drawn now, head first; whether the steps of each place are open.
    std::vector<CharStrokes> shown_;
    std::array<bool, 2> stepsOpen_{};
};
