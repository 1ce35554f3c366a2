/*
 * Checks a single directory entry of a TIFF: its tag, type, count and four-byte data field, read
 * and written in the entry's byte order. A value too large for the data field is handed over
 * separately with setValue, and the indexed readers look only at that buffer. The byte order has
 * to be set before a record is read by its fields. Further tests cover the limits at the buffer's
 * end, the cutting of date texts and the Exif version.
 */
#include "metadata/IfdEntry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace chronoscribe;

namespace {
// A record as a file holds it: tag, type, count, data in the given byte order.
std::vector<uint8_t> record(bool little, uint16_t tag, uint16_t type, uint32_t count, std::vector<uint8_t> data)
{
    std::vector<uint8_t> r;
    auto p16 = [&](uint16_t v) {
        if (little) {
            r.push_back(uint8_t(v));
            r.push_back(uint8_t(v >> 8));
        } else {
            r.push_back(uint8_t(v >> 8));
            r.push_back(uint8_t(v));
        }
    };
    // In the little order the two halves change places as well as the bytes within them:
    // 0x01020304 is written 04 03 02 01.
    auto p32 = [&](uint32_t v) {
        if (little) {
            p16(uint16_t(v));
            p16(uint16_t(v >> 16));
        } else {
            p16(uint16_t(v >> 16));
            p16(uint16_t(v));
        }
    };
    p16(tag);
    p16(type);
    p32(count);
    // Fills missing data bytes with zeros and cuts extra ones, so that a record is always 2 + 2 +
    // 4 + 4 = 12 bytes, the size setEntry is given here.
    data.resize(4);
    r.insert(r.end(), data.begin(), data.end());
    return r;
}

IfdEntry entryFrom(bool little, uint32_t ifdID, const std::vector<uint8_t>& raw)
{
    IfdEntry e;
    // The order is set first, so that whatever setEntry reads from the record is already read in
    // the right order.
    e.setEndian(little ? Endian::Little : Endian::Big);
    e.setEntry(raw.data(), ifdID);
    return e;
}
}

TEST(IfdEntry, RawTagBytesReadInTheEntrysByteOrder)
{
    const uint8_t raw[12] = {0x32, 0x01};
    IfdEntry little;
    little.setEndian(Endian::Little);
    little.setEntry(raw, Ifd::TIFF);
    IfdEntry big;
    // No setEndian before this call: an entry that was told nothing reads big-endian, so the bytes
    // 32 01 become 0x3201.
    big.setEntry(raw, Ifd::TIFF);
    EXPECT_EQ(little.ifdTag(), 0x0132);
    EXPECT_EQ(big.ifdTag(), 0x3201);
}

TEST(IfdEntry, SettersWriteFileByteOrderAndGettersReadItBack)
{
    for (bool little : {true, false}) {
        IfdEntry e;
        e.setEndian(little ? Endian::Little : Endian::Big);
        e.setIFDTag(0x9003);
        e.setType(2);
        e.setDataCount(20);
        e.setData(0x01020304);
        EXPECT_EQ(e.ifdTag(), 0x9003);
        EXPECT_EQ(e.type(), 2);
        EXPECT_EQ(e.dataCount(), 20u);
        EXPECT_EQ(e.data(), 0x01020304u);
        // Looks at the stored bytes themselves, since setters and getters that ignored the byte
        // order in the same way would still agree with each other.
        EXPECT_EQ(e.dataPtr()[0], little ? 0x04 : 0x01);
    }
}

TEST(IfdEntry, ByteCountIsUnitSizeTimesCount)
{
    struct Case {
        uint16_t type;
        uint32_t count;
        uint32_t bytes;
    };
    // Types 0 and 13 are counted as one byte per unit, and so is 129. Type 10 takes eight bytes
    // per unit, so two of them make 16.
    const Case cases[] = {
        {0, 7, 7}, {13, 7, 7}, {1, 3, 3}, {2, 20, 20}, {3, 2, 4},  {4, 1, 4},  {5, 1, 8},   {6, 1, 1},
        {7, 9, 9}, {8, 3, 6},  {9, 2, 8}, {10, 2, 16}, {11, 1, 4}, {12, 1, 8}, {129, 5, 5},
    };
    for (const Case& c : cases) {
        IfdEntry e;
        e.setType(c.type);
        e.setDataCount(c.count);
        EXPECT_EQ(e.byteCount(), c.bytes) << "type " << c.type;
    }
}

TEST(IfdEntry, InlineShortsAreReadFromTheDataFieldOnly)
{
    const auto e = entryFrom(false, Ifd::TIFF, record(false, 0x0102, 3, 2, {0x00, 0x06, 0x00, 0x07}));
    EXPECT_EQ(e.byteCount(), 4u);
    // Two shorts fill the four-byte data field, so there is no separate value. shortData1 and
    // shortData2 read the field, while the indexed reader finds no buffer and gives 0.
    EXPECT_EQ(e.value(), nullptr);
    EXPECT_EQ(e.shortData1(), 6);
    EXPECT_EQ(e.shortData2(), 7);
    EXPECT_EQ(e.unsignedShortAtIndex(0), 0);
}

