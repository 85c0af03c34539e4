/*
 * Answers the browser's requests for "res" addresses. PageProfile makes the shared profile and its
 * handler together, and Instance goes through it, so whichever is called first sets up both. Views
 * put a source under their number; requestStarted parses the address, finds the source by that
 * number and replies with what it returns, or reads a help file from disk. The scheme has to be
 * registered before any of this is used.
 */
#include "pageview/page_view_scheme.h"

#include "pageweb/web_address.h"
#include "platform/bounded_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMimeDatabase>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace {

// Both pointers turn null when their objects are deleted. The handler is a child of the profile
// and goes with it, so a null profile is enough to tell PageProfile to make both anew.
QPointer<QWebEngineProfile> profile;
QPointer<CPageSchemeHandler> handler;

void Reply(QWebEngineUrlRequestJob* job, const QByteArray& mime, const QByteArray& body) {
    // The job reads the buffer after this function has returned; as the job's child, the buffer
    // lives exactly as long as it is needed.
    auto* buffer = new QBuffer(job);
    buffer->setData(body);
    job->reply(mime, buffer);
}

} // namespace

void RegisterPageScheme() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    QWebEngineUrlScheme scheme(pageweb::kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Secure and local: our pages may not reach remote content, and remote content (there is
    // none) could not reach them.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme |
                    QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QWebEngineProfile* PageProfile() {
    if (!profile) {
        profile = new QWebEngineProfile(QCoreApplication::instance());
        QWebEngineSettings* settings = profile->settings();
        settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        handler = new CPageSchemeHandler(profile);
        profile->installUrlSchemeHandler(pageweb::kScheme, handler);
    }
    return profile;
}

CPageSchemeHandler::CPageSchemeHandler(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {}

CPageSchemeHandler* CPageSchemeHandler::Instance() {
    // Called for its side effect: before the first call the handler is still null.
    PageProfile();
    return handler;
}

void CPageSchemeHandler::AddSource(int view, const QString& pageName, Source source) {
    // A second call with the same number replaces the earlier name and source.
    sources_[view] = Entry{pageName, std::move(source)};
}

void CPageSchemeHandler::RemoveSource(int view) {
    sources_.erase(view);
}

void CPageSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const std::optional<pageweb::ResAddress> address = pageweb::ParseResUrl(job->requestUrl());
    if (!address) {
        job->fail(QWebEngineUrlRequestJob::UrlInvalid);
        return;
    }
    // Past this branch the address is a help file. ParseResUrl has already put its name through
    // the check HelpFilePath makes, so the optional dereferenced below holds a value.
    if (address->kind == pageweb::ResAddress::kPage) {
        const auto entry = sources_.find(address->view);
        // The name must match as well as the number: with view 2 registered for a.htm, a request
        // for b.htm?view=2 is not found.
        if (entry == sources_.end() || entry->second.pageName != address->name) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        Reply(job, QByteArrayLiteral("text/html"), entry->second.source());
        return;
    }
    // A help file is outside input too: a pipe or a huge file there is not found, not waited on.
    const QString path = *pageweb::HelpFilePath(address->name);
    const std::optional<std::string> bytes = platform::ReadBoundedFile(
        QFile::encodeName(path).toStdString(), platform::kTextFileLimit, nullptr);
    if (!bytes) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The help files name their charset in a meta element; the type comes from the name.
    const QByteArray mime =
        QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1();
    Reply(job, mime, QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())));
}
