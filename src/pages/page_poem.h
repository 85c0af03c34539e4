#pragma once

#include "pages/page_document.h"

#include <array>

// The scripture page "DTZHZCJ.htm": the verse text of CiJing.DAT, nine chapters of lines of
// eight words.
class CPagePoem : public CPageDocument {
public:
    static constexpr int kChapters = 9;
    static constexpr int kSlots = 8;
    static constexpr int kVerseCapacity = 100;
    static constexpr int kRecordsUsed = 4360;

    CPagePoem();

    int GetMenuId() const override { return menu::kScripturePage; }
    CStr GetPageName() const override { return "DTZHZCJ.htm"; }
    bool OnDocumentReady() override;
    bool BuildScripture(int count);

    // Where a position number puts a word; false for a place outside the nine chapters.
    struct VersePlace {
        int chapter;
        int verse;
        int slot;
    };
    static bool DecodePosition(int position, VersePlace* place);
    static const CStr& ChapterTitle(int chapter);

    const CStrList& VerseSlot(int chapter, int slot) const;

private:
    bool ArrangeVerses(int count);
    void WriteChapter(CDomNode section, int t);

    std::array<CStrList, kChapters * kSlots> verseSlots;
};
