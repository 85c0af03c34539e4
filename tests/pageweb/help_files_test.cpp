#include "pages/dom.h"
#include "pageweb/web_address.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "platform/qtcore/interface_language.h"
#include "platform/utf8.h"

#include "fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The help files the home page opens, as shipped (and their English copies): UTF-8 declared
// as such, every link either a jump to an id of the same file or another help file that exists
// beside it.
TEST(HelpFiles, AreUtf8AndTheirLinksLeadSomewhere) {
    for (const std::string& folder : {BundledRoot() + "/Help/", BundledRoot() + "/Help/en/"})
        for (const char* name : {"QUORIN1X.htm", "QUORIN.htm"}) {
            SCOPED_TRACE(folder + name);
            const std::string html = ReadFile(folder + name);
            ASSERT_FALSE(html.empty());
            EXPECT_TRUE(platform::IsValidUtf8(html));
            EXPECT_NE(html.find("charset=utf-8"), std::string::npos);

            const std::unique_ptr<CDomDocument> document = CDomDocument::ParseUtf8(html);
            ASSERT_TRUE(document);
            int links = 0;
            for (CDomNode element : document->All()) {
                if (element.TagName() != "A")
                    continue;
                const std::string href = element.Href().ToUtf8();
                if (href.empty())
                    continue;
                ++links;
                if (href[0] == '#') {
                    EXPECT_FALSE(document->GetElementById(CStr::FromUtf8(href.substr(1))).IsNull())
                        << href;
                    continue;
                }
                const QUrl target = pageweb::HelpUrl(QString::fromLatin1(name))
                                        .resolved(QUrl(QString::fromStdString(href)));
                const auto address = pageweb::ParseResUrl(target);
                ASSERT_TRUE(address) << href;
                EXPECT_EQ(address->kind, pageweb::ResAddress::kHelp) << href;
                EXPECT_FALSE(ReadFile(folder + address->name.toStdString()).empty()) << href;
            }
            EXPECT_GT(links, 0);
        }
}

// An English interface opens the English copy of a help file where the data root has one,
// the Chinese file otherwise; a Chinese interface always the Chinese file.
TEST(HelpFiles, AnEnglishInterfaceTakesTheEnglishCopy) {
    const QString help = QString::fromStdString(platform::DataRoot()) + QStringLiteral("Help/");
    EXPECT_EQ(*pageweb::HelpFilePath(QStringLiteral("QUORIN.htm")),
              help + QStringLiteral("QUORIN.htm"));
    platform::SetInterfaceLanguage(platform::Language::kEnglish);
    EXPECT_EQ(*pageweb::HelpFilePath(QStringLiteral("QUORIN.htm")),
              help + QStringLiteral("en/QUORIN.htm"));
    EXPECT_EQ(*pageweb::HelpFilePath(QStringLiteral("missing.htm")),
              help + QStringLiteral("missing.htm"));
    platform::SetInterfaceLanguage(platform::Language::kChinese);
}

} // namespace
