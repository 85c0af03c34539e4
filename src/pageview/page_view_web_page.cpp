#include "pageview/page_view_web_page.h"

#include "pageweb/web_address.h"
#include "pageweb/web_patch.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

// Only documents under /23/ are page documents; on a help file every click keeps its default.
// The script reports which element was clicked and nothing else. A click inside a link never
// follows it here: C++ follows it, or not, as the page logic decides after the click.
const char kClickScript[] = R"JS(
(function () {
    'use strict';
    if (location.pathname.indexOf('/23/') !== 0)
        return;
    var bridge = null, waiting = [];
    function send(element) {
        if (bridge)
            bridge.click(element);
        else
            waiting.push(element);
    }
    window.addEventListener('click', function (event) {
        if (event.button !== 0)
            return;
        var target = event.target;
        if (target && target.nodeType !== Node.ELEMENT_NODE)
            target = target.parentElement;
        if (!target)
            return;
        if (target.closest('a[href]'))
            event.preventDefault();
        send(Array.prototype.indexOf.call(document.getElementsByTagName('*'), target));
    }, true);
    new QWebChannel(qt.webChannelTransport, function (channel) {
        bridge = channel.objects.quorinBridge;
        waiting.forEach(function (element) { bridge.click(element); });
        waiting = [];
    });
})();
)JS";

QString ChannelLibrary() {
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("qwebchannel.js is missing from the Qt WebChannel resources");
    return QString::fromUtf8(file.readAll());
}

} // namespace

CPageBridge::CPageBridge(QObject* parent) : QObject(parent) {}

void CPageBridge::click(int element) {
    Q_EMIT clicked(element);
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
    script.setSourceCode(ChannelLibrary() + QString::fromUtf8(kClickScript) +
                         pageweb::PatchApplierScript());
    scripts().insert(script);

    channel_->registerObject(QStringLiteral("quorinBridge"), bridge_);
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
