#pragma once

#include <QRectF>

#include <cstdint>

class QPainter;
class QToolButton;

namespace chronoscribe {

// How a PullDownButton draws: the bezel of the custom buttons, a small
// down-pointing triangle at three quarters of the width, and the icon (the
// first menu item's image, or a built-in plus or minus sign). No title.
class PullDownButtonPainter {
public:
    uint64_t iconType = 0; // ButtonIconType: 0 the first item's image, 1 plus, 2 minus
    uint64_t typeMask = 3; // ButtonTypeMask

    void drawWithFrame(QPainter& painter, const QRectF& frame, const QToolButton* view) const;
    void drawFocusRingMaskWithFrame(QPainter& painter, const QRectF& frame) const;
    // The rightmost 15 points of the frame, at full height.
    static QRectF triangleRect(const QRectF& frame);

private:
    void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QToolButton* view) const;
    void drawDownTriangle(QPainter& painter, const QRectF& frame, const QToolButton* view) const;
    void drawIcon(QPainter& painter, const QRectF& frame, const QToolButton* view) const;
};

} // namespace chronoscribe
