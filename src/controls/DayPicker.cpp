/*
 * Lets a day be picked in three spin boxes, with m_value as the settled day that they mirror.
 * Changes from the boxes and the setters end in show(), which pins the day to the calendar and the
 * range, rewrites the boxes and emits dateValueChanged() only when m_value changes. Dates are
 * turned into days and back in UTC.
 */
#include "controls/DayPicker.h"

#include "controls/ControlAccessibility.h"
#include "controls/DatePicker.h"
#include "datetime/DateFunctions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace chronoscribe {

namespace {
QSpinBox* makeField(int minimum, int maximum, int digits, const QString& name)
{
    // Created without a parent; adding it to the picker's layout gives it one, and with it an
    // owner.
    auto* field = new QSpinBox;
    field->setRange(minimum, maximum);
    field->setAlignment(Qt::AlignRight);
    field->setAccessibleName(name);
    // Wide enough for its digits and arrows.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(digits + 3, u'0')));
    return field;
}
}

DayPicker::DayPicker(QWidget* parent) : QWidget(parent)
{
    m_year = makeField(1, 9999, 4, DatePicker::componentName(DatePicker::Year));
    m_month = makeField(1, 12, 2, DatePicker::componentName(DatePicker::Month));
    m_day = makeField(1, 31, 2, DatePicker::componentName(DatePicker::Day));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_year);
    layout->addWidget(new QLabel(QStringLiteral("-")));
    layout->addWidget(m_month);
    layout->addWidget(new QLabel(QStringLiteral("-")));
    layout->addWidget(m_day);
    layout->addStretch();
    setFocusProxy(m_year);
    for (QSpinBox* field : {m_year, m_month, m_day})
        connect(field, &QSpinBox::valueChanged, this, &DayPicker::fieldChanged);
    show(m_value);
    installControlAccessibility();
}

void DayPicker::setDateName(const QString& name)
{
    setAccessibleName(name);
    m_year->setAccessibleName(DatePicker::fieldName(DatePicker::Year, name));
    m_month->setAccessibleName(DatePicker::fieldName(DatePicker::Month, name));
    m_day->setAccessibleName(DatePicker::fieldName(DatePicker::Day, name));
}

QString DayPicker::shownText() const
{
    return QStringList{m_year->text(), m_month->text(), m_day->text()}.join(QLatin1Char('-'));
}

DayPicker::Day DayPicker::dayOf(const Date& date)
{
    qint64 year = 1, month = 1, day = 1;
    bool bc = false;
    date.getYear(&year, &month, &day, nullptr, nullptr, nullptr, nullptr, &ZoneOffset::gmt(), &bc);
    // Days the boxes cannot hold go to the nearest end: BC dates to 0001-01-01, years past 9999 to
    // 9999-12-31.
    if (bc)
        return {1, 1, 1};
    if (year > 9999)
        return {9999, 12, 31};
    return {int(year), int(month), int(day)};
}

Date DayPicker::dateValue() const
{
    const Day day = m_value;
    return Date::fromFields(day.year, day.month, day.day, ZoneOffset::gmt()).value_or(Date());
}

void DayPicker::setDateValue(const Date& date)
{
    show(dayOf(date));
}

void DayPicker::setMinDate(const Date& date)
{
    m_min = dayOf(date);
    // A minimum past the maximum takes it along, so std::clamp() in show() never gets crossed
    // bounds. Both are stored before the year box changes, since setMinimum() can move its value
    // and so run fieldChanged() at once.
    m_max = std::max(m_max, m_min);
    m_year->setMinimum(m_min.year);
    show(m_value);
}

void DayPicker::setMaxDate(const Date& date)
{
    m_max = dayOf(date);
    m_min = std::min(m_min, m_max);
    m_year->setMaximum(m_max.year);
    show(m_value);
}

DayPicker::Day DayPicker::shownDay() const
{
    return {m_year->value(), m_month->value(), m_day->value()};
}

void DayPicker::show(Day day)
{
    day.year = std::clamp(day.year, 1, 9999);
    day.month = std::clamp(day.month, 1, 12);
    // Needs the year and month already pinned: 2023-2-31 becomes 2023-2-28.
    day.day = std::clamp(day.day, 1, daysInMonth(quint32(day.year), quint32(day.month)));
    // Days compare by year, then month, then day: with a maximum of 2024-7-4, 2024-12-25 becomes
    // 2024-7-4.
    day = std::clamp(day, m_min, m_max);
    m_showing = true;
    {
        const QSignalBlocker blockYear(m_year), blockMonth(m_month), blockDay(m_day);
        m_year->setValue(day.year);
        m_month->setValue(day.month);
        // The maximum goes first: coming from February, a limit of 28 would cut 31 March short.
        m_day->setMaximum(daysInMonth(quint32(day.year), quint32(day.month)));
        m_day->setValue(day.day);
    }
    m_showing = false;
    // The boxes were rewritten even so, which takes back a refused step: at a maximum of 2024-7-4,
    // month 8 returns to 7 with no signal.
    if (day == m_value)
        return;
    // Stored before the signal, so that receivers calling dateValue() get the new day.
    m_value = day;
    emit dateValueChanged();
}

// A field stepped or typed: the day is pinned into its month and the range.
void DayPicker::fieldChanged()
{
    if (!m_showing)
        show(shownDay());
}

} // namespace chronoscribe
