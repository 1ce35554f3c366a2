#pragma once

#include "changes/DateValues.h"

#include <QString>

#include <optional>

// Intervals of elapsed time in the change engine's six fields. Clock errors
// are lengths of time, not calendar steps, so they never use years or
// months: a month is 28 to 31 days long, and "+1 month" would move photos of
// January and of February by different times. Days are exact, as the engine
// shifts in GMT.

namespace chronoscribe {

// The interval of that many seconds: days, hours, minutes and seconds, all of
// the sign of the total (-90061 s is -1 day -1 h -1 min -1 s). nullopt when
// the days do not fit the engine's 32-bit field.
std::optional<DateValues> intervalOfSeconds(qint64 seconds);

// The seconds of an interval without years and months; nullopt for one with.
std::optional<qint64> secondsOfInterval(const DateValues& interval);

// The seconds from one "YYYY:MM:DD HH:MM:SS" to another, both read as wall
// clock times of one and the same zone; nullopt when either is no such text.
std::optional<qint64> secondsBetween(const QString& from, const QString& to);

// "+1:03:59", "-49:00:00": the signed hours, minutes and seconds of an
// elapsed time, as reports show a clock error or an interval.
QString elapsedText(qint64 seconds);

// The UTC instant of a wall-clock text read with an offset east of GMT, in
// seconds since 1970; nullopt when the text is no date-time.
std::optional<qint64> utcSecondsOfLocal(const QString& local, int secondsEast);

} // namespace chronoscribe
