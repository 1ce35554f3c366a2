/*
 * Paints two icons from shapes and takes a third from the application's style, each on the first
 * request. The drawing functions give their coordinates as fractions of the pixmap's side, so one
 * function serves all four list sizes. Each accessor keeps its icon in a local static, so palette
 * colours are read once and a later palette change does not recolour it. The first call needs an
 * existing QApplication.
 */
#include "controls/SymbolIcons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStyle>

namespace chronoscribe {

namespace {
QPixmap checkmarkPixmap(int size, const QColor& fill)
{
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents; without this, the corners around the circle could show
    // garbage.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // At size 32 the inset is 1.92, which leaves a circle 28.16 wide.
    const qreal inset = size * 0.06;
    painter.drawEllipse(QRectF(inset, inset, size - 2 * inset, size - 2 * inset));
    QPainterPath check;
    check.moveTo(size * 0.28, size * 0.52);
    check.lineTo(size * 0.44, size * 0.68);
    check.lineTo(size * 0.73, size * 0.36);
    painter.setPen(QPen(Qt::white, size * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A path is filled as if it were closed, so with the brush still set the open check mark would
    // also get a filled triangle.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(check);
    return pixmap;
}

// The shackle is the upper half of a ring standing on the body.
QPixmap lockPixmap(int size, const QColor& colour)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = size * 0.11;
    painter.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF ring(size * 0.30, size * 0.10, size * 0.40, size * 0.50);
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock, so 0 to
    // 2880 is the upper half.
    painter.drawArc(ring, 0, 180 * 16);
    // The ring's centre lies at 0.35 of the size. The legs run from there to 0.48, past the body's
    // top edge at 0.45, so no gap shows.
    painter.drawLine(QPointF(ring.left(), ring.center().y()), QPointF(ring.left(), size * 0.48));
    painter.drawLine(QPointF(ring.right(), ring.center().y()), QPointF(ring.right(), size * 0.48));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(size * 0.18, size * 0.45, size * 0.64, size * 0.47), size * 0.08, size * 0.08);
    return pixmap;
}

// Drawn at each size the list's rows take, so that no size is scaled.
QIcon iconAtListSizes(QPixmap (*draw)(int size, const QColor& colour), const QColor& colour)
{
    QIcon made;
    for (int size : {16, 24, 32, 48})
        made.addPixmap(draw(size, colour));
    return made;
}
}

const QIcon& checkmarkCircleFillImage()
{
    static const QIcon icon = iconAtListSizes(checkmarkPixmap, QApplication::palette().color(QPalette::Highlight));
    return icon;
}

const QIcon& lockImage()
{
    static const QIcon icon = iconAtListSizes(lockPixmap, QApplication::palette().color(QPalette::Text));
    return icon;
}

const QIcon& cautionImage()
{
    static const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    return icon;
}

} // namespace chronoscribe
