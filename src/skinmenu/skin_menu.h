#pragma once

// The rules of the "界面风格" menu: which skins it lists, which one carries the check mark,
// and the skin switch. The main frame turns the items into menu entries and passes the
// chosen id back to `SwitchSkin`.

#include "commands/command_table.h"

#include <QString>
#include <QStringList>

#include <vector>

class CSkinFile;
class SkinnedView;

class CSkinMenu {
public:
    // The ids are the table's: cmd::skin::kAdd ("增加 ...") and SkinCommandId(k).
    static constexpr int kMaxSkins = 32;

    struct Item {
        int id;
        QString label; // the file name without ".skn"
        bool checked;
    };

    // `views` in the order they save and load: CBListA, CBListB, CBSkim, CBTest.
    CSkinMenu(CSkinFile& skin, std::vector<SkinnedView*> views);

    // The skin items to show before "增加 ...", read from the Skins folder now: sorted by
    // name, at most 32, the current skin checked.
    std::vector<Item> RebuildSkinMenu();
    // Saves the views into the current skin, commits it and opens the chosen one: the skin
    // listed at `id` (as found by the last RebuildSkinMenu), restyling the views from it, or
    // with cmd::skin::kAdd a new skin "新建皮肤N.skn" that keeps the views' looks. An id that names
    // no listed skin changes nothing; false then. False too when the name cannot be stored: the
    // skin still named is reopened and the views keep their looks.
    bool SwitchSkin(int id);
    // Saves the views into the current skin and commits it, which closes it; false when the
    // commit failed (see CSkinFile::Close).
    bool CommitSkin();

    // The name "增加 ..." would give now.
    static QString NewSkinName();

private:
    static QStringList ListSkins();

    CSkinFile& skin_;
    std::vector<SkinnedView*> views_;
    QStringList skinList_;
};
