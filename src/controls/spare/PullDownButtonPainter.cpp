/*
 * Paints the button in layers: the bezel first, because later layers go on top of it, then the
 * triangle and the icon. Each layer reads the pressed, enabled and dark state from the widget as
 * it draws, so nothing has to be kept in step. The menu is consulted only when the icon is to come
 * from its first item.
 */
#include "controls/spare/PullDownButtonPainter.h"

#include "controls/Appearance.h"
#include "controls/ButtonDrawing.h"

#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace chronoscribe {

void PullDownButtonPainter::drawWithFrame(QPainter& painter, const QRectF& frame, const QToolButton* view) const
{
    drawInteriorWithFrame(painter, frame, view);
    drawDownTriangle(painter, frame, view);
    drawIcon(painter, frame, view);
}

void PullDownButtonPainter::drawFocusRingMaskWithFrame(QPainter& painter, const QRectF& frame) const
{
    // The caller picks the colour through the painter's pen; the brush plays no part.
    painter.fillPath(buttonBezelPath(typeMask, frame), painter.pen().color());
}

QRectF PullDownButtonPainter::triangleRect(const QRectF& frame)
{
    // For a frame 44 wide at x 0, this is the strip from 29 to 44. It reserves room beside a
    // built-in icon and does not position the triangle.
    return {frame.x() + frame.width() - 15.0, frame.y(), 15.0, frame.height()};
}

// The pull-down has no on state of its own: its bezel is always the off one.
void PullDownButtonPainter::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QToolButton* view) const
{
    drawButtonBezel(painter, view, isDarkMode(view), typeMask, view->isDown(), false, false, frame);
}

// Widgets draw with y growing downwards, the only orientation the triangle
// is meant for.
void PullDownButtonPainter::drawDownTriangle(QPainter& painter, const QRectF& frame, const QToolButton* view) const
{
    // A 44 by 24 frame at the origin gives the centre (33, 12) and the corners (30, 10), (36, 10)
    // and (33, 14).
    const double cx = frame.x() + 0.75 * frame.width();
    const double cy = frame.y() + frame.height() / 2.0;
    QPainterPath triangle;
    triangle.moveTo(cx - 3.0, cy - 2.0);
    triangle.lineTo(cx + 3.0, cy - 2.0);
    triangle.lineTo(cx, cy + 2.0);
    triangle.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(triangle, buttonIconColor(view, isDarkMode(view), view->isDown(), view->isEnabled()));
    painter.restore();
}

void PullDownButtonPainter::drawIcon(QPainter& painter, const QRectF& frame, const QToolButton* view) const
{
    const bool dark = isDarkMode(view);
    if (iconType != ButtonIconType::ImageAndTitle) {
        QRectF narrowed = frame;
        // Of a width of 44, the built-in icon gets the left 29, clear of the triangle that starts
        // at 30.
        narrowed.setWidth(frame.width() - triangleRect(frame).width());
        drawButtonIcon(painter, iconType, typeMask, view, dark, view->isDown(), view->isEnabled(), false, narrowed);
        return;
    }
    const QMenu* menu = view->menu();
    // Each test guards the next one. Without a menu, an action or an icon, only the bezel and
    // triangle are drawn.
    if (!menu || menu->actions().isEmpty() || menu->actions().first()->icon().isNull())
        return;
    const QIcon icon = menu->actions().first()->icon();
    const QSize size = icon.actualSize(QSize(16, 16));
    // The size stays in logical units while the pixel ratio asks for enough pixels on dense
    // screens.
    const QPixmap image = icon.pixmap(size, view->devicePixelRatioF());
    // The image is also dimmed while another window is active.
    const bool active = view->isActiveWindow() && view->isEnabled();
    painter.save();
    painter.setOpacity(active ? 1.0 : 0.3);
    // An image 16 high in a frame 24 high starts 4 below the top.
    painter.drawPixmap(QPointF(frame.x() + 10.0, frame.y() + (frame.height() - size.height()) / 2.0), image);
    painter.restore();
}

} // namespace chronoscribe
