/*
 * Provides the outline, fill, stroke and icon colours of the bezel buttons as free functions that
 * keep no state. The grays depend on whether the window is active, on the appearance and on the
 * pressed and on states; the outline depends only on the type mask and the rectangle.
 * drawButtonBezel() builds its shadow, fill and stroke from one buttonBezelPath(), so the three
 * keep the same shape.
 */
#include "controls/ButtonDrawing.h"

#include "controls/Appearance.h"

#include <QPainter>

#include <QWidget>
#include <cmath>

namespace chronoscribe {

namespace {
// How far from a corner its curve begins and ends; both control points lie on the corner itself.
constexpr double radius = 9;

bool isKeyWindow(const QWidget* view)
{
    // A null view counts as being in an inactive window.
    return view && view->isActiveWindow();
}
}

QPainterPath buttonBezelPath(uint64_t typeMask, const QRectF& rect)
{
    const double x = rect.x();
    const double w = rect.width();
    const double y0 = rect.y() + 1.5;
    const double y1 = rect.y() + rect.height() - 2.5;
    const bool roundedLeft = typeMask & ButtonTypeMask::RoundedLeft;
    const bool roundedRight = typeMask & ButtonTypeMask::RoundedRight;

    QPainterPath path;
    // A rounded end is inset by 1.5, while a square end reaches the edge of the rectangle so that
    // neighbouring buttons meet.
    const double left = roundedLeft ? x + 1.5 : x;
    double startX = x;
    if (roundedLeft) {
        startX = left + radius;
        path.moveTo(startX, y0);
        path.cubicTo(left, y0, left, y0, left, y0 + radius);
        path.lineTo(left, y1 - radius);
        path.cubicTo(left, y1, left, y1, left + radius, y1);
    } else {
        path.moveTo(x, y1);
    }
    const double usable = roundedLeft ? w - 1.5 : w;
    if (roundedRight) {
        // With both ends rounded and a width of 28 at x = 0, left is 1.5 and usable 26.5, so right
        // is 26.5, the same 1.5 inset as on the left.
        const double right = left + usable - 1.5;
        path.lineTo(right - radius, y1);
        path.cubicTo(right, y1, right, y1, right, y1 - radius);
        path.lineTo(right, y0 + radius);
        path.cubicTo(right, y0, right, y0, right - radius, y0);
    } else {
        path.lineTo(left + usable, y1);
        path.lineTo(left + usable, y0);
    }
    // With a square left end the path stops here without a left side: filling closes it, but the
    // stroke leaves it open, so a joined bar does not get that line from both neighbours.
    path.lineTo(startX, y0);
    return path;
}

void drawButtonBezel(QPainter& painter, const QWidget* view, bool dark, uint64_t typeMask, bool highlighted,
                     bool onAndOff, bool stateOn, const QRectF& rect)
{
    const bool key = isKeyWindow(view);
    const bool on = onAndOff && stateOn;
    const bool contrast = isIncreaseContrast();
    double fill = 1.0;
    double stroke = 0.4;
    if (dark) {
        // Pressed is tested before on, so a button that is both takes the pressed gray.
        fill = highlighted ? (key ? 0.5 : 0.3) : on ? (key ? 0.5 : 0.35) : 0.23;
        stroke = contrast ? 0.67 : 0.4;
    } else if (key) {
        fill = highlighted ? 0.32 : on ? 0.42 : 1.0;
        // In the light appearance the contrast setting changes the outline only while the button
        // is neither pressed nor on.
        stroke = highlighted || on ? 0.42 : contrast ? 0.33 : 0.7;
    } else {
        fill = highlighted ? 0.5 : on ? 0.6 : 1.0;
        stroke = highlighted || on ? 0.6 : contrast ? 0.66 : 0.8;
    }
    const QPainterPath path = buttonBezelPath(typeMask, rect);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!dark && key) {
        // The soft shadow one point below the bezel; none for the stroke.
        QPainterPath shadow = path.translated(0, 1);
        painter.fillPath(shadow, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.3f));
    }
    // Covers the shadow except for the strip that sticks out below.
    painter.fillPath(path, grayOfLevel(fill));
    painter.setPen(QPen(grayOfLevel(stroke), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

QColor buttonIconColor(const QWidget* view, bool dark, bool highlighted, bool enabled)
{
    // Being disabled changes the gray only in an active window; elsewhere the icon is dimmed
    // either way unless highlighted.
    if (isKeyWindow(view)) {
        if (!enabled)
            return grayOfLevel(dark ? 0.4 : 0.7);
        return grayOfLevel(highlighted ? 1.0 : dark ? 0.9 : 0.0);
    }
    return grayOfLevel(highlighted ? 0.95 : dark ? 0.4 : 0.7);
}

void drawButtonIcon(QPainter& painter, uint64_t iconType, uint64_t typeMask, const QWidget* view, bool dark,
                    bool highlighted, bool enabled, bool, const QRectF& rect)
{
    if (iconType != ButtonIconType::Plus && iconType != ButtonIconType::Minus)
        return;
    // The mask is compared whole, so only a button rounded at one end alone is adjusted. That
    // moves the centre by half a point: rounded on the left, a 28 wide frame at 0 goes from 14 to
    // 14.5, which rounds to 15.
    QRectF frame = rect;
    if (typeMask == ButtonTypeMask::RoundedLeft)
        frame.adjust(1, 0, 0, 0);
    else if (typeMask == ButtonTypeMask::RoundedRight)
        frame.adjust(0, 0, -1, 0);
    // On whole pixels, so that a two-pixel stroke stays crisp.
    const QPointF c(std::round(frame.center().x()), std::round(frame.center().y()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(buttonIconColor(view, dark, highlighted, enabled), 2, Qt::SolidLine, Qt::FlatCap));
    // Flat caps add nothing to the ends, so each stroke is exactly 10 long.
    painter.drawLine(QPointF(c.x() - 5, c.y()), QPointF(c.x() + 5, c.y()));
    if (iconType == ButtonIconType::Plus)
        painter.drawLine(QPointF(c.x(), c.y() - 5), QPointF(c.x(), c.y() + 5));
    painter.restore();
}

} // namespace chronoscribe
