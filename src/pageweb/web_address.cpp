/*
 * Makes and takes apart the addresses of page documents and help files. PageUrl and HelpUrl build
 * them; ParseResUrl goes the other way and checks each part before it fills in a result.
 * IsPlainFileName guards both ParseResUrl and HelpFilePath, so a name cannot lead out of its
 * folder, whether it comes from an address or straight from a caller.
 */
#include "pageweb/web_address.h"

#include "platform/paths.h"
#include "platform/qtcore/interface_language.h"

#include <QFileInfo>
#include <QUrlQuery>

namespace pageweb {

namespace {

constexpr char kPageFolder[] = "23";
constexpr char kHelpFolder[] = "help";
constexpr char kViewKey[] = "view";

QUrl ResUrl(const QString& folder, const QString& name) {
    QUrl url;
    url.setScheme(QString::fromLatin1(kScheme));
    url.setHost(QString::fromLatin1(kHost));
    url.setPath(QLatin1Char('/') + folder + QLatin1Char('/') + name);
    return url;
}

} // namespace

QUrl PageUrl(const QString& name, int view) {
    QUrl url = ResUrl(QString::fromLatin1(kPageFolder), name);
    QUrlQuery query;
    query.addQueryItem(QString::fromLatin1(kViewKey), QString::number(view));
    url.setQuery(query);
    return url;
}

QUrl HelpUrl(const QString& name) {
    return ResUrl(QString::fromLatin1(kHelpFolder), name);
}

bool IsPlainFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.isNull())
            return false;
    }
    return true;
}

std::optional<ResAddress> ParseResUrl(const QUrl& url) {
    if (!url.isValid() || url.scheme() != QLatin1String(kScheme) ||
        url.host() != QLatin1String(kHost))
        return std::nullopt;
    // The decoded path: an encoded separator ("%2F") shows as one and is refused below.
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith(QLatin1Char('/')))
        return std::nullopt;
    const qsizetype slash = path.indexOf(QLatin1Char('/'), 1);
    if (slash < 0)
        return std::nullopt;
    // For "/23/a.htm" the second slash is at 3, so the folder is "23" and the name "a.htm". Only
    // that slash splits: "/help/sub/a.htm" leaves the name "sub/a.htm", which is refused.
    const QString folder = path.mid(1, slash - 1);
    ResAddress address;
    address.name = path.mid(slash + 1);
    if (!IsPlainFileName(address.name))
        return std::nullopt;
    // A help address is done here: its query is not looked at and view stays -1.
    if (folder == QLatin1String(kHelpFolder)) {
        address.kind = ResAddress::kHelp;
        return address;
    }
    if (folder != QLatin1String(kPageFolder))
        return std::nullopt;
    bool ok = false;
    // A missing view key gives an empty string, which toInt reports as a failure, just as it does
    // for text that is no number.
    address.view = QUrlQuery(url).queryItemValue(QString::fromLatin1(kViewKey)).toInt(&ok);
    if (!ok || address.view < 0)
        return std::nullopt;
    address.kind = ResAddress::kPage;
    return address;
}

std::optional<QString> HelpFilePath(const QString& name) {
    if (!IsPlainFileName(name))
        return std::nullopt;
    // The folder is joined on without a separator, so DataRoot has to end in one.
    const QString folder = QString::fromStdString(platform::DataRoot()) + QLatin1String("Help/");
    // The English copy of a help file in an English interface, where the data root has one.
    if (platform::InterfaceLanguage() == platform::Language::kEnglish) {
        const QString english = folder + QLatin1String("en/") + name;
        if (QFileInfo(english).isFile())
            return english;
    }
    // Existence is not checked here; a missing file shows up when the caller reads it.
    return folder + name;
}

bool SameDocument(const QUrl& a, const QUrl& b) {
    // The query still counts: a.htm?view=1 and a.htm?view=1#top are the same document,
    // a.htm?view=2 is another.
    return a.adjusted(QUrl::RemoveFragment) == b.adjusted(QUrl::RemoveFragment);
}

} // namespace pageweb
