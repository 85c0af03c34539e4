#include "shell/main_frame.h"

#include "commands/command_table.h"
#include "data/cstr.h"
#include "drawn/practice_panes.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/qtcore/interface_language.h"
#include "platform/qtcore/user_notice.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/view_font.h"
#include "rules/cb_list_dbl.h"
#include "rules/word_search.h"
#include "shell/about_box.h"
#include "shell/find_box.h"
#include "shell/find_completer.h"
#include "shell/language_menu.h"
#include "shell/tab_view.h"
#include "shell/tool_commands.h"
#include "shell/view_container.h"
#include "shell/window_place.h"
#include "skinmenu/skin_menu.h"
#include "ui/command_actions.h"
#include "ui/popup_menu.h"
#include "views/cb_edit_dbl.h"
#include "views/cb_list_file.h"
#include "views/cb_list_view.h"
#include "views/cb_tree_dir.h"
#include "views/cb_tree_view.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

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
        {&cmd::find::kBack, "go-previous", ":/icons/go-previous.svg"},
        {&cmd::find::kForward, "go-next", ":/icons/go-next.svg"},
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
    setWindowTitle(tr("QUORIN（VARNEK探索升级版）"));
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
    findBox_->ServeMatches(view_->DetailList().Table());
    // The export's key works while the list under the box is open.
    findBox_->AddMatchListAction(actions_->Action(cmd::word::kExportMatches));
    // Made once the pages in view have loaded, so that neither the first paint nor the pages
    // wait for it; an edit before that makes it at once.
    connect(view_, &CCBView::pagesLoaded, findBox_, &CFindComboBox::MakeMatchList);
    tools_ = new CToolCommands(*view_, *findBox_, *actions_, this);
    tools_->ExtendViewPopups();
    AddFindCommands();
    AddLanguageMenu();
    skinMenu_ =
        std::make_unique<CSkinMenu>(skin_, SkinViews(*view_->SkimPane(), *view_->TestPane()));

    if (shell::RestoreWindowPlace(*this, QSize(kWidth, kHeight), Splitters()))
        view_->KeepSplit();
    // Typing goes into the find box from the start.
    findBox_->FocusForTyping();
}

QList<QSplitter*> CMainFrame::Splitters() const {
    return {view_, view_->SkimPane(), view_->TestPane()};
}

