// The three drawn views driven through their main paths and rendered offscreen.
#include "drawn/cb_list.h"
#include "drawn/cb_skim.h"
#include "drawn/cb_test.h"
#include "drawn/practice_panes.h"

#include "dark_palette.h"
#include "drawn_test_support.h"
#include "practice/answer_hint.h"
#include "practice_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QRegion>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>

namespace {

// CellAt gives the top left corner of a cell; adding half its size puts a click well inside it,
// whatever the rounding to whole pixels.
QPoint Center(const CellGrid& g, int i, int j) {
    const GridPoint p = g.CellAt(i, j);
    return QPoint(static_cast<int>(p.x + g.cellWidth / 2),
                  static_cast<int>(p.y + g.cellHeight / 2));
}

// `columnsWide` stretches the area to the right only, so that a word of two characters is covered
// from the cell of its first one.
QRect CellRect(const CellGrid& g, int i, int j, int columnsWide = 1) {
    const GridPoint p = g.CellAt(i, j);
    return QRect(static_cast<int>(p.x), static_cast<int>(p.y),
                 static_cast<int>(g.cellWidth * static_cast<float>(columnsWide)),
                 static_cast<int>(g.cellHeight));
}

// The members are built before the constructor body, so the practice table is written into a root
// that exists, and it is in place before a test body builds its first view.
class DrawnViewTest : public ::testing::Test {
protected:
    DrawnViewTest() { WritePracticeTable(root); }
    FixtureRoot root;
    ScopedCurrentDir cwd;
};

} // namespace

// Starts at the head 天, whose chain comes round to 天 again at slot 5. The first step is answered
// by its letter and the others are passed with the space bar, so one chain shows both a hidden and
// an open word.
TEST_F(DrawnViewTest, SkimViewKeysWalkTheChainAndPaintIt) {
    CCBSkim view(nullptr);
    view.resize(700, 300);
    CSkimPractice& p = view.Practice();
    ASSERT_GE(p.columnLimit, 6);
    EXPECT_EQ(p.SlotText(0).ToUtf8(), "天？");

    QTest::keyClick(&view, Qt::Key_D); // 地's initial: hidden
    QTest::keyClick(&view, Qt::Key_Space);
    QTest::keyClick(&view, Qt::Key_X); // wrong letter: nothing
    EXPECT_EQ(p.position, 2);
    // The letter hid one word and the space bar passed another: both steps count as seen, one as
    // hidden, and the wrong letter adds to neither.
    EXPECT_EQ(p.hiddenCount, 1);
    EXPECT_EQ(p.seenCount, 2);
    // Three presses take the position from 2 to 5. The press after them meets the word hidden by
    // the D above, so slot 5 shows a tick where slot 0 began with a question mark.
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(&view, Qt::Key_Space);
    QTest::keyClick(&view, Qt::Key_Space); // back at the hidden 天地
    EXPECT_EQ(p.SlotText(5).ToUtf8(), "天√");

    const QImage image = Render(view);
    // The panel is slot 0; the chain texts are slot 4 (blue) in their cells.
    EXPECT_EQ(image.pixelColor(view.width() / 2, view.height() - 30), QColor(38, 213, 217));
    // A count above 10 asks for some text in the cell, not for certain glyphs.
    EXPECT_GT(CountNear(image, CellRect(view.grid, 0, 0), QColor(0, 0, 255)), 10);
    EXPECT_GT(CountNear(image, CellRect(view.grid, 5, 0), QColor(0, 0, 255)), 10);
    // Cell 6 lies beyond the last text of the chain so far and must hold no blue at all.
    EXPECT_EQ(CountNear(image, CellRect(view.grid, 6, 0), QColor(0, 0, 255)), 0);
    // The counter line is slot 3 (blue, bold) at the top.
    EXPECT_GT(CountNear(image, QRect(28, 14, 200, 16), QColor(0, 0, 255)), 10);

    QTest::keyClick(&view, Qt::Key_Return); // the next head
    EXPECT_EQ(p.headIndex, 1);
    EXPECT_EQ(p.SlotText(0).ToUtf8(), "地？");
}

