#pragma once

#include <QString>

namespace chronoscribe {

struct DateValues;

namespace IntervalTexts {

// The amounts of an interval as a user reads them: years, months and days
// in words, the time as hours, minutes and seconds ("2 days 1:03:20"); the
// time is left out when it is none. Hours, minutes and seconds add up as
// the shift adds them, so 90 minutes read 1:30:00. Amounts without sign.
QString amounts(const DateValues& values);

} // namespace IntervalTexts

} // namespace chronoscribe
