#pragma once

// The text-view base: a QPlainTextEdit holding plain text, with the view font, the word-wrap
// flag, the forward find and the edit commands of the popup menu. Its layout works block by
// block: a change lays out again the lines it touches, never the rest of a long text.

#include "rules/word_finder.h"

#include <QByteArray>
#include <QFont>
#include <QPlainTextEdit>

#include <functional>
#include <utility>

class CTextFeed;
class QTextBlock;

namespace ui {
class PopupMenu;
}

class CEditViewEx : public QPlainTextEdit, public CWordFinder {
    Q_OBJECT
public:
    // The longest line the view takes (in UTF-16 units): every change in a line lays it out
    // again whole, and a longer one would hold the window at each.
    static constexpr qsizetype kLongestLine = 10000;
    // The most a paste or a drop puts in at once (UTF-16 units, about a megabyte of GBK).
    static constexpr qsizetype kLargestPaste = 1 << 19;

    CEditViewEx(int menuId, QWidget* parent);

    // Inverts wrapOn: wrap at the window width, or not at all.
    void ToggleWrap();
    bool WrapOn() const { return wrapOn; }

    // Searches forward from the end of the selection for `word` (case-insensitive for Latin
    // letters, not whole words). A match becomes the selection; otherwise the caret goes to
    // the start, so that the next search begins at the top.
    bool FindNext(const CStr& word);
    void SelectWord(const CStr& word) override { FindNext(word); }

    // Replaces the whole text by plain text in no colour. (setPlainText and clear would give
    // the new text the character format at the caret: a mark colour.) A long text comes in a
    // piece at a time (Feed() tells when it is all in).
    void ReplaceText(const QString& text);
    CTextFeed* Feed() const { return feed_; }

    void ChooseViewFont();
    const QFont& ViewFont() const { return viewFont; }

    // The whole text as the document holds it, line ends as '\n' (toPlainText would also turn
    // a no-break space into a blank and a line separator into a line end).
    QString DocumentText() const;
    // The selection as GBK byte positions [start, end).
    std::pair<int, int> SelectionBytes() const;
    // The GBK byte position of a position of the document.
    int BytePosition(int position) const;

    // Where the layout of `block` has its origin, in viewport coordinates.
    QPointF LayoutOrigin(const QTextBlock& block) const;

    ui::PopupMenu* Popup() const { return popup_; }
    // Runs a command of the popup menu; false when the view does not know it.
    virtual bool OnCommand(int id);

protected:
    // Typed, pasted and dropped text takes no mark colour from the character before it. A
    // paste or drop over the limits above is refused with a message; the text stays.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

    QFont viewFont;
    bool wrapOn = false;

private:
    // Runs a user's edit, then takes the foreground colour off what it inserted.
    void InsertUncoloured(const std::function<void()>& edit);
    void TakeColourOff(int start, int end);

    ui::PopupMenu* popup_;
    CTextFeed* feed_;
};
