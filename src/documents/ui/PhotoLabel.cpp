/*
 * Shows its content centred and emits clicked() when the left button goes down, not when it is
 * released.
 */
#include "PhotoLabel.h"

#include <QMouseEvent>

namespace chronoscribe {

PhotoLabel::PhotoLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void PhotoLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

} // namespace chronoscribe
