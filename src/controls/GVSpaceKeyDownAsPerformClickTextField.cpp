/*
 * Return and space both lead to action, but Return does so only when a validator or input mask
 * accepts the text, while space skips that check.
 */
#include "GVSpaceKeyDownAsPerformClickTextField.h"

#include <QKeyEvent>

GVSpaceKeyDownAsPerformClickTextField::GVSpaceKeyDownAsPerformClickTextField(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::returnPressed, this, &GVSpaceKeyDownAsPerformClickTextField::action);
}

void GVSpaceKeyDownAsPerformClickTextField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        emit action();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
