#pragma once

#include "datetime/Date.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <optional>

namespace chronoscribe {

// The model of one date text of an XMP packet, of IPTC datasets or of a
// movie's text dates: its clock, its zone (the offset it names, "Z", or
// none) and its precision (a year, a day, minutes, seconds, sub-seconds),
// read down to each digit, so that the same moment can be written back in
// the same form and at exactly the same length.
//
// Clocks are handled as Dates in GMT's arithmetic, where every hour has
// 3600 seconds: a wall-clock reading in the form's own zone.
//
// The form is a template over the text as read: the calendar fields it shows
// are fixed-width digit runs at known places, and everything else (the
// separators, fraction digits, zone suffix, the "00" IPTC writes for an
// unknown month or day) is kept as it stands. Writing other fields into it
// therefore never changes its length; a year outside 1 to 9999 is the only
// value it cannot hold.
//
// Forms read:
//   XMP      YYYY[-MM[-DD[Thh:mm[:ss[.f...]][Z|+hh:mm|-hh:mm|+hhmm]]]]
//            and the Exif form "YYYY:MM:DD hh:mm:ss" some writers put there
//   IPTC     CCYYMMDD (2:55, 2:62; "00" for an unknown month or day) and
//            HHMMSS[+-HHMM] (2:60, 2:63), read as one text, date then time;
//            also as other programs write the time: HH:MM:SS, a fraction
//            after the seconds, the zone as +-HH:MM
class DateTwinForm {
public:
    enum class Precision {
        Year,
        YearMonth,
        Date,
        Minutes,
        Seconds,
        Fraction
    };

    // Calendar fields as a wall-clock reading in the form's own zone. A form
    // that shows fewer fields reads the rest as the start of its period.
    struct Fields {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
        bool operator==(const Fields&) const = default;
    };

    // An XMP (ISO 8601 subset) or Exif-style text; nullopt when it is no
    // date-time of the years 1 to 9999 in one of those forms.
    static std::optional<DateTwinForm> fromText(QByteArrayView text);
    // IPTC date and time datasets; either may be empty, but a time alone is
    // no date and gives nullopt. The form's text is the date, then the time.
    static std::optional<DateTwinForm> fromIptc(QByteArrayView date, QByteArrayView time);

    const QByteArray& text() const { return m_text; }
    Precision precision() const { return m_precision; }
    Fields fields() const { return m_fields; }
    // '-' or ':' between the date fields, 0 when they follow each other directly (IPTC).
    char dateSeparator() const { return m_dateSeparator; }
    // 'T' or ' ' between date and time, 0 when there is no time or it stands apart (IPTC).
    char dateTimeSeparator() const { return m_dateTimeSeparator; }
    // ':' between the time fields, 0 when they follow each other directly (IPTC).
    char timeSeparator() const { return m_timeSeparator; }
    int fractionDigits() const { return m_fractionDigits; }
    // "Z", "+02:00", "-0500", or empty when the text names no zone.
    const QByteArray& zone() const { return m_zone; }
    // Seconds east of GMT; nullopt without a zone.
    std::optional<int> zoneSeconds() const { return m_zoneSeconds; }

    // The form's fields as a clock reading (see above).
    std::optional<Date> clock() const;
    // A clock reading as fields; nullopt outside the years 1 to 9999.
    static std::optional<Fields> fieldsOf(const Date& clock);
    // This text showing the clock `clock`, naming the zone `zoneSeconds`
    // where it names an offset (textWith); nullopt where it cannot.
    std::optional<QByteArray> textAt(const Date& clock, std::optional<int> zoneSeconds = std::nullopt) const;

    // True when `other` reads the same as this form at this form's precision.
    bool shows(const Fields& other) const;
    // This text with the fields it shows taken from `fields` (the others are
    // ignored); nullopt when the year does not fit in four digits.
    std::optional<QByteArray> textWith(const Fields& fields) const;
    // The same text naming the offset `zoneSeconds` where it names one
    // ("+02:00" becomes "+10:00" in place; "Z" and a text without a zone
    // stay as they are); nullopt for an offset its form cannot hold (not
    // whole minutes, or a day or more).
    std::optional<QByteArray> textWith(const Fields& fields, int zoneSeconds) const;

private:
    enum Field {
        Year,
        Month,
        Day,
        Hour,
        Minute,
        Second,
        FieldCount
    };
    // Where each field's digits lie in the text; -1 for a field not shown.
    std::array<int, FieldCount> m_positions{-1, -1, -1, -1, -1, -1};

    bool readZone(QByteArrayView zone);
    // The time of IPTC datasets, after the date already read.
    bool readIptcTime(QByteArrayView time);

    QByteArray m_text;
    Precision m_precision = Precision::Year;
    Fields m_fields;
    char m_dateSeparator = 0;
    char m_dateTimeSeparator = 0;
    char m_timeSeparator = 0;
    int m_fractionDigits = 0;
    QByteArray m_zone;
    std::optional<int> m_zoneSeconds;
};

} // namespace chronoscribe
