/*
 * Chooses the spacing of the axis ticks, places and labels them, and lists the nights in a range.
 * ticks picks one step from the zoom and applies it to each visible segment that TimeScale
 * reports, so folded gaps get no ticks. All segments append to one list, which lets a segment see
 * the last tick of the one before it. Times are wall clock readings counted as if in UTC.
 */
#include "timeline/TimeAxis.h"

#include <QDateTime>
#include <QTimeZone>

#include <array>
#include <cmath>

namespace chronoscribe {

namespace {
constexpr qint64 day = 86400;
// Both tables must stay in ascending order, as stepFor takes the first entry that is large enough.
constexpr std::array<qint64, 20> secondSteps = {1,    2,    5,    10,   15,    30,    60,    120,   300,  600,
                                                900,  1800, 3600, 7200, 10800, 21600, 43200, day, 2 * day, 7 * day};
constexpr std::array<int, 13> monthSteps = {1, 3, 6, 12, 24, 60, 120, 240, 600, 1200, 2400, 6000, 12000};

// UTC has no daylight saving shifts, so every day is exactly 86400 seconds and the day arithmetic
// here holds.
QDateTime wallClock(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

// Rounds down also for times before 1970, where plain division rounds towards zero: -1 second
// falls on day -1, not day 0. Expects a positive b.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// The locale's short time with seconds: "h:mm:ss AP", "HH:mm:ss".
QString timeWithSeconds(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("ss")))
        format.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    return format;
}
}

TimeAxis::Step TimeAxis::stepFor(double secondsPerPixel, double minPixels)
{
    // At 60 seconds per pixel and 90 pixels this is 5400 seconds, so the step is 7200. Months are
    // compared at an average of 30.4 days; beyond the last step, the longest one is used.
    const double least = secondsPerPixel * minPixels;
    for (const qint64 step : secondSteps)
        if (double(step) >= least)
            return {step, 0};
    for (const int months : monthSteps)
        if (months * 30.4 * day >= least)
            return {0, months};
    return {0, monthSteps.back()};
}

QString TimeAxis::label(qint64 seconds, const Step& step, bool major, const QLocale& locale)
{
    const QDateTime at = wallClock(seconds);
    if (step.months >= 12)
        return QString::number(at.date().year());
    if (step.months > 0)
        return locale.toString(at.date(), major ? QStringLiteral("MMM yyyy") : QStringLiteral("MMM"));
    const QString date = locale.toString(at.date(), QLocale::ShortFormat);
    // Midnight is left out of a major label, since the date alone says it.
    if (step.seconds >= day || (major && at.time() == QTime(0, 0)))
        return date;
    const QString time = locale.toString(at.time(), step.seconds < 60 ? timeWithSeconds(locale)
                                                                        : locale.timeFormat(QLocale::ShortFormat));
    return major ? date + QLatin1Char(' ') + time : time;
}

void TimeAxis::addTicks(const TimeScale::Segment& segment, const Step& step, const QLocale& locale,
                        const TimeScale& scale, std::vector<Tick>* ticks)
{
    // Rounding inwards keeps the ticks within the segment.
    const qint64 from = qint64(std::ceil(segment.fromSeconds)), to = qint64(std::floor(segment.toSeconds));
    if (step.seconds > 0) {
        // Begins at the first multiple of the step not before from: with from 3601 and a step of
        // 3600, that is 7200.
        for (qint64 t = floorDiv(from + step.seconds - 1, step.seconds) * step.seconds; t <= to; t += step.seconds) {
            // A tick of a new day names it: at midnight, or the first after a fold.
            const bool major = step.seconds < day &&
                (ticks->empty() || floorDiv(ticks->back().seconds, day) != floorDiv(t, day));
            ticks->push_back({t, scale.xOf(double(t)), label(t, step, major, locale), major});
        }
        return;
    }
    const QDate first = wallClock(from).date();
    const int months = step.months;
    // Months are counted from year 0 and rounded up to a multiple of the step: March 2024 with a
    // step of 3 starts at April 2024.
    int index = first.year() * 12 + first.month() - 1;
    index = int(floorDiv(index + months - 1, months)) * months;
    for (;; index += months) {
        const QDate date(int(floorDiv(index, 12)), index - int(floorDiv(index, 12)) * 12 + 1, 1);
        if (!date.isValid()) // the year 0, which the calendar has not
            continue;
        const qint64 t = QDateTime(date, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
        if (t > to)
            break;
        // When the segment begins in mid-month, the first candidate can lie before it.
        if (t < from)
            continue;
        const bool major = months < 12 && date.month() == 1;
        ticks->push_back({t, scale.xOf(double(t)), label(t, step, major, locale), major});
    }
}

std::vector<TimeAxis::Tick> TimeAxis::ticks(const TimeScale& scale, double width, const QLocale& locale,
                                            double minPixels)
{
    const Step step = stepFor(scale.secondsPerPixel(), minPixels);
    std::vector<Tick> ticks;
    for (const TimeScale::Segment& segment : scale.visibleSegments(width))
        addTicks(segment, step, locale, scale, &ticks);
    return ticks;
}

std::vector<std::pair<qint64, qint64>> TimeAxis::nights(qint64 from, qint64 to)
{
    std::vector<std::pair<qint64, qint64>> nights;
    // Starts a day early because the night that began the evening before may still cover from: for
    // from 0, it runs from -14400 to 21600.
    const qint64 firstDay = floorDiv(from, day) - 1;
    for (qint64 d = firstDay; d * day <= to; ++d) {
        const qint64 begins = d * day + nightStartsHour * 3600, ends = (d + 1) * day + nightEndsHour * 3600;
        // The last day's night may begin only after to, hence the check at both ends; a night that
        // merely touches the range counts.
        if (ends >= from && begins <= to)
            nights.push_back({begins, ends});
    }
    return nights;
}

} // namespace chronoscribe
