/*
 * Draws a pull-down button in three layers: the bezel, then the triangle, then the icon. The
 * pressed, enabled and dark states are read from the view at each drawing, so the view must not be
 * null. The icon is either one of the shared drawn types or, for the image-and-title type, the
 * icon of the menu's first action.
 */
#include "GVPullDownButtonCell.h"

#include "GVAddition.h"
#include "GVButtonDrawing.h"

#include <QMenu>
#include <QPainter>
#include <QToolButton>

void GVPullDownButtonCell::drawWithFrame(QPainter& painter, const QRectF& frame, const QToolButton* view) const
{
    drawInteriorWithFrame(painter, frame, view);
    pDrawDownTriangle(painter, frame, view);
    pDrawIcon(painter, frame, view);
}

void GVPullDownButtonCell::drawFocusRingMaskWithFrame(QPainter& painter, const QRectF& frame) const
{
    // The fill colour is that of the painter's current pen, so the caller chooses it before the
    // call.
    painter.fillPath(ButtonBezelPath(typeMask, frame), painter.pen().color());
}

QRectF GVPullDownButtonCell::triangleRect(const QRectF& frame)
{
    // A strip 15 wide at the right edge: in a frame 44 wide at x 0 it runs from 29 to 44.
    // pDrawIcon keeps drawn icons out of it.
    return {frame.x() + frame.width() - 15.0, frame.y(), 15.0, frame.height()};
}

// The pull-down has no on state of its own: its bezel is always the off one.
void GVPullDownButtonCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const QToolButton* view) const
{
    DrawButtonBezel(painter, view, isDarkMode(view), typeMask, view->isDown(), false, false, frame);
}

// Widgets draw with y growing downwards, the only orientation the triangle
// is meant for.
void GVPullDownButtonCell::pDrawDownTriangle(QPainter& painter, const QRectF& frame, const QToolButton* view) const
{
    // In a 44 by 24 frame the centre is (33, 12), which gives a triangle from 30 to 36 across and
    // from 10 down to 14.
    const double cx = frame.x() + 0.75 * frame.width();
    const double cy = frame.y() + frame.height() / 2.0;
    QPainterPath triangle;
    triangle.moveTo(cx - 3.0, cy - 2.0);
    triangle.lineTo(cx + 3.0, cy - 2.0);
    triangle.lineTo(cx, cy + 2.0);
    triangle.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(triangle, ButtonIconColor(view, isDarkMode(view), view->isDown(), view->isEnabled()));
    painter.restore();
}

void GVPullDownButtonCell::pDrawIcon(QPainter& painter, const QRectF& frame, const QToolButton* view) const
{
    const bool dark = isDarkMode(view);
    if (iconType != GVButtonIconType::ImageAndTitle) {
        QRectF narrowed = frame;
        narrowed.setWidth(frame.width() - triangleRect(frame).width());
        DrawButtonIcon(painter, iconType, typeMask, view, dark, view->isDown(), view->isEnabled(), false, narrowed);
        return;
    }
    const QMenu* menu = view->menu();
    // The tests run in this order because first() needs a list that is not empty.
    if (!menu || menu->actions().isEmpty() || menu->actions().first()->icon().isNull())
        return;
    const QIcon icon = menu->actions().first()->icon();
    // The actual size can be smaller than 16 by 16 but not larger, so the centring below uses it:
    // a 16 high icon in a 24 high frame starts 4 down.
    const QSize size = icon.actualSize(QSize(16, 16));
    const QPixmap image = icon.pixmap(size, view->devicePixelRatioF());
    const bool active = view->isActiveWindow() && view->isEnabled();
    painter.save();
    // The icon is dimmed in an inactive window as well as on a disabled button.
    painter.setOpacity(active ? 1.0 : 0.3);
    painter.drawPixmap(QPointF(frame.x() + 10.0, frame.y() + (frame.height() - size.height()) / 2.0), image);
    painter.restore();
}
