#include "presentation/EntryValueTexts.h"

#include "datetime/NumberFormatter.h"
#include "metadata/EntryText.h"
#include "metadata/SpecialEntries.h"
#include "metadata/TagDictionary.h"

#include <QStringList>

#include <numeric>

namespace chronoscribe {

namespace {
constexpr uint16_t tagExposureTime = 0x829A;

// Version characters are shown as they are; a NUL cannot be.
void appendCharacter(QString& text, uint8_t c)
{
    if (c != 0)
        text += QChar(c);
}

uint16_t big16(const uint8_t* p)
{
    return uint16_t((p[0] << 8) | p[1]);
}
uint16_t little16(const uint8_t* p)
{
    return uint16_t((p[1] << 8) | p[0]);
}

QString cfaColour(uint8_t colour)
{
    static const char* const colours[] = {"R", "G", "B", "C", "M", "Y", "W"};
    return colour < std::size(colours) ? QString::fromLatin1(colours[colour]) : QString();
}
}

QString stringExifExposureTimeWithRational(RationalValue rational, bool reduceFraction)
{
    uint32_t n = rational.numerator;
    uint32_t d = rational.denominator;
    if (n == 0 || d == 0)
        return QStringLiteral("0/1");
    if (reduceFraction) {
        const uint32_t divisor = std::gcd(n, d);
        n /= divisor;
        d /= divisor;
    }
    if (d == 1)
        return QString::number(n);
    if (d <= n)
        return formatterWithIFDTag(tagExposureTime, Ifd::Exif)->stringFromNumber(double(n) / d);
    return QStringLiteral("%1/%2").arg(n).arg(d);
}

QString versionDigitsText(uint8_t c0, uint8_t c1, uint8_t c2, uint8_t c3)
{
    QString text;
    if (c0 != '0')
        appendCharacter(text, c0);
    appendCharacter(text, c1);
    text += u'.';
    appendCharacter(text, c2);
    if (c3 != '0')
        appendCharacter(text, c3);
    return text;
}

QString cfaPatternText(const IfdEntry& entry)
{
    const EntryBytes value = valueBytesOfEntry(entry);
    if (entry.dataCount() < 5 || !entry.value() || value.length < 4)
        return QString("");
    // Sizes are compared with the bytes held, which for a well-formed entry
    // is its byte count.
    uint64_t h = big16(value.bytes);
    uint64_t v = big16(value.bytes + 2);
    if (h * v + 4 > value.length) {
        h = little16(value.bytes);
        v = little16(value.bytes + 2);
        if (h * v + 4 != value.length)
            return QString("");
    }
    QString rows;
    const uint8_t* colour = value.bytes + 4;
    for (uint64_t row = 0; row < v; ++row) {
        rows += u'[';
        for (uint64_t cell = 0; cell < h; ++cell)
            rows += cfaColour(*colour++);
        rows += u']';
    }
    return QStringLiteral("%1 x %2 %3").arg(h).arg(v).arg(rows);
}

// Seconds are rounded to the hundredths they are shown with before the
// split carries, so that 59.999" reads as the next minute, never as 60.00".
QString coordinateText(const IfdEntry& entry)
{
    const SplitDegrees split = splitDecimalDegrees(gpsDegree(entry), 2);
    return QStringLiteral("%1° %2' %3\"")
        .arg(wholeDegreesFormatter().stringFromNumber(double(split.degrees)),
             wholeDegreesFormatter().stringFromNumber(double(split.minutes)),
             coordinateSecondsFormatter().stringFromNumber(float(split.seconds)));
}

QString rationalListText(const IfdEntry& entry, const NumberFormatter* formatter)
{
    const uint64_t count = entry.dataCount();
    // A rational the entry does not hold reads 0/0, which empties the list
    // anyway; stopping here keeps a lying count from making a huge text.
    if (count * 8 > std::min<uint64_t>(entry.byteCount(), entry.valueLength()))
        return QString("");
    QStringList items;
    for (uint64_t i = 0; i < count; ++i) {
        const uint32_t numerator = entry.unsignedIntAtIndex(2 * i);
        const uint32_t denominator = entry.unsignedIntAtIndex(2 * i + 1);
        if (denominator == 0)
            return QString("");
        const double quotient = double(numerator) / denominator;
        items << (formatter ? formatter->stringFromNumber(quotient) : generalDecimalText(quotient));
    }
    return items.join(QStringLiteral(", "));
}

QString generalDecimalText(double value)
{
    return QString::asprintf("%.16g", value);
}

} // namespace chronoscribe
