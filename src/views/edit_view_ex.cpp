#include "views/edit_view_ex.h"

#include "platform/ui/gbk_text.h"
#include "platform/ui/menus.h"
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
    const QString needle = ui::FromGbk(gbk);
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
    return ui::ToGbk(toPlainText());
}

int CEditViewEx::BytePosition(int position) const {
    return static_cast<int>(ui::ToGbk(toPlainText().left(position)).size());
}

std::pair<int, int> CEditViewEx::SelectionBytes() const {
    const QTextCursor c = textCursor();
    return {BytePosition(c.selectionStart()), BytePosition(c.selectionEnd())};
}

void CEditViewEx::OnCommand(int id) {
    switch (id) {
    case ui::cmd::kUndo:
        undo();
        break;
    case ui::cmd::kCut:
        cut();
        break;
    case ui::cmd::kCopy:
        copy();
        break;
    case ui::cmd::kPaste:
        paste();
        break;
    case ui::cmd::kToggleWrap:
        ToggleWrap();
        break;
    case ui::cmd::kFont:
        ChooseViewFont();
        break;
    default:
        break;
    }
}
