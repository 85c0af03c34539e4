// Which language the interface speaks: the locale's as a Linux program reads it, unless the
// user chose one; the choice is kept in the settings.
#include "platform/qtcore/interface_language.h"
#include "platform/qtcore/settings.h"

#include <gtest/gtest.h>

namespace {

using platform::Language;
using platform::LanguageChoice;

// One row: the locale's languages in order of preference, and the language the interface should
// take from them.
struct LocaleCase {
    QStringList uiLanguages;
    Language expected;
};

// The list is read from the front, and the first entry that is English or Chinese decides: fr-FR,
// zh-CN, en gives Chinese although English is there too. Region, script and encoding do not
// matter. When neither language is named, as with C, POSIX, de-DE alone or an empty list, the
// result is Chinese.
TEST(InterfaceLanguage, FollowsTheFirstLocaleLanguageItSpeaks) {
    const LocaleCase cases[] = {
        {{QStringLiteral("en-US"), QStringLiteral("en")}, Language::kEnglish},
        {{QStringLiteral("en_GB.UTF-8")}, Language::kEnglish},
        {{QStringLiteral("zh-CN"), QStringLiteral("zh")}, Language::kChinese},
        {{QStringLiteral("zh-Hant-TW")}, Language::kChinese},
        {{QStringLiteral("C")}, Language::kChinese},
        {{QStringLiteral("POSIX")}, Language::kChinese},
        {{}, Language::kChinese},
        // LANGUAGE=de:en: German is not spoken, the next one is.
        {{QStringLiteral("de-DE"), QStringLiteral("de"), QStringLiteral("en")}, Language::kEnglish},
        {{QStringLiteral("fr-FR"), QStringLiteral("zh-CN"), QStringLiteral("en")},
         Language::kChinese},
        {{QStringLiteral("de-DE")}, Language::kChinese},
    };
    for (const LocaleCase& c : cases)
        EXPECT_EQ(platform::LanguageOfLocale(c.uiLanguages), c.expected)
            << c.uiLanguages.join(QLatin1Char(',')).toStdString();
}

TEST(InterfaceLanguage, AChoiceOverridesTheLocale) {
    const QStringList english = {QStringLiteral("en-US")};
    const QStringList chinese = {QStringLiteral("zh-CN")};
    // Only kSystem looks at the list. Each of the other two choices is paired with a locale of the
    // opposite language, so a choice that was ignored would show.
    EXPECT_EQ(platform::LanguageFor(LanguageChoice::kSystem, english), Language::kEnglish);
    EXPECT_EQ(platform::LanguageFor(LanguageChoice::kSystem, chinese), Language::kChinese);
    EXPECT_EQ(platform::LanguageFor(LanguageChoice::kChinese, english), Language::kChinese);
    EXPECT_EQ(platform::LanguageFor(LanguageChoice::kEnglish, chinese), Language::kEnglish);
}

TEST(InterfaceLanguage, TheChoiceIsKeptInTheSettingsAndAnUnknownOneFollowsTheLocale) {
    // Needs settings in which no choice has been stored yet, so it has to come before the writes
    // below.
    EXPECT_EQ(platform::StoredLanguageChoice(), LanguageChoice::kSystem);
    // kSystem comes last so that it is stored over kChinese: going back to the locale must replace
    // an earlier choice.
    for (const LanguageChoice choice :
         {LanguageChoice::kEnglish, LanguageChoice::kChinese, LanguageChoice::kSystem}) {
        ASSERT_TRUE(platform::StoreLanguageChoice(choice));
        EXPECT_EQ(platform::StoredLanguageChoice(), choice);
    }
    // Goes around StoreLanguageChoice to put in a text that stands for no choice; it reads as
    // kSystem, just as an absent setting does.
    ASSERT_TRUE(platform::WriteSetting(QStringLiteral("InterfaceLanguage"), QStringLiteral("xx")));
    EXPECT_EQ(platform::StoredLanguageChoice(), LanguageChoice::kSystem);
}

} // namespace
