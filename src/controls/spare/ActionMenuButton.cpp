/*
 * Merges the pressed state and the pointer flag into one active value, which
 * ActionMenuButtonPainter turns into a gray. Painting bypasses the base class, so no frame, text
 * or menu arrow of the tool button appears.
 */
#include "controls/spare/ActionMenuButton.h"

#include "controls/Appearance.h"
#include "controls/spare/ActionMenuButtonPainter.h"

#include <QPainter>

namespace chronoscribe {

ActionMenuButton::ActionMenuButton(QWidget* parent) : SpaceClickToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

void ActionMenuButton::setVisible(bool visible)
{
    if (!visible)
        m_mouseEntered = false;
    SpaceClickToolButton::setVisible(visible);
}

double ActionMenuButton::dotGray() const
{
    // Uses the same condition as paintEvent, so that the gray reported is the gray drawn.
    return ActionMenuButtonPainter::dotGray(isDown() || m_mouseEntered, isAppDarkAppearance(), isIncreaseContrast());
}

QSize ActionMenuButton::sizeHint() const
{
    return {24, 20};
}

// Pointer entry counts only in the active window, like the tracking of a key window.
void ActionMenuButton::enterEvent(QEnterEvent* event)
{
    // If the window becomes active with the pointer already inside, the flag stays false until the
    // pointer enters again.
    m_mouseEntered = isActiveWindow();
    update();
    SpaceClickToolButton::enterEvent(event);
}

void ActionMenuButton::leaveEvent(QEvent* event)
{
    m_mouseEntered = false;
    update();
    SpaceClickToolButton::leaveEvent(event);
}

void ActionMenuButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ActionMenuButtonPainter::drawWithFrame(painter, QRectF(rect()), isDown() || m_mouseEntered);
}

} // namespace chronoscribe
