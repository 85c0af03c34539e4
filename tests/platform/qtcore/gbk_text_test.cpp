/*
 * Checks that ToGbk gives the known GBK bytes and that FromGbk turns them back into the same text.
 */
#include "platform/qtcore/gbk_text.h"

#include <gtest/gtest.h>

namespace {

TEST(GbkTextTest, RoundTripsChineseText) {
    const QString text = QStringLiteral("天地a");
    const QByteArray gbk = platform::ToGbk(text);
    // The literal is split because "a" is a hex digit and would otherwise be read as part of the
    // escape \xD8.
    EXPECT_EQ(gbk, QByteArray("\xCC\xEC\xB5\xD8"
                              "a"));
    EXPECT_EQ(platform::FromGbk(gbk), text);
}

} // namespace
