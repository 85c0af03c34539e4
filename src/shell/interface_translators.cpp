#include "shell/interface_translators.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace shell {

namespace {

// Installs the catalogue `name` of `locale` from `folder`, kept by `app`.
bool Install(QApplication& app, const QLocale& locale, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

bool UseInterfaceLanguage(QApplication& app, platform::Language language) {
    const QString face = QString::fromUtf8(kInterfaceFace);
    if (QFontDatabase::hasFamily(face)) {
        // The size stays the desktop's; only the face changes.
        QFont font = QApplication::font();
        font.setFamilies({face, font.family()});
        QApplication::setFont(font);
    }
    platform::SetInterfaceLanguage(language);
    if (language == platform::Language::kEnglish) {
        // Qt's own texts are English as written.
        return Install(app, QLocale(QLocale::English, QLocale::UnitedStates),
                       QStringLiteral("quorin"), platform::TranslationsFolder());
    }
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    // qt_zh_CN is a catalogue that loads qtbase_zh_CN (dialogs and buttons) and its siblings.
    return Install(app, chinese, QStringLiteral("qt"), folder) ||
           Install(app, chinese, QStringLiteral("qtbase"), folder);
}

platform::Language StartLanguage() {
    return platform::LanguageFor(platform::StoredLanguageChoice(), QLocale::system().uiLanguages());
}

} // namespace shell
