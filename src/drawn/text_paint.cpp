/*
 * Measures and draws text with the same side padding, so a string drawn by DrawTextAt fits the
 * size MeasureText gave for that font.
 */
#include "drawn/text_paint.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

namespace drawn {

namespace {

// A 12-pixel font gets 2 pixels on each side.
qreal Padding(const QFont& font) {
    return QFontInfo(font).pixelSize() / 6.0;
}

} // namespace

QSizeF MeasureText(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    return {metrics.horizontalAdvance(text) + 2 * Padding(font), metrics.height()};
}

void DrawTextAt(QPainter& painter, QPointF at, const QString& text, const QFont& font,
                QColor color) {
    if (text.isEmpty())
        return;
    painter.setFont(font);
    painter.setPen(color);
    const QFontMetricsF metrics(font);
    // QPainter takes the baseline, so the ascent is added to the top edge.
    painter.drawText(QPointF(at.x() + Padding(font), at.y() + metrics.ascent()), text);
}

} // namespace drawn
