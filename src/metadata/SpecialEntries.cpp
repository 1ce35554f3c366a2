/*
 * Decodes GPS coordinates and the GPS time from their three rationals, and holds the number
 * formatters that go with them. Both decoders check directory and tag first, then weigh the
 * components into one number; splitDecimalDegrees takes decimal degrees apart again. The
 * formatters are built once per thread and then only read.
 */
#include "metadata/SpecialEntries.h"

#include "datetime/NumberFormatter.h"

#include <QString>

#include <cmath>
#include <optional>

namespace chronoscribe {

namespace {
// Numerator / denominator of the index-th rational, or nothing for a zero
// denominator (units the entry does not hold read as 0).
std::optional<double> rationalAt(const IfdEntry& entry, uint64_t index)
{
    const uint32_t denominator = entry.unsignedIntAtIndex(2 * index + 1);
    if (denominator == 0)
        return std::nullopt;
    return double(entry.unsignedIntAtIndex(2 * index)) / denominator;
}

bool isCoordinate(const IfdEntry& entry)
{
    const uint16_t tag = entry.ifdTag();
    return entry.ifdID() == Ifd::GPS
        && (tag == GpsTag::Latitude || tag == GpsTag::Longitude || tag == GpsTag::DestLatitude
            || tag == GpsTag::DestLongitude);
}

// Each component is weighed on its own, so one that is left out adds nothing and the others still
// count: 48/1, 51/1 and 2952/100 give 48 + 0.85 + 0.0082 = 48.8582 degrees.
double sumOfComponents(const IfdEntry& entry, const double (&scale)[3])
{
    double total = 0.0;
    for (uint64_t i = 0; i < 3; ++i) {
        if (const auto component = rationalAt(entry, i))
            total += *component * scale[i];
    }
    return total;
}
}

// The result is never negative: the hemisphere stands in the reference tags, which are not read
// here.
double gpsDegree(const IfdEntry& entry)
{
    if (!isCoordinate(entry))
        return 0.0;
    return sumOfComponents(entry, {1.0, 1.0 / 60.0, 1.0 / 3600.0});
}

double gpsTimeStamp(const IfdEntry& entry)
{
    if (entry.ifdID() != Ifd::GPS || entry.ifdTag() != GpsTag::TimeStamp || entry.dataCount() != 3)
        return 0.0;
    return sumOfComponents(entry, {3600.0, 60.0, 1.0});
}

SplitDegrees splitDecimalDegrees(double degrees, int fractionDigits)
{
    SplitDegrees split;
    // The negated test also catches NaN, which gives zeros just as zero and negative input do.
    if (!(degrees > 0.0))
        return split;
    const double wholeDegrees = std::trunc(degrees);
    const double minutes = (degrees - wholeDegrees) * 60.0;
    const double wholeMinutes = std::trunc(minutes);
    const double scale = std::pow(10.0, fractionDigits);
    // Rounding comes before the carry tests because it can itself produce 60.
    split.seconds = std::round((minutes - wholeMinutes) * 60.0 * scale) / scale;
    split.degrees = uint64_t(wholeDegrees);
    split.minutes = uint64_t(wholeMinutes);
    // The seconds carry first because they can bring the minutes to 60: 10.9999999999 splits into
    // 10, 59 and 59.99999964, which rounds to 60 and becomes 10, 60, 0 and then 11, 0, 0.
    if (split.seconds >= 60.0) {
        split.seconds -= 60.0;
        ++split.minutes;
    }
    if (split.minutes >= 60) {
        split.minutes -= 60;
        ++split.degrees;
    }
    return split;
}

const NumberFormatter& wholeDegreesFormatter()
{
    // The lambda runs on a thread's first call; later calls on that thread return the same const
    // object.
    thread_local const NumberFormatter shared = [] {
        NumberFormatter formatter = NumberFormatter::unlocalizedFormatter();
        formatter.setAllowsFloats(false);
        formatter.setMinimum(0);
        formatter.setMaximum(4294967295.0);
        formatter.setUsesGroupingSeparator(false);
        return formatter;
    }();
    return shared;
}

const NumberFormatter& coordinateSecondsFormatter()
{
    thread_local const NumberFormatter shared = [] {
        NumberFormatter base = NumberFormatter::unlocalizedFormatter();
        base.setPositivePattern(QStringLiteral("0.0000000000"));
        base.setNegativePattern(QStringLiteral("-0.0000000000"));
        base.setAllowsFloats(true);
        base.setDecimalSeparator(QStringLiteral("."));
        NumberFormatter formatter(base);
        formatter.setFormat(QStringLiteral("0.00"));
        formatter.setMinimum(0.0);
        // 59.99 is the largest value below 60 that two decimals can show.
        formatter.setMaximum(59.99);
        return formatter;
    }();
    return shared;
}

const NumberFormatter& twoDigitsFormatter()
{
    thread_local const NumberFormatter shared = [] {
        NumberFormatter formatter = NumberFormatter::unlocalizedFormatter();
        formatter.setFormat(QStringLiteral("00"));
        return formatter;
    }();
    return shared;
}

const NumberFormatter& secondsWithHundredthsFormatter()
{
    thread_local const NumberFormatter shared = [] {
        NumberFormatter formatter = NumberFormatter::unlocalizedFormatter();
        // IfdTimeStamp::subSecond splits the text at this ".", so the separator must not follow
        // the locale.
        formatter.setDecimalSeparator(QStringLiteral("."));
        formatter.setFormat(QStringLiteral("00.00"));
        return formatter;
    }();
    return shared;
}

} // namespace chronoscribe
