/*
 * Sorts word records into groups by first level, second level and digit, then writes them into the
 * page as a catalog of links followed by one section per first level. A load reaches BuildPage()
 * through OnDocumentReady() when a count limit is set; the page mode decides whether the levels
 * come from word classes or formations. Grouping finishes before the DOM is touched, and the
 * writers read the groups back through Group(). Repeated parts are made with CloneLast(), so the
 * code depends on the order of children in the template.
 */
#include "pages/page_kind.h"

#include "platform/bounded_file.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace {

// Flattens the three indices into one array position, with digit varying fastest. Nothing is
// checked here, so codes read from the word table go through InGroups() first.
int GroupIndex(int first, int second, int digit) {
    return (first * CPageKind::kSecondLevels + second) * CPageKind::kDigits + digit;
}

// An empty group of this capacity; the storage of the last build is kept when it fits.
void SetUpGroup(CStrList& group, int capacity) {
    if (group.HasStorage() && group.Capacity() == capacity)
        group.Clear();
    else
        group.Init(0, capacity);
}

CStr Bracketed(const CStr& text) {
    CStr out("(");
    out.Append(text).Append(")");
    return out;
}

} // namespace

CPageKind::CPageKind() = default;

const CStrList& CPageKind::Group(int first, int second, int digit) const {
    static const CStrList none;
    // Before the first build there are no groups, and a shared empty list stands in so that a
    // reference can still be returned.
    return wordGroups ? (*wordGroups)[GroupIndex(first, second, digit)] : none;
}

void CPageKind::MakeGroups() {
    // Allocated once and kept for later builds; SetUpGroup() empties the lists.
    if (!wordGroups)
        wordGroups =
            std::make_unique<std::array<CStrList, kFirstLevels * kSecondLevels * kDigits>>();
}

// Class codes that decode outside the groups have no place on the page and are skipped.
bool CPageKind::InGroups(int first, int second, int digit) {
    // Without the upper bounds a bad code would land in another group: second equal to
    // kSecondLevels has the same index as second 0 of the next first level.
    return first >= 0 && first < kFirstLevels && second >= 0 && second < kSecondLevels &&
           digit >= 0 && digit < kUsedDigits;
}

bool CPageKind::OnDocumentReady() {
    // If the heading is missing, ElementById() throws out of this method and the build below does
    // not run.
    if (pageMode == PageMode::kByFormation)
        ElementById("heading").SetInnerText(CStr::FromUtf8(
            QCoreApplication::translate("CPageKind", "VARNEK构词模式").toStdString()));
    // With no count limit the page stays as the template has it, apart from labels and heading.
    if (countLimit > 0)
        BuildPage(countLimit);
    return false;
}

void CPageKind::GroupByClass(int count) {
    MakeGroups();
    // Groups whose levels have no name keep capacity 0; the named ones all get the same fixed
    // capacity.
    std::vector<int> capacity(wordGroups->size(), 0);
    for (int i = 0; i < std::min(majorNames.Count(), kFirstLevels); ++i) {
        for (int j = 0; j < std::min(minorNames[i].Count(), kSecondLevels); ++j) {
            for (int k = 0; k < kUsedDigits; ++k)
                capacity[GroupIndex(i, j, k)] = kClassGroupCapacity;
        }
    }
    for (size_t g = 0; g < wordGroups->size(); ++g)
        SetUpGroup((*wordGroups)[g], capacity[g]);
    for (int e = 0; e < count; ++e) {
        const int first = words.MajorOf(e), second = words.MinorOf(e);
        const int digit = words.ClassDigitOf(e);
        if (InGroups(first, second, digit))
            (*wordGroups)[GroupIndex(first, second, digit)].Add(words.RecordText(e));
    }
}

void CPageKind::GroupByFormation(int count) {
    MakeGroups();
    // Puts the formation names where the writers look for level names, so the code that builds the
    // page serves both modes. Every first level gets the same list of second levels.
    majorNames = formationNames;
    for (int i = 0; i < std::min(majorNames.Count(), kSlots); ++i)
        minorNames[i] = posNames;
    // Counts first and fills afterwards, so each list is set up with exactly the capacity it
    // needs. Both loops must use the same codes and the same InGroups() test, or the counts no
    // longer match what is added.
    std::vector<int> counted(wordGroups->size(), 0);
    for (int e = 0; e < count; ++e) {
        const int first = words.FormationOf(e), second = words.FormationSubOf(e);
        const int digit = words.ClassDigitOf(e);
        if (InGroups(first, second, digit))
            ++counted[GroupIndex(first, second, digit)];
    }
    for (size_t g = 0; g < wordGroups->size(); ++g)
        SetUpGroup((*wordGroups)[g], counted[g]);
    for (int e = 0; e < count; ++e) {
        const int first = words.FormationOf(e), second = words.FormationSubOf(e);
        const int digit = words.ClassDigitOf(e);
        if (InGroups(first, second, digit))
            (*wordGroups)[GroupIndex(first, second, digit)].Add(words.RecordText(e));
    }
}

