/*
 * Applies the six fields of a DateValues in two ways: as signed amounts added to a date, or as the
 * parts of one fixed date-time. The functions keep no state, and those that make date text report
 * failure as a null string, which callers have to test for.
 */
#include "changes/DateValues.h"

#include "datetime/DateFunctions.h"
#include "datetime/SharedFormats.h"

namespace chronoscribe {

std::optional<Date> shiftedDate(const Date& date, const DateValues& values)
{
    return date.dateByAddingWithYears(values.years, values.months, values.days, values.hours, values.minutes,
                                      values.seconds);
}

QString shiftedDateTimeString(const QString& string, const DateValues& values)
{
    if (string.isNull())
        return {};
    const auto date = Date::fromText(string);
    if (!date)
        return {};
    bool bc = false;
    const auto shifted = date->dateByAddingWithYears(values.years, values.months, values.days, values.hours,
                                                     values.minutes, values.seconds, &bc);
    // Before the year 1 the text would show the year of era, a plausible but
    // wrong date; after 9999 the shared formatter gives no text.
    if (!shifted || bc)
        return {};
    return SharedFormats::stringFromDate(*shifted);
}

QString fixedDateTimeString(const DateValues& f)
{
    // The month is tested before daysInMonth is called, so that call sees only months 1 to 12. The
    // fields 2023, 2, 29 fail on the day, while 2024, 2, 29 pass.
    const bool valid = f.years >= 1 && f.years <= 9999 && f.months >= 1 && f.months <= 12 && f.days >= 1
        && f.days <= daysInMonth(quint32(f.years), quint32(f.months)) && f.hours >= 0 && f.hours <= 23 && f.minutes >= 0
        && f.minutes <= 59 && f.seconds >= 0 && f.seconds <= 59;
    if (!valid)
        return {};
    // No field is negative after the test above, so the casts keep the values and the text is
    // always 19 characters.
    return QString::asprintf("%.4u:%.2u:%.2u %.2u:%.2u:%.2u", unsigned(f.years), unsigned(f.months), unsigned(f.days),
                             unsigned(f.hours), unsigned(f.minutes), unsigned(f.seconds));
}

QString intervalWords(const DateValues& values)
{
    return QStringLiteral("%1:%2:%3 %4:%5:%6")
        .arg(values.years)
        .arg(values.months)
        .arg(values.days)
        .arg(values.hours)
        .arg(values.minutes)
        .arg(values.seconds);
}

} // namespace chronoscribe
