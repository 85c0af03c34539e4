#pragma once

// The words the record views have shown, for 后退 and 前进 as in a browser: showing a word
// after going back drops the words ahead; the same word twice in a row is one step. Rows of the
// detail list stand for the words.

#include <cstddef>
#include <vector>

class CShownHistory {
public:
    // The oldest steps go beyond this many.
    static constexpr size_t kLimit = 500;

    // A row was shown (not by Back or Forward).
    void Visit(int row);
    bool CanGoBack() const { return current_ > 0; }
    bool CanGoForward() const { return current_ + 1 < rows_.size(); }
    // The row to show one step back or forward, which becomes the current one; -1 when there
    // is none, and nothing changes.
    int Back();
    int Forward();
    // The row shown last; -1 before any.
    int Current() const { return rows_.empty() ? -1 : rows_[current_]; }

private:
    std::vector<int> rows_;
    size_t current_ = 0; // index into rows_ while it holds any
};
