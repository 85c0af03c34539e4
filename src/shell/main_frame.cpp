#include "shell/main_frame.h"

#include "commands/command_table.h"
#include "data/cstr.h"
#include "drawn/practice_panes.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/qtcore/user_notice.h"
#include "platform/skin/skin_menu.h"
#include "platform/ui/command_actions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/view_font.h"
#include "shell/about_box.h"
#include "shell/find_box.h"
#include "shell/tab_view.h"
#include "shell/tool_commands.h"
#include "shell/view_container.h"
#include "views/cb_edit_dbl.h"
#include "views/cb_list_file.h"
#include "views/cb_list_view.h"
#include "views/cb_tree_dir.h"
#include "views/cb_tree_view.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace {

// The toolbar's icons: the desktop theme's where it has one, ours otherwise.
QIcon ToolbarIcon(const cmd::Command& command) {
    struct Icon {
        const cmd::Command* command;
        const char* theme;
        const char* bundled;
    };
    static const Icon icons[] = {
        {&cmd::file::kNew, "document-new", ":/icons/document-new.svg"},
        {&cmd::file::kOpen, "document-open", ":/icons/document-open.svg"},
        {&cmd::file::kSave, "document-save", ":/icons/document-save.svg"},
        {&cmd::file::kMarkWords, "format-text-highlight", ":/icons/mark-words.svg"},
        {&cmd::word::kSpeak, "audio-volume-high", ":/icons/speak.svg"},
    };
    for (const Icon& icon : icons)
        if (icon.command == &command)
            return QIcon::fromTheme(QString::fromLatin1(icon.theme),
                                    QIcon(QString::fromLatin1(icon.bundled)));
    return QIcon();
}

} // namespace

// The icons live in this library's resources; the program's icon is the window's.
static void InitIcons() {
    Q_INIT_RESOURCE(icons);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.quorin.Quorin.svg")));
}

CMainFrame::CMainFrame(CSkinFile& skin, QWidget* parent)
    : QMainWindow(parent), skin_(skin), actions_(new ui::CommandActions(this)),
      viewFont_(ui::DefaultViewFont()) {
    InitIcons();
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(QStringLiteral("QUORIN（VARNEK探索升级版）"));
    connect(actions_, &ui::CommandActions::triggered, this,
            [this](const cmd::Command* command) { Run(*command); });
}

CMainFrame::~CMainFrame() {
    platform::SetUserNoticeListener({});
}

void CMainFrame::Create() {
    // The view first: its home page's browser starts loading while the rest is built.
    view_ = new CCBView(&skin_, this);
    view_->Create();
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    setCentralWidget(view_);
    ShareActionsWithViews();
    tools_ = new CToolCommands(*view_, *findBox_, *actions_, this);
    tools_->ExtendViewPopups();
    skinMenu_ =
        std::make_unique<CSkinMenu>(skin_, SkinViews(*view_->SkimPane(), *view_->TestPane()));

    resize(kWidth, kHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), QSize(kWidth, kHeight));
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

QMenu* CMainFrame::AddPopup(const menu::Menu& popup) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(popup.title));
    for (const cmd::Command* command : popup.items) {
        if (!command) {
            menu->addSeparator();
            continue;
        }
        QAction* action = actions_->Action(*command);
        menu->addAction(action);
        // A shortcut fires only while its action sits on a visible widget: on the window as
        // well, its key still works while the menu bar is hidden.
        if (!action->shortcut().isEmpty())
            addAction(action);
    }
    return menu;
}

void CMainFrame::BuildMenus() {
    QMenu* last = nullptr;
    for (const menu::Menu& popup : menu::MainMenu()) {
        QMenu* menu = AddPopup(popup);
        if (menu->actions().contains(actions_->Action(cmd::skin::kAdd))) {
            skinPopup_ = menu;
            connect(menu, &QMenu::aboutToShow, this, &CMainFrame::RebuildSkinMenu);
        }
        last = menu;
    }
    // Our own popups go before 帮助(&H), which stays last.
    for (const menu::Menu& popup : menu::AddedMainPopups())
        menuBar()->insertMenu(last->menuAction(), AddPopup(popup));
    actions_->Action(cmd::frame::kToggleToolbar)->setChecked(true);
    actions_->Action(cmd::frame::kToggleStatusBar)->setChecked(true);
    // A window action as well, so that its key still works while the menu bar is hidden.
    QAction* bars = actions_->Action(cmd::frame::kToggleToolbar);
    bars->setShortcut(QKeySequence(QString::fromLatin1(kBarsShortcut)));
    addAction(bars);
    addAction(actions_->Action(cmd::word::kSpeak));
}

