/*
 * Keeps the limits that date input is held to: whole-number formatters for interval amounts, the
 * earliest and latest legal date, and the conversion between dates and their TIFF text. Shared
 * values are built at first use and then reused. The range check rests on the two limit dates,
 * both made in GMT so that the local time zone cannot move them.
 */
#include "CHSSharedFormats.h"

#include <QtGlobal>

GVNumberFormatter CHSSharedFormats::intervalFormat(double maximum)
{
    GVNumberFormatter format = GVNumberFormatter::unlocalizedFormatter();
    format.setAllowsFloats(false);
    format.setMinimum(0);
    format.setMaximum(maximum);
    return format;
}

const GVNumberFormatter& CHSSharedFormats::yearFormat()
{
    static const GVNumberFormatter shared = intervalFormat(9999);
    return shared;
}

const GVNumberFormatter& CHSSharedFormats::monthFormat()
{
    static const GVNumberFormatter shared = intervalFormat(99999);
    return shared;
}

const GVNumberFormatter& CHSSharedFormats::dayFormat()
{
    static const GVNumberFormatter shared = intervalFormat(3652058);
    return shared;
}

qint64 CHSSharedFormats::maximumAmount(const GVNumberFormatter& format)
{
    // A formatter without a maximum gives 0, so its caller sees a limit of zero, not an unlimited
    // one.
    return qint64(format.maximum().value_or(0));
}

// The TIFF formatter of GVDate is exactly this formatter (root locale, GMT,
// the same pattern), so the shared one is that one.
QString CHSSharedFormats::stringFromDate(const GVDate& date)
{
    return date.tiffString();
}

// Empty for text that is no well-formed date, such as "2008:02:30 10:00:00"; the single-file
// engine uses this to tell malformed dates.
std::optional<GVDate> CHSSharedFormats::dateFromString(const QString& text)
{
    return GVDate::dateFromTIFFString(text);
}

GVDate CHSSharedFormats::miniDate()
{
    static const GVDate shared = [] {
        const std::optional<GVDate> date = GVDate::dateWithY(1, 1, 1, *icu::TimeZone::getGMT());
        // qFatal ends the program, so the value read below is present.
        if (!date)
            qFatal("CHSSharedFormats: cannot make the earliest legal date");
        return *date;
    }();
    return shared;
}

GVDate CHSSharedFormats::maxDate()
{
    static const GVDate shared = [] {
        const std::optional<GVDate> date = GVDate::dateWithY(9999, 12, 31, 23, 59, 59, *icu::TimeZone::getGMT());
        if (!date)
            qFatal("CHSSharedFormats: cannot make the latest legal date");
        return *date;
    }();
    return shared;
}

bool CHSSharedFormats::isLegalDate(const GVDate& date)
{
    // Both ends are legal: 9999-12-31 23:59:59 GMT passes, one second later does not.
    return date >= miniDate() && date <= maxDate();
}
