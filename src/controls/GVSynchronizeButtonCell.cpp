/*
 * Draws a toggle as two upright rounded links with a short bar between them. The drawing order
 * matters: focus ring, links, a patch of background that opens the links' inner ends, and last the
 * bar. The ring and the links share one path builder, so they stay aligned.
 */
#include "GVSynchronizeButtonCell.h"

#include "GVAddition.h"
#include "GVButton.h"

#include <QPainter>
#include <QPainterPath>

GVSynchronizeButtonCell::GVSynchronizeButtonCell()
{
    // This flag makes the owning button checkable, and the checked state picks the ink.
    onAndOff = true;
    bordered = false;
}

QColor GVSynchronizeButtonCell::linkColor(bool dark, bool on, bool contrast)
{
    double level = 0;
    // Contrast counts only in the on state: in the light appearance on is 0.35, or 0.27 with
    // contrast, and off is 0.75 either way.
    if (dark)
        level = on ? (contrast ? 0.56 : 0.75) : 0.35;
    else
        level = on ? (contrast ? 0.27 : 0.35) : 0.75;
    return QColor::fromRgbF(float(level), float(level), float(level));
}

void GVSynchronizeButtonCell::pAddLinks(QPainterPath& path, const QPointF& c)
{
    // Around a centre of (9, 13) the links reach from 6.5 to 12.5 across, one from 3 to 12 down
    // and the other from 14 to 23.
    path.addRoundedRect(QRectF(c.x() - 2.5, c.y() - 10, 6, 9), 3, 3);
    path.addRoundedRect(QRectF(c.x() - 2.5, c.y() + 1, 6, 9), 3, 3);
}

void GVSynchronizeButtonCell::drawWithFrame(QPainter& painter, const QRectF& frame, const GVButton* view) const
{
    // The appearance is read at drawing time, as the window's shades are.
    const bool dark = IsAppDarkAppearance();
    const QPointF c = frame.center();
    if (view->hasFocus())
        drawFocusRingMaskWithFrame(painter, frame, view);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath links;
    pAddLinks(links, c);
    const QColor ink = linkColor(dark, view->isChecked(), IsIncreaseContrast());
    painter.setPen(QPen(ink, view->isDown() ? 1.6 : 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(links);
    // The links' inner ends are cut by the window's own background.
    painter.fillRect(QRectF(c.x() - 0.5, c.y() - 5, 2, 10), view->palette().color(QPalette::Window));
    // Drawn after the patch, which would otherwise erase it, and at the links' own middle, half a
    // pixel right of the centre.
    painter.drawLine(QPointF(c.x() + 0.5, c.y() - 4), QPointF(c.x() + 0.5, c.y() + 4));
    painter.restore();
}

void GVSynchronizeButtonCell::drawFocusRingMaskWithFrame(QPainter& painter, const QRectF& frame,
                                                         const GVButton* view) const
{
    QPainterPath links;
    pAddLinks(links, frame.center());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ring = view->palette().color(QPalette::Highlight);
    ring.setAlphaF(0.6f);
    // Wider than the 1.2 or 1.6 of the links' pen, so the ring shows on both sides of their
    // outline.
    painter.setPen(QPen(ring, 3.5));
    painter.drawPath(links);
    painter.restore();
}

QSize GVSynchronizeButtonCell::sizeHint(const GVButton*) const
{
    return {18, 26};
}
