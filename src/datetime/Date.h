#pragma once

#include "datetime/ZoneOffset.h"

#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace chronoscribe {

// An absolute instant: milliseconds since 1970-01-01 00:00:00 UTC, as ICU counts them, with
// the fraction of a millisecond kept in the double. It holds no zone; every
// split into calendar components names the zone it uses.
//
// All calendar work goes through a proleptic Gregorian calendar with the eras
// BC (0) and AD (1): the Gregorian rules run back past 1582, so the calendar
// agrees with daysInMonth for every year and 0001-01-01 to 9999-12-31 is
// 3652058 days. Construction is lenient (month 13 is January of the next
// year, 30 February is in March), and a signed year -n means n BC.
//
// Every operation may run on any thread.
class Date {
public:
    constexpr Date() = default;
    constexpr explicit Date(double millis) : m_millis(millis) {}

    constexpr double millis() const { return m_millis; }

    constexpr bool operator==(const Date&) const = default;
    constexpr auto operator<=>(const Date&) const = default;

    // Reads the date-time texts that users and files write ("2021:07:04
    // 09:30:05", "2021-07-04T09:30:05.123+09:00", "2021/7/4 9:30" ...);
    // a text without zone is taken as GMT. nullopt when the text is no date.
    static std::optional<Date> fromText(const QString& text);

    // Validates and normalizes a date-time text into its pieces: ymd
    // ("2021-07-04", "-0044-03-15", or only the leading parts given), hms
    // ("09", "09:30", "09:30:05"), subsec (1 to 3 raw digits) and timeZone
    // ("Z", "+09:00", "+05:21:10"). Pieces the text lacks come back empty.
    // allowedYMDH accepts an hour without minutes. Outs may be nullptr and
    // are written only on success.
    static bool getDateTimeStrings(const QString& text, QString* ymd, QString* hms, QString* subsec, QString* timeZone,
                                   bool allowedYMDH);

    // Lenient construction; a negative year is that many years BC. nullopt
    // when a component does not fit in 32 bits or the date lies beyond a
    // million years, where the calendar's arithmetic would overflow.
    static std::optional<Date> fromFields(qint64 y, qint64 m, qint64 d, qint64 hour, qint64 minute, qint64 second,
                                          const ZoneOffset& zone);
    static std::optional<Date> fromFields(qint64 y, qint64 m, qint64 d, qint64 hour, qint64 minute, qint64 second,
                                          qint64 nanosecond, const ZoneOffset& zone);
    // Midnight of that day. The year is given as it stands, without era: 0
    // and negative years count back from AD 1 (0 is 1 BC, -1 is 2 BC).
    static std::optional<Date> fromFields(qint64 y, qint64 m, qint64 d, const ZoneOffset& zone);

    // Splits into components; every out may be nullptr. The year written is
    // the year of era (always positive). The forms without zone use the
    // system's default zone; a nullptr zone means the same. dayOfTheWeek is
    // 1 (Sunday) to 7 (Saturday); bc is true for a date in era BC.
    void getYear(qint64* year, qint64* month, qint64* day, qint64* dayOfTheWeek) const;
    void getYear(qint64* year, qint64* month, qint64* day, qint64* dayOfTheWeek, qint64* hour, qint64* minute,
                 qint64* second) const;
    void getYear(qint64* year, qint64* month, qint64* day, qint64* dayOfTheWeek, qint64* hour, qint64* minute,
                 qint64* second, const ZoneOffset* zone, bool* bc) const;
    void getYear(qint64* year, qint64* month, qint64* day, qint64* dayOfTheWeek, qint64* hour, qint64* minute,
                 qint64* second, qint64* nanosecond, const ZoneOffset* zone, bool* bc) const;

    // One component in the system's default zone; the year is the year of era.
    qint64 year() const;
    qint64 month() const;
    qint64 day() const;
    qint64 hour() const;
    qint64 minute() const;
    qint64 second() const;

    // Shifts by an interval in GMT, years first, then months (a day that the
    // month reached lacks becomes its last day: 31 January + 1 month is the
    // end of February), then days, hours, minutes and seconds. nullopt when
    // this date has no 4-digit year or an amount does not fit in 32 bits.
    // The result may lie outside the years 1 to 9999; bc reports era BC.
    std::optional<Date> dateByAddingWithYears(qint64 years, qint64 months, qint64 days, qint64 hours, qint64 minutes,
                                              qint64 seconds, bool* bc = nullptr) const;

    // The 19-character TIFF text in GMT, or an empty string for a year that
    // does not fit in four digits. ASCII digits and the Gregorian calendar,
    // whatever the user's locale.
    QString tiffString() const;
    // Strict reading of exactly "YYYY:MM:DD HH:MM:SS" in GMT: no other length,
    // no out-of-range field, no year 0.
    static std::optional<Date> fromTiffText(const QString& text);
    // A date text whose year, month or day is 0, such as the
    // "0000:00:00 00:00:00" that cameras whose clock was never set write: it
    // marks a date that is not known, and counts as no date at all. The
    // first three numbers of the text are the year, month and day.
    static bool isUnsetDateTimeString(const QString& text);

private:
    double m_millis = 0;
};

} // namespace chronoscribe
