/*
 * Holds the menus and toolbars as constant arrays of pointers to shared command objects and
 * answers lookups in them. The arrays live for the whole run, so the spans and pointers handed out
 * stay valid. A lookup by id searches one set of menus and takes the first match, because an id
 * can repeat in another set, while MenuBarPopupOf compares addresses.
 */
#include "commands/command_table.h"

#include <initializer_list>

namespace menu {

namespace {

using cmd::Command;
// Null, so a loop over items must test an entry before reading its fields.
constexpr const Command* kSeparator = nullptr;

// ---- menu 128 ------------------------------------------------------------------------------

constexpr const Command* kFileItems[] = {
    &cmd::file::kNew, &cmd::file::kOpen,      &cmd::file::kSave, &cmd::file::kSaveAs,
    kSeparator,       &cmd::file::kMarkWords, kSeparator,        &cmd::file::kExit,
};
constexpr const Command* kViewItems[] = {
    &cmd::frame::kToggleToolbar,
    &cmd::frame::kToggleStatusBar,
    kSeparator,
    &cmd::frame::kFont,
};
// The same commands as the classification page's own popup (202).
constexpr const Command* kClassPageItems[] = {
    &cmd::page::kHideTails, &cmd::page::kShowTails, kSeparator,
    &cmd::page::kCount2700, &cmd::page::kCount3800, &cmd::page::kCount5000,
    &cmd::page::kCount6200, &cmd::page::kCountAll,
};
// The same commands as the word tree's own popup (201), grouped.
constexpr const Command* kMainTreeItems[] = {
    &cmd::tree::kCommon,       &cmd::tree::kAll,         kSeparator, &cmd::tree::kSortPinyin,
    &cmd::tree::kDeepestFirst, &cmd::tree::kDeepestLast, kSeparator, &cmd::tree::kExpandAll,
    &cmd::tree::kCollapseAll,
};
// As stored: the skin items are put before "增加 ..." each time the popup opens.
constexpr const Command* kSkinItems[] = {&cmd::skin::kAdd};
constexpr const Command* kHelpItems[] = {&cmd::frame::kAbout};

// Each popup has id 0, so its target tells it apart. The titles are only marked for lupdate here
// and must keep the context "menu", which kTitleContext names for the lookup at run time.
constexpr Menu kMainMenu[] = {
    {0, QT_TRANSLATE_NOOP("menu", "文件(&F)"), kFileItems, Target::kFile},
    {0, QT_TRANSLATE_NOOP("menu", "视图(&V)"), kViewItems, Target::kFrame},
    {0, QT_TRANSLATE_NOOP("menu", "分类视图"), kClassPageItems, Target::kKindPage},
    {0, QT_TRANSLATE_NOOP("menu", "树形视图"), kMainTreeItems, Target::kTreeView},
    {0, QT_TRANSLATE_NOOP("menu", "界面风格"), kSkinItems, Target::kSkinMenu},
    {0, QT_TRANSLATE_NOOP("menu", "帮助(&H)"), kHelpItems, Target::kFrame},
};

// All four also stand in kFileItems, so MenuBarPopupOf finds the file popup, and with it a target,
// for each button.
constexpr const Command* kToolbar[] = {&cmd::file::kNew, &cmd::file::kOpen, &cmd::file::kSave,
                                       &cmd::file::kMarkWords};

// ---- the views' popup menus ----------------------------------------------------------------

constexpr const Command* kWordTreeItems[] = {
    &cmd::tree::kCommon,       &cmd::tree::kAll,         &cmd::tree::kSortPinyin,
    &cmd::tree::kDeepestFirst, &cmd::tree::kDeepestLast, &cmd::tree::kExpandAll,
    &cmd::tree::kCollapseAll,  &cmd::kViewFont,
};
// Colours follow their slots: slot k is at index k + 2, so kColors[3], id 32756, is at index 5.
constexpr const Command* kPropItems[] = {
    &cmd::prop::kFont,      &cmd::prop::kImage,     &cmd::prop::kColors[0], &cmd::prop::kColors[1],
    &cmd::prop::kColors[2], &cmd::prop::kColors[3], &cmd::prop::kColors[4], &cmd::prop::kColors[5],
    &cmd::prop::kColors[6], &cmd::prop::kColors[7],
};
// Serves both popup 204 and popup 210, so a change here shows in both.
constexpr const Command* kTailItems[] = {&cmd::page::kHideTails, &cmd::page::kShowTails};
constexpr const Command* kWordListItems[] = {&cmd::list::kCommon, &cmd::list::kAll,
                                             &cmd::kViewFont};
constexpr const Command* kTextViewItems[] = {
    &cmd::text::kUndo, &cmd::text::kCut,  &cmd::text::kCopy,       &cmd::text::kPaste,
    &cmd::text::kOpen, &cmd::text::kSave, &cmd::text::kToggleWrap, &cmd::kViewFont,
};
constexpr const Command* kCatalogueItems[] = {&cmd::tree::kExpandAll, &cmd::tree::kCollapseAll,
                                              &cmd::kViewFont};
// Ids 32792 and 32793 also belong to the word tree's commands. FindMainMenuCommand(32792) gives
// tree::kAll, not kAnimals, so an id from this popup must not be looked up there.
constexpr const Command* kResearchItems[] = {
    &cmd::research::kAnimals,  &cmd::research::kPlants, &cmd::research::kChemistry,
    &cmd::research::kElements, &cmd::kViewFont,
};
constexpr const Command* kHomeItems[] = {&cmd::home::kBack, &cmd::home::kForward};

// The titles are not marked for translation. Popup 202 shares its item array with the main menu's
// 分类视图, so an edit to that array changes both.
constexpr Menu kViewMenus[] = {
    {kWordTree, "Tree", kWordTreeItems},   {kClassPage, "SORT", kClassPageItems},
    {kProp, "Prop", kPropItems},           {kScripturePage, "SORT", kTailItems},
    {kWordList, "LIST", kWordListItems},   {kTextView, "Edit", kTextViewItems},
    {kCatalogue, "Tree", kCatalogueItems}, {kResearchList, "LIST", kResearchItems},
    {kHomePage, "HOME", kHomeItems},       {kWordPage, "SORT", kTailItems},
};

// ---- additions ------------------------------------------------------------------------------

constexpr const Command* kToolItems[] = {
    &cmd::word::kSpeak,
    &cmd::word::kExportMatches,
    kSeparator,
    &cmd::practice::kKeepProgress,
};
constexpr const Command* kFindItems[] = {
    &cmd::find::kFocusBox,
    kSeparator,
    &cmd::find::kBack,
    &cmd::find::kForward,
};
constexpr Menu kAddedPopups[] = {
    {0, QT_TRANSLATE_NOOP("menu", "查找(&S)"), kFindItems, Target::kFind},
    {0, QT_TRANSLATE_NOOP("menu", "工具(&T)"), kToolItems, Target::kTools}};

// Used for the text view's popup and for the toolbar, so an item added here appears in both.
constexpr const Command* kSpeakItems[] = {&cmd::word::kSpeak};
constexpr const Command* kExportItems[] = {&cmd::word::kExportWords};

} // namespace

std::span<const Menu> MainMenu() {
    return kMainMenu;
}

// Skin items are not in the stored table, so an id such as 40202 gives nullptr, while 40201 finds
// skin::kAdd.
const cmd::Command* FindMainMenuCommand(int id) {
    for (const Menu& popup : MainMenu())
        for (const cmd::Command* command : popup.items)
            if (command && command->id == id)
                return command;
    return nullptr;
}

// Matches the object, not its id: page::kHideTails and text::kSave are both 32775, yet the first
// gives the 分类视图 popup and the second nullptr. Pass the shared command itself, since a copy has
// another address and is never found.
const Menu* MenuBarPopupOf(const cmd::Command& command) {
    // No null test is needed here: a separator cannot equal the address of a command.
    for (std::span<const Menu> popups : {MainMenu(), AddedMainPopups()})
        for (const Menu& popup : popups)
            for (const cmd::Command* item : popup.items)
                if (item == &command)
                    return &popup;
    return nullptr;
}

std::span<const cmd::Command* const> MainToolbar() {
    return kToolbar;
}

std::span<const Menu> ViewMenus() {
    return kViewMenus;
}

// Knows only ids 201 to 210; 0 and kMain give nullptr.
const Menu* FindViewMenu(int id) {
    for (const Menu& m : kViewMenus) {
        if (m.id == id)
            return &m;
    }
    return nullptr;
}

std::span<const Menu> AddedMainPopups() {
    return kAddedPopups;
}

std::span<const cmd::Command* const> AddedViewItems(int menuId) {
    switch (menuId) {
    case kTextView: // the record view's, and so the reading view's
        return kSpeakItems;
    case kWordList:
    case kCatalogue:
    case kWordTree:
        return kExportItems;
    default:
        // An empty span, so a caller can loop over the result without a special case.
        return {};
    }
}

std::span<const cmd::Command* const> AddedToolbar() {
    return kSpeakItems;
}

// Searches the added popups only. 33001 finds kSpeak, but 33003, kExportWords, gives nullptr
// because it is listed for view popups alone.
const cmd::Command* FindAddedCommand(int id) {
    for (const Menu& popup : kAddedPopups)
        for (const cmd::Command* command : popup.items)
            if (command && command->id == id)
                return command;
    return nullptr;
}

} // namespace menu
