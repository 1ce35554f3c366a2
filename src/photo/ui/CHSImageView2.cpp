/*
 * Paints an image unscaled in a widget that takes on the image's size, so that a surrounding
 * scroll area can move over it.
 */
#include "CHSImageView2.h"

#include <QPaintEvent>
#include <QPainter>

CHSImageView2::CHSImageView2(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CHSImageView2::setImage(QImage image)
{
    m_image = std::move(image);
    resize(m_image.isNull() ? QSize(0, 0) : m_image.size());
    updateGeometry();
    update();
}

QSize CHSImageView2::sizeHint() const
{
    return m_image.isNull() ? QSize(0, 0) : m_image.size();
}

void CHSImageView2::paintEvent(QPaintEvent* event)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    // Source and target share coordinates; clipping to the image keeps the source rectangle inside
    // it.
    const QRect exposed = event->rect() & m_image.rect();
    painter.drawImage(exposed.topLeft(), m_image, exposed);
}
