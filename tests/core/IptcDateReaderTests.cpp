/*
 * Builds IPTC datasets and Photoshop resource blocks byte by byte and checks which date twins
 * IptcDateReader finds in them. The small builders nest: datasets form an IIM stream, which a
 * resource wraps, and a block is an optional header followed by resources. Well-formed input is
 * checked for names, values and spans, and broken input for where reading stops. The readers take
 * a base offset that their reported positions include, so the checks subtract it before looking
 * into the buffer.
 */
#include "formats/twins/IptcDateReader.h"
#include "metadata/DateTarget.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {

// Takes ints so that callers can mix literals and shifted values without narrowing errors; each is
// cut to its low byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out += char(v);
    return out;
}

QByteArray be16(uint16_t v)
{
    return bytes({v >> 8, v & 0xFF});
}
QByteArray be32(uint32_t v)
{
    return be16(uint16_t(v >> 16)) + be16(uint16_t(v));
}

// Marker 0x1C, record, number, a big-endian 16-bit length, then the value: "20080530" in 2:55
// becomes 1C 02 37 00 08 and eight digits. The value must stay under 0x8000 bytes, as the top bit
// of the length marks the extended form.
QByteArray dataset(uint8_t record, uint8_t number, const QByteArray& value)
{
    return bytes({0x1C, record, number}) + be16(uint16_t(value.size())) + value;
}

// The same dataset with its length in `lengthBytes` extended length bytes.
QByteArray extendedDataset(uint8_t record, uint8_t number, const QByteArray& value, int lengthBytes)
{
    QByteArray length;
    for (int i = lengthBytes - 1; i >= 0; --i)
        length += char((uint64_t(value.size()) >> (8 * i)) & 0xFF);
    // With the top bit set, the low bits count the length bytes that follow: 12 bytes of value
    // with lengthBytes 4 give 80 04, then 00 00 00 0C.
    return bytes({0x1C, record, number}) + be16(uint16_t(0x8000 | lengthBytes)) + length + value;
}

QByteArray resource(uint16_t id, const QByteArray& data, const QByteArray& name = {}, bool pad = true)
{
    QByteArray bytes = "8BIM" + be16(id) + char(name.size()) + name;
    // The name's length byte counts towards its padding: an empty name takes one byte and so gets
    // a pad, while a name of odd length needs none.
    if (pad && (1 + name.size()) % 2)
        bytes += '\0';
    // The size field holds the unpadded length, so a reader has to step over the pad byte itself.
    bytes += be32(uint32_t(data.size())) + data;
    if (pad && data.size() % 2)
        bytes += '\0';
    return bytes;
}

// The explicit size keeps the closing zero byte, which is part of the header.
const QByteArray kHeader("Photoshop 3.0\0", 14);

// Compares each span's oldBytes with the buffer at its offset less `base`. A twin without spans
// passes unchecked, so callers check the counts separately.
void expectSpansInPlace(const std::vector<DateTwin>& twins, const QByteArray& bytes, uint64_t base)
{
    for (const DateTwin& twin : twins) {
        for (const DateTwin::Span& span : twin.spans)
            EXPECT_EQ(bytes.mid(qsizetype(span.offset - base), span.oldBytes.size()), span.oldBytes);
    }
}

// Other datasets stand before and between the dates and times, so pairing can't rely on
// neighbours. The total is 83 bytes, an odd number, which makes the padding in resource() matter.
const QByteArray kIIM = dataset(1, 90, "\x1B%G") + dataset(2, 0, be16(4)) + dataset(2, 55, "20080530")
    + dataset(2, 5, "title") + dataset(2, 60, "155601+0200") + dataset(2, 62, "20080531")
    + dataset(2, 63, "010203-0500");

TEST(IptcDateReader, PairsDatesWithTheirTimesInRawIIM)
{
    const auto twins = IptcDateReader::readIIM(kIIM, 500);
    ASSERT_EQ(twins.size(), 2u);
    EXPECT_EQ(twins[0].name, "IPTC 2:55+2:60");
    EXPECT_EQ(twins[0].followedDate, Dates::Original);
    EXPECT_EQ(twins[0].value, "20080530 155601+0200");
    EXPECT_EQ(twins[1].name, "IPTC 2:62+2:63");
    EXPECT_EQ(twins[1].followedDate, Dates::Digitized);
    for (const DateTwin& twin : twins) {
        EXPECT_EQ(twin.source, DateTwin::Source::Iptc);
        EXPECT_TRUE(twin.isWritable());
        ASSERT_EQ(twin.spans.size(), 2u);
        EXPECT_EQ(twin.form->precision(), DateTwinForm::Precision::Seconds);
    }
    // The zone is signed seconds: -0500 gives -18000.
    EXPECT_EQ(twins[1].form->zoneSeconds(), -5 * 3600);
    expectSpansInPlace(twins, kIIM, 500);
}

