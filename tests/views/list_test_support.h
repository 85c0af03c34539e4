#pragma once

#include <QImage>
#include <QRect>

class QWidget;

// What a widget shows, painted into an image of its size.
QImage Render(QWidget& widget);
// True when some pixel inside `rect` has exactly colour `rgb`.
bool HasColour(const QImage& image, const QRect& rect, QRgb rgb);
