/*
 * Holds the candidate texts for the added date fields and lets in only those of the right form.
 * set() runs isValidText() first, so a stored text has passed the check for its field, and a
 * refused one leaves the earlier value in place. The static lookups turn a field into its tag
 * number, or a date index into its three related fields.
 */
#include "formats/additions/AddedDates.h"

#include "datetime/ZoneOffset.h"
#include "metadata/IfdTypes.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <algorithm>

namespace chronoscribe {

namespace {
bool isDigits(const QByteArray& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isExifDateTime(const QByteArray& text)
{
    // The size test comes first, so the fixed positions after it can be indexed.
    if (text.size() != 19 || text[4] != ':' || text[7] != ':' || text[10] != ' ' || text[13] != ':'
        || text[16] != ':')
        return false;
    // Checked digit by digit because toInt() would also take a sign or a space, such as "+5".
    for (const int at : {0, 5, 8, 11, 14, 17}) {
        if (!isDigits(text.mid(at, at == 0 ? 4 : 2)))
            return false;
    }
    // Correct digits can still name no real moment: "2023:02:30 10:00:00" and "0000:00:00
    // 00:00:00" are refused here.
    const QDate date(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
    const QTime time(text.mid(11, 2).toInt(), text.mid(14, 2).toInt(), text.mid(17, 2).toInt());
    return date.isValid() && time.isValid();
}
}

bool AddedDates::isValidText(Field field, const QByteArray& text)
{
    switch (field) {
    case DateTimeOriginal:
    case DateTimeDigitized:
    case DateTime:
        return isExifDateTime(text);
    case OffsetTime:
    case OffsetTimeOriginal:
    case OffsetTimeDigitized:
        return text.size() == 6 && text[3] == ':' && (text[0] == '+' || text[0] == '-')
            && ZoneOffset::fromOffsetText(QString::fromLatin1(text)).has_value();
    case SubSecTime:
    case SubSecTimeOriginal:
    case SubSecTimeDigitized:
        // isDigits() is true for an empty text, so emptiness needs its own test.
        return !text.isEmpty() && text.size() <= 9 && isDigits(text);
    }
    return false;
}

bool AddedDates::set(Field field, const QByteArray& text)
{
    if (!isValidText(field, text))
        return false;
    m_texts[size_t(field)] = text;
    return true;
}

bool AddedDates::isEmpty() const
{
    return std::none_of(m_texts.begin(), m_texts.end(), [](const auto& text) { return text.has_value(); });
}

uint16_t AddedDates::tagOf(Field field)
{
    // Indexed by Field, so the order must follow the enum.
    static constexpr std::array<uint16_t, fieldCount> tags = {
        Ifd::TagDateTimeOriginal, Ifd::TagDateTimeDigitized, Ifd::TagDateTime, 0x9010, 0x9011, 0x9012,
        0x9290, 0x9291, 0x9292,
    };
    return tags[size_t(field)];
}

AddedDates::Field AddedDates::dateTimeOf(int date)
{
    static constexpr Field fields[] = {DateTimeOriginal, DateTimeDigitized, DateTime};
    return fields[date];
}

AddedDates::Field AddedDates::offsetOf(int date)
{
    // A table, because the enum puts OffsetTime first while the date index starts at the original
    // date; date must be 0 to 2.
    static constexpr Field fields[] = {OffsetTimeOriginal, OffsetTimeDigitized, OffsetTime};
    return fields[date];
}

AddedDates::Field AddedDates::subSecondsOf(int date)
{
    static constexpr Field fields[] = {SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime};
    return fields[date];
}

} // namespace chronoscribe
