#include "views/mark_applier.h"

#include "platform/ui/colour_scheme.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// Runs coloured between two looks at the clock.
constexpr int kBatch = 256;
// Characters a slice may colour, at first and at the least and most.
constexpr int kFirstStretch = 8000;
constexpr int kMinStretch = 1000;
constexpr int kMaxStretch = 1 << 20;

} // namespace

CMarkApplier::CMarkApplier(QPlainTextEdit* view)
    : QObject(view), view_(view), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, [this] { Slice(std::chrono::steady_clock::now()); });
    connect(view_->document(), &QTextDocument::contentsChange, this,
            &CMarkApplier::OnContentsChange);
}

void CMarkApplier::Mark(const std::shared_ptr<const CTableWordMarker>& marker,
                        const QString& text) {
    ++job_;
    changes_.clear();
    marking_ = false;
    if (text.size() <= kMarkAtOnce) {
        Start(marker->Mark(text));
        return;
    }
    // Whatever was left of an earlier marking stops now: its runs belong to an older text.
    timer_->stop();
    runs_.clear();
    next_ = 0;
    left_ = 0;
    TakeColours();
    // The lines in view are marked here on their own (no word runs across a line end, so
    // they take the colours of the whole), the whole text on a thread.
    auto [first, last] = VisibleSpan();
    const qsizetype from = first > 0 ? text.lastIndexOf(QLatin1Char('\n'), first - 1) + 1 : 0;
    qsizetype to = text.indexOf(QLatin1Char('\n'), last);
    if (to < 0)
        to = text.size();
    const std::vector<MarkRun> inView = marker->Mark(text.mid(from, to - from));
    joinable_ = false;
    applying_ = true;
    Edit([&] {
        for (MarkRun run : inView) {
            run.start += static_cast<int>(from);
            Colour(run);
        }
    });
    applying_ = false;
    joinable_ = !inView.empty();
    Q_EMIT inViewColoured();

    marking_ = true;
    auto runs = std::make_shared<std::vector<MarkRun>>();
    QThread* thread = QThread::create([marker, text, runs] { *runs = marker->Mark(text); });
    // The thread owns copies of what it reads; gone, this applier just never hears of it.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, [this, runs, job = job_] {
        if (job == job_)
            Marked(std::move(*runs));
    });
    thread->start();
}

void CMarkApplier::Marked(std::vector<MarkRun> runs) {
    marking_ = false;
    for (const Change& change : changes_)
        FollowChange(runs, 0, change);
    changes_.clear();
    // The runs in view are coloured once more: the colour they have, in the same undo step.
    Begin(std::move(runs));
    Continue();
}

void CMarkApplier::TakeColours() {
    // The Windows program's blue and green; on a dark palette lighter ones that stay readable.
    // The palette at the time of marking counts: marking again after the desktop changed
    // between light and dark takes the new ones.
    const bool dark = ui::IsDarkPalette(view_->palette());
    blue_.setForeground(dark ? QColor(120, 160, 255) : QColor(0, 0, 255));
    green_.setForeground(dark ? QColor(90, 220, 90) : QColor(0, 200, 0));
}

void CMarkApplier::Start(std::vector<MarkRun> runs) {
    TakeColours();
    joinable_ = false;
    Begin(std::move(runs));
    Q_EMIT inViewColoured();
    Continue();
}

void CMarkApplier::Begin(std::vector<MarkRun> runs) {
    runs_ = std::move(runs);
    next_ = 0;
    stretch_ = kFirstStretch;
    left_ = static_cast<size_t>(std::count_if(runs_.begin(), runs_.end(),
                                              [](const MarkRun& run) { return run.length > 0; }));
    timer_->stop();
    // What is in view now; the rest from the event loop, once the window has shown it.
    applying_ = true;
    Edit([this] { ApplyVisible(); });
    applying_ = false;
}

void CMarkApplier::Continue() {
    if (left_) {
        timer_->start();
        return;
    }
    runs_.clear();
    Q_EMIT finished();
}

