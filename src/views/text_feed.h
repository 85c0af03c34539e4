#pragma once

// Puts a long text into a text view a piece at a time from the event loop, so that the window
// answers while a large file comes in: the first piece at once, each other within a budget.
// The view is read-only meanwhile, so that nothing typed lands between two pieces; what comes
// in is no undo step, as with setPlainText.

#include <QObject>
#include <QString>

#include <chrono>

class QPlainTextEdit;
class QTimer;

class CTextFeed : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kPieceBudget{25};
    // Units the first piece holds; a text no longer than this is put in at once.
    static constexpr qsizetype kFirstPiece = 1 << 15;

    explicit CTextFeed(QPlainTextEdit* view);

    // Replaces the text of the view (in no colour) by `text`.
    void Start(const QString& text);
    bool Pending() const { return at_ < text_.size(); }
    // Puts in what is left, now.
    void Finish();
    // Puts in no more; the view keeps what came in and becomes editable again.
    void Stop();

Q_SIGNALS:
    // The whole text is in (not after Stop).
    void finished();

private:
    void Piece();
    // Appends the text up to `end` (moved past a surrogate pair or a CR LF it would split).
    void AppendUpTo(qsizetype end);
    void End();

    QPlainTextEdit* view_;
    QTimer* timer_;
    QString text_;
    qsizetype at_ = 0;    // units of text_ in the view
    qsizetype piece_ = 0; // units the next piece may hold
    bool wasReadOnly_ = false;
};
