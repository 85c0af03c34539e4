/*
 * Sorts the siblings of a label tree by comparing two node numbers, either by collated label or by
 * level.
 */
#include "rules/tree_sort.h"

#include "platform/qtcore/gbk_text.h"

#include <QCollator>
#include <QLocale>

void SortByPinyin(CLabelTree& tree) {
    QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Decoded once and indexed by node number, since the sort compares the same label repeatedly.
    std::vector<QString> texts;
    texts.reserve(static_cast<size_t>(tree.Size()));
    for (int i = 0; i < tree.Size(); ++i)
        texts.push_back(platform::FromGbk(tree.At(i).label.View()));
    tree.SortAllChildren([&](int x, int y) {
        return collator.compare(texts[static_cast<size_t>(x)], texts[static_cast<size_t>(y)]) < 0;
    });
}

void SortByLevels(CLabelTree& tree, int d) {
    // Must run before the sort, which reads the levels from each node's data.
    tree.CountLevels();
    // The comparison gives -d when x's level is larger, d when smaller.
    tree.SortAllChildren([&](int x, int y) {
        const int lx = tree.At(x).data;
        const int ly = tree.At(y).data;
        // With d = 1, levels 3 and 1 give -1, so x, the deeper one, goes first.
        const int order = lx > ly ? -d : (lx < ly ? d : 0);
        return order < 0;
    });
}
