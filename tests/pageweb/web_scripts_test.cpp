/*
 * Searches the scripts as plain text for the names C++ uses, so a rename on one side alone shows
 * up here; no script is run. The click script must name the bridge object, its two calls and the
 * serial attribute; the patch script must name that attribute and define the object that
 * PatchScript and SelectionScript call.
 */
#include "pageweb/web_patch.h"
#include "pageweb/web_scripts.h"

#include <gtest/gtest.h>

namespace {

// The names C++ and the scripts share must agree on both sides.
TEST(WebScripts, TheScriptsUseTheNamesTheViewGivesThem) {
    const QString click = pageweb::ClickScript();
    const QString patch = pageweb::PatchApplierScript();
    const QString serial = QString::fromLatin1(pageweb::kSerialAttribute);
    EXPECT_TRUE(click.contains(QStringLiteral("channel.objects.") +
                               QString::fromLatin1(pageweb::kBridgeName)));
    EXPECT_TRUE(click.contains(QStringLiteral("bridge.click(")));
    EXPECT_TRUE(click.contains(QStringLiteral("bridge.ready(")));
    EXPECT_TRUE(click.contains(serial));
    EXPECT_TRUE(patch.contains(serial));
    const QString call = pageweb::PatchScript(1, {});
    // The call starts with "quorinPage.apply(", so cutting it at the first dot leaves
    // "quorinPage", and the text looked for is "var quorinPage".
    EXPECT_TRUE(patch.contains(QStringLiteral("var ") + call.left(call.indexOf(QLatin1Char('.')))))
        << call.toStdString();
    // Both calls the view makes are defined.
    EXPECT_TRUE(pageweb::SelectionScript(1).startsWith(QStringLiteral("quorinPage.selection(")));
    EXPECT_TRUE(patch.contains(QStringLiteral("return { apply: apply, selection: selection };")));
}

} // namespace
