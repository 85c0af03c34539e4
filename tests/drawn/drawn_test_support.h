#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QWidget;

// The view as it paints itself.
QImage Render(QWidget& view);
// Pixels in `area` within a small distance of `color` (anti-aliased text has few exact ones).
int CountNear(const QImage& image, const QRect& area, QColor color, int tolerance = 100);
