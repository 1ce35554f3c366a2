#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

namespace chronoscribe {

class Date;

// What secondsFromTimeZoneText answers when the text is no offset. No real
// offset is fractional, so the value cannot be mistaken for one.
inline constexpr double TimeZoneTextFailure = 0.9999;

// True when the text is ASCII digits with at most one "." anywhere and, as
// its first character only, "+" (always) or "-" (when allowMinus).
bool isNumericText(const QString& text, bool allowMinus);

// Offset texts such as "+09:00", "-0530", "+9" or "+05:21:10" in seconds,
// negative west of GMT; TimeZoneTextFailure when the text is no offset.
// `normalized` receives "+HH:MM" or "+HH:MM:SS" (without colons when
// withColon is false) as far as the text was read before any failure.
double secondsFromTimeZoneText(const QString& text, bool withColon, QString* normalized);

// The 19-character TIFF text "YYYY:MM:DD HH:MM:SS" of what a user typed, read
// leniently (any of the separators space " ' , - . / : ; and excess carried
// into the next field), or an empty string when it is no date of the years
// 1 to 9999. Anything but a string gives an empty string.
QString normalizedTiffDateTimeString(const QVariant& typed, Date* outDate);

// 28 to 31; month 0 and months above 12 count as 31 days.
int daysInMonth(quint32 year, quint32 month);

// The integer value of a text read as C's atoi reads it (leading spaces,
// optional sign, digits up to the first other character, 0 without digits),
// but clamped to the 32-bit range instead of overflowing.
int integerValueOfText(QStringView text);

// Splits at every character of `separators`.
QStringList splitTextAtCharacters(const QString& text, QStringView separators, Qt::SplitBehavior behavior);

// The text without the spaces (U+0020 only) at both ends.
QString trimmedSpaces(const QString& text);

} // namespace chronoscribe
