// The interface is Chinese whatever the locale: a CJK sans face, and Qt's own texts translated.
#include "shell/chinese_interface.h"

#include <QApplication>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

TEST(ChineseInterface, TheWholeInterfaceTakesTheCjkSansFaceAndQtSpeaksChinese) {
    // The font and the caption are read before the call, which changes both for the whole
    // application.
    const QFont before = QApplication::font();
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    ASSERT_TRUE(shell::UseChineseInterface(*qApp)) << "Qt's Chinese translations are missing";
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QString::fromUtf8(shell::kInterfaceFace));
    EXPECT_EQ(QApplication::font().pointSizeF(), before.pointSizeF());
    // Untranslated text comes back as its source, so this shows that the Chinese caption below is
    // due to the call.
    EXPECT_EQ(cancel, QStringLiteral("Cancel"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("另存为"));
    // The application font outlives this test, so it is put back.
    QApplication::setFont(before);
}

} // namespace
