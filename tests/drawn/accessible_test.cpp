// What a screen reader gets of the three drawn views: their items through QAccessible, and the
// events that tell it what a key or a tick changed.
#include "drawn/announcer.h"
#include "drawn/cb_list.h"
#include "drawn/cb_skim.h"
#include "drawn/cb_test.h"
#include "drawn_test_support.h"

#include "practice/answer_hint.h"
#include "practice/table_rules.h"
#include "practice_fixture.h"

#include <QAccessible>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>

namespace {

// One event as the sink saw it; a child of -1 stands for the view itself, other numbers for the
// item that changed.
struct Told {
    QAccessible::Event type;
    int child;
};

// The sink is a plain function with no place for a fixture, so the running test hands its list
// over here. It is null between tests, when events are dropped.
std::vector<Told>* told = nullptr;

void Record(QAccessibleEvent* event) {
    if (told)
        told->push_back({event->type(), event->child()});
}

class AccessibleTest : public ::testing::Test {
protected:
    AccessibleTest() {
        WritePracticeTable(root);
        told = &events;
        // The offscreen platform has no accessibility bridge: Qt would drop every event.
        drawn::SetAnnouncementSink(Record);
    }
    ~AccessibleTest() override {
        // The sink goes first, so nothing records into a list that is about to be destroyed.
        drawn::SetAnnouncementSink(nullptr);
        told = nullptr;
    }
    bool Told(QAccessible::Event type, int child) const {
        return std::any_of(events.begin(), events.end(),
                           [&](const ::Told& t) { return t.type == type && t.child == child; });
    }
    static QString Name(QAccessibleInterface* iface, int child) {
        // A missing item becomes a readable text with its number, so the comparison fails instead
        // of the test crashing.
        QAccessibleInterface* item = iface->child(child);
        return item ? item->text(QAccessible::Name) : QStringLiteral("(no child %1)").arg(child);
    }

    FixtureRoot root;
    ScopedCurrentDir cwd;
    std::vector<::Told> events;
};

} // namespace

TEST_F(AccessibleTest, TheTableGivesEachCharacterWithItsRowColumnAndMark) {
    // The marks file must exist before the table is made; it hides position 2. Position 1 is
    // marked as seen by hand below.
    cwd.WriteBytes("CWSKIM.INI", HiddenMarks({2}));
    CPracticeTable table;
    table.marks.At(1) |= CPracticeTable::kSeen;
    CCBList view("CBListA", nullptr);
    view.resize(160, 300);
    view.show(); // the size reaches the grid
    view.SetTable(&table);
    // The cases need three cells in the first row and at least one in the second. Children are
    // numbered row by row, so the child whose number equals the column count is the first cell of
    // row 2.
    const int columns = view.grid.columns;
    ASSERT_GE(columns, 3);
    ASSERT_LT(columns, kFixtureEntries);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::List);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("字表"));
    EXPECT_EQ(iface->childCount(), kFixtureEntries);
    struct Case {
        int child;
        const char* name;
        QString description;
    };
    const Case cases[] = {
        {0, "天", QStringLiteral("第1行 第1列 未出现")},
        {1, "地", QStringLiteral("第1行 第2列 已出现")},
        {2, "球", QStringLiteral("第1行 第3列 已隐藏")},
        {columns, "", QStringLiteral("第2行 第1列 未出现")},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* cell = iface->child(c.child);
        ASSERT_NE(cell, nullptr) << c.child;
        // The character there depends on how many columns fit, so only its description is checked.
        if (*c.name) {
            EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(c.name));
        }
        EXPECT_EQ(cell->text(QAccessible::Description), c.description);
        EXPECT_EQ(cell->role(), QAccessible::ListItem);
        EXPECT_EQ(cell->parent(), iface);
        EXPECT_EQ(iface->indexOfChild(cell), c.child);
    }
    // A point on a cell finds that cell.
    const GridPoint at = view.grid.CellAt(1, 0);
    // The middle of the cell in column 1 and row 0, in screen coordinates as childAt takes them.
    const QPoint inside =
        view.mapToGlobal(QPoint(static_cast<int>(at.x + view.grid.cellWidth / 2),
                                static_cast<int>(at.y + view.grid.cellHeight / 2)));
    EXPECT_EQ(iface->childAt(inside.x(), inside.y()), iface->child(1));
    EXPECT_EQ(iface->child(kFixtureEntries), nullptr);

    // A scroll changes every cell: the reader is told once to read them again.
    events.clear();
    // One line down, child 0 is the character that began the second row. Rows and columns are
    // counted on the screen, not in the table, so it is now described as 第1行 第1列.
    view.Scroll(table::Scroll::LineDown);
    const char* const heads[kFixtureEntries] = {"天", "地", "球", "门", "口", "今",
                                                "明", "大", "小", "山", "海"};
    EXPECT_EQ(Name(iface, 0), QString::fromUtf8(heads[columns])); // the second row's first
    EXPECT_TRUE(Told(QAccessible::ObjectReorder, -1));
    EXPECT_FALSE(std::any_of(events.begin(), events.end(),
                             [](const ::Told& t) { return t.type == QAccessible::NameChanged; }));
    EXPECT_EQ(iface->child(0)->text(QAccessible::Description),
              QStringLiteral("第1行 第1列 未出现"));
}

