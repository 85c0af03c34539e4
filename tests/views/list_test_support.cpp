/*
 * Renders a widget into an image and searches an image for a colour, so that tests can check what
 * is painted.
 */
#include "list_test_support.h"

#include <QWidget>

QImage Render(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    widget.render(&image);
    return image;
}

bool HasColour(const QImage& image, const QRect& rect, QRgb rgb) {
    // Clipped to the image, so pixels are read only inside it; an empty overlap gives false.
    const QRect area = rect.intersected(image.rect());
    // The mask drops the alpha byte, leaving red, green and blue to compare.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
                return true;
    return false;
}
