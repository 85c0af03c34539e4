#include "views/text_feed.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace {

constexpr qsizetype kMinPiece = 4096;
constexpr qsizetype kMaxPiece = 1 << 20;

// `end`, or one further where a piece ending there would split a surrogate pair or a CR LF.
qsizetype CutAt(const QString& text, qsizetype end) {
    if (end > 0 && end < text.size() &&
        (text[end - 1].isHighSurrogate() ||
         (text[end - 1] == QLatin1Char('\r') && text[end] == QLatin1Char('\n'))))
        ++end;
    return end;
}

} // namespace

CTextFeed::CTextFeed(QPlainTextEdit* view) : QObject(view), view_(view), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, &CTextFeed::Piece);
}

void CTextFeed::Start(const QString& text) {
    Stop();
    // setPlainText gives the text the character format at the caret: no colour, then.
    QTextCursor plain(view_->document());
    plain.setCharFormat(QTextCharFormat());
    view_->setTextCursor(plain);
    text_ = text;
    at_ = 0;
    piece_ = kFirstPiece;
    const qsizetype first = CutAt(text_, std::min(text_.size(), kFirstPiece));
    view_->setPlainText(text_.left(first));
    at_ = first;
    if (!Pending()) {
        text_.clear();
        at_ = 0;
        return;
    }
    wasReadOnly_ = view_->isReadOnly();
    view_->setReadOnly(true);
    timer_->start();
}

void CTextFeed::Finish() {
    if (!Pending())
        return;
    timer_->stop();
    AppendUpTo(text_.size());
    End();
    Q_EMIT finished();
}

void CTextFeed::Stop() {
    if (!Pending())
        return;
    timer_->stop();
    End();
}

void CTextFeed::Piece() {
    const auto started = std::chrono::steady_clock::now();
    AppendUpTo(std::min(text_.size(), at_ + piece_));
    // Pieces in proportion, so that the next one fits the budget.
    const auto spent = std::chrono::steady_clock::now() - started;
    const double scale = std::clamp(std::chrono::duration<double>(kPieceBudget) /
                                        std::max(spent, std::chrono::steady_clock::duration(1)),
                                    0.5, 2.0);
    piece_ = std::clamp(static_cast<qsizetype>(static_cast<double>(piece_) * scale), kMinPiece,
                        kMaxPiece);
    if (Pending()) {
        timer_->start();
        return;
    }
    End();
    Q_EMIT finished();
}

void CTextFeed::AppendUpTo(qsizetype end) {
    end = CutAt(text_, end);
    QTextDocument* document = view_->document();
    // Appending is no edit of the user's: it leaves no undo step, as the first piece left none.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text_.mid(at_, end - at_), QTextCharFormat());
    document->setUndoRedoEnabled(undo);
    at_ = end;
}

void CTextFeed::End() {
    text_.clear();
    at_ = 0;
    view_->setReadOnly(wasReadOnly_);
}
