/*
 * Hiding only skips the painting and disables the button; the widget itself stays visible to Qt,
 * which is why the layout keeps its place.
 */
#include "LRKHidableButtonCell.h"

LRKHidableButtonCell::LRKHidableButtonCell(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setDrawing(false);
}

void LRKHidableButtonCell::setDrawing(bool drawing)
{
    m_drawing = drawing;
    setEnabled(drawing);
    update();
}

void LRKHidableButtonCell::paintEvent(QPaintEvent* event)
{
    if (m_drawing)
        QPushButton::paintEvent(event);
}
