// The interface speaks the language chosen at start: a CJK sans face in both, Qt's own texts
// in Chinese for Chinese, our texts in English for English.
#include "shell/interface_translators.h"

#include <QApplication>
#include <QFontInfo>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Removes the translators a test installed, so the next test starts from the source texts.
struct TranslatorsOfTheTest {
    ~TranslatorsOfTheTest() {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        platform::SetInterfaceLanguage(platform::Language::kChinese);
        QApplication::setFont(font);
    }
    QFont font = QApplication::font();
};

TEST(InterfaceTranslators, ChineseTakesTheCjkSansFaceAndQtSpeaksChinese) {
    TranslatorsOfTheTest restore;
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    ASSERT_TRUE(shell::UseInterfaceLanguage(*qApp, platform::Language::kChinese))
        << "Qt's Chinese translations are missing";
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QString::fromUtf8(shell::kInterfaceFace));
    EXPECT_EQ(QApplication::font().pointSizeF(), restore.font.pointSizeF());
    EXPECT_EQ(cancel, QStringLiteral("Cancel"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("另存为"));
    EXPECT_EQ(platform::InterfaceLanguage(), platform::Language::kChinese);
    // Our own texts are written in Chinese.
    EXPECT_EQ(platform::Translate("menu", "帮助(&H)"), QStringLiteral("帮助(&H)"));
}

TEST(InterfaceTranslators, EnglishGivesOurTextsInEnglishAndLeavesQtsAsWritten) {
    TranslatorsOfTheTest restore;
    ASSERT_TRUE(shell::UseInterfaceLanguage(*qApp, platform::Language::kEnglish))
        << "quorin_en.qm is missing from " << platform::TranslationsFolder().toStdString();
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QString::fromUtf8(shell::kInterfaceFace));
    EXPECT_EQ(platform::Translate("menu", "帮助(&H)"), QStringLiteral("&Help"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(platform::InterfaceLanguage(), platform::Language::kEnglish);
}

} // namespace
