#pragma once

// The popup menu of a view, built once from its menu in the command table and shown where the
// user asks for a context menu. The chosen item's command arrives through `commandChosen`, and
// the view routes its id exactly as it routes the same id from the main menu. The items are
// the actions of a CommandActions collection: the popup's own, or the main window's shared one.

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>

namespace cmd {
struct Command;
}
class QAction;
class QKeyEvent;
class QMenu;
class QWidget;

namespace ui {

class CommandActions;

// A screen: its whole extent and the work area its panels and docks leave free.
struct ScreenArea {
    QRect monitor;
    QRect work;
};

// Where a menu asked for at `pos` opens: a point on none of the screens has its x clamped into
// the horizontal extent of the nearest screen's work area.
QPoint MenuPosition(QPoint pos, const QList<ScreenArea>& screens);

// Shift+F10, the keyboard's request for a context menu besides the menu key.
bool IsContextMenuKey(const QKeyEvent& event);

class PopupMenu : public QObject {
    Q_OBJECT
public:
    // The menu belongs to `owner`. With `install`, the owner's context-menu requests (a right
    // click, the menu key, Shift+F10) show it and its right-button presses are swallowed (a
    // right click never moves the selection); for a scroll area this covers the viewport too.
    PopupMenu(int menuId, QWidget* owner, bool install = true);

    // Builds the menu from these shared actions instead of actions of its own. Takes effect
    // when the menu is first built (Menu(), ShowAt, Trigger).
    void UseActions(CommandActions* actions);

    // The built menu; each QAction carries its command id as data().toInt(), and the actions'
    // collection knows its command.
    QMenu* Menu();
    QAction* ActionFor(int id);
    // Shows the menu at a screen position; a point on no screen is moved into the nearest
    // screen's work area horizontally. An item chosen meanwhile is reported by commandChosen.
    void ShowAt(QPoint globalPos);
    // Acts as if the user chose item `id`; false (and no signal) when the menu has no such item.
    bool Trigger(int id);
    int MenuId() const { return menuId_; }

    // Whether some popup menu is open: its choices belong to its view alone.
    static bool AnyShowing();

Q_SIGNALS:
    void commandChosen(const cmd::Command* command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int menuId_;
    QWidget* owner_;
    CommandActions* actions_ = nullptr;
    QMenu* menu_ = nullptr;
    bool showing_ = false;
};

} // namespace ui
