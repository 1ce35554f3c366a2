/*
 * Ties painting and the enabled state to one flag without hiding the widget, so layouts still
 * reserve its space.
 */
#include "controls/spare/HidableButton.h"

namespace chronoscribe {

HidableButton::HidableButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    // The flag is already false; this call is needed to disable the button.
    setDrawing(false);
}

void HidableButton::setDrawing(bool drawing)
{
    m_drawing = drawing;
    setEnabled(drawing);
    update();
}

void HidableButton::paintEvent(QPaintEvent* event)
{
    if (m_drawing)
        QPushButton::paintEvent(event);
}

} // namespace chronoscribe
