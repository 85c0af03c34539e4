#pragma once

// The text-view base: a QTextEdit holding plain text, with the view font, the word-wrap flag,
// the forward find and the edit commands of the popup menu.

#include <QByteArray>
#include <QFont>
#include <QTextEdit>

#include <utility>

namespace ui {
class PopupMenu;
}

class CEditViewEx : public QTextEdit {
    Q_OBJECT
public:
    CEditViewEx(int menuId, QWidget* parent);

    // Inverts wrapOn: wrap at the window width, or not at all.
    void ToggleWrap();
    bool WrapOn() const { return wrapOn; }

    // Searches forward from the end of the selection for `gbk` (case-insensitive for Latin
    // letters, not whole words). A match becomes the selection; otherwise the caret goes to
    // the start, so that the next search begins at the top.
    bool FindNext(const QByteArray& gbk);

    void ChooseViewFont();
    const QFont& ViewFont() const { return viewFont; }

    // The whole text as GBK, and the selection as GBK byte positions [start, end).
    QByteArray GbkText() const;
    std::pair<int, int> SelectionBytes() const;
    // The GBK byte position of a position of the document.
    int BytePosition(int position) const;

    ui::PopupMenu* Popup() const { return popup_; }
    // Runs a command of the popup menu; false when the view does not know it.
    virtual bool OnCommand(int id);

protected:
    QFont viewFont;
    bool wrapOn = false;

private:
    ui::PopupMenu* popup_;
};
