/*
 * Converts GPS entries to plain numbers and supplies the formatters for such values. GPSDegree and
 * GPSTimeStamp check the entry's IFD and tag, then add up its first three rationals, each with its
 * own weights. SplitDecimalDegrees goes the other way, from decimal degrees to whole degrees,
 * whole minutes and rounded seconds. The formatters are built on first use and then shared as
 * const objects.
 */
#include "GVSpecialEntries.h"

#include "GVNumberFormatter.h"

#include <QString>

#include <cmath>
#include <optional>

namespace {
// Numerator / denominator of the index-th rational, or nothing for a zero
// denominator (units the entry does not hold read as 0).
std::optional<double> rationalAt(const GVIFDEntry& entry, uint64_t index)
{
    // A rational takes two 32-bit units, numerator first, so index 2 reads units 4 and 5.
    const uint32_t denominator = entry.unsignedIntAtIndex(2 * index + 1);
    if (denominator == 0)
        return std::nullopt;
    return double(entry.unsignedIntAtIndex(2 * index)) / denominator;
}

bool isCoordinate(const GVIFDEntry& entry)
{
    const uint16_t tag = entry.ifdTag();
    return entry.ifdID() == GVIFD::GPS
        && (tag == GVGPSTag::Latitude || tag == GVGPSTag::Longitude || tag == GVGPSTag::DestLatitude
            || tag == GVGPSTag::DestLongitude);
}

// A component with a zero denominator adds nothing: 48/1, 30/1, 0/0 with the degree weights still
// gives 48.5.
double sumOfComponents(const GVIFDEntry& entry, const double (&scale)[3])
{
    double total = 0.0;
    for (uint64_t i = 0; i < 3; ++i) {
        if (const auto component = rationalAt(entry, i))
            total += *component * scale[i];
    }
    return total;
}
}

double GPSDegree(const GVIFDEntry& entry)
{
    // The units are unsigned, so the result is never negative, and the hemisphere is not part of
    // it. An entry of another kind gives 0, the same as a real coordinate of 0.
    if (!isCoordinate(entry))
        return 0.0;
    return sumOfComponents(entry, {1.0, 1.0 / 60.0, 1.0 / 3600.0});
}

double GPSTimeStamp(const GVIFDEntry& entry)
{
    // A result of 0 can mean midnight as well as an entry that is not a GPS time of three
    // components.
    if (entry.ifdID() != GVIFD::GPS || entry.ifdTag() != GVGPSTag::TimeStamp || entry.dataCount() != 3)
        return 0.0;
    return sumOfComponents(entry, {3600.0, 60.0, 1.0});
}

GVSplitDegrees SplitDecimalDegrees(double degrees, int fractionDigits)
{
    GVSplitDegrees split;
    // The negated test also catches NaN, which would fail a plain degrees <= 0 check and reach the
    // integer casts.
    if (!(degrees > 0.0))
        return split;
    const double wholeDegrees = std::trunc(degrees);
    const double minutes = (degrees - wholeDegrees) * 60.0;
    const double wholeMinutes = std::trunc(minutes);
    const double scale = std::pow(10.0, fractionDigits);
    // With 2 fraction digits, 48.8583 leaves 51.498 minutes, so 51 whole minutes and 29.88
    // seconds.
    split.seconds = std::round((minutes - wholeMinutes) * 60.0 * scale) / scale;
    split.degrees = uint64_t(wholeDegrees);
    split.minutes = uint64_t(wholeMinutes);
    // Rounding can lift the seconds to 60, so they carry first and the minutes after them:
    // 2.99999999 with 2 digits becomes 2, 59, 60.00, then 2, 60, 0 and finally 3, 0, 0.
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

const GVNumberFormatter& wholeDegreesFormatter()
{
    static const GVNumberFormatter shared = [] {
        GVNumberFormatter formatter = GVNumberFormatter::unlocalizedFormatter();
        formatter.setAllowsFloats(false);
        formatter.setMinimum(0);
        formatter.setMaximum(4294967295.0);
        formatter.setUsesGroupingSeparator(false);
        return formatter;
    }();
    return shared;
}

const GVNumberFormatter& coordinateSecondsFormatter()
{
    static const GVNumberFormatter shared = [] {
        GVNumberFormatter base = GVNumberFormatter::unlocalizedFormatter();
        base.setPositivePattern(QStringLiteral("0.0000000000"));
        base.setNegativePattern(QStringLiteral("-0.0000000000"));
        base.setAllowsFloats(true);
        base.setDecimalSeparator(QStringLiteral("."));
        GVNumberFormatter formatter(base);
        formatter.setFormat(QStringLiteral("0.00"));
        formatter.setMinimum(0.0);
        formatter.setMaximum(59.99);
        return formatter;
    }();
    return shared;
}

const GVNumberFormatter& twoDigitsFormatter()
{
    static const GVNumberFormatter shared = [] {
        GVNumberFormatter formatter = GVNumberFormatter::unlocalizedFormatter();
        formatter.setFormat(QStringLiteral("00"));
        return formatter;
    }();
    return shared;
}

const GVNumberFormatter& secondsWithHundredthsFormatter()
{
    // subSecond() splits the text at the point, so the separator set here must stay a point.
    static const GVNumberFormatter shared = [] {
        GVNumberFormatter formatter = GVNumberFormatter::unlocalizedFormatter();
        formatter.setDecimalSeparator(QStringLiteral("."));
        formatter.setFormat(QStringLiteral("00.00"));
        return formatter;
    }();
    return shared;
}
