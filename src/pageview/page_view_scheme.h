#pragma once

// The "res" scheme: page documents served from memory by the views that own them, help files
// from the data root. All page views share one off-the-record profile that knows the scheme.

#include <QByteArray>
#include <QWebEngineUrlSchemeHandler>

#include <functional>
#include <map>

class QWebEngineProfile;

// Registers the "res" scheme with the web engine. Must run before QApplication is
// constructed; later calls do nothing.
void RegisterPageScheme();

// The profile of the page views, made on first use (after QApplication exists) and owned by
// the application object. No storage: nothing is written to disk.
QWebEngineProfile* PageProfile();

class CPageSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    // The serialized page of a view (UTF-8 HTML), asked for at every load of its address.
    using Source = std::function<QByteArray()>;

    explicit CPageSchemeHandler(QObject* parent);

    // The handler installed on PageProfile().
    static CPageSchemeHandler* Instance();

    void AddSource(int view, const QString& pageName, Source source);
    void RemoveSource(int view);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    struct Entry {
        QString pageName;
        Source source;
    };
    std::map<int, Entry> sources_;
};
