/*
 * Works out the shape and the gray separately and joins them in drawWithFrame, which asks for the
 * appearance and contrast at each draw.
 */
#include "controls/spare/ActionMenuButtonPainter.h"

#include "controls/Appearance.h"

#include <QPainter>

namespace chronoscribe {

QPainterPath ActionMenuButtonPainter::frameBezierPathWithFrame(const QRectF& frame)
{
    const QPointF centre = frame.center();
    QPainterPath dots;
    // In a frame 24 wide the centres fall at 6, 12 and 18; with a radius of 2, gaps of 2 remain.
    for (double dx : {-6.0, 0.0, 6.0})
        dots.addEllipse(QPointF(centre.x() + dx, centre.y()), 2.0, 2.0);
    return dots;
}

double ActionMenuButtonPainter::dotGray(bool active, bool dark, bool increasedContrast)
{
    // Raised contrast moves idle dots from 0.6 to 0.75 in dark and to 0.3 in light.
    if (increasedContrast)
        return dark ? (active ? 1.0 : 0.75) : (active ? 0.0 : 0.3);
    return dark ? (active ? 0.75 : 0.6) : (active ? 0.35 : 0.6);
}

void ActionMenuButtonPainter::drawWithFrame(QPainter& painter, const QRectF& frame, bool active)
{
    const float gray = float(dotGray(active, isAppDarkAppearance(), isIncreaseContrast()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(frameBezierPathWithFrame(frame), QColor::fromRgbF(gray, gray, gray));
    painter.restore();
}

} // namespace chronoscribe
