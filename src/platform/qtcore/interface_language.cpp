/*
 * Settles the interface language and looks up texts. The steps are separate, and their order is
 * the caller's: StoredLanguageChoice reads the user's choice, LanguageFor resolves it against the
 * locale list, and SetInterfaceLanguage keeps the result. That setter changes only what
 * InterfaceLanguage returns; Translate does not consult it and depends on the translators
 * installed in the application.
 */
#include "platform/qtcore/interface_language.h"

#include "platform/paths.h"
#include "platform/qtcore/settings.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

namespace {

const QString kKey = QStringLiteral("InterfaceLanguage");

struct ChoiceName {
    LanguageChoice choice;
    const char* name;
};
// The words kept in the settings file, used for both reading and writing. If one is changed,
// choices already stored under the old word read as kSystem.
constexpr ChoiceName kChoiceNames[] = {
    {LanguageChoice::kSystem, "system"},
    {LanguageChoice::kChinese, "zh"},
    {LanguageChoice::kEnglish, "en"},
};

Language current = Language::kChinese;

} // namespace

Language LanguageOfLocale(const QStringList& uiLanguages) {
    // Names of other languages are passed over: "fr-FR", "en-US" gives English, while "zh-CN",
    // "en-US" stops at Chinese.
    for (const QString& name : uiLanguages) {
        // "en", "en-US", "en_GB.UTF-8"; "C" and "POSIX" are the untranslated program.
        const QString language = name.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .section(QLatin1Char('.'), 0, 0)
                                     .toLower();
        if (language == QLatin1String("en"))
            return Language::kEnglish;
        if (language == QLatin1String("zh") || language == QLatin1String("c") ||
            language == QLatin1String("posix"))
            return Language::kChinese;
    }
    return Language::kChinese;
}

Language LanguageFor(LanguageChoice choice, const QStringList& uiLanguages) {
    switch (choice) {
    case LanguageChoice::kChinese:
        return Language::kChinese;
    case LanguageChoice::kEnglish:
        return Language::kEnglish;
    case LanguageChoice::kSystem:
        break;
    }
    return LanguageOfLocale(uiLanguages);
}

LanguageChoice StoredLanguageChoice() {
    const QString stored = PeekSetting(kKey, QString()).toString();
    // The comparison is exact, case included: a stored "EN" matches no entry and counts as
    // kSystem.
    for (const ChoiceName& entry : kChoiceNames)
        if (stored == QLatin1String(entry.name))
            return entry.choice;
    return LanguageChoice::kSystem;
}

bool StoreLanguageChoice(LanguageChoice choice) {
    for (const ChoiceName& entry : kChoiceNames)
        if (entry.choice == choice)
            return WriteSetting(kKey, QString::fromLatin1(entry.name));
    return false;
}

Language InterfaceLanguage() {
    return current;
}

void SetInterfaceLanguage(Language language) {
    current = language;
}

QString TranslationsFolder() {
    const QString programs = QString::fromStdString(ExecutableDir());
    const QString installed = programs + QStringLiteral("/../share/quorin/translations");
    // The installed folder wins when both exist; the fallback is returned without checking that it
    // exists.
    if (QFileInfo(installed).isDir())
        return installed;
    return programs + QStringLiteral("/../translations");
}

QString Translate(const char* context, const char* text) {
    if (!text || !*text)
        return QString();
    return QCoreApplication::translate(context, text);
}

} // namespace platform
