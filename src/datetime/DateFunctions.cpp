/*
 * Reads and normalizes typed date texts and time-zone offset texts, on top of small helpers for
 * splitting, trimming and integer reading. A typed date is trimmed, collapsed, split into six
 * numbers and sent through Date and back, which turns it into a real calendar date. An offset is
 * split and checked piece by piece before its seconds are added up. integerValueOfText cannot
 * report junk, so the offset code also tests its pieces with isNumericText.
 */
#include "datetime/DateFunctions.h"

#include "datetime/Date.h"

#include <limits>

namespace chronoscribe {

namespace {

bool isASCIIDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The body of an offset text split into its hours, minutes and optional
// seconds; a lone hour ("+9") gets its minutes "00".
std::optional<QStringList> offsetPieces(QString body)
{
    // Four digits without a separator are hours and minutes: "0530" becomes "05:30". Three digits
    // stay one piece, so "930" fails the hour range below.
    if (body.size() == 4 && isNumericText(body, false))
        body = body.left(2) + u':' + body.right(2);
    QStringList pieces = splitTextAtCharacters(body, u"-:;/", Qt::KeepEmptyParts);
    if (pieces.size() == 1) {
        const int hours = integerValueOfText(pieces.first());
        // Only a lone hour is held to this range. A lone piece that is no number reads as 0 and
        // passes; secondsFromTimeZoneText rejects it later.
        if (hours < -12 || hours > 14)
            return std::nullopt;
        pieces.append(QStringLiteral("00"));
    }
    return pieces;
}

std::optional<int> sexagesimalPiece(const QString& piece)
{
    if (!isNumericText(piece, false))
        return std::nullopt;
    const int value = integerValueOfText(piece);
    if (value < 0 || value > 59)
        return std::nullopt;
    return value;
}

bool isTypedDateSeparator(QChar c)
{
    return QStringView(u" \"',-./:;").contains(c);
}

// Keeps digits and the first of every run of separators; nullopt when any
// other character appears.
std::optional<QString> collapsedTypedText(const QString& text)
{
    QString collapsed;
    collapsed.reserve(text.size());
    bool lastWasSeparator = false;
    for (QChar c : text) {
        const bool separator = isTypedDateSeparator(c);
        if (!separator && !isASCIIDigit(c))
            return std::nullopt;
        // The first separator of a mixed run stays: "2021, 7" becomes "2021,7". Without this, the
        // split that keeps empty parts would count extra pieces.
        if (!(separator && lastWasSeparator))
            collapsed.append(c);
        lastWasSeparator = separator;
    }
    return collapsed;
}

} // namespace

// Accepts one decimal point at most, and a leading plus even when allowMinus is false.
bool isNumericText(const QString& text, bool allowMinus)
{
    if (text.isEmpty())
        return false;
    bool seenPoint = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isASCIIDigit(c))
            continue;
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (i == 0 && (c == u'+' || (c == u'-' && allowMinus)))
            continue;
        return false;
    }
    return true;
}

// "-05:21:10" gives -(18000 + 1260 + 10) = -19270. normalized grows as pieces pass, so after a
// failure it can hold a partial text: "+9:75" leaves "+09". Use it only when the result is not
// TimeZoneTextFailure.
double secondsFromTimeZoneText(const QString& text, bool withColon, QString* normalized)
{
    if (!text.startsWith(u'-') && !text.startsWith(u'+'))
        return TimeZoneTextFailure;
    const QChar sign = text.at(0);
    const std::optional<QStringList> pieces = offsetPieces(text.mid(1));
    if (!pieces)
        return TimeZoneTextFailure;

    const QString& hourPiece = pieces->at(0);
    if (!isNumericText(hourPiece, false) || integerValueOfText(hourPiece) < 0)
        return TimeZoneTextFailure;
    const int hours = integerValueOfText(hourPiece);
    if (normalized)
        *normalized = sign + QString::asprintf("%.2u", unsigned(hours));

    const QString separator = withColon ? QStringLiteral(":") : QString();
    const std::optional<int> minutes = sexagesimalPiece(pieces->at(1));
    if (!minutes)
        return TimeZoneTextFailure;
    if (normalized)
        *normalized += separator + QString::asprintf("%.2u", unsigned(*minutes));

    if (pieces->size() > 3)
        return TimeZoneTextFailure;
    int seconds = 0;
    if (pieces->size() == 3) {
        const std::optional<int> read = sexagesimalPiece(pieces->at(2));
        if (!read)
            return TimeZoneTextFailure;
        seconds = *read;
        if (normalized && seconds != 0)
            *normalized += separator + QString::asprintf("%.2u", unsigned(seconds));
    }
    const double total = double(hours) * 3600 + *minutes * 60 + seconds;
    // The sign is applied to the total because an hour of 0 cannot carry it: "-00:30" is -1800.
    return sign == u'-' ? -total : total;
}

