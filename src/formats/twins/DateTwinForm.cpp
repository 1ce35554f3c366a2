/*
 * Parses a date text into fields, digit positions, precision and zone, and writes other fields
 * back over the same digits. fromText() and fromIptc() fill the form and share readZone(); each
 * keeps the source text in m_text as the template. Fields start at the first of January, midnight,
 * so whatever a text leaves out keeps that value, while its entry in m_positions stays -1. shows()
 * and textWith() go by those positions, so a field the text does not show is neither compared nor
 * written. textAt() is the way in from a Date.
 */
#include "formats/twins/DateTwinForm.h"

#include "datetime/DateFunctions.h"
#include "datetime/ZoneOffset.h"

#include <QString>

namespace chronoscribe {

namespace {

constexpr int kYearDigits = 4;
constexpr int kFieldDigits = 2;

// The value of `count` ASCII digits at `position`, or -1 when any is no digit
// or the text ends first.
int digitsAt(QByteArrayView text, qsizetype position, int count)
{
    if (position < 0 || position + count > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[position + i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The month must be checked before the call, since daysInMonth() takes it unsigned. A day of -1
// from digitsAt() is refused here.
bool validDay(int year, int month, int day)
{
    return day >= 1 && day <= daysInMonth(quint32(year), quint32(month));
}

bool validTime(int hour, int minute, int second)
{
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

void putDigits(QByteArray& text, int position, int count, int value)
{
    // Fills from the last digit backwards, which gives leading zeros: 7 in two places becomes
    // "07". The caller must see that the value fits, as higher digits would be dropped.
    for (int i = count - 1; i >= 0; --i) {
        text[position + i] = char('0' + value % 10);
        value /= 10;
    }
}

}

bool DateTwinForm::readZone(QByteArrayView zone)
{
    // No zone is valid and leaves m_zoneSeconds empty, which differs from the 0 that "Z" sets.
    if (zone.isEmpty())
        return true;
    if (zone == "Z") {
        m_zone = "Z";
        m_zoneSeconds = 0;
        return true;
    }
    // +hh:mm or +hhmm; the existing offset reader does the arithmetic, the
    // exact shape is checked here so that nothing else passes as a zone.
    if (zone[0] != '+' && zone[0] != '-')
        return false;
    // "+02:00" has six characters with the minutes at 4, "+0200" has five with the minutes at 3.
    const bool colon = zone.size() == 6 && zone[3] == ':';
    if (!colon && zone.size() != 5)
        return false;
    const int hours = digitsAt(zone, 1, kFieldDigits);
    const int minutes = digitsAt(zone, colon ? 4 : 3, kFieldDigits);
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
        return false;
    const double seconds = secondsFromTimeZoneText(QString::fromLatin1(zone), true, nullptr);
    if (seconds == TimeZoneTextFailure)
        return false;
    m_zone = zone.toByteArray();
    m_zoneSeconds = int(seconds);
    return true;
}

std::optional<DateTwinForm> DateTwinForm::fromText(QByteArrayView text)
{
    DateTwinForm form;
    form.m_text = text.toByteArray();
    Fields& f = form.m_fields;

    f.year = digitsAt(text, 0, kYearDigits);
    // Also catches the -1 digitsAt() returns for missing or non-digit characters; the month check
    // below does the same.
    if (f.year < 1)
        return std::nullopt;
    form.m_positions[Year] = 0;
    form.m_precision = Precision::Year;
    qsizetype at = kYearDigits;
    if (at < text.size()) {
        const char separator = text[at];
        if (separator != '-' && separator != ':')
            return std::nullopt;
        // Remembered because the day must follow the same separator: "2024-05:06" is refused. That
        // check also refuses a time straight after a month.
        form.m_dateSeparator = separator;
        f.month = digitsAt(text, at + 1, kFieldDigits);
        if (f.month < 1 || f.month > 12)
            return std::nullopt;
        form.m_positions[Month] = int(at + 1);
        form.m_precision = Precision::YearMonth;
        at += 1 + kFieldDigits;
    }
    if (at < text.size()) {
        if (text[at] != form.m_dateSeparator)
            return std::nullopt;
        f.day = digitsAt(text, at + 1, kFieldDigits);
        if (!validDay(f.year, f.month, f.day))
            return std::nullopt;
        form.m_positions[Day] = int(at + 1);
        form.m_precision = Precision::Date;
        at += 1 + kFieldDigits;
    }
    if (at < text.size()) {
        const char separator = text[at];
        if (separator != 'T' && separator != ' ')
            return std::nullopt;
        form.m_dateTimeSeparator = separator;
        // A -1 here, or in the minute or second below, is left standing until validTime() refuses
        // it.
        f.hour = digitsAt(text, at + 1, kFieldDigits);
        if (at + 3 >= text.size() || text[at + 3] != ':')
            return std::nullopt;
        form.m_timeSeparator = ':';
        f.minute = digitsAt(text, at + 4, kFieldDigits);
        form.m_positions[Hour] = int(at + 1);
        form.m_positions[Minute] = int(at + 4);
        form.m_precision = Precision::Minutes;
        at += 6;
        if (at < text.size() && text[at] == ':') {
            f.second = digitsAt(text, at + 1, kFieldDigits);
            form.m_positions[Second] = int(at + 1);
            form.m_precision = Precision::Seconds;
            at += 1 + kFieldDigits;
            if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
                qsizetype end = at + 1;
                while (end < text.size() && isDigit(text[end]))
                    ++end;
                // Counts the digits alone: ".25" gives 2. A bare separator is refused, and the
                // digits themselves stay in m_text.
                form.m_fractionDigits = int(end - at - 1);
                if (form.m_fractionDigits == 0)
                    return std::nullopt;
                form.m_precision = Precision::Fraction;
                at = end;
            }
        }
        // The order matters: a text that ends inside its time can leave at beyond its end, but
        // then a field is -1 and validTime() fails before sliced() is reached.
        if (!validTime(f.hour, f.minute, f.second) || !form.readZone(text.sliced(at)))
            return std::nullopt;
        at = text.size();
    }
    if (at != text.size())
        return std::nullopt;
    return form;
}

std::optional<DateTwinForm> DateTwinForm::fromIptc(QByteArrayView date, QByteArrayView time)
{
    // CCYYMMDD, where "00" stands for a month or day nobody knew.
    if (date.size() != kYearDigits + 2 * kFieldDigits)
        return std::nullopt;
    DateTwinForm form;
    Fields& f = form.m_fields;
    f.year = digitsAt(date, 0, kYearDigits);
    // Month and day are read into locals so that "00" leaves the field at 1. "20240500" thus reads
    // as May 2024 with YearMonth precision, "20240000" as the year alone, and "20240005" is
    // refused.
    const int month = digitsAt(date, 4, kFieldDigits);
    const int day = digitsAt(date, 6, kFieldDigits);
    if (f.year < 1 || month < 0 || month > 12 || day < 0 || (month == 0 && day != 0))
        return std::nullopt;
    form.m_positions[Year] = 0;
    form.m_precision = Precision::Year;
    if (month > 0) {
        f.month = month;
        form.m_positions[Month] = 4;
        form.m_precision = Precision::YearMonth;
    }
    if (day > 0) {
        if (!validDay(f.year, f.month, day))
            return std::nullopt;
        f.day = day;
        form.m_positions[Day] = 6;
        form.m_precision = Precision::Date;
    }
    // Must come before readIptcTime(), which takes the length of m_text as the place where the
    // time begins.
    form.m_text = date.toByteArray();
    if (time.isEmpty())
        return form;

    // A time of a day not fully known cannot follow a moment.
    if (form.m_precision != Precision::Date || !form.readIptcTime(time))
        return std::nullopt;
    form.m_text += time.toByteArray();
    return form;
}

bool DateTwinForm::readIptcTime(QByteArrayView time)
{
    // HHMMSS, then the zone as +HHMM, as the standard has it; other
    // programs write HH:MM:SS, a fraction after the seconds (".25", ",250")
    // and the zone as +HH:MM. Each is kept in its own form and length.
    const bool colons = time.size() > 2 && time[2] == ':';
    // The distance from one field to the next: "123456" has them at 0, 2 and 4, "12:34:56" at 0, 3
    // and 6.
    const int step = colons ? kFieldDigits + 1 : kFieldDigits;
    if (colons && (time.size() < 8 || time[5] != ':'))
        return false;
    m_fields.hour = digitsAt(time, 0, kFieldDigits);
    m_fields.minute = digitsAt(time, step, kFieldDigits);
    m_fields.second = digitsAt(time, 2 * step, kFieldDigits);
    qsizetype at = 2 * step + kFieldDigits;
    m_precision = Precision::Seconds;
    if (at < time.size() && (time[at] == '.' || time[at] == ',')) {
        qsizetype end = at + 1;
        while (end < time.size() && isDigit(time[end]))
            ++end;
        m_fractionDigits = int(end - at - 1);
        if (m_fractionDigits == 0)
            return false;
        m_precision = Precision::Fraction;
        at = end;
    }
    // As in fromText(), the field check guards sliced() against a time that is too short. "Z"
    // passes readZone() but is refused for IPTC.
    if (!validTime(m_fields.hour, m_fields.minute, m_fields.second) || !readZone(time.sliced(at)) || m_zone == "Z")
        return false;
    const int timeAt = int(m_text.size());
    // Positions count from the start of the joined text: after the 8 date digits, "12:34:56" has
    // its fields at 8, 11 and 14.
    m_positions[Hour] = timeAt;
    m_positions[Minute] = timeAt + step;
    m_positions[Second] = timeAt + 2 * step;
    m_timeSeparator = colons ? ':' : 0;
    return true;
}

std::optional<Date> DateTwinForm::clock() const
{
    const Fields& f = m_fields;
    return Date::fromFields(f.year, f.month, f.day, f.hour, f.minute, f.second, ZoneOffset::gmt());
}

std::optional<DateTwinForm::Fields> DateTwinForm::fieldsOf(const Date& clock)
{
    qint64 y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    bool bc = false;
    clock.getYear(&y, &m, &d, nullptr, &hour, &minute, &second, &ZoneOffset::gmt(), &bc);
    // The template has four digits for the year, so other years cannot be written.
    if (bc || y < 1 || y > 9999)
        return std::nullopt;
    return Fields{int(y), int(m), int(d), int(hour), int(minute), int(second)};
}

std::optional<QByteArray> DateTwinForm::textAt(const Date& clock, std::optional<int> zoneSeconds) const
{
    const std::optional<Fields> fields = fieldsOf(clock);
    if (!fields)
        return std::nullopt;
    return zoneSeconds ? textWith(*fields, *zoneSeconds) : textWith(*fields);
}

bool DateTwinForm::shows(const Fields& other) const
{
    const std::array<int, FieldCount> mine{m_fields.year, m_fields.month,  m_fields.day,
                                           m_fields.hour, m_fields.minute, m_fields.second};
    const std::array<int, FieldCount> theirs{other.year, other.month,  other.day,
                                             other.hour, other.minute, other.second};
    // Fields not shown are skipped, so "2024-05" shows every moment of May 2024.
    for (int i = 0; i < FieldCount; ++i) {
        if (m_positions[size_t(i)] >= 0 && mine[size_t(i)] != theirs[size_t(i)])
            return false;
    }
    return true;
}

std::optional<QByteArray> DateTwinForm::textWith(const Fields& f) const
{
    // Every field is checked, even one the form does not show, because putDigits() would cut a
    // value that is too wide.
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31
        || !validTime(f.hour, f.minute, f.second))
        return std::nullopt;
    const std::array<int, FieldCount> values{f.year, f.month, f.day, f.hour, f.minute, f.second};
    QByteArray text = m_text;
    for (int i = 0; i < FieldCount; ++i) {
        if (m_positions[size_t(i)] >= 0)
            putDigits(text, m_positions[size_t(i)], i == Year ? kYearDigits : kFieldDigits, values[size_t(i)]);
    }
    return text;
}

std::optional<QByteArray> DateTwinForm::textWith(const Fields& fields, int zoneSeconds) const
{
    std::optional<QByteArray> text = textWith(fields);
    // Without a numeric offset there is nothing to rewrite; the fields are written as given and
    // not converted to GMT.
    if (!text || !m_zoneSeconds || m_zone == "Z")
        return text;
    // The sign is written apart from the digits: -19800 has the magnitude 19800, giving 5 hours
    // and 30 minutes, so "+02:00" becomes "-05:30".
    const int magnitude = zoneSeconds < 0 ? -zoneSeconds : zoneSeconds;
    if (magnitude % 60 != 0 || magnitude >= 24 * 3600)
        return std::nullopt;
    // +hh:mm or +hhmm at the end of the text.
    const int at = int(text->size() - m_zone.size());
    (*text)[at] = zoneSeconds < 0 ? '-' : '+';
    putDigits(*text, at + 1, kFieldDigits, magnitude / 3600);
    // The minutes are the last two characters in both zone shapes, so counting from the end needs
    // no test for the colon.
    putDigits(*text, int(text->size()) - kFieldDigits, kFieldDigits, magnitude / 60 % 60);
    return text;
}

} // namespace chronoscribe
