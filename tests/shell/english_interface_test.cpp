// With the English interface the window shows no Chinese of its own: the title, every menu
// and popup, the toolbar, the tab captions, the status texts, the record's labels, the list's
// headers and the pages' labels are English. Only data stays Chinese: the words, their
// pinyin and glosses, the names of the reading texts.
#include "pages/dom.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/qtcore/settings.h"
#include "shell/interface_translators.h"
#include "shell/language_menu.h"
#include "shell/main_frame.h"
#include "shell/tab_view.h"
#include "shell/view_container.h"
#include "test_window.h"
#include "ui/popup_menu.h"
#include "views/cb_edit_dbl.h"
#include "views/cb_list_file.h"
#include "views/cb_list_view.h"
#include "views/cb_tree_dir.h"
#include "views/cb_tree_view.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

namespace {

bool HasHan(const QString& text) {
    static const QRegularExpression han(QStringLiteral("[\\x{3400}-\\x{9fff}\\x{f900}-\\x{faff}]"));
    return text.contains(han);
}

QString Text(const CStr& gbk) {
    return platform::FromGbk(gbk.View());
}

// Collects every interface text that still holds Chinese, with where it was found.
class HanFinder {
public:
    void Check(const QString& where, const QString& text) {
        if (HasHan(text))
            found_.append(where + QStringLiteral(": ") + text);
    }
    void CheckMenu(const QString& where, QMenu* menu) {
        Check(where, menu->title());
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString here = where + QStringLiteral(" > ") + action->text();
            // The chooser names Chinese in its own words, as every language chooser does.
            if (action->objectName() == QLatin1String("languageChinese"))
                continue;
            Check(here, action->text());
            Check(here + QStringLiteral(" (prompt)"), action->statusTip());
            Check(here + QStringLiteral(" (tooltip)"), action->toolTip());
            if (action->menu())
                CheckMenu(here, action->menu());
        }
    }
    // The page's labels: its headings and the label cells; the other cells hold data.
    void CheckDom(const QString& where, CDomDocument& document) {
        for (CDomNode node : document.All())
            if (node.TagName().Equals("H1") || node.ClassName().Equals("tdStyle1"))
                Check(where, Text(node.InnerText()));
    }
    const QStringList& Found() const { return found_; }

private:
    QStringList found_;
};

// The application speaks English for one test and the source language again after it.
class EnglishInterface : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shell::UseInterfaceLanguage(*qApp, platform::Language::kEnglish))
            << "quorin_en.qm is missing from " << platform::TranslationsFolder().toStdString();
    }
    void TearDown() override {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        platform::SetInterfaceLanguage(platform::Language::kChinese);
    }
};

TEST_F(EnglishInterface, TheWindowShowsNoChineseOfItsOwn) {
    Window window;
    ASSERT_TRUE(window.Loaded());
    CCBView* view = window->View();
    HanFinder finder;
    finder.Check(QStringLiteral("title"), window->windowTitle());
    int popups = 0;
    for (QAction* popup : window->menuBar()->actions())
        if (popup->menu()) {
            finder.CheckMenu(QStringLiteral("menu bar"), popup->menu());
            ++popups;
        }
    EXPECT_EQ(popups, 8);
    // The skins are user files named in Chinese: the popup is checked before they are listed.
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        finder.Check(QStringLiteral("toolbar"), bar->windowTitle());
        for (QAction* action : bar->actions())
            finder.Check(QStringLiteral("toolbar button"), action->toolTip());
    }
    for (QLabel* label : window->findChildren<QLabel*>())
        finder.Check(QStringLiteral("label ") + label->objectName(),
                     label->text() + label->toolTip());
    for (QWidget* widget : window->findChildren<QWidget*>())
        finder.Check(QStringLiteral("tooltip of ") + widget->objectName(), widget->toolTip());
    for (CTabView* tabs : {view->LeftTabs(), view->RightTabs()})
        for (int i = 0; i < tabs->count(); ++i)
            finder.Check(QStringLiteral("tab"), tabs->tabText(i));
    finder.Check(QStringLiteral("status bar"), window->statusBar()->currentMessage());
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Ready"));
    for (ui::PopupMenu* popup :
         {view->RecordView()->Popup(), view->Catalogue()->Popup(), view->WordList()->Popup(),
          view->WordTree()->Popup(), view->ResearchList()->Popup(), view->KindPage()->ContextMenu(),
          view->HomePage()->ContextMenu(), view->WordPage()->ContextMenu()})
        finder.CheckMenu(QStringLiteral("popup"), popup->Menu());
    for (int c = 0; c < view->WordList()->model()->columnCount(); ++c)
        finder.Check(QStringLiteral("list header"),
                     view->WordList()->model()->headerData(c, Qt::Horizontal).toString());
    finder.Check(QStringLiteral("catalogue root"), view->Catalogue()->topLevelItem(0)->text(0));
    finder.Check(QStringLiteral("tree hint"), view->WordTree()->topLevelItem(0)->text(0));

    // The record view: its labels are English, what follows them is the word's data.
    const QStringList lines = view->RecordView()->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 11);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Word:"))) << lines[0].toStdString();
    for (int k = 0; k < 11; ++k) {
        const QString label = lines[k].left(lines[k].indexOf(QLatin1Char(':')) + 1);
        EXPECT_FALSE(label.isEmpty()) << lines[k].toStdString();
        finder.Check(QStringLiteral("record label"), label);
    }
    // The category page loads its template when its tab first shows.
    view->LeftTabs()->ShowPage(lefttab::kKindPage);
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->KindPage()->Document().Document(); }, 20000));
    ASSERT_NE(view->WordPage()->Document().Document(), nullptr);
    finder.CheckDom(QStringLiteral("word page"), *view->WordPage()->Document().Document());
    finder.CheckDom(QStringLiteral("category page"), *view->KindPage()->Document().Document());

    EXPECT_TRUE(finder.Found().isEmpty()) << finder.Found().join(QLatin1Char('\n')).toStdString();
}

