#pragma once

#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace chronoscribe {

// How a ActionMenuButton draws: three dots and nothing else, darker or
// brighter while pressed or under the pointer.
class ActionMenuButtonPainter {
public:
    // Three circles of diameter 4, 6 points apart, around the frame's centre.
    static QPainterPath frameBezierPathWithFrame(const QRectF& frame);
    // The white level of the dots; active means pressed or under the pointer.
    static double dotGray(bool active, bool dark, bool increasedContrast);

    static void drawWithFrame(QPainter& painter, const QRectF& frame, bool active);
};

} // namespace chronoscribe
