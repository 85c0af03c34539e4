// Every page built from the bundled data set: complete, and served as the same element tree.
#include "page_test_util.h"

#include "fixture.h"
#include "pages/page_kind.h"
#include "pages/page_poem.h"

#include <gtest/gtest.h>

#include <filesystem>

// Builds three pages while QUORIN_DATA_ROOT points at the bundled set. The formation page's links
// are counted against the word table, then each page is serialized, parsed back and compared by
// its element signature.
TEST(BundledPages, BuildCompletelyAndRoundTrip) {
    const std::string bundled = BundledRoot();
    if (!std::filesystem::exists(bundled + "/CiBiao.DAT"))
        GTEST_SKIP() << "no bundled data in " << bundled;
    setenv("QUORIN_DATA_ROOT", bundled.c_str(), 1);
    {
        // By formation nothing is dropped: every entry with a code in the model is a link.
        CPageKind formation;
        formation.SetPageMode(PageMode::kByFormation);
        formation.SetCountLimit(CWordTable::kEntries);
        ASSERT_TRUE(formation.LoadTemplate());
        CWordTable& words = formation.Words();
        int placed = 0;
        // An entry counts as placed with a formation of 0 to 23, a sub of 0 to 9 and a class digit
        // of 0 to 8; one value outside its range leaves it out of the expected links.
        for (int e = 0; e < words.Count(); ++e) {
            const int sub = words.FormationSubOf(e), digit = words.ClassDigitOf(e);
            placed += words.FormationOf(e) >= 0 && words.FormationOf(e) < 24 && sub >= 0 &&
                      sub < 10 && digit >= 0 && digit < 9;
        }
        const std::vector<std::string> links = WordLinkTexts(*formation.Document());
        // Links reading "……" stand for no entry, so they are taken off first: 10 links with 2 of
        // these must match 8 placed entries.
        const auto placeholders = std::count(links.begin(), links.end(), "……");
        EXPECT_EQ(static_cast<int>(links.size() - placeholders), placed);

        CPageKind byClass;
        byClass.SetCountLimit(CWordTable::kEntries);
        CPagePoem poem;
        poem.SetPageMode(PageMode::kScripture);
        for (CPageDocument* page : std::vector<CPageDocument*>{&formation, &byClass, &poem}) {
            ASSERT_TRUE(page->LoadTemplate());
            auto shown = CDomDocument::ParseUtf8(page->SerializeHtml());
            ASSERT_TRUE(shown);
            EXPECT_EQ(ElementSignature(*shown), ElementSignature(*page->Document()));
        }
        const std::vector<std::string> verse = WordLinkTexts(*poem.Document());
        EXPECT_GT(verse.size(), 4000u);
    }
    unsetenv("QUORIN_DATA_ROOT");
}
