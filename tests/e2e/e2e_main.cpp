// The page views in a real QWebEngineView: run under Xvfb (see CMakeLists.txt).
#include "pageview/page_view_scheme.h"
#include "pageweb/renderer_flags.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <unistd.h>

int main(int argc, char** argv) {
    // Chromium's sandbox refuses to start as root; an ordinary user keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    RegisterPageScheme();
    // The program's process model: its pages share one renderer.
    pageweb::ShareOneRendererAmongPages();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