void CMainFrame::BuildToolBar() {
    toolBar_ = addToolBar(QStringLiteral("工具栏"));
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->toggleViewAction()->setVisible(false);
    for (const cmd::Command* command : menu::MainToolbar()) {
        QAction* action = actions_->Action(*command);
        action->setIcon(ToolbarIcon(*command));
        toolBar_->addAction(action);
    }
    toolBar_->addSeparator();
    toolBar_->addWidget(new QLabel(QStringLiteral("查找："), toolBar_));
    findBox_ = new CFindComboBox(toolBar_);
    toolBar_->addWidget(findBox_);
    connect(findBox_, &CFindComboBox::findRequested, this, &CMainFrame::SearchEverywhere);
    for (const cmd::Command* command : menu::AddedToolbar()) {
        QAction* action = actions_->Action(*command);
        action->setIcon(ToolbarIcon(*command));
        toolBar_->addAction(action);
    }
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    barsHiddenNote_ = new QLabel(QStringLiteral("菜单栏、工具栏和查找框已隐藏：按 %1 恢复")
                                     .arg(QKeySequence(QString::fromLatin1(kBarsShortcut))
                                              .toString(QKeySequence::NativeText)),
                                 bar);
    barsHiddenNote_->setObjectName(QStringLiteral("barsHiddenNote"));
    barsHiddenNote_->hide();
    bar->addPermanentWidget(barsHiddenNote_);
    // A permanent place, so that menu prompts do not wipe it out: the settings file or the kept
    // progress could not be used. Lines told before the window existed are shown too.
    userFilesNote_ = new QLabel(bar);
    userFilesNote_->setObjectName(QStringLiteral("userFilesNote"));
    userFilesNote_->hide();
    userFilesNote_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addPermanentWidget(userFilesNote_, 1);
    for (const QString& line : platform::ToldLines())
        ShowUserFilesNote(line);
    platform::SetUserNoticeListener([this](const QString& line) { ShowUserFilesNote(line); });
    // The idle text whenever no prompt is shown.
    const QString idle = QString::fromUtf8(cmd::kIdlePrompt);
    connect(bar, &QStatusBar::messageChanged, bar, [bar, idle](const QString& message) {
        if (message.isEmpty())
            bar->showMessage(idle);
    });
    bar->showMessage(idle);
    connect(view_, &CCBView::statusNote, bar,
            [bar](const QString& line) { bar->showMessage(line); });
}

void CMainFrame::ShowUserFilesNote(const QString& line) {
    userFilesNote_->setText(line);
    const QString all = userFilesNote_->toolTip();
    userFilesNote_->setToolTip(all.isEmpty() ? line : all + QLatin1Char('\n') + line);
    userFilesNote_->show();
}

// The views' popups show the same actions as the menu bar, so a label or check mark is the
// same wherever a command appears; a choice in a popup still reaches only its own view.
void CMainFrame::ShareActionsWithViews() {
    const QList<ui::PopupMenu*> popups = {view_->RecordView()->Popup(),
                                          view_->ReadingView()->Popup(),
                                          view_->Catalogue()->Popup(),
                                          view_->WordList()->Popup(),
                                          view_->WordTree()->Popup(),
                                          view_->ResearchList()->Popup(),
                                          view_->KindPage()->ContextMenu(),
                                          view_->FormationPage()->ContextMenu(),
                                          view_->ScripturePage()->ContextMenu(),
                                          view_->HomePage()->ContextMenu(),
                                          view_->WordPage()->ContextMenu()};
    for (ui::PopupMenu* popup : popups)
        if (popup)
            popup->UseActions(actions_);
}

