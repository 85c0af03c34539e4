#pragma once

// The word-chain exercise of the "静态练习" tab. It paints the chain of its CSkimPractice on
// the skim grid and turns keys and clicks into the exercise's steps: a letter completes and
// hides the pending word when it is the initial of the second character, Space completes it,
// Enter moves to the next head; a click on a cell steps up to that column, a click on the
// marker above a column shows or hides the other words ending like it.

#include "drawn/announcer.h"
#include "drawn/gdi_draw.h"
#include "drawn/status_hint.h"
#include "practice/cell_grid.h"
#include "practice/skim_practice.h"

#include <QWidget>

class CCBSkim : public CGDIDraw {
    Q_OBJECT
public:
    explicit CCBSkim(CSkinFile* skin, QWidget* parent = nullptr);

    CSkimPractice& Practice() { return practice_; }
    const CSkimPractice& Practice() const { return practice_; }
    // What the last key did, as a screen reader tells it.
    const QString& LastKey() const { return lastKey_; }
    // Starts a chain at entry k, takes the keyboard focus and repaints (a click in the table).
    void JumpToHead(int k);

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

private:
    void DrawMarker(QPainter& painter, GridPoint at, bool down, QColor fill) const;
    void TypeLetter(char16_t typed);
    void Announce();

    CSkimPractice practice_;
    CStatusHint hint_{this};
    QString lastKey_;
    drawn::Announcer announcer_;
};
