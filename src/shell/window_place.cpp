/*
 * Turns the settings of the last run into a window rectangle and writes them back at the end.
 * Restoring gathers each screen's free area and asks RememberedPlace for the stored rectangle;
 * when that yields nothing, FirstPlace centres the wanted size on the primary screen. Both trim
 * the free area by the frame and end in FitInto, so the client area lands inside it. Saving and
 * restoring must use the same keys, and the splitters need their object names set before either.
 */
#include "shell/window_place.h"

#include "platform/qtcore/settings.h"

#include <QApplication>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace shell {

namespace {

const QString kGeometryKey = QStringLiteral("Window/Geometry");
const QString kMaximizedKey = QStringLiteral("Window/Maximized");

// A splitter named CBViewWindow is kept under Window/Splitter/CBViewWindow; two with the same name
// would overwrite each other's bar.
QString SplitterKey(const QSplitter& splitter) {
    return QStringLiteral("Window/Splitter/") + splitter.objectName();
}

// The area a client rectangle must fit in: the free area less the window manager's frame
// (never more than half of it).
QRect ClientArea(const QRect& available, const QMargins& frame) {
    // Left, right and bottom are capped at a quarter and the top at half, so a tiny screen still
    // leaves an area to fit into.
    const int w = available.width() / 4, h = available.height() / 4;
    return available.marginsRemoved(
        QMargins(std::min(frame.left(), w), std::min(frame.top(), 2 * h),
                 std::min(frame.right(), w), std::min(frame.bottom(), h)));
}

QRect FitInto(QRect rect, const QRect& area) {
    // Shrinking comes first: std::clamp needs its upper bound not below the lower. QRect's right()
    // is left + width - 1, hence the + 1: in an area from 0 to 1919, a width of 800 may start at
    // 1120 at most.
    rect.setSize(rect.size().boundedTo(area.size()));
    rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() - rect.width() + 1));
    rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() - rect.height() + 1));
    return rect;
}

// What a window manager adds around the client before it tells: a title bar and thin borders.
QMargins FrameAllowance() {
    const int border = 4;
    return QMargins(border, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + border,
                    border, border);
}

} // namespace

QRect FirstPlace(QSize wanted, const QRect& available, const QMargins& frame) {
    const QRect area = ClientArea(available, frame);
    QRect place(QPoint(0, 0), wanted.boundedTo(area.size()));
    place.moveCenter(area.center());
    return FitInto(place, area);
}

std::optional<QRect> RememberedPlace(const QRect& stored, const QList<QRect>& screens,
                                     const QMargins& frame) {
    // A setting never written reads as a null rectangle, which ends here.
    if (!stored.isValid())
        return std::nullopt;
    // The screen that holds the most of the window, title bar included.
    const QRect window = stored.marginsAdded(frame);
    const QRect* best = nullptr;
    qint64 bestArea = 0;
    for (const QRect& screen : screens) {
        const QRect common = screen.intersected(window);
        // Widened before multiplying, so the product is not computed in int.
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        // Strictly greater: on a tie the earlier screen wins, and one without overlap is not
        // picked.
        if (area > bestArea) {
            best = &screen;
            bestArea = area;
        }
    }
    if (!best)
        return std::nullopt;
    return FitInto(stored, ClientArea(*best, frame));
}

bool RestoreWindowPlace(QWidget& window, QSize wanted, const QList<QSplitter*>& splitters) {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const std::optional<QRect> remembered =
        RememberedPlace(platform::ReadSetting(kGeometryKey).toRect(), screens, FrameAllowance());
    if (remembered) {
        // Set before maximising, so the window has this place to return to.
        window.setGeometry(*remembered);
        if (platform::ReadSetting(kMaximizedKey, false).toBool())
            window.setWindowState(window.windowState() | Qt::WindowMaximized);
        for (QSplitter* splitter : splitters)
            splitter->restoreState(platform::ReadSetting(SplitterKey(*splitter)).toByteArray());
        return true;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window.resize(wanted);
        return false;
    }
    window.setGeometry(FirstPlace(wanted, screen->availableGeometry(), FrameAllowance()));
    return false;
}

bool SaveWindowPlace(const QWidget& window, const QList<QSplitter*>& splitters) {
    bool ok = platform::WriteSetting(kGeometryKey, window.normalGeometry()) &&
              platform::WriteSetting(kMaximizedKey, window.isMaximized());
    // The write stands left of && so that a failed one does not stop the later bars from being
    // saved.
    for (const QSplitter* splitter : splitters)
        ok = platform::WriteSetting(SplitterKey(*splitter), splitter->saveState()) && ok;
    return ok;
}

} // namespace shell
