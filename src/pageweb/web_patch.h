#pragma once

// The calls the view runs in the isolated world of its own scripts (web_scripts.h): the shown
// page is patched in place (PatchScript calls quorinPage.apply with the patches), and links
// the page logic lets through are followed.

#include "pages/dom.h"

#include <QString>
#include <QUrl>

#include <vector>

namespace pageweb {

// The attribute of the root element that numbers each serialization served.
inline constexpr char kSerialAttribute[] = "data-quorin-serial";

// A call of quorinPage.apply with the patches as JSON data (never as code).
QString PatchScript(int serial, const std::vector<DomPatch>& patches);

// Goes to `target` as a link on the page would: a jump within the page stays one.
QString NavigateScript(const QUrl& target);

} // namespace pageweb
