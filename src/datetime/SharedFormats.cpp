/*
 * Supplies the shared amount formatters, the TIFF date texts and the limits of the legal date
 * range. Each formatter is built once per thread on its first use, whereas the two limit dates are
 * built once for the whole program and handed out as copies. The text functions pass straight
 * through to Date, so both directions follow its rules.
 */
#include "datetime/SharedFormats.h"

#include <QtGlobal>

namespace chronoscribe {

namespace {

// Negative amounts and fractions are refused when read; only the upper bound differs between the
// formats.
NumberFormatter intervalFormat(double maximum)
{
    NumberFormatter format = NumberFormatter::unlocalizedFormatter();
    format.setAllowsFloats(false);
    format.setMinimum(0);
    format.setMaximum(maximum);
    return format;
}

} // namespace

const NumberFormatter& SharedFormats::yearFormat()
{
    thread_local const NumberFormatter shared = intervalFormat(9999);
    return shared;
}

const NumberFormatter& SharedFormats::monthFormat()
{
    thread_local const NumberFormatter shared = intervalFormat(99999);
    return shared;
}

const NumberFormatter& SharedFormats::dayFormat()
{
    // The years 1 to 9999 have 9999 * 365 + 2424 leap days = 3652059 days, so the first and the
    // last are 3652058 days apart.
    thread_local const NumberFormatter shared = intervalFormat(3652058);
    return shared;
}

qint64 SharedFormats::maximumAmount(const NumberFormatter& format)
{
    // A format without a maximum yields 0.
    return qint64(format.maximum().value_or(0));
}

// The TIFF formatter of Date is exactly this formatter (root locale, GMT,
// the same pattern), so the shared one is that one.
QString SharedFormats::stringFromDate(const Date& date)
{
    return date.tiffString();
}

std::optional<Date> SharedFormats::dateFromString(const QString& text)
{
    return Date::fromTiffText(text);
}

Date SharedFormats::miniDate()
{
    static const Date shared = [] {
        const std::optional<Date> date = Date::fromFields(1, 1, 1, ZoneOffset::gmt());
        if (!date)
            qFatal("SharedFormats: cannot make the earliest legal date");
        return *date;
    }();
    return shared;
}

Date SharedFormats::maxDate()
{
    static const Date shared = [] {
        const std::optional<Date> date = Date::fromFields(9999, 12, 31, 23, 59, 59, ZoneOffset::gmt());
        if (!date)
            qFatal("SharedFormats: cannot make the latest legal date");
        return *date;
    }();
    return shared;
}

bool SharedFormats::isLegalDate(const Date& date)
{
    // Both ends count as legal.
    return date >= miniDate() && date <= maxDate();
}

} // namespace chronoscribe
