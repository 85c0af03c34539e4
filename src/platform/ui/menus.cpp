/*
 * Holds the popup menus as constant tables and finds one by its menu id. Each item table pairs a
 * command id with its label in display order, and kResources ties a table to a menu id and a popup
 * title. Nothing is allocated or changed at run time.
 */
#include "platform/ui/menus.h"

namespace ui {

namespace {

using namespace cmd;

constexpr MenuItem kWordTreeItems[] = {
    {kTreeCommon, "常用3500字"},        {kTreeAll, "全部6763字"},
    {kTreeSortPinyin, "文字拼音顺序"},  {kTreeDeepestFirst, "最多层次在前"},
    {kTreeDeepestLast, "最多层次在后"}, {kExpandAll, "全部展开"},
    {kCollapseAll, "全部闭合"},         {kFont, "字体……"},
};

// The numbers in the constants' names differ from those in the labels: kCount3800 shows "常用3500字".
// The item with id 0 draws a separator between the two groups.
constexpr MenuItem kClassPageItems[] = {
    {kHideTails, "隐藏词尾字"}, {kShowTails, "显示词尾字"}, {0, ""},
    {kCount2700, "常用2500字"}, {kCount3800, "常用3500字"}, {kCount5000, "常用4500字"},
    {kCount6200, "常用5500字"}, {kCount7476, "全部6763字"},
};

// Shared by the scripture page and word page menus, so an edit here changes both.
constexpr MenuItem kTailItems[] = {
    {kHideTails, "隐藏词尾字"},
    {kShowTails, "显示词尾字"},
};

constexpr MenuItem kWordListItems[] = {
    {kListCommon, "常用3500字"},
    {kListAll, "全部6763字"},
    {kFont, "字体……"},
};

constexpr MenuItem kTextViewItems[] = {
    {kUndo, "撤消"},     {kCut, "剪切"},      {kCopy, "复制"},           {kPaste, "粘贴"},
    {kOpenText, "打开"}, {kSaveText, "保存"}, {kToggleWrap, "自动换行"}, {kFont, "字体……"},
};

constexpr MenuItem kCatalogueItems[] = {
    {kExpandAll, "全部展开"},
    {kCollapseAll, "全部闭合"},
    {kFont, "字体……"},
};

// These ids overlap the word tree's: 32792 is kResearchAnimals here and kTreeAll there. A receiver
// must know which menu sent the command.
constexpr MenuItem kResearchItems[] = {
    {kResearchAnimals, "动物释义研究"},
    {kResearchPlants, "植物释义研究"},
    {kResearchChemistry, "化学释义研究"},
    {kResearchElements, "元素释义研究"},
    {kFont, "字体……"},
};

constexpr MenuItem kHomeItems[] = {
    {kBack, "后退(&B)"},
    {kForward, "前进(&O)"},
};

// Colour ids are consecutive, so slot n is kPropColor1 + n - 1: Color7 is 32759, and kPropColor8
// is 32760.
constexpr MenuItem kPropItems[] = {
    {kPropFont, "Font"},         {kPropImage, "Image"},       {kPropColor1, "Color1"},
    {kPropColor1 + 1, "Color2"}, {kPropColor1 + 2, "Color3"}, {kPropColor1 + 3, "Color4"},
    {kPropColor1 + 4, "Color5"}, {kPropColor1 + 5, "Color6"}, {kPropColor1 + 6, "Color7"},
    {kPropColor8, "Color8"},
};

// The spans refer to the tables above without copying them, which holds because those have static
// storage.
constexpr MenuResource kResources[] = {
    {menu::kWordTree, "Tree", kWordTreeItems},     {menu::kClassPage, "SORT", kClassPageItems},
    {menu::kScripturePage, "SORT", kTailItems},    {menu::kWordList, "LIST", kWordListItems},
    {menu::kTextView, "Edit", kTextViewItems},     {menu::kCatalogue, "Tree", kCatalogueItems},
    {menu::kResearchList, "LIST", kResearchItems}, {menu::kHomePage, "HOME", kHomeItems},
    {menu::kWordPage, "SORT", kTailItems},         {menu::kProp, "Prop", kPropItems},
};

} // namespace

// The result points into the constant table: it stays valid for the whole run and must not be
// freed.
const MenuResource* FindMenuResource(int menuId) {
    for (const MenuResource& r : kResources) {
        if (r.id == menuId)
            return &r;
    }
    return nullptr;
}

} // namespace ui
