/*
 * Shows a centred picture and emits clicked() on a left press, without awaiting the release.
 */
#include "CHSImageView.h"

#include <QMouseEvent>

CHSImageView::CHSImageView(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void CHSImageView::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
