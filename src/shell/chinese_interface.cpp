#include "shell/chinese_interface.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace shell {

bool UseChineseInterface(QApplication& app) {
    const QString face = QString::fromUtf8(kInterfaceFace);
    if (QFontDatabase::hasFamily(face)) {
        // The size stays the desktop's; only the face changes.
        QFont font = QApplication::font();
        font.setFamilies({face, font.family()});
        QApplication::setFont(font);
    }
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    // qt_zh_CN is a catalogue that loads qtbase_zh_CN (dialogs and buttons) and its siblings.
    auto* translator = new QTranslator(&app);
    if (!translator->load(chinese, QStringLiteral("qt"), QStringLiteral("_"), folder) &&
        !translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace shell
