#pragma once

// The browser side of a page view: a QWebEnginePage that goes only to our own "res" addresses
// and opens no windows, and the isolated-world scripts (resources/*.js) that report clicks
// and a parsed document to C++ through a QWebChannel. The page's own scripts never run
// (JavaScript is off in the main world); console messages go to the "quorin.pages" category.

#include <QObject>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineScript>

class QWebChannel;
class QWebEngineProfile;

// The object the isolated-world script talks to (pageweb::kBridgeName).
class CPageBridge : public QObject {
    Q_OBJECT
public:
    explicit CPageBridge(QObject* parent);

    // A left click on element number `element` (-1: none) of a page document. When the click
    // is inside a link, the script has cancelled following it.
    Q_INVOKABLE void click(int element);
    // The page document served as number `serial` is parsed and can take patches (-1: a
    // document without a serial).
    Q_INVOKABLE void ready(int serial);

Q_SIGNALS:
    void clicked(int element);
    void documentReady(int serial);
};

class CPageWebPage : public QWebEnginePage {
    Q_OBJECT
public:
    CPageWebPage(QWebEngineProfile* profile, QObject* parent);

    // Runs in the isolated world of the click script (the world whose DOM access the patches use).
    void RunIsolated(const QString& script,
                     const std::function<void(const QVariant&)>& resultCallback = {});

    CPageBridge* Bridge() const { return bridge_; }
    // The one page document this page may show; besides it only the help files.
    void SetPageUrl(const QUrl& url) { pageUrl_ = url; }

Q_SIGNALS:
    // A navigation the rule turned away (another scheme, another view's document, a frame).
    void navigationRefused(const QUrl& url);

public:
    // The world of our script: separate from the page's own (disabled) scripts.
    static constexpr quint32 kWorld = QWebEngineScript::ApplicationWorld;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceId) override;

private:
    QWebChannel* channel_;
    CPageBridge* bridge_;
    QUrl pageUrl_;
};