// A click on a cell of the chain walks to it in one go, while a click on the marker above a column
// opens a list and leaves the position alone. The position is checked after both, since the two
// kinds of click share one view.
TEST_F(DrawnViewTest, SkimViewClicksAdvanceAndOpenTheListUnderAColumn) {
    CCBSkim view(nullptr);
    view.resize(700, 300);
    CSkimPractice& p = view.Practice();
    QTest::mouseClick(&view, Qt::LeftButton, {}, Center(view.grid, 5, 0));
    EXPECT_EQ(p.position, 5);
    EXPECT_EQ(p.SlotText(4).ToUtf8(), "口天  ");

    // The marker above column 4 opens the words that also end with 天.
    const GridPoint marker = view.grid.TopCell(4);
    const QPoint markerCenter(static_cast<int>(marker.x + view.grid.cellWidth / 2),
                              static_cast<int>(marker.y + view.grid.cellHeight / 2));
    QImage image = Render(view);
    EXPECT_EQ(CountNear(image, CellRect(view.grid, 4, 1), QColor(0, 0, 255)), 0);
    // The closed and open marker colours differ by 103 + 0 + 245 = 348, far more than the
    // tolerance of 10, so a single matching pixel tells which state is painted.
    EXPECT_GT(CountNear(image, QRect(markerCenter, QSize(2, 2)), QColor(152, 230, 245), 10), 0);
    QTest::mouseClick(&view, Qt::LeftButton, {}, markerCenter);
    EXPECT_EQ(view.grid.ColumnFlag(4), 1);
    image = Render(view);
    EXPECT_GT(CountNear(image, QRect(markerCenter, QSize(2, 2)), QColor(255, 230, 0), 10), 0);
    EXPECT_GT(CountNear(image, CellRect(view.grid, 4, 1), QColor(0, 0, 255)), 10); // 今天
    EXPECT_GT(CountNear(image, CellRect(view.grid, 4, 2), QColor(0, 0, 255)), 10); // 明天
    // Two words are listed, in rows 1 and 2; blue in row 3 would mean one too many.
    EXPECT_EQ(CountNear(image, CellRect(view.grid, 4, 3), QColor(0, 0, 255)), 0);
    EXPECT_EQ(p.position, 5); // a marker click steps nothing
}

