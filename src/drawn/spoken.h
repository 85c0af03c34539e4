#pragma once

// What a screen reader gets of each drawn view: a summary of its state and its items in
// order (the table's cells, the exercises' current word, awaited letter, rows, counters and
// what the last key did). The texts are Chinese like the rest of the interface and go through
// the translation machinery in the context of their view.

#include <QAccessible>
#include <QRect>
#include <QString>

#include <vector>

class CCBList;
class CCBSkim;
class CCBTest;

namespace drawn {

struct SpokenItem {
    QAccessible::Role role = QAccessible::StaticText;
    QString name;
    QString description;
    QRect rect; // in the view's coordinates; empty: the whole view

    bool operator==(const SpokenItem&) const = default;
};

struct Spoken {
    QString name;
    QString summary;
    std::vector<SpokenItem> items;

    bool operator==(const Spoken&) const = default;
};

Spoken SpokenOf(const CCBList& view);
Spoken SpokenOf(const CCBSkim& view);
Spoken SpokenOf(const CCBTest& view);

} // namespace drawn
