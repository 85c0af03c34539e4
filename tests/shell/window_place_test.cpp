// The main window's place: the first one fits the screen's free area, a remembered one comes
// back only onto a screen that still holds it, and a run's place and bars are the next run's.
#include "fixture.h"
#include "platform/qtcore/settings.h"
#include "platform/skin/skin_file.h"
#include "shell/main_frame.h"
#include "shell/view_container.h"
#include "shell/window_place.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(WindowPlace, TheFirstPlaceIsCentredAndNoLargerThanTheFreeArea) {
    struct Case {
        QSize wanted;
        QRect available;
        QRect expected;
    };
    const Case cases[] = {
        {{840, 688}, {0, 0, 1280, 1024}, {220, 183, 840, 688}},
        // 1920×1080 at scale 2, a panel at the top: never above the screen, never taller.
        {{840, 688}, {0, 27, 960, 513}, {60, 57, 840, 483}},
        {{840, 688}, {1280, 0, 800, 600}, {1280, 30, 800, 570}},
        {{840, 688}, {0, 0, 400, 20}, {0, 10, 400, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::FirstPlace(c.wanted, c.available, QMargins(0, 30, 0, 0)), c.expected)
            << c.available.x();
    // Borders keep the frame inside too.
    EXPECT_EQ(shell::FirstPlace({840, 688}, {0, 0, 800, 800}, QMargins(2, 20, 2, 2)),
              QRect(2, 65, 796, 688));
}

TEST(WindowPlace, ARememberedPlaceComesBackOnlyOntoAScreenThatHoldsIt) {
    const QList<QRect> two = {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};
    struct Case {
        QRect stored;
        QList<QRect> screens;
        std::optional<QRect> expected;
    };
    const Case cases[] = {
        {{100, 100, 900, 700}, two, QRect(100, 100, 900, 700)},
        {{1500, 200, 900, 700}, two, QRect(1500, 200, 900, 700)},
        // The second screen is gone: the place is forgotten.
        {{1500, 200, 900, 700}, {two[0]}, std::nullopt},
        // Partly off its screen: moved and shrunk onto it, title bar included.
        {{1000, -50, 900, 1200}, {two[0]}, QRect(380, 30, 900, 994)},
        {{0, 0, 0, 0}, two, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::RememberedPlace(c.stored, c.screens, QMargins(0, 30, 0, 0)), c.expected)
            << c.stored.x();
}

// Two frames one after the other, as two runs: the second takes the first one's place and bars.
TEST(WindowPlace, ARunKeepsItsPlaceAndBarsForTheNext) {
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir skinDir;
    CSkinFile skin;
    skin.Open(skinDir.filePath(QStringLiteral("test.skn")));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect place(available.left() + 40, available.top() + 60, 620, 500);
    ASSERT_TRUE(available.contains(place.marginsAdded(QMargins(10, 40, 10, 10))));
    QList<int> bars;
    {
        CMainFrame frame(skin);
        frame.Create();
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        frame.setGeometry(place);
        QTest::qWait(50);
        frame.View()->setSizes({200, frame.View()->width() - 200});
        bars = frame.View()->sizes();
        ASSERT_TRUE(frame.close());
    }
    EXPECT_TRUE(platform::ReadSetting(QStringLiteral("Window/Geometry")).isValid());
    {
        CMainFrame frame(skin);
        frame.Create();
        EXPECT_EQ(frame.geometry(), place);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        QTest::qWait(50);
        EXPECT_EQ(frame.View()->sizes(), bars);
        frame.close();
    }
    // Nothing of this run stays for the suites after it.
    platform::WriteSetting(QStringLiteral("Window/Geometry"), QVariant());
    skin.Close(false);
}

} // namespace
