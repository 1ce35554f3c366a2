#pragma once

#include "datetime/Date.h"
#include "datetime/NumberFormatter.h"

#include <QString>

#include <optional>

namespace chronoscribe {

// The values every window and the change engine share: the formats of the
// interval amounts, the TIFF date texts and the legal range of dates. Each is
// made once, by whichever thread asks first, and never changes afterwards.
class SharedFormats {
public:
    // Whole numbers from 0 to 9999 (years), 99999 (months, hours, minutes,
    // seconds) and 3652058 (days: 0001-01-01 to 9999-12-31).
    static const NumberFormatter& yearFormat();
    static const NumberFormatter& monthFormat();
    static const NumberFormatter& dayFormat();
    // The largest amount an interval format takes, as the interval fields bound themselves.
    static qint64 maximumAmount(const NumberFormatter& format);

    // "yyyy:MM:dd HH:mm:ss" in UTC with ASCII digits and the Gregorian
    // calendar whatever the user's locale: the TIFF text of a date, empty for
    // a year beyond 4 digits, and its strict reading.
    static QString stringFromDate(const Date& date);
    static std::optional<Date> dateFromString(const QString& text);

    // 0001-01-01 00:00:00 UTC and 9999-12-31 23:59:59 UTC, both legal.
    static Date miniDate();
    static Date maxDate();
    static bool isLegalDate(const Date& date);

private:
    static NumberFormatter intervalFormat(double maximum);
};

} // namespace chronoscribe
