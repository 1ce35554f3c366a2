/*
 * Reads a date-time text that may be incomplete and gives back its parts normalized. The text
 * passes through in a fixed order: the sign of the year comes off the front, the zone off the end,
 * and the rest is split into pieces that fill the date fields and then the time fields. The fields
 * are optional, and an unset one means the text did not give that part, so it is missing from the
 * result too. A step that cannot accept its input returns false or nullopt, which ends the whole
 * reading without a partial result.
 */
#include "datetime/DateTimeParser.h"

#include "datetime/Date.h"
#include "datetime/DateFunctions.h"

#include <cmath>

namespace chronoscribe {

namespace {

// Only the count of pieces treats "T" as a separator. The real split leaves it in place, so that
// readDate can accept it between day and hour while elsewhere it makes a piece non-numeric.
constexpr QStringView kZoneCountSeparators = u" -+:;/T";
constexpr QStringView kZoneSeparators = u" +-";
constexpr QStringView kPieceSeparators = u" +-:;/";
constexpr QStringView kFractionMarks = u".,";

// Checks what is left once a zone is cut off: a rest that is empty or ends in a separator, as in
// "2021-03-04 09:30:Z", is refused.
bool endsInNumeric(const QString& text)
{
    return !text.isEmpty() && isNumericText(text.right(1), false);
}

// "5" of "9.5" is half an hour: the fraction's share of 60, computed in
// single precision and cut to a whole number. At most 3 digits are taken.
std::optional<int> sixtiethsOfFraction(const QString& fraction)
{
    if (!isNumericText(fraction, false) || fraction.size() > 3)
        return std::nullopt;
    // The number of digits sets the scale: "5" is 0.5 and gives 30, "25" is 0.25 and gives 15.
    // Even "999" gives 59, so the result never reaches 60.
    const float share = float(integerValueOfText(fraction)) / std::pow(10.0f, float(fraction.size()));
    return int(unsigned(share * 60.0f));
}

std::optional<int> numericValue(const QString& piece)
{
    if (!isNumericText(piece, false))
        return std::nullopt;
    return integerValueOfText(piece);
}

} // namespace

std::optional<DateTimeParser::Strings> DateTimeParser::parse(const QString& text, bool allowedYMDH)
{
    return DateTimeParser(allowedYMDH).run(text);
}

DateTimeParser::DateTimeParser(bool allowedYMDH) : m_allowedYMDH(allowedYMDH)
{
}

std::optional<DateTimeParser::Strings> DateTimeParser::run(QString text)
{
    if (text.isEmpty())
        return std::nullopt;
    if (text.startsWith(u'+'))
        text.remove(0, 1);
    // The minus must come off before the split, because "-" is also a piece separator and the sign
    // of the year would be lost there.
    const QString afterMinus = text.startsWith(u'-') ? text.mid(1) : text;
    if (!afterMinus.isEmpty() && !isNumericText(afterMinus.left(1), false))
        return std::nullopt;
    m_negativeYear = text.startsWith(u'-');
    text = afterMinus;

    if (!detectZone(text))
        return std::nullopt;
    QStringList pieces = splitTextAtCharacters(text, kPieceSeparators, Qt::SkipEmptyParts);
    // The order matters: readDate may insert the hour as a fourth piece when it splits "04T09",
    // and only then does mid(3) hold all the time pieces. With three pieces or fewer mid(3) is
    // empty, which readTime takes as a date without time.
    if (pieces.isEmpty() || !readDate(pieces) || !readTime(pieces.mid(3)))
        return std::nullopt;
    return normalized();
}

// A text without zone is normalized in GMT, not in the local zone: it is read
// as GMT afterwards, and normalizing it in a zone with daylight saving would
// move a wall-clock time that a transition skips (02:30 on a spring-forward
// night) by an hour.
bool DateTimeParser::detectZone(QString& text)
{
    m_zone = ZoneOffset::gmt();
    const bool endsInZ = text.endsWith(u'Z') || text.endsWith(u'z');
    if (endsInZ)
        return takeZuluZone(text);
    // With fewer than five pieces the text is too short for a zone; without this test the "-04" of
    // "2021-03-04" would be tried as an offset.
    if (splitTextAtCharacters(text, kZoneCountSeparators, Qt::SkipEmptyParts).size() < 5)
        return true;
    return takeOffsetZone(text);
}

bool DateTimeParser::takeZuluZone(QString& text)
{
    text.chop(1);
    // A sign directly before the "Z" belongs to the zone and is dropped with it.
    if (text.endsWith(u'+') || text.endsWith(u'-'))
        text.chop(1);
    text = trimmedSpaces(text);
    m_zoneText = QStringLiteral("Z");
    return endsInNumeric(text);
}

// The offset is the last piece between spaces and signs when a sign stands
// right before it ("... 09:30:05 -0530", "...T09:30:05+09:00").
bool DateTimeParser::takeOffsetZone(QString& text)
{
    // With two pieces or more, a separator is sure to stand before the last one, so start below is
    // at least 1 and start - 1 is a valid index.
    if (splitTextAtCharacters(text, kZoneSeparators, Qt::SkipEmptyParts).size() < 2)
        return true;
    qsizetype end = text.size();
    while (end > 0 && kZoneSeparators.contains(text.at(end - 1)))
        --end;
    qsizetype start = end;
    while (start > 0 && !kZoneSeparators.contains(text.at(start - 1)))
        --start;
    // In "2021-03-04 09:30" a space stands before the last piece, so "09:30" is a time and the
    // text has no zone.
    const QChar sign = text.at(start - 1);
    if (sign != u'+' && sign != u'-')
        return true;

    // The candidate includes its sign. In "2021:03:04 09:30:05 +09:00" end is 26 and start is 21,
    // so the six characters from index 20 are taken and the first 20 remain as date and time.
    const QString candidate = text.mid(start - 1, end - start + 1);
    QString zoneText;
    const double seconds = secondsFromTimeZoneText(candidate, true, &zoneText);
    // Sizes 6 and 9 are the complete forms "+HH:MM" and "+HH:MM:SS". Any other size means an
    // offset was begun but not finished, which refuses the whole text instead of reading it
    // without a zone.
    if (!zoneText.isEmpty() && zoneText.size() != 6 && zoneText.size() != 9)
        return false;
    if (seconds == TimeZoneTextFailure)
        return true;
    const std::optional<ZoneOffset> zone = ZoneOffset::fromSecondsEast(qint64(seconds));
    if (!zone)
        return false;
    m_zone = *zone;
    m_zoneText = zoneText;
    text = trimmedSpaces(text.left(start - 1));
    return endsInNumeric(text);
}

bool DateTimeParser::readDate(QStringList& pieces)
{
    const std::optional<int> year = numericValue(pieces.at(0));
    if (!year)
        return false;
    // Year 0 is 1 BC, whether or not a minus stood before it.
    if (*year == 0)
        m_yearText = QStringLiteral("-0001");
    else
        m_yearText = (m_negativeYear ? QStringLiteral("-") : QString()) + QString::asprintf("%.4d", *year);

    if (pieces.size() > 1 && !(m_month = numericValue(pieces.at(1))))
        return false;
    if (pieces.size() > 2) {
        // The third piece may hold day and hour joined by "T": "04T09" becomes "04" and "09",
        // which moves the later pieces up by one.
        const QStringList parts = pieces.at(2).split(u'T');
        if (parts.size() > 2)
            return false;
        if (parts.size() == 2) {
            pieces[2] = parts.at(0);
            pieces.insert(3, parts.at(1));
        }
        if (!(m_day = numericValue(pieces.at(2))))
            return false;
    }
    return true;
}

bool DateTimeParser::readTime(const QStringList& timePieces)
{
    // At most hour, minute and second may follow the date, and an hour alone is accepted only if
    // the caller allowed it.
    if (timePieces.size() > 3 || (timePieces.size() == 1 && !m_allowedYMDH))
        return false;
    // A zone needs a time: a bare date is accepted, the same date with a zone is not.
    if (timePieces.isEmpty())
        return m_zoneText.isEmpty();
    // Only the last piece given may have a fraction, since it fills the next smaller field: "9.5"
    // alone sets hour 9 and minute 30, while in "9.5:20" it would collide with the minute.
    if (!readSexagesimal(timePieces.at(0), timePieces.size() == 1, m_hour, m_minute))
        return false;
    if (timePieces.size() > 1 && !readSexagesimal(timePieces.at(1), timePieces.size() == 2, m_minute, m_second))
        return false;
    return timePieces.size() < 3 || readSecond(timePieces.at(2));
}

// An hour or a minute, optionally with a fraction (only where fractionAllowed)
// that gives the next smaller unit in sixtieths.
bool DateTimeParser::readSexagesimal(const QString& piece, bool fractionAllowed, std::optional<int>& whole,
                                     std::optional<int>& fromFraction)
{
    const QStringList parts = splitTextAtCharacters(piece, kFractionMarks, Qt::KeepEmptyParts);
    if (parts.size() > 1) {
        if (parts.size() != 2 || !fractionAllowed || !(fromFraction = sixtiethsOfFraction(parts.at(1))))
            return false;
    }
    return bool(whole = numericValue(parts.at(0)));
}

bool DateTimeParser::readSecond(const QString& piece)
{
    const QStringList parts = splitTextAtCharacters(piece, kFractionMarks, Qt::KeepEmptyParts);
    if (parts.size() > 1) {
        if (parts.size() != 2 || !isNumericText(parts.at(1), false) || parts.at(1).size() > 3)
            return false;
        // The fraction stays text, so leading zeros as in "050" survive and it never rounds into
        // the second.
        m_subsec = parts.at(1);
    }
    return bool(m_second = numericValue(parts.at(0)));
}

std::optional<DateTimeParser::Strings> DateTimeParser::normalized() const
{
    // Missing fields get the smallest value, 1 for month and day and 0 for the time, just to form
    // a date. The same zone is used to build it and to read it back, so the wall-clock time is not
    // shifted by the offset.
    const std::optional<Date> date = Date::fromFields(integerValueOfText(m_yearText), m_month.value_or(1),
                                                      m_day.value_or(1), m_hour.value_or(0), m_minute.value_or(0),
                                                      m_second.value_or(0), m_zone);
    if (!date)
        return std::nullopt;
    qint64 year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool bc = false;
    date->getYear(&year, &month, &day, nullptr, &hour, &minute, &second, &m_zone, &bc);

    Strings strings;
    strings.ymd = QString::asprintf("%.4lld", bc ? -year : year);
    // The optionals decide which parts are written, the date supplies their values after any
    // carry: "2021-13" comes back as "2022-01", without a day.
    if (m_month)
        strings.ymd += QString::asprintf("-%.2lld", month);
    if (m_day)
        strings.ymd += QString::asprintf("-%.2lld", day);
    if (m_hour)
        strings.hms = QString::asprintf("%.2lld", hour);
    if (m_minute)
        strings.hms += QString::asprintf(":%.2lld", minute);
    if (m_second)
        strings.hms += QString::asprintf(":%.2lld", second);
    strings.subsec = m_subsec;
    strings.timeZone = m_zoneText;
    return strings;
}

} // namespace chronoscribe
