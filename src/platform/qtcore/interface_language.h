#pragma once

// The language of the interface: the Chinese the program is written in, or English from its
// translation file. It follows the locale as a Linux program does (LANGUAGE, then LC_ALL /
// LC_MESSAGES / LANG): the first of the user's languages that the program speaks wins, and a
// C locale or a list without either gets the Chinese. The user's own choice in the settings
// overrides the locale; it takes effect at the next start.

#include <QString>
#include <QStringList>

namespace platform {

enum class Language { kChinese, kEnglish };
enum class LanguageChoice { kSystem, kChinese, kEnglish };

// The language for a list of locale names, most wanted first (QLocale::uiLanguages()).
Language LanguageOfLocale(const QStringList& uiLanguages);
// The language a choice gives under a locale.
Language LanguageFor(LanguageChoice choice, const QStringList& uiLanguages);

// The choice kept in the settings; kSystem when none (or an unknown one) is kept. Read
// without telling a problem with the settings file: that is told once the window can say it
// in the language chosen here.
LanguageChoice StoredLanguageChoice();
// False when the settings file could not be written (told as every setting is).
bool StoreLanguageChoice(LanguageChoice choice);

// The language this run's interface speaks, set once at start; Chinese until then.
Language InterfaceLanguage();
void SetInterfaceLanguage(Language language);

// The folder of the program's own translation files (quorin_en.qm): <prefix>/share/quorin/
// translations when installed, the build tree's translations folder otherwise.
QString TranslationsFolder();

// `text` (UTF-8, as marked with QT_TRANSLATE_NOOP under `context`) in the interface's
// language; an empty text stays empty.
QString Translate(const char* context, const char* text);

} // namespace platform
