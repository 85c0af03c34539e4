#pragma once

// The main window's size, place and splitter bars: the first start fits the window into the
// screen's free area; later starts take what the last run left, when it still lies on a screen.

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

class QSplitter;
class QWidget;

namespace shell {

// The first place of a window of `wanted` size (its client area) on a screen whose free area
// is `available`: no larger than that area less the window manager's `frame` (title bar and
// borders), centred in it.
QRect FirstPlace(QSize wanted, const QRect& available, const QMargins& frame);
// Where a window remembered at `stored` goes back to: onto the screen (of `screens`, their free
// areas) that holds most of it, shrunk and moved to fit it with its frame; nullopt when no
// screen holds any of it any more.
std::optional<QRect> RememberedPlace(const QRect& stored, const QList<QRect>& screens,
                                     const QMargins& frame);

// Gives `window` the place of the last run, or its first place at `wanted` size, and the
// splitters (each by its object name) their bars of the last run; true when a place was
// remembered. The splitters keep their own bars when none were.
bool RestoreWindowPlace(QWidget& window, QSize wanted, const QList<QSplitter*>& splitters);
// Keeps the window's place (its place when not maximised, and whether it is) and the bars for
// the next run; false when the settings could not be written.
bool SaveWindowPlace(const QWidget& window, const QList<QSplitter*>& splitters);

} // namespace shell
