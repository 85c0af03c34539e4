#include "shell/language_menu.h"

#include "platform/qtcore/settings.h"

#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QMenu>
#include <QStatusBar>

namespace {

using platform::LanguageChoice;

// How long the outcome of a choice stays in the status bar.
constexpr int kToldMs = 10000;

} // namespace

CLanguageMenu::CLanguageMenu(QMenu& popup, QStatusBar& bar, QObject* parent)
    : QObject(parent), menu_(nullptr), bar_(bar), group_(new QActionGroup(this)) {
    popup.addSeparator();
    menu_ = popup.addMenu(tr("界面语言"));
    menu_->setObjectName(QStringLiteral("languageMenu"));
    struct Item {
        LanguageChoice choice;
        QString label;
        const char* name;
    };
    // A language is named in its own words, as every language chooser does.
    const Item items[] = {
        {LanguageChoice::kSystem, tr("跟随系统"), "languageSystem"},
        {LanguageChoice::kChinese, tr("中文"), "languageChinese"},
        {LanguageChoice::kEnglish, QStringLiteral("English"), "languageEnglish"},
    };
    const LanguageChoice stored = platform::StoredLanguageChoice();
    for (const Item& item : items) {
        QAction* action = menu_->addAction(item.label);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setData(static_cast<int>(item.choice));
        action->setCheckable(true);
        action->setChecked(item.choice == stored);
        group_->addAction(action);
        const LanguageChoice choice = item.choice;
        connect(action, &QAction::triggered, this, [this, choice] { Choose(choice); });
    }
}

QAction* CLanguageMenu::ActionFor(LanguageChoice choice) const {
    for (QAction* action : group_->actions())
        if (action->data().toInt() == static_cast<int>(choice))
            return action;
    return nullptr;
}

void CLanguageMenu::Choose(LanguageChoice choice) {
    // A settings file refused at start keeps what is written for this run only: the next
    // start would not see the choice.
    if (!platform::StoreLanguageChoice(choice) || platform::SettingsInMemory()) {
        // The stored choice is still the one the next start goes by: its item keeps the mark.
        if (QAction* kept = ActionFor(platform::StoredLanguageChoice()))
            kept->setChecked(true);
        bar_.showMessage(tr("无法保存界面语言的选择：设置文件无法写入"), kToldMs);
        return;
    }
    if (QAction* chosen = ActionFor(choice))
        chosen->setChecked(true);
    const platform::Language next = platform::LanguageFor(choice, QLocale::system().uiLanguages());
    bar_.showMessage(next == platform::InterfaceLanguage()
                         ? tr("界面语言的选择已保存")
                         : tr("界面语言的选择已保存，下次启动时生效"),
                     kToldMs);
}
