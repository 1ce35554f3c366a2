#include "datetime/Date.h"

#include "datetime/DateFunctions.h"
#include "datetime/DateTimeParser.h"
#include "datetime/IcuString.h"

#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>

#include <QtGlobal>

#include <cfloat>
#include <cmath>
#include <limits>
#include <mutex>

namespace chronoscribe {

namespace {

constexpr int32_t kEraBC = 0;
constexpr int32_t kEraAD = 1;
constexpr double kMillisPerSecond = 1000.0;
constexpr double kNanosPerMilli = 1.0e6;

// ICU computes julian days in 32 bits and overflows silently past about five
// million years; a million years keeps every construction and shift exact.
constexpr double kReachInYears = 1.0e6;

bool fitsInt32(qint64 value)
{
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

bool withinCalendarReach(qint64 y, qint64 m, qint64 d, qint64 hour, qint64 minute, qint64 second)
{
    for (qint64 value : {y, m, d, hour, minute, second}) {
        // The smallest 32-bit value is refused as well, since its negation does not fit into 32
        // bits.
        if (!fitsInt32(value) || value == std::numeric_limits<int32_t>::min())
            return false;
    }
    // Absolute values are summed so that opposite signs cannot hide a large amount. Year 999999
    // with 24 months comes to 1000001 and is refused, although each part alone would pass.
    const double years = std::abs(double(y)) + std::abs(double(m)) / 12 + std::abs(double(d)) / 365
        + std::abs(double(hour)) / (365.0 * 24) + std::abs(double(minute)) / (365.0 * 24 * 60)
        + std::abs(double(second)) / (365.0 * 24 * 3600);
    return years <= kReachInYears;
}

// Proleptic: the Gregorian rules hold before 1582 as well, so that the days
// of every month agree with daysInMonth and with the dates that cameras and
// other tools write for early years.
//
// Building a calendar looks up the locale's week data under ICU's global lock,
// which made reading a thousand photos on many threads mostly wait; each
// thread builds one and copies it, which needs no lookup.
std::unique_ptr<icu::GregorianCalendar> makeCalendar(const ZoneOffset* zone)
{
    thread_local const std::unique_ptr<icu::GregorianCalendar> prototype = [] {
        UErrorCode status = U_ZERO_ERROR;
        auto calendar = std::make_unique<icu::GregorianCalendar>(*icu::TimeZone::getGMT(), icu::Locale::getRoot(),
                                                                 status);
        calendar->setGregorianChange(-DBL_MAX, status);
        calendar->setLenient(true);
        if (U_FAILURE(status))
            qFatal("Date: cannot make a Gregorian calendar (%s)", u_errorName(status));
        return calendar;
    }();
    std::unique_ptr<icu::GregorianCalendar> calendar(prototype->clone());
    if (!zone)
        calendar->adoptTimeZone(icu::TimeZone::createDefault());
    else if (const icu::TimeZone* named = zone->icuZone())
        calendar->setTimeZone(*named);
    else if (const int seconds = zone->fixedSecondsEast())
        calendar->adoptTimeZone(new icu::SimpleTimeZone(
            seconds * 1000,
            toUnicodeString(QString::asprintf("GMT%c%02d:%02d", seconds < 0 ? '-' : '+', std::abs(seconds) / 3600,
                                              std::abs(seconds) / 60 % 60))));
    return calendar;
}

// A formatter with the root locale and the proleptic calendar, for
// locale-free output: ASCII digits whatever the user's settings.
std::unique_ptr<icu::SimpleDateFormat> makeTIFFFormatter()
{
    UErrorCode status = U_ZERO_ERROR;
    auto formatter = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(u"yyyy:MM:dd HH:mm:ss"),
                                                             icu::Locale::getRoot(), status);
    if (U_FAILURE(status))
        qFatal("Date: cannot make a root-locale date formatter (%s)", u_errorName(status));
    formatter->adoptCalendar(makeCalendar(&ZoneOffset::gmt()).release());
    formatter->setLenient(false);
    return formatter;
}

// ICU's SimpleDateFormat may not be used by two threads at once, not even for
// format() and parse(), which are const. Loading threads and the main thread
// read and write TIFF texts at the same time, so every thread works on its
// own clone of the one shared formatter, which is cheaper than making one;
// only the cloning is locked. The reference is for the calling thread.
const icu::SimpleDateFormat& tiffFormatter()
{
    static const std::unique_ptr<icu::SimpleDateFormat> shared = makeTIFFFormatter();
    static std::mutex cloneMutex;
    thread_local std::unique_ptr<icu::SimpleDateFormat> own;
    if (!own) {
        const std::lock_guard<std::mutex> lock(cloneMutex);
        own.reset(shared->clone());
    }
    return *own;
}

// "YYYY:MM:DD HH:MM:SS" with digits exactly where the pattern has them, so
// that the formatter never sees signs, spaces or longer numbers.
bool hasTIFFShape(const QString& text)
{
    static constexpr char16_t shape[] = u"0000:00:00 00:00:00";
    if (text.size() != 19)
        return false;
    for (int i = 0; i < 19; ++i) {
        const QChar c = text.at(i);
        const bool matches = shape[i] == u'0' ? (c >= u'0' && c <= u'9') : c == QChar(shape[i]);
        if (!matches)
            return false;
    }
    return true;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar
// (H. Hinnant's days_from_civil).
qint64 daysFromCivil(qint64 y, qint64 m, qint64 d)
{
    // Years are counted from March, which puts the leap day at the end; January and February
    // belong to the year before.
    y -= m <= 2;
    // Subtracting 399 makes the truncating division round down: year -1 falls in era -1, so the
    // year of the era stays between 0 and 399.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year is 1969, the era 4, the year of the era 369, the day of the year 306
    // and the day of the era 135080; 4 * 146097 + 135080 - 719468 is 0.
    return era * 146097 + doe - 719468;
}

// The date of a day counted from 1970-01-01 in the proleptic Gregorian
// calendar (H. Hinnant's civil_from_days), the inverse of daysFromCivil.
void civilFromDays(qint64 days, qint64* y, qint64* m, qint64* d)
{
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 doe = days - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    *d = doy - (153 * mp + 2) / 5 + 1;
    *m = mp < 10 ? mp + 3 : mp - 9;
    *y = yoe + era * 400 + (*m <= 2);
}

// The TIFF text of a whole millisecond in the years 1 to 9999, without the
// formatter: a shift formats every date it moves, twice, and ICU's
// formatting took a fifth of a shift's planning. Other instants (fractions
// of a millisecond, whose rounding is ICU's, and the years that the
// formatter writes without their era) are left to the formatter.
std::optional<QString> plainTIFFText(double millis)
{
    static const qint64 firstDay = daysFromCivil(1, 1, 1);
    static const qint64 endDay = daysFromCivil(10000, 1, 1);
    if (millis != std::floor(millis) || millis < double(firstDay) * 86400000.0 || millis >= double(endDay) * 86400000.0)
        return std::nullopt;
    const qint64 whole = qint64(millis);
    const qint64 seconds = whole >= 0 ? whole / 1000 : (whole - 999) / 1000;
    const qint64 days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    const qint64 inDay = seconds - days * 86400;
    qint64 year = 0, month = 0, day = 0;
    civilFromDays(days, &year, &month, &day);
    char text[] = "0000:00:00 00:00:00";
    auto put = [&](int at, int width, qint64 value) {
        for (int i = at + width - 1; i >= at; --i, value /= 10)
            text[i] = char('0' + value % 10);
    };
    put(0, 4, year);
    put(5, 2, month);
    put(8, 2, day);
    put(11, 2, inDay / 3600);
    put(14, 2, inDay / 60 % 60);
    put(17, 2, inDay % 60);
    return QString::fromLatin1(text, 19);
}

// A TIFF text whose every field is in range is the instant it names in GMT,
// whichever way it is read; photos carry nothing else, so loading thousands of
// them skips the calendar for these. Anything else takes the general path.
std::optional<Date> plainTIFFDate(const QString& text)
{
    // The shape test must come first: field() subtracts the digit 0 without checking what it
    // reads.
    if (!hasTIFFShape(text))
        return std::nullopt;
    auto field = [&](int at, int length) {
        qint64 v = 0;
        for (int i = at; i < at + length; ++i)
            v = v * 10 + (text.at(i).unicode() - u'0');
        return v;
    };
    const qint64 year = field(0, 4), month = field(5, 2), day = field(8, 2);
    const qint64 hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    // Declining is not refusing: year 0000, hour 24 or second 60 are left to the caller's general
    // path.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(quint32(year), quint32(month)) || hour > 23
        || minute > 59 || second > 59)
        return std::nullopt;
    const qint64 seconds = daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return Date(double(seconds) * kMillisPerSecond);
}

} // namespace

std::optional<Date> Date::fromText(const QString& text)
{
    if (const auto plain = plainTIFFDate(text))
        return plain;
    QString ymd, hms, subsec, zoneText;
    if (!getDateTimeStrings(text, &ymd, &hms, &subsec, &zoneText, true))
        return std::nullopt;
    if (zoneText.isEmpty() || zoneText == u"Z")
        zoneText = QStringLiteral("+00:00");

    const bool negative = ymd.startsWith(u'-');
    const QStringList dateParts = splitTextAtCharacters(negative ? ymd.mid(1) : ymd, u"-:", Qt::KeepEmptyParts);
    qint64 year = 0, month = 1, day = 1;
    if (dateParts.size() == 3) {
        year = integerValueOfText(dateParts.at(0));
        year = negative ? -year : year;
        month = integerValueOfText(dateParts.at(1));
        day = integerValueOfText(dateParts.at(2));
    }
    const qint64 hour = hms.size() >= 2 ? integerValueOfText(QStringView(hms).mid(0, 2)) : 0;
    const qint64 minute = hms.size() >= 5 ? integerValueOfText(QStringView(hms).mid(3, 2)) : 0;
    const qint64 second = hms.size() >= 8 ? integerValueOfText(QStringView(hms).mid(6, 2)) : 0;
    const qint64 nanosecond = subsec.isEmpty() ? 0 : integerValueOfText(subsec.leftJustified(9, u'0'));

    const double offset = secondsFromTimeZoneText(zoneText, true, nullptr);
    const std::optional<ZoneOffset> zone = ZoneOffset::fromSecondsEast(qint64(offset));
    if (!zone)
        return std::nullopt;
    return fromFields(year, month, day, hour, minute, second, nanosecond, *zone);
}

bool Date::getDateTimeStrings(const QString& text, QString* ymd, QString* hms, QString* subsec, QString* timeZone,
                              bool allowedYMDH)
{
    // Each output may be null if it is not wanted, and none is written when parsing fails.
    const std::optional<DateTimeParser::Strings> strings = DateTimeParser::parse(text, allowedYMDH);
    if (!strings)
        return false;
    if (ymd)
        *ymd = strings->ymd;
    if (hms)
        *hms = strings->hms;
    if (subsec)
        *subsec = strings->subsec;
    if (timeZone)
        *timeZone = strings->timeZone;
    return true;
}

std::optional<Date> Date::fromFields(qint64 y, qint64 m, qint64 d, qint64 hour, qint64 minute, qint64 second,
                                     const ZoneOffset& zone)
{
    return fromFields(y, m, d, hour, minute, second, 0, zone);
}

std::optional<Date> Date::fromFields(qint64 y, qint64 m, qint64 d, qint64 hour, qint64 minute, qint64 second,
                                     qint64 nanosecond, const ZoneOffset& zone)
{
    if (!withinCalendarReach(y, m, d, hour, minute, second))
        return std::nullopt;
    const std::unique_ptr<icu::GregorianCalendar> calendar = makeCalendar(&zone);
    calendar->clear();
    calendar->set(UCAL_ERA, y < 0 ? kEraBC : kEraAD);
    calendar->set(UCAL_YEAR, int32_t(y < 0 ? -y : y));
    calendar->set(UCAL_MONTH, int32_t(m - 1));
    calendar->set(UCAL_DATE, int32_t(d));
    calendar->set(UCAL_HOUR_OF_DAY, int32_t(hour));
    calendar->set(UCAL_MINUTE, int32_t(minute));
    calendar->set(UCAL_SECOND, int32_t(second));
    UErrorCode status = U_ZERO_ERROR;
    const double millis = calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return Date(millis + double(nanosecond) / kNanosPerMilli);
}

std::optional<Date> Date::fromFields(qint64 y, qint64 m, qint64 d, const ZoneOffset& zone)
{
    if (!withinCalendarReach(y, m, d, 0, 0, 0))
        return std::nullopt;
    const std::unique_ptr<icu::GregorianCalendar> calendar = makeCalendar(&zone);
    calendar->clear();
    calendar->set(int32_t(y), int32_t(m - 1), int32_t(d));
    UErrorCode status = U_ZERO_ERROR;
    const double millis = calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return Date(millis);
}

// The shorter forms all end in the longest one, where a null pointer skips a field and a null zone
// means the system's.
void Date::getYear(qint64* year, qint64* month, qint64* day, qint64* dayOfTheWeek) const
{
    getYear(year, month, day, dayOfTheWeek, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void Date::getYear(qint64* year, qint64* month, qint64* day, qint64* dayOfTheWeek, qint64* hour, qint64* minute,
                   qint64* second) const
{
    getYear(year, month, day, dayOfTheWeek, hour, minute, second, nullptr, nullptr, nullptr);
}

void Date::getYear(qint64* year, qint64* month, qint64* day, qint64* dayOfTheWeek, qint64* hour, qint64* minute,
                   qint64* second, const ZoneOffset* zone, bool* bc) const
{
    getYear(year, month, day, dayOfTheWeek, hour, minute, second, nullptr, zone, bc);
}

void Date::getYear(qint64* year, qint64* month, qint64* day, qint64* dayOfTheWeek, qint64* hour, qint64* minute,
                   qint64* second, qint64* nanosecond, const ZoneOffset* zone, bool* bc) const
{
    if (!std::isfinite(m_millis))
        return;
    const std::unique_ptr<icu::GregorianCalendar> calendar = makeCalendar(zone);
    const double wholeMillis = std::floor(m_millis);
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(wholeMillis, status);
    const auto field = [&](UCalendarDateFields which) { return qint64(calendar->get(which, status)); };
    const qint64 fields[] = {field(UCAL_YEAR),        field(UCAL_MONTH) + 1,   field(UCAL_DATE),
                             field(UCAL_DAY_OF_WEEK), field(UCAL_HOUR_OF_DAY), field(UCAL_MINUTE),
                             field(UCAL_SECOND),      field(UCAL_MILLISECOND), field(UCAL_ERA)};
    if (U_FAILURE(status))
        return;
    qint64* outs[] = {year, month, day, dayOfTheWeek, hour, minute, second};
    for (size_t i = 0; i < std::size(outs); ++i) {
        if (outs[i])
            *outs[i] = fields[i];
    }
    if (nanosecond) {
        const qint64 subMilli = std::llround((m_millis - wholeMillis) * kNanosPerMilli);
        *nanosecond = std::min<qint64>(fields[7] * 1000000 + subMilli, 999999999);
    }
    if (bc)
        *bc = fields[8] == kEraBC;
}

// Each of the single-field readers does a full conversion in the system's zone, so getYear is
// cheaper for several fields at once. A date that is not finite reads as 0.
qint64 Date::year() const
{
    qint64 value = 0;
    getYear(&value, nullptr, nullptr, nullptr);
    return value;
}

qint64 Date::month() const
{
    qint64 value = 0;
    getYear(nullptr, &value, nullptr, nullptr);
    return value;
}

qint64 Date::day() const
{
    qint64 value = 0;
    getYear(nullptr, nullptr, &value, nullptr);
    return value;
}

qint64 Date::hour() const
{
    qint64 value = 0;
    getYear(nullptr, nullptr, nullptr, nullptr, &value, nullptr, nullptr);
    return value;
}

qint64 Date::minute() const
{
    qint64 value = 0;
    getYear(nullptr, nullptr, nullptr, nullptr, nullptr, &value, nullptr);
    return value;
}

qint64 Date::second() const
{
    qint64 value = 0;
    getYear(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &value);
    return value;
}

std::optional<Date> Date::dateByAddingWithYears(qint64 years, qint64 months, qint64 days, qint64 hours, qint64 minutes,
                                                qint64 seconds, bool* bc) const
{
    if (tiffString().isEmpty())
        return std::nullopt;
    // The receiver has at most 4 year digits, so the reach of the amounts
    // alone bounds the result.
    if (!withinCalendarReach(years, months, days, hours, minutes, seconds))
        return std::nullopt;
    const std::unique_ptr<icu::GregorianCalendar> calendar = makeCalendar(&ZoneOffset::gmt());
    const double wholeMillis = std::floor(m_millis);
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(wholeMillis, status);
    // add() pins a day that the reached month lacks to its last day.
    calendar->add(UCAL_YEAR, int32_t(years), status);
    calendar->add(UCAL_MONTH, int32_t(months), status);
    calendar->add(UCAL_DATE, int32_t(days), status);
    calendar->add(UCAL_HOUR_OF_DAY, int32_t(hours), status);
    calendar->add(UCAL_MINUTE, int32_t(minutes), status);
    calendar->add(UCAL_SECOND, int32_t(seconds), status);
    const double millis = calendar->getTime(status);
    const bool resultIsBC = calendar->get(UCAL_ERA, status) == kEraBC;
    if (U_FAILURE(status))
        return std::nullopt;
    if (bc)
        *bc = resultIsBC;
    return Date(millis + (m_millis - wholeMillis));
}

QString Date::tiffString() const
{
    if (!std::isfinite(m_millis))
        return {};
    if (auto plain = plainTIFFText(m_millis))
        return *std::move(plain);
    icu::UnicodeString text;
    tiffFormatter().format(m_millis, text);
    if (text.length() != 19)
        return {};
    return toQString(text);
}

std::optional<Date> Date::fromTiffText(const QString& text)
{
    if (const auto plain = plainTIFFDate(text))
        return plain;
    if (!hasTIFFShape(text))
        return std::nullopt;
    icu::ParsePosition position(0);
    const double millis = tiffFormatter().parse(toUnicodeString(text), position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != 19)
        return std::nullopt;
    return Date(millis);
}

bool Date::isUnsetDateTimeString(const QString& text)
{
    int numbers = 0;
    qsizetype i = 0;
    // Looks at the first three runs of digits and answers true at the first that is all zeros.
    // 2020:00:10 is unset because of its month; 2020:10:10 00:00:00 is not, because the time is
    // never reached. A text with fewer runs, none of them zero, is not unset either.
    while (numbers < 3) {
        while (i < text.size() && !(text.at(i) >= u'0' && text.at(i) <= u'9'))
            ++i;
        if (i == text.size())
            return false;
        bool zero = true;
        for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i)
            zero = zero && text.at(i) == u'0';
        if (zero)
            return true;
        ++numbers;
    }
    return false;
}

} // namespace chronoscribe
