#include "controls/LinkButtonPainter.h"

#include "controls/Appearance.h"
#include "controls/BezelButton.h"

#include <QPainter>
#include <QPainterPath>

namespace chronoscribe {

LinkButtonPainter::LinkButtonPainter()
{
    // The base class's flags tell the button how to behave, so they are set before it reads them.
    onAndOff = true;
    bordered = false;
}

QColor LinkButtonPainter::linkColor(bool dark, bool on, bool contrast)
{
    double level = 0;
    if (dark)
        level = on ? (contrast ? 0.56 : 0.75) : 0.35;
    else
        // Off, the light grey all but vanishes on the window: with increased
        // contrast it is dark enough to be seen, and still lighter than on.
        level = on ? (contrast ? 0.27 : 0.35) : (contrast ? 0.5 : 0.75);
    return grayOfLevel(level);
}

void LinkButtonPainter::addLinks(QPainterPath& path, const QPointF& c)
{
    // The links are 9 high with a gap of 2, from 10 above the centre to 10 below it. They lie from
    // 2.5 left to 3.5 right, so their middle is at +0.5.
    path.addRoundedRect(QRectF(c.x() - 2.5, c.y() - 10, 6, 9), 3, 3);
    path.addRoundedRect(QRectF(c.x() - 2.5, c.y() + 1, 6, 9), 3, 3);
}

void LinkButtonPainter::drawWithFrame(QPainter& painter, const QRectF& frame, const BezelButton* view) const
{
    // The appearance is read at drawing time, as the window's shades are.
    const bool dark = isAppDarkAppearance();
    const QPointF c = frame.center();
    // The ring goes down first, so that the links and the bar are painted over it.
    if (view->hasFocus())
        drawFocusRingMaskWithFrame(painter, frame, view);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath links;
    addLinks(links, c);
    const QColor ink = linkColor(dark, view->isChecked(), isIncreaseContrast());
    painter.setPen(QPen(ink, view->isDown() ? 1.6 : 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(links);
    // The links' inner ends are cut by the window's own background.
    painter.fillRect(QRectF(c.x() - 0.5, c.y() - 5, 2, 10), view->palette().color(QPalette::Window));
    // Must follow the background patch, which covers the same place. The pen is still the links'
    // ink, so the bar also thickens on a press.
    painter.drawLine(QPointF(c.x() + 0.5, c.y() - 4), QPointF(c.x() + 0.5, c.y() + 4));
    painter.restore();
}

void LinkButtonPainter::drawFocusRingMaskWithFrame(QPainter& painter, const QRectF& frame,
                                                   const BezelButton* view) const
{
    QPainterPath links;
    addLinks(links, frame.center());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ring = view->palette().color(QPalette::Highlight);
    ring.setAlphaF(0.6f);
    painter.setPen(QPen(ring, 3.5));
    painter.drawPath(links);
    painter.restore();
}

QSize LinkButtonPainter::sizeHint(const BezelButton*) const
{
    // The chain is 20 high, which leaves 3 above and below, enough for the 1.75 that the ring's
    // pen reaches past the outline.
    return {18, 26};
}

} // namespace chronoscribe
