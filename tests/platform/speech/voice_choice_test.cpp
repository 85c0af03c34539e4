// The Mandarin voice is the one that reads latin as pinyin, whatever the order of the list.
#include "platform/speech/voice_choice.h"

#include <gtest/gtest.h>

namespace {

const QString kEnglish = QStringLiteral("English (Great Britain)");
const QString kCantonese = QStringLiteral("Chinese (Cantonese)");
const QString kLatinAsEnglish = QStringLiteral("Chinese (Mandarin, latin as English)");
// The test adds "+Annie" to this name and the one above to form variants, which share the whole
// base name and differ only in what follows it.
const QString kLatinAsPinyin = QStringLiteral("Chinese (Mandarin, latin as Pinyin)");

struct Case {
    const char* what;
    QList<speech::VoiceOffer> voices;
    // Index into voices, or -1 when none of them is Mandarin.
    int chosen;
};

TEST(VoiceChoice, PrefersTheVoiceThatReadsLatinAsPinyin) {
    // Read together, the rows give a ranking. The plain pinyin voice wins over its "+Annie"
    // variant (index 3, not 2) and over a Chinese locale's voice listed earlier (1, not 0). A
    // voice reading latin as English is taken when nothing better is offered. The locale alone is
    // not enough: Cantonese and Hakka are turned down even when they carry the Chinese one.
    // Entries with only a name leave the locale at its default.
    const Case cases[] = {
        {"espeak-ng's order", {{kEnglish}, {kCantonese}, {kLatinAsEnglish}, {kLatinAsPinyin}}, 3},
        {"pinyin first", {{kLatinAsPinyin}, {kLatinAsEnglish}}, 0},
        {"variants of the pinyin voice come after it",
         {{kLatinAsEnglish + QStringLiteral("+Annie")},
          {kLatinAsEnglish},
          {kLatinAsPinyin + QStringLiteral("+Annie")},
          {kLatinAsPinyin}},
         3},
        {"only latin as English: it still reads the characters",
         {{kEnglish}, {kLatinAsEnglish}},
         1},
        {"a Chinese locale's voice of any name",
         {{kEnglish}, {QStringLiteral("Ting-Ting"), QLocale::Chinese}},
         1},
        {"Mandarin by its code", {{kEnglish}, {QStringLiteral("cmn-latn-pinyin")}}, 1},
        {"Cantonese and Hakka in the Chinese locale are no Mandarin",
         {{kCantonese, QLocale::Chinese}, {QStringLiteral("Hakka Chinese"), QLocale::Chinese}},
         -1},
        {"the pinyin voice before a Chinese locale's voice",
         {{QStringLiteral("Ting-Ting"), QLocale::Chinese}, {kLatinAsPinyin}},
         1},
        {"no Chinese voice", {{kEnglish}, {QStringLiteral("German")}}, -1},
        {"no voice at all", {}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(speech::ChooseMandarinVoice(c.voices), c.chosen) << c.what;
}

} // namespace
