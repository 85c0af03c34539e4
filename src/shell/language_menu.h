#pragma once

// 工具 → 界面语言: 跟随系统 / 中文 / English. The choice is kept in the settings and takes
// effect at the next start (the window is built in one language); the status bar says so, or
// says that the choice could not be kept.

#include "platform/qtcore/interface_language.h"

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;
class QStatusBar;

class CLanguageMenu : public QObject {
    Q_OBJECT
public:
    // Adds the submenu at the end of `popup`; the messages go to `bar`.
    CLanguageMenu(QMenu& popup, QStatusBar& bar, QObject* parent = nullptr);

    QMenu* Menu() const { return menu_; }
    QAction* ActionFor(platform::LanguageChoice choice) const;
    // What the user's pick does: keeps the choice and tells what follows from it.
    void Choose(platform::LanguageChoice choice);

private:
    QMenu* menu_;
    QStatusBar& bar_;
    QActionGroup* group_;
};
