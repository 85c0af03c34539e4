#pragma once

// The page view's own JavaScript, from resources/*.js compiled into the program. Both run in
// the isolated world of the view (the page's own scripts never run).

#include <QString>

namespace pageweb {

// The name under which the view's bridge object is registered on the web channel.
inline constexpr char kBridgeName[] = "quorinBridge";

// Reports left clicks (the clicked element's number) and "ready" (the document's serial, once
// parsed) to the bridge. Needs qwebchannel.js before it.
QString ClickScript();
// Defines quorinPage.apply, which PatchScript calls (web_patch.h).
QString PatchApplierScript();

} // namespace pageweb
