/*
 * Opens the list on space and passes every other key to the parent, so arrows and typed letters
 * don't change the choice while the list is closed.
 */
#include "GVSpaceKeyDownAsPerformClickPopUp.h"

#include <QKeyEvent>

GVSpaceKeyDownAsPerformClickPopUp::GVSpaceKeyDownAsPerformClickPopUp(QWidget* parent) : QComboBox(parent) {}

void GVSpaceKeyDownAsPerformClickPopUp::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        showPopup();
        if (isEnabled())
            setFocus(Qt::OtherFocusReason);
        return;
    }
    event->ignore();
}

void GVSpaceKeyDownAsPerformClickPopUp::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}
