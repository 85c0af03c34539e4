#pragma once

// The find box of the toolbar: an editable combo box of at most 200 pixels with its find
// button and the number of matches of its text. Enter or the button searches; the list keeps
// every text found once, most recent first, for the run. Nothing completes the text inline:
// Enter searches for what was typed. The box owns the search of a word table's entries
// (CWordSearch) and the list of its matches under the box (CFindCompleter).

#include <QComboBox>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CFindCompleter;
class CWordSearch;
class CWordTable;
class QAction;
class QLabel;
class QToolButton;

class CFindComboBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxComboWidth = 200;

    // Searches for a trimmed text and shows what it finds; false when it found nothing.
    using Finder = std::function<bool(const QString& text)>;

    explicit CFindComboBox(QWidget* parent = nullptr);
    ~CFindComboBox() override;

    void SetFinder(Finder finder) { finder_ = std::move(finder); }
    // Takes the edited text and searches for it; a text found goes to the top of the history.
    // An empty text (or only white space) does nothing.
    void FindFromBox();
    // Puts the keyboard focus into the box with its text selected, ready for a new one.
    void FocusForTyping();

    // Searches the entries of `table` (with kinds 1 and 2 loaded; it must outlive the box) and
    // lists the matches of the text under the box while it is edited; choosing one searches
    // for its word as Enter would. Only the first call counts. The search and its list are
    // made by MakeMatchList or by the first use that needs them (an edit of the box, Matches,
    // Completer), so that the window need not wait for them.
    void ServeMatches(const CWordTable& table);
    // Makes the search and the list of matches now, unless they are made or nothing is served.
    void MakeMatchList();
    bool MatchListMade() const { return completer_ != nullptr; }
    // The entries the list shows for `text`, best first; none before ServeMatches.
    std::vector<int> Matches(const QString& text);
    // nullptr before ServeMatches.
    CFindCompleter* Completer();
    // An action of the list under the box: its key works while the list is open.
    void AddMatchListAction(QAction* action);

    QComboBox* Combo() const { return combo_; }
    // "N 个" beside the button while the box holds a text.
    QLabel* Count() const { return count_; }
    QStringList History() const;

Q_SIGNALS:
    // A search was made for this trimmed text, found or not.
    void findRequested(const QString& text);

private:
    void ShowCount(int matches);

    QComboBox* combo_;
    QToolButton* button_;
    QLabel* count_;
    const CWordTable* table_ = nullptr;
    std::unique_ptr<CWordSearch> search_;
    CFindCompleter* completer_ = nullptr;
    QList<QAction*> listActions_;
    Finder finder_;
};
