#include "pageview/page_view_web_page.h"

#include "pages/page_log.h"
#include "pageweb/web_address.h"
#include "pageweb/web_patch.h"
#include "pageweb/web_scripts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

// The client side of QWebChannel, from Qt WebChannel's own resources. Without it (a broken Qt
// installation) pages still show, but clicks and patches cannot reach them.
QString ChannelLibrary() {
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCCritical(lcPages, "qwebchannel.js is missing from the Qt WebChannel resources");
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

CPageBridge::CPageBridge(QObject* parent) : QObject(parent) {}

void CPageBridge::click(int element) {
    Q_EMIT clicked(element);
}

void CPageBridge::ready(int serial) {
    Q_EMIT documentReady(serial);
}

CPageWebPage::CPageWebPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent), channel_(new QWebChannel(this)),
      bridge_(new CPageBridge(this)) {
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);

    QWebEngineScript script;
    script.setName(QStringLiteral("quorin-click"));
    script.setWorldId(kWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(ChannelLibrary() + pageweb::ClickScript() + pageweb::PatchApplierScript());
    scripts().insert(script);
    // A renderer started after a crash does not always get the scripts of every page it shows
    // (one renderer shows them all): a document loaded without ours would ignore clicks and
    // patches. It gets them once it has loaded; the check keeps them from running twice.
    // The library's "use strict" keeps an eval's declarations to itself: the applier is
    // published by hand.
    const QString source = QString::fromUtf8(
        QJsonDocument(
            QJsonArray{script.sourceCode() + QStringLiteral("\nwindow.quorinPage = quorinPage;\n")})
            .toJson(QJsonDocument::Compact));
    const QString late =
        QStringLiteral("if (typeof quorinPage === 'undefined') (0, eval)(%1[0]);").arg(source);
    connect(this, &QWebEnginePage::loadFinished, this, [this, late](bool ok) {
        if (ok)
            RunIsolated(late);
    });

    channel_->registerObject(QString::fromLatin1(pageweb::kBridgeName), bridge_);
    setWebChannel(channel_, kWorld);
}

void CPageWebPage::SetStyleSheet(const QString& css, const QColor& ground) {
    setBackgroundColor(ground);
    if (css == css_)
        return;
    css_ = css;
    const QString name = QStringLiteral("quorin-style");
    for (const QWebEngineScript& old : scripts().find(name))
        scripts().remove(old);
    if (!css.isEmpty()) {
        QWebEngineScript script;
        script.setName(name);
        script.setWorldId(kWorld);
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setRunsOnSubFrames(false);
        script.setSourceCode(pageweb::StyleSheetScript(css));
        scripts().insert(script);
    }
    RunIsolated(pageweb::StyleSheetScript(css));
}

void CPageWebPage::RunIsolated(const QString& script,
                               const std::function<void(const QVariant&)>& resultCallback) {
    runJavaScript(script, kWorld, resultCallback);
}

bool CPageWebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    const std::optional<pageweb::ResAddress> address = pageweb::ParseResUrl(url);
    const bool accepted =
        isMainFrame && address &&
        (address->kind == pageweb::ResAddress::kHelp || pageweb::SameDocument(url, pageUrl_));
    if (!accepted)
        Q_EMIT navigationRefused(url);
    return accepted;
}

QWebEnginePage* CPageWebPage::createWindow(WebWindowType) {
    return nullptr;
}

void CPageWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                            const QString& message, int lineNumber,
                                            const QString& sourceId) {
    const QString text = QStringLiteral("js: %1 (%2:%3)").arg(message, sourceId).arg(lineNumber);
    if (level == InfoMessageLevel)
        qCInfo(lcPages, "%s", qUtf8Printable(text));
    else
        qCWarning(lcPages, "%s", qUtf8Printable(text));
}
