#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

#include <cstdint>

class QPainter;
class QWidget;

// The drawing shared by the custom push buttons and the pull-down button:
// a bezel that can be rounded at either end, so that buttons side by side
// join into one segmented bar, and the built-in plus and minus signs.
//
// Type mask: bit 0 rounds the left end, bit 1 the right end; 0 is a middle
// segment (square ends, its left side left open for the neighbour's border),
// 3 a button by itself. Coordinates are the widget's (y grows downwards).

namespace chronoscribe {

namespace ButtonTypeMask {
constexpr uint64_t RoundedLeft = 1;
constexpr uint64_t RoundedRight = 2;
constexpr uint64_t Rounded = 3;
}

namespace ButtonIconType {
constexpr uint64_t ImageAndTitle = 0;
constexpr uint64_t Plus = 1;
constexpr uint64_t Minus = 2;
constexpr uint64_t ImageAndTitleWithFocusRing = 1000;
}

// The bezel's outline: its top line 1.5 points in, its bottom line 2.5 points
// in (room for the shadow), rounded ends of radius 9.
QPainterPath buttonBezelPath(uint64_t typeMask, const QRectF& rect);
// Fills and strokes the bezel in the grays of the appearance and the window's
// state (the window being the active one stands for the key window).
void drawButtonBezel(QPainter& painter, const QWidget* view, bool dark, uint64_t typeMask, bool highlighted,
                     bool onAndOff, bool stateOn, const QRectF& rect);
// The gray of icons and titles over the bezel.
QColor buttonIconColor(const QWidget* view, bool dark, bool highlighted, bool enabled);
// The plus (icon type 1) or minus (icon type 2) sign; other types draw nothing.
void drawButtonIcon(QPainter& painter, uint64_t iconType, uint64_t typeMask, const QWidget* view, bool dark,
                    bool highlighted, bool enabled, bool stateOn, const QRectF& rect);

} // namespace chronoscribe
