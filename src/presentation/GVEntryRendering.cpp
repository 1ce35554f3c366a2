/*
 * Turns the raw bytes of one metadata entry into a displayable value, without keeping any state
 * between calls. dataObject stops empty entries and then switches on the field type; the renderer
 * it reaches switches on the IFD and tag, and hands the number to a formatter, a vocabulary lookup
 * or a text builder. Small readers fetch single bytes and shorts and give 0 for what is absent, so
 * the code that uses them needs no bounds checks of its own. localizedDataObject runs the same
 * path and then translates the resulting text.
 */
#include "GVEntryRendering.h"

#include "CHSTranslations.h"
#include "GVEntryText.h"
#include "GVEntryValueTexts.h"
#include "GVNumberFormatter.h"
#include "GVSpecialEntries.h"
#include "GVTagDictionary.h"
#include "GVTextDecoding.h"
#include "GVValueVocabularies.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {
// Two different failures: none() marks text that could not be decoded, while empty() is a real
// text of length zero for values that have no rendering.
GVDataObject none() { return std::monostate(); }
GVDataObject empty() { return QString(""); }

// The index-th value byte: from the data field or the value buffer, 0 past
// what the entry holds.
uint8_t byteAt(const GVIFDEntry& entry, uint64_t index)
{
    const GVEntryBytes value = valueBytesOfEntry(entry);
    return index < value.length ? value.bytes[index] : 0;
}

// The index-th SHORT: one or two values sit in the data field, more in the
// value buffer (whose position the data field then holds).
uint16_t shortAt(const GVIFDEntry& entry, uint64_t index)
{
    // The count is tested first, so asking a one-value entry for its second short gives 0 rather
    // than whatever fills the rest of the data field.
    if (index >= entry.dataCount())
        return 0;
    if (entry.byteCount() <= 4)
        return index == 0 ? entry.shortData1() : index == 1 ? entry.shortData2() : 0;
    return entry.unsignedShortAtIndex(index);
}

// Without a formatter for the tag the result is a null QString, which still counts as a text in
// the variant, not as none().
QString formatted(uint16_t tag, uint32_t ifdID, double number)
{
    const GVNumberFormatter* formatter = formatterWithIFDTag(tag, ifdID);
    return formatter ? formatter->stringFromNumber(number) : QString();
}

GVDataObject bitsPerSample(const GVIFDEntry& entry)
{
    const uint64_t count = entry.dataCount();
    if (count == 1)
        return QString::number(shortAt(entry, 0));
    // Two shorts take 4 bytes and sit in the data field, so these two cases go through shortAt;
    // the loop below reads the value buffer directly and is right only for three or more.
    if (count == 2)
        return QStringLiteral("%1, %2").arg(shortAt(entry, 0)).arg(shortAt(entry, 1));
    // Only the values the buffer holds, however many the count claims.
    const uint64_t held = std::min<uint64_t>(count, std::min<uint64_t>(entry.byteCount(), entry.valueLength()) / 2);
    // Three samples of 8 bits take 6 bytes, so held is min(3, 6 / 2) = 3 and the text is "8, 8,
    // 8". If the buffer holds only 4 bytes, held is 2 and the text is "8, 8".
    QStringList values;
    for (uint64_t i = 0; i < held; ++i)
        values << QString::number(entry.unsignedShortAtIndex(i));
    return values.join(QStringLiteral(", "));
}

// Pairs other than the two named ones are shown as numbers: 1 and 1 give "(1 - 1)".
GVDataObject ycbcrSubSampling(uint16_t a, uint16_t b)
{
    if (a == 2 && b == 1)
        return QStringLiteral("YCbCr 4:2:2");
    if (a == 2 && b == 2)
        return QStringLiteral("YCbCr 4:2:0");
    return QStringLiteral("(%1 - %2)").arg(a).arg(b);
}

GVDataObject tiffShort(const GVIFDEntry& entry, uint16_t tag, uint16_t a)
{
    switch (tag) {
    case 0x0100: case 0x0101:
        return formatted(tag, GVIFD::TIFF, a);
    case 0x0102:
        return bitsPerSample(entry);
    case 0x0103: case 0x0106: case 0x0112: case 0x0128: case 0x0213:
        return EnumeratedValueText(a, tag, GVIFD::TIFF, 0);
    // The one tag here that needs a second value besides a; an entry with a single short supplies
    // 0 for it.
    case 0x0212:
        return ycbcrSubSampling(a, shortAt(entry, 1));
    default:
        return empty();
    }
}

