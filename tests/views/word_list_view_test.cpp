/*
 * Checks the word list over a table of five fixture words: filling, column widths, sorting,
 * finding, selection, the itemChanged reports and the drawn pixels. The fixture writes the words
 * and then creates a view without rows; a test fills it with as many rows as it needs, and rows
 * past the fifth hold empty words. Expected row numbers follow the written order, 天地 0, 地面 1, 天空
 * 2, 啊呀 3, 空气 4, until a sort rearranges them. Tests that click, take the focus or look at pixels
 * show the view first.
 */
#include "dark_palette.h"
#include "fixture.h"
#include "list_test_support.h"
#include "view_fixtures.h"
#include "views/cb_list_view.h"
#include "views/list_cell_delegate.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Five words out of GBK order; 天 heads two of them.
void WriteWords(FixtureRoot& root) {
    // This is the one word written with a third argument, so row 0 is the row whose class and
    // pattern columns can be checked against known texts.
    root.Add("天地", "tFdD", "11302417") // 动物 / 兽类, 动宾, 首义同义
        .Add("地面", "dDmN")
        .Add("天空", "tFkR")
        .Add("啊呀", "a=yC")
        .Add("空气", "kRqD");
    root.Write();
}

// Reads one column from top to bottom in the order now shown, so that a single comparison covers
// the whole result of a sort.
std::vector<std::string> Column(const CListViewEx& view, int column) {
    std::vector<std::string> out;
    for (int r = 0; r < view.RowCount(); ++r)
        out.push_back(view.CellText(r, column).ToUtf8());
    return out;
}

// The words are on disk before the view exists. The view is declared after the root and so is
// destroyed before it.
class WordListView : public ::testing::Test {
protected:
    void SetUp() override {
        WriteWords(root);
        view = std::make_unique<CCBListView>();
        view->resize(600, 300);
    }
    FixtureRoot root;
    std::unique_ptr<CCBListView> view;
};

} // namespace

TEST_F(WordListView, StartsWithEightColumnsAndNoRows) {
    ASSERT_EQ(view->ColumnCount(), 8);
    const char* titles[] = {"词语", "拼音", "词性", "构词模式", "语义模式", "大类", "小类", "其他"};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(view->model()->headerData(c, Qt::Horizontal).toString().toStdString(), titles[c]);
        // Later tests rely on this starting width of 64 to tell a column that was left alone from
        // one that was resized.
        EXPECT_EQ(view->header()->sectionSize(c), 64);
    }
    EXPECT_EQ(view->RowCount(), 0);
}

TEST_F(WordListView, FillShowsEveryColumnOfAWord) {
    view->FillList(CWordTable::kEntries);
    ASSERT_EQ(view->RowCount(), CWordTable::kEntries);
    // The row shows the record as readable text rather than as stored: the key "tFdD", for
    // example, appears as "tian di".
    const std::vector<std::string> row0 = {"天地",     "tian di", "名词", "动宾",
                                           "首义同义", "动物",    "兽类", "保留"};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(view->CellText(0, c).ToUtf8(), row0[static_cast<size_t>(c)]) << "column " << c;
    EXPECT_EQ(view->CellText(3, 0).ToUtf8(), "啊呀");
    // 其他 reads "保留" on every row, words or not.
    for (int r = 0; r < view->RowCount(); ++r)
        ASSERT_EQ(view->CellText(r, 7).ToUtf8(), "保留") << "row " << r;
}

