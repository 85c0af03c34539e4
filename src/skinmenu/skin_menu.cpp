#include "skinmenu/skin_menu.h"

#include "platform/skin/skin_file.h"
#include "platform/skin/skin_name.h"
#include "platform/skin/skinned_view.h"

#include <QDir>
#include <QFile>

CSkinMenu::CSkinMenu(CSkinFile& skin, std::vector<SkinnedView*> views)
    : skin_(skin), views_(std::move(views)) {}

QStringList CSkinMenu::ListSkins() {
    // The file system returns no meaningful order; the menu shows the names sorted.
    QStringList names =
        QDir(skin::SkinsFolder()).entryList({QStringLiteral("*.skn")}, QDir::Files, QDir::Name);
    if (names.size() > kMaxSkins)
        names.erase(names.begin() + kMaxSkins, names.end());
    return names;
}

std::vector<CSkinMenu::Item> CSkinMenu::RebuildSkinMenu() {
    // The skin in use is checked, the default one while no name is stored.
    const QString current = skin::CurrentSkinName();
    skinList_ = ListSkins();
    std::vector<Item> items;
    for (int k = 0; k < skinList_.size(); ++k) {
        const QString& name = skinList_[k];
        items.push_back({cmd::skin::SkinCommandId(k), name.chopped(4), name == current});
    }
    return items;
}

QString CSkinMenu::NewSkinName() {
    const QString folder = skin::SkinsFolder();
    // Counted from the skins listed, then past any name already taken, so that adding a skin
    // never overwrites one.
    for (auto n = ListSkins().size() + 1;; ++n) {
        const QString name = QStringLiteral("新建皮肤%1.skn").arg(n);
        if (!QFile::exists(folder + QLatin1Char('/') + name))
            return name;
    }
}

bool CSkinMenu::SwitchSkin(int id) {
    const bool adding = id == cmd::skin::kAdd;
    const int k = id - cmd::skin::SkinCommandId(0);
    if (!adding && (k < 0 || k >= skinList_.size()))
        return false;

    CommitSkin();
    const bool stored = skin::WriteSkinName(adding ? NewSkinName() : skinList_[k]);
    // Read back: the skin the next start opens is the one this run goes on with. After a failed
    // write (told by the settings) that is the skin just saved, and the views keep its looks.
    skin_.Open(skin::CurrentSkinPath());
    if (stored && !adding) {
        for (SkinnedView* view : views_)
            view->LoadFromSkin(skin_);
    }
    return stored;
}

bool CSkinMenu::CommitSkin() {
    for (SkinnedView* view : views_)
        view->SaveToSkin(skin_);
    return skin_.Close(true);
}
