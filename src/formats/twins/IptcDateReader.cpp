/*
 * Finds IPTC dates in raw bytes and reports the file offset of each value, so that a date can be
 * changed in place. The resource walk picks out the IPTC data and its MD5 digest, then hands the
 * data to the dataset walk, which builds one twin per date and time pair. Positions inside both
 * walks are relative to the bytes given, and the caller's offset is added only when results are
 * filled in. A lookup on the digest goes the other way, from a file offset back to an index in the
 * data. Nothing is remembered between calls.
 */
#include "formats/twins/IptcDateReader.h"

#include "metadata/ByteReader.h"
#include "metadata/DateTarget.h"

#include <QCryptographicHash>
#include <QStringList>

#include <array>

namespace chronoscribe {

namespace {

constexpr uint8_t kTagMarker = 0x1C;
constexpr uint8_t kApplicationRecord = 2;
constexpr uint16_t kIPTCResource = 0x0404;
constexpr uint16_t kDigestResource = 0x0425;
constexpr qsizetype kDigestSize = 16;
// Longer length fields would describe more than any file holds.
constexpr uint32_t kMaxLengthBytes = 4;

// The two datasets that make up one twin, and the Exif date that the twin follows.
struct DatasetPair {
    uint8_t date;
    uint8_t time;
    int followedDate;
};

constexpr std::array<DatasetPair, 2> kPairs = {{
    {55, 60, Dates::Original},
    {62, 63, Dates::Digitized},
}};

// A run inside the bytes being walked, not in the file. A start of -1 means not found, which keeps
// a missing value apart from one that is present with length 0.
struct Value {
    qsizetype start = -1;
    qsizetype length = 0;
};

// Other programs leave NULs or spaces after the text in a dataset longer
// than it needs; they are kept and are no part of the date.
qsizetype trimmedLength(QByteArrayView bytes, const Value& value)
{
    // Eight digits followed by a NUL and a space, length 10, give 8; a value of nothing but
    // padding gives 0.
    qsizetype length = value.length;
    while (length > 0 && (bytes[value.start + length - 1] == '\0' || bytes[value.start + length - 1] == ' '))
        --length;
    return length;
}

// Resources written by other programs than Photoshop carry these as well.
bool isResourceSignature(QByteArrayView bytes, qsizetype at)
{
    // The cursor may stand at the end or, after a last resource of odd size without its pad, one
    // byte past it; both end the walk here.
    if (at < 0 || at + 4 > bytes.size())
        return false;
    const QByteArrayView signature = bytes.sliced(at, 4);
    return signature == "8BIM" || signature == "PHUT" || signature == "AgHg" || signature == "DCSR"
        || signature == "MeSa";
}

}

std::optional<qsizetype> IptcDateReader::Digest::indexOf(uint64_t offset, uint64_t length) const
{
    const std::vector<ByteSpan> whole{{dataOffset, uint64_t(data.size())}};
    uint64_t index = 0;
    for (const ByteSpan& piece : pieces.empty() ? whole : pieces) {
        // Compared by subtraction because offset + length could wrap around. With pieces of 10
        // bytes at 100 and 20 bytes at 200, 4 bytes at 205 give index 10 + 5 = 15, while 4 bytes
        // at 108 run over the first piece's end and give nullopt.
        if (offset >= piece.offset && offset - piece.offset <= piece.length
            && length <= piece.length - (offset - piece.offset))
            return qsizetype(index + (offset - piece.offset));
        index += piece.length;
    }
    return std::nullopt;
}

QByteArrayView IptcDateReader::photoshopSignature()
{
    // sizeof counts the closing NUL, which belongs to the signature, so the view is 14 bytes long.
    static constexpr char signature[] = "Photoshop 3.0";
    return QByteArrayView(signature, sizeof signature);
}

std::vector<DateTwin> IptcDateReader::readIIM(QByteArrayView bytes, uint64_t offset)
{
    // One slot for every value a dataset byte can take, so the index below cannot go out of range.
    std::array<Value, 256> values{};
    const ByteReader reader(reinterpret_cast<const uint8_t*>(bytes.data()), uint64_t(bytes.size()));
    uint64_t cursor = 0;
    while (reader.contains(cursor, 5) && uint8_t(bytes[qsizetype(cursor)]) == kTagMarker) {
        const uint8_t record = uint8_t(bytes[qsizetype(cursor + 1)]);
        const uint8_t dataset = uint8_t(bytes[qsizetype(cursor + 2)]);
        cursor += 3;
        // The five bytes checked by the loop cover this field, so the result can be dereferenced.
        // The read itself moves the cursor past the field.
        uint64_t length = *reader.read16(cursor);
        if (length & 0x8000) {
            const uint32_t lengthBytes = uint32_t(length & 0x7FFF);
            // A field of 0x8004 followed by 00 00 01 00 means a length of 256. A bad count ends
            // the walk but keeps the values already found.
            if (lengthBytes == 0 || lengthBytes > kMaxLengthBytes || !reader.contains(cursor, lengthBytes))
                break;
            length = 0;
            for (uint32_t i = 0; i < lengthBytes; ++i)
                length = (length << 8) | uint8_t(bytes[qsizetype(cursor + i)]);
            cursor += lengthBytes;
        }
        if (!reader.contains(cursor, length))
            break;
        Value& value = values[dataset];
        // Datasets of other records are stepped over, since their numbers mean other things.
        if (record == kApplicationRecord && value.start < 0)
            value = {qsizetype(cursor), qsizetype(length)};
        cursor += length;
    }

    std::vector<DateTwin> twins;
    for (const DatasetPair& pair : kPairs) {
        const Value& date = values[pair.date];
        const Value& time = values[pair.time];
        if (date.start < 0 && time.start < 0)
            continue;
        DateTwin twin;
        twin.source = DateTwin::Source::Iptc;
        twin.followedDate = pair.followedDate;
        QStringList names, texts;
        QByteArray joined;
        // The date goes first, so with both present spans[0] is the date and spans[1] the time.
        // With a time alone, spans[0] is the time, hence the check on date.start before the form
        // is made.
        for (const Value* value : {&date, &time}) {
            if (value->start < 0)
                continue;
            names << QStringLiteral("2:%1").arg(value == &date ? pair.date : pair.time);
            // The span covers the trimmed text only, so the padding stays outside it.
            const QByteArrayView text = bytes.sliced(value->start, trimmedLength(bytes, *value));
            texts << QString::fromLatin1(text);
            twin.spans.push_back({offset + uint64_t(value->start), text.toByteArray()});
        }
        twin.name = QStringLiteral("IPTC ") + names.join(QLatin1Char('+'));
        twin.value = texts.join(QLatin1Char(' '));
        if (date.start >= 0)
            twin.form = DateTwinForm::fromIptc(
                twin.spans[0].oldBytes, time.start >= 0 ? QByteArrayView(twin.spans[1].oldBytes) : QByteArrayView());
        if (!twin.form)
            twin.problem = DateTwin::Problem::NoDateForm;
        twins.push_back(std::move(twin));
    }
    return twins;
}

IptcDateReader::Resources IptcDateReader::readPhotoshopResources(QByteArrayView bytes, uint64_t offset)
{
    const ByteReader reader(reinterpret_cast<const uint8_t*>(bytes.data()), uint64_t(bytes.size()));
    uint64_t cursor = bytes.startsWith(photoshopSignature()) ? uint64_t(photoshopSignature().size()) : 0;
    Value iptc, digest;
    while (isResourceSignature(bytes, qsizetype(cursor))) {
        cursor += 4;
        const std::optional<uint16_t> id = reader.read16(cursor);
        if (!id || !reader.contains(cursor, 1))
            break;
        // Counts the length byte too: an empty name takes 1 byte, 2 with its pad.
        const uint64_t nameLength = 1 + uint8_t(bytes[qsizetype(cursor)]);
        // The name is padded to an even length; a few writers leave the pad
        // out, which shows as a size that does not fit.
        uint64_t sizeAt = cursor + nameLength + (nameLength & 1);
        std::optional<uint32_t> size = reader.read32(sizeAt);
        // An even total has no pad to doubt, so only an odd one is tried again, from a position
        // worked out afresh.
        if ((!size || !reader.contains(sizeAt, *size)) && (nameLength & 1)) {
            sizeAt = cursor + nameLength;
            size = reader.read32(sizeAt);
        }
        if (!size || !reader.contains(sizeAt, *size))
            break;
        cursor = sizeAt;
        const Value data{qsizetype(cursor), qsizetype(*size)};
        // A digest resource of another size is passed over, and a later one of 16 bytes can still
        // count.
        if (*id == kIPTCResource && iptc.start < 0)
            iptc = data;
        else if (*id == kDigestResource && digest.start < 0 && *size == kDigestSize)
            digest = data;
        cursor += *size;
        // Data of an odd size is followed by a pad byte, which some writers
        // leave out: the next resource tells.
        if ((*size & 1) && !isResourceSignature(bytes, qsizetype(cursor)))
            ++cursor;
    }

    // The digest may stand before or after the data, so the two are paired only once the walk is
    // over.
    Resources resources;
    if (iptc.start < 0)
        return resources;
    const QByteArrayView data = bytes.sliced(iptc.start, iptc.length);
    resources.twins = readIIM(data, offset + uint64_t(iptc.start));
    if (digest.start >= 0) {
        Digest d;
        d.dataOffset = offset + uint64_t(iptc.start);
        d.data = data.toByteArray();
        d.digestOffset = offset + uint64_t(digest.start);
        d.digest = bytes.sliced(digest.start, digest.length).toByteArray();
        // The hash covers the resource's data as stored, without the pad byte after an odd size. A
        // digest that does not match is still returned, with matched false, for the caller to
        // decide on.
        d.matched = QCryptographicHash::hash(d.data, QCryptographicHash::Md5) == d.digest;
        resources.digest = std::move(d);
    }
    return resources;
}

} // namespace chronoscribe
