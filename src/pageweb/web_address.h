#pragma once

// Addresses of the "res" scheme the page views load from. A page view's document is
// res://quorin/23/NAME?view=N (23 is the resource type of the HTML templates; N tells apart
// two views showing the same template); the help files under the data root's Help folder are
// res://quorin/help/NAME, so that a help file's relative links stay among the help files.

#include <QString>
#include <QUrl>

#include <optional>

namespace pageweb {

inline constexpr char kScheme[] = "res";
inline constexpr char kHost[] = "quorin";

struct ResAddress {
    enum Kind { kPage, kHelp };
    Kind kind = kPage;
    QString name;  // a plain file name: never empty, never "." or "..", no path separator
    int view = -1; // kPage: the view serving the document
};

// The address of view `view`'s document made from template `name`.
QUrl PageUrl(const QString& name, int view);
// The address of a help file.
QUrl HelpUrl(const QString& name);

// What a "res" address names; nullopt for anything that is not one of ours (other schemes or
// hosts, other folders, unsafe names, a page address without a valid view number).
std::optional<ResAddress> ParseResUrl(const QUrl& url);

// A name that stays inside its folder: not empty, not "." or "..", no '/', '\' or NUL.
bool IsPlainFileName(const QString& name);

// The file-system path of help file `name` under the data root; nullopt for unsafe names.
std::optional<QString> HelpFilePath(const QString& name);

// Whether two addresses show the same document: they differ at most in the fragment.
bool SameDocument(const QUrl& a, const QUrl& b);

} // namespace pageweb
