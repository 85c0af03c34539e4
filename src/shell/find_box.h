#pragma once

// The find box of the toolbar: an editable combo box of at most 200 pixels with its find
// button and the number of matches of its text. Enter or the button searches; the list keeps
// every text found once, most recent first, for the run. Nothing completes the text inline:
// Enter searches for what was typed.

#include <QComboBox>
#include <QWidget>

#include <functional>

class CFindCompleter;
class QLabel;
class QToolButton;

class CFindComboBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxComboWidth = 200;

    // Searches for a trimmed text and shows what it finds; false when it found nothing.
    using Finder = std::function<bool(const QString& text)>;

    explicit CFindComboBox(QWidget* parent = nullptr);

    void SetFinder(Finder finder) { finder_ = std::move(finder); }
    // Takes the edited text and searches for it; a text found goes to the top of the history.
    // An empty text (or only white space) does nothing.
    void FindFromBox();
    // Puts the keyboard focus into the box with its text selected, ready for a new one.
    void FocusForTyping();

    // Lists the matches of the text under the box while it is edited; choosing one searches
    // for its word as Enter would.
    void SetCompleter(CFindCompleter* completer);
    CFindCompleter* Completer() const { return completer_; }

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
    CFindCompleter* completer_ = nullptr;
    Finder finder_;
};
