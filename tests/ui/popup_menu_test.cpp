/*
 * Checks the popup menus built from the menu resources, the routing of a chosen command, and the
 * placing of a menu on several screens. The first test compares the ids and labels of ten menus
 * with a literal table. The second triggers commands on one menu and records what commandChosen
 * delivers. The third feeds made-up screen rectangles to ui::MenuPosition, so its results do not
 * depend on the display the tests run on.
 */
#include "commands/command_table.h"
#include "ui/popup_menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Flattens a menu into id and label pairs in display order. A separator is recorded as id 0
// whatever its data holds, so {0, ""} in the table below stands for a separator.
std::vector<std::pair<int, std::string>> ItemsOf(QMenu* menu) {
    std::vector<std::pair<int, std::string>> items;
    for (QAction* a : menu->actions())
        items.emplace_back(a->isSeparator() ? 0 : a->data().toInt(), a->text().toStdString());
    return items;
}

TEST(PopupMenuTest, BuildsEachResourceWithIdsAndLabels) {
    struct Case {
        int menu;
        std::vector<std::pair<int, std::string>> items;
    };
    // Ids repeat across menus with other meanings: 32774 is 常用2500字 in menu 202 but 打开 in menu
    // 206. The labels are therefore compared together with the ids.
    const Case cases[] = {
        {201,
         {{32793, "常用3500字"},
          {32792, "全部6763字"},
          {32789, "文字拼音顺序"},
          {32785, "最多层次在前"},
          {32786, "最多层次在后"},
          {32790, "全部展开"},
          {32791, "全部闭合"},
          {57696, "字体……"}}},
        {202,
         {{32775, "隐藏词尾字"},
          {32776, "显示词尾字"},
          {0, ""},
          {32774, "常用2500字"},
          {32771, "常用3500字"},
          {32772, "常用4500字"},
          {32773, "常用5500字"},
          {32770, "全部6763字"}}},
        {204, {{32775, "隐藏词尾字"}, {32776, "显示词尾字"}}},
        {205, {{32768, "常用3500字"}, {32769, "全部6763字"}, {57696, "字体……"}}},
        {206,
         {{57643, "撤消"},
          {57635, "剪切"},
          {57634, "复制"},
          {57637, "粘贴"},
          {32774, "打开"},
          {32775, "保存"},
          {32787, "自动换行"},
          {57696, "字体……"}}},
        {207, {{32790, "全部展开"}, {32791, "全部闭合"}, {57696, "字体……"}}},
        {208,
         {{32792, "动物释义研究"},
          {32793, "植物释义研究"},
          {32794, "化学释义研究"},
          {32795, "元素释义研究"},
          {57696, "字体……"}}},
        {209, {{32801, "后退(&B)"}, {32802, "前进(&O)"}}},
        {210, {{32775, "隐藏词尾字"}, {32776, "显示词尾字"}}},
        // The drawn views draw these items themselves; the texts are the resource's.
        {203,
         {{32752, "Font"},
          {32781, "Image"},
          {32753, "Color1"},
          {32754, "Color2"},
          {32755, "Color3"},
          {32756, "Color4"},
          {32757, "Color5"},
          {32758, "Color6"},
          {32759, "Color7"},
          {32760, "Color8"}}},
    };
    for (const Case& c : cases) {
        QWidget owner;
        ui::PopupMenu popup(c.menu, &owner);
        EXPECT_EQ(ItemsOf(popup.Menu()), c.items) << "menu " << c.menu;
        // Two calls must return the same QMenu, so a menu rebuilt on each call would fail here.
        EXPECT_EQ(popup.Menu(), popup.Menu()) << "built once";
    }
    EXPECT_EQ(menu::FindViewMenu(203)->title, std::string("Prop"));
    // 211 is just past the last menu of the table above, and an unknown id gives null.
    EXPECT_EQ(menu::FindViewMenu(211), nullptr);
    EXPECT_EQ(menu::FindViewMenu(201)->title, std::string("Tree"));
}

TEST(PopupMenuTest, TriggerRoutesTheChosenIdOnly) {
    QWidget owner;
    auto* popup = new ui::PopupMenu(menu::kCatalogue, &owner);
    std::vector<const cmd::Command*> chosen;
    QObject::connect(popup, &ui::PopupMenu::commandChosen, &owner,
                     [&chosen](const cmd::Command* command) { chosen.push_back(command); });
    EXPECT_TRUE(popup->Trigger(cmd::tree::kCollapseAll));
    EXPECT_TRUE(popup->Trigger(cmd::kViewFont));
    // Trigger returns false for a command the menu does not hold, and emits nothing: the list
    // compared below has two entries after three calls.
    EXPECT_FALSE(popup->Trigger(cmd::tree::kAll)) << "not an item of menu 207";
    // The commands themselves: 32792 is also 动物释义研究, a command of another menu.
    EXPECT_EQ(chosen,
              (std::vector<const cmd::Command*>{&cmd::tree::kCollapseAll, &cmd::kViewFont}));
}

TEST(PopupMenuTest, APointOnNoScreenMovesIntoTheNearestHorizontally) {
    // The first screen has a dock on its left, the second a panel on top.
    const QList<ui::ScreenArea> screens = {{QRect(0, 0, 1000, 800), QRect(60, 0, 940, 800)},
                                           {QRect(1000, 0, 800, 600), QRect(1000, 30, 800, 570)}};
    struct Case {
        // The point a menu is requested at, and the point MenuPosition must return for it.
        QPoint asked, shown;
    };
    // The full rectangle decides whether a point is on a screen, the work area where a stray point
    // lands. For {-50, 300} the first screen is nearest and its work area starts at x 60. For
    // {1900, 100} the second screen's work area covers x 1000 to 1799, so 1799 is the last column.
    // The y value is kept even when no screen reaches it, as in {-10, 2000}.
    const Case cases[] = {
        {{500, 400}, {500, 400}},   // on a screen
        {{20, 300}, {20, 300}},     // on the dock: still on a screen
        {{1500, 10}, {1500, 10}},   // on the panel
        {{-50, 300}, {60, 300}},    // left of the first: into its work area
        {{1900, 100}, {1799, 100}}, // right of the second
        {{1500, 700}, {1500, 700}}, // below the second: only x is clamped
        {{-10, 2000}, {60, 2000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::MenuPosition(c.asked, screens), c.shown) << c.asked.x() << "," << c.asked.y();
    // With no screens there is nothing to clamp to, and the point comes back unchanged.
    EXPECT_EQ(ui::MenuPosition({5, 5}, {}), QPoint(5, 5));
}

} // namespace
