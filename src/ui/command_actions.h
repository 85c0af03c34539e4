#pragma once

// One QAction per command of the table, made on first request and shared by whoever shows the
// command: the main window's menu bar and toolbar and the views' popup menus. An action's
// text, status tip (the prompt), tooltip (the short name), shortcut and check mark come from
// the table; data() holds the command id.
//
// A choice in a view's popup menu reaches that view only (PopupMenu::commandChosen); every
// other trigger of a shared action (menu bar, toolbar, shortcut) is reported once by
// `triggered`, for the main window to route.

#include "commands/command_table.h"

#include <QObject>

#include <unordered_map>

class QAction;

namespace ui {

class CommandActions : public QObject {
    Q_OBJECT
public:
    explicit CommandActions(QObject* parent = nullptr);

    // The action of `command`, made on first request. Two commands with one id get two actions.
    QAction* Action(const cmd::Command& command);
    // The command behind one of this collection's actions, or nullptr.
    const cmd::Command* CommandOf(const QAction* action) const;

Q_SIGNALS:
    // An action was triggered outside the views' popup menus.
    void triggered(const cmd::Command* command);

private:
    std::unordered_map<const cmd::Command*, QAction*> actions_;
    std::unordered_map<const QAction*, const cmd::Command*> commands_;
};

} // namespace ui
