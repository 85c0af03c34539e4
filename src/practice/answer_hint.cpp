#include "practice/answer_hint.h"

#include "platform/gbk.h"

#include <initializer_list>

namespace hint {

namespace {

// The character of a key: its two low bytes as GBK, in UTF-8.
std::string CharacterOf(CharKey key) {
    const char gbk[2] = {static_cast<char>(key & 0xFF), static_cast<char>((key >> 8) & 0xFF)};
    return platform::GbkToUtf8(std::string_view(gbk, 2));
}

// `pattern` with "%1" … "%9" replaced by the arguments in order; a number without an argument
// stays as written.
std::string Fill(const std::string& pattern, std::initializer_list<std::string> args) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t n = i + 1 < pattern.size() && pattern[i] == '%'
                                  ? static_cast<std::size_t>(pattern[i + 1] - '1')
                                  : args.size();
        if (n < args.size()) {
            text += *(args.begin() + n);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace

std::string AsWritten(const char* text) {
    return text;
}

std::string SkimPrompt(Translation localize) {
    return localize(QT_TRANSLATE_NOOP(
        "hint",
        "静态练习：键入「？」处那个字的拼音首字母（词语记为隐藏），空格只看不藏，回车换一个字头"));
}

std::string TestPrompt(Translation localize) {
    return localize(
        QT_TRANSLATE_NOOP("hint", "动态测试：词语落出上半区之前，键入「？」处那个字的拼音首字母"));
}

std::string WrongLetter(char typed, CharKey head, CharKey second, Translation localize) {
    const std::string character = CharacterOf(second);
    const char wanted = CWordTable::CodeChar(second, 0);
    const CStr pinyin = CWordTable::PinyinOf(wanted, CWordTable::CodeChar(second, 1));
    const std::string letter = wanted >= 'a' && wanted <= 'z'
                                   ? std::string(1, wanted)
                                   : localize(QT_TRANSLATE_NOOP("hint", "无字母可键入"));
    // %1 the key typed, %2 the word, %3 its second character, %4 that one's pinyin, %5 the
    // letter wanted.
    return Fill(localize(QT_TRANSLATE_NOOP("hint", "按了 %1：「%2」的「%3」%4 → %5")),
                {std::string(1, typed), CharacterOf(head) + character, character,
                 std::string(pinyin.View()), letter});
}

std::string NothingWaiting(char typed, Translation localize) {
    return Fill(localize(QT_TRANSLATE_NOOP("hint", "按了 %1：上半区没有等这个字母的词语")),
                {std::string(1, typed)});
}

} // namespace hint
