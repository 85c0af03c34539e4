#include "shell/main_frame.h"

#include "data/cstr.h"
#include "drawn/practice_panes.h"
#include "platform/skin/skin_menu.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/gbk_text.h"
#include "platform/ui/view_font.h"
#include "shell/about_box.h"
#include "shell/find_box.h"
#include "shell/tab_view.h"
#include "shell/view_container.h"
#include "views/cb_edit_dbl.h"
#include "views/cb_list_view.h"
#include "views/cb_tree_dir.h"
#include "views/cb_tree_view.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

// COMMAND TABLE PENDING: menus are built here until the shared command table lands.
namespace {
struct Item {
    int id; // 0: separator
    const char* label;
    const char* shortcut;
    const char* prompt;
    const char* shortName;
};
struct Popup {
    const char* title;
    std::vector<Item> items;
};
const std::vector<Popup>& MainMenu() {
    static const std::vector<Popup> menu = {
        {"文件(&F)",
         {{57600, "新建", "Ctrl+N", "创建新文档", "新建"},
          {57601, "打开...", "Ctrl+O", "打开现有文档", "打开"},
          {57603, "保存", "Ctrl+S", "保存活动文档", "保存"},
          {0, "", "", "", ""},
          {32797, "标记", "Ctrl+M", "标记现有文档", "标记"},
          {0, "", "", "", ""},
          {57665, "退出(&X)", "", "退出应用程序", "退出"}}},
        {"视图(&V)",
         {{59392, "工具栏(&T)", "", "显示或隐藏工具栏", "切换工具栏"},
          {59393, "状态栏(&S)", "", "显示或隐藏状态栏", "切换状态栏"},
          {0, "", "", "", ""},
          {32788, "字体...", "", "", ""}}},
        {"分类视图",
         {{32775, "隐藏词尾字", "", "", ""},
          {32776, "显示词尾字", "", "", ""},
          {0, "", "", "", ""},
          {32774, "常用2500字", "", "", ""},
          {32771, "常用3500字", "", "", ""},
          {32772, "常用4500字", "", "", ""},
          {32773, "常用5500字", "", "", ""},
          {32770, "全部6763字", "", "", ""}}},
        {"树形视图",
         {{32793, "常用3500字", "", "", ""},
          {32792, "全部6763字", "", "", ""},
          {0, "", "", "", ""},
          {32789, "文字拼音顺序", "", "", ""},
          {32785, "最多层次在前", "", "", ""},
          {32786, "最多层次在后", "", "", ""},
          {0, "", "", "", ""},
          {32790, "全部展开", "", "", ""},
          {32791, "全部闭合", "", "", ""}}},
        {"界面风格", {{40201, "增加 ...", "", "", ""}}},
        {"帮助(&H)", {{57664, "关于 ...", "", "显示程序信息", "关于"}}},
    };
    return menu;
}
bool InPopup(const char* title, int id) {
    for (const Popup& p : MainMenu())
        if (QString::fromUtf8(p.title) == QString::fromUtf8(title))
            for (const Item& i : p.items)
                if (i.id == id)
                    return true;
    return false;
}
} // namespace

namespace {

// Prompts the bar shows while the bars are hidden: the way back is a key, not a menu.
const char* const kBarsShortcut = "Ctrl+Shift+T";

bool IsClassPageCommand(int id) {
    return InPopup("分类视图", id);
}
bool IsWordTreeCommand(int id) {
    return InPopup("树形视图", id);
}

} // namespace

CMainFrame::CMainFrame(CSkinFile& skin, QWidget* parent)
    : QMainWindow(parent), skin_(skin), viewFont_(ui::DefaultViewFont()) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(QStringLiteral("QUORIN（VARNEK探索升级版）"));
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::Create() {
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    view_ = new CCBView(&skin_, this);
    setCentralWidget(view_);
    view_->Create();
    skinMenu_ =
        std::make_unique<CSkinMenu>(skin_, SkinViews(*view_->SkimPane(), *view_->TestPane()));

    resize(kWidth, kHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), QSize(kWidth, kHeight));
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

QAction* CMainFrame::MakeAction(int id, const QString& label, const QString& prompt) {
    auto* action = new QAction(label, this);
    action->setData(id);
    if (!prompt.isEmpty())
        action->setStatusTip(prompt);
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    actions_[id] = action;
    return action;
}

void CMainFrame::BuildMenus() {
    for (const Popup& popup : MainMenu()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(popup.title));
        if (QString::fromUtf8(popup.title) == QStringLiteral("界面风格")) {
            skinPopup_ = menu;
            connect(menu, &QMenu::aboutToShow, this, &CMainFrame::RebuildSkinMenu);
        }
        for (const Item& item : popup.items) {
            if (item.id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action =
                MakeAction(item.id, QString::fromUtf8(item.label), QString::fromUtf8(item.prompt));
            if (*item.shortcut)
                action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
            if (*item.shortName)
                action->setToolTip(QString::fromUtf8(item.shortName));
            menu->addAction(action);
        }
    }
    QAction* bars = Action(59392);
    bars->setCheckable(true);
    bars->setChecked(true);
    // Also a window action, so that its key works while the menu bar is hidden.
    bars->setShortcut(QKeySequence(QString::fromLatin1(kBarsShortcut)));
    bars->setShortcutContext(Qt::WindowShortcut);
    addAction(bars);
    QAction* status = Action(59393);
    status->setCheckable(true);
    status->setChecked(true);
}

