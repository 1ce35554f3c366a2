/*
 * Handles both halves of a space key stroke itself, so the press-and-release logic of QPushButton
 * never sees them. Opacity below 1.0 is applied by a graphics effect, and the focus policy is set
 * again with each change of opacity.
 */
#include "controls/spare/SpaceClickButton.h"

#include <QGraphicsOpacityEffect>
#include <QKeyEvent>

namespace chronoscribe {

// The base class is built first, so its initial focus policy can be remembered here and restored
// when the button stops being fully transparent.
SpaceClickButton::SpaceClickButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent), m_focusPolicy(focusPolicy())
{
}

void SpaceClickButton::setAlphaValue(qreal alpha)
{
    m_alpha = alpha;
    if (alpha >= 1.0) {
        // Removing the effect also deletes it, so a later fade creates a new one.
        setGraphicsEffect(nullptr);
    } else {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
        if (!effect) {
            effect = new QGraphicsOpacityEffect(this);
            setGraphicsEffect(effect);
        }
        effect->setOpacity(alpha);
    }
    setFocusPolicy(acceptsFirstResponder() ? m_focusPolicy : Qt::NoFocus);
}

bool SpaceClickButton::acceptsFirstResponder() const
{
    return m_alpha > 0.0;
}

void SpaceClickButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat())
            click();
        // Comes after the click, so it has the last word if a click handler moves the focus.
        if (m_firstResponderAfterClick)
            setFocus(Qt::OtherFocusReason);
        return;
    }
    QPushButton::keyPressEvent(event);
}

void SpaceClickButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

} // namespace chronoscribe
