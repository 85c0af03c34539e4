/*
 * Keeps a bounded list of shown rows with a cursor that Back and Forward move and Visit puts at
 * the end.
 */
#include "rules/shown_history.h"

void CShownHistory::Visit(int row) {
    if (row < 0 || row == Current())
        return;
    // current_ is 0 for an empty list too, so resizing without this test would add a row 0 that
    // was never shown.
    if (!rows_.empty())
        rows_.resize(current_ + 1);
    rows_.push_back(row);
    if (rows_.size() > kLimit)
        rows_.erase(rows_.begin());
    current_ = rows_.size() - 1;
}

int CShownHistory::Back() {
    if (!CanGoBack())
        return -1;
    return rows_[--current_];
}

int CShownHistory::Forward() {
    if (!CanGoForward())
        return -1;
    return rows_[++current_];
}
