/*
 * Gives a plain text editor a popup menu, line wrapping, a word search, limits on pasting and
 * insertion that does not take on the colour around it. Typed, composed and pasted text goes
 * through InsertUncoloured, which records where the document grew and has TakeColourOff clear
 * those ranges; undo and redo go around it. A whole new text goes through the feed instead.
 * Document positions count UTF-16 units, while BytePosition and SelectionBytes count GBK bytes.
 */
#include "views/edit_view_ex.h"

#include "commands/command_table.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/view_font.h"
#include "rules/text_lines.h"
#include "ui/popup_menu.h"
#include "views/text_feed.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

CEditViewEx::CEditViewEx(int menuId, QWidget* parent)
    : QPlainTextEdit(parent), viewFont(ui::DefaultViewFont()),
      popup_(new ui::PopupMenu(menuId, this)), feed_(new CTextFeed(this)) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(viewFont);
    // Menu choices go through the virtual OnCommand, so a derived view receives them without a
    // connection of its own.
    connect(popup_, &ui::PopupMenu::commandChosen, this,
            [this](const cmd::Command* command) { OnCommand(command->id); });
}

void CEditViewEx::ToggleWrap() {
    wrapOn = !wrapOn;
    setLineWrapMode(wrapOn ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

// The search starts at the end of the selection, so a repeated call moves past the word just
// found. With no match or an empty word the caret goes to the start and the result is false; the
// next call then searches from the top.
bool CEditViewEx::FindNext(const CStr& word) {
    const QString needle = platform::FromGbk(word.View());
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

// A long text may come in piece by piece, so the document need not be complete when this returns.
void CEditViewEx::ReplaceText(const QString& text) {
    feed_->Start(text);
}

void CEditViewEx::keyPressEvent(QKeyEvent* event) {
    // Undo and redo bring back text as it was, colours and all.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    InsertUncoloured([&] { QPlainTextEdit::keyPressEvent(event); });
}

void CEditViewEx::inputMethodEvent(QInputMethodEvent* event) {
    InsertUncoloured([&] { QPlainTextEdit::inputMethodEvent(event); });
}

void CEditViewEx::insertFromMimeData(const QMimeData* source) {
    // For text without a line break, the length checked is that of the line after the paste. The
    // block length counts its separator, hence the 1 taken off: in a line of 10 characters with 3
    // selected, pasting 5 gives 11 - 1 - 3 + 5 = 12.
    const QString text = source->text();
    // A line of one piece joins the line it lands in.
    const qsizetype longest =
        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))
            ? LongestLine(text)
            : textCursor().block().length() - 1 - textCursor().selectedText().size() + text.size();
    // Size is tested first, so a text over both limits is reported by its size. A refused paste
    // inserts nothing and leaves the selection alone.
    QString why;
    if (text.size() > kLargestPaste)
        why = tr("文本有 %1 个字符，一次最多粘贴 %2 个字符").arg(text.size()).arg(kLargestPaste);
    else if (longest > kLongestLine)
        why = tr("粘贴后有一行长 %1 个字符，每行最多 %2 个字符").arg(longest).arg(kLongestLine);
    if (!why.isEmpty()) {
        ui::ShowError(this, tr("粘贴"), tr("无法粘贴：%1").arg(why));
        return;
    }
    InsertUncoloured([&] { QPlainTextEdit::insertFromMimeData(source); });
}

void CEditViewEx::InsertUncoloured(const std::function<void()>& edit) {
    // New text takes the caret's character format. When that holds a colour, the insertion
    // is made an edit block, so that taking the colour off can join it as one undo step.
    QTextCursor block(document());
    const bool colouredCaret = textCursor().charFormat().hasProperty(QTextFormat::ForegroundBrush);
    std::vector<std::pair<int, int>> inserted; // [start, end) of each insertion
    const QMetaObject::Connection watch =
        connect(document(), &QTextDocument::contentsChange, this,
                [&inserted](int position, int, int added) {
                    // Adding 3 characters at position 10 is kept as 10 to 13; a pure removal adds
                    // none and is left out.
                    if (added > 0)
                        inserted.emplace_back(position, position + added);
                });
    if (colouredCaret)
        block.beginEditBlock();
    edit();
    if (colouredCaret)
        block.endEditBlock(); // a block reports its changes here
    // Must come before the colours are taken off: a format change is reported by contentsChange
    // too, and would add to the list while the loop below walks it.
    disconnect(watch);
    if (inserted.empty())
        return;
    if (colouredCaret)
        block.joinPreviousEditBlock();
    for (const auto& [start, end] : inserted)
        TakeColourOff(start, end);
    if (colouredCaret)
        block.endEditBlock();
}

// Clears the foreground within [start, end) and keeps the rest of each run's format. Each fragment
// is cut to the range: for 5 to 12, a fragment from 8 to 20 gives the run 8 to 12.
void CEditViewEx::TakeColourOff(int start, int end) {
    struct Run {
        int from, to;
        QTextCharFormat format;
    };
    std::vector<Run> coloured; // collected first: a format change splits the fragments
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            QTextCharFormat format = fragment.charFormat();
            if (from < to && format.hasProperty(QTextFormat::ForegroundBrush)) {
                format.clearForeground();
                coloured.push_back({from, to, format});
            }
        }
    }
    // The collected positions stay right from run to run, because setting a format moves no
    // characters.
    QTextCursor cursor(document());
    for (const Run& run : coloured) {
        cursor.setPosition(run.from);
        cursor.setPosition(run.to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(run.format);
    }
}

// Adds the layout's own offset to the block's place in the viewport, scrolling included. Taking
// the result from a viewport point gives a point that can be compared with the block's text lines.
QPointF CEditViewEx::LayoutOrigin(const QTextBlock& block) const {
    return blockBoundingGeometry(block).translated(contentOffset()).topLeft() +
           block.layout()->position();
}

void CEditViewEx::ChooseViewFont() {
    ui::ChooseViewFont(this, viewFont);
}

// The raw text keeps characters that toPlainText would replace, such as no-break spaces; only the
// separators between blocks become newlines.
QString CEditViewEx::DocumentText() const {
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// Encodes all the text before `position` and counts the bytes: after one double-byte character and
// one ASCII letter, position 2 gives 3. A line break counts as one byte.
int CEditViewEx::BytePosition(int position) const {
    return static_cast<int>(platform::ToGbk(toPlainText().left(position)).size());
}

std::pair<int, int> CEditViewEx::SelectionBytes() const {
    // The start is never after the end, whichever way the selection was made; without one, both
    // are the caret.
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
        // False tells a derived view that falls back on this method that the command was not
        // handled.
        return false;
    }
}
