#pragma once

// A private home for the skin tests: the user's data folder (where the Skins folder lives)
// is a fresh temporary folder, and the stored skin name is cleared before and after.
// QSettings fixes its folder at first use, so the test main points XDG_CONFIG_HOME at a
// temporary folder before anything reads the settings (see UseTemporaryConfigHome).

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <ostream>

class SkinSandbox {
public:
    SkinSandbox() : previous_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", home_.path().toUtf8());
        ClearSkinName();
    }
    ~SkinSandbox() {
        ClearSkinName();
        qputenv("XDG_DATA_HOME", previous_);
    }
    SkinSandbox(const SkinSandbox&) = delete;
    SkinSandbox& operator=(const SkinSandbox&) = delete;

    QString Home() const { return home_.path(); }
    static void ClearSkinName() {
        QSettings settings(QStringLiteral("quorin"), QStringLiteral("quorin"));
        settings.remove(QStringLiteral("SkinName"));
        settings.sync();
    }

private:
    QTemporaryDir home_;
    QByteArray previous_;
};

// For a test main: the settings of the whole run go to a temporary folder, and the
// application names match the program's.
inline void UseTemporaryConfigHome(const QString& folder) {
    qputenv("XDG_CONFIG_HOME", folder.toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("quorin"));
    QCoreApplication::setApplicationName(QStringLiteral("quorin"));
}

// Test failures show a QString as its UTF-8 text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
