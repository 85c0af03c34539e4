/*
 * Checks the skin popup: which files of the skins folder it lists, under which ids, and what
 * choosing an id does to the stored name, the open skin file and the views. The fixture joins four
 * fake views to one CSkinMenu, with a shared log for the order of calls and a one-byte look that
 * shows which file a view was loaded from. Ids refer to the list of the last RebuildSkinMenu, so
 * that call comes before SwitchSkin. A switch saves the views into the open skin first; only when
 * the new name can be stored are they loaded from the new one.
 */
#include "platform/skin/skin_file.h"
#include "platform/skin/skin_name.h"
#include "platform/skin/skinned_view.h"
#include "skinmenu/skin_menu.h"

#include "fixture.h"
#include "platform/qtcore/settings.h"
#include "platform/qtcore/user_notice.h"
#include "scratch_mount.h"
#include "skin_sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what the skin switch asks of it and keeps a one-byte "look" in its stream.
class FakeView : public SkinnedView {
public:
    // The log is borrowed and shared by the four views, so it has to outlive them.
    FakeView(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    void SaveToSkin(CSkinFile& skin) override {
        log_->push_back("save " + name_);
        skin.OpenStream(name_ + ".dat", true)->Write(&look, 1);
    }
    void LoadFromSkin(CSkinFile& skin) override {
        log_->push_back("load " + name_);
        CSkinStream* s = skin.OpenStream(name_ + ".dat", false);
        // Reads from the start, wherever earlier use left the stream.
        s->Seek(0);
        // A missing byte becomes '?', a look no test sets, so a skin without the record cannot
        // pass for a loaded one.
        if (s->Read(&look, 1) != 1)
            look = '?';
    }
    char look = '-';

private:
    std::string name_;
    std::vector<std::string>* log_;
};

class SkinMenuTest : public ::testing::Test {
protected:
    SkinMenuTest() {
        for (const char* name : {"CBListA", "CBListB", "CBSkim", "CBTest"})
            views.emplace_back(name, &log);
        // Pointers are taken only after the last emplace_back, since a growing vector moves its
        // elements. Their order here is the order of saving and loading that the tests expect.
        std::vector<SkinnedView*> order;
        for (FakeView& v : views)
            order.push_back(&v);
        menu = std::make_unique<CSkinMenu>(skin, order);
        skin.SetReporter([](const QString&) {});
    }
    // A skin whose four records hold `look`.
    void MakeSkin(const QString& name, char look) {
        // A file object of its own, so the fixture's open skin is left alone; it is closed before
        // returning, so the menu finds a finished file.
        CSkinFile file;
        file.Open(skin::SkinsFolder() + QLatin1Char('/') + name);
        for (const char* view : {"CBListA", "CBListB", "CBSkim", "CBTest"})
            file.OpenStream(std::string(view) + ".dat", true)->Write(&look, 1);
        file.Close(true);
    }
    QStringList Labels(const std::vector<CSkinMenu::Item>& items) {
        QStringList labels;
        // The star stands for the check mark, so one string list compares both names and marks.
        for (const auto& item : items)
            labels << item.label + (item.checked ? QStringLiteral("*") : QString());
        return labels;
    }

    // Members are destroyed in reverse order: the menu goes before the skin and views it refers
    // to, the views before their log, and the folders last.
    FixtureRoot root;
    SkinSandbox sandbox;
    std::vector<std::string> log;
    std::vector<FakeView> views;
    CSkinFile skin;
    std::unique_ptr<CSkinMenu> menu;
};

} // namespace

