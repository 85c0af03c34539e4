#pragma once

// Whether the desktop's palette is a dark one, for the views that draw colours of their own:
// they keep the Windows program's colours on a light palette and take readable ones on a dark
// palette. The drawn views keep their skins either way.

class QPalette;

namespace ui {

// Light text on a dark window.
bool IsDarkPalette(const QPalette& palette);

} // namespace ui
