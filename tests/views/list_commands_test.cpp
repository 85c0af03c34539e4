// The popup menus and the font command of the list views.
#include "commands/command_table.h"
#include "fixture.h"
#include "platform/ui/dialogs.h"
#include "rules/cb_list_dbl.h"
#include "ui/popup_menu.h"
#include "views/cb_list_file.h"
#include "views/cb_list_view.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Items = std::vector<std::pair<int, std::string>>;

// Reads the menu through the view, so it shows what that view's own popup offers, in display
// order.
Items ItemsOf(CListViewEx& view) {
    Items out;
    for (QAction* action : view.Popup()->Menu()->actions())
        out.emplace_back(action->data().toInt(), action->text().toStdString());
    return out;
}

class ListCommands : public ::testing::Test {
protected:
    // The table is written before a test creates its views.
    void SetUp() override { root.Add("天地", "tFdD").Add("地面", "dDmN").Write(); }
    FixtureRoot root;
};

} // namespace

TEST_F(ListCommands, MenusCarryTheirIdsAndLabels) {
    const Items lists = {{32768, "常用3500字"}, {32769, "全部6763字"}, {57696, "字体……"}};
    CCBListView wordList;
    EXPECT_EQ(wordList.Popup()->MenuId(), 205);
    EXPECT_EQ(ItemsOf(wordList), lists);

    CCBListFile researchList;
    EXPECT_EQ(researchList.Popup()->MenuId(), 208);
    EXPECT_EQ(ItemsOf(researchList), (Items{{32792, "动物释义研究"},
                                            {32793, "植物释义研究"},
                                            {32794, "化学释义研究"},
                                            {32795, "元素释义研究"},
                                            {57696, "字体……"}}));
}

TEST_F(ListCommands, ChosenMenuItemsRunTheirCommands) {
    CCBListView wordList;
    ASSERT_TRUE(wordList.Popup()->Trigger(cmd::list::kCommon));
    // The command fixes the number of rows: 3800 here and 7476 below, although the fixture names
    // only two words.
    EXPECT_EQ(wordList.RowCount(), 3800);
    ASSERT_TRUE(wordList.Popup()->Trigger(cmd::list::kAll));
    EXPECT_EQ(wordList.RowCount(), 7476);

    // The detail list is never shown, so it has no menu; the list menu's fills reach it still.
    CCBListDbl detailList;
    // Calls the handler directly instead of going through a popup, since this list has none to
    // trigger.
    ASSERT_TRUE(detailList.OnCommand(cmd::list::kCommon));
    EXPECT_EQ(detailList.RowCount(), 3800);

    // The first line gives the column titles, so 氢气 is row 0 and H is its column 1.
    root.WriteGbk("Paraphrase/yuansu.dat", "元素\t符号\n氢气\tH\n");
    CCBListFile researchList;
    ASSERT_TRUE(researchList.Popup()->Trigger(cmd::research::kElements));
    EXPECT_EQ(researchList.CellText(0, 1), CStr("H"));
}

// Follows two fonts: ViewFont, which the dialog sets and starts from, and the control's font,
// which SetControlFont can change by itself. The queued answers stand in for the dialog, and
// nullopt means it was cancelled.
TEST_F(ListCommands, FontCommandChangesTheViewFontOnOkOnly) {
    CCBListView list;
    const QFont start = list.ViewFont();
    QFont big = start;
    // Made different in size from the start, so that a change cannot go unnoticed.
    big.setPointSize(start.pointSize() + 9);

    ui::TestAnswers answers;
    answers.QueueFont(std::nullopt); // cancel
    // A cancelled dialog still counts as a handled command, so this is true while the font stays
    // as it was.
    ASSERT_TRUE(list.Popup()->Trigger(cmd::kViewFont));
    EXPECT_EQ(list.ViewFont(), start);
    EXPECT_EQ(list.font(), start);

    answers.QueueFont(big);
    ASSERT_TRUE(list.OnCommand(cmd::kViewFont));
    EXPECT_EQ(list.ViewFont(), big);
    EXPECT_EQ(list.font(), big);

    // The main frame's font reaches the control only; the next dialog starts from the view's
    // own font.
    QFont frame = start;
    frame.setItalic(true);
    list.SetControlFont(frame);
    // The two fonts now differ: the control shows the italic one, the view remembers the big one.
    EXPECT_EQ(list.font(), frame);
    EXPECT_EQ(list.ViewFont(), big);
    answers.QueueFont(std::nullopt);
    list.ChooseViewFont();
    // One request for each dialog: cancelled, accepted, cancelled. The last one was offered the
    // big font, not the italic one on display.
    ASSERT_EQ(answers.FontRequests().size(), 3u);
    EXPECT_EQ(answers.FontRequests().back(), big);
    // Cancelling must not put the view's own font back on the control.
    EXPECT_EQ(list.font(), frame);
}
