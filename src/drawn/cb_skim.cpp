/*
 * Lets the user work through a word chain by keyboard and mouse. The chain's state lives in
 * practice_, while the grid holds the geometry and the flags of opened columns; the grid's size
 * goes to the practice as its limits. An input first changes one of these, then the view repaints
 * and the announcer compares the new spoken text with the last. The status hint runs beside this
 * and is tied to keyboard focus.
 */
#include "drawn/cb_skim.h"

#include "drawn/spoken.h"
#include "platform/qtcore/gbk_text.h"
#include "practice/answer_hint.h"
#include "practice/counter_line.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

namespace {

constexpr CGDIData::Colors kDefaultColors = {
    qRgb(38, 213, 217), qRgb(0, 0, 255), qRgb(0, 0, 0), qRgb(0, 0, 255),
    qRgb(0, 0, 255),    qRgb(0, 0, 0),   qRgb(0, 0, 0), qRgb(0, 0, 0),
};
constexpr int kTextSlot = 4;
// The open colour marks a column whose flag is set, so its other words are listed; the plain fill
// also serves the row markers on the left.
const QColor kMarkerFill(152, 230, 245);
const QColor kMarkerOpen(255, 230, 0);
const QColor kMarkerEdge(17, 185, 234);

} // namespace

CCBSkim::CCBSkim(CSkinFile* skin, QWidget* parent)
    : CGDIDraw("CBSkim", skin, kDefaultColors, Qt::StrongFocus, parent) {
    // The order matters: Layout computes the columns and rows that SetLimits passes on, Restart
    // runs under those limits, and Reset then takes the resulting text as the silent starting
    // point.
    Layout();
    practice_.SetLimits(grid.columns, grid.rows);
    practice_.Restart();
    announcer_.Reset(drawn::SpokenOf(*this));
}

void CCBSkim::JumpToHead(int k) {
    practice_.JumpToHead(k);
    setFocus(Qt::OtherFocusReason);
    update();
    Announce();
}

void CCBSkim::Announce() {
    announcer_.Update(this, drawn::SpokenOf(*this));
}

void CCBSkim::Layout() {
    grid.SetMargins(1, 1, 0, 0);
    const QSizeF s = MeasureText(QStringLiteral("啊啊啊"));
    grid.SetOrigin(20, 40, static_cast<float>(s.width()), static_cast<float>(s.height()));
    // The 40 is the grid's top set just above; resizeEvent passes the same number, so change them
    // together.
    FitUnderCounters(grid, 40);
}

void CCBSkim::DrawMarker(QPainter& painter, GridPoint at, bool down, QColor fill) const {
    const qreal x = at.x, y = at.y, w = grid.cellWidth, h = grid.cellHeight;
    QPolygonF triangle;
    // Corners sit a fifth of the cell in from its edges. For a 50 by 50 cell at (0, 0), the down
    // marker is (10, 10), (40, 10), (25, 40) and the right one (10, 10), (10, 40), (40, 25).
    if (down)
        triangle << QPointF(x + w / 5, y + h / 5) << QPointF(x + 4 * w / 5, y + h / 5)
                 << QPointF(x + w / 2, y + 4 * h / 5);
    else
        triangle << QPointF(x + w / 5, y + h / 5) << QPointF(x + w / 5, y + 4 * h / 5)
                 << QPointF(x + 4 * w / 5, y + h / 2);
    painter.setPen(QPen(kMarkerEdge, 1.0));
    painter.setBrush(fill);
    painter.drawPolygon(triangle, Qt::OddEvenFill);
}

void CCBSkim::PaintContent(QPainter& painter, const QRect& inner) {
    DrawCounters(painter, practice_.seenCount, practice_.hiddenCount,
                 QString::fromLatin1(counters::kTotalText), inner.width());
    const int position = practice_.position;
    for (int p = 0; p <= position; ++p) {
        // A chain still at its first column gets no top marker.
        if (position > 0)
            DrawMarker(painter, grid.TopCell(p), true,
                       grid.ColumnFlag(p) ? kMarkerOpen : kMarkerFill);
        const GridPoint at = grid.CellAt(p, 0);
        DrawText(painter, QPointF(at.x, at.y), platform::FromGbk(practice_.SlotText(p).View()),
                 kTextSlot);
        for (int j = 0; j < grid.rows; ++j) {
            if (p == 0)
                DrawMarker(painter, grid.LeftCell(j), false, kMarkerFill);
            // The last column has no list of other words, even with its flag set. The row markers
            // come before this test, so they appear regardless.
            if (p >= position || !grid.ColumnFlag(p))
                continue;
            const CStr also = practice_.AlsoText(p, j);
            if (also.IsEmpty())
                continue;
            // Row 0 holds the chain itself, so the other words start one row down.
            const GridPoint cell = grid.CellAt(p, j + 1);
            DrawText(painter, QPointF(cell.x, cell.y), platform::FromGbk(also.View()), kTextSlot);
        }
    }
}

void CCBSkim::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        practice_.NextHead();
        lastKey_ = tr("回车：换下一个字头");
    } else if (key == Qt::Key_Space) {
        practice_.Step();
        lastKey_ = tr("空格：补全，不隐藏");
    } else {
        const QString text = event->text();
        // Keys without text, such as the arrows, and non-ASCII input go on to the parent widget,
        // with no repaint or announcement.
        if (text.size() != 1 || text[0].unicode() > 0x7F) {
            QWidget::keyPressEvent(event);
            return;
        }
        TypeLetter(text[0].unicode());
    }
    event->accept();
    update();
    Announce();
}

void CCBSkim::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF at = event->position();
    const GridHit hit = grid.HitTest(static_cast<float>(at.x()), static_cast<float>(at.y()));
    // Opening a column touches the grid alone; the practice does not move.
    if (hit.kind == HitKind::TopMargin)
        grid.SetColumnFlag(hit.column, grid.ColumnFlag(hit.column) ? 0 : 1);
    else if (hit.kind == HitKind::Cell)
        practice_.AdvanceTo(hit.column);
    setFocus(Qt::MouseFocusReason);
    update();
    Announce();
}

// A letter that completes nothing says which one the pending word wanted; the right one brings
// the prompt back.
void CCBSkim::TypeLetter(char16_t typed) {
    // Taken before the practice handles the letter, since that can replace currentKey and the hint
    // must name the word that was pending. A blocked practice gives 0, which means no verdict
    // below.
    const CharKey head = practice_.blocked ? 0 : practice_.currentKey;
    const CharKey second = head ? practice_.NextOf(head) : 0;
    const std::int16_t hidden = practice_.hiddenCount;
    const std::uint16_t position = practice_.position;
    practice_.TypeLetter(typed);
    if (typed < u'a' || typed > u'z' || !head)
        return;
    // The verdict is read from the practice itself: a change in any of the three values counts as
    // right, and all three unchanged means the letter completed nothing.
    if (practice_.hiddenCount != hidden || practice_.position != position ||
        practice_.currentKey != head) {
        hint_.Show(QString::fromUtf8(hint::SkimPrompt()));
        lastKey_ = tr("按了 %1：对").arg(QChar(typed));
    } else {
        lastKey_ = QString::fromUtf8(hint::WrongLetter(static_cast<char>(typed), head, second));
        hint_.Show(lastKey_);
    }
}

void CCBSkim::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    hint_.Show(QString::fromUtf8(hint::SkimPrompt()));
}

void CCBSkim::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    hint_.Clear();
}

void CCBSkim::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitUnderCounters(grid, 40);
    // Must follow the fit, which may have changed the columns and rows.
    practice_.SetLimits(grid.columns, grid.rows);
    update();
}
