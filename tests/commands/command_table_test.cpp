/*
 * Pins down the static command and menu tables: ids, labels, order, shortcuts, routing targets and
 * entry counts. Menus hold pointers to command objects, with null for a separator, and several
 * tests rely on the identity of those objects, because the same id may stand for different
 * commands in different menus. The main menu, the view menus and the added items come from
 * separate functions, and the tests check each group as well as how the groups fit together.
 */
#include "commands/command_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Items = std::vector<std::pair<int, std::string>>; // id 0: a separator

// Flattens a menu to plain values, so that one comparison covers ids, labels and order. A null
// pointer becomes {0, ""}, which is how the expected tables write a separator.
Items ItemsOf(const menu::Menu& m) {
    Items items;
    for (const cmd::Command* c : m.items)
        items.emplace_back(c ? c->id : 0, c ? c->label : "");
    return items;
}

TEST(CommandTable, MainMenuHoldsItsPopupsItemsAndSeparatorsInOrder) {
    const std::vector<std::pair<std::string, Items>> expected = {
        {"文件(&F)",
         {{57600, "新建"},
          {57601, "打开..."},
          {57603, "保存"},
          {57604, "另存为..."},
          {0, ""},
          {32797, "标记"},
          {0, ""},
          {57665, "退出(&X)"}}},
        {"视图(&V)", {{59392, "工具栏(&T)"}, {59393, "状态栏(&S)"}, {0, ""}, {32788, "字体..."}}},
        {"分类视图",
         {{32775, "隐藏词尾字"},
          {32776, "显示词尾字"},
          {0, ""},
          {32774, "常用2500字"},
          {32771, "常用3500字"},
          {32772, "常用4500字"},
          {32773, "常用5500字"},
          {32770, "全部6763字"}}},
        {"树形视图",
         {{32793, "常用3500字"},
          {32792, "全部6763字"},
          {0, ""},
          {32789, "文字拼音顺序"},
          {32785, "最多层次在前"},
          {32786, "最多层次在后"},
          {0, ""},
          {32790, "全部展开"},
          {32791, "全部闭合"}}},
        {"界面风格", {{40201, "增加 ..."}}},
        {"帮助(&H)", {{57664, "关于 ..."}}},
    };
    const auto popups = menu::MainMenu();
    // Asserted rather than expected, since the loop below indexes popups by the size of expected.
    ASSERT_EQ(popups.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(popups[i].title, expected[i].first);
        EXPECT_EQ(ItemsOf(popups[i]), expected[i].second) << expected[i].first;
    }
}

TEST(CommandTable, PromptsShortNamesAndShortcutsOfTheMainMenu) {
    struct Case {
        int id;
        const char* prompt;
        const char* shortName;
        const char* shortcut;
    };
    // An empty text here means an empty string, not a null pointer: EXPECT_STREQ tells the two
    // apart, so the row of 32788 also checks that its fields are set.
    const Case cases[] = {
        {32797, "标记现有文档", "标记", "Ctrl+M"},
        {57600, "创建新文档", "新建", "Ctrl+N"},
        {57601, "打开现有文档", "打开", "Ctrl+O"},
        {57603, "保存活动文档", "保存", "Ctrl+S"},
        {57604, "用新名称保存活动文档", "另存为", "Ctrl+Shift+S"},
        {57664, "显示程序信息", "关于", ""},
        {57665, "退出应用程序", "退出", ""},
        {59392, "显示或隐藏工具栏", "切换工具栏", ""},
        {59393, "显示或隐藏状态栏", "切换状态栏", ""},
        {32788, "", "", ""},
    };
    for (const Case& c : cases) {
        const cmd::Command* command = menu::FindMainMenuCommand(c.id);
        // Stops the test before the pointer is dereferenced when an id is not found.
        ASSERT_TRUE(command) << c.id;
        EXPECT_STREQ(command->prompt, c.prompt) << c.id;
        EXPECT_STREQ(command->shortName, c.shortName) << c.id;
        EXPECT_STREQ(command->shortcut, c.shortcut) << c.id;
    }
    EXPECT_TRUE(cmd::frame::kToggleToolbar.checkable);
    EXPECT_TRUE(cmd::frame::kToggleStatusBar.checkable);
    EXPECT_FALSE(cmd::frame::kFont.checkable);
    EXPECT_STREQ(cmd::kIdlePrompt, "就绪");

    std::vector<int> toolbar;
    for (const cmd::Command* c : menu::MainToolbar())
        toolbar.push_back(c->id);
    EXPECT_EQ(toolbar, (std::vector<int>{57600, 57601, 57603, 32797}));
}

