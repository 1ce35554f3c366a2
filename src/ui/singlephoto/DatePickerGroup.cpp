/*
 * Draws a thin bracket from the positions its child widgets have at paint time, so nothing has to
 * be stored when the layout moves them. The pickers and the button are set from outside and held
 * by pointers that turn null when a widget is deleted.
 */
#include "ui/singlephoto/DatePickerGroup.h"

#include "controls/Appearance.h"
#include "controls/DatePicker.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>

namespace chronoscribe {

DatePickerGroup::DatePickerGroup(QWidget* parent) : QWidget(parent)
{
}

QColor DatePickerGroup::bracketColor(bool dark, bool contrast)
{
    const double level = contrast ? (dark ? 0.56 : 0.27) : 0.45;
    return grayOfLevel(level);
}

QRect DatePickerGroup::frameOf(const QWidget* view) const
{
    if (!view)
        return {};
    // mapTo() requires this group to be an ancestor of the view, directly or further up.
    return QRect(view->mapTo(this, QPoint(0, 0)), view->size());
}

QPainterPath DatePickerGroup::bracketPath() const
{
    const QRect link = frameOf(m_syncDateTimes);
    const QRect first = frameOf(m_originalDateTimePicker);
    const QRect last = frameOf(m_dateTimePicker);
    const double xc = link.x() + link.width() / 2.0;
    const double yb = link.y() + link.height() / 2.0;
    const double yo = first.y() + first.height() / 2.0;
    const double yd = last.y() + last.height() / 2.0;
    // The half point centres the one-point line on a column of pixels when xc is whole: a button
    // at x 100 and 20 wide gives xc 110 and a line at 110.5.
    const double x = xc + 0.5;
    // From each picker's middle to the right, then towards the link, ending
    // 14.5 points short of its middle (y grows downwards here).
    QPainterPath path;
    path.moveTo(xc - 10, yo);
    path.lineTo(x, yo);
    path.moveTo(x, yo);
    path.lineTo(x, yb - 14.5);
    path.moveTo(xc - 10, yd);
    path.lineTo(x, yd);
    path.moveTo(x, yd);
    path.lineTo(x, yb + 14.5);
    return path;
}

void DatePickerGroup::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Without the link button there is nothing to join, so no bracket is drawn.
    if (!m_syncDateTimes)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(bracketColor(isDarkMode(this), isIncreaseContrast()), 1));
    painter.drawPath(bracketPath());
}

} // namespace chronoscribe
