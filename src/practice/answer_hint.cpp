#include "practice/answer_hint.h"

#include "platform/gbk.h"

namespace hint {

namespace {

// The character of a key: its two low bytes as GBK, in UTF-8.
std::string CharacterOf(CharKey key) {
    const char gbk[2] = {static_cast<char>(key & 0xFF), static_cast<char>((key >> 8) & 0xFF)};
    return platform::GbkToUtf8(std::string_view(gbk, 2));
}

} // namespace

std::string SkimPrompt() {
    return "静态练习：键入「？」处那个字的拼音首字母（词语记为隐藏），空格只看不藏，回车换一个字头";
}

std::string TestPrompt() {
    return "动态测试：词语落出上半区之前，键入「？」处那个字的拼音首字母";
}

std::string WrongLetter(char typed, CharKey head, CharKey second) {
    const std::string character = CharacterOf(second);
    const char wanted = CWordTable::CodeChar(second, 0);
    const CStr pinyin = CWordTable::PinyinOf(wanted, CWordTable::CodeChar(second, 1));
    std::string text = std::string("按了 ") + typed + "：「" + CharacterOf(head) + character +
                       "」的「" + character + "」" + std::string(pinyin.View()) + " → ";
    if (wanted >= 'a' && wanted <= 'z')
        return text + wanted;
    return text + "无字母可键入";
}

std::string NothingWaiting(char typed) {
    return std::string("按了 ") + typed + "：上半区没有等这个字母的词语";
}

} // namespace hint
