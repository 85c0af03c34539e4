// The skins shipped in the data root open with a record for each drawn view.
#include "drawn/cb_list.h"
#include "drawn/cb_skim.h"
#include "drawn/cb_test.h"
#include "platform/skin/skin_file.h"

#include "drawn_test_support.h"
#include "practice_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Loads temporary copies of the bundled skins into the drawn views and checks what the views take
// from them. The fixture first writes a practice table into its own root. One test compares the
// views' properties with those of views built without a skin; the other checks stream sizes and
// rendered pixels. Both close the skin with false at the end.
class ShippedSkins : public ::testing::Test {
protected:
    ShippedSkins() { WritePracticeTable(root); }
    // A copy of a shipped skin: the skin file writes back what the views save.
    QString Shipped(const char* name) {
        const QString from = QDir(QString::fromStdString(BundledRoot()))
                                 .filePath(QStringLiteral("Skins/") + QString::fromUtf8(name));
        QString to = copies.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(QFile::copy(from, to)) << from.toStdString();
        return to;
    }
    QTemporaryDir copies;
    FixtureRoot root;
    ScopedCurrentDir cwd;
};

} // namespace

TEST_F(ShippedSkins, ThePlainSkinHoldsTheViewsOwnColours) {
    CSkinFile skin;
    skin.Open(Shipped("普通风格.skn"));
    // The views given a null skin hold only their own colours, which makes them the reference for
    // the comparisons below.
    CCBList list("CBListA", &skin), bare("CBListA", nullptr);
    CCBSkim skim(&skin), bareSkim(nullptr);
    CCBTest test(&skin), bareTest(nullptr);
    EXPECT_EQ(list.Props().AllColors(), bare.Props().AllColors());
    EXPECT_EQ(skim.Props().AllColors(), bareSkim.Props().AllColors());
    EXPECT_EQ(test.Props().AllColors(), bareTest.Props().AllColors());
    EXPECT_EQ(list.Props().FaceName().ToUtf8(), "宋体");
    skin.Close(false);
}

TEST_F(ShippedSkins, EverySkinStylesTheFourViewsWithoutPictures) {
    for (const char* name : {"普通风格.skn", "深色风格.skn", "高对比度.skn"}) {
        CSkinFile skin;
        skin.Open(Shipped(name));
        for (const char* view : {"CBListA", "CBListB", "CBSkim", "CBTest"}) {
            CSkinStream* record = skin.OpenStream(std::string(view) + ".dat", false);
            // A null record must end the test here, because the next line dereferences it.
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->Size(), PropertyRecord::kSize) << name << " " << view;
            EXPECT_EQ(skin.OpenStream(std::string(view) + ".bmp", false)->Size(), 0);
        }
        CCBSkim skim(&skin);
        skim.resize(500, 300);
        const QImage image = Render(skim);
        // This point is centred and 20 pixels above the bottom edge of the 500 by 300 view, where
        // bare panel in colour 0 is expected.
        EXPECT_EQ(image.pixelColor(250, 280).rgb(), skim.Props().Argb(0)) << name;
        // The chain's first word stands out from the panel.
        const GridPoint at = skim.grid.CellAt(0, 0);
        EXPECT_GT(CountNear(image, QRect(static_cast<int>(at.x), static_cast<int>(at.y), 40, 20),
                            skim.Props().Color(4)),
                  5)
            << name;
        skin.Close(false);
    }
}
