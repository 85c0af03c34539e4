#pragma once

// Text in the drawn views is placed at a point as its top-left corner, with the small
// leading and trailing space the Windows program's measurements included (a sixth of the
// character height each side), so that cells keep their proportions.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace drawn {

QSizeF MeasureText(const QString& text, const QFont& font);
void DrawTextAt(QPainter& painter, QPointF at, const QString& text, const QFont& font,
                QColor color);

} // namespace drawn