GVDataObject exifShort(const GVIFDEntry& entry, uint16_t tag, uint16_t a)
{
    switch (tag) {
    case 0x8827: case 0xA002: case 0xA003: case 0xA405:
        return formatted(tag, GVIFD::Exif, a);
    case 0x8822: case 0x9207: case 0xA001: case 0xA300: case 0xA301: case 0xA401: case 0xA402: case 0xA403:
        return EnumeratedValueText(a, tag, GVIFD::Exif, 0);
    // Kept apart from the tags above because its wording also depends on the entry's version,
    // where they pass 0.
    case 0x9208:
        return EnumeratedValueText(a, tag, GVIFD::Exif, entry.version());
    case 0x9209:
        return FlashText(a);
    case 0xA210: case 0xA217: case 0xA406: case 0xA407: case 0xA408: case 0xA409: case 0xA40A: case 0xA40C:
        return ExifDirectListText(tag, a);
    default:
        return empty();
    }
}

// Shared by the short and long renderers, so that both field widths yield the same uint32_t
// alternative for these tags.
bool isRelatedImageSize(uint32_t ifdID, uint16_t tag)
{
    return ifdID == GVIFD::Interoperability && (tag == 0x1001 || tag == 0x1002);
}

GVDataObject gpsRational(const GVIFDEntry& entry, uint16_t tag, uint32_t n0, uint32_t d0)
{
    switch (tag) {
    // A zero denominator gives 0.0 here, unlike exifRational, which divides by 1 instead.
    case GVGPSTag::Altitude:
        return formatted(tag, GVIFD::GPS, d0 == 0 ? 0.0 : double(n0) / d0);
    // Degrees, minutes and seconds are three rationals; with another count the entry is not
    // rendered. The time stamp below has the same requirement.
    case GVGPSTag::Latitude: case GVGPSTag::Longitude:
        return entry.dataCount() == 3 ? GVDataObject(coordinateText(entry)) : empty();
    case GVGPSTag::TimeStamp:
        if (entry.dataCount() != 3)
            return empty();
        return std::shared_ptr<const GVIFDTimeStamp>(GVIFDTimeStamp::timeStampWithEntry(&entry));
    default:
        return empty();
    }
}

GVDataObject exifRational(uint16_t tag, uint32_t n0, uint32_t d0)
{
    // A zero denominator is replaced by 1, so 28/0 is formatted as 28 and no infinity or NaN
    // reaches a formatter.
    const double quotient = double(n0) / (d0 == 0 ? 1 : d0);
    switch (tag) {
    case 0x829A:
        // Gets the stored pair, not the quotient, because the fraction itself is shown: 10/300
        // stays "10/300", and a zero denominator is handled there.
        return stringExifExposureTimeWithRational({n0, d0}, false);
    case 0x9206:
        // The numerator alone decides the two special words, whatever the denominator. They are
        // translated at this point, so dataObject returns them localized too.
        if (n0 == 0)
            return CHSTranslations::localizedIFDString(QStringLiteral(QT_TRANSLATE_NOOP("IFD", "Unknown")));
        if (n0 == std::numeric_limits<uint32_t>::max())
            return CHSTranslations::localizedIFDString(QStringLiteral(QT_TRANSLATE_NOOP("IFD", "Infinity")));
        return formatted(tag, GVIFD::Exif, quotient);
    case 0x829D: case 0x9102: case 0x9202: case 0x9205: case 0x920A: case 0xA20E: case 0xA20F: case 0xA404: case 0xA500:
        return formatted(tag, GVIFD::Exif, quotient);
    default:
        return empty();
    }
}

