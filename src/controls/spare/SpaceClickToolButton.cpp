/*
 * Opens a tool button's menu on Space; other keys and repeats of a held Space go to QToolButton.
 */
#include "controls/spare/SpaceClickToolButton.h"

#include <QKeyEvent>

namespace chronoscribe {

SpaceClickToolButton::SpaceClickToolButton(QWidget* parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
}

void SpaceClickToolButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        if (isEnabled())
            setFocus(Qt::OtherFocusReason);
        // Blocks until the menu closes, so focus is set before.
        showMenu();
        return;
    }
    QToolButton::keyPressEvent(event);
}

} // namespace chronoscribe
