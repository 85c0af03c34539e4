#pragma once

// Every menu and command of the program in one table: ids, labels, status-bar prompts, toolbar
// short names and shortcuts, and the menus that hold them. The main window makes one QAction
// per command and shares it between its menu bar, its toolbar and the views' popup menus.
//
// The same id means different commands in different menus: 32775 is "保存" in the text views
// and "隐藏词尾字" in the pages, 32792 is "全部6763字" in the word tree and "动物释义研究" in the
// research list. So a command is an object of its own, named in the namespace of the views it
// serves, and menus list commands, not ids. A view's OnCommand(int) compares against the
// commands of its own menus only.

#include "data/entry_counts.h"
#include "data/translate_noop.h"

#include <span>

namespace cmd {

struct Command {
    int id;
    const char* context;        // where lupdate filed the texts below (QT_TRANSLATE_NOOP)
    const char* label;          // menu text, UTF-8; '&' marks the mnemonic
    const char* prompt = "";    // shown in the status bar while the item is highlighted
    const char* shortName = ""; // the toolbar button's tooltip
    const char* shortcut = "";  // the key that runs it, shown beside the label ("Ctrl+N")
    bool checkable = false;     // carries a check mark that follows a state
    int entries = 0;            // a count command: the number of table entries it uses

    // A command stands for its id where an id is wanted: in a switch, in OnCommand(int).
    constexpr operator int() const { return id; }
};

// A command that chooses a part of the table: its label and entry count come from EntryCount.
constexpr Command CountCommand(int id, const EntryCount& count) {
    return {
        .id = id, .context = entrycount::kContext, .label = count.label, .entries = count.entries};
}

// The context of the texts that belong to no menu of their own.
inline constexpr char kContext[] = "cmd";

// The status-bar text while no menu item is highlighted (string 57345).
inline constexpr char kIdlePrompt[] = QT_TRANSLATE_NOOP("cmd", "就绪");

// Every view's popup menu: the view's own font dialog.
inline constexpr Command kViewFont{
    .id = 57696, .context = "cmd", .label = QT_TRANSLATE_NOOP("cmd", "字体……")};

// The main menu's 文件(&F). All but 退出 are served by the reading view.
namespace file {
inline constexpr Command kNew{.id = 57600,
                              .context = "cmd::file",
                              .label = QT_TRANSLATE_NOOP("cmd::file", "新建"),
                              .prompt = QT_TRANSLATE_NOOP("cmd::file", "创建新文档"),
                              .shortName = QT_TRANSLATE_NOOP("cmd::file", "新建"),
                              .shortcut = "Ctrl+N"};
inline constexpr Command kOpen{.id = 57601,
                               .context = "cmd::file",
                               .label = QT_TRANSLATE_NOOP("cmd::file", "打开..."),
                               .prompt = QT_TRANSLATE_NOOP("cmd::file", "打开现有文档"),
                               .shortName = QT_TRANSLATE_NOOP("cmd::file", "打开"),
                               .shortcut = "Ctrl+O"};
// Ctrl+S and Ctrl+M run their commands too: a key shown beside a label that does nothing
// would only mislead.
inline constexpr Command kSave{.id = 57603,
                               .context = "cmd::file",
                               .label = QT_TRANSLATE_NOOP("cmd::file", "保存"),
                               .prompt = QT_TRANSLATE_NOOP("cmd::file", "保存活动文档"),
                               .shortName = QT_TRANSLATE_NOOP("cmd::file", "保存"),
                               .shortcut = "Ctrl+S"};
// Added beside 保存, which writes a text that came from a file back to that file.
inline constexpr Command kSaveAs{.id = 57604,
                                 .context = "cmd::file",
                                 .label = QT_TRANSLATE_NOOP("cmd::file", "另存为..."),
                                 .prompt = QT_TRANSLATE_NOOP("cmd::file", "用新名称保存活动文档"),
                                 .shortName = QT_TRANSLATE_NOOP("cmd::file", "另存为"),
                                 .shortcut = "Ctrl+Shift+S"};
inline constexpr Command kMarkWords{.id = 32797,
                                    .context = "cmd::file",
                                    .label = QT_TRANSLATE_NOOP("cmd::file", "标记"),
                                    .prompt = QT_TRANSLATE_NOOP("cmd::file", "标记现有文档"),
                                    .shortName = QT_TRANSLATE_NOOP("cmd::file", "标记"),
                                    .shortcut = "Ctrl+M"};
inline constexpr Command kExit{.id = 57665,
                               .context = "cmd::file",
                               .label = QT_TRANSLATE_NOOP("cmd::file", "退出(&X)"),
                               .prompt = QT_TRANSLATE_NOOP("cmd::file", "退出应用程序"),
                               .shortName = QT_TRANSLATE_NOOP("cmd::file", "退出")};
} // namespace file

// The main window's own commands: 视图(&V) and 帮助(&H).
namespace frame {
inline constexpr Command kToggleToolbar{.id = 59392,
                                        .context = "cmd::frame",
                                        .label = QT_TRANSLATE_NOOP("cmd::frame", "工具栏(&T)"),
                                        .prompt =
                                            QT_TRANSLATE_NOOP("cmd::frame", "显示或隐藏工具栏"),
                                        .shortName = QT_TRANSLATE_NOOP("cmd::frame", "切换工具栏"),
                                        .checkable = true};
inline constexpr Command kToggleStatusBar{
    .id = 59393,
    .context = "cmd::frame",
    .label = QT_TRANSLATE_NOOP("cmd::frame", "状态栏(&S)"),
    .prompt = QT_TRANSLATE_NOOP("cmd::frame", "显示或隐藏状态栏"),
    .shortName = QT_TRANSLATE_NOOP("cmd::frame", "切换状态栏"),
    .checkable = true};
// The font of the record view, the reading view, the catalogue, the word list and the tree.
inline constexpr Command kFont{
    .id = 32788, .context = "cmd::frame", .label = QT_TRANSLATE_NOOP("cmd::frame", "字体...")};
inline constexpr Command kAbout{.id = 57664,
                                .context = "cmd::frame",
                                .label = QT_TRANSLATE_NOOP("cmd::frame", "关于 ..."),
                                .prompt = QT_TRANSLATE_NOOP("cmd::frame", "显示程序信息"),
                                .shortName = QT_TRANSLATE_NOOP("cmd::frame", "关于")};
} // namespace frame

// The main menu's 界面风格: "增加 ..." stays last; one item per skin file goes before it, the
// k-th with id SkinCommandId(k).
namespace skin {
inline constexpr Command kAdd{
    .id = 40201, .context = "cmd::skin", .label = QT_TRANSLATE_NOOP("cmd::skin", "增加 ...")};
inline constexpr int kLastId = 40300;
constexpr int SkinCommandId(int k) {
    return 40202 + k;
}
// The ids the skin menu serves: above 40200 and at most 40300, "增加 ..." among them.
constexpr bool IsSkinCommand(int id) {
    return id > 40200 && id <= kLastId;
}
} // namespace skin

// The word tree (popup 201 and the main menu's 树形视图); expand and collapse also serve the
// category catalogue (popup 207).
namespace tree {
inline constexpr Command kCommon = CountCommand(32793, entrycount::kCommon3500);
inline constexpr Command kAll = CountCommand(32792, entrycount::kAll);
inline constexpr Command kSortPinyin{
    .id = 32789, .context = "cmd::tree", .label = QT_TRANSLATE_NOOP("cmd::tree", "文字拼音顺序")};
inline constexpr Command kDeepestFirst{
    .id = 32785, .context = "cmd::tree", .label = QT_TRANSLATE_NOOP("cmd::tree", "最多层次在前")};
inline constexpr Command kDeepestLast{
    .id = 32786, .context = "cmd::tree", .label = QT_TRANSLATE_NOOP("cmd::tree", "最多层次在后")};
inline constexpr Command kExpandAll{
    .id = 32790, .context = "cmd::tree", .label = QT_TRANSLATE_NOOP("cmd::tree", "全部展开")};
inline constexpr Command kCollapseAll{
    .id = 32791, .context = "cmd::tree", .label = QT_TRANSLATE_NOOP("cmd::tree", "全部闭合")};
} // namespace tree

// The word lists (popup 205).
namespace list {
inline constexpr Command kCommon = CountCommand(32768, entrycount::kCommon3500);
inline constexpr Command kAll = CountCommand(32769, entrycount::kAll);
} // namespace list

// The text views (popup 206).
namespace text {
inline constexpr Command kUndo{
    .id = 57643, .context = "cmd::text", .label = QT_TRANSLATE_NOOP("cmd::text", "撤消")};
inline constexpr Command kCut{
    .id = 57635, .context = "cmd::text", .label = QT_TRANSLATE_NOOP("cmd::text", "剪切")};
inline constexpr Command kCopy{
    .id = 57634, .context = "cmd::text", .label = QT_TRANSLATE_NOOP("cmd::text", "复制")};
inline constexpr Command kPaste{
    .id = 57637, .context = "cmd::text", .label = QT_TRANSLATE_NOOP("cmd::text", "粘贴")};
inline constexpr Command kOpen{
    .id = 32774, .context = "cmd::text", .label = QT_TRANSLATE_NOOP("cmd::text", "打开")};
inline constexpr Command kSave{
    .id = 32775, .context = "cmd::text", .label = QT_TRANSLATE_NOOP("cmd::text", "保存")};
inline constexpr Command kToggleWrap{
    .id = 32787, .context = "cmd::text", .label = QT_TRANSLATE_NOOP("cmd::text", "自动换行")};
} // namespace text

// The meaning-research list (popup 208): each loads one research table.
namespace research {
inline constexpr Command kAnimals{.id = 32792,
                                  .context = "cmd::research",
                                  .label = QT_TRANSLATE_NOOP("cmd::research", "动物释义研究")};
inline constexpr Command kPlants{.id = 32793,
                                 .context = "cmd::research",
                                 .label = QT_TRANSLATE_NOOP("cmd::research", "植物释义研究")};
inline constexpr Command kChemistry{.id = 32794,
                                    .context = "cmd::research",
                                    .label = QT_TRANSLATE_NOOP("cmd::research", "化学释义研究")};
inline constexpr Command kElements{.id = 32795,
                                   .context = "cmd::research",
                                   .label = QT_TRANSLATE_NOOP("cmd::research", "元素释义研究")};
} // namespace research

// The page views (popups 202, 204, 210 and the main menu's 分类视图).
namespace page {
inline constexpr Command kHideTails{
    .id = 32775, .context = "cmd::page", .label = QT_TRANSLATE_NOOP("cmd::page", "隐藏词尾字")};
inline constexpr Command kShowTails{
    .id = 32776, .context = "cmd::page", .label = QT_TRANSLATE_NOOP("cmd::page", "显示词尾字")};
inline constexpr Command kCount2700 = CountCommand(32774, entrycount::kCommon2500);
inline constexpr Command kCount3800 = CountCommand(32771, entrycount::kCommon3500);
inline constexpr Command kCount5000 = CountCommand(32772, entrycount::kCommon4500);
inline constexpr Command kCount6200 = CountCommand(32773, entrycount::kCommon5500);
inline constexpr Command kCountAll = CountCommand(32770, entrycount::kAll);
// The count commands, in menu order.
inline constexpr const Command* kCounts[] = {&kCount2700, &kCount3800, &kCount5000, &kCount6200,
                                             &kCountAll};
} // namespace page

// The home page (popup 209): the view's history.
namespace home {
inline constexpr Command kBack{
    .id = 32801, .context = "cmd::home", .label = QT_TRANSLATE_NOOP("cmd::home", "后退(&B)")};
inline constexpr Command kForward{
    .id = 32802, .context = "cmd::home", .label = QT_TRANSLATE_NOOP("cmd::home", "前进(&O)")};
} // namespace home

// The drawn views' "Prop" menu (203). The views draw its items themselves (a font sample, colour
// swatches): these labels are the stored ones.
namespace prop {
inline constexpr Command kFont{.id = 32752, .context = "cmd::prop", .label = "Font"};
inline constexpr Command kImage{.id = 32781, .context = "cmd::prop", .label = "Image"};
// Colour slots 0-7, ids 32753-32760.
inline constexpr Command kColors[] = {
    {.id = 32753, .context = "cmd::prop", .label = "Color1"},
    {.id = 32754, .context = "cmd::prop", .label = "Color2"},
    {.id = 32755, .context = "cmd::prop", .label = "Color3"},
    {.id = 32756, .context = "cmd::prop", .label = "Color4"},
    {.id = 32757, .context = "cmd::prop", .label = "Color5"},
    {.id = 32758, .context = "cmd::prop", .label = "Color6"},
    {.id = 32759, .context = "cmd::prop", .label = "Color7"},
    {.id = 32760, .context = "cmd::prop", .label = "Color8"},
};
// The colour slot a colour command chooses, or -1 for any other id.
constexpr int ColorSlotOf(int id) {
    for (int slot = 0; slot < 8; ++slot) {
        if (kColors[slot].id == id)
            return slot;
    }
    return -1;
}
} // namespace prop

// ---- Commands this program adds to the Windows program's: in a popup of their own on the menu
// bar, at the end of the view popups and of the toolbar. Their ids are used by no menu they join.

// The current word and lists of words.
namespace word {
inline constexpr Command kSpeak{.id = 33001,
                                .context = "cmd::word",
                                .label = QT_TRANSLATE_NOOP("cmd::word", "朗读"),
                                .prompt = QT_TRANSLATE_NOOP("cmd::word", "朗读当前的词语"),
                                .shortName = QT_TRANSLATE_NOOP("cmd::word", "朗读"),
                                .shortcut = "Ctrl+R"};
// The words the find box's completer lists for its text. A line edit takes Ctrl+E (the end of
// the line) on X11 desktops, and this works from the find box above all.
inline constexpr Command kExportMatches{
    .id = 33002,
    .context = "cmd::word",
    .label = QT_TRANSLATE_NOOP("cmd::word", "导出查找结果..."),
    .prompt = QT_TRANSLATE_NOOP("cmd::word", "把查找框列出的词语导出为 TSV 或 CSV 文件"),
    .shortcut = "Ctrl+Shift+E"};
// The words of a view: the word list, the category or the branch of the tree selected.
inline constexpr Command kExportWords{
    .id = 33003,
    .context = "cmd::word",
    .label = QT_TRANSLATE_NOOP("cmd::word", "导出词语..."),
    .prompt = QT_TRANSLATE_NOOP("cmd::word", "把这里的词语导出为 TSV 或 CSV 文件")};
} // namespace word

// The find box and the words shown, as in a browser or a dictionary program. 查找框 also
// answers Ctrl+F.
namespace find {
inline constexpr Command kFocusBox{
    .id = 33005,
    .context = "cmd::find",
    .label = QT_TRANSLATE_NOOP("cmd::find", "查找框"),
    .prompt = QT_TRANSLATE_NOOP("cmd::find", "把光标移到查找框，选中其中的文字"),
    .shortcut = "Ctrl+L"};
inline constexpr Command kBack{.id = 33006,
                               .context = "cmd::find",
                               .label = QT_TRANSLATE_NOOP("cmd::find", "后退"),
                               .prompt = QT_TRANSLATE_NOOP("cmd::find", "回到前一个看过的词语"),
                               .shortName = QT_TRANSLATE_NOOP("cmd::find", "后退"),
                               .shortcut = "Alt+Left"};
inline constexpr Command kForward{.id = 33007,
                                  .context = "cmd::find",
                                  .label = QT_TRANSLATE_NOOP("cmd::find", "前进"),
                                  .prompt = QT_TRANSLATE_NOOP("cmd::find", "回到后一个看过的词语"),
                                  .shortName = QT_TRANSLATE_NOOP("cmd::find", "前进"),
                                  .shortcut = "Alt+Right"};
} // namespace find

namespace practice {
// Keeps the marks and counters of the exercises in the user's data folder between runs.
inline constexpr Command kKeepProgress{
    .id = 33004,
    .context = "cmd::practice",
    .label = QT_TRANSLATE_NOOP("cmd::practice", "保留练习进度"),
    .prompt = QT_TRANSLATE_NOOP("cmd::practice",
                                "在用户数据文件夹中保存练习的标记和计数，下次启动时读回"),
    .checkable = true};
} // namespace practice

} // namespace cmd