TEST_F(AccessibleTest, TheSkimViewTellsItsWordTheAwaitedLetterTheCountersAndWhatAKeyDid) {
    CCBSkim view(nullptr);
    view.resize(700, 300);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("静态练习"));
    ASSERT_EQ(iface->childCount(), 4);
    EXPECT_EQ(Name(iface, 0), QStringLiteral("当前词：天？"));
    EXPECT_EQ(Name(iface, 1), QStringLiteral("等待字母：d"));
    EXPECT_EQ(Name(iface, 2), QStringLiteral("出现累计:0 隐藏累计:0 常用字总数:3500"));
    EXPECT_EQ(Name(iface, 3), QString::fromUtf8(hint::SkimPrompt())); // what to type

    QTest::keyClick(&view, Qt::Key_X); // wrong: says which letter was wanted
    EXPECT_TRUE(Name(iface, 3).startsWith(QStringLiteral("按了 x：")))
        << Name(iface, 3).toStdString();
    EXPECT_TRUE(Name(iface, 3).endsWith(QStringLiteral("→ d")));
    EXPECT_TRUE(Told(QAccessible::NameChanged, 3));
    // The hint is told twice, as child 3 and as part of the view's own description, so a reader
    // resting on the view gets it too.
    EXPECT_TRUE(Told(QAccessible::DescriptionChanged, -1));
    EXPECT_TRUE(iface->text(QAccessible::Description).contains(Name(iface, 3)));

    events.clear();
    QTest::keyClick(&view, Qt::Key_D); // 天地: hidden, the chain goes on at 地
    EXPECT_EQ(Name(iface, 0), QStringLiteral("当前词：地？"));
    EXPECT_EQ(Name(iface, 1), QStringLiteral("等待字母：q"));
    EXPECT_EQ(Name(iface, 2), QStringLiteral("出现累计:1 隐藏累计:1 常用字总数:3500"));
    EXPECT_EQ(Name(iface, 3), QStringLiteral("按了 d：对"));
    // A right answer changes all four items: word, awaited letter, counters and hint.
    for (int child = 0; child < 4; ++child)
        EXPECT_TRUE(Told(QAccessible::NameChanged, child)) << child;

    // A key that changes nothing tells nothing.
    events.clear();
    // D is wrong now that q is awaited. The events of these first two keys are thrown away; only
    // the second Return, which finds nothing left to change, is judged.
    QTest::keyClick(&view, Qt::Key_D);
    QTest::keyClick(&view, Qt::Key_Return);
    events.clear();
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_FALSE(Told(QAccessible::NameChanged, 3));
}

TEST_F(AccessibleTest, TheTestViewTellsItsRowsTheAnswerZoneAndTheCounters) {
    // The practice draws its numbers from this list, which is filled just before the tick. It is
    // declared before the view so that it outlives it.
    std::deque<std::uint32_t> randoms;
    cwd.WriteBytes("CWSKIM.IN2", CounterBytes({0, 0, 0, 0, 3500, 0, 0, kFixtureEntries}));
    auto practice = ScriptedTestPractice(randoms);
    CCBTest view(nullptr, nullptr, std::move(practice));
    // With the timer stopped, rows move only when the test calls TickOnce.
    view.Timer()->stop();
    view.resize(400, 400);
    const int zoneEnd = view.Practice().ZoneEnd();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("动态测试"));
    ASSERT_EQ(iface->childCount(), 3); // no row in play yet
    // ZoneEnd counts from 0 and the text from 1, hence the + 1.
    EXPECT_EQ(Name(iface, 0), QStringLiteral("答题区：第1行至第%1行，等待：无").arg(zoneEnd + 1));

    // 5 picks 今, the sixth entry of the fixture, and 0 the row. Rows in play come first among the
    // children, so the answer zone moves from child 0 to child 1.
    randoms = {5, 0}; // 今天 enters row 0
    view.TickOnce();
    ASSERT_EQ(iface->childCount(), 4);
    EXPECT_EQ(Name(iface, 0), QStringLiteral("第1行 今？"));
    EXPECT_EQ(iface->child(0)->text(QAccessible::Description), QStringLiteral("答题区"));
    EXPECT_EQ(Name(iface, 1), QStringLiteral("答题区：第1行至第%1行，等待：今？").arg(zoneEnd + 1));
    EXPECT_EQ(Name(iface, 2), QStringLiteral("出现累计:1 隐藏累计:0 常用字总数:3500"));
    EXPECT_TRUE(Told(QAccessible::ObjectReorder, -1));

    events.clear();
    // Completing 今？ changes the row, the counters and the hint, while the finished row stays in
    // the list as child 0.
    QTest::keyClick(&view, Qt::Key_T); // 天's initial
    EXPECT_EQ(Name(iface, 0), QStringLiteral("第1行 今天"));
    EXPECT_EQ(Name(iface, 2), QStringLiteral("出现累计:1 隐藏累计:1 常用字总数:3500"));
    EXPECT_EQ(Name(iface, 3), QStringLiteral("按了 t：对"));
    EXPECT_TRUE(Told(QAccessible::NameChanged, 0));
    EXPECT_TRUE(Told(QAccessible::NameChanged, 2));
    EXPECT_TRUE(Told(QAccessible::DescriptionChanged, -1));
}