// Every menu the program shows: the main menu's popups and the view popups.
std::vector<const menu::Menu*> AllMenus() {
    // The pointers are used after this function returns, so the menus must live in storage that
    // outlasts the calls to MainMenu and ViewMenus. The popups of AddedMainPopups are not
    // collected.
    std::vector<const menu::Menu*> all;
    for (const menu::Menu& m : menu::MainMenu())
        all.push_back(&m);
    for (const menu::Menu& m : menu::ViewMenus())
        all.push_back(&m);
    return all;
}

// Within one menu an id must be unique, but across menus it may be reused, so an id alone does not
// identify a command: 32775 is labelled 保存 in one menu and 隐藏词尾字 in another.
TEST(CommandTable, AnIdNamesOneCommandPerMenuButDifferentOnesAcrossMenus) {
    std::map<int, std::set<std::string>> labelsOfId;
    for (const menu::Menu* m : AllMenus()) {
        // Made anew for each menu, while labelsOfId gathers over all of them.
        std::set<int> ids;
        for (const cmd::Command* c : m->items) {
            if (!c)
                continue;
            // insert().second is false when the id was already in the set, that is, on its second
            // use in this menu.
            EXPECT_TRUE(ids.insert(c->id).second) << "id " << c->id << " twice in " << m->title;
            labelsOfId[c->id].insert(c->label);
        }
    }
    EXPECT_EQ(labelsOfId[32775], (std::set<std::string>{"保存", "隐藏词尾字"}));
    EXPECT_EQ(labelsOfId[32792], (std::set<std::string>{"全部6763字", "动物释义研究"}));
    EXPECT_EQ(labelsOfId[32774], (std::set<std::string>{"打开", "常用2500字"}));
    EXPECT_EQ(labelsOfId[32793], (std::set<std::string>{"常用3500字", "植物释义研究"}));
    // Two distinct objects with one id: code that has to tell them apart must compare addresses or
    // know the menu.
    EXPECT_NE(&cmd::text::kSave, &cmd::page::kHideTails);
    EXPECT_EQ(cmd::text::kSave.id, cmd::page::kHideTails.id);
}

TEST(CommandTable, MainMenuPopupsShareTheCommandsOfTheViewsTheyReach) {
    // Indexes 2 and 3 are 分类视图 and 树形视图 in the order the first test fixes; moving a popup means
    // changing them here.
    const menu::Menu& classPage = menu::MainMenu()[2];
    const menu::Menu& tree = menu::MainMenu()[3];
    // The very same command objects, so one QAction serves both menus.
    const auto contains = [](const menu::Menu& m, const cmd::Command* c) {
        for (const cmd::Command* item : m.items)
            if (item == c)
                return true;
        return false;
    };
    // The two loops run in opposite directions: here each item of the view's menu must be in the
    // main popup, below each item of the main popup must be in the view's menu. The containing
    // side may hold more. The label after << is evaluated only on failure, so a separator's null
    // pointer is not dereferenced.
    for (const cmd::Command* c : menu::FindViewMenu(menu::kClassPage)->items)
        EXPECT_TRUE(!c || contains(classPage, c)) << c->label;
    for (const cmd::Command* c : tree.items)
        EXPECT_TRUE(!c || contains(*menu::FindViewMenu(menu::kWordTree), c)) << c->label;
}

