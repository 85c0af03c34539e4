#include "pageview/page_view_web_page.h"

#include "pages/page_log.h"
#include "pageweb/web_address.h"
#include "pageweb/web_scripts.h"

#include <QFile>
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

    channel_->registerObject(QString::fromLatin1(pageweb::kBridgeName), bridge_);
    setWebChannel(channel_, kWorld);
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