TEST(IptcDateReader, ReadsExtendedLengthsPaddedValuesAndLoneDatasets)
{
    // A date dataset longer than its text, with an extended length, and a
    // time without its date (listed, not writable).
    const QByteArray iim = extendedDataset(2, 55, QByteArray("20080530\0\0  ", 12), 4) + dataset(2, 63, "155601");
    const auto twins = IptcDateReader::readIIM(iim, 0);
    ASSERT_EQ(twins.size(), 2u);
    EXPECT_EQ(twins[0].name, "IPTC 2:55");
    ASSERT_EQ(twins[0].spans.size(), 1u);
    // Only the eight digits belong to the span, not the two zero bytes and two spaces that fill
    // the 12-byte value.
    EXPECT_EQ(twins[0].spans[0].oldBytes, "20080530");
    EXPECT_EQ(twins[0].form->precision(), DateTwinForm::Precision::Date);
    EXPECT_EQ(twins[1].name, "IPTC 2:63");
    EXPECT_EQ(twins[1].problem, DateTwin::Problem::NoDateForm);
    EXPECT_FALSE(twins[1].isWritable());
    expectSpansInPlace(twins, iim, 0);

    // Only the first of a repeated dataset, only record 2.
    const QByteArray repeated = dataset(1, 55, "19990101") + dataset(2, 55, "20080530") + dataset(2, 55, "19990101");
    const auto first = IptcDateReader::readIIM(repeated, 0);
    ASSERT_EQ(first.size(), 1u);
    // The offset tells which dataset was taken: 13 bytes of record 1 and a 5-byte dataset head put
    // the first 2:55 value at 18.
    EXPECT_EQ(first[0].spans[0].offset, uint64_t(repeated.indexOf("2008")));
}

TEST(IptcDateReader, StopsWhereALengthClaimsMoreThanThereIs)
{
    // A sound dataset to put in front of broken or padding bytes, showing that a stop keeps what
    // was already read.
    const QByteArray date = dataset(2, 55, "20080530");
    const QByteArray cases[] = {
        dataset(2, 55, "20080530").chopped(1),
        bytes({0x1C, 2, 55}) + be16(0xFFFF) + "20080530",
        extendedDataset(2, 55, "20080530", 8),                                                // too many length bytes
        bytes({0x1C, 2, 55}) + be16(0x8000) + "20080530",                                     // no length bytes
        bytes({0x1C, 2, 55}) + be16(0x8004) + QByteArray("\xFF\xFF\xFF\xFF", 4) + "20080530", // 4 GB
        bytes({0x1C, 2, 55}) + be16(0x8002),                                                  // ends in the length
        bytes({0x1C, 2}),
        QByteArray(),
    };
    for (const QByteArray& iim : cases)
        EXPECT_TRUE(IptcDateReader::readIIM(iim, 0).empty()) << iim.toHex().constData();
    // What came before the broken dataset counts; padding after the data ends the walk.
    EXPECT_EQ(IptcDateReader::readIIM(date + dataset(2, 60, "155601").chopped(2), 0).size(), 1u);
    // A zero byte is not the 0x1C marker, so the walk ends there without losing the date.
    EXPECT_EQ(IptcDateReader::readIIM(date + QByteArray(3, '\0'), 0).size(), 1u);
}

TEST(IptcDateReader, FindsTheIIMResourceAndTellsWhetherItsDigestMatched)
{
    const QByteArray md5 = QCryptographicHash::hash(kIIM, QCryptographicHash::Md5);
    // The digest of other data has the right size but can't match kIIM.
    const QByteArray stale = QCryptographicHash::hash("other", QCryptographicHash::Md5);
    struct Case {
        QByteArray block;
        bool hasDigest;
        // Looked at only when hasDigest is true.
        bool matched;
    };
    // The digest comes after the IIM data in some blocks and before it in another, so the result
    // must not depend on their order.
    const Case cases[] = {
        {kHeader + resource(0x03ED, QByteArray(16, 'r')) + resource(0x0404, kIIM) + resource(0x0425, md5), true, true},
        {kHeader + resource(0x0425, stale, "digest") + resource(0x0404, kIIM, "IPTC"), true, false},
        {resource(0x0404, kIIM), false, false}, // a bare block, as TIFF tag 34377 holds it
        // Odd data and a name without their pad bytes.
        {kHeader + resource(0x0400, "odd", {}, false) + resource(0x0404, kIIM, "ab", false) + resource(0x0425, md5),
         true, true},
        // A digest of another size is none.
        {kHeader + resource(0x0404, kIIM) + resource(0x0425, md5 + "x"), false, false},
    };
    for (const Case& c : cases) {
        const auto found = IptcDateReader::readPhotoshopResources(c.block, 40);
        ASSERT_EQ(found.twins.size(), 2u) << c.block.toHex().constData();
        expectSpansInPlace(found.twins, c.block, 40);
        // Must be an ASSERT, as the lines below dereference the digest.
        ASSERT_EQ(found.digest.has_value(), c.hasDigest);
        if (!c.hasDigest)
            continue;
        EXPECT_EQ(found.digest->matched, c.matched);
        EXPECT_EQ(found.digest->data, kIIM);
        EXPECT_EQ(c.block.mid(qsizetype(found.digest->dataOffset - 40), kIIM.size()), kIIM);
        // The reported digest is the one stored in the block, even when it is stale, and not one
        // computed from the data.
        EXPECT_EQ(c.block.mid(qsizetype(found.digest->digestOffset - 40), 16), found.digest->digest);
    }
}

TEST(IptcDateReader, StopsAtResourcesThatDoNotFit)
{
    // Each block breaks at a different step: data size, name length, resource id, signature, or
    // the header itself. The name case claims 200 bytes where four follow.
    const QByteArray cases[] = {
        kHeader + resource(0x0404, kIIM).chopped(2), // the last byte of the data (and its pad) missing
        kHeader + "8BIM" + be16(0x0404) + QByteArray(2, '\0') + be32(0xFFFFFFFFu) + kIIM,
        kHeader + "8BIM" + be16(0x0404) + char(200) + "name",
        kHeader + "8BIM\x04",
        kHeader + "XXXX" + resource(0x0404, kIIM).mid(4),
        kHeader,
        QByteArray("Photoshop 3.0"),
    };
    for (const QByteArray& block : cases) {
        const auto found = IptcDateReader::readPhotoshopResources(block, 0);
        EXPECT_TRUE(found.twins.empty()) << block.toHex().constData();
        EXPECT_FALSE(found.digest);
    }
}
}
