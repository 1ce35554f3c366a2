/*
 * Writes an interval as words for its non-zero years, months and days, followed by the time,
 * joined by spaces.
 */
#include "presentation/IntervalTexts.h"

#include "changes/DateValues.h"

#include <QCoreApplication>
#include <QStringList>

namespace chronoscribe {

namespace {
QString counted(const char* text, int amount)
{
    return QCoreApplication::translate("chronoscribe::IntervalTexts", text, nullptr, amount);
}
}

QString IntervalTexts::amounts(const DateValues& values)
{
    QStringList parts;
    if (values.years)
        parts << counted(QT_TRANSLATE_N_NOOP("chronoscribe::IntervalTexts", "%n year(s)"), std::abs(values.years));
    if (values.months)
        parts << counted(QT_TRANSLATE_N_NOOP("chronoscribe::IntervalTexts", "%n month(s)"), std::abs(values.months));
    if (values.days)
        parts << counted(QT_TRANSLATE_N_NOOP("chronoscribe::IntervalTexts", "%n day(s)"), std::abs(values.days));
    // The parts are summed before the sign is dropped, so 1 hour and -30 minutes give 1800
    // seconds, or 0:30:00. The 64-bit sum keeps large hours from overflowing.
    const qint64 seconds = std::abs(qint64(values.hours) * 3600 + qint64(values.minutes) * 60 + values.seconds);
    // An interval of nothing reads 0:00:00 instead of an empty text.
    if (seconds || parts.isEmpty())
        parts << QStringLiteral("%1:%2:%3")
                     .arg(seconds / 3600)
                     .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                     .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return parts.join(QLatin1Char(' '));
}

} // namespace chronoscribe
