/*
 * Makes a label act like a button: a left press, or Space or Return without modifiers while it has
 * the focus, emits clicked.
 */
#include "ui/singlephoto/PhotoLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace chronoscribe {

PhotoLabel::PhotoLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
}

void PhotoLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    // Emitted on the press, without waiting for the release.
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void PhotoLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (event->modifiers() == Qt::NoModifier
        && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        emit clicked();
        // The key is used up here; passed to QLabel it could travel on to the parent and set off
        // something there as well.
        return;
    }
    QLabel::keyPressEvent(event);
}

// Reached with Tab like any control, it shows the focus as the style does.
void PhotoLabel::paintEvent(QPaintEvent* event)
{
    // The label is drawn first, so the focus frame lies on top of the picture.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

} // namespace chronoscribe
