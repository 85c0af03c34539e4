#pragma once

// The table of head characters: one cell per entry, coloured by the entry's practice marks
// in the table of the exercise view beside it, every row starting with the 1-based number of
// its first entry. It polls that table every 500 ms and repaints when its counts changed. A
// click on a character reports the entry.

#include "drawn/announcer.h"
#include "drawn/gdi_draw.h"
#include "practice/cell_grid.h"
#include "practice/table_rules.h"

#include <QWidget>

class CPracticeTable;
class QScrollBar;
class QTimer;

class CCBList : public CGDIDraw {
    Q_OBJECT
public:
    static constexpr int kPollMs = 500;

    // `settingsName` is the record's name, "CBListA" or "CBListB". The looks come from `skin`
    // (none: the defaults, kept in memory only).
    CCBList(const char* settingsName, CSkinFile* skin, QWidget* parent = nullptr);

    void SetTable(const CPracticeTable* table);
    const CPracticeTable* Table() const { return table_; }
    int FirstIndex() const { return firstIndex_; }
    void Scroll(table::Scroll code);
    QScrollBar* ScrollBar() const { return scrollBar_; }
    // The poll of the partner table's counts (the timer calls it).
    void Poll();

    void Layout() override;
    void PaintContent(QPainter& painter, const QRect& inner) override;

    CellGrid grid;

Q_SIGNALS:
    // A click on the character of entry k.
    void entryClicked(int k);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void PlaceScrollBar();
    void Announce();

    const CPracticeTable* table_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    QTimer* timer_ = nullptr;
    int firstIndex_ = 0;
    // No table holds these counts, so the first poll repaints.
    int drawnSeen_ = -1;
    int drawnHidden_ = -1;
    drawn::Announcer announcer_;
};
