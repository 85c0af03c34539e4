#pragma once

// The top-level window: menu bar, toolbar with the find box, status bar and, as its client,
// the view container. It runs the application commands itself (exit, bars, font, about, find)
// and passes the others on to the views that serve them.

#include <QFont>
#include <QMainWindow>

#include <map>
#include <memory>

class CCBView;
class CSkinFile;
class CSkinMenu;
class CFindComboBox;
class QAction;
class QLabel;
class QMenu;
class QToolBar;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 840;
    static constexpr int kHeight = 688;

    // The drawn views keep their looks in `skin`, which must outlive the frame.
    explicit CMainFrame(CSkinFile& skin, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Builds the bars and the container (which creates and fills every view) and centres the
    // window; the caller shows it.
    void Create();

    // Runs a command of the main menu; false when no one serves it.
    bool OnCommand(int id);
    // The find box's search: history first, then the word everywhere.
    void FindFromBox();

    CCBView* View() const { return view_; }
    CFindComboBox* FindBox() const { return findBox_; }
    QToolBar* ToolBar() const { return toolBar_; }
    // The action of a main-menu command, or nullptr.
    QAction* Action(int id) const;
    const QFont& ViewFont() const { return viewFont_; }

private:
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    QAction* MakeAction(int id, const QString& label, const QString& prompt);
    void ToggleBars(bool shown);
    void ToggleStatusBar(bool shown);
    void ChooseFont();
    void ShowAbout();
    void RebuildSkinMenu();

    CSkinFile& skin_;
    std::unique_ptr<CSkinMenu> skinMenu_;
    QMenu* skinPopup_ = nullptr;
    CCBView* view_ = nullptr;
    CFindComboBox* findBox_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QLabel* barsHiddenNote_ = nullptr;
    std::map<int, QAction*> actions_;
    QFont viewFont_;
};
