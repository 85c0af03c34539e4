/*
 * Checks that ui::CommandActions hands out one shared QAction per command and that a triggered
 * action is reported to the right listener. The first test compares the text, data, tips and
 * shortcuts of some actions with literal values. The second puts one action into a main menu and
 * two popups, then records who hears of it: the triggered signal of CommandActions, or
 * commandChosen of the popup it was picked from. A polling helper picks the item, because the test
 * does not regain control while a popup is open.
 */
#include "commands/command_table.h"
#include "ui/command_actions.h"
#include "ui/popup_menu.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CommandActionsTest, OneActionPerCommandCarryingWhatTheTableSays) {
    ui::CommandActions actions;
    QAction* fileNew = actions.Action(cmd::file::kNew);
    EXPECT_EQ(actions.Action(cmd::file::kNew), fileNew) << "made once";
    EXPECT_EQ(fileNew->text(), QStringLiteral("新建"));
    // The action's data carries the numeric command id, which is what the popup helper below
    // matches on.
    EXPECT_EQ(fileNew->data().toInt(), 57600);
    EXPECT_EQ(fileNew->statusTip(), QStringLiteral("创建新文档"));
    EXPECT_EQ(fileNew->toolTip(), QStringLiteral("新建"));
    EXPECT_EQ(fileNew->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));

    QAction* fileSave = actions.Action(cmd::file::kSave);
    EXPECT_EQ(fileSave->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(fileSave->text(), QStringLiteral("保存"));

    EXPECT_TRUE(actions.Action(cmd::frame::kToggleStatusBar)->isCheckable());
    EXPECT_FALSE(fileNew->isCheckable());

    // One id, two commands: two actions, each with its own label.
    QAction* textSave = actions.Action(cmd::text::kSave);
    QAction* hideTails = actions.Action(cmd::page::kHideTails);
    EXPECT_NE(textSave, hideTails);
    EXPECT_EQ(textSave->data().toInt(), hideTails->data().toInt());
    EXPECT_EQ(textSave->text(), QStringLiteral("保存"));
    EXPECT_EQ(hideTails->text(), QStringLiteral("隐藏词尾字"));
    // The two ids are equal, so an id cannot lead back from an action to its command. CommandOf
    // returns the address of the table entry itself, and the pointer comparison tells the two
    // apart.
    EXPECT_EQ(actions.CommandOf(hideTails), &cmd::page::kHideTails);
    EXPECT_EQ(actions.CommandOf(nullptr), nullptr);
}

// Chooses item `id` of the popup menu that opens next, with the keyboard.
void ChooseInNextPopup(int id) {
    // Call this before the popup is shown: ShowAt is followed at once by checks of the result, so
    // the choice has to come from a timer that fires while the popup is open.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, id] {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!open)
            return;
        // Stopped before the key is sent, so that events handled during the key click cannot make
        // the timer choose a second time.
        poll->stop();
        poll->deleteLater();
        for (QAction* action : open->actions()) {
            if (action->data().toInt() == id)
                open->setActiveAction(action);
        }
        // Return activates whichever item is active, so the loop above must have found the id
        // first.
        QTest::keyClick(open, Qt::Key_Return);
    });
    poll->start(10);
}

TEST(CommandActionsTest, ASharedActionReachesEitherThePopupsViewOrTheMainWindow) {
    QWidget window;
    ui::CommandActions actions(&window);
    std::vector<const cmd::Command*> routed; // what the main window would route
    QObject::connect(&actions, &ui::CommandActions::triggered,
                     [&routed](const cmd::Command* c) { routed.push_back(c); });
    QMenu mainTreeMenu(&window); // the main menu's 树形视图
    mainTreeMenu.addAction(actions.Action(cmd::tree::kAll));

    // Two views whose popups show the same shared actions.
    QWidget view;
    QWidget otherView;
    auto* popup = new ui::PopupMenu(menu::kWordTree, &view);
    auto* otherPopup = new ui::PopupMenu(menu::kWordTree, &otherView);
    popup->UseActions(&actions);
    otherPopup->UseActions(&actions);
    std::vector<const cmd::Command*> chosen;
    std::vector<const cmd::Command*> otherChosen;
    QObject::connect(popup, &ui::PopupMenu::commandChosen,
                     [&chosen](const cmd::Command* c) { chosen.push_back(c); });
    QObject::connect(otherPopup, &ui::PopupMenu::commandChosen,
                     [&otherChosen](const cmd::Command* c) { otherChosen.push_back(c); });
    // Both popups hold the very same pointer as the main menu, not a copy. One trigger could
    // therefore reach three places, which is what the checks below tell apart.
    ASSERT_EQ(popup->ActionFor(32792), actions.Action(cmd::tree::kAll));
    ASSERT_EQ(otherPopup->ActionFor(32792), actions.Action(cmd::tree::kAll));

    // From the main menu (or a shortcut): the main window routes it; no view hears it.
    actions.Action(cmd::tree::kAll)->trigger();
    EXPECT_EQ(routed, (std::vector<const cmd::Command*>{&cmd::tree::kAll}));
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(otherChosen.empty());

    // From a view's popup: that view alone.
    ChooseInNextPopup(32792);
    popup->ShowAt(QPoint(20, 20));
    EXPECT_EQ(chosen, (std::vector<const cmd::Command*>{&cmd::tree::kAll}));
    EXPECT_TRUE(otherChosen.empty());
    // Still the single entry from the direct trigger above: a choice made in a popup is not routed
    // to the main window as well.
    EXPECT_EQ(routed.size(), 1u);
    EXPECT_FALSE(ui::PopupMenu::AnyShowing());
}

} // namespace
