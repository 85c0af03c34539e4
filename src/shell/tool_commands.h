#pragma once

// The commands this program adds to the Windows program's: 朗读 (the 工具 popup, the toolbar,
// Ctrl+R and the text views' popup), the exports (the 工具 popup for the find box's matches; the
// word list's, catalogue's and word tree's popups for their words) and 保留练习进度, which keeps
// the exercises' progress between runs. The main window makes one, once its container exists.

#include "data/kind_name.h"
#include "data/word_table.h"

#include <QObject>

#include <memory>
#include <vector>

namespace cmd {
struct Command;
}
namespace speech {
class Speaker;
}
namespace ui {
class CommandActions;
}
class CCBView;
class CFindComboBox;
class CFindCompleter;
class CWordSearch;
class QWidget;

class CToolCommands : public QObject {
    Q_OBJECT
public:
    // How long a failed 朗读 stays in the status bar.
    static constexpr int kFailureShownMs = 8000;

    // Loads its own word table for the search and the exports; reads the kept progress into
    // the exercises when the setting is on.
    CToolCommands(CCBView& view, CFindComboBox& findBox, ui::CommandActions& actions,
                  QWidget* window);
    ~CToolCommands() override;

    // Appends the added items to the views' popups (which must use `actions`).
    void ExtendViewPopups();
    // Runs an added command; false for any other.
    bool Run(const cmd::Command& command);
    // Writes the exercises' progress when it is kept (at the end of the run).
    void SaveProgress();

    CFindCompleter* Completer() const { return completer_; }
    // The entries the find box's list shows for `text`, best first.
    std::vector<int> Matches(const QString& text) const;
    speech::Speaker* Speaker() const { return speaker_; }

private:
    void OnViewCommand(int menuId, const cmd::Command& command);
    void Speak();
    void ExportMatches();
    void ExportWords(int menuId);
    void KeepProgress(bool keep);
    void LoadKeptProgress();
    void ShowSpeechState();
    void ShowSpeechFailure(const QString& reason);

    CCBView& view_;
    CFindComboBox& findBox_;
    ui::CommandActions& actions_;
    QWidget* window_;
    CWordTable table_;
    CKindName names_;
    std::unique_ptr<CWordSearch> search_;
    CFindCompleter* completer_ = nullptr;
    speech::Speaker* speaker_ = nullptr;
};