// Drives the falling words by hand. Each word takes two numbers from `randoms`: the entry, then
// the column counted from 0, while the grid column is one higher. So {5, 0} is entry 5 at column 1
// and {10, 2} is entry 10 at column 3.
TEST_F(DrawnViewTest, TestViewTicksAnswersAndColoursItsRows) {
    std::deque<std::uint32_t> randoms;
    cwd.WriteBytes("CWSKIM.IN2", CounterBytes({0, 0, 0, 0, 3500, 0, 0, kFixtureEntries}));
    auto practice = ScriptedTestPractice(randoms);
    CCBTest view(nullptr, nullptr, std::move(practice));
    // With the view's own timer stopped, TickOnce alone moves the rows. A stray tick would use up
    // numbers from the deque and shift the rows that the checks below count on.
    view.Timer()->stop();
    view.resize(400, 400);
    CTestPractice& p = view.Practice();
    ASSERT_GE(p.rowLimit, 8);
    const int zoneEnd = p.ZoneEnd();

    randoms = {5, 0}; // 今天 in column 1
    view.TickOnce();
    // One tick moves a word down one row, so zoneEnd + 1 ticks carry the first word from row 0 to
    // the row just below the zone. With a zoneEnd of 3 that is four ticks, to row 4. The numbers
    // are set anew for each tick, so entry 10 comes in at the top every time.
    for (int k = 0; k <= zoneEnd; ++k) {
        randoms = {10, 2};
        view.TickOnce();
    }
    // 今天 left the zone unanswered; 海洋 waits in row 0.
    EXPECT_EQ(p.slots[zoneEnd + 1].entry, 5);
    // The letter wanted is the initial of the word's second character; the h of 海, the first one,
    // answers nothing.
    QTest::keyClick(&view, Qt::Key_H); // 洋's initial is 'y': nothing
    EXPECT_EQ(p.hiddenCount, 0);
    QTest::keyClick(&view, Qt::Key_Y);
    EXPECT_EQ(p.hiddenCount, 1);

    const QImage image = Render(view);
    // Zone rows are slot 7 (blue), a missed row below the zone slot 6 (red).
    EXPECT_GT(CountNear(image, CellRect(view.grid, 3, 0, 2), QColor(0, 0, 255)), 10);
    // Red must be there and blue must not: a missed word changes colour as a whole when it leaves
    // the zone.
    EXPECT_GT(CountNear(image, CellRect(view.grid, 1, zoneEnd + 1, 2), QColor(255, 0, 0)), 10);
    EXPECT_EQ(CountNear(image, CellRect(view.grid, 1, zoneEnd + 1, 2), QColor(0, 0, 255)), 0);

    // Everything hidden: the rows stand still.
    p.hiddenCount = static_cast<std::int16_t>(p.playCount);
    // The slot is copied before the tick, since row 0 is where a new word would come in; an
    // unchanged entry there shows that the tick did nothing.
    const PracticeSlot before = p.slots[0];
    view.TickOnce();
    EXPECT_EQ(p.slots[0].entry, before.entry);
    EXPECT_EQ(p.slots[1].entry, 10);
}

// Covers the three mark colours, the mapping from a cell to an entry and the scroll limits. An
// entry's index is the first index shown plus row times columns plus column, so the expected
// values follow the grid's size and not fixed numbers.
TEST_F(DrawnViewTest, TableViewColoursMarksScrollsAndReportsClicks) {
    // The marks file has to be there before the table is built, which reads it then; that is how
    // entry 2 comes to be hidden.
    cwd.WriteBytes("CWSKIM.INI", HiddenMarks({2}));
    CPracticeTable table;
    table.marks.At(1) |= CPracticeTable::kSeen;
    CCBList view("CBListA", nullptr);
    view.resize(400, 300);
    view.SetTable(&table);
    // The cells 0 to 3 of the first row are used below and have to exist.
    ASSERT_GE(view.grid.columns, 4);

    const QImage image = Render(view);
    EXPECT_GT(CountNear(image, CellRect(view.grid, 0, 0), QColor(0, 0, 255)), 10);     // unseen
    EXPECT_GT(CountNear(image, CellRect(view.grid, 1, 0), QColor(255, 255, 255)), 10); // seen
    EXPECT_GT(CountNear(image, CellRect(view.grid, 2, 0), QColor(100, 100, 100)), 10); // hidden
    EXPECT_EQ(CountNear(image, CellRect(view.grid, 0, 1), QColor(0, 0, 255)), 0);      // zero link
    const GridPoint number = view.grid.LeftCell(0);
    EXPECT_GT(CountNear(image,
                        QRect(static_cast<int>(number.x), static_cast<int>(number.y), 30, 16),
                        QColor(0, 0, 255)),
              5);

    QSignalSpy clicks(&view, &CCBList::entryClicked);
    QTest::mouseClick(&view, Qt::LeftButton, {}, Center(view.grid, 3, 0));
    // The row number lies left of the cells, so this click must send no signal; the count of 1
    // below belongs to the click before it.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(number.x + 2, number.y + 2)); // row number
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 3);

    view.Scroll(table::Scroll::LineDown);
    // One line down is one whole row of entries, so the first index grows by the number of
    // columns, and the scroll bar counts in entries as well.
    EXPECT_EQ(view.FirstIndex(), view.grid.columns);
    EXPECT_EQ(view.ScrollBar()->value(), view.grid.columns);
    view.Scroll(table::Scroll::Bottom);
    EXPECT_EQ(view.FirstIndex(), 3500);
    // The first cell after scrolling stands for entry 3500, which shows that the reported index
    // includes the scroll offset.
    QTest::mouseClick(&view, Qt::LeftButton, {}, Center(view.grid, 0, 0));
    EXPECT_EQ(clicks.back()[0].toInt(), 3500);
    view.ScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    // A page is columns times rows: with 10 columns and 12 rows, a page up from 3500 would land on
    // 3380.
    EXPECT_EQ(view.FirstIndex(), 3500 - view.grid.columns * view.grid.rows);
}

