/*
 * A label that paints a translucent rounded plate under its text and an outline over it, and takes
 * a fixed height when sized to its text.
 */
#include "PreviewOverlayLabel.h"

#include <QPainter>
#include <QPainterPath>

namespace chronoscribe {

PreviewOverlayLabel::PreviewOverlayLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(false);
    // Clicks and drags reach the picture below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PreviewOverlayLabel::sizeToFit()
{
    adjustSize();
    resize(width() + 4, 18);
}

void PreviewOverlayLabel::paintEvent(QPaintEvent* event)
{
    QPainterPath plate;
    plate.addRoundedRect(QRectF(rect()).adjusted(1.0, 1.0, -1.0, -1.0), 5.0, 5.0);
    {
        // This painter must end before QLabel::paintEvent opens its own, since a widget takes only
        // one active painter at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(plate, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.5f));
    }
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(plate, QPen(QColor::fromRgbF(0.6f, 0.6f, 0.6f, 0.5f), 1.0));
}

} // namespace chronoscribe
