/*
 * Replaces the three-state click cycle of QCheckBox with a two-state one, so clicks never lead to
 * the mixed state.
 */
#include "controls/spare/MixedCheckBox.h"

namespace chronoscribe {

MixedCheckBox::MixedCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    setTristate(true);
}

Qt::CheckState MixedCheckBox::nextState(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked:
    case Qt::PartiallyChecked:
        return Qt::Unchecked;
    case Qt::Unchecked:
        return Qt::Checked;
    }
    // Reached only with a value outside the three states.
    return state;
}

void MixedCheckBox::nextCheckState()
{
    setCheckState(nextState(checkState()));
}

} // namespace chronoscribe
