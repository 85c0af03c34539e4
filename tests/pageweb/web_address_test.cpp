#include "pageweb/web_address.h"

#include "fixture.h"

#include <gtest/gtest.h>

namespace {

using pageweb::ResAddress;

TEST(WebAddress, PageAndHelpAddressesParseBack) {
    const QUrl page = pageweb::PageUrl(QStringLiteral("DTFFTab.htm"), 3);
    EXPECT_EQ(page.toString(), QStringLiteral("res://quorin/23/DTFFTab.htm?view=3"));
    const auto parsedPage = pageweb::ParseResUrl(page);
    ASSERT_TRUE(parsedPage);
    EXPECT_EQ(parsedPage->kind, ResAddress::kPage);
    EXPECT_EQ(parsedPage->name, QStringLiteral("DTFFTab.htm"));
    EXPECT_EQ(parsedPage->view, 3);

    const auto help = pageweb::ParseResUrl(pageweb::HelpUrl(QStringLiteral("QUORIN.htm")));
    ASSERT_TRUE(help);
    EXPECT_EQ(help->kind, ResAddress::kHelp);
    EXPECT_EQ(help->name, QStringLiteral("QUORIN.htm"));

    // A help link relative to a page document lands among the help files.
    const QUrl relative = page.resolved(QUrl(QStringLiteral("../help/QUORIN1X.htm")));
    const auto resolved = pageweb::ParseResUrl(relative);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->kind, ResAddress::kHelp);
    EXPECT_EQ(resolved->name, QStringLiteral("QUORIN1X.htm"));
}

TEST(WebAddress, RefusesWhatIsNotOneOfOurDocuments) {
    const char* refused[] = {
        "res://quorin/help/",                  // no name
        "res://quorin/help/..",                // the folder above
        "res://quorin/help/%2E%2E",            // the same, encoded
        "res://quorin/help/..%2FCiBiao.DAT",   // an encoded separator
        "res://quorin/help/a%5Cb.htm",         // a backslash
        "res://quorin/help/sub/QUORIN.htm",    // a sub-folder
        "res://quorin/help/a%00b.htm",         // a NUL
        "res://quorin/other/QUORIN.htm",       // another folder
        "res://quorin/QUORIN.htm",             // no folder
        "res://elsewhere/help/QUORIN.htm",     // another host
        "file:///quorin/help/QUORIN.htm",      // another scheme
        "res://quorin/23/DTFFTab.htm",         // a page without its view
        "res://quorin/23/DTFFTab.htm?view=x",  // a view that is no number
        "res://quorin/23/DTFFTab.htm?view=-1", // nor a negative one
        "res://quorin/23/..?view=1",           // a page name that leaves the folder
    };
    for (const char* url : refused)
        EXPECT_FALSE(pageweb::ParseResUrl(QUrl(QString::fromLatin1(url)))) << url;
}

TEST(WebAddress, HelpFilesComeFromTheDataRootsHelpFolder) {
    FixtureRoot root;
    const auto path = pageweb::HelpFilePath(QStringLiteral("QUORIN.htm"));
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, QString::fromStdString(root.Path() + "/Help/QUORIN.htm"));
    for (const char* name : {"", ".", "..", "../CiBiao.DAT", "a/b", "a\\b"})
        EXPECT_FALSE(pageweb::HelpFilePath(QString::fromLatin1(name))) << name;
}

TEST(WebAddress, SameDocumentIgnoresOnlyTheFragment) {
    const QUrl page = pageweb::PageUrl(QStringLiteral("DTFFTab.htm"), 0);
    EXPECT_TRUE(pageweb::SameDocument(page, page.resolved(QUrl(QStringLiteral("#aa3")))));
    EXPECT_FALSE(pageweb::SameDocument(page, pageweb::PageUrl(QStringLiteral("DTFFTab.htm"), 1)));
    EXPECT_FALSE(pageweb::SameDocument(page, pageweb::HelpUrl(QStringLiteral("DTFFTab.htm"))));
}

} // namespace
