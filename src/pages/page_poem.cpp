/*
 * Turns the scripture's word records into nine chapters of lines, eight words to a line. When the
 * document is ready in scripture mode, ArrangeVerses loads the records and sorts them into
 * verseSlots by the position number each one carries; only then does BuildScripture write the
 * catalog and the chapters from those slots. Because loading comes first, a failed read is
 * reported through Fail before any element is touched.
 */
#include "pages/page_poem.h"

#include "platform/bounded_file.h"
#include "platform/paths.h"

CPagePoem::CPagePoem() = default;

const CStr& CPagePoem::ChapterTitle(int chapter) {
    static const CStr titles[kChapters] = {
        CStr::FromUtf8("一、自然、运动"), CStr::FromUtf8("二、植物、动物"),
        CStr::FromUtf8("三、人类、生理"), CStr::FromUtf8("四、动作、行为"),
        CStr::FromUtf8("五、思想、文化"), CStr::FromUtf8("六、生活、生产"),
        CStr::FromUtf8("七、历史、战争"), CStr::FromUtf8("八、社会、活动"),
        CStr::FromUtf8("九、特殊")};
    static const CStr none;
    return chapter >= 0 && chapter < kChapters ? titles[chapter] : none;
}

// Slots lie chapter by chapter: chapter 2, slot 3 is index 2 * 8 + 3 = 19. Neither argument is
// range-checked here.
const CStrList& CPagePoem::VerseSlot(int chapter, int slot) const {
    return verseSlots[static_cast<size_t>(chapter * kSlots + slot)];
}

// Position 3641 gives v = 3025, so chapter 2 and r = 25: verse 3, slot 1. An r of 800 or more is
// refused, as its verse would reach 100; on false *place is left untouched.
bool CPagePoem::DecodePosition(int position, VersePlace* place) {
    const int v = position - 616;
    const int chapter = v / 1000 - 1;
    const int r = v % 1000;
    // Positions below 1616 (and the zero records of a short file) have no place.
    if (v < 1000 || chapter >= kChapters || r / 8 >= kVerseCapacity)
        return false;
    *place = {chapter, r / 8, r % 8};
    return true;
}

bool CPagePoem::OnDocumentReady() {
    if (pageMode == PageMode::kScripture)
        BuildScripture(kRecordsUsed);
    return false;
}

bool CPagePoem::ArrangeVerses(int count) {
    platform::FileFault fault = platform::FileFault::None;
    if (!words.LoadScripture(&fault)) {
        Fail(platform::DataPath(datafile::kScripture) + " cannot be read" +
             platform::FileFaultDetail(fault) + "; the page " + GetPageName().ToUtf8() +
             " is not built");
        return false;
    }
    for (CStrList& slot : verseSlots)
        slot.Init(0, kVerseCapacity);
    const CFixedArray<WordLink>& records = words.Scripture();
    for (int i = 0; i < count && i < records.Count(); ++i) {
        const CStr record = KeyText(records.At(i).head);
        VersePlace place;
        if (record.Length() < 4 || !DecodePosition(KeyText(records.At(i).next).ToInt(), &place))
            continue;
        CStrList& list = verseSlots[static_cast<size_t>(place.chapter * kSlots + place.slot)];
        if (list.Count() < place.verse + 1)
            list.SetCount(place.verse + 1); // places in between stay empty
        // Of two records with the same position, the later one wins.
        list.At(place.verse) = record;
    }
    return true;
}

bool CPagePoem::BuildScripture(int count) {
    if (!document || !ArrangeVerses(count))
        return false;
    Guarded("build", [this] {
        CDomNode catalog = ElementById("catalog");
        for (int t = 0; t < kChapters; ++t) {
            CDomNode a = CloneLast(catalog, t + 1 < kChapters).FirstChild();
            a.SetInnerText(ChapterTitle(t));
            // Made from the same values as the section's id in WriteChapter, plus the "#", so the
            // link finds its chapter.
            a.SetHref(AnchorName("#", "aa", t, -1));
        }
        for (int t = 0; t < kChapters; ++t)
            WriteChapter(CloneLast(body, t + 1 < kChapters), t);
    });
    return false;
}

void CPagePoem::WriteChapter(CDomNode section, int t) {
    FindSibling(section.FirstChild(), "A", true).SetId(AnchorName("", "aa", t, -1));
    CDomNode title = FindSibling(section.FirstChild(), "DIV", true).LastChild().FirstChild();
    title.SetInnerText(ChapterTitle(t));
    title.SetHref(AnchorName("#", "aa", t, -1));
    // The first slot sets the number of lines: if it holds 5 entries and another slot 7, the last
    // two of that one are not written, while a shorter slot yields empty words.
    const int lines = VerseSlot(t, 0).Count();
    for (int v = 0; v < lines; ++v) {
        CDomNode span = CloneLast(section, v + 1 < lines).FirstChild();
        for (int s = 0; s < kSlots; ++s) {
            const CStrList& slot = VerseSlot(t, s);
            const CStr word = v < slot.Count() ? slot.At(v) : CStr();
            CDomNode a = span.FirstChild();
            a.SetInnerText(word);
            a.SetTitle(LinkTitle(word, words.CodesOfWord(word)));
            span = span.NextSibling();
        }
    }
}
