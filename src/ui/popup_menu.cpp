#include "ui/popup_menu.h"

#include "commands/command_table.h"
#include "ui/command_actions.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <climits>

namespace ui {

namespace {
// Popup menus whose exec() is running (a popup opened from a popup counts too).
int showingPopups = 0;
} // namespace

PopupMenu::PopupMenu(int menuId, QWidget* owner, bool install)
    : QObject(owner), menuId_(menuId), owner_(owner) {
    if (!install)
        return;
    owner->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(owner))
        area->viewport()->installEventFilter(this);
}

bool PopupMenu::AnyShowing() {
    return showingPopups > 0;
}

void PopupMenu::UseActions(CommandActions* actions) {
    if (!menu_)
        actions_ = actions;
}

QMenu* PopupMenu::Menu() {
    if (menu_)
        return menu_;
    if (!actions_)
        actions_ = new CommandActions(this);
    menu_ = new QMenu(owner_);
    if (const menu::Menu* resource = menu::FindViewMenu(menuId_)) {
        menu_->setTitle(QString::fromUtf8(resource->title));
        for (const cmd::Command* command : resource->items) {
            if (command)
                menu_->addAction(actions_->Action(*command));
            else
                menu_->addSeparator();
        }
    }
    // A menu reports every trigger of its actions, also of shared ones triggered elsewhere:
    // only a choice made while this menu is open is this view's.
    connect(menu_, &QMenu::triggered, this, [this](QAction* action) {
        if (!showing_)
            return;
        if (const cmd::Command* command = actions_->CommandOf(action))
            Q_EMIT commandChosen(command);
    });
    return menu_;
}

QAction* PopupMenu::ActionFor(int id) {
    for (QAction* action : Menu()->actions()) {
        if (!action->isSeparator() && action->data().toInt() == id)
            return action;
    }
    return nullptr;
}

QPoint MenuPosition(QPoint pos, const QList<ScreenArea>& screens) {
    const ScreenArea* nearest = nullptr;
    int best = INT_MAX;
    for (const ScreenArea& screen : screens) {
        const QRect& m = screen.monitor;
        if (m.contains(pos))
            return pos;
        const int dx = std::max({m.left() - pos.x(), 0, pos.x() - m.right()});
        const int dy = std::max({m.top() - pos.y(), 0, pos.y() - m.bottom()});
        if (dx + dy < best) {
            best = dx + dy;
            nearest = &screen;
        }
    }
    if (nearest)
        pos.setX(std::clamp(pos.x(), nearest->work.left(), nearest->work.right()));
    return pos;
}

void PopupMenu::ShowAt(QPoint globalPos) {
    QList<ScreenArea> screens;
    for (QScreen* screen : QGuiApplication::screens())
        screens.append({screen->geometry(), screen->availableGeometry()});
    QMenu* menu = Menu();
    showing_ = true;
    ++showingPopups;
    menu->exec(MenuPosition(globalPos, screens));
    --showingPopups;
    showing_ = false;
}

bool PopupMenu::Trigger(int id) {
    const QAction* action = ActionFor(id);
    const cmd::Command* command = action ? actions_->CommandOf(action) : nullptr;
    if (!command)
        return false;
    Q_EMIT commandChosen(command);
    return true;
}

bool IsContextMenuKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier;
}

bool PopupMenu::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        // The window still turns a right click into a context-menu event.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            return true;
        break;
    case QEvent::ContextMenu:
        ShowAt(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::KeyPress:
        // The window system turns only the menu key into a context-menu request; Shift+F10 is
        // the keyboard's other way to ask. It opens where the menu key's menu opens.
        if (IsContextMenuKey(*static_cast<QKeyEvent*>(event))) {
            const QPoint at = owner_->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            ShowAt(owner_->mapToGlobal(at));
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
