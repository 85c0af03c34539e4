// The skin menu over a real skin file and the four real drawn views.
#include "drawn/cb_list.h"
#include "drawn/cb_skim.h"
#include "drawn/cb_test.h"
#include "drawn/practice_panes.h"
#include "platform/skin/skin_file.h"
#include "platform/skin/skin_name.h"
#include "skinmenu/skin_menu.h"

#include "drawn_test_support.h"
#include "practice_fixture.h"
#include "skin_sandbox.h"

#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Drives the skin menu against skin files written on the spot and checks the stored skin name, the
// views' live properties and the saved records. Each test makes its skins, writes the current skin
// name and only then calls OpenViews, which opens that skin and builds the panes and the menu
// around one shared skin file. A switch is then judged both by what the views hold and by what a
// later switch or a second reader finds in the files.
const char* const kViews[] = {"CBListA", "CBListB", "CBSkim", "CBTest"};

// A skin whose four records have panel colour `panel`.
void MakeSkin(const QString& name, QRgb panel) {
    CSkinFile file;
    file.Open(skin::SkinsFolder() + QLatin1Char('/') + name);
    PropertyRecord record;
    record.font.height = -16;
    record.font.weight = 400;
    record.colors.fill(ColorRefOf(qRgb(0, 0, 0)));
    // Set after the fill, so colour 0 is the panel and the other colours stay black; the switch
    // test relies on that black at index 3.
    record.colors[0] = ColorRefOf(panel);
    record.params[CGDIDraw::kBorderWidth] = 2;
    const auto bytes = record.Bytes();
    for (const char* view : kViews)
        file.OpenStream(std::string(view) + ".dat", true)->Write(bytes.data(), 108);
    ASSERT_TRUE(file.Close(true));
}

class SkinSwitchTest : public ::testing::Test {
protected:
    SkinSwitchTest() {
        WritePracticeTable(root);
        skinFile.SetReporter([](const QString&) {});
    }
    void OpenViews() {
        // The path follows the stored skin name, so a test must write the name before this call.
        // The file is opened before the panes that receive its pointer are built.
        skinFile.Open(skin::CurrentSkinPath());
        skimPane = std::make_unique<CSkimPane>(&skinFile);
        testPane = std::make_unique<CTestPane>(&skinFile);
        // Stopped so that no timer tick can alter the test view while a test is checking it.
        testPane->TestView()->Timer()->stop();
        skimPane->resize(600, 500);
        testPane->resize(800, 400);
        menu = std::make_unique<CSkinMenu>(skinFile, SkinViews(*skimPane, *testPane));
    }
    // Tests index this list: 0 is table A, 1 table B, 2 the skim view and 3 the test view.
    std::vector<CGDIDraw*> Views() {
        return {skimPane->TableA(), testPane->TableB(), skimPane->SkimView(), testPane->TestView()};
    }
    QStringList Labels() {
        QStringList labels;
        // A trailing star marks the checked item, so one string compare covers both the label and
        // the check mark.
        for (const auto& item : menu->RebuildSkinMenu())
            labels << item.label + (item.checked ? QStringLiteral("*") : QString());
        return labels;
    }

    FixtureRoot root;
    ScopedCurrentDir cwd;
    SkinSandbox sandbox;
    // Declared before the panes and the menu, so it is destroyed after them; they were built with
    // a pointer or reference to it.
    CSkinFile skinFile;
    std::unique_ptr<CSkimPane> skimPane;
    std::unique_ptr<CTestPane> testPane;
    std::unique_ptr<CSkinMenu> menu;
};

} // namespace

TEST_F(SkinSwitchTest, ASwitchRestylesAllFourViewsAndSavesTheOldSkin) {
    MakeSkin(QStringLiteral("绿色.skn"), qRgb(0, 160, 0));
    MakeSkin(QStringLiteral("红色.skn"), qRgb(200, 0, 0));
    skin::WriteSkinName(QStringLiteral("绿色.skn"));
    OpenViews();
    for (CGDIDraw* v : Views())
        EXPECT_EQ(v->Props().Argb(0), qRgb(0, 160, 0)) << v->SettingsName().Text();
    Views()[2]->Props().SetColor(3, qRgb(1, 2, 3)); // a change of this run

    EXPECT_EQ(Labels(), (QStringList{QStringLiteral("红色"), QStringLiteral("绿色*")}));
    // Command 0 is the first label in the list checked above, and 1 is the second.
    ASSERT_TRUE(menu->SwitchSkin(cmd::skin::SkinCommandId(0))); // 红色
    EXPECT_EQ(skin::ReadSkinName(), QStringLiteral("红色.skn"));
    for (CGDIDraw* v : Views()) {
        EXPECT_EQ(v->Props().Argb(0), qRgb(200, 0, 0)) << v->SettingsName().Text();
        const QImage image = Render(*v);
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 40), QColor(200, 0, 0))
            << v->SettingsName().Text();
    }
    // The edit to colour 3 belonged to the green skin; the red one still has the black from
    // MakeSkin.
    EXPECT_EQ(Views()[2]->Props().Argb(3), qRgb(0, 0, 0));

    // Back to the first: it kept the change the skim view made before the switch.
    ASSERT_TRUE(menu->SwitchSkin(cmd::skin::SkinCommandId(1)));
    EXPECT_EQ(Views()[2]->Props().Argb(3), qRgb(1, 2, 3));
    EXPECT_EQ(Views()[0]->Props().Argb(0), qRgb(0, 160, 0));
}

TEST_F(SkinSwitchTest, AddingASkinWithThreePresentCreatesTheFourthAndKeepsTheLooks) {
    MakeSkin(QStringLiteral("普通风格.skn"), qRgb(38, 213, 217));
    MakeSkin(QStringLiteral("深色风格.skn"), qRgb(30, 30, 30));
    MakeSkin(QStringLiteral("高对比度.skn"), qRgb(255, 255, 255));
    skin::WriteSkinName(QStringLiteral("深色风格.skn"));
    OpenViews();
    Views()[1]->Props().SetColor(6, qRgb(9, 9, 9));

    ASSERT_TRUE(menu->SwitchSkin(cmd::skin::kAdd));
    // With three skins present, the new name carries the number 4.
    const QString added = skin::SkinsFolder() + QStringLiteral("/新建皮肤4.skn");
    EXPECT_TRUE(QFile::exists(added));
    EXPECT_EQ(skin::ReadSkinName(), QStringLiteral("新建皮肤4.skn"));
    for (CGDIDraw* v : Views())
        EXPECT_EQ(v->Props().Argb(0), qRgb(30, 30, 30));
    // This edit was made only in the live view, so finding it here shows that adding a skin did
    // not reset the properties.
    EXPECT_EQ(Views()[1]->Props().Argb(6), qRgb(9, 9, 9));
    const QStringList labels = Labels();
    EXPECT_EQ(labels.size(), 4);
    EXPECT_TRUE(labels.contains(QStringLiteral("新建皮肤4*")));

    // The new skin receives the looks when the views are next saved (here: destroyed).
    skimPane.reset();
    testPane.reset();
    // Closed with true only after both panes are gone, so what they save on destruction is in the
    // file before the second reader opens it.
    ASSERT_TRUE(skinFile.Close(true));
    CSkinFile reread;
    reread.Open(added);
    for (const char* view : kViews)
        EXPECT_EQ(reread.OpenStream(std::string(view) + ".dat", false)->Size(), 108) << view;
    reread.Close(false);
}
