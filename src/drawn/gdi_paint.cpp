// Painting of the drawn views: the panel and its shadow through an off-screen pixmap, text at
// a cell's point, and the counter line.

#include "drawn/gdi_draw.h"

#include "drawn/text_paint.h"
#include "practice/cell_grid.h"
#include "practice/counter_line.h"

#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

// A GDI RoundRect over (left, top, right, bottom), right and bottom exclusive, with the
// given corner ellipse; a pen of width 0 draws one pixel wide.
void RoundRect(QPainter& p, int l, int t, int r, int b, int ew, int eh, QColor pen, QColor fill,
               int pw) {
    QPen outline(pen);
    outline.setWidth(pw); // 0 is Qt's one-pixel cosmetic pen too
    p.setPen(outline);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(l, t, r - l - 1, b - t - 1), ew / 2.0, eh / 2.0, Qt::AbsoluteSize);
}

// A font's size in points, whether it was given in points or in pixels.
qreal FontSize(const QFont& font) {
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

} // namespace

void CGDIDraw::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PaintFrame(painter, rect());
}

QSizeF CGDIDraw::MeasureText(const QString& text, const QFont* font) const {
    return drawn::MeasureText(text, font ? *font : props_.TextFont());
}

void CGDIDraw::DrawText(QPainter& painter, QPointF at, const QString& text, int colorSlot,
                        const QFont* font) const {
    drawn::DrawTextAt(painter, at, text, font ? *font : props_.TextFont(), props_.Color(colorSlot));
}

void CGDIDraw::PaintFrame(QPainter& dc, const QRect& area) {
    const qreal dpr = devicePixelRatioF();
    // Drawn off-screen first at the screen's pixel density, then copied in one go.
    QPixmap buffer(QSize(area.width() + 1, area.height() + 1) * dpr);
    buffer.setDevicePixelRatio(dpr);
    buffer.fill(palette().color(backgroundRole()));
    {
        QPainter p(&buffer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.translate(-area.left(), -area.top());
        const int pw = props_.Param(kBorderWidth), sh = props_.Param(kShadowOffset);
        const int ew = props_.Param(kCornerWidth), eh = props_.Param(kCornerHeight);
        const int L = area.left(), T = area.top();
        const int R = L + area.width(), B = T + area.height();

        const int half = (pw + 1) / 2;
        const int cw = std::max(ew - pw, 0), ch = std::max(eh - pw, 0);
        const QColor shadow(60, 60, 60);
        RoundRect(p, L + sh + half, T + sh + half, R - half, B - half, cw, ch, shadow, shadow, pw);
        RoundRect(p, L + half, T + half, R - sh - half, B - sh - half, cw, ch, props_.Color(1),
                  props_.Color(0), pw);

        const int shrink = pw + pw % 2;
        const QRect inner(QPoint(L + shrink, T + shrink),
                          QPoint(R + 1 - sh - shrink - 1, B + 1 - sh - shrink - 1));
        QPainterPath clip;
        clip.addRoundedRect(QRectF(inner), std::max(ew - 2 * pw, 0) / 2.0,
                            std::max(eh - 2 * pw, 0) / 2.0, Qt::AbsoluteSize);
        p.setClipPath(clip);
        if (!props_.Background().isNull())
            p.drawImage(QRectF(inner), props_.Background());
        PaintContent(p, inner);
    }
    dc.drawPixmap(area.topLeft(), buffer);
}

namespace {

// Below this a line of counters is no longer read at a glance: the pairs go one a line first.
constexpr qreal kLeastCounterPoints = 7.5;

} // namespace

CGDIDraw::CounterLayout CGDIDraw::LayOutCounters(const std::array<QString, 6>& texts,
                                                 int width) const {
    CounterLayout out;
    out.font = props_.BoldTextFont();
    // A few pixels short of the panel's edge, so that the last digit never touches it.
    const float room = static_cast<float>(width) - counters::kCountGap;
    const auto measure = [&] {
        std::array<float, 6> widths{};
        for (size_t k = 0; k < 6; ++k)
            widths[k] = static_cast<float>(MeasureText(texts[k], &out.font).width());
        return widths;
    };
    // The whole line stays readable in a narrow view: tighter first, then in a smaller font.
    // The gaps stay as they are when the font shrinks: only the texts scale.
    const float gaps = 3 * counters::kCountGap + 2 * counters::kPairGap;
    float end = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        out.widths = measure();
        // The positions of the wide layout whenever the line fits them.
        out.x = counters::CounterPositions(out.widths[4], static_cast<float>(width));
        if (counters::CounterLineEnd(out.x, out.widths) <= room)
            break;
        out.x = counters::FittedCounterPositions(out.widths[4], out.widths, room);
        end = counters::CounterLineEnd(out.x, out.widths);
        if (end <= room || attempt == 3)
            break;
        const float textWidth = end - counters::kX - gaps;
        const qreal scale =
            std::clamp(static_cast<qreal>((room - counters::kX - gaps) / std::max(textWidth, 1.0f)),
                       0.3, 0.97);
        out.font.setPointSizeF(std::max(6.0, FontSize(out.font) * scale));
    }
    out.end = counters::CounterLineEnd(out.x, out.widths);
    if (out.end <= room && FontSize(out.font) >= kLeastCounterPoints)
        return out;
    // One pair a line, in the bold font or as much smaller as the width asks.
    out.font = props_.BoldTextFont();
    for (int attempt = 0; attempt < 3; ++attempt) {
        out.widths = measure();
        out.x = counters::StackedCounterPositions(out.widths, out.lines);
        out.end = counters::StackedCounterEnd(out.x, out.widths);
        if (out.end <= room)
            break;
        const qreal scale = std::clamp(
            static_cast<qreal>((room - counters::kX - counters::kCountGap) /
                               std::max(out.end - counters::kX - counters::kCountGap, 1.0f)),
            0.3, 0.97);
        out.font.setPointSizeF(std::max(6.0, FontSize(out.font) * scale));
    }
    out.lineHeight = static_cast<float>(MeasureText(QStringLiteral("啊"), &out.font).height());
    return out;
}

