/*
 * Builds the row from checkable buttons whose group ids are their positions, so the exclusive
 * group is the only record of the selection. Mouse clicks reach activated through the group's
 * signal, while the keyboard paths emit it themselves. setSelectedSegment changes the selection
 * without emitting it.
 */
#include "controls/spare/SegmentedControl.h"

#include "controls/BezelButton.h"
#include "controls/ButtonDrawing.h"

#include <QHBoxLayout>
#include <QKeyEvent>

namespace chronoscribe {

SegmentedControl::SegmentedControl(QWidget* parent) : QWidget(parent), m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_group.setExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(&m_group, &QButtonGroup::idClicked, this, &SegmentedControl::activated);
}

int SegmentedControl::addSegment(const QString& title)
{
    auto* button = new BezelButton;
    button->setTitle(title);
    button->setOnAndOff(true);
    button->setRadioStyle(true);
    // The control takes the focus as a whole, not segment by segment.
    button->setFocusPolicy(Qt::NoFocus);
    // Taken before the button joins the group, while the count still equals the new position.
    const int index = segmentCount();
    m_group.addButton(button, index);
    m_layout->addWidget(button);
    updateTypeMasks();
    // Gives the control a selection from its first segment on; the exclusive group then keeps one
    // checked.
    if (index == 0)
        button->setChecked(true);
    return index;
}

void SegmentedControl::updateTypeMasks()
{
    // A new segment takes over the right end, so all masks are set again. Three segments get left,
    // none and right; a single one gets both.
    const int count = segmentCount();
    for (int i = 0; i < count; ++i) {
        uint64_t mask = 0;
        if (i == 0)
            mask |= ButtonTypeMask::RoundedLeft;
        if (i == count - 1)
            mask |= ButtonTypeMask::RoundedRight;
        segment(i)->setTypeMask(mask);
    }
}

BezelButton* SegmentedControl::segment(int index) const
{
    // Only addSegment fills the group, so each button in it is a BezelButton. An unknown index
    // gives null.
    return static_cast<BezelButton*>(m_group.button(index));
}

void SegmentedControl::setSelectedSegment(int index)
{
    if (BezelButton* button = segment(index))
        button->setChecked(true);
}

void SegmentedControl::performClick()
{
    // The selected id is -1 while there are no segments.
    if (isEnabled() && selectedSegment() >= 0)
        emit activated(selectedSegment());
}

void SegmentedControl::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // Holding the key down clicks once.
        if (!event->isAutoRepeat())
            performClick();
        if (isEnabled())
            setFocus(Qt::OtherFocusReason);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // The selection stops at the ends: from 2 of three segments, Right gives 3 and is dropped.
        // An empty control goes from -1 to 0, which fails the count test.
        const int next = selectedSegment() + (event->key() == Qt::Key_Right ? 1 : -1);
        if (next >= 0 && next < segmentCount()) {
            setSelectedSegment(next);
            // Checking a button from code does not raise the group's click signal, so it is
            // emitted here.
            emit activated(next);
        }
        return;
    }
    default:
        QWidget::keyPressEvent(event);
    }
}

void SegmentedControl::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

} // namespace chronoscribe
