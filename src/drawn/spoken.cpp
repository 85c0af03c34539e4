/*
 * Turns the current state of each drawn view into texts and rectangles for a screen reader. The
 * three SpokenOf overloads only read the view, its practice and its grid, and build a fresh Spoken
 * at each call, so two results can be compared to find out whether anything changed. The word
 * table gives one item for each cell that shows something and its counters as summary; the
 * exercises end their items with state texts and join names into the summary. Practice texts are
 * GBK and pass through Text first.
 */
#include "drawn/spoken.h"

#include "data/practice_table.h"
#include "drawn/cb_list.h"
#include "drawn/cb_skim.h"
#include "drawn/cb_test.h"
#include "platform/qtcore/gbk_text.h"
#include "practice/answer_hint.h"
#include "practice/counter_line.h"
#include "practice/slot_text.h"
#include "practice/table_rules.h"

#include <QCoreApplication>

namespace drawn {

namespace {

QString Text(const CStr& gbk) {
    return platform::FromGbk(gbk.View());
}

// The counter line as it is drawn, labels and counts.
QString CounterText(int seen, int hidden) {
    return QString::fromUtf8(counters::kSeenLabel) + QString::number(seen) + QLatin1Char(' ') +
           QString::fromUtf8(counters::kHiddenLabel) + QString::number(hidden) + QLatin1Char(' ') +
           QString::fromUtf8(counters::kTotalLabel) + QString::fromLatin1(counters::kTotalText);
}

// Grid cells have fractional sizes; the rectangle is widened to whole pixels so that it covers the
// cell. From x = 10.4 with width 20.3 it runs from 10 to 31.
QRect CellRect(const CellGrid& grid, GridPoint at) {
    return QRectF(at.x, at.y, grid.cellWidth, grid.cellHeight).toAlignedRect();
}

// The word follows the colour slot chosen for the mark, so speech and drawing tell the same states
// apart; a slot other than 6 or 7 reads as not yet seen.
QString MarkText(std::uint8_t mark) {
    switch (table::MarkColorSlot(mark)) {
    case 7:
        return QCoreApplication::translate("CCBList", "已隐藏");
    case 6:
        return QCoreApplication::translate("CCBList", "已出现");
    default:
        return QCoreApplication::translate("CCBList", "未出现");
    }
}

// What the last key did; before any key, what to type.
QString KeyText(const QString& lastKey, const std::string& prompt) {
    return lastKey.isEmpty() ? QString::fromStdString(prompt) : lastKey;
}

// The joined items, for a reader that speaks the focused view's description.
QString Summary(const std::vector<SpokenItem>& items) {
    QStringList parts;
    for (const SpokenItem& item : items)
        if (!item.name.isEmpty())
            parts << item.name;
    return parts.join(QStringLiteral("；"));
}

} // namespace

Spoken SpokenOf(const CCBList& view) {
    Spoken out;
    out.name = QCoreApplication::translate("CCBList", "字表");
    const CPracticeTable* table = view.Table();
    const CellGrid& grid = view.grid;
    // Without a table the count is 0, so no cell passes the k < count test below and the table is
    // never dereferenced in the loop.
    const int count = table ? std::min(table->Count(), CPracticeTable::kEntries) : 0;
    for (int j = 0; j < grid.rows; ++j)
        for (int i = 0; i < grid.columns; ++i) {
            const int k = table::EntryAt(view.FirstIndex(), grid.columns, i, j);
            // A Chinese character takes two bytes in GBK, so Mid(0, 2) is the first character of
            // the entry.
            const QString head = k < count ? Text(table->WordText(k).Mid(0, 2)) : QString();
            // A cell that shows nothing says nothing.
            if (head.isEmpty())
                continue;
            // Rows and columns are spoken from 1: the cell with i = 2, j = 0 is "第1行 第3列".
            out.items.push_back({QAccessible::ListItem, head,
                                 QCoreApplication::translate("CCBList", "第%1行 第%2列 %3")
                                     .arg(j + 1)
                                     .arg(i + 1)
                                     .arg(MarkText(table->marks.At(k))),
                                 CellRect(grid, grid.CellAt(i, j))});
        }
    out.summary = table ? CounterText(table->seenCount, table->hiddenCount) : QString();
    return out;
}

Spoken SpokenOf(const CCBSkim& view) {
    const CSkimPractice& practice = view.Practice();
    Spoken out;
    out.name = QCoreApplication::translate("CCBSkim", "静态练习");
    out.items.push_back({QAccessible::StaticText,
                         QCoreApplication::translate("CCBSkim", "当前词：%1")
                             .arg(Text(practice.SlotText(practice.position))),
                         {},
                         CellRect(view.grid, view.grid.CellAt(practice.position, 0))});
    // A blocked exercise is treated like one with no current key: head is 0, letter stays 0, and
    // the item says that no letter is awaited.
    const CharKey head = practice.blocked ? 0 : practice.currentKey;
    const char letter = head ? CWordTable::CodeChar(practice.NextOf(head), 0) : 0;
    // Codes outside a to z also count as no awaited letter, so a zero or other byte is never
    // spoken.
    out.items.push_back(
        {QAccessible::StaticText,
         letter >= 'a' && letter <= 'z'
             ? QCoreApplication::translate("CCBSkim", "等待字母：%1").arg(QLatin1Char(letter))
             : QCoreApplication::translate("CCBSkim", "没有等待的字母"),
         {},
         {}});
    out.items.push_back(
        {QAccessible::StaticText, CounterText(practice.seenCount, practice.hiddenCount), {}, {}});
    out.items.push_back(
        {QAccessible::StaticText, KeyText(view.LastKey(), hint::SkimPrompt()), {}, {}});
    out.summary = Summary(out.items);
    return out;
}

Spoken SpokenOf(const CCBTest& view) {
    const CTestPractice& practice = view.Practice();
    Spoken out;
    out.name = QCoreApplication::translate("CCBTest", "动态测试");
    const int zoneEnd = practice.ZoneEnd();
    QStringList waiting;
    // Bounded by the slot array as well as by rowLimit, so a larger limit cannot read past the
    // slots.
    for (int j = 0; j < practice.rowLimit && j < CPracticeTable::kSlots; ++j) {
        const PracticeSlot& slot = practice.slots[j];
        const QString text = Text(SlotText(slot)).trimmed();
        // Empty rows are left out, but the others keep their number: with row 2 empty, the items
        // go from row 1 to row 3.
        if (text.isEmpty())
            continue;
        // A slot without a key has no entry to look up, so its mark is not consulted and it counts
        // as not hidden.
        const bool hidden = slot.key && (practice.marks.At(slot.entry) & CPracticeTable::kHidden);
        // The zone takes precedence over the mark: with zoneEnd = 2, rows 1 to 3 are all announced
        // as answer zone, even a hidden one. Such a hidden word is only missing from the waiting
        // list.
        const QString state = j <= zoneEnd ? QCoreApplication::translate("CCBTest", "答题区")
                              : hidden     ? QCoreApplication::translate("CCBTest", "已隐藏")
                                           : QCoreApplication::translate("CCBTest", "未隐藏");
        if (j <= zoneEnd && !hidden)
            waiting << text;
        out.items.push_back(
            {QAccessible::StaticText,
             QCoreApplication::translate("CCBTest", "第%1行 %2").arg(j + 1).arg(text), state,
             CellRect(view.grid, view.grid.CellAt(slot.doubleColumn / 2, j))});
    }
    // This item and the next two must stay the last ones pushed, in this order: the summary takes
    // the final three. They are added unconditionally, so there are three even when no row shows
    // text.
    out.items.push_back({QAccessible::StaticText,
                         QCoreApplication::translate("CCBTest", "答题区：第1行至第%1行，等待：%2")
                             .arg(zoneEnd + 1)
                             .arg(waiting.isEmpty() ? QCoreApplication::translate("CCBTest", "无")
                                                    : waiting.join(QLatin1Char(' '))),
                         {},
                         {}});
    out.items.push_back(
        {QAccessible::StaticText, CounterText(practice.seenCount, practice.hiddenCount), {}, {}});
    out.items.push_back(
        {QAccessible::StaticText, KeyText(view.LastKey(), hint::TestPrompt()), {}, {}});
    // The rows move every second: the summary keeps to the zone, the counters and the key.
    std::vector<SpokenItem> told(out.items.end() - 3, out.items.end());
    out.summary = Summary(told);
    return out;
}

} // namespace drawn
