/*
 * Puts the added commands into the views' popups and carries them out. A choice in a popup reaches
 * OnViewCommand with that popup's menu id. It passes over commands not added there, exports words
 * itself and leaves the rest to Run, which answers whether it served the command.
 */
#include "shell/tool_commands.h"

#include "commands/command_table.h"
#include "shell/speech_command.h"
#include "shell/view_container.h"
#include "ui/command_actions.h"
#include "ui/popup_menu.h"
#include "views/cb_edit_dbl.h"
#include "views/cb_list_view.h"
#include "views/cb_tree_dir.h"
#include "views/cb_tree_view.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

CToolCommands::CToolCommands(CCBView& view, CFindComboBox& findBox, ui::CommandActions& actions,
                             QWidget* window)
    : QObject(window), view_(view), actions_(actions),
      speech_(new CSpeechCommand(view, actions, window)), export_(view, findBox, window),
      progress_(view, actions, window) {}

// Meant to run once: a second call would add the items again and connect each popup twice, so one
// choice would run its command twice.
void CToolCommands::ExtendViewPopups() {
    const QList<ui::PopupMenu*> popups = {view_.RecordView()->Popup(), view_.ReadingView()->Popup(),
                                          view_.WordList()->Popup(), view_.Catalogue()->Popup(),
                                          view_.WordTree()->Popup()};
    for (ui::PopupMenu* popup : popups) {
        const auto items = menu::AddedViewItems(popup->MenuId());
        if (items.empty())
            continue;
        QMenu* menu = popup->Menu();
        menu->addSeparator();
        for (const cmd::Command* command : items)
            menu->addAction(actions_.Action(*command));
        // The view knows nothing of these ids; their choice comes here.
        connect(popup, &ui::PopupMenu::commandChosen, this,
                [this, menuId = popup->MenuId()](const cmd::Command* command) {
                    OnViewCommand(menuId, *command);
                });
    }
}

// Commands are matched by address, so `command` must be the table's own object: a copy with equal
// fields would give false.
bool CToolCommands::Run(const cmd::Command& command) {
    if (&command == &cmd::word::kSpeak) {
        speech_->Speak();
        return true;
    }
    if (&command == &cmd::word::kExportMatches) {
        export_.ExportMatches();
        return true;
    }
    if (&command == &cmd::practice::kKeepProgress) {
        // The new setting is the shared action's check mark, so it must have switched before this
        // runs.
        progress_.KeepProgress(actions_.Action(command)->isChecked());
        return true;
    }
    return false;
}

void CToolCommands::OnViewCommand(int menuId, const cmd::Command& command) {
    const auto items = menu::AddedViewItems(menuId);
    if (std::find(items.begin(), items.end(), &command) == items.end())
        return; // the view's own
    // Run has no branch for this one, as the export needs the menu id.
    if (&command == &cmd::word::kExportWords)
        export_.ExportWords(menuId);
    else
        Run(command);
}
