/*
 * Shows a menu resource as a context menu and reports the chosen command id. The event filter
 * catches the context-menu event, ShowAt corrects the position and runs the menu, and the menu's
 * triggered signal is passed on as commandChosen. Trigger takes the same signal path without
 * showing anything. The QMenu is built at first use and then kept.
 */
#include "platform/ui/popup_menu.h"

#include "platform/ui/menus.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <climits>

namespace ui {

// With `install` false no events are watched, and the menu appears only when ShowAt is called.
PopupMenu::PopupMenu(int menuId, QWidget* owner, bool install)
    : QObject(owner), menuId_(menuId), owner_(owner) {
    if (!install)
        return;
    owner->installEventFilter(this);
    // A scroll area receives its mouse and context-menu events on the viewport, so filtering the
    // owner alone would miss them.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(owner))
        area->viewport()->installEventFilter(this);
}

QMenu* PopupMenu::Menu() {
    if (menu_)
        return menu_;
    menu_ = new QMenu(owner_);
    // An id without a resource leaves an empty menu, not a null one, so callers can use the result
    // unchecked.
    if (const MenuResource* resource = FindMenuResource(menuId_)) {
        menu_->setTitle(QString::fromUtf8(resource->popup));
        for (const MenuItem& item : resource->items) {
            if (item.id == 0) {
                menu_->addSeparator();
                continue;
            }
            QAction* action = menu_->addAction(QString::fromUtf8(item.label));
            action->setData(item.id);
        }
    }
    // Connected once, when the menu is built; a second connection would emit each command twice.
    // Actions without data carry no command and are skipped.
    connect(menu_, &QMenu::triggered, this, [this](QAction* action) {
        if (action->data().isValid())
            Q_EMIT commandChosen(action->data().toInt());
    });
    return menu_;
}

QAction* PopupMenu::ActionFor(int id) {
    for (QAction* action : Menu()->actions()) {
        // A separator has no data, which toInt reads as 0, so without this test id 0 would find
        // one.
        if (!action->isSeparator() && action->data().toInt() == id)
            return action;
    }
    return nullptr;
}

// A point on any monitor is kept, even outside its work area. Otherwise only x is clamped, into
// the work area of the nearest monitor.
QPoint MenuPosition(QPoint pos, const QList<ScreenArea>& screens) {
    const ScreenArea* nearest = nullptr;
    int best = INT_MAX;
    for (const ScreenArea& screen : screens) {
        const QRect& m = screen.monitor;
        if (m.contains(pos))
            return pos;
        // Distance is zero on an axis where the point lies within the monitor's span. For a
        // monitor 0 to 1919 wide and 0 to 1079 high, (2000, 500) gives dx 81 and dy 0.
        const int dx = std::max({m.left() - pos.x(), 0, pos.x() - m.right()});
        const int dy = std::max({m.top() - pos.y(), 0, pos.y() - m.bottom()});
        // Strictly less, so the first of equally near monitors wins.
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
    Menu()->exec(MenuPosition(globalPos, screens));
}

// True means an item with this id was found; its command is emitted through the menu's signal.
bool PopupMenu::Trigger(int id) {
    QAction* action = ActionFor(id);
    if (!action)
        return false;
    action->trigger();
    return true;
}

bool PopupMenu::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    // Right-button events stop here, so the view's own mouse handlers do not see them.
    case QEvent::MouseButtonRelease:
        // The window still turns a right click into a context-menu event.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            return true;
        break;
    case QEvent::ContextMenu:
        ShowAt(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