// The table and the exercise of a pane work on one practice object. A click in the table therefore
// sets the head the exercise asks for, and a mark made in the exercise can be painted by the
// table.
TEST_F(DrawnViewTest, TheSkimPaneRoutesTableClicksAndKeepsItsBar) {
    CSkimPane skim(nullptr);
    CTestPane test(nullptr);
    skim.resize(700, 600);
    test.resize(900, 500);
    skim.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&skim));
    EXPECT_EQ(skim.sizes().at(0), kPracticeBarPosition);
    EXPECT_EQ(test.sizes().at(0), kPracticeBarPosition);
    // The panes grow in both directions; the extra room must go to the second part, as the first
    // keeps its size.
    skim.resize(800, 900);
    test.resize(1200, 500);
    EXPECT_EQ(skim.sizes().at(0), kPracticeBarPosition);
    EXPECT_EQ(test.sizes().at(0), kPracticeBarPosition);
    EXPECT_EQ(skim.TableA()->Table(), &skim.SkimView()->Practice());
    EXPECT_EQ(test.TableB()->Table(), &test.TestView()->Practice());

    CCBList* tableA = skim.TableA();
    QTest::mouseClick(tableA, Qt::LeftButton, {}, Center(tableA->grid, 3, 0));
    EXPECT_EQ(skim.SkimView()->Practice().headIndex, 3);
    EXPECT_EQ(skim.SkimView()->Practice().SlotText(0).ToUtf8(), "门？");
    // The click hands the keyboard to the skim view, so that typing can go on at once.
    EXPECT_TRUE(skim.SkimView()->hasFocus());

    // Marks set in the skim view show in the table at its next poll.
    QTest::keyClick(skim.SkimView(), Qt::Key_Space);
    // Polled by hand, so the test need not wait for the table to look at the marks itself.
    tableA->Poll();
    const QImage image = Render(*tableA);
    EXPECT_GT(CountNear(image, CellRect(tableA->grid, 3, 0), QColor(255, 255, 255)), 10);
}

// A dark desktop changes nothing the skins paint: only what the palette draws (the window's
// ground at the rounded panel's corners and edges, the scroll bar) follows it.
TEST_F(DrawnViewTest, ADarkPaletteLeavesTheDrawnViewsAsTheirSkinsPaintThem) {
    CSkimPane skim(nullptr);
    skim.resize(700, 500);
    CTestPane test(nullptr);
    test.resize(700, 500);
    for (QWidget* view : std::initializer_list<QWidget*>{skim.TableA(), skim.SkimView(),
                                                         test.TableB(), test.TestView()}) {
        const QImage light = Render(*view);
        view->setPalette(DarkPalette());
        const QImage dark = Render(*view);
        ASSERT_EQ(light.size(), dark.size());
        // The inset of 12 leaves out the rounded corners and edges, and the child widgets are cut
        // out below, since these parts follow the palette and may differ.
        QRegion skinned(view->rect().adjusted(12, 12, -12, -12));
        for (const QWidget* child : view->findChildren<QWidget*>())
            skinned -= child->geometry();
        int changed = 0, compared = 0;
        for (const QRect& rect : skinned)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    ++compared;
                    changed += light.pixel(x, y) != dark.pixel(x, y);
                }
        // Without this bound a region cut down to nothing would pass with no pixel compared. A
        // view of 300 by 200 keeps 276 by 176 = 48576 pixels after the inset, well over the 30000
        // asked for.
        EXPECT_GT(compared, view->width() * view->height() / 2);
        EXPECT_EQ(changed, 0) << view->objectName().toStdString();
    }
}

