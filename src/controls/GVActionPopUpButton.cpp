#include "GVActionPopUpButton.h"

#include "GVActionPopUpButtonCell.h"
#include "GVAddition.h"

#include <QKeyEvent>
#include <QPainter>

GVActionPopUpButton::GVActionPopUpButton(QWidget* parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

void GVActionPopUpButton::setVisible(bool visible)
{
    if (!visible)
        m_mouseEntered = false;
    QToolButton::setVisible(visible);
}

double GVActionPopUpButton::dotGray() const
{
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
    QToolButton::enterEvent(event);
}

void GVActionPopUpButton::leaveEvent(QEvent* event)
{
    m_mouseEntered = false;
    update();
    QToolButton::leaveEvent(event);
}

void GVActionPopUpButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    GVActionPopUpButtonCell::drawWithFrame(painter, QRectF(rect()), isDown() || m_mouseEntered);
}

void GVActionPopUpButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        if (isEnabled())
            setFocus(Qt::OtherFocusReason);
        showMenu();
        return;
    }
    QToolButton::keyPressEvent(event);
}