TEST_F(SkinMenuTest, ListsSkinsSortedWithTheCurrentOneChecked) {
    MakeSkin(QStringLiteral("b.skn"), 'b');
    MakeSkin(QStringLiteral("a.skn"), 'a');
    MakeSkin(QStringLiteral("c.skn"), 'c');
    QFile(skin::SkinsFolder() + QStringLiteral("/notes.txt")).open(QIODevice::WriteOnly);

    auto items = menu->RebuildSkinMenu();
    EXPECT_EQ(Labels(items), (QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                          QStringLiteral("c")})); // no name stored: no check mark
    ASSERT_EQ(items.size(), 3u);
    // Ids count up from 40202 in sorted order: a is 40202, b 40203, c 40204. The text file takes
    // no id.
    EXPECT_EQ(items[0].id, 40202);
    EXPECT_EQ(items[2].id, 40204);

    // The stored name carries the .skn ending, the label does not.
    skin::WriteSkinName(QStringLiteral("b.skn"));
    EXPECT_EQ(Labels(menu->RebuildSkinMenu()),
              (QStringList{QStringLiteral("a"), QStringLiteral("b*"), QStringLiteral("c")}));
}

// Before any choice the default skin is the one in use, and the menu says so.
TEST_F(SkinMenuTest, WithNoNameStoredTheDefaultSkinIsChecked) {
    MakeSkin(QStringLiteral("a.skn"), 'a');
    MakeSkin(skin::DefaultSkinName(), 'n');
    ASSERT_TRUE(skin::ReadSkinName().isEmpty());
    EXPECT_EQ(Labels(menu->RebuildSkinMenu()),
              (QStringList{QStringLiteral("a"), QStringLiteral("普通风格*")}));
    skin::WriteSkinName(QStringLiteral("a.skn"));
    EXPECT_EQ(Labels(menu->RebuildSkinMenu()),
              (QStringList{QStringLiteral("a*"), QStringLiteral("普通风格")}));
}

TEST_F(SkinMenuTest, AtMost32SkinsAreListed) {
    for (int k = 0; k < 34; ++k)
        QFile(skin::SkinsFolder() + QStringLiteral("/s%1.skn").arg(k, 2, 10, QLatin1Char('0')))
            .open(QIODevice::WriteOnly);
    const auto items = menu->RebuildSkinMenu();
    ASSERT_EQ(items.size(), 32u);
    // Of s00 to s33 the first 32 in order are kept, so s31 is the last.
    EXPECT_EQ(items.back().label, QStringLiteral("s31"));
    // The number is the count of listed skins plus one: 32 + 1 = 33, although 34 files exist.
    EXPECT_EQ(CSkinMenu::NewSkinName(), QStringLiteral("新建皮肤33.skn"));
}

TEST_F(SkinMenuTest, ChoosingASkinSavesTheOldOneAndRestylesInOrder) {
    MakeSkin(QStringLiteral("a.skn"), 'a');
    MakeSkin(QStringLiteral("b.skn"), 'b');
    skin::WriteSkinName(QStringLiteral("a.skn"));
    skin.Open(skin::CurrentSkinPath());
    for (FakeView& v : views)
        v.look = 'x'; // changed in this run, not saved yet

    menu->RebuildSkinMenu();
    ASSERT_TRUE(menu->SwitchSkin(40203)); // "b"
    // All four saves come before the first load, otherwise a view could take its new look before
    // the old one was stored.
    EXPECT_EQ(log, (std::vector<std::string>{"save CBListA", "save CBListB", "save CBSkim",
                                             "save CBTest", "load CBListA", "load CBListB",
                                             "load CBSkim", "load CBTest"}));
    EXPECT_EQ(skin::ReadSkinName(), QStringLiteral("b.skn"));
    EXPECT_EQ(skin.Path(), skin::SkinsFolder() + QStringLiteral("/b.skn"));
    for (const FakeView& v : views)
        EXPECT_EQ(v.look, 'b');

    // The old skin got the looks of the run.
    log.clear();
    // Going back to a.skn has to bring 'x', not the 'a' it was made with, which shows that the
    // first switch saved into the old file.
    menu->RebuildSkinMenu();
    ASSERT_TRUE(menu->SwitchSkin(40202));
    for (const FakeView& v : views)
        EXPECT_EQ(v.look, 'x');
}