void CGDIDraw::DrawCounters(QPainter& painter, int seen, int hidden, const QString& total,
                            int width) {
    const std::array<QString, 6> texts = {
        QString::fromUtf8(counters::kSeenLabel),   QString::number(seen),
        QString::fromUtf8(counters::kHiddenLabel), QString::number(hidden),
        QString::fromUtf8(counters::kTotalLabel),  total};
    const CounterLayout layout = LayOutCounters(texts, width);
    for (size_t k = 0; k < 6; ++k)
        DrawText(painter,
                 QPointF(layout.x[k],
                         counters::kY + static_cast<float>(layout.lines[k]) * layout.lineHeight),
                 texts[k], 3, &layout.font);
    counterFit_ = {layout.end, FontSize(layout.font)};
}

float CGDIDraw::CounterDrop(const QString& total) const {
    const QString widest = QStringLiteral("0000");
    const std::array<QString, 6> texts = {QString::fromUtf8(counters::kSeenLabel),   widest,
                                          QString::fromUtf8(counters::kHiddenLabel), widest,
                                          QString::fromUtf8(counters::kTotalLabel),  total};
    const CounterLayout layout = LayOutCounters(texts, InnerWidth());
    return static_cast<float>(layout.lines[5]) * layout.lineHeight;
}

void CGDIDraw::FitUnderCounters(CellGrid& grid, float top) const {
    grid.originY = top + CounterDrop(QString::fromLatin1(counters::kTotalText));
    grid.Fit(static_cast<float>(width()), static_cast<float>(height()));
}

int CGDIDraw::InnerWidth() const {
    const int pw = props_.Param(kBorderWidth), sh = props_.Param(kShadowOffset);
    return width() - sh - 2 * (pw + pw % 2);
}

int CGDIDraw::CounterLineWidth(const QString& total) const {
    const QString widest = QStringLiteral("0000");
    const QString texts[6] = {QString::fromUtf8(counters::kSeenLabel),   widest,
                              QString::fromUtf8(counters::kHiddenLabel), widest,
                              QString::fromUtf8(counters::kTotalLabel),  total};
    const QFont& font = props_.BoldTextFont();
    std::array<float, 6> widths{};
    for (size_t k = 0; k < 6; ++k)
        widths[k] = static_cast<float>(MeasureText(texts[k], &font).width());
    std::array<int, 6> lines{};
    const float end =
        counters::StackedCounterEnd(counters::StackedCounterPositions(widths, lines), widths);
    // The panel's border and shadow take their part of the width; DrawCounters keeps a gap.
    return static_cast<int>(std::ceil(end + counters::kCountGap)) + (width() - InnerWidth()) + 1;
}
