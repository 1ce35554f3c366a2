/*
 * Holds one picture, takes on its size and paints just the exposed pixels.
 */
#include "PreviewPictureWidget.h"

#include <QPaintEvent>
#include <QPainter>

namespace chronoscribe {

PreviewPictureWidget::PreviewPictureWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PreviewPictureWidget::setImage(QImage image)
{
    m_image = std::move(image);
    // PreviewScrollArea turns off widget resizing, so the widget must size itself for the scroll
    // ranges to fit.
    resize(m_image.isNull() ? QSize(0, 0) : m_image.size());
    updateGeometry();
    update();
}

QSize PreviewPictureWidget::sizeHint() const
{
    return m_image.isNull() ? QSize(0, 0) : m_image.size();
}

void PreviewPictureWidget::paintEvent(QPaintEvent* event)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    // Widget and picture share coordinates, so one rectangle is both source and target.
    const QRect exposed = event->rect() & m_image.rect();
    painter.drawImage(exposed.topLeft(), m_image, exposed);
}

} // namespace chronoscribe