void CMainFrame::BuildToolBar() {
    toolBar_ = addToolBar(QStringLiteral("工具栏"));
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->toggleViewAction()->setVisible(false);
    struct Button {
        int id;
        const char* theme;
        const char* fallback;
    };
    const Button buttons[] = {{57600, "document-new", ":/icons/document-new.svg"},
                              {57601, "document-open", ":/icons/document-open.svg"},
                              {57603, "document-save", ":/icons/document-save.svg"},
                              {32797, "format-text-highlight", ":/icons/mark-words.svg"}};
    for (const Button& b : buttons) {
        QAction* action = Action(b.id);
        action->setIcon(
            QIcon::fromTheme(QString::fromLatin1(b.theme), QIcon(QString::fromLatin1(b.fallback))));
        toolBar_->addAction(action);
    }
    toolBar_->addSeparator();
    toolBar_->addWidget(new QLabel(QStringLiteral("查找："), toolBar_));
    findBox_ = new CFindComboBox(toolBar_);
    toolBar_->addWidget(findBox_);
    connect(findBox_, &CFindComboBox::findRequested, this, [this](const QString& text) {
        const QByteArray gbk = ui::ToGbk(text);
        view_->ShowWordEverywhere(CStr(gbk.constData(), static_cast<int>(gbk.size())));
    });
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    barsHiddenNote_ = new QLabel(
        QStringLiteral("菜单栏、工具栏已隐藏，按 %1 恢复").arg(QString::fromLatin1(kBarsShortcut)),
        bar);
    barsHiddenNote_->setObjectName(QStringLiteral("barsHiddenNote"));
    barsHiddenNote_->hide();
    bar->addPermanentWidget(barsHiddenNote_);
    // "就绪" whenever no prompt is shown.
    connect(bar, &QStatusBar::messageChanged, bar, [bar](const QString& message) {
        if (message.isEmpty())
            bar->showMessage(QStringLiteral("就绪"));
    });
    bar->showMessage(QStringLiteral("就绪"));
}

QAction* CMainFrame::Action(int id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

void CMainFrame::FindFromBox() {
    findBox_->FindFromBox();
}

bool CMainFrame::OnCommand(int id) {
    switch (id) {
    case 57600:
    case 57601:
    case 57603:
        view_->LeftTabs()->ShowPage(lefttab::kReading);
        view_->ReadingView()->OnCommand(id);
        return true;
    case 32797:
        view_->ReadingView()->OnCommand(id);
        return true;
    case 57665:
        close();
        return true;
    case 59392:
        ToggleBars(Action(59392)->isChecked());
        return true;
    case 59393:
        ToggleStatusBar(Action(59393)->isChecked());
        return true;
    case 32788:
        ChooseFont();
        return true;
    case 57664:
        ShowAbout();
        return true;
    default:
        break;
    }
    if (CSkinMenu::IsSkinCommand(id))
        return skinMenu_->SwitchSkin(id);
    if (IsClassPageCommand(id))
        return view_->KindPage()->OnCommand(id);
    if (IsWordTreeCommand(id)) {
        view_->WordTree()->OnCommand(id);
        return true;
    }
    return false;
}

void CMainFrame::ToggleBars(bool shown) {
    menuBar()->setVisible(shown);
    toolBar_->setVisible(shown);
    barsHiddenNote_->setVisible(!shown);
}

void CMainFrame::ToggleStatusBar(bool shown) {
    statusBar()->setVisible(shown);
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

// The skins of the Skins folder go before "增加 ...", which stays last.
void CMainFrame::RebuildSkinMenu() {
    const QList<QAction*> items = skinPopup_->actions();
    for (QAction* item : items) {
        if (item != Action(CSkinMenu::kAddSkin)) {
            skinPopup_->removeAction(item);
            delete item;
        }
    }
    QAction* add = Action(CSkinMenu::kAddSkin);
    for (const CSkinMenu::Item& skin : skinMenu_->RebuildSkinMenu()) {
        auto* item = new QAction(skin.label, skinPopup_);
        item->setData(skin.id);
        item->setCheckable(true);
        item->setChecked(skin.checked);
        const int id = skin.id;
        connect(item, &QAction::triggered, this, [this, id] { OnCommand(id); });
        skinPopup_->insertAction(add, item);
    }
}

void CMainFrame::ShowAbout() {
    CAboutBox box(this);
    box.exec();
}
