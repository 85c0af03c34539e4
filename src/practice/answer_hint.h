#pragma once

// What the exercises tell in the status bar, UTF-8: one line on what to type while an exercise
// has the keyboard, and after a letter that answers nothing, which letter was wanted and why.
// The texts are written in Chinese and marked for translation in the context kContext; a
// caller that shows them in another language passes its translation of each.

#include "data/translate_noop.h"
#include "data/word_table.h"

#include <string>

namespace hint {

inline constexpr char kContext[] = "hint";

// Gives the text to use for one of the marked texts (UTF-8); by default the text itself.
using Translation = std::string (*)(const char* text);
std::string AsWritten(const char* text);

// While the skim view (静态练习) or the test view (动态测试) has the keyboard.
std::string SkimPrompt(Translation localize = AsWritten);
std::string TestPrompt(Translation localize = AsWritten);

// After `typed` answered nothing: the word of `head` and its second character `second` (the
// key NextOf gives, syllable code and all), that character's pinyin and its initial letter:
// "按了 x：「天地」的「地」di → d". A letter no key can give (an upper-case one) is told so.
std::string WrongLetter(char typed, CharKey head, CharKey second, Translation localize = AsWritten);
// After `typed` in the test when no word in the answer zone waits.
std::string NothingWaiting(char typed, Translation localize = AsWritten);

} // namespace hint
