#pragma once

#include "datetime/Date.h"
#include "metadata/DateTarget.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace chronoscribe {

// The interval of a change: six signed amounts, added in this order. A
// backward change negates all six before use.
struct DateValues {
    int32_t years = 0;
    int32_t months = 0;
    int32_t days = 0;
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;

    bool isZero() const { return !years && !months && !days && !hours && !minutes && !seconds; }
    DateValues negated() const { return {-years, -months, -days, -hours, -minutes, -seconds}; }
    bool operator==(const DateValues&) const = default;
};

// The date shifted by the interval in GMT; it may lie outside the legal range.
std::optional<Date> shiftedDate(const Date& date, const DateValues& values);

// The interval in the journal's words, as the command line's shift takes it:
// "0:0:0 1:3:20".
QString intervalWords(const DateValues& values);

// The date-time string shifted by the interval, or a null string when the
// string is null, is no date, or the result leaves the years 1 to 9999.
QString shiftedDateTimeString(const QString& string, const DateValues& values);

// The fixed date-time of "Set Time" from the six fields read as year, month,
// day, hour, minute and second: "YYYY:MM:DD HH:MM:SS", or a null string when
// they are no date-time of the years 1 to 9999 (30 February, hour 24 ...).
QString fixedDateTimeString(const DateValues& fields);

// A fixed date-time for each date, read as "Set Time" reads its six fields;
// none leaves that date as it is.
using DateFields = std::array<std::optional<DateValues>, Dates::Count>;

enum class PasteResult {
    Refused,   // a value is no date-time of the years 1 to 9999: nothing changes
    Unchanged, // no targeted date the photos have would change
    Changed,   // one undo step recorded
};

} // namespace chronoscribe