// The home page's links name the English tabs: a click brings that tab forward; the reading
// texts keep their Chinese names, which are the names of their files.
TEST_F(EnglishInterface, TheHomePageLinksNameTheEnglishTabs) {
    Window window;
    ASSERT_TRUE(window.Loaded());
    CCBView* view = window->View();
    CDomDocument& home = *view->HomePage()->Document().Document();
    QStringList tabLinks;
    for (CDomNode node : home.All()) {
        if (!node.TagName().Equals("A") || !node.Id().Equals("tx"))
            continue;
        const QString text = Text(node.InnerText());
        if (view->LeftTabs()->FindTab(node.InnerText()) > 0)
            tabLinks.append(text);
        else
            EXPECT_TRUE(HasHan(text)) << "neither a tab nor a reading text: " << text.toStdString();
    }
    EXPECT_EQ(tabLinks.size(), 7) << tabLinks.join(QLatin1Char(',')).toStdString();
    Q_EMIT view->HomePage()->pageLinkNotify(platform::ToGbk(QStringLiteral("Tree")));
    EXPECT_EQ(view->LeftTabs()->currentIndex(), lefttab::kWordTree);
}

// 工具 → 界面语言 keeps the choice for the next start and says so.
TEST_F(EnglishInterface, TheLanguageChoiceIsKeptForTheNextStart) {
    Window window;
    ASSERT_TRUE(window.Loaded());
    CLanguageMenu* menu = window->LanguageMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->ActionFor(platform::LanguageChoice::kSystem)->isChecked());
    menu->ActionFor(platform::LanguageChoice::kChinese)->trigger();
    EXPECT_EQ(platform::StoredLanguageChoice(), platform::LanguageChoice::kChinese);
    EXPECT_TRUE(menu->ActionFor(platform::LanguageChoice::kChinese)->isChecked());
    EXPECT_TRUE(window->statusBar()->currentMessage().contains(QStringLiteral("next start")))
        << window->statusBar()->currentMessage().toStdString();
    menu->ActionFor(platform::LanguageChoice::kEnglish)->trigger();
    EXPECT_EQ(platform::StoredLanguageChoice(), platform::LanguageChoice::kEnglish);
    EXPECT_FALSE(window->statusBar()->currentMessage().contains(QStringLiteral("next start")))
        << "English is what this run speaks already";
    EXPECT_EQ(shell::StartLanguage(), platform::Language::kEnglish);
    menu->ActionFor(platform::LanguageChoice::kSystem)->trigger();
    EXPECT_EQ(platform::StoredLanguageChoice(), platform::LanguageChoice::kSystem);
}

// A settings file that cannot be used keeps nothing for the next start: the status bar says
// the choice is not kept, and the mark stays where the next start will go.
TEST_F(EnglishInterface, AChoiceThatCannotBeKeptIsToldSo) {
    const QString settings = platform::SettingsPath();
    QFile::remove(settings);
    ASSERT_TRUE(QDir().mkpath(settings)) << "a folder where the settings file belongs";
    {
        Window window;
        ASSERT_TRUE(window.Loaded());
        CLanguageMenu* menu = window->LanguageMenu();
        ASSERT_NE(menu, nullptr);
        menu->ActionFor(platform::LanguageChoice::kChinese)->trigger();
        EXPECT_TRUE(
            window->statusBar()->currentMessage().contains(QStringLiteral("cannot be kept")))
            << window->statusBar()->currentMessage().toStdString();
        EXPECT_TRUE(menu->ActionFor(platform::LanguageChoice::kSystem)->isChecked());
        EXPECT_FALSE(menu->ActionFor(platform::LanguageChoice::kChinese)->isChecked());
    }
    EXPECT_EQ(platform::StoredLanguageChoice(), platform::LanguageChoice::kSystem);
    QDir(settings).removeRecursively();
}

} // namespace
