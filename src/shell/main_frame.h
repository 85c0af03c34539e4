#pragma once

// The top-level window: menu bar, toolbar with the find box, status bar and, as its client,
// the view container. It runs the application commands itself (exit, bars, font, about, find)
// and passes the others on to the views that serve them.

#include "rules/match_steps.h"

#include <QFont>
#include <QList>
#include <QMainWindow>

#include <memory>

namespace cmd {
struct Command;
}
namespace menu {
struct Menu;
}
namespace ui {
class CommandActions;
}
class CCBView;
class CFindComboBox;
class CSkinFile;
class CSkinMenu;
class CToolCommands;
class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 840;
    static constexpr int kHeight = 688;
    // Shows and hides the menu bar, toolbar and find box: the key works while they are hidden.
    static constexpr const char* kBarsShortcut = "Ctrl+Shift+T";
    // How long the status bar says that a search found nothing.
    static constexpr int kNotFoundShownMs = 10000;

    // The drawn views keep their looks in `skin`, which must outlive the frame.
    explicit CMainFrame(CSkinFile& skin, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Builds the bars and the container (which creates and fills every view) and centres the
    // window; the caller shows it.
    void Create();

    // Runs the main-menu command with this id (the skin items among them); false when no one
    // serves it.
    bool OnCommand(int id);
    // Writes the drawn views' looks into the skin and commits it, at the end of the run.
    void CommitSkin();

    CCBView* View() const { return view_; }
    CFindComboBox* FindBox() const { return findBox_; }
    QToolBar* ToolBar() const { return toolBar_; }
    // The shared action of a main-menu command, or nullptr.
    QAction* Action(int id) const;
    QMenu* SkinPopup() const { return skinPopup_; }
    // The commands this program adds (speech, exports, kept progress).
    CToolCommands* Tools() const { return tools_; }
    const QFont& ViewFont() const { return viewFont_; }

    // Searches for a text of the find box as Enter there does: a word beginning with it, else
    // the next of its matches (pinyin, a pattern, English); the status bar says when there is
    // none. The keyboard focus stays where it is. False when nothing was found.
    bool SearchEverywhere(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    // The mouse's back and forward buttons, anywhere in the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenu* AddPopup(const menu::Menu& popup);
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void ShowUserFilesNote(const QString& line);
    void ShareActionsWithViews();
    // Routes a menu-bar command to the target of its popup.
    bool Run(const cmd::Command& command);
    bool RunFileCommand(const cmd::Command& command);
    bool RunFrameCommand(const cmd::Command& command);
    bool RunFindCommand(const cmd::Command& command);
    void AddFindCommands();
    void FocusFindBox();
    void ShowHistoryState();
    void ShowBars(bool shown);
    void ChooseFont();
    void ShowAbout();
    void RebuildSkinMenu();
    // The splitters whose bars are kept between runs.
    QList<QSplitter*> Splitters() const;

    CSkinFile& skin_;
    ui::CommandActions* actions_;
    std::unique_ptr<CSkinMenu> skinMenu_;
    QMenu* skinPopup_ = nullptr;
    CCBView* view_ = nullptr;
    CToolCommands* tools_ = nullptr;
    CFindComboBox* findBox_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QLabel* barsHiddenNote_ = nullptr;
    QLabel* userFilesNote_ = nullptr; // the last problem told about the user's own files
    QFont viewFont_;
    CMatchSteps matchSteps_;
};
