#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdint>
#include <deque>
#include <memory>

class CTestPractice;
class QWidget;

// The view as it paints itself.
QImage Render(QWidget& view);
// Pixels in `area` within a small distance of `color` (anti-aliased text has few exact ones).
int CountNear(const QImage& image, const QRect& area, QColor color, int tolerance = 100);
// A timed test whose random numbers are taken from `randoms` in turn (0 once it is empty) and
// whose clock stands still, so that a test decides every word that falls.
std::unique_ptr<CTestPractice> ScriptedTestPractice(std::deque<std::uint32_t>& randoms);
