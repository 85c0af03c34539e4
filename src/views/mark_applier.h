#pragma once

// Gives a text view the colours of "标记" without holding the window: a long text is marked
// on a thread of its own, the lines in view at once; the runs the view shows are coloured as
// soon as they are known, the rest a stretch of text at a time from the event loop, each slice
// showing first what is in view by then. A slice costs what it colours and what the view lays
// out again where the formats change (the lines of its stretch): the stretch is sized so that
// a slice fits its budget. The colours end as one pass over all runs would leave them, and
// while nothing else changes the document they are one undo step. An edit made meanwhile
// (while the thread marks, too) moves the runs not yet coloured with the text; a run it
// touches is dropped.

#include "rules/table_word_marker.h"

#include <QObject>
#include <QString>
#include <QTextCharFormat>

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QPlainTextEdit;
class QTimer;

class CMarkApplier : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kSliceBudget{30};

    // Colours the document of `view`, a parent that outlives this applier.
    explicit CMarkApplier(QPlainTextEdit* view);

    // Texts up to this many UTF-16 units are marked before Mark returns (a few milliseconds).
    static constexpr qsizetype kMarkAtOnce = 1 << 18;

    // Colours the words `marker` finds in `text`, the view's text now: in view before this
    // returns (a long text's lines in view marked on their own), the rest in slices, a long
    // text's once a thread has marked it.
    void Mark(const std::shared_ptr<const CTableWordMarker>& marker, const QString& text);
    // Colours `runs` (positions of the document, ascending, not overlapping), replacing any
    // runs not yet coloured: those in view before this returns, the others in slices.
    void Start(std::vector<MarkRun> runs);
    bool Pending() const { return marking_ || left_ > 0; }
    // How long a slice may run (tests set it to 0: one batch of runs per slice).
    void SetSliceBudget(std::chrono::milliseconds budget) { budget_ = budget; }

Q_SIGNALS:
    // The runs in view are coloured.
    void inViewColoured();
    // The last run is coloured (or dropped).
    void finished();

private:
    struct Change {
        int position, removed, added;
    };
    // Moves the runs from `first` on with a change of the text; those it touches are dropped
    // (length 0) and kept in order where it is. Returns how many were dropped.
    static size_t FollowChange(std::vector<MarkRun>& runs, size_t first, const Change& change);
    void Marked(std::vector<MarkRun> runs);
    // The blue and green of the palette now.
    void TakeColours();
    // Takes `runs` and colours those in view.
    void Begin(std::vector<MarkRun> runs);
    void Slice(std::chrono::steady_clock::time_point started);
    // Another slice when runs are left; else the end.
    void Continue();
    // Runs `work` as one edit of the document, an undo step with the earlier slices.
    template <class Work> void Edit(Work work);
    // Colours the runs of the next stretch of text.
    void Sweep(std::chrono::steady_clock::time_point started);
    // Colours run `i` unless it is done; false when it was.
    bool Apply(size_t i);
    void Colour(const MarkRun& run);
    // The first and last positions in view.
    std::pair<int, int> VisibleSpan() const;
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
    bool marking_ = false;        // a thread is marking the text
    std::uint64_t job_ = 0;       // the marking whose runs count
    std::vector<Change> changes_; // edits made while it marks
};
