/*
 * Puts the interface into English for as long as a ScopedEnglish lives; its end sets Chinese,
 * whatever language was in use before it.
 */
#include "english_interface.h"

#include "platform/qtcore/interface_language.h"

#include <QCoreApplication>

ScopedEnglish::ScopedEnglish() {
    loaded_ = translator_.load(QStringLiteral("quorin_en"), platform::TranslationsFolder()) &&
              QCoreApplication::installTranslator(&translator_);
    platform::SetInterfaceLanguage(platform::Language::kEnglish);
}

ScopedEnglish::~ScopedEnglish() {
    QCoreApplication::removeTranslator(&translator_);
    platform::SetInterfaceLanguage(platform::Language::kChinese);
}