// Takes no first numerator and denominator, since these tags can hold several rationals and the
// list builder reads them all. Six values 0/1, 255/1, 128/1, 255/1, 128/1, 255/1 without a
// formatter give "0, 255, 128, 255, 128, 255".
GVDataObject tiffRational(const GVIFDEntry& entry, uint16_t tag)
{
    switch (tag) {
    case 0x011A: case 0x011B:
        return rationalListText(entry, formatterWithIFDTag(tag, GVIFD::TIFF));
    case 0x013E: case 0x013F: case 0x0211: case 0x0214:
        return rationalListText(entry, nullptr);
    default:
        return empty();
    }
}

QString componentsConfiguration(const GVIFDEntry& entry)
{
    static const char* const components[] = {"", "Y", "Cb", "Cr", "R", "G", "B"};
    QString text;
    for (uint64_t i = 0; i < 4; ++i) {
        // Bytes 1, 2, 3, 0 give "YCbCr". Code 0, a code above 6 and a byte the entry lacks add
        // nothing.
        const uint8_t component = byteAt(entry, i);
        if (component >= 1 && component < std::size(components))
            text += QLatin1String(components[component]);
    }
    return text;
}

GVDataObject versionDigits(const GVIFDEntry& entry)
{
    return VersionDigitsText(byteAt(entry, 0), byteAt(entry, 1), byteAt(entry, 2), byteAt(entry, 3));
}

GVDataObject fromOptional(const std::optional<QString>& text)
{
    // An empty decoded text stays a text; only a failed decoding becomes none().
    return text ? GVDataObject(*text) : none();
}

// The bytes up to the first NUL.
uint64_t lengthToNul(const uint8_t* bytes, uint64_t length)
{
    const auto* nul = static_cast<const uint8_t*>(std::memchr(bytes, 0, length));
    return nul ? uint64_t(nul - bytes) : length;
}

// Compares the full code size without a length check, so the caller must first make sure that many
// bytes are there.
bool opensWith(const uint8_t* bytes, const GVCharacterCode::Block& code)
{
    return std::memcmp(bytes, code.data(), code.size()) == 0;
}

// An ASCII field is shown as its writer meant it, UTF-8 or Latin-1 when it
// is not ASCII; a UTF-8 field must be valid UTF-8.
GVDataObject textEntry(const GVIFDEntry& entry)
{
    const GVEntryBytes value = valueBytesOfEntry(entry);
    // A single byte has room for the terminating NUL and no text, so it is treated as empty.
    if (entry.byteCount() < 2 || !value.bytes)
        return empty();
    if (entry.type() == GVFieldType::ASCII)
        return fromOptional(GVDecodeASCIIFieldText(value.bytes, lengthToNul(value.bytes, value.length)));
    return fromOptional(textOfASCIIOrUTF8Entry(entry));
}
}

GVDataObject dataObject(const GVIFDEntry& entry)
{
    // Must come before the dispatch: objectUnsignedLong, for one, only checks that the value is
    // not larger than 4 bytes, so an entry of count 0 would have its data field shown as a number.
    if (entry.dataCount() == 0)
        return empty();
    switch (entry.type()) {
    case GVFieldType::Byte: return objectUnsignedByte(entry);
    case GVFieldType::ASCII: return objectAscii(entry);
    case GVFieldType::Short: return objectUnsignedShort(entry);
    case GVFieldType::Long: return objectUnsignedLong(entry);
    case GVFieldType::Rational: return objectUnsignedRational(entry);
    case GVFieldType::SByte: return objectSignedByte(entry);
    case GVFieldType::Undefined: return objectUndefined(entry);
    case GVFieldType::SShort: return objectSignedShort(entry);
    case GVFieldType::SLong: return objectSignedLong(entry);
    case GVFieldType::SRational: return objectSignedRational(entry);
    case GVFieldType::Float: return objectSingleFloat(entry);
    case GVFieldType::Double: return objectDouble(entry);
    case GVFieldType::UTF8: return objectUTF8(entry);
    default: return empty();
    }
}

GVDataObject localizedDataObject(const GVIFDEntry& entry)
{
    GVDataObject object = dataObject(entry);
    // Points into object, so object has to outlive it. It is null for numbers, time stamps and
    // undecodable text, which are then returned unchanged.
    const QString* text = textOf(object);
    const bool byteOrderRow = entry.ifdID() == GVIFD::TIFF && entry.ifdTag() == 0;
    if (text && (byteOrderRow || entry.type() != GVFieldType::ASCII))
        return CHSTranslations::localizedIFDString(*text);
    return object;
}

