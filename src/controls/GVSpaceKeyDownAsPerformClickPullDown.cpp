/*
 * Adds a space key shortcut to a tool button whose menu opens on a plain press.
 */
#include "GVSpaceKeyDownAsPerformClickPullDown.h"

#include <QKeyEvent>

GVSpaceKeyDownAsPerformClickPullDown::GVSpaceKeyDownAsPerformClickPullDown(QWidget* parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
}

void GVSpaceKeyDownAsPerformClickPullDown::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        if (isEnabled())
            setFocus(Qt::OtherFocusReason);
        // Returns only once the menu has closed, so the focus is taken beforehand.
        showMenu();
        return;
    }
    QToolButton::keyPressEvent(event);
}
