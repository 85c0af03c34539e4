#include "list_test_support.h"

#include <QApplication>
#include <QWidget>

void EnsureApplication() {
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "views_tests";
    static char* argv[] = {name, nullptr};
    // Kept until the process ends: destroying it during exit races the input devices.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

QByteArray GbkBytes(const char* utf8) {
    const CStr text = CStr::FromUtf8(utf8);
    return QByteArray(text.Text(), text.Length());
}

QImage Render(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    widget.render(&image);
    return image;
}

bool HasColour(const QImage& image, const QRect& rect, QRgb rgb) {
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
                return true;
    return false;
}