namespace menu {

inline constexpr int kMain = 128;
// The context the main menu's popup titles are translated in.
inline constexpr char kTitleContext[] = "menu";
inline constexpr int kWordTree = 201;
inline constexpr int kClassPage = 202;
inline constexpr int kProp = 203;
inline constexpr int kScripturePage = 204;
inline constexpr int kWordList = 205;
inline constexpr int kTextView = 206;
inline constexpr int kCatalogue = 207;
inline constexpr int kResearchList = 208;
inline constexpr int kHomePage = 209;
inline constexpr int kWordPage = 210;

// Who runs the commands of a menu. The main window routes a menu-bar command by the target of
// the popup that holds it, never by the popup's title.
enum class Target {
    kView,     // a view's popup menu: the view that shows it
    kFile,     // 文件(&F): the reading view's text; 退出 closes the window
    kFrame,    // 视图(&V) and 帮助(&H): the window's bars, the view font, the about box
    kKindPage, // 分类视图: the "分类视图" page, its tab brought forward
    kTreeView, // 树形视图: the word tree, its tab brought forward
    kSkinMenu, // 界面风格: the skin menu
    kFind,     // 查找(&S): the find box and the words shown
    kTools,    // 工具(&T): speech, the export of the find box's matches, kept progress
};

// A menu: a popup of the main menu (id 0) or a view's popup menu resource, whose first popup
// is the one shown. A null item is a separator.
struct Menu {
    int id;
    const char* title; // UTF-8, translated in the context kTitleContext
    std::span<const cmd::Command* const> items;
    Target target = Target::kView;
};

// Menu 128: its popups, left to right.
std::span<const Menu> MainMenu();
// The main-menu command with this id (ids are unique within menu 128), or nullptr.
const cmd::Command* FindMainMenuCommand(int id);
// The popup of the menu bar (menu 128's or an added one) that holds `command`, or nullptr.
const Menu* MenuBarPopupOf(const cmd::Command& command);
// Toolbar 128: its buttons, left to right.
std::span<const cmd::Command* const> MainToolbar();
// Every popup menu of the views (201-210), by id.
std::span<const Menu> ViewMenus();
// The view popup with this id, or nullptr.
const Menu* FindViewMenu(int id);

// What this program adds; the menus above stay as they are.
// Popups the menu bar shows after 界面风格, before 帮助(&H).
std::span<const Menu> AddedMainPopups();
// Items added at the end of a view popup, after a separator; none for most popups.
std::span<const cmd::Command* const> AddedViewItems(int menuId);
// Buttons added at the end of the toolbar, after the find box.
std::span<const cmd::Command* const> AddedToolbar();
// The command of an added popup with this id, or nullptr.
const cmd::Command* FindAddedCommand(int id);

} // namespace menu
