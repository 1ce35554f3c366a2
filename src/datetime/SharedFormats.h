#pragma once

#include "datetime/Date.h"
#include "datetime/NumberFormatter.h"

#include <QString>

#include <optional>

namespace chronoscribe {

// The values every window and the change engine share: the formats of the
// interval amounts, the TIFF date texts and the legal range of dates, made
// on first use and never changed afterwards. The formats are one per thread
// (see NumberFormatter); the dates are plain values made once.
namespace SharedFormats {
// Whole numbers from 0 to 9999 (years), 99999 (months, hours, minutes,
// seconds) and 3652058 (days: 0001-01-01 to 9999-12-31).
const NumberFormatter& yearFormat();
const NumberFormatter& monthFormat();
const NumberFormatter& dayFormat();
// The largest amount an interval format takes, as the interval fields bound themselves.
qint64 maximumAmount(const NumberFormatter& format);

// "yyyy:MM:dd HH:mm:ss" in UTC with ASCII digits and the Gregorian
// calendar whatever the user's locale: the TIFF text of a date, empty for
// a year beyond 4 digits, and its strict reading.
QString stringFromDate(const Date& date);
std::optional<Date> dateFromString(const QString& text);

// 0001-01-01 00:00:00 UTC and 9999-12-31 23:59:59 UTC, both legal.
Date miniDate();
Date maxDate();
bool isLegalDate(const Date& date);

} // namespace SharedFormats

} // namespace chronoscribe
