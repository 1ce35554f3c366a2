#pragma once

#include "datetime/Date.h"

#include <QWidget>

class QSpinBox;

namespace chronoscribe {

// A day picked as year, month and day fields, each with its arrows: the value
// is that day's midnight in UTC. Unlike QDateEdit, whose calendar stops at
// the year 100, every day from 0001-01-01 can be picked; the day field never
// goes past the end of its month, and the whole value stays within the range.
class DayPicker : public QWidget {
    Q_OBJECT
public:
    explicit DayPicker(QWidget* parent = nullptr);

    Date dateValue() const;
    // Any instant picks its day in UTC; a day outside the range is pinned to it.
    void setDateValue(const Date& date);
    void setMinDate(const Date& date);
    void setMaxDate(const Date& date);

    // The name of the day the picker stands for ("From"), for assistive tools:
    // the picker's own name and that of each field ("Year of From").
    void setDateName(const QString& name);
    // The day as the fields show it, "2024-7-4".
    QString shownText() const;

    QSpinBox* yearField() const { return m_year; }
    QSpinBox* monthField() const { return m_month; }
    QSpinBox* dayField() const { return m_day; }

signals:
    void dateValueChanged();

private:
    struct Day {
        int year, month, day;
        auto operator<=>(const Day&) const = default;
    };
    static Day dayOf(const Date& date);
    Day shownDay() const;
    void show(Day day);
    void fieldChanged();

    QSpinBox* m_year;
    QSpinBox* m_month;
    QSpinBox* m_day;
    Day m_min{1, 1, 1};
    Day m_max{9999, 12, 31};
    Day m_value{1, 1, 1};
    bool m_showing = false;
};

} // namespace chronoscribe