void CMarkApplier::Slice(std::chrono::steady_clock::time_point started) {
    if (!left_)
        return;
    applying_ = true;
    // What is in view, an edit of its own: each edit has its stretch of text laid out again,
    // and a run far from the next ones would stretch the sweep's.
    Edit([this] { ApplyVisible(); });
    Edit([this, started] { Sweep(started); });
    applying_ = false;
    // Stretches in proportion, so that the next slice (laying out included) fits the budget.
    const auto spent = std::chrono::steady_clock::now() - started;
    const double scale = std::clamp(std::chrono::duration<double>(budget_) /
                                        std::max(spent, std::chrono::steady_clock::duration(1)),
                                    0.5, 2.0);
    stretch_ = std::clamp(static_cast<int>(stretch_ * scale), kMinStretch, kMaxStretch);
    Continue();
}

template <class Work> void CMarkApplier::Edit(Work work) {
    QTextCursor cursor(view_->document());
    if (joinable_)
        cursor.joinPreviousEditBlock();
    else
        cursor.beginEditBlock();
    const size_t before = left_;
    work();
    cursor.endEditBlock();
    // An edit block that changed nothing leaves no undo step to join.
    joinable_ = joinable_ || left_ < before;
}

void CMarkApplier::Sweep(std::chrono::steady_clock::time_point started) {
    while (next_ < runs_.size() && runs_[next_].length == 0)
        ++next_;
    if (next_ == runs_.size())
        return;
    const int end = runs_[next_].start + stretch_;
    for (int n = 1; next_ < runs_.size() && runs_[next_].start < end; ++next_, ++n) {
        Apply(next_);
        // Half the budget for colouring; laying the stretch out again takes the rest.
        if (n % kBatch == 0 && std::chrono::steady_clock::now() - started >= budget_ / 2) {
            ++next_;
            break;
        }
    }
}

bool CMarkApplier::Apply(size_t i) {
    MarkRun& run = runs_[i];
    if (run.length == 0)
        return false;
    Colour(run);
    run.length = 0;
    --left_;
    return true;
}

void CMarkApplier::Colour(const MarkRun& run) {
    QTextCursor cursor(view_->document());
    cursor.setPosition(run.start);
    cursor.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(run.colour == MarkColour::Blue ? blue_ : green_);
}

std::pair<int, int> CMarkApplier::VisibleSpan() const {
    // Corners inside the document's margin: a point in the margin hits no line.
    const int margin = static_cast<int>(view_->document()->documentMargin()) + 1;
    const QRect area = view_->viewport()->rect().adjusted(margin, margin, -margin, -margin);
    int first = view_->cursorForPosition(area.topLeft()).position();
    int last = view_->cursorForPosition(area.bottomRight()).position();
    if (first > last)
        std::swap(first, last);
    return {first, last};
}

void CMarkApplier::ApplyVisible() {
    const auto [first, last] = VisibleSpan();
    auto it =
        std::lower_bound(runs_.begin() + static_cast<std::ptrdiff_t>(next_), runs_.end(), first,
                         [](const MarkRun& run, int p) { return run.start + run.length <= p; });
    // Done runs have length 0 and may sit among them; a run starting past the view ends it.
    for (; it != runs_.end() && it->start <= last; ++it)
        Apply(static_cast<size_t>(it - runs_.begin()));
}

size_t CMarkApplier::FollowChange(std::vector<MarkRun>& runs, size_t first, const Change& change) {
    const int end = change.position + change.removed;
    size_t dropped = 0;
    for (size_t i = first; i < runs.size(); ++i) {
        MarkRun& run = runs[i];
        if (run.start + run.length <= change.position)
            continue;
        if (run.start >= end) {
            run.start += change.added - change.removed;
            continue;
        }
        // The edit touches the run: dropped, and kept in order where the edit is.
        if (run.length) {
            run.length = 0;
            ++dropped;
        }
        run.start = change.position;
    }
    return dropped;
}

void CMarkApplier::OnContentsChange(int position, int removed, int added) {
    if (applying_)
        return;
    if (marking_) {
        joinable_ = false;
        changes_.push_back({position, removed, added});
        return;
    }
    if (!left_)
        return;
    // An edit of someone else: our next slice is an undo step of its own, and the runs not
    // yet coloured follow the text.
    joinable_ = false;
    left_ -= FollowChange(runs_, next_, {position, removed, added});
    if (!left_) {
        timer_->stop();
        runs_.clear();
        Q_EMIT finished();
    }
}
