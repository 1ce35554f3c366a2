/*
 * Supplies shared icons, each made on first use and then kept for the life of the program. The
 * check mark is painted in code; the caution sign comes from the application's style.
 */
#include "GVSymbolImages.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStyle>

namespace {
QPixmap checkmarkPixmap(int size, const QColor& fill)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // At size 16 the inset is 0.96, which leaves a circle 14.08 across, clear of the pixmap's
    // edge.
    const qreal inset = size * 0.06;
    painter.drawEllipse(QRectF(inset, inset, size - 2 * inset, size - 2 * inset));
    QPainterPath check;
    check.moveTo(size * 0.28, size * 0.52);
    check.lineTo(size * 0.44, size * 0.68);
    check.lineTo(size * 0.73, size * 0.36);
    painter.setPen(QPen(Qt::white, size * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(check);
    return pixmap;
}
}

const QIcon& checkmarkCircleFillImage()
{
    // The highlight colour is read once, at the first call, so the QApplication must exist by then
    // and later palette changes don't recolour the icon.
    static const QIcon icon = [] {
        QIcon made;
        const QColor fill = QApplication::palette().color(QPalette::Highlight);
        for (int size : {16, 24, 32, 48})
            made.addPixmap(checkmarkPixmap(size, fill));
        return made;
    }();
    return icon;
}

const QIcon& cautionImage()
{
    static const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    return icon;
}