GVDataObject objectUnsignedByte(const GVIFDEntry& entry)
{
    // Only values that fit the data field are rendered, that is up to 4 bytes.
    if (entry.ifdID() != GVIFD::GPS || entry.byteCount() >= 5)
        return empty();
    if (entry.ifdTag() == GVIFD::TagGPSVersionID) {
        // Bytes are taken as signed, so a third or fourth byte of 0x80 or more is negative and is
        // left out below like a zero.
        const int b0 = int8_t(byteAt(entry, 0)), b1 = int8_t(byteAt(entry, 1));
        const int b2 = int8_t(byteAt(entry, 2)), b3 = int8_t(byteAt(entry, 3));
        QString text = QStringLiteral("%1.%2").arg(b0).arg(b1);
        // Bytes 2, 3, 0, 0 give "2.3" and 2, 3, 1, 0 give "2.31"; no second point is written.
        if (b2 >= 1) {
            text += QString::number(b2);
            if (b3 >= 1)
                text += QString::number(b3);
        } else if (b3 >= 1) {
            // The 0 keeps the fourth digit in its place when the third is zero: 2, 3, 0, 1 gives
            // "2.301".
            text += u'0' + QString::number(b3);
        }
        return text;
    }
    if (entry.ifdTag() == GVGPSTag::AltitudeRef)
        return GPSAltitudeRefText(byteAt(entry, 0), entry.version());
    return empty();
}

// Shares textEntry with objectUTF8; the decoding rule is picked there from the entry's type, not
// from which of the two was called.
GVDataObject objectAscii(const GVIFDEntry& entry)
{
    return textEntry(entry);
}

GVDataObject objectUTF8(const GVIFDEntry& entry)
{
    return textEntry(entry);
}

GVDataObject objectUnsignedShort(const GVIFDEntry& entry)
{
    const uint16_t tag = entry.ifdTag();
    const uint16_t a = shortAt(entry, 0);
    switch (entry.ifdID()) {
    case GVIFD::TIFF:
        return tiffShort(entry, tag, a);
    case GVIFD::Exif:
        return exifShort(entry, tag, a);
    case GVIFD::Interoperability:
        // The cast selects the number alternative of the variant; the other IFD branches return
        // text.
        return isRelatedImageSize(GVIFD::Interoperability, tag) ? GVDataObject(uint32_t(a)) : empty();
    default:
        return empty();
    }
}

GVDataObject objectUnsignedLong(const GVIFDEntry& entry)
{
    // With more than one long the data field holds the position of the values, not a value, so it
    // must not be shown.
    if (entry.byteCount() > 4)
        return empty();
    const uint16_t tag = entry.ifdTag();
    const uint32_t d = entry.data();
    const uint32_t ifdID = entry.ifdID();
    if ((ifdID == GVIFD::TIFF && (tag == 0x0100 || tag == 0x0101))
        || (ifdID == GVIFD::Exif && (tag == 0xA002 || tag == 0xA003)))
        return formatted(tag, ifdID, d);
    if (isRelatedImageSize(ifdID, tag))
        return d;
    return empty();
}

GVDataObject objectUnsignedRational(const GVIFDEntry& entry)
{
    // A rational is 8 bytes and never fits the data field, so without a value buffer there is
    // nothing to read.
    if (!entry.value())
        return empty();
    const uint16_t tag = entry.ifdTag();
    const uint32_t n0 = entry.unsignedIntAtIndex(0);
    const uint32_t d0 = entry.unsignedIntAtIndex(1);
    switch (entry.ifdID()) {
    case GVIFD::GPS:
        return gpsRational(entry, tag, n0, d0);
    case GVIFD::Exif:
        return exifRational(tag, n0, d0);
    case GVIFD::TIFF:
        return tiffRational(entry, tag);
    default:
        return empty();
    }
}