bool CPageKind::BuildPage(int count) {
    if (!document)
        return false;
    std::string failed;
    platform::FileFault fault = platform::FileFault::None;
    // Has to succeed before grouping, which reads the levels and digits of the records.
    if (!words.LoadExtra(ExtraKind::kClassCodes, &failed, &fault)) {
        // Without the class codes there is nothing to group: the page stays as it is.
        Fail(failed + " cannot be read" + platform::FileFaultDetail(fault) + "; the page " +
             GetPageName().ToUtf8() + " is not built");
        return false;
    }
    // Keeps the record loops inside the table: a count of 5000 with 3000 words loaded becomes
    // 3000, and a negative one becomes 0.
    const int n = std::clamp(count, 0, words.Count());
    if (pageMode == PageMode::kByFormation)
        GroupByFormation(n);
    else
        GroupByClass(n);
    Guarded("build", [this] {
        CDomNode catalog = ElementById("catalog");
        catalog.SetStyleDisplay("");
        WriteCatalog(catalog);
        ElementById("large").SetStyleDisplay("");
        const int m = FirstLevels();
        // The last child of the body is the pattern for a section; it is copied while still
        // unfilled, and the last round makes no copy.
        for (int i = 0; i < m; ++i)
            WriteSection(CloneLast(body, i + 1 < m), i);
    });
    // The result is false after a complete build too; Failure() is what tells whether something
    // went wrong.
    return false;
}

int CPageKind::FirstLevels() const {
    // Names beyond the group table are cut off, so the indices the writers pass to Group() stay in
    // range.
    return std::min(majorNames.Count(), kFirstLevels);
}

int CPageKind::SecondLevels(int i) const {
    return std::min(minorNames[i].Count(), kSecondLevels);
}

// A link to the first level i: its name, pointing at the section.
void CPageKind::LinkFirstLevel(CDomNode a, int i) {
    a.SetInnerText(majorNames.At(i));
    // Must match the id WriteSection() sets: i = 2 gives "#aa2" here and "aa2" there.
    a.SetHref(AnchorName("#", "aa", i, -1));
}

void CPageKind::LinkSecondLevel(CDomNode a, int i, int j) {
    a.SetInnerText(minorNames[i].At(j));
    // Pairs with the id set in WriteSubSection(): i = 1, j = 3 gives "#ab23" for the id "ab23".
    a.SetHref(AnchorName("#", "ab", i, j));
}

// One row per first level: its name, then links to its second levels.
void CPageKind::WriteCatalog(CDomNode catalog) {
    const int m = FirstLevels();
    for (int i = 0; i < m; ++i) {
        // The row is copied before its second-level links are added, so the next row starts from
        // the bare pattern.
        CDomNode row = CloneLast(catalog, i + 1 < m);
        LinkFirstLevel(row.FirstChild().FirstChild(), i);
        const int n = SecondLevels(i);
        for (int j = 0; j < n; ++j)
            LinkSecondLevel(CloneLast(row, j + 1 < n).FirstChild(), i, j);
    }
}

void CPageKind::WriteSection(CDomNode section, int i) {
    CDomNode links = FindSibling(section.FirstChild(), "DIV", true);
    CDomNode first = links.FirstChild();
    // The target of the catalog's first-level links; the element after it carries the visible
    // link.
    first.FirstChild().SetId(AnchorName("", "aa", i, -1));
    LinkFirstLevel(first.NextSibling().FirstChild(), i);
    const int n = SecondLevels(i);
    for (int j = 0; j < n; ++j)
        LinkSecondLevel(CloneLast(links, j + 1 < n).FirstChild(), i, j);
    // The section's last child is the pattern for a subsection, just as the last child of links is
    // the pattern for a link.
    for (int j = 0; j < n; ++j)
        WriteSubSection(CloneLast(section, j + 1 < n), i, j);
}

void CPageKind::WriteSubSection(CDomNode small, int i, int j) {
    CDomNode s1 = FindSibling(small.FirstChild(), "SPAN", true);
    s1.FirstChild().SetId(AnchorName("", "ab", i, j));
    CDomNode s2 = s1.NextSibling();
    LinkFirstLevel(s2.FirstChild(), i);
    CDomNode s3 = s2.NextSibling();
    CDomNode a = s3.FirstChild();
    LinkSecondLevel(a, i, j);
    // The bracketed name goes into the node right after the link, and only when grouping by class.
    if (pageMode == PageMode::kByClass)
        a.NextSibling().SetInnerText(Bracketed(MinorPosName(i, j)));
    WriteWords(small.LastChild(), i, j);
}

// Each word gets a link of the template's form, <span><a id="tx" title="...">word</a> </span>,
// made directly before the template's own link, which stays last and untouched ("……") unless
// the last word of the ninth digit group takes it: the page a copy of the untouched link for
// every word but that one gives.
void CPageKind::WriteWords(CDomNode list, int i, int j) {
    static const CStr linkId("tx");
    static const CStr blank(" ");
    // New items go in before this element, so it remains the last child and one lookup is enough.
    CDomNode spare = list.LastChild();
    for (int k = 0; k < kUsedDigits; ++k) {
        const CStrList& group = Group(i, j, k);
        for (int m = 0; m < group.Count(); ++m) {
            // False for just one word, the last of the last digit group. If that group holds three
            // words, two are inserted and the third takes the spare link; if it is empty, the
            // spare stays as it was.
            const bool more = k + 1 < kUsedDigits || m + 1 < group.Count();
            const CStr& rec = group.At(m);
            // A record alternates two-byte characters and codes: "AAaaBBbb" gives the word "AABB"
            // and the codes "aabb".
            const CStr word = CStr::Concat(rec.Mid(0, 2), rec.Mid(4, 2));
            const CStr codes = CStr::Concat(rec.Mid(2, 2), rec.Mid(6, 2));
            CDomNode a;
            if (more) {
                CDomNode item = list.InsertElement("span", spare);
                a = item.AppendElement("a");
                a.SetId(linkId);
                a.SetTitle(LinkTitle(word, codes));
                a.SetInnerText(word);
                // The blank also separates the words in the body text that FindText() searches, so
                // a match cannot run from the end of one word into the next.
                item.AppendText(blank);
            } else {
                a = spare.FirstChild();
                a.SetInnerText(word);
                a.SetTitle(LinkTitle(word, codes));
            }
        }
    }
}