QString normalizedTiffDateTimeString(const QVariant& typed, Date* outDate)
{
    if (typed.typeId() != QMetaType::QString)
        return {};
    QString text = trimmedSpaces(typed.toString());
    if (text.startsWith(u'-'))
        text.remove(0, 1);
    const std::optional<QString> collapsed = collapsedTypedText(text);
    if (!collapsed)
        return {};
    const QStringList pieces = splitTextAtCharacters(*collapsed, u" \"',-./:;", Qt::KeepEmptyParts);
    // Empty pieces count too: "2021:07:04 09:30:" has six, and its seconds read as 0.
    if (pieces.size() != 6)
        return {};
    qint64 v[6];
    for (int i = 0; i < 6; ++i)
        v[i] = integerValueOfText(pieces.at(i));
    if (v[0] < 1 || v[0] > 9999)
        return {};

    const ZoneOffset& gmt = ZoneOffset::gmt();
    const std::optional<Date> date = Date::fromFields(v[0], v[1], v[2], v[3], v[4], v[5], gmt);
    if (!date)
        return {};
    qint64 c[6];
    bool bc = false;
    // Date carries excess fields over, so 2021:02:30 comes back as 2021:03:02.
    date->getYear(&c[0], &c[1], &c[2], nullptr, &c[3], &c[4], &c[5], &gmt, &bc);
    // Carrying can leave the range checked above: 9999:12:32 lands in year 10000, and month 0 of
    // year 1 in 1 BC. The year returned is the year of era, so only bc reveals the latter.
    if (bc || c[0] > 9999)
        return {};
    if (outDate)
        *outDate = *date;
    return QString::asprintf("%.4lld:%.2llu:%.2llu %.2llu:%.2llu:%.2llu", c[0], quint64(c[1]), quint64(c[2]),
                             quint64(c[3]), quint64(c[4]), quint64(c[5]));
}

// Month 0 and months above 12 also give 31, so callers check the month themselves. 2000 is a leap
// year, 1900 is not.
int daysInMonth(quint32 year, quint32 month)
{
    if (month > 11)
        return 31;
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2: {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    default:
        return 31;
    }
}

// Reads leading digits and ignores what follows: "12abc" is 12, and a text without digits is 0.
int integerValueOfText(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    qint64 value = 0;
    constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    // Capping at 2^31 on every step keeps the product within 64 bits however long the text is.
    // Negated, the cap is exactly the smallest int; a positive value is cut to one less.
    for (; i < text.size() && isASCIIDigit(text[i]); ++i)
        value = std::min(limit, value * 10 + (text[i].unicode() - u'0'));
    if (negative)
        return int(-value);
    return int(std::min(value, limit - 1));
}

QStringList splitTextAtCharacters(const QString& text, QStringView separators, Qt::SplitBehavior behavior)
{
    QStringList pieces;
    qsizetype start = 0;
    // Running one step past the end closes the last piece, so an empty text yields one empty piece
    // under KeepEmptyParts.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !separators.contains(text.at(i)))
            continue;
        if (i > start || behavior == Qt::KeepEmptyParts)
            pieces.append(text.mid(start, i - start));
        start = i + 1;
    }
    return pieces;
}

// Strips only the plain space character; tabs and line breaks stay.
QString trimmedSpaces(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

} // namespace chronoscribe
