#pragma once

// The commands this program adds to the Windows program's: 朗读, the exports and 保留练习进度,
// each a handler of its own (speech_command.h, export_commands.h, kept_progress_command.h).
// This routes them: from the main window's actions and from the views' popups, where their
// items are appended. The main window makes one, once its container and find box exist.

#include "shell/export_commands.h"
#include "shell/kept_progress_command.h"

#include <QObject>

namespace cmd {
struct Command;
}
namespace ui {
class CommandActions;
}
class CCBView;
class CFindComboBox;
class CSpeechCommand;
class QWidget;

class CToolCommands : public QObject {
    Q_OBJECT
public:
    // Reads the kept progress into the exercises when the setting is on.
    CToolCommands(CCBView& view, CFindComboBox& findBox, ui::CommandActions& actions,
                  QWidget* window);

    // Appends the added items to the views' popups (which must use `actions`).
    void ExtendViewPopups();
    // Runs an added command; false for any other.
    bool Run(const cmd::Command& command);
    // Writes the exercises' progress when it is kept (at the end of the run).
    void SaveProgress() { progress_.SaveProgress(); }

private:
    void OnViewCommand(int menuId, const cmd::Command& command);

    CCBView& view_;
    ui::CommandActions& actions_;
    CSpeechCommand* speech_;
    CExportCommands export_;
    CKeptProgressCommand progress_;
};
