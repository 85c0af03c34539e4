#pragma once

// The popup menu resources of the views and their command ids. The same id means different
// commands in different menus (32775 is "保存" in the text views and "隐藏词尾字" in the
// pages), so the constants are named after what they do where they are used.

#include <span>

namespace ui {

namespace menu {
inline constexpr int kWordTree = 201;
inline constexpr int kClassPage = 202;
inline constexpr int kScripturePage = 204;
inline constexpr int kWordList = 205;
inline constexpr int kTextView = 206;
inline constexpr int kCatalogue = 207;
inline constexpr int kResearchList = 208;
inline constexpr int kHomePage = 209;
inline constexpr int kWordPage = 210;
// The drawn views' "Prop" menu; its items are drawn by the view (font sample, swatches).
inline constexpr int kProp = 203;
} // namespace menu

namespace cmd {
// Every view: the font dialog.
inline constexpr int kFont = 57696;
// Word tree (201; also the main menu's "树形视图") and catalogue (207).
inline constexpr int kTreeCommon = 32793;
inline constexpr int kTreeAll = 32792;
inline constexpr int kTreeSortPinyin = 32789;
inline constexpr int kTreeDeepestFirst = 32785;
inline constexpr int kTreeDeepestLast = 32786;
inline constexpr int kExpandAll = 32790;
inline constexpr int kCollapseAll = 32791;
// Word lists (205).
inline constexpr int kListCommon = 32768;
inline constexpr int kListAll = 32769;
// Text views (206) and the main menu's File commands they serve.
inline constexpr int kUndo = 57643;
inline constexpr int kCut = 57635;
inline constexpr int kCopy = 57634;
inline constexpr int kPaste = 57637;
inline constexpr int kOpenText = 32774;
inline constexpr int kSaveText = 32775;
inline constexpr int kToggleWrap = 32787;
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kMarkWords = 32797;
// Research list (208).
inline constexpr int kResearchAnimals = 32792;
inline constexpr int kResearchPlants = 32793;
inline constexpr int kResearchChemistry = 32794;
inline constexpr int kResearchElements = 32795;
// Page views (202, 204, 210; 209 for back and forward).
inline constexpr int kHideTails = 32775;
inline constexpr int kShowTails = 32776;
inline constexpr int kCount2700 = 32774;
inline constexpr int kCount3800 = 32771;
inline constexpr int kCount5000 = 32772;
inline constexpr int kCount6200 = 32773;
inline constexpr int kCount7476 = 32770;
inline constexpr int kBack = 32801;
inline constexpr int kForward = 32802;
// Drawn views' Prop menu (203): the font, the background picture, colour slots 1-8.
inline constexpr int kPropFont = 32752;
inline constexpr int kPropImage = 32781;
inline constexpr int kPropColor1 = 32753;
inline constexpr int kPropColor8 = 32760;
} // namespace cmd

// One item of a popup; id 0 is a separator. Labels are UTF-8.
struct MenuItem {
    int id;
    const char* label;
};

// A menu resource: the name of its first popup and that popup's items, in order.
struct MenuResource {
    int id;
    const char* popup;
    std::span<const MenuItem> items;
};

// The resource with this id, or nullptr.
const MenuResource* FindMenuResource(int menuId);

} // namespace ui