GVDataObject objectSignedRational(const GVIFDEntry& entry)
{
    if (!entry.value())
        return empty();
    const uint16_t tag = entry.ifdTag();
    if (entry.ifdID() == GVIFD::GPS && (tag == GVGPSTag::Latitude || tag == GVGPSTag::Longitude))
        return entry.dataCount() == 3 ? GVDataObject(coordinateText(entry)) : empty();
    if (entry.ifdID() == GVIFD::Exif && (tag == 0x9201 || tag == 0x9203 || tag == 0x9204)) {
        // The stored 32 bits are reinterpreted as signed, so 0xFFFFFFFF over 3 is -1/3. Dividing
        // as doubles also avoids the integer overflow of the lowest int32_t over -1.
        const auto n0 = int32_t(entry.unsignedIntAtIndex(0));
        const auto d0 = int32_t(entry.unsignedIntAtIndex(1));
        return formatted(tag, GVIFD::Exif, double(n0) / (d0 == 0 ? 1.0 : double(d0)));
    }
    return empty();
}

GVDataObject objectUndefined(const GVIFDEntry& entry)
{
    const uint16_t tag = entry.ifdTag();
    if (entry.ifdID() == GVIFD::Interoperability)
        return tag == 0x0002 ? versionDigits(entry) : empty();
    if (entry.ifdID() != GVIFD::Exif)
        return empty();
    switch (tag) {
    case 0x9000: case 0xA000:
        return versionDigits(entry);
    case 0x9101:
        return componentsConfiguration(entry);
    case 0x9286:
        // Eight bytes of character code and at least one byte of text are needed.
        if (entry.dataCount() < 9 || !entry.value())
            return empty();
        return fromOptional(pStringWithUndefined(entry));
    case 0xA300: case 0xA301:
        // The byte is sign-extended before it becomes the lookup key: 3 stays 3, but 0xFF becomes
        // 4294967295, not 255.
        return EnumeratedValueText(uint32_t(int32_t(int8_t(byteAt(entry, 0)))), tag, GVIFD::Exif, 0);
    case 0xA302:
        return CFAPatternText(entry);
    default:
        return empty();
    }
}

// These five field types are dispatched like the others but have no rendered form for any tag.
GVDataObject objectSignedByte(const GVIFDEntry&) { return empty(); }
GVDataObject objectSignedShort(const GVIFDEntry&) { return empty(); }
GVDataObject objectSignedLong(const GVIFDEntry&) { return empty(); }
GVDataObject objectSingleFloat(const GVIFDEntry&) { return empty(); }
GVDataObject objectDouble(const GVIFDEntry&) { return empty(); }

std::optional<QString> pStringWithUndefined(const GVIFDEntry& entry)
{
    // Only the bytes the entry holds, whatever its count claims.
    const uint8_t* bytes = entry.value();
    // The smaller of count and buffer length bounds everything below. A count of 20 with a full
    // buffer leaves 12 text bytes after the code; the minimum of 9 also covers the 8-byte
    // comparisons.
    const uint64_t length = std::min<uint64_t>(entry.dataCount(), entry.valueLength());
    if (length < 9 || !bytes)
        return QString("");
    const uint8_t* text = bytes + 8;
    const uint64_t textLength = length - 8;
    // Entry versions from this threshold on change how both the JIS and the Unicode code are
    // decoded.
    const bool utf8Allowed = entry.version() >= versionAllowedUTF8(entry.ifdID());
    if (opensWith(bytes, GVCharacterCode::ASCII))
        return GVDecodeText(text, lengthToNul(text, textLength), "US-ASCII");
    if (opensWith(bytes, GVCharacterCode::JIS))
        return GVDecodeText(text, lengthToNul(text, textLength), utf8Allowed ? "ISO-2022-JP" : "Shift_JIS");
    if (opensWith(bytes, GVCharacterCode::Unicode)) {
        if (utf8Allowed)
            return GVDecodeText(text, lengthToNul(text, textLength), "UTF-8");
        // Passes the full length instead of cutting at the first NUL, because 16-bit text has zero
        // bytes inside ordinary characters: "A" is 00 41 in big-endian order.
        return UnicodeUnitsToHost(text, textLength, true, entry.isLittleEndian());
    }
    // An undefined or unrecognised code gives an empty text, which the caller can tell from the
    // nothing returned for a failed decoding.
    return QString("");
}