// Filling thousands of rows with one reset lets the view rebuild once instead of reacting row by
// row. No itemChanged may come out of it, since a fill picks no row.
TEST_F(WordListView, AFillIsOneModelResetWithoutRowSignals) {
    QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(view->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(view.get(), &CListViewEx::itemChanged);
    view->FillList(CWordTable::kEntries);
    EXPECT_EQ(resets.size(), 1);
    EXPECT_TRUE(inserts.isEmpty());
    EXPECT_TRUE(changed.isEmpty());
}

TEST_F(WordListView, TierCommandsRefillWith3800Or7476Rows) {
    view->FillList(CWordTable::kEntries);
    view->header()->resizeSection(1, 100); // as the user drags it
    // The return value tells whether the view knows the command: 32768 and 32769 refill it, while
    // 32792 is refused below and must leave the rows as they are.
    EXPECT_TRUE(view->OnCommand(32768));
    EXPECT_EQ(view->RowCount(), 3800);
    EXPECT_EQ(view->header()->sectionSize(1), 100); // a refill keeps the columns as they are
    EXPECT_EQ(view->header()->sectionSize(2), 64);
    EXPECT_TRUE(view->OnCommand(32769));
    EXPECT_EQ(view->RowCount(), 7476);
    EXPECT_FALSE(view->OnCommand(32792)); // a research-list command is not this view's
    // A request above the table size is cut to 7476 rows rather than refused.
    view->FillList(100000);
    EXPECT_EQ(view->RowCount(), 7476);
}

TEST_F(WordListView, HeaderClickSortsAscendingInGbkOrder) {
    view->FillList(5);
    view->show();
    const QPoint firstHeader(view->header()->sectionViewportPosition(0) + 5, 5);
    QTest::mouseClick(view->header()->viewport(), Qt::LeftButton, {}, firstHeader);
    EXPECT_EQ(view->SortColumn(), 0);
    // These characters follow their pinyin in GBK, so 啊, 地, 空 and 天 come in that order; 天地
    // precedes 天空 because 地 precedes 空. 天地 thus moves from row 0 to row 3, where the next checks
    // look for its other cells.
    const std::vector<std::string> sorted = {"啊呀", "地面", "空气", "天地", "天空"};
    EXPECT_EQ(Column(*view, 0), sorted);
    EXPECT_EQ(view->CellText(3, 7).ToUtf8(), "保留");
    EXPECT_EQ(view->CellText(3, 5).ToUtf8(), "动物"); // whole rows move
    // A second click on the same header sorts ascending again; it does not reverse the order.
    QTest::mouseClick(view->header()->viewport(), Qt::LeftButton, {}, firstHeader);
    EXPECT_EQ(Column(*view, 0), sorted);
}

TEST_F(WordListView, FindWordSelectsFocusesAndReportsTheRow) {
    view->FillList(5);
    QSignalSpy changed(view.get(), &CListViewEx::itemChanged);
    // A find matches the beginning of a word: row 2, 天空, also contains 空 but not at its head, so
    // the search goes on to 空气 in row 4.
    EXPECT_TRUE(view->FindWord(CStr::FromUtf8("空")));
    EXPECT_EQ(view->SelectedRows(), std::vector<int>{4});
    EXPECT_EQ(view->currentIndex().row(), 4);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).toInt(), 4);
    EXPECT_EQ(changed.last().at(1).toByteArray(), GbkBytes("空气"));

    // A second find moves the selection: the old row is reported first, the new one last.
    changed.clear();
    // Rows 0 and 2 both begin with 天, and the upper one is taken.
    EXPECT_TRUE(view->FindWord(CStr::FromUtf8("天")));
    EXPECT_EQ(view->SelectedRows(), std::vector<int>{0});
    ASSERT_GE(changed.size(), 2);
    EXPECT_EQ(changed.first().at(0).toInt(), 4);
    EXPECT_EQ(changed.last().at(1).toByteArray(), GbkBytes("天地"));

    changed.clear();
    // A miss returns false and has no side effect: row 0 stays selected and nothing is reported.
    EXPECT_FALSE(view->FindWord(CStr::FromUtf8("海")));
    EXPECT_EQ(view->SelectedRows(), std::vector<int>{0});
    EXPECT_TRUE(changed.isEmpty());
}

TEST_F(WordListView, FindWordScrollsTheRowIntoView) {
    view->FillList(CWordTable::kEntries);
    view->resize(400, 150);
    view->show();
    ASSERT_TRUE(view->FindWord(CStr::FromUtf8("空")));
    // visualRect is given in viewport coordinates, so it can be compared with the viewport's own
    // rectangle without mapping. Containing the whole cell is required, so a partly visible row
    // would fail.
    const QRect rect = view->visualRect(view->model()->index(4, 0));
    EXPECT_TRUE(view->viewport()->rect().contains(rect));
    // An empty text finds no row, not even the empty words past the fixture's five.
    EXPECT_FALSE(view->FindWord(CStr()));
}

TEST_F(WordListView, SelectionFollowsItsRowThroughASort) {
    view->FillList(5);
    view->SelectRow(0); // 天地
    // The selection belongs to the word, not to the row number. 天地 is the fourth word in GBK
    // order, so the selected row must change from 0 to 3.
    view->SortByColumn(0);
    ASSERT_EQ(view->SelectedRows(), std::vector<int>{3});
    EXPECT_EQ(view->CellText(3, 0).ToUtf8(), "天地");
}

TEST_F(WordListView, ClickingARowReportsItAndTheRightButtonLeavesSelectionAlone) {
    view->FillList(5);
    view->show();
    QSignalSpy changed(view.get(), &CListViewEx::itemChanged);
    const QRect row2 = view->visualRect(view->model()->index(2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row2.center());
    EXPECT_EQ(view->SelectedRows(), std::vector<int>{2});
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(1).toByteArray(), GbkBytes("天空"));

    changed.clear();
    const QRect row1 = view->visualRect(view->model()->index(1, 0));
    // Row 1 is deliberately not the selected one: if the right button selected anything, both the
    // selection and the spy would show it.
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, row1.center());
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, row1.center());
    EXPECT_EQ(view->SelectedRows(), std::vector<int>{2});
    EXPECT_TRUE(changed.isEmpty());
}

