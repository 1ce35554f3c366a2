/*
 * Builds a row of joined buttons of which one at a time is checked. An exclusive button group
 * holds the choice, and each button's id in it is the segment's index. A click on a button, a
 * space press and an arrow key all end in the activated signal, while setSelectedSegment changes
 * the choice silently. The control holds the keyboard focus itself and handles the keys for its
 * segments.
 */
#include "GVSpaceKeyDownAsPerformClickSegmentedControl.h"

#include "GVButton.h"
#include "GVButtonDrawing.h"

#include <QHBoxLayout>
#include <QKeyEvent>

GVSpaceKeyDownAsPerformClickSegmentedControl::GVSpaceKeyDownAsPerformClickSegmentedControl(QWidget* parent)
    : QWidget(parent), m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_group.setExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    // idClicked comes from clicks and not from setChecked, so the key handler has to emit
    // activated itself.
    connect(&m_group, &QButtonGroup::idClicked, this, &GVSpaceKeyDownAsPerformClickSegmentedControl::activated);
}

int GVSpaceKeyDownAsPerformClickSegmentedControl::addSegment(const QString& title)
{
    auto* button = new GVButton;
    button->setTitle(title);
    button->setOnAndOff(true);
    button->setRadioStyle(true);
    // The control takes the focus as a whole, not segment by segment.
    button->setFocusPolicy(Qt::NoFocus);
    // Read before the button joins the group, and then used as its id, which segment() looks up.
    const int index = segmentCount();
    m_group.addButton(button, index);
    m_layout->addWidget(button);
    // All masks are set again, because the segment that was last until now must lose its rounded
    // right end.
    pUpdateTypeMasks();
    if (index == 0)
        button->setChecked(true);
    return index;
}

void GVSpaceKeyDownAsPerformClickSegmentedControl::pUpdateTypeMasks()
{
    const int count = segmentCount();
    for (int i = 0; i < count; ++i) {
        // Of three segments the first is rounded on the left, the middle one not at all and the
        // last on the right; a single segment gets both ends.
        uint64_t mask = 0;
        if (i == 0)
            mask |= GVButtonTypeMask::RoundedLeft;
        if (i == count - 1)
            mask |= GVButtonTypeMask::RoundedRight;
        segment(i)->setTypeMask(mask);
    }
}

GVButton* GVSpaceKeyDownAsPerformClickSegmentedControl::segment(int index) const
{
    // The cast relies on addSegment putting nothing but GVButton objects in the group. An unknown
    // index gives null, which setSelectedSegment ignores.
    return static_cast<GVButton*>(m_group.button(index));
}

void GVSpaceKeyDownAsPerformClickSegmentedControl::setSelectedSegment(int index)
{
    if (GVButton* button = segment(index))
        button->setChecked(true);
}

void GVSpaceKeyDownAsPerformClickSegmentedControl::performClick()
{
    if (isEnabled() && selectedSegment() >= 0)
        emit activated(selectedSegment());
}

void GVSpaceKeyDownAsPerformClickSegmentedControl::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            performClick();
        if (isEnabled())
            setFocus(Qt::OtherFocusReason);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int next = selectedSegment() + (event->key() == Qt::Key_Right ? 1 : -1);
        // The arrows stop at the ends: Right on the last segment neither moves nor emits.
        if (next >= 0 && next < segmentCount()) {
            setSelectedSegment(next);
            emit activated(next);
        }
        return;
    }
    default:
        QWidget::keyPressEvent(event);
    }
}

void GVSpaceKeyDownAsPerformClickSegmentedControl::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}
