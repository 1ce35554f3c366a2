/*
 * Handles the keys of a combo box itself, without calling QComboBox's own key handlers.
 */
#include "controls/spare/SpaceClickComboBox.h"

#include <QKeyEvent>

namespace chronoscribe {

SpaceClickComboBox::SpaceClickComboBox(QWidget* parent) : QComboBox(parent)
{
}

void SpaceClickComboBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        showPopup();
        if (isEnabled())
            setFocus(Qt::OtherFocusReason);
        return;
    }
    // Qt passes an ignored key event on to the parent widget.
    event->ignore();
}

void SpaceClickComboBox::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}

} // namespace chronoscribe