TEST_F(WordListView, StrColumnsDrawBlueTextOnWhiteWithoutHighlight) {
    view->FillList(5);
    QFont font = view->font();
    font.setStyleStrategy(QFont::NoAntialias); // exact pixel colours
    view->SetControlFont(font);
    view->show();
    view->SelectRow(0);
    const QImage image = Render(*view);
    // The image covers the whole view, header included, while visualRect counts from the viewport.
    // Without this offset the rectangles would lie too high by the header's height.
    const QPoint origin = view->viewport()->mapTo(view.get(), QPoint(0, 0));
    const QRect word = view->visualRect(view->model()->index(0, 0)).translated(origin);
    const QRect pinyin = view->visualRect(view->model()->index(0, 1)).translated(origin);
    const QRgb highlight = view->palette().color(QPalette::Active, QPalette::Highlight).rgb();

    // Column 0 is drawn by the control: selected, so highlighted.
    EXPECT_TRUE(HasColour(image, word, highlight));
    // Other columns: blue text on white, flush top-left, no highlight.
    EXPECT_TRUE(HasColour(image, pinyin, CListCellDelegate::TextColor().rgb()));
    EXPECT_FALSE(HasColour(image, pinyin, highlight));
    // The corner farthest from the text shows the plain background. The mask drops the alpha byte,
    // so only red, green and blue are compared.
    EXPECT_EQ(image.pixel(pinyin.right() - 1, pinyin.bottom() - 1) & 0xFFFFFF, 0xFFFFFFu);
    // Ink in either a flat or an upright strip at the corner is enough, so the shape of the first
    // letter in the font at hand does not decide the test.
    EXPECT_TRUE(HasColour(image, QRect(pinyin.topLeft(), QSize(10, 4)),
                          CListCellDelegate::TextColor().rgb()) ||
                HasColour(image, QRect(pinyin.topLeft(), QSize(4, 10)),
                          CListCellDelegate::TextColor().rgb()));
}

TEST_F(WordListView, WithADarkPaletteStrColumnsDrawLightBlueOnTheBaseColour) {
    view->FillList(5);
    QFont font = view->font();
    font.setStyleStrategy(QFont::NoAntialias); // exact pixel colours
    view->SetControlFont(font);
    view->setPalette(DarkPalette());
    view->show();
    const QImage image = Render(*view);
    const QPoint origin = view->viewport()->mapTo(view.get(), QPoint(0, 0));
    const QRect pinyin = view->visualRect(view->model()->index(0, 1)).translated(origin);
    EXPECT_TRUE(HasColour(image, pinyin, CListCellDelegate::TextColor(true).rgb()));
    // White is the fixed background with the light palette, so a single white pixel here would
    // mean that the cell ignored the dark one.
    EXPECT_FALSE(HasColour(image, pinyin, qRgb(255, 255, 255)));
    EXPECT_EQ(image.pixel(pinyin.right() - 1, pinyin.bottom() - 1) & 0xFFFFFF,
              DarkPalette().color(QPalette::Base).rgb() & 0xFFFFFF);
}

// 字体... 16 pt: a text that fitted its column at the view's own font still fits, so no column
// runs into the next; the widths come back with the font.
TEST_F(WordListView, ALargerFontWidensTheColumnsSoThatTheirTextsStillFit) {
    view->FillList(5);
    view->show();
    // Measures each cell with the view's current font, row by row, so index k means the same cell
    // in every call: with eight columns, k = 9 is row 1, column 1.
    const auto fitting = [this] {
        std::vector<bool> fits;
        const QFontMetrics metrics(view->font());
        for (int r = 0; r < view->RowCount(); ++r)
            for (int c = 0; c < view->ColumnCount(); ++c)
                fits.push_back(metrics.horizontalAdvance(
                                   view->model()->index(r, c).data(Qt::DisplayRole).toString()) <=
                               view->header()->sectionSize(c));
        return fits;
    };
    const std::vector<bool> before = fitting();
    // Guards the loop below, which checks only cells that fitted before; if hardly any did, it
    // would pass without testing much.
    ASSERT_GT(std::count(before.begin(), before.end(), true), 10);
    QFont large = view->font();
    large.setPointSize(16);
    view->SetControlFont(large);
    const std::vector<bool> after = fitting();
    for (size_t k = 0; k < before.size(); ++k)
        EXPECT_TRUE(!before[k] || after[k]) << "cell " << k;
    EXPECT_GT(view->header()->sectionSize(0), 64);
    view->FillList(5); // a refill keeps them
    EXPECT_GT(view->header()->sectionSize(0), 64);
    // Going back to the view's own font must give exactly 64 again, so widening and narrowing may
    // leave no rounding remainder.
    view->SetControlFont(view->ViewFont());
    EXPECT_EQ(view->header()->sectionSize(0), 64);
}

// The row Qt makes current when the list takes the focus is not picked: nothing is reported
// until the user moves to a row.
TEST_F(WordListView, TakingTheFocusReportsNoRow) {
    view->FillList(5);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    // The spy is in place before the window is activated, so a report caused by the focus change
    // itself would be caught.
    QSignalSpy changed(view.get(), &CListViewEx::itemChanged);
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    view->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(view->hasFocus());
    ASSERT_EQ(view->currentIndex().row(), 0);
    EXPECT_TRUE(changed.isEmpty());

    // The key moves from row 0, which became current silently, to row 1; this is the first move
    // the user makes and so the first report.
    QTest::keyClick(view.get(), Qt::Key_Down);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).toInt(), 1);
    EXPECT_EQ(changed.last().at(1).toByteArray(), GbkBytes("地面"));
}
