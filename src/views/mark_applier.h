#pragma once

// Gives a text view the colours of "标记" without holding the window: the runs the view shows
// are coloured at once, the rest a stretch of text at a time from the event loop, each slice
// showing first what is in view by then. A slice costs what it colours and, as the document
// is laid out again where its formats change, in proportion to the stretch it covers: the
// stretch is sized so that a slice fits its budget. The colours end as one pass over all runs
// would leave them, and while nothing else changes the document they are one undo step. An
// edit made meanwhile moves the runs not yet coloured with the text; a run it touches is
// dropped.

#include "rules/table_word_marker.h"

#include <QObject>
#include <QTextCharFormat>

#include <chrono>
#include <vector>

class QPlainTextEdit;
class QTimer;

class CMarkApplier : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kSliceBudget{30};

    // Colours the document of `view`, a parent that outlives this applier.
    explicit CMarkApplier(QPlainTextEdit* view);

    // Colours `runs` (positions of the document, ascending, not overlapping), replacing any
    // runs not yet coloured: those in view before this returns, the others in slices.
    void Start(std::vector<MarkRun> runs);
    bool Pending() const { return left_ > 0; }
    // How long a slice may run (tests set it to 0: one batch of runs per slice).
    void SetSliceBudget(std::chrono::milliseconds budget) { budget_ = budget; }

Q_SIGNALS:
    // The last run is coloured (or dropped).
    void finished();

private:
    void Slice(std::chrono::steady_clock::time_point started);
    // Another slice when runs are left; else the end.
    void Continue();
    // Runs `work` as one edit of the document, an undo step with the earlier slices.
    template <class Work> void Edit(Work work);
    // Colours the runs of the next stretch of text.
    void Sweep(std::chrono::steady_clock::time_point started);
    // Colours run `i` unless it is done; false when it was.
    bool Apply(size_t i);
    // Colours the runs that lie in view.
    void ApplyVisible();
    void OnContentsChange(int position, int removed, int added);

    QPlainTextEdit* view_;
    QTimer* timer_;
    QTextCharFormat blue_;
    QTextCharFormat green_;
    std::vector<MarkRun> runs_; // a done run has length 0
    size_t next_ = 0;           // runs before this one are done
    size_t left_ = 0;           // runs not done
    int stretch_ = 0;           // characters the next slice may cover
    bool applying_ = false;     // the document changes by our hand
    bool joinable_ = false;     // our last slice is the last undo step
    std::chrono::milliseconds budget_ = kSliceBudget;
};
