/*
 * Turns a metadata entry into the value shown for it. dataObject picks a renderer by field type;
 * the renderer then goes by IFD and tag, and hands the numbers to a formatter, a vocabulary of
 * value words or a shared text helper. Raw bytes and shorts are fetched through byteAt and
 * shortAt, which answer 0 for what the entry does not hold. Unrecognised combinations end in
 * empty(), whereas none() is kept for text that fails to decode. localizedDataObject runs the same
 * path and then translates the resulting text where that is allowed.
 */
#include "presentation/EntryRendering.h"

#include "datetime/NumberFormatter.h"
#include "metadata/EntryText.h"
#include "metadata/SpecialEntries.h"
#include "metadata/TagDictionary.h"
#include "presentation/EntryValueTexts.h"
#include "presentation/TextDecoding.h"
#include "presentation/Translations.h"
#include "presentation/ValueVocabularies.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <limits>

namespace chronoscribe {

namespace {
// Holds no text at all, so textOf gives null for it; empty() is a text of length zero, and callers
// can tell the two apart.
EntryValue none()
{
    return std::monostate();
}
EntryValue empty()
{
    return QString("");
}

// The index-th value byte: from the data field or the value buffer, 0 past
// what the entry holds.
uint8_t byteAt(const IfdEntry& entry, uint64_t index)
{
    const EntryBytes value = valueBytesOfEntry(entry);
    return index < value.length ? value.bytes[index] : 0;
}

// The index-th SHORT: one or two values sit in the data field, more in the
// value buffer (whose position the data field then holds).
uint16_t shortAt(const IfdEntry& entry, uint64_t index)
{
    // Checked against the count first, so the unused half of the data field is never taken for a
    // second value.
    if (index >= entry.dataCount())
        return 0;
    if (entry.byteCount() <= 4)
        return index == 0 ? entry.shortData1() : index == 1 ? entry.shortData2() : 0;
    return entry.unsignedShortAtIndex(index);
}

// Gives a null QString when the tag has no formatter; as an EntryValue that is still a text, not
// none().
QString formatted(uint16_t tag, uint32_t ifdID, double number)
{
    const NumberFormatter* formatter = formatterWithIFDTag(tag, ifdID);
    return formatter ? formatter->stringFromNumber(number) : QString();
}

EntryValue bitsPerSample(const IfdEntry& entry)
{
    const uint64_t count = entry.dataCount();
    // One or two values lie in the data field, which shortAt knows about; the loop further down
    // reads the value buffer directly and suits only longer lists.
    if (count == 1)
        return QString::number(shortAt(entry, 0));
    if (count == 2)
        return QStringLiteral("%1, %2").arg(shortAt(entry, 0)).arg(shortAt(entry, 1));
    // Only the values the buffer holds, however many the count claims.
    const uint64_t held = std::min<uint64_t>(count, std::min<uint64_t>(entry.byteCount(), entry.valueLength()) / 2);
    // With a count of 3 but 4 bytes in the buffer, held is min(3, min(6, 4) / 2) = 2, and two
    // numbers are listed.
    QStringList values;
    for (uint64_t i = 0; i < held; ++i)
        values << QString::number(entry.unsignedShortAtIndex(i));
    return values.join(QStringLiteral(", "));
}

// The two factors are the horizontal and vertical subsampling. Pairs without a usual name are
// shown as numbers, 4 and 1 as "(4 - 1)".
EntryValue ycbcrSubSampling(uint16_t a, uint16_t b)
{
    if (a == 2 && b == 1)
        return QStringLiteral("YCbCr 4:2:2");
    if (a == 2 && b == 2)
        return QStringLiteral("YCbCr 4:2:0");
    return QStringLiteral("(%1 - %2)").arg(a).arg(b);
}

// a is the first value, already fetched by the caller; only the tags that can hold more than one
// go back to the entry.
EntryValue tiffShort(const IfdEntry& entry, uint16_t tag, uint16_t a)
{
    switch (tag) {
    case 0x0100:
    case 0x0101:
        return formatted(tag, Ifd::TIFF, a);
    case 0x0102:
        return bitsPerSample(entry);
    case 0x0103:
    case 0x0106:
    case 0x0112:
    case 0x0128:
    case 0x0213:
        return enumeratedValueText(a, tag, Ifd::TIFF, 0);
    case 0x0212:
        // When the entry holds a single value the second reads 0, so the result falls through to
        // the numeric form, such as "(2 - 0)".
        return ycbcrSubSampling(a, shortAt(entry, 1));
    default:
        return empty();
    }
}

// The tags fall into three groups: plain numbers for a formatter, codes looked up as words, and
// codes whose words come from exifDirectListText. A new tag must join the group whose helper knows
// it, or it renders "".
EntryValue exifShort(const IfdEntry& entry, uint16_t tag, uint16_t a)
{
    switch (tag) {
    case 0x8827:
    case 0xA002:
    case 0xA003:
    case 0xA405:
        return formatted(tag, Ifd::Exif, a);
    case 0x8822:
    case 0x9207:
    case 0xA001:
    case 0xA300:
    case 0xA301:
    case 0xA401:
    case 0xA402:
    case 0xA403:
        return enumeratedValueText(a, tag, Ifd::Exif, 0);
    case 0x9208:
        // The only lookup here that passes the entry's version, since the words for this tag
        // depend on it; the others pass 0.
        return enumeratedValueText(a, tag, Ifd::Exif, entry.version());
    case 0x9209:
        return flashText(a);
    case 0xA210:
    case 0xA217:
    case 0xA406:
    case 0xA407:
    case 0xA408:
    case 0xA409:
    case 0xA40A:
    case 0xA40C:
        return exifDirectListText(tag, a);
    default:
        return empty();
    }
}

bool isRelatedImageSize(uint32_t ifdID, uint16_t tag)
{
    return ifdID == Ifd::Interoperability && (tag == 0x1001 || tag == 0x1002);
}

// n0 and d0 are the first rational only. Coordinates and the time stamp need three, so they go
// back to the entry and insist on a count of exactly 3.
EntryValue gpsRational(const IfdEntry& entry, uint16_t tag, uint32_t n0, uint32_t d0)
{
    switch (tag) {
    case GpsTag::Altitude:
        // A zero denominator shows as altitude 0 instead of dividing by it.
        return formatted(tag, Ifd::GPS, d0 == 0 ? 0.0 : double(n0) / d0);
    case GpsTag::Latitude:
    case GpsTag::Longitude:
        return entry.dataCount() == 3 ? EntryValue(coordinateText(entry)) : empty();
    case GpsTag::TimeStamp:
        if (entry.dataCount() != 3)
            return empty();
        return *IfdTimeStamp::fromEntry(&entry);
    default:
        return empty();
    }
}

EntryValue exifRational(uint16_t tag, uint32_t n0, uint32_t d0)
{
    // A zero denominator counts as 1 here, so 28/0 is formatted as 28 and no infinity reaches a
    // formatter.
    const double quotient = double(n0) / (d0 == 0 ? 1 : d0);
    switch (tag) {
    case 0x829A:
        // Takes the pair, not the quotient, with reduction off: 10/600 stays "10/600" as the
        // camera wrote it.
        return stringExifExposureTimeWithRational({n0, d0}, false);
    case 0x9206:
        // Two numerators are reserved for this tag, 0 for an unknown distance and the largest
        // 32-bit value for infinity. They are tested before the quotient is used, whatever the
        // denominator: 0/10 reads as unknown, not as a distance of 0.
        if (n0 == 0)
            return Translations::localizedIFDString(QStringLiteral(QT_TRANSLATE_NOOP("IFD", "Unknown")));
        if (n0 == std::numeric_limits<uint32_t>::max())
            return Translations::localizedIFDString(QStringLiteral(QT_TRANSLATE_NOOP("IFD", "Infinity")));
        return formatted(tag, Ifd::Exif, quotient);
    case 0x829D:
    case 0x9102:
    case 0x9202:
    case 0x9205:
    case 0x920A:
    case 0xA20E:
    case 0xA20F:
    case 0xA404:
    case 0xA500:
        return formatted(tag, Ifd::Exif, quotient);
    default:
        return empty();
    }
}

// Every rational of the entry is listed, not just the first. Without a formatter the helper writes
// up to 16 significant digits.
EntryValue tiffRational(const IfdEntry& entry, uint16_t tag)
{
    switch (tag) {
    case 0x011A:
    case 0x011B:
        return rationalListText(entry, formatterWithIFDTag(tag, Ifd::TIFF));
    case 0x013E:
    case 0x013F:
    case 0x0211:
    case 0x0214:
        return rationalListText(entry, nullptr);
    default:
        return empty();
    }
}

QString componentsConfiguration(const IfdEntry& entry)
{
    static const char* const components[] = {"", "Y", "Cb", "Cr", "R", "G", "B"};
    QString text;
    for (uint64_t i = 0; i < 4; ++i) {
        const uint8_t component = byteAt(entry, i);
        // Code 0 means no component, and codes past the table have no name; both add nothing.
        // Bytes 1, 2, 3, 0 give "YCbCr".
        if (component >= 1 && component < std::size(components))
            text += QLatin1String(components[component]);
    }
    return text;
}

// The four bytes are digit characters: "0230" becomes "2.3" and "0231" becomes "2.31". Bytes the
// entry lacks read 0 and add no character.
EntryValue versionDigits(const IfdEntry& entry)
{
    return versionDigitsText(byteAt(entry, 0), byteAt(entry, 1), byteAt(entry, 2), byteAt(entry, 3));
}

// Carries a failed decoding on as none(), so that it is not mistaken for an empty text.
EntryValue fromOptional(const std::optional<QString>& text)
{
    return text ? EntryValue(*text) : none();
}

// The bytes up to the first NUL.
uint64_t lengthToNul(const uint8_t* bytes, uint64_t length)
{
    const auto* nul = static_cast<const uint8_t*>(std::memchr(bytes, 0, length));
    return nul ? uint64_t(nul - bytes) : length;
}

// Reads the full length of the code, so the caller must first make sure that many bytes are there.
bool opensWith(const uint8_t* bytes, const CharacterCode::Block& code)
{
    return std::memcmp(bytes, code.data(), code.size()) == 0;
}

// An ASCII field is shown as its writer meant it, UTF-8 or Latin-1 when it
// is not ASCII; a UTF-8 field must be valid UTF-8.
EntryValue textEntry(const IfdEntry& entry)
{
    const EntryBytes value = valueBytesOfEntry(entry);
    // A field of one byte has room for its closing NUL and no text.
    if (entry.byteCount() < 2 || !value.bytes)
        return empty();
    if (entry.type() == FieldType::ASCII)
        return fromOptional(decodeAsciiFieldText(value.bytes, lengthToNul(value.bytes, value.length)));
    return fromOptional(textOfASCIIOrUTF8Entry(entry));
}
}

EntryValue dataObject(const IfdEntry& entry)
{
    // Settled before any renderer runs, because with no values the data field means nothing.
    if (entry.dataCount() == 0)
        return empty();
    switch (entry.type()) {
    case FieldType::Byte:
        return objectUnsignedByte(entry);
    case FieldType::ASCII:
        return objectAscii(entry);
    case FieldType::Short:
        return objectUnsignedShort(entry);
    case FieldType::Long:
        return objectUnsignedLong(entry);
    case FieldType::Rational:
        return objectUnsignedRational(entry);
    case FieldType::SByte:
        return objectSignedByte(entry);
    case FieldType::Undefined:
        return objectUndefined(entry);
    case FieldType::SShort:
        return objectSignedShort(entry);
    case FieldType::SLong:
        return objectSignedLong(entry);
    case FieldType::SRational:
        return objectSignedRational(entry);
    case FieldType::Float:
        return objectSingleFloat(entry);
    case FieldType::Double:
        return objectDouble(entry);
    case FieldType::UTF8:
        return objectUTF8(entry);
    default:
        return empty();
    }
}

EntryValue localizedDataObject(const IfdEntry& entry)
{
    EntryValue object = dataObject(entry);
    // Null for numbers, time stamps and none(), which then pass through unchanged.
    const QString* text = textOf(object);
    const bool byteOrderRow = entry.ifdID() == Ifd::TIFF && entry.ifdTag() == 0;
    // ASCII values are left out so that a word someone typed is not translated merely because it
    // matches one of the program's own.
    if (text && (byteOrderRow || entry.type() != FieldType::ASCII))
        return Translations::localizedIFDString(*text);
    return object;
}

EntryValue objectUnsignedByte(const IfdEntry& entry)
{
    // At most four bytes, so the value sits in the data field.
    if (entry.ifdID() != Ifd::GPS || entry.byteCount() >= 5)
        return empty();
    if (entry.ifdTag() == Ifd::TagGPSVersionID) {
        // Read as signed, so a byte of 128 or more turns negative and fails the tests for 1 or
        // more below.
        const int b0 = int8_t(byteAt(entry, 0)), b1 = int8_t(byteAt(entry, 1));
        const int b2 = int8_t(byteAt(entry, 2)), b3 = int8_t(byteAt(entry, 3));
        QString text = QStringLiteral("%1.%2").arg(b0).arg(b1);
        // The last two bytes appear only when needed: 2, 2, 0, 0 gives "2.2" and 2, 3, 1, 0 gives
        // "2.31". With the third byte 0 and the fourth set, a 0 holds the third place, so 2, 2, 0,
        // 1 gives "2.201".
        if (b2 >= 1) {
            text += QString::number(b2);
            if (b3 >= 1)
                text += QString::number(b3);
        } else if (b3 >= 1) {
            text += u'0' + QString::number(b3);
        }
        return text;
    }
    if (entry.ifdTag() == GpsTag::AltitudeRef)
        return gpsAltitudeRefText(byteAt(entry, 0), entry.version());
    return empty();
}

EntryValue objectAscii(const IfdEntry& entry)
{
    return textEntry(entry);
}

EntryValue objectUTF8(const IfdEntry& entry)
{
    return textEntry(entry);
}

EntryValue objectUnsignedShort(const IfdEntry& entry)
{
    const uint16_t tag = entry.ifdTag();
    const uint16_t a = shortAt(entry, 0);
    switch (entry.ifdID()) {
    case Ifd::TIFF:
        return tiffShort(entry, tag, a);
    case Ifd::Exif:
        return exifShort(entry, tag, a);
    case Ifd::Interoperability:
        // Returned as a number, not as text, the same as when the size is stored as a LONG.
        return isRelatedImageSize(Ifd::Interoperability, tag) ? EntryValue(uint32_t(a)) : empty();
    default:
        return empty();
    }
}

EntryValue objectUnsignedLong(const IfdEntry& entry)
{
    // Only a single LONG is rendered; with more than four bytes the data field would hold the
    // position of the values and not a value.
    if (entry.byteCount() > 4)
        return empty();
    const uint16_t tag = entry.ifdTag();
    const uint32_t d = entry.data();
    const uint32_t ifdID = entry.ifdID();
    if ((ifdID == Ifd::TIFF && (tag == 0x0100 || tag == 0x0101))
        || (ifdID == Ifd::Exif && (tag == 0xA002 || tag == 0xA003)))
        return formatted(tag, ifdID, d);
    if (isRelatedImageSize(ifdID, tag))
        return d;
    return empty();
}

EntryValue objectUnsignedRational(const IfdEntry& entry)
{
    // A rational takes 8 bytes and never fits the data field, so without a value buffer there is
    // nothing to read.
    if (!entry.value())
        return empty();
    const uint16_t tag = entry.ifdTag();
    const uint32_t n0 = entry.unsignedIntAtIndex(0);
    const uint32_t d0 = entry.unsignedIntAtIndex(1);
    switch (entry.ifdID()) {
    case Ifd::GPS:
        return gpsRational(entry, tag, n0, d0);
    case Ifd::Exif:
        return exifRational(tag, n0, d0);
    case Ifd::TIFF:
        return tiffRational(entry, tag);
    default:
        return empty();
    }
}

EntryValue objectSignedRational(const IfdEntry& entry)
{
    if (!entry.value())
        return empty();
    const uint16_t tag = entry.ifdTag();
    if (entry.ifdID() == Ifd::GPS && (tag == GpsTag::Latitude || tag == GpsTag::Longitude))
        return entry.dataCount() == 3 ? EntryValue(coordinateText(entry)) : empty();
    if (entry.ifdID() == Ifd::Exif && (tag == 0x9201 || tag == 0x9203 || tag == 0x9204)) {
        // The bits are fetched unsigned and must be turned to signed before the division:
        // 0xFFFFFFFF over 3 is -1/3, not about 1.43 billion.
        const auto n0 = int32_t(entry.unsignedIntAtIndex(0));
        const auto d0 = int32_t(entry.unsignedIntAtIndex(1));
        return formatted(tag, Ifd::Exif, double(n0) / (d0 == 0 ? 1.0 : double(d0)));
    }
    return empty();
}

EntryValue objectUndefined(const IfdEntry& entry)
{
    const uint16_t tag = entry.ifdTag();
    if (entry.ifdID() == Ifd::Interoperability)
        return tag == 0x0002 ? versionDigits(entry) : empty();
    if (entry.ifdID() != Ifd::Exif)
        return empty();
    switch (tag) {
    case 0x9000:
    case 0xA000:
        return versionDigits(entry);
    case 0x9101:
        return componentsConfiguration(entry);
    case 0x9286:
        // Eight bytes of character code and at least one of text; anything shorter has nothing to
        // show.
        if (entry.dataCount() < 9 || !entry.value())
            return empty();
        return fromOptional(stringWithUndefined(entry));
    case 0xA300:
    case 0xA301:
        // Sign-extended before it becomes the unsigned lookup key: a byte of 3 stays 3, while 0xFF
        // becomes 0xFFFFFFFF and not 255.
        return enumeratedValueText(uint32_t(int32_t(int8_t(byteAt(entry, 0)))), tag, Ifd::Exif, 0);
    case 0xA302:
        return cfaPatternText(entry);
    default:
        return empty();
    }
}

// Like the other field types below that have no rendered tags, this gives "" and not none(), which
// would mean text that failed to decode.
EntryValue objectSignedByte(const IfdEntry&)
{
    return empty();
}
EntryValue objectSignedShort(const IfdEntry&)
{
    return empty();
}
EntryValue objectSignedLong(const IfdEntry&)
{
    return empty();
}
EntryValue objectSingleFloat(const IfdEntry&)
{
    return empty();
}
EntryValue objectDouble(const IfdEntry&)
{
    return empty();
}

std::optional<QString> stringWithUndefined(const IfdEntry& entry)
{
    // Only the bytes the entry holds, whatever its count claims.
    const uint8_t* bytes = entry.value();
    // Takes the smaller of the two, so the checks and the pointer steps below rest on bytes that
    // exist.
    const uint64_t length = std::min<uint64_t>(entry.dataCount(), entry.valueLength());
    if (length < 9 || !bytes)
        return QString("");
    const uint8_t* text = bytes + 8;
    const uint64_t textLength = length - 8;
    const bool utf8Allowed = entry.version() >= versionAllowedUTF8(entry.ifdID());
    if (opensWith(bytes, CharacterCode::ASCII))
        return decodeText(text, lengthToNul(text, textLength), "US-ASCII");
    // The same character code stands for a different encoding depending on the entry's version, so
    // the version is settled before the code is examined.
    if (opensWith(bytes, CharacterCode::JIS))
        return decodeText(text, lengthToNul(text, textLength), utf8Allowed ? "ISO-2022-JP" : "Shift_JIS");
    if (opensWith(bytes, CharacterCode::Unicode)) {
        if (utf8Allowed)
            return decodeText(text, lengthToNul(text, textLength), "UTF-8");
        // Passed at full length: in 16-bit units a plain letter carries a zero byte, and cutting
        // at the first NUL would end the text there. The entry's byte order goes along for the
        // units.
        return unicodeUnitsToHost(text, textLength, true, entry.isLittleEndian());
    }
    // An undefined or unknown character code gives "", since there is no telling how to read the
    // bytes; a null result is left to the decoders.
    return QString("");
}

} // namespace chronoscribe