namespace {
const cmd::Command* FindMenuBarCommand(int id) {
    if (const cmd::Command* command = menu::FindMainMenuCommand(id))
        return command;
    return menu::FindAddedCommand(id);
}
} // namespace

QAction* CMainFrame::Action(int id) const {
    if (const cmd::Command* command = FindMenuBarCommand(id))
        return actions_->Action(*command);
    return nullptr;
}

bool CMainFrame::OnCommand(int id) {
    if (cmd::skin::IsSkinCommand(id))
        return skinMenu_->SwitchSkin(id);
    const cmd::Command* command = FindMenuBarCommand(id);
    return command && Run(*command);
}

bool CMainFrame::Run(const cmd::Command& command) {
    CCBEditDbl* reading = view_->ReadingView();
    if (&command == &cmd::file::kNew || &command == &cmd::file::kOpen ||
        &command == &cmd::file::kSave) {
        view_->LeftTabs()->ShowPage(lefttab::kReading);
        return reading->OnCommand(command.id);
    }
    if (&command == &cmd::file::kMarkWords)
        return reading->OnCommand(command.id);
    if (&command == &cmd::file::kExit) {
        close();
        return true;
    }
    if (&command == &cmd::frame::kToggleToolbar) {
        ShowBars(actions_->Action(command)->isChecked());
        return true;
    }
    if (&command == &cmd::frame::kToggleStatusBar) {
        statusBar()->setVisible(actions_->Action(command)->isChecked());
        return true;
    }
    if (&command == &cmd::frame::kFont) {
        ChooseFont();
        return true;
    }
    if (&command == &cmd::frame::kAbout) {
        ShowAbout();
        return true;
    }
    if (&command == &cmd::skin::kAdd)
        return skinMenu_->SwitchSkin(command.id);
    if (menu::MainPopupHolds("分类视图", command))
        return view_->KindPage()->OnCommand(command.id);
    if (menu::MainPopupHolds("树形视图", command))
        return view_->WordTree()->OnCommand(command.id);
    return tools_ && tools_->Run(command);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (tools_)
        tools_->SaveProgress();
    QMainWindow::closeEvent(event);
}

void CMainFrame::SearchEverywhere(const QString& text) {
    const QByteArray gbk = platform::ToGbk(text);
    view_->ShowWordEverywhere(CStr(gbk.constData(), static_cast<int>(gbk.size())));
}

void CMainFrame::ShowBars(bool shown) {
    menuBar()->setVisible(shown);
    toolBar_->setVisible(shown);
    barsHiddenNote_->setVisible(!shown);
}

void CMainFrame::ChooseFont() {
    const std::optional<QFont> chosen = ui::ChooseFont(this, viewFont_);
    if (!chosen)
        return;
    viewFont_ = *chosen;
    view_->RecordView()->setFont(viewFont_);
    view_->ReadingView()->setFont(viewFont_);
    view_->Catalogue()->setFont(viewFont_);
    view_->WordList()->SetControlFont(viewFont_);
    view_->WordTree()->setFont(viewFont_);
}

void CMainFrame::ShowAbout() {
    CAboutBox box(this);
    box.exec();
}

// The skins of the Skins folder go before "增加 ...", which stays last.
void CMainFrame::RebuildSkinMenu() {
    QAction* add = actions_->Action(cmd::skin::kAdd);
    const QList<QAction*> items = skinPopup_->actions();
    for (QAction* item : items) {
        if (item != add) {
            skinPopup_->removeAction(item);
            delete item;
        }
    }
    for (const CSkinMenu::Item& skin : skinMenu_->RebuildSkinMenu()) {
        auto* item = new QAction(skin.label, skinPopup_);
        item->setData(skin.id);
        // Plain items; only the current one carries a check mark, not an empty box beside the rest.
        item->setCheckable(skin.checked);
        item->setChecked(skin.checked);
        const int id = skin.id;
        connect(item, &QAction::triggered, this, [this, id] { OnCommand(id); });
        skinPopup_->insertAction(add, item);
    }
}
