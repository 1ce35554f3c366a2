/*
 * Clicking never leads to the mixed state: checked and mixed both become unchecked, and unchecked
 * becomes checked, so only code can set it.
 */
#include "LRKMixedButton.h"

LRKMixedButton::LRKMixedButton(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    setTristate(true);
}

Qt::CheckState LRKMixedButton::nextState(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked:
    case Qt::PartiallyChecked:
        return Qt::Unchecked;
    case Qt::Unchecked:
        return Qt::Checked;
    }
    return state;
}

void LRKMixedButton::nextCheckState()
{
    setCheckState(nextState(checkState()));
}
