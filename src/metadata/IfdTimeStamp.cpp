/*
 * Turns the GPS time entry into hour, minute and second, and prints them. fromEntry does the
 * rounding and carrying once; the later steps read the stored fields, with the second's fraction
 * taken from the formatter's text.
 */
#include "metadata/IfdTimeStamp.h"

#include "datetime/NumberFormatter.h"
#include "metadata/SpecialEntries.h"

#include <QStringList>

#include <cmath>

namespace chronoscribe {

// An entry that gpsTimeStamp does not accept counts as 0.0 and so gives a stamp of 00:00:00.00,
// not nullopt.
std::optional<IfdTimeStamp> IfdTimeStamp::fromEntry(const IfdEntry* entry)
{
    if (!entry)
        return std::nullopt;
    // Rounded to the hundredths it is shown with before the split carries,
    // so that 10:05:59.999 reads 10:06:00.00, never 10:05:60.00. At most
    // about 1.5e15 hundredths (2^32 - 1 hours), exact in 64 bits.
    const auto hundredths = uint64_t(std::llround(gpsTimeStamp(*entry) * 100.0));
    // For 10:05:59.999 the 3636000 hundredths make 36360 seconds: hour 10, minute 6, second 0.
    const uint64_t wholeSeconds = hundredths / 100;
    const uint64_t hour = wholeSeconds / 3600;
    const uint64_t minute = (wholeSeconds - hour * 3600) / 60;
    const uint64_t second = wholeSeconds - hour * 3600 - minute * 60;
    IfdTimeStamp stamp;
    stamp.setHour(hour);
    stamp.setMinute(minute);
    stamp.setSecond(float(double(second) + double(hundredths % 100) / 100.0));
    return stamp;
}

std::optional<int64_t> IfdTimeStamp::subSecond() const
{
    const auto seconds = second();
    if (!seconds)
        return std::nullopt;
    // The split relies on the formatter's fixed "." separator: 7.256 becomes "07.26", whose second
    // part is 26.
    const QStringList parts = secondsWithHundredthsFormatter().stringFromNumber(*seconds).split(u'.');
    if (parts.size() != 2)
        return std::nullopt;
    bool ok = false;
    const int64_t hundredths = parts[1].toLongLong(&ok);
    return ok ? std::optional(hundredths) : std::nullopt;
}

QString IfdTimeStamp::stringValue() const
{
    const auto seconds = second();
    const auto wholeSecond = seconds ? uint64_t(std::trunc(*seconds)) : 0;
    // Precision 2 pads with zeros and cuts nothing, so an hour of 100 prints in full.
    return QString::asprintf("%.2llu:%.2llu:%.2llu.%.2lld", (unsigned long long)hour().value_or(0),
                             (unsigned long long)minute().value_or(0), (unsigned long long)wholeSecond,
                             (long long)subSecond().value_or(0));
}

} // namespace chronoscribe
