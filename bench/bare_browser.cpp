/*
 * Shows one small page in a window until its event loop ends, and builds the environment that
 * keeps a child's files under a given folder.
 */
#include "bare_browser.h"

#include "pageview/page_view_scheme.h"

#include <QApplication>
#include <QMainWindow>
#include <QWebEngineView>

int RunBareBrowser(int argc, char** argv, const std::function<void()>& loaded) {
    // Qt WebEngine takes custom URL schemes only before the application object exists, so this
    // stays ahead of QApplication.
    RegisterPageScheme();
    QApplication app(argc, argv);
    QMainWindow window;
    auto* browser = new QWebEngineView(&window);
    window.setCentralWidget(browser);
    window.resize(840, 688);
    // Capturing by reference is enough, since the loop ends before this function returns.
    QObject::connect(browser, &QWebEngineView::loadFinished, &app, [&loaded] { loaded(); });
    browser->setHtml(QStringLiteral("<html><body><h1>QUORIN</h1><p>开始</p></body></html>"));
    window.show();
    return app.exec();
}

QProcessEnvironment FirstStartEnvironment(const QTemporaryDir& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    return env;
}
