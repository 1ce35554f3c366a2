/*
 * Paints a flat menu button that is highlighted while it is held down or while the pointer counts
 * as inside it. The enter and leave events keep that pointer flag and ask for a repaint, and the
 * drawing itself is left to static functions of the cell.
 */
#include "GVActionPopUpButton.h"

#include "GVActionPopUpButtonCell.h"
#include "GVAddition.h"

#include <QPainter>

GVActionPopUpButton::GVActionPopUpButton(QWidget* parent) : GVSpaceKeyDownAsPerformClickPullDown(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

void GVActionPopUpButton::setVisible(bool visible)
{
    // A button hidden under the pointer must not come back still highlighted.
    if (!visible)
        m_mouseEntered = false;
    GVSpaceKeyDownAsPerformClickPullDown::setVisible(visible);
}

double GVActionPopUpButton::dotGray() const
{
    // The highlight condition is the same as in paintEvent; change both together.
    return GVActionPopUpButtonCell::dotGray(isDown() || m_mouseEntered, IsAppDarkAppearance(), IsIncreaseContrast());
}

QSize GVActionPopUpButton::sizeHint() const
{
    return {24, 20};
}

// Pointer entry counts only in the active window, like the tracking of a key window.
void GVActionPopUpButton::enterEvent(QEnterEvent* event)
{
    m_mouseEntered = isActiveWindow();
    update();
    GVSpaceKeyDownAsPerformClickPullDown::enterEvent(event);
}

void GVActionPopUpButton::leaveEvent(QEvent* event)
{
    m_mouseEntered = false;
    update();
    GVSpaceKeyDownAsPerformClickPullDown::leaveEvent(event);
}

void GVActionPopUpButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    GVActionPopUpButtonCell::drawWithFrame(painter, QRectF(rect()), isDown() || m_mouseEntered);
}