// The main window routes a menu-bar command by the target of the popup holding it, never by a
// title: every command of every popup has the target of the one popup that holds it.
TEST(CommandTable, EveryMenuBarCommandHasItsPopupsTarget) {
    using menu::Target;
    // Covers the popups of MainMenu and of AddedMainPopups together; a command added to either
    // needs a row here, or the comparison of the maps fails.
    const std::map<int, Target> expected = {
        {57600, Target::kFile},     {57601, Target::kFile},     {57603, Target::kFile},
        {57604, Target::kFile},     {32797, Target::kFile},     {57665, Target::kFile},
        {59392, Target::kFrame},    {59393, Target::kFrame},    {32788, Target::kFrame},
        {57664, Target::kFrame},    {32775, Target::kKindPage}, {32776, Target::kKindPage},
        {32774, Target::kKindPage}, {32771, Target::kKindPage}, {32772, Target::kKindPage},
        {32773, Target::kKindPage}, {32770, Target::kKindPage}, {32793, Target::kTreeView},
        {32792, Target::kTreeView}, {32789, Target::kTreeView}, {32785, Target::kTreeView},
        {32786, Target::kTreeView}, {32790, Target::kTreeView}, {32791, Target::kTreeView},
        {40201, Target::kSkinMenu}, {33005, Target::kFind},     {33006, Target::kFind},
        {33007, Target::kFind},     {33001, Target::kTools},    {33002, Target::kTools},
        {33004, Target::kTools},
    };
    std::map<int, Target> routed;
    for (std::span<const menu::Menu> popups : {menu::MainMenu(), menu::AddedMainPopups()})
        for (const menu::Menu& popup : popups)
            for (const cmd::Command* c : popup.items) {
                if (!c)
                    continue;
                // The lookup has to go by the object, not by the id: cmd::text::kSave shares its
                // id with cmd::page::kHideTails, yet further down it must have no popup.
                const menu::Menu* holder = menu::MenuBarPopupOf(*c);
                // Compares addresses, so MenuBarPopupOf must return the very popup being walked
                // and not a copy. It is an assertion because holder is dereferenced next.
                ASSERT_EQ(holder, &popup) << c->label << ": in one popup of the menu bar only";
                // emplace().second is false if an earlier popup already had this id, so ids are
                // unique over the whole menu bar, not just within a popup.
                EXPECT_TRUE(routed.emplace(c->id, holder->target).second) << c->id;
            }
    // Comparing whole maps catches a missing command as well as an extra one or a wrong target.
    EXPECT_EQ(routed, expected);
    for (const menu::Menu& m : menu::ViewMenus())
        EXPECT_EQ(m.target, Target::kView) << m.id;
    // A view's own command that no popup of the menu bar holds has no target there.
    EXPECT_EQ(menu::MenuBarPopupOf(cmd::text::kSave), nullptr);
    EXPECT_EQ(menu::MenuBarPopupOf(cmd::word::kExportWords), nullptr);
}

TEST(CommandTable, EveryCountLabelUsesItsNumberOfEntries) {
    // The number in a label is not the number of entries: a command labelled 常用3500字 must carry
    // 3800, and 全部6763字 must carry 7476.
    const std::map<std::string, int> entriesOfLabel = {{"常用2500字", 2700},
                                                       {"常用3500字", 3800},
                                                       {"常用4500字", 5000},
                                                       {"常用5500字", 6200},
                                                       {"全部6763字", 7476}};
    int countCommands = 0;
    for (const menu::Menu* m : AllMenus()) {
        for (const cmd::Command* c : m->items) {
            // A separator is sent to end() too, so the branch below handles it together with
            // commands that have no count label.
            const auto found = c ? entriesOfLabel.find(c->label) : entriesOfLabel.end();
            if (found == entriesOfLabel.end()) {
                // A command without one of the five labels must have entries 0, so a count cannot
                // hide behind another label.
                EXPECT_TRUE(!c || c->entries == 0) << c->label;
                continue;
            }
            ++countCommands;
            EXPECT_EQ(c->entries, found->second) << m->title << " " << c->label;
        }
    }
    // Guards the loop itself: a count command whose label was changed and whose entries are 0
    // would pass every check above, but the total would then fall short of 16.
    EXPECT_EQ(countCommands, 5 + 5 + 2 + 2 + 2); // 分类视图, 202, 树形视图, 201, 205
    // Ties the menu's counts to the word table's own constants, so that neither can change alone.
    EXPECT_EQ(entrycount::kCommon3500.entries, CWordTable::kCommon);
    EXPECT_EQ(entrycount::kAll.entries, CWordTable::kEntries);
}

TEST(CommandTable, ViewMenusAndSkinIds) {
    for (int id = 201; id <= 210; ++id) {
        // Asserted, because the next line dereferences the result.
        ASSERT_TRUE(menu::FindViewMenu(id)) << id;
        EXPECT_EQ(menu::FindViewMenu(id)->id, id);
    }
    EXPECT_EQ(menu::FindViewMenu(211), nullptr);
    EXPECT_EQ(menu::FindViewMenu(menu::kMain), nullptr);

    std::vector<std::pair<int, std::string>> prop;
    // No null check: this menu must hold no separators, and its items sit at fixed positions,
    // fonts and image first, then the colours.
    for (const cmd::Command* c : menu::FindViewMenu(menu::kProp)->items)
        prop.emplace_back(c->id, c->label);
    ASSERT_EQ(prop.size(), 10u);
    EXPECT_EQ(prop[0], (std::pair<int, std::string>{32752, "Font"}));
    EXPECT_EQ(prop[1], (std::pair<int, std::string>{32781, "Image"}));
    // Colour ids are consecutive and slots count from 0, while labels count from 1: for n = 7 the
    // item is prop[9], id 32760, label Color8, slot 7.
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(prop[2 + n],
                  (std::pair<int, std::string>{32753 + n, "Color" + std::to_string(n + 1)}));
        EXPECT_EQ(cmd::prop::ColorSlotOf(32753 + n), n);
    }
    // The ids just below and just above the eight colours, 32752 and 32761, belong to no slot.
    EXPECT_EQ(cmd::prop::ColorSlotOf(32752), -1);
    EXPECT_EQ(cmd::prop::ColorSlotOf(32761), -1);

    // The id is 40202 plus the index, so index 31 gives 40233. 40201 lies before index 0 and is
    // the menu's fixed item 增加.
    EXPECT_EQ(cmd::skin::SkinCommandId(0), 40202);
    EXPECT_EQ(cmd::skin::SkinCommandId(31), 40233);
    // Both ends of the range are tested from inside and outside: 40201 to 40300 are served, 40200
    // and 40301 are not.
    for (const auto& [id, served] : std::vector<std::pair<int, bool>>{
             {40200, false}, {40201, true}, {40202, true}, {40300, true}, {40301, false}})
        EXPECT_EQ(cmd::skin::IsSkinCommand(id), served) << id;
}

