/*
 * Lets Space and Return in a text field send the same signal.
 */
#include "controls/spare/SpaceClickLineEdit.h"

#include <QKeyEvent>

namespace chronoscribe {

SpaceClickLineEdit::SpaceClickLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // With a validator set, Return counts only when the text is acceptable.
    connect(this, &QLineEdit::returnPressed, this, &SpaceClickLineEdit::action);
}

void SpaceClickLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        emit action();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace chronoscribe
