#pragma once

// What the exercises tell in the status bar, UTF-8: one line on what to type while an exercise
// has the keyboard, and after a letter that answers nothing, which letter was wanted and why.

#include "data/word_table.h"

#include <string>

namespace hint {

// While the skim view (静态练习) or the test view (动态测试) has the keyboard.
std::string SkimPrompt();
std::string TestPrompt();

// After `typed` answered nothing: the word of `head` and its second character `second` (the
// key NextOf gives, syllable code and all), that character's pinyin and its initial letter:
// "按了 x：「天地」的「地」di → d". A letter no key can give (an upper-case one) is told so.
std::string WrongLetter(char typed, CharKey head, CharKey second);
// After `typed` in the test when no word in the answer zone waits.
std::string NothingWaiting(char typed);

} // namespace hint
