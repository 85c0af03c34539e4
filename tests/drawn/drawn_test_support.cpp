/*
 * Helpers for the drawn view tests: one turns a widget into an image, one counts the pixels of a
 * colour in part of such an image, and one builds a timed practice fed from a list of numbers. A
 * test renders a view once and then asks for counts cell by cell. The practice refers to the
 * caller's deque, so the deque must outlive it and can be refilled between ticks.
 */
#include "drawn_test_support.h"

#include "practice/test_practice.h"

#include <QWidget>

#include <cstdlib>

QImage Render(QWidget& view) {
    QImage image = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // QUORIN_SHOTS=folder keeps every rendered view for a look.
    if (const QByteArray folder = qgetenv("QUORIN_SHOTS"); !folder.isEmpty()) {
        static int n = 0;
        image.save(QString::fromUtf8(folder) +
                   QStringLiteral("/%1-%2.png").arg(++n).arg(view.objectName()));
    }
    return image;
}

int CountNear(const QImage& image, const QRect& area, QColor color, int tolerance) {
    int n = 0;
    // `area` is in the view's coordinates; the image may hold more pixels per unit.
    const qreal dpr = image.devicePixelRatio();
    // At a ratio of 2 an area at (10, 5) of 30 by 16 becomes one at (20, 10) of 60 by 32.
    const QRect scaled(QPoint(qRound(area.left() * dpr), qRound(area.top() * dpr)),
                       area.size() * dpr);
    // An area wholly outside the image becomes empty here, and the loops then count nothing.
    const QRect r = scaled.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                    std::abs(c.blue() - color.blue()) <=
                tolerance)
                ++n;
        }
    }
    return n;
}

std::unique_ptr<CTestPractice> ScriptedTestPractice(std::deque<std::uint32_t>& randoms) {
    return std::make_unique<CTestPractice>(
        [&randoms] {
            const std::uint32_t r = randoms.empty() ? 0 : randoms.front();
            if (!randoms.empty())
                randoms.pop_front();
            return r;
        },
        [] { return std::int64_t{0}; });
}