// While an exercise has the keyboard the status bar says what to type; a letter that answers
// nothing says which one was wanted and why; the right one brings the prompt back.
TEST_F(DrawnViewTest, TheExercisesTellInTheStatusBarWhatToTypeAndWhichLetterWasWanted) {
    QMainWindow window;
    auto* panes = new QWidget(&window);
    auto* skim = new CCBSkim(nullptr, panes);
    auto* test = new CCBTest(nullptr, panes);
    auto* other = new QLineEdit(panes);
    skim->setGeometry(0, 0, 700, 300);
    test->setGeometry(0, 300, 400, 400);
    other->setGeometry(0, 700, 100, 20);
    // No word may fall during this test: the zone must stay empty until a slot is filled by hand
    // below.
    test->Timer()->stop();
    window.setCentralWidget(panes);
    // The prompt takes the place of this message for good; the last check finds the bar empty, not
    // back at this text.
    window.statusBar()->showMessage(QStringLiteral("就绪"));
    window.show();
    window.activateWindow();
    // The hints follow the keyboard focus, and focus events reach a widget only in an active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto shown = [&window] { return window.statusBar()->currentMessage(); };

    skim->setFocus();
    EXPECT_EQ(shown(), QString::fromUtf8(hint::SkimPrompt()));
    EXPECT_FALSE(shown().contains(QLatin1Char('\n')));
    QTest::keyClick(skim, Qt::Key_X); // 天？ wants 地's d
    EXPECT_TRUE(shown().startsWith(QStringLiteral("按了 x：「天地」的「地」")))
        << shown().toStdString();
    EXPECT_TRUE(shown().endsWith(QStringLiteral(" → d"))) << shown().toStdString();
    EXPECT_EQ(skim->Practice().position, 0);
    QTest::keyClick(skim, Qt::Key_D);
    EXPECT_EQ(skim->Practice().position, 1);
    EXPECT_EQ(shown(), QString::fromUtf8(hint::SkimPrompt()));

    test->setFocus();
    EXPECT_EQ(shown(), QString::fromUtf8(hint::TestPrompt()));
    QTest::keyClick(test, Qt::Key_Q); // nothing in the zone yet
    EXPECT_EQ(shown(), QString::fromUtf8(hint::NothingWaiting('q')));
    CTestPractice& p = test->Practice();
    // Puts a word in the zone without a tick. The key is the word's first character, and the
    // wanted letter, taken from the character that follows it, goes in the high byte of `letters`.
    p.slots[0] = PracticeSlot{};
    p.slots[0].key = p.Links().At(10).head; // 海洋
    p.slots[0].entry = 10;
    p.slots[0].letters = CWordTable::CodeChar(p.NextOf(p.slots[0].key), 0) << 8;
    QTest::keyClick(test, Qt::Key_H);
    EXPECT_TRUE(shown().startsWith(QStringLiteral("按了 h：「海洋」的「洋」")))
        << shown().toStdString();
    EXPECT_TRUE(shown().endsWith(QStringLiteral(" → y"))) << shown().toStdString();
    QTest::keyClick(test, Qt::Key_Y);
    EXPECT_EQ(p.hiddenCount, 1);
    EXPECT_EQ(shown(), QString::fromUtf8(hint::TestPrompt()));

    // Away from the exercises the hint goes; a message of someone else's would stay.
    other->setFocus();
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
}