QMenu* CMainFrame::AddPopup(const menu::Menu& popup) {
    QMenu* menu = menuBar()->addMenu(platform::Translate(menu::kTitleContext, popup.title));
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
        QMenu* shown = AddPopup(popup);
        if (popup.target == menu::Target::kSkinMenu) {
            skinPopup_ = shown;
            connect(shown, &QMenu::aboutToShow, this, &CMainFrame::RebuildSkinMenu);
        }
        last = shown;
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
    toolBar_ = addToolBar(tr("工具栏"));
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
    for (const cmd::Command* command : {&cmd::find::kBack, &cmd::find::kForward}) {
        QAction* action = actions_->Action(*command);
        action->setIcon(ToolbarIcon(*command));
        toolBar_->addAction(action);
    }
    toolBar_->addWidget(new QLabel(tr("查找："), toolBar_));
    findBox_ = new CFindComboBox(toolBar_);
    toolBar_->addWidget(findBox_);
    findBox_->SetFinder([this](const QString& text) { return SearchEverywhere(text); });
    for (const cmd::Command* command : menu::AddedToolbar()) {
        QAction* action = actions_->Action(*command);
        action->setIcon(ToolbarIcon(*command));
        toolBar_->addAction(action);
    }
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    barsHiddenNote_ = new QLabel(tr("菜单栏、工具栏和查找框已隐藏：按 %1 恢复")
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
    const QString idle = platform::Translate(cmd::kContext, cmd::kIdlePrompt);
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
    const menu::Menu* popup = menu::MenuBarPopupOf(command);
    if (!popup)
        return false;
    // A view changed out of sight looks like a command that did nothing: its tab comes forward.
    switch (popup->target) {
    case menu::Target::kFile:
        return RunFileCommand(command);
    case menu::Target::kFrame:
        return RunFrameCommand(command);
    case menu::Target::kKindPage:
        view_->LeftTabs()->ShowPage(lefttab::kKindPage);
        return view_->KindPage()->OnCommand(command.id);
    case menu::Target::kTreeView:
        view_->LeftTabs()->ShowPage(lefttab::kWordTree);
        return view_->WordTree()->OnCommand(command.id);
    case menu::Target::kSkinMenu:
        return skinMenu_->SwitchSkin(command.id);
    case menu::Target::kFind:
        return RunFindCommand(command);
    case menu::Target::kTools:
        return tools_ && tools_->Run(command);
    case menu::Target::kView:
        break;
    }
    return false;
}

bool CMainFrame::RunFileCommand(const cmd::Command& command) {
    switch (command.id) {
    case cmd::file::kNew:
    case cmd::file::kOpen:
    case cmd::file::kSave:
    case cmd::file::kSaveAs:
        view_->LeftTabs()->ShowPage(lefttab::kReading);
        return view_->ReadingView()->OnCommand(command.id);
    case cmd::file::kMarkWords:
        return view_->ReadingView()->OnCommand(command.id);
    case cmd::file::kExit:
        close();
        return true;
    default:
        return false;
    }
}

bool CMainFrame::RunFrameCommand(const cmd::Command& command) {
    switch (command.id) {
    case cmd::frame::kToggleToolbar:
        ShowBars(actions_->Action(command)->isChecked());
        return true;
    case cmd::frame::kToggleStatusBar:
        statusBar()->setVisible(actions_->Action(command)->isChecked());
        return true;
    case cmd::frame::kFont:
        ChooseFont();
        return true;
    case cmd::frame::kAbout:
        ShowAbout();
        return true;
    default:
        return false;
    }
}

bool CMainFrame::RunFindCommand(const cmd::Command& command) {
    switch (command.id) {
    case cmd::find::kFocusBox:
        FocusFindBox();
        return true;
    case cmd::find::kBack:
        return view_->GoBack();
    case cmd::find::kForward:
        return view_->GoForward();
    default:
        return false;
    }
}

void CMainFrame::CommitSkin() {
    if (skinMenu_)
        skinMenu_->CommitSkin();
}

// Window actions as well, so that their keys work while the menu bar is hidden.
void CMainFrame::AddFindCommands() {
    QAction* focus = actions_->Action(cmd::find::kFocusBox);
    focus->setShortcuts({focus->shortcut(), QKeySequence(QKeySequence::Find)});
    for (const cmd::Command* command :
         {&cmd::find::kFocusBox, &cmd::find::kBack, &cmd::find::kForward})
        addAction(actions_->Action(*command));
    connect(view_, &CCBView::historyChanged, this, &CMainFrame::ShowHistoryState);
    ShowHistoryState();
    qApp->installEventFilter(this);
}

// 界面语言 goes at the end of the popup that holds 保留练习进度 (工具).
void CMainFrame::AddLanguageMenu() {
    QAction* keep = actions_->Action(cmd::practice::kKeepProgress);
    for (QAction* popup : menuBar()->actions())
        if (popup->menu() && popup->menu()->actions().contains(keep)) {
            languageMenu_ = new CLanguageMenu(*popup->menu(), *statusBar(), this);
            return;
        }
}

void CMainFrame::ShowHistoryState() {
    actions_->Action(cmd::find::kBack)->setEnabled(view_->History().CanGoBack());
    actions_->Action(cmd::find::kForward)->setEnabled(view_->History().CanGoForward());
}

void CMainFrame::FocusFindBox() {
    if (!toolBar_->isVisible()) {
        actions_->Action(cmd::frame::kToggleToolbar)->setChecked(true);
        ShowBars(true);
    }
    findBox_->FocusForTyping();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::BackButton || button == Qt::ForwardButton) {
            if (button == Qt::BackButton)
                view_->GoBack();
            else
                view_->GoForward();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Typed text is never thrown away without a question; 取消 keeps the window open.
    if (view_ && !view_->ReadingView()->OfferToSave()) {
        event->ignore();
        return;
    }
    if (tools_)
        tools_->SaveProgress();
    if (view_)
        shell::SaveWindowPlace(*this, Splitters());
    QMainWindow::closeEvent(event);
}

bool CMainFrame::SearchEverywhere(const QString& text) {
    const std::string utf8 = text.toStdString();
    // Characters (also mixed with other text) step through the words beginning with them; the
    // locator would take the first two bytes of Latin text or of a pattern for a character.
    const CWordSearch::Kind kind = CWordSearch::KindOf(utf8);
    const bool latin = std::all_of(utf8.begin(), utf8.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (kind == CWordSearch::Kind::kCharacters || (kind == CWordSearch::Kind::kNone && !latin)) {
        if (!view_->ShowWordEverywhere(CStr::FromBytes(platform::ToGbk(text)), false).IsEmpty())
            return true;
    }
    // Pinyin, a pattern, English: the matches the list under the box shows, best first.
    const int entry = matchSteps_.Next(utf8, findBox_->Matches(text));
    if (entry >= 0 && !view_->ShowRowEverywhere(entry, false).IsEmpty())
        return true;
    statusBar()->showMessage(tr("没有找到「%1」").arg(text), kNotFoundShownMs);
    return false;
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
