/*
 * Leaves its drawing to a PullDownButtonPainter, whose settings it changes and then repaints. The
 * focus ring is a translucent layer over the finished button.
 */
#include "controls/spare/PullDownButton.h"

#include <QPainter>

namespace chronoscribe {

PullDownButton::PullDownButton(QWidget* parent) : SpaceClickToolButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void PullDownButton::setIconType(uint64_t type)
{
    m_cell.iconType = type;
    update();
}

void PullDownButton::setTypeMask(uint64_t mask)
{
    m_cell.typeMask = mask;
    update();
}

QSize PullDownButton::sizeHint() const
{
    return {44, 24};
}

void PullDownButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_cell.drawWithFrame(painter, QRectF(rect()), this);
    if (hasFocus()) {
        QColor ring = palette().color(QPalette::Highlight);
        ring.setAlphaF(0.35f);
        // The mask is filled in the pen's colour, so the ring colour goes into the pen. Alpha 0.35
        // and opacity 0.5 multiply to 0.175.
        painter.setPen(ring);
        painter.setOpacity(0.5);
        m_cell.drawFocusRingMaskWithFrame(painter, QRectF(rect()));
    }
}

} // namespace chronoscribe
