#include "ui/preview/PreviewOverlayLabel.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace chronoscribe {

namespace {
// Room for the rounded ends of the label's background.
constexpr int horizontalPadding = 4;
constexpr int labelHeight = 18;
}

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
    // A large font needs more than the usual height.
    resize(width() + horizontalPadding, std::max(labelHeight, fontMetrics().height() + 2));
}

void PreviewOverlayLabel::paintEvent(QPaintEvent* event)
{
    QPainterPath plate;
    plate.addRoundedRect(QRectF(rect()).adjusted(1.0, 1.0, -1.0, -1.0), 5.0, 5.0);
    {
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
