#pragma once

// The font a view starts with and the font command (57696 "字体……") every view shares.

#include <QFont>

class QWidget;

namespace ui {

// The default GUI font, with a CJK family first so that Chinese renders well
// ("Noto Sans CJK SC" when installed; the default family remains the fallback).
QFont DefaultViewFont();

// Opens the font dialog (through the dialog seam) from `viewFont`; on OK stores the choice in
// `viewFont`, applies it to `view` and returns true. On cancel nothing changes.
bool ChooseViewFont(QWidget* view, QFont& viewFont);

} // namespace ui
