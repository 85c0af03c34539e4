/*
 * Creates the shared QAction for a command on demand and keeps two maps, command to action and
 * back, filled together. Triggers pass through one lambda that drops those made while a popup is
 * open.
 */
#include "ui/command_actions.h"

#include "ui/popup_menu.h"

#include <QAction>
#include <QKeySequence>

namespace ui {

CommandActions::CommandActions(QObject* parent) : QObject(parent) {}

QAction* CommandActions::Action(const cmd::Command& command) {
    // Keyed by the command's address, not its id, so callers must pass the table's own object, not
    // a copy.
    if (const auto found = actions_.find(&command); found != actions_.end())
        return found->second;
    auto* action = new QAction(QString::fromUtf8(command.label), this);
    action->setData(command.id);
    action->setStatusTip(QString::fromUtf8(command.prompt));
    if (*command.shortName)
        action->setToolTip(QString::fromUtf8(command.shortName));
    if (*command.shortcut)
        action->setShortcut(
            QKeySequence(QString::fromUtf8(command.shortcut), QKeySequence::PortableText));
    action->setCheckable(command.checkable);
    // The lambda holds a reference to `command`, which must therefore outlive the action.
    connect(action, &QAction::triggered, this, [this, &command] {
        // A popup's choice goes to the popup's view alone.
        if (!PopupMenu::AnyShowing())
            Q_EMIT triggered(&command);
    });
    actions_.emplace(&command, action);
    commands_.emplace(action, &command);
    return action;
}

const cmd::Command* CommandActions::CommandOf(const QAction* action) const {
    const auto found = commands_.find(action);
    return found == commands_.end() ? nullptr : found->second;
}

} // namespace ui
