// The shell's widgets with their page views: offscreen, where QtWebEngine loads pages but
// paints nothing. The bundled data root is the data root of every test.
#include "fixture.h"
#include "pageview/page_view_scheme.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Chromium's sandbox refuses to start as root; an ordinary user keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QUORIN_DATA_ROOT", QByteArray::fromStdString(BundledRoot()));
    // Skins and settings go to folders of the run, never to the user's own.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    RegisterPageScheme();
    QApplication::setOrganizationName(QStringLiteral("quorin"));
    QApplication::setApplicationName(QStringLiteral("quorin"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
