#pragma once

// How many renderer processes the page views cost. Every page is served from one site
// (res://quorin/), yet Chromium gives each browser view a renderer of its own; asked for one
// process per site, all our pages share a single renderer. The choice reaches Chromium through
// QTWEBENGINE_CHROMIUM_FLAGS, which a user may have set too: their flags are kept, and a
// process model they chose themselves is theirs.

#include <QByteArray>

namespace pageweb {

// `userFlags` (the variable as the user left it) with our process model added, unless the
// user named one.
QByteArray WithSharedRenderer(const QByteArray& userFlags);

// Sets QTWEBENGINE_CHROMIUM_FLAGS for the browsers this process will make; before the first.
void ShareOneRendererAmongPages();

} // namespace pageweb