// The additions join the menus without taking an id any of them already uses, and without a
// key of theirs already meaning something else.
TEST(CommandTable, AddedCommandsTakeNoIdOrKeyOfTheMenusTheyJoin) {
    std::set<int> mainIds;
    std::set<std::string> keys;
    for (const menu::Menu& m : menu::MainMenu())
        for (const cmd::Command* c : m.items)
            if (c) {
                mainIds.insert(c->id);
                // An empty shortcut means no key; it is kept out of the set, since several
                // commands have none.
                if (*c->shortcut)
                    keys.insert(c->shortcut);
            }
    const auto popups = menu::AddedMainPopups();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_STREQ(popups[0].title, "查找(&S)");
    EXPECT_EQ(ItemsOf(popups[0]),
              (Items{{33005, "查找框"}, {0, ""}, {33006, "后退"}, {33007, "前进"}}));
    EXPECT_STREQ(popups[1].title, "工具(&T)");
    EXPECT_EQ(
        ItemsOf(popups[1]),
        (Items{{33001, "朗读"}, {33002, "导出查找结果..."}, {0, ""}, {33004, "保留练习进度"}}));
    for (const menu::Menu& popup : popups)
        for (const cmd::Command* c : popup.items) {
            if (!c)
                continue;
            EXPECT_EQ(mainIds.count(c->id), 0u) << c->label;
            // The insert also records the added key, so two additions cannot share one, and the
            // check of reserved keys below covers the main menu and the additions alike.
            EXPECT_TRUE(!*c->shortcut || keys.insert(c->shortcut).second) << c->shortcut;
            EXPECT_EQ(menu::FindAddedCommand(c->id), c);
            EXPECT_EQ(menu::FindMainMenuCommand(c->id), nullptr) << "menu 128 stays as it is";
        }
    // Keys a line edit takes for itself (the end of the line, on X11 desktops) would never
    // reach these from the find box.
    for (const char* taken : {"Ctrl+E", "Ctrl+A", "Ctrl+K", "Ctrl+U"})
        EXPECT_EQ(keys.count(taken), 0u) << taken;
    EXPECT_TRUE(cmd::practice::kKeepProgress.checkable);
    // The added lookup must not answer for a main menu id, just as the main lookup above must not
    // answer for an added one.
    EXPECT_EQ(menu::FindAddedCommand(57600), nullptr);

    // Menus not listed here must have no added items; the loop expects an empty list for them.
    const std::map<int, std::vector<int>> added = {{menu::kTextView, {33001}},
                                                   {menu::kWordList, {33003}},
                                                   {menu::kCatalogue, {33003}},
                                                   {menu::kWordTree, {33003}}};
    for (const menu::Menu& m : menu::ViewMenus()) {
        std::vector<int> ids;
        // Added view items are dereferenced without a null check, so separators are not allowed
        // among them.
        for (const cmd::Command* c : menu::AddedViewItems(m.id))
            ids.push_back(c->id);
        const auto expected = added.find(m.id);
        EXPECT_EQ(ids, expected == added.end() ? std::vector<int>{} : expected->second) << m.id;
        for (const cmd::Command* item : m.items)
            for (int id : ids)
                EXPECT_TRUE(!item || item->id != id) << "menu " << m.id << " uses " << id;
    }
    ASSERT_EQ(menu::AddedToolbar().size(), 1u);
    // Compared by address: the toolbar must hold the command object itself, not another with the
    // same id.
    EXPECT_EQ(menu::AddedToolbar()[0], &cmd::word::kSpeak);
}

} // namespace