TEST_F(SkinMenuTest, AddingASkinKeepsTheLooksAndNeverOverwrites) {
    for (const char* name : {"a.skn", "b.skn", "新建皮肤4.skn"})
        MakeSkin(QString::fromUtf8(name), 'o');
    skin::WriteSkinName(QStringLiteral("a.skn"));
    skin.Open(skin::CurrentSkinPath());
    for (FakeView& v : views)
        v.look = 'n';

    menu->RebuildSkinMenu();
    ASSERT_TRUE(menu->SwitchSkin(cmd::skin::kAdd));
    // The new skin has no records yet, so loading from it would lose the looks.
    EXPECT_EQ(log.size(), 4u); // saved, not reloaded
    for (const FakeView& v : views)
        EXPECT_EQ(v.look, 'n');
    // Three skins listed, but 新建皮肤4 is taken: the next free number is used.
    EXPECT_EQ(skin::ReadSkinName(), QStringLiteral("新建皮肤5.skn"));
    EXPECT_EQ(Labels(menu->RebuildSkinMenu()),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("新建皮肤4"),
                           QStringLiteral("新建皮肤5*")}));

    // The new file receives the looks at the next save.
    ASSERT_TRUE(menu->SwitchSkin(40202));
    ASSERT_TRUE(menu->SwitchSkin(40202 + 3));
    for (const FakeView& v : views)
        EXPECT_EQ(v.look, 'n');
}

TEST_F(SkinMenuTest, AnIdThatNamesNoListedSkinChangesNothing) {
    MakeSkin(QStringLiteral("a.skn"), 'a');
    menu->RebuildSkinMenu();
    // With one skin listed only 40202 names an item: 40203 lies in the command range but past the
    // list, 40200 below the range.
    EXPECT_FALSE(menu->SwitchSkin(40203));
    EXPECT_FALSE(menu->SwitchSkin(40200));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(cmd::skin::IsSkinCommand(40201));
    EXPECT_TRUE(cmd::skin::IsSkinCommand(40300));
    EXPECT_FALSE(cmd::skin::IsSkinCommand(40200));
    EXPECT_FALSE(cmd::skin::IsSkinCommand(40301));
}

// The settings file cannot be written: a switch or an addition tells it (through the settings)
// and goes on with the skin the next start will open, the one still named.
TEST_F(SkinMenuTest, AFailedNameWriteKeepsTheNamedSkinAndTheLooks) {
    MakeSkin(QStringLiteral("a.skn"), 'a');
    MakeSkin(QStringLiteral("b.skn"), 'b');
    const QString config = QFileInfo(platform::SettingsPath()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(config));
    std::unique_ptr<ScratchMount> mount;
    // The name is stored in the callback, while the folder still takes writes; afterwards every
    // attempt to change it fails.
    const bool prepared = PrepareFolder(config, Folder::ReadOnly, mount, [] {
        ASSERT_TRUE(skin::WriteSkinName(QStringLiteral("a.skn")));
    });
    if (!prepared)
        GTEST_SKIP() << "this machine cannot mount a tmpfs here";
    skin.Open(skin::CurrentSkinPath());
    for (FakeView& v : views)
        v.look = 'x';

    // The second round starts from the state the first failure left, so it also shows that a
    // failed switch does not spoil the next command.
    for (const int id : {40203, cmd::skin::kAdd.id}) { // "b", then "增加 ..."
        log.clear();
        menu->RebuildSkinMenu();
        EXPECT_FALSE(menu->SwitchSkin(id)) << id;
        EXPECT_EQ(log.size(), 4u) << "saved, not restyled";
        EXPECT_EQ(skin::ReadSkinName(), QStringLiteral("a.skn"));
        EXPECT_EQ(skin.Path(), skin::SkinsFolder() + QStringLiteral("/a.skn"));
        for (const FakeView& v : views)
            EXPECT_EQ(v.look, 'x');
    }
    // The failed addition leaves no new skin file behind.
    EXPECT_EQ(QDir(skin::SkinsFolder()).entryList({QStringLiteral("*.skn")}, QDir::Files),
              (QStringList{QStringLiteral("a.skn"), QStringLiteral("b.skn")}));
    const QStringList told = platform::ToldLines().filter(QStringLiteral("cannot write settings"));
    // Two writes failed, but the same trouble is told a single time.
    ASSERT_EQ(told.size(), 1) << "told once";
    EXPECT_TRUE(told[0].contains(platform::SettingsPath()));
    RestoreWritable(config);
}
