/*
 * Compares the lightness of window and text colours; equal lightness counts as light.
 */
#include "platform/ui/colour_scheme.h"

#include <QPalette>

namespace ui {

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

} // namespace ui