TEST(IfdEntry, UnitReadersStopAtTheValueBuffersEnd)
{
    const uint8_t rational[8] = {0, 0, 0, 72, 0, 0, 0, 1};
    auto e = entryFrom(false, Ifd::TIFF, record(false, 0x011A, 5, 1, {0, 0, 0, 8}));
    e.setValue(rational, sizeof rational);
    // The index counts units of four bytes and not whole rationals: 0 is the numerator 72, 1 the
    // denominator, and 2 lies behind the eight bytes and gives 0.
    EXPECT_EQ(e.unsignedIntAtIndex(0), 72u);
    EXPECT_EQ(e.unsignedIntAtIndex(1), 1u);
    EXPECT_EQ(e.unsignedIntAtIndex(2), 0u);

    const auto inlineLong = entryFrom(false, Ifd::TIFF, record(false, 0x0100, 4, 1, {0, 0, 1, 0}));
    EXPECT_EQ(inlineLong.unsignedIntAtIndex(0), 0u);

    const uint8_t shorts[6] = {1, 0, 2, 0, 3, 0};
    auto three = entryFrom(true, Ifd::TIFF, record(true, 0x0102, 3, 3, {8, 0, 0, 0}));
    three.setValue(shorts, sizeof shorts);
    EXPECT_EQ(three.unsignedShortAtIndex(0), 1);
    EXPECT_EQ(three.unsignedShortAtIndex(2), 3);
    EXPECT_EQ(three.unsignedShortAtIndex(3), 0);
}

// A count that claims more than the buffer holds must not make a reader
// leave the buffer.
TEST(IfdEntry, UnitReadersNeverReadPastAShortBuffer)
{
    const uint8_t four[4] = {1, 2, 3, 4};
    // The record claims 1000 longs, 4000 bytes, but only four bytes are handed over. The limit
    // must come from the buffer's length: long 1 and short 2 would both start at byte 4, its end.
    auto e = entryFrom(false, Ifd::TIFF, record(false, 0x0111, 4, 1000, {0, 0, 0, 8}));
    e.setValue(four, sizeof four);
    EXPECT_EQ(e.unsignedIntAtIndex(0), 0x01020304u);
    EXPECT_EQ(e.unsignedIntAtIndex(1), 0u);
    EXPECT_EQ(e.unsignedShortAtIndex(2), 0u);
}

TEST(IfdEntry, DateValuesAreCutToNineteenCharactersAndANul)
{
    struct Case {
        uint32_t ifd;
        uint16_t tag;
        size_t length;
        size_t kept;
        bool nulLast;
    };
    // Only the date tags in their own directories are cut. A date of 20 bytes keeps its length,
    // but its last byte becomes NUL. One of 19 bytes is neither lengthened nor closed, so its
    // reader cannot count on a NUL.
    const Case cases[] = {
        {Ifd::Exif, 0x9003, 26, 20, true},  {Ifd::Exif, 0x9004, 21, 20, true},  {Ifd::TIFF, 0x0132, 20, 20, true},
        {Ifd::Exif, 0x9003, 19, 19, false}, {Ifd::Exif, 0x0132, 21, 21, false}, // tag 0x0132 counts only in TIFF IFDs
        {Ifd::TIFF, 0x9003, 26, 26, false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> text(c.length, 'x');
        auto e = entryFrom(true, c.ifd, record(true, c.tag, 2, uint32_t(c.length), {}));
        e.setValue(text.data(), text.size());
        EXPECT_EQ(e.valueLength(), c.kept) << std::hex << c.ifd << " " << c.tag << " " << std::dec << c.length;
        // The count must shrink along with the value: 26 bytes cut to 20 also report a count of
        // 20. Otherwise count and buffer would disagree.
        EXPECT_EQ(e.dataCount(), c.kept == 20 && c.length > 20 ? 20u : uint32_t(c.length));
        EXPECT_EQ(e.value()[c.kept - 1] == 0, c.nulLast);
    }
}

TEST(IfdEntry, NoBytesOrNoCountLeavesNoValue)
{
    const uint8_t b[4] = {1, 2, 3, 4};
    IfdEntry e;
    e.setValue(b, 4);
    // A value is set first, so that the null pointer, and below it the zero length, must clear
    // something that was really there.
    e.setValue(nullptr, 4);
    EXPECT_EQ(e.value(), nullptr);
    e.setValue(b, 4);
    e.setValue(b, 0);
    EXPECT_EQ(e.value(), nullptr);
}

TEST(IfdEntry, ExifVersionReadsOnlyTheExifVersionEntry)
{
    struct Case {
        uint32_t ifd;
        uint16_t tag;
        std::vector<uint8_t> data;
        uint32_t version;
    };
    // The four characters are read as a decimal number, so "0221" is 221. A character that is no
    // digit, another tag or another directory gives 0.
    const Case cases[] = {
        {Ifd::Exif, 0x9000, {'0', '2', '2', '1'}, 221}, {Ifd::Exif, 0x9000, {'0', '3', '0', '0'}, 300},
        {Ifd::Exif, 0x9000, {'x', '2', '2', '1'}, 0},   {Ifd::TIFF, 0x9000, {'0', '2', '2', '1'}, 0},
        {Ifd::Exif, 0xA000, {'0', '1', '0', '0'}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(entryFrom(true, c.ifd, record(true, c.tag, 7, 4, c.data)).exifVersion(), c.version);
}
