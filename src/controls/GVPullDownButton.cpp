/*
 * Ties a pull-down button to its drawing cell: the setters change the cell and repaint, and
 * painting passes the whole widget area to the cell, with a focus ring on top.
 */
#include "GVPullDownButton.h"

#include "CHSNotificationCenter.h"

#include <QPainter>

GVPullDownButton::GVPullDownButton(QWidget* parent) : GVSpaceKeyDownAsPerformClickPullDown(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(&CHSNotificationCenter::defaultCenter(), &CHSNotificationCenter::appEffectiveAppearanceDidChange, this,
            qOverload<>(&QWidget::update));
}

void GVPullDownButton::setIconType(uint64_t type)
{
    m_cell.iconType = type;
    update();
}

void GVPullDownButton::setTypeMask(uint64_t mask)
{
    m_cell.typeMask = mask;
    update();
}

QSize GVPullDownButton::sizeHint() const
{
    return {44, 24};
}

void GVPullDownButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_cell.drawWithFrame(painter, QRectF(rect()), this);
    if (hasFocus()) {
        QColor ring = palette().color(QPalette::Highlight);
        ring.setAlphaF(0.35f);
        painter.setPen(ring);
        // Multiplies with the colour's alpha, so the highlight covers at 0.35 × 0.5 = 0.175. The
        // cell takes the ring colour from the pen, which must be set first.
        painter.setOpacity(0.5);
        m_cell.drawFocusRingMaskWithFrame(painter, QRectF(rect()));
    }
}
