#include "views/edit_view_ex.h"

#include "commands/command_table.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/view_font.h"

#include <QTextCursor>
#include <QTextDocument>

CEditViewEx::CEditViewEx(int menuId, QWidget* parent)
    : QTextEdit(parent), viewFont(ui::DefaultViewFont()), popup_(new ui::PopupMenu(menuId, this)) {
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setFont(viewFont);
    connect(popup_, &ui::PopupMenu::commandChosen, this, &CEditViewEx::OnCommand);
}

void CEditViewEx::ToggleWrap() {
    wrapOn = !wrapOn;
    setLineWrapMode(wrapOn ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

bool CEditViewEx::FindNext(const QByteArray& gbk) {
    const QString needle = platform::FromGbk(gbk);
    const QTextCursor found =
        needle.isEmpty() ? QTextCursor() : document()->find(needle, textCursor().selectionEnd());
    if (found.isNull()) {
        QTextCursor start(document());
        setTextCursor(start);
        return false;
    }
    setTextCursor(found);
    return true;
}

void CEditViewEx::ChooseViewFont() {
    ui::ChooseViewFont(this, viewFont);
}

QByteArray CEditViewEx::GbkText() const {
    return platform::ToGbk(toPlainText());
}

int CEditViewEx::BytePosition(int position) const {
    return static_cast<int>(platform::ToGbk(toPlainText().left(position)).size());
}

std::pair<int, int> CEditViewEx::SelectionBytes() const {
    const QTextCursor c = textCursor();
    return {BytePosition(c.selectionStart()), BytePosition(c.selectionEnd())};
}

bool CEditViewEx::OnCommand(int id) {
    switch (id) {
    case cmd::text::kUndo:
        undo();
        return true;
    case cmd::text::kCut:
        cut();
        return true;
    case cmd::text::kCopy:
        copy();
        return true;
    case cmd::text::kPaste:
        paste();
        return true;
    case cmd::text::kToggleWrap:
        ToggleWrap();
        return true;
    case cmd::kViewFont:
        ChooseViewFont();
        return true;
    default:
        return false;
    }
}
