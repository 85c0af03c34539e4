/*
 * Runs the moving-word test as a view: a one-second timer and the keyboard both change the same
 * CTestPractice, then repaint and hand the announcer what the view now says. The grid decides how
 * many columns and rows the practice may use, so it is fitted to the size before its limits are
 * passed on. Painting only reads the practice. The timer runs from show to hide, and the status
 * hint follows the keyboard focus.
 */
#include "drawn/cb_test.h"

#include "drawn/spoken.h"
#include "platform/qtcore/gbk_text.h"
#include "practice/answer_hint.h"
#include "practice/counter_line.h"
#include "practice/slot_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

constexpr CGDIData::Colors kDefaultColors = {
    qRgb(38, 213, 217), qRgb(0, 0, 255), qRgb(0, 0, 255), qRgb(0, 0, 255),
    qRgb(0, 0, 0),      qRgb(0, 255, 0), qRgb(255, 0, 0), qRgb(0, 0, 255),
};

} // namespace

CCBTest::CCBTest(CSkinFile* skin, QWidget* parent, std::unique_ptr<CTestPractice> practice)
    : CGDIDraw("CBTest", skin, kDefaultColors, Qt::StrongFocus, parent),
      practice_(practice ? std::move(practice) : std::make_unique<CTestPractice>()) {
    // Called here because a virtual call in the base constructor would not reach this class. It
    // must come before SetLimits, which takes the columns and rows it gives the grid.
    Layout();
    // The test runs only while it is shown (showEvent, hideEvent): a word no one could see is
    // never counted as seen.
    timer_ = new QTimer(this);
    timer_->setInterval(kTickMs);
    connect(timer_, &QTimer::timeout, this, &CCBTest::TickOnce);
    practice_->SetLimits(grid.columns, grid.rows);
    announcer_.Reset(drawn::SpokenOf(*this));
}

void CCBTest::TickOnce() {
    practice_->Tick();
    update();
    Announce();
}

void CCBTest::Announce() {
    announcer_.Update(this, drawn::SpokenOf(*this));
}

void CCBTest::Layout() {
    grid.SetMargins(0, 0, 2, 0);
    // One full-width character sets the cell size, so the grid follows the view font.
    const QSizeF s = MeasureText(QStringLiteral("啊"));
    grid.SetOrigin(20, 40, static_cast<float>(s.width()), static_cast<float>(s.height()));
    FitUnderCounters(grid, 40);
}

void CCBTest::PaintContent(QPainter& painter, const QRect& inner) {
    DrawCounters(painter, practice_->seenCount, practice_->hiddenCount,
                 QString::fromLatin1(counters::kTotalText), inner.width());
    // Stops at the grid's last row or the practice's last slot, whichever comes first, so the
    // index stays inside slots.
    for (int j = 0; j < grid.rows && j < CPracticeTable::kSlots; ++j) {
        const PracticeSlot& slot = practice_->slots[j];
        const CStr text = SlotText(slot);
        if (text.IsEmpty())
            continue;
        // The slot keeps its column doubled: 10 stands for column 5. The slot's index is its row.
        const GridPoint at = grid.CellAt(slot.doubleColumn / 2, j);
        DrawText(painter, QPointF(at.x, at.y), platform::FromGbk(text.View()),
                 practice_->RowColorSlot(j));
    }
}

void CCBTest::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Arrows and bare modifier keys give no text; QWidget leaves them ignored, so the parent can
    // still get them. A single character is accepted below even if it answers nothing.
    if (text.size() != 1) {
        QWidget::keyPressEvent(event);
        return;
    }
    const char16_t typed = text[0].unicode();
    if (practice_->Answer(typed)) {
        hint_.Show(QString::fromUtf8(hint::TestPrompt()));
        lastKey_ = tr("按了 %1：对").arg(QChar(typed));
    } else if (typed >= u'a' && typed <= u'z') {
        const char letter = static_cast<char>(typed);
        // A negative row means no word is waiting, so it is tested before it indexes slots.
        const int row = practice_->LowestWaiting();
        const std::string told =
            row < 0 ? hint::NothingWaiting(letter)
                    : hint::WrongLetter(letter, practice_->slots[row].key,
                                        practice_->NextOf(practice_->slots[row].key));
        lastKey_ = QString::fromUtf8(told);
        hint_.Show(lastKey_);
    }
    event->accept();
    update();
    Announce();
}

void CCBTest::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    hint_.Show(QString::fromUtf8(hint::TestPrompt()));
}

void CCBTest::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    hint_.Clear();
}

void CCBTest::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        setFocus(Qt::MouseFocusReason);
    else
        QWidget::mousePressEvent(event);
}

void CCBTest::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitLimits();
}

// Also when the tab comes to the front or the window is restored: the size the view has now
// sets the limits before the first tick.
void CCBTest::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitLimits();
    // Starting a running timer would begin its second afresh and delay the next tick.
    if (!timer_->isActive())
        timer_->start();
}

// Another tab in front or the window minimised: the test waits until it is shown again.
void CCBTest::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    timer_->stop();
}

void CCBTest::FitLimits() {
    FitUnderCounters(grid, 40);
    practice_->SetLimits(grid.columns, grid.rows);
    update();
}
