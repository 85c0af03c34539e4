#pragma once

// The timed test of the "动态测试" tab. Once a second while the view is shown its
// CTestPractice ticks (a word enters the top row, every row moves down) and the view
// repaints; a typed letter answers the lowest waiting word of the answer zone that needs it.

#include "drawn/announcer.h"
#include "drawn/gdi_draw.h"
#include "drawn/status_hint.h"
#include "practice/cell_grid.h"
#include "practice/test_practice.h"

#include <QWidget>

#include <memory>

class QTimer;

class CCBTest : public CGDIDraw {
    Q_OBJECT
public:
    static constexpr int kTickMs = 1000;

    // Without `practice`, one seeded from the clock.
    explicit CCBTest(CSkinFile* skin, QWidget* parent = nullptr,
                     std::unique_ptr<CTestPractice> practice = nullptr);

    CTestPractice& Practice() { return *practice_; }
    const CTestPractice& Practice() const { return *practice_; }
    // What the last key did, as a screen reader tells it.
    const QString& LastKey() const { return lastKey_; }
    QTimer* Timer() const { return timer_; }
    // One second of the test and its repaint (the timer calls it).
    void TickOnce();

    void Layout() override;
    void PaintContent(QPainter& painter, const QRect& inner) override;

    CellGrid grid;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The status bar says what to type while the view has the keyboard.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The grid and the practice's limits for the view's current size.
    void FitLimits();
    void Announce();

    std::unique_ptr<CTestPractice> practice_;
    QTimer* timer_ = nullptr;
    CStatusHint hint_{this};
    QString lastKey_;
    drawn::Announcer announcer_;
};
