// The shell's widgets with their page views: offscreen, where QtWebEngine loads pages but
// paints nothing. The bundled data root is the data root of every test.
#include "fixture.h"
#include "pages/page_view_scheme.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <unistd.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Chromium's sandbox refuses to start as root; an ordinary user keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QUORIN_DATA_ROOT", QByteArray::fromStdString(BundledRoot()));
    RegisterPageScheme();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
