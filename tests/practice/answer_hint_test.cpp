#include "practice/answer_hint.h"

#include <gtest/gtest.h>

namespace {

// A key as the table holds it: the GBK character in the low bytes, its code above.
CharKey Key(unsigned char b0, unsigned char b1, char c0, char c1) {
    return CharKey{b0} | CharKey{b1} << 8 | CharKey(static_cast<unsigned char>(c0)) << 16 |
           CharKey(static_cast<unsigned char>(c1)) << 24;
}

TEST(AnswerHint, AWrongLetterTellsTheWordTheCharacterItsPinyinAndTheLetterWanted) {
    const CharKey tian = Key(0xCC, 0xEC, 't', 'F'); // 天 tian
    struct Case {
        char typed;
        CharKey second;
        const char* expected;
    };
    const Case cases[] = {
        {'x', Key(0xB5, 0xD8, 'd', 'D'), "按了 x：「天地」的「地」di → d"},
        {'l', Key(0xC0, 0xB4, 'l', ':'), "按了 l：「天来」的「来」la → l"},
        // A code whose letter is upper case cannot be typed: said so, no letter offered.
        {'d', Key(0xB5, 0xD8, 'D', 'D'), "按了 d：「天地」的「地」Di → 无字母可键入"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hint::WrongLetter(c.typed, tian, c.second), c.expected);
    EXPECT_EQ(hint::NothingWaiting('q'), "按了 q：上半区没有等这个字母的词语");
    for (const std::string& prompt : {hint::SkimPrompt(), hint::TestPrompt()})
        EXPECT_EQ(prompt.find('\n'), std::string::npos);
}

// A translation gives its own wording, the pieces put where it puts their numbers: the word's
// character before the word, as English says it; a "%" typed stays a "%".
std::string English(const char* text) {
    const std::string written = text;
    if (written == "按了 %1：「%2」的「%3」%4 → %5")
        return "Pressed %1: \u201c%3\u201d of \u201c%2\u201d is %4 \u2192 %5";
    if (written == "无字母可键入")
        return "no letter";
    if (written == "按了 %1：上半区没有等这个字母的词语")
        return "Pressed %1: nothing waits";
    return "(untranslated)";
}

TEST(AnswerHint, ATranslationPutsThePiecesWhereItsNumbersSay) {
    const CharKey tian = Key(0xCC, 0xEC, 't', 'F');
    EXPECT_EQ(hint::WrongLetter('x', tian, Key(0xB5, 0xD8, 'd', 'D'), English),
              "Pressed x: \u201c地\u201d of \u201c天地\u201d is di \u2192 d");
    EXPECT_EQ(hint::WrongLetter('d', tian, Key(0xB5, 0xD8, 'D', 'D'), English),
              "Pressed d: \u201c地\u201d of \u201c天地\u201d is Di \u2192 no letter");
    EXPECT_EQ(hint::NothingWaiting('%', English), "Pressed %: nothing waits");
    EXPECT_EQ(hint::SkimPrompt(English), "(untranslated)");
}

} // namespace
