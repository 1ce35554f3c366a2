/*
 * Converts between wall-clock texts, counts of seconds and the fields of a DateValues. Two texts
 * become instants through utcSecondsOfLocal and their difference is a signed count, which
 * intervalOfSeconds and elapsedText split by magnitude before putting the sign back.
 */
#include "changes/ElapsedInterval.h"

#include "datetime/Date.h"

#include <cmath>
#include <limits>

namespace chronoscribe {

std::optional<DateValues> intervalOfSeconds(qint64 seconds)
{
    const qint64 sign = seconds < 0 ? -1 : 1;
    // The magnitude as unsigned, so that the most negative total has one.
    const quint64 magnitude = seconds < 0 ? quint64(0) - quint64(seconds) : quint64(seconds);
    const quint64 days = magnitude / 86400;
    if (days > quint64(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    DateValues values;
    // Every field carries the sign, so secondsOfInterval adds them up to the same total again:
    // -3661 gives -1 hour, -1 minute and -1 second.
    values.days = int32_t(sign * qint64(days));
    values.hours = int32_t(sign * qint64(magnitude / 3600 % 24));
    values.minutes = int32_t(sign * qint64(magnitude / 60 % 60));
    values.seconds = int32_t(sign * qint64(magnitude % 60));
    return values;
}

std::optional<qint64> secondsOfInterval(const DateValues& interval)
{
    if (interval.years || interval.months)
        return std::nullopt;
    // Widened before multiplying, because 24856 days are already more seconds than 32 bits hold.
    return qint64(interval.days) * 86400 + qint64(interval.hours) * 3600 + qint64(interval.minutes) * 60
        + interval.seconds;
}

std::optional<qint64> utcSecondsOfLocal(const QString& local, int secondsEast)
{
    const std::optional<Date> date = Date::fromTiffText(local);
    if (!date)
        return std::nullopt;
    // Before 1970 the milliseconds are negative, and floor takes -500 to second -1 where a cast
    // alone would give 0.
    return qint64(std::floor(date->millis() / 1000.0)) - secondsEast;
}

std::optional<qint64> secondsBetween(const QString& from, const QString& to)
{
    // Any common offset cancels out in the difference, so 0 serves for both.
    const std::optional<qint64> start = utcSecondsOfLocal(from, 0);
    const std::optional<qint64> end = utcSecondsOfLocal(to, 0);
    if (!start || !end)
        return std::nullopt;
    return *end - *start;
}

QString elapsedText(qint64 seconds)
{
    const quint64 magnitude = seconds < 0 ? quint64(0) - quint64(seconds) : quint64(seconds);
    return QStringLiteral("%1%2:%3:%4")
        .arg(QLatin1Char(seconds < 0 ? '-' : '+'))
        .arg(magnitude / 3600)
        .arg(magnitude / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

} // namespace chronoscribe
