#pragma once

#include "data/cstr.h"

#include <QByteArray>
#include <QImage>
#include <QRect>

class QWidget;

// The GBK bytes of a UTF-8 text, as the views' signals carry them.
QByteArray GbkBytes(const char* utf8);

// What a widget shows, painted into an image of its size.
QImage Render(QWidget& widget);
// True when some pixel inside `rect` has exactly colour `rgb`.
bool HasColour(const QImage& image, const QRect& rect, QRgb rgb);
