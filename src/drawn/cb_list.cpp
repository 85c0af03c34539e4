/*
 * Paints a stretch of the practice table onto a cell grid, starting at firstIndex_, and keeps the
 * scroll bar on that index. Wheel and scroll bar both go through Scroll, the one place that
 * changes firstIndex_. The table changes elsewhere, so a timer compares its two counts with those
 * last seen; a difference, like a scroll, repaints and hands the new spoken text to the announcer.
 */
#include "drawn/cb_list.h"

#include "data/practice_table.h"
#include "drawn/spoken.h"
#include "platform/qtcore/gbk_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

// The table's own colours before a skin sets them (all opaque).
constexpr CGDIData::Colors kDefaultColors = {
    qRgb(38, 213, 217), qRgb(0, 0, 255), qRgb(0, 0, 255),     qRgb(0, 0, 0),
    qRgb(0, 0, 0),      qRgb(0, 0, 255), qRgb(255, 255, 255), qRgb(100, 100, 100),
};

} // namespace

CCBList::CCBList(const char* settingsName, CSkinFile* skin, QWidget* parent)
    : CGDIDraw(settingsName, skin, kDefaultColors, Qt::TabFocus, parent) {
    // Clicks do not take the keyboard focus (TabFocus); Tab still reaches the view for its
    // Prop menu.
    Layout();

    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    // QScrollBar clamps its value to this range, so firstIndex_ has to stay within it: otherwise
    // the two could never be equal and Scroll would repaint on every call.
    scrollBar_->setRange(0, table::kLastFirstIndex);
    scrollBar_->setValue(0);
    // The position is the view's alone: dragging the thumb moves nothing, it goes back.
    connect(scrollBar_, &QScrollBar::actionTriggered, this, [this](int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            Scroll(table::Scroll::LineUp);
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            Scroll(table::Scroll::LineDown);
            break;
        case QAbstractSlider::SliderPageStepSub:
            Scroll(table::Scroll::PageUp);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            Scroll(table::Scroll::PageDown);
            break;
        case QAbstractSlider::SliderToMinimum:
            Scroll(table::Scroll::Top);
            break;
        case QAbstractSlider::SliderToMaximum:
            Scroll(table::Scroll::Bottom);
            break;
        default:
            break;
        }
        // actionTriggered comes after the slider position was adjusted but before the value
        // follows it, so the position set here is where the bar ends up. A thumb drag takes the
        // default case and returns to the unchanged index.
        scrollBar_->setSliderPosition(firstIndex_);
    });
    connect(scrollBar_, &QScrollBar::sliderReleased, this,
            [this] { scrollBar_->setValue(firstIndex_); });
    PlaceScrollBar();
    scrollBar_->show();

    timer_ = new QTimer(this);
    timer_->setInterval(kPollMs);
    connect(timer_, &QTimer::timeout, this, &CCBList::Poll);
    timer_->start();
}

// The pointer is borrowed and read by later polls and paints, so the table must stay alive until
// another is set; null leaves the cells empty. Reset counts the new text as already told, so
// switching tables is not announced.
void CCBList::SetTable(const CPracticeTable* table) {
    table_ = table;
    update();
    announcer_.Reset(drawn::SpokenOf(*this));
}

void CCBList::Poll() {
    if (!table_ || (table_->seenCount == drawnSeen_ && table_->hiddenCount == drawnHidden_))
        return;
    drawnSeen_ = table_->seenCount;
    drawnHidden_ = table_->hiddenCount;
    update();
    Announce();
}

void CCBList::Announce() {
    announcer_.Update(this, drawn::SpokenOf(*this));
}

void CCBList::Scroll(table::Scroll code) {
    firstIndex_ = table::ScrollTable(firstIndex_, code, grid.columns, grid.rows);
    // The bar still holds the old index here, even during actionTriggered, so a difference means
    // the view moved; a step that changes nothing ends without repaint or announcement.
    if (scrollBar_->value() != firstIndex_) {
        scrollBar_->setValue(firstIndex_);
        update();
        Announce();
    }
}

void CCBList::Layout() {
    const QSizeF s = MeasureText(QStringLiteral("啊"));
    grid.SetOrigin(20, 20, static_cast<float>(s.width()), static_cast<float>(s.height()));
    grid.SetMargins(2, 1, 1, 0);
    grid.Fit(static_cast<float>(width()), static_cast<float>(height()));
    // The constructor calls Layout once before the bar exists.
    if (scrollBar_)
        PlaceScrollBar();
}

void CCBList::PlaceScrollBar() {
    const GridRect strip = grid.SideStrip();
    scrollBar_->setGeometry(static_cast<int>(strip.x), static_cast<int>(strip.y),
                            std::max(static_cast<int>(strip.width), 0),
                            std::max(static_cast<int>(strip.height), 0));
}

void CCBList::PaintContent(QPainter& painter, const QRect& /*inner*/) {
    const int count = table_ ? std::min(table_->Count(), CPracticeTable::kEntries) : 0;
    for (int i = 0; i < grid.columns; ++i) {
        for (int j = 0; j < grid.rows; ++j) {
            const int k = table::EntryAt(firstIndex_, grid.columns, i, j);
            if (i == 0) {
                // Drawn before the count test, so rows past the last entry, or a view with no
                // table, keep their numbers: k = 0 shows 1.
                const GridPoint at = grid.LeftCell(j);
                DrawText(painter, QPointF(at.x, at.y), QString::number(k + 1),
                         table::kRowNumberSlot);
            }
            if (k >= count)
                continue;
            const GridPoint at = grid.CellAt(i, j);
            // Mid counts bytes, and a GBK character takes two, so this is the word's first
            // character.
            const CStr word = table_->WordText(k);
            DrawText(painter, QPointF(at.x, at.y), platform::FromGbk(word.Mid(0, 2).View()),
                     table::MarkColorSlot(table_->marks.At(k)));
        }
    }
}

void CCBList::keyPressEvent(QKeyEvent* event) {
    event->accept(); // keys do nothing here
}

void CCBList::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF at = event->position();
    const GridHit hit = grid.HitTest(static_cast<float>(at.x()), static_cast<float>(at.y()));
    if (hit.kind == HitKind::Cell) {
        const int k = table::EntryAt(firstIndex_, grid.columns, hit.column, hit.row);
        // The bound is kEntries, not Count(), and holds without a table too, so a receiver must
        // not assume k is below its own count.
        if (k < CPracticeTable::kEntries)
            Q_EMIT entryClicked(k);
    }
    update();
}

void CCBList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    grid.Fit(static_cast<float>(width()), static_cast<float>(height()));
    PlaceScrollBar();
    update();
}

void CCBList::wheelEvent(QWheelEvent* event) {
    // One line per notch, as the scroll bar's arrows move.
    const int notches = event->angleDelta().y() / 120;
    // A delta of 240 gives two LineUp steps, -120 one LineDown.
    for (int n = 0; n < std::abs(notches); ++n)
        Scroll(notches > 0 ? table::Scroll::LineUp : table::Scroll::LineDown);
    event->accept();
}
