/*
 * Builds small TIFF structures in memory, parses them and checks which entries can then be looked
 * up. Bytes come from TestTiffBuilder, pass through parse() into a Tiff, and are queried by tag
 * together with the IFD the tag belongs to. The first tests use the well-formed structure of
 * cameraLike(). Later ones damage a structure through hand-made entries, patched bytes or
 * truncation, and expect the bad part to be missing while the sound entries stay readable.
 */
#include "metadata/Tiff.h"

#include "TestPhotoBuilder.h"

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
// The location is where the TIFF header starts within the bytes, while the size passed on is that
// of the whole buffer, including what lies before the header.
std::shared_ptr<Tiff> parse(const QByteArray& bytes, uint64_t location = 0)
{
    return Tiff::fromBytes(reinterpret_cast<const uint8_t*>(bytes.constData()), location, uint64_t(bytes.size()));
}

// Tag numbers recur on purpose: 0x0103 is 6 in IFD0 and 1 in IFD1, and 0x0001 is in both the
// Interoperability and the GPS IFD. A lookup that ignores the IFD therefore gives a wrong value.
TestTiffBuilder cameraLike(bool little)
{
    TestTiffBuilder b(little);
    b.ifd0 = {b.ascii(0x010F, "Canon"), b.shorts(0x0103, {6}), b.ascii(0x0132, "2008:07:31 10:38:11")};
    b.exif = {b.bytes(0x9000, 7, {'0', '2', '3', '0'}), b.ascii(0x9003, "2008:05:30 15:56:01"),
              b.ascii(0x9004, "2008:05:30 15:56:02"), b.rationals(0x829A, {{1, 160}})};
    b.interop = {b.ascii(0x0001, "R98")};
    b.gps = {b.bytes(0x0000, 1, {2, 2, 0, 0}), b.ascii(0x0001, "N")};
    b.ifd1 = {b.shorts(0x0103, {1})};
    return b;
}
}

TEST(Tiff, HeaderNeedsAByteOrderMarkAndFortyTwoInThatOrder)
{
    struct Case {
        QByteArray header;
        bool valid;
    };
    // Lengths are given explicitly because the headers hold NUL bytes, at which a plain string
    // would end. The IFD offset of the valid ones is 0, so they parse into a Tiff without IFDs.
    const Case cases[] = {
        {QByteArray("II\x2A\x00\x00\x00\x00\x00", 8), true},  {QByteArray("MM\x00\x2A\x00\x00\x00\x00", 8), true},
        {QByteArray("II\x00\x2A\x00\x00\x00\x00", 8), false}, {QByteArray("MM\x2A\x00\x00\x00\x00\x00", 8), false},
        {QByteArray("IM\x2A\x00\x00\x00\x00\x00", 8), false}, {QByteArray("II\x2A", 3), false},
    };
    for (const Case& c : cases) {
        const auto tiff = parse(c.header);
        EXPECT_EQ(tiff != nullptr, c.valid) << c.header.toHex().constData();
        if (tiff) {
            EXPECT_TRUE(tiff->IFDs().empty());
            EXPECT_EQ(tiff->entries(), nullptr);
            EXPECT_EQ(tiff->entryWithIFDTag(0x0132, Ifd::TIFF), nullptr);
        }
    }
}

TEST(Tiff, WalksTheChainAndTheSubIFDsInBothByteOrders)
{
    for (bool little : {true, false}) {
        const auto tiff = parse(cameraLike(little).build());
        ASSERT_TRUE(tiff);
        EXPECT_EQ(tiff->isLittleEndian(), little);
        ASSERT_EQ(tiff->IFDs().size(), 2u);
        // IFD0's Compression, never IFD1's.
        EXPECT_EQ(tiff->entryWithIFDTag(0x0103, Ifd::TIFF)->shortData1(), 6);
        // IFD1 has to be asked directly, as the lookup on the Tiff answers from IFD0.
        EXPECT_EQ(tiff->IFDs()[1].at(Ifd::key(Ifd::TIFF, 0x0103))->shortData1(), 1);
        EXPECT_TRUE(tiff->entryWithIFDTag(0x9003, Ifd::Exif));
        EXPECT_TRUE(tiff->entryWithIFDTag(0x0001, Ifd::Interoperability));
        EXPECT_TRUE(tiff->entryWithIFDTag(0x0001, Ifd::GPS));
        // A rational counts as two integers: of 1/160, index 0 is the numerator and index 1 the
        // denominator.
        EXPECT_EQ(tiff->entryWithIFDTag(0x829A, Ifd::Exif)->unsignedIntAtIndex(1), 160u);
    }
}

TEST(Tiff, EntriesCarryTheVersionOfTheirIFD)
{
    const auto tiff = parse(cameraLike(true).build());
    ASSERT_TRUE(tiff);
    // The version bytes are read as decimal digits: '0','2','3','0' gives 230, and the GPS bytes
    // 2, 2, 0, 0 give 2200. The version entry carries the number too, and IFDs without such an
    // entry have 0.
    EXPECT_EQ(tiff->entryWithIFDTag(0x9003, Ifd::Exif)->version(), 230u);
    EXPECT_EQ(tiff->entryWithIFDTag(0x9000, Ifd::Exif)->version(), 230u);
    EXPECT_EQ(tiff->entryWithIFDTag(0x0001, Ifd::GPS)->version(), 2200u);
    EXPECT_EQ(tiff->entryWithIFDTag(0x010F, Ifd::TIFF)->version(), 0u);
    EXPECT_EQ(tiff->entryWithIFDTag(0x0001, Ifd::Interoperability)->version(), 0u);

    // An Exif IFD that lacks 0x9000 falls back to 0 as well.
    TestTiffBuilder b;
    b.ifd0 = {b.ascii(0x010F, "X")};
    b.exif = {b.ascii(0x9003, "2008:05:30 15:56:01")};
    EXPECT_EQ(parse(b.build())->entryWithIFDTag(0x9003, Ifd::Exif)->version(), 0u);
}

TEST(Tiff, HeaderInsideAJPEGCountsOffsetsFromItsPosition)
{
    const QByteArray tiff = cameraLike(true).build();
    const QByteArray file = QByteArray("\xFF\xD8\xFF\xE1\x00\x00Exif\0\0", 12) + tiff;
    const auto parsed = parse(file, 12);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->tiffHeaderLocation(), 12u);
    const auto date = parsed->entryWithIFDTag(0x9003, Ifd::Exif);
    ASSERT_TRUE(date);
    // data() counts from the TIFF header, so the 12 bytes before it are added to find the text in
    // the file. The 19 characters leave out the closing NUL.
    EXPECT_EQ(file.mid(qsizetype(12 + date->data()), 19), QByteArray("2008:05:30 15:56:01"));
}

TEST(Tiff, LookupsByTagListKeepTheListsOrderAndWithoutListSortByTag)
{
    const auto tiff = parse(cameraLike(true).build());
    // 0x1234 is in no entry: it is skipped and leaves no empty place, hence two results for three
    // tags.
    const auto two = tiff->entriesWithIFDTags({0x9004, 0x1234, 0x9003}, Ifd::Exif);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0]->ifdTag(), 0x9004);
    EXPECT_EQ(two[1]->ifdTag(), 0x9003);
    const auto all = tiff->entriesWithIFDTags({}, Ifd::Exif);
    std::vector<uint16_t> tags;
    for (const auto& e : all)
        tags.push_back(e->ifdTag());
    // 0xA005 is the pointer to the Interoperability IFD, which comes with the structure although
    // cameraLike() does not list it. 0x829A was added last and sorts first.
    EXPECT_EQ(tags, (std::vector<uint16_t>{0x829A, 0x9000, 0x9003, 0x9004, 0xA005}));
}

TEST(Tiff, GPSPointerInsideTheExifIFDIsNotFollowed)
{
    TestTiffBuilder b;
    b.ifd0 = {b.ascii(0x010F, "X")};
    b.exif = {b.ascii(0x9003, "2008:05:30 15:56:01")};
    // An IFD holding GPSLatitudeRef, appended, and pointed at from the Exif IFD.
    b.exif.push_back(TestEntry{0x8825, 4, 1, {}, 0u});
    // The pointer's value sits inside its record, so filling it in does not change the size. The
    // length of this first build is thus still the end of the second one, where the IFD is
    // appended.
    b.exif.back().rawData = uint32_t(b.build().size());
    QByteArray bytes = b.build();
    // One IFD of 18 bytes: a count of 1, a record of 12 bytes with "N" stored inline, and a
    // next-IFD offset of 0.
    bytes.append("\x01\x00\x01\x00\x02\x00\x02\x00\x00\x00N\x00\x00\x00\x00\x00\x00\x00", 18);
    const auto tiff = parse(bytes);
    EXPECT_TRUE(tiff->entryWithIFDTag(0x8825, Ifd::Exif));
    EXPECT_FALSE(tiff->entryWithIFDTag(0x0001, Ifd::GPS));
}

TEST(Tiff, LaterEntryWithTheSameTagWins)
{
    TestTiffBuilder b;
    // Both records are well formed, so only their order decides which text is found.
    b.ifd0 = {b.ascii(0x010F, "First"), b.ascii(0x010F, "Second")};
    const auto tiff = parse(b.build());
    const auto e = tiff->entryWithIFDTag(0x010F, Ifd::TIFF);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(e->value())), "Second");
}

TEST(Tiff, EntryWhoseValueRunsPastTheDataIsLeftOut)
{
    TestTiffBuilder b;
    // 4000 lies plainly past the data. 0xFFFFFFF0 + 64 is 0x30 when cut to 32 bits, which would
    // look like an end inside the data, so the sum needs more than 32 bits.
    b.ifd0 = {b.ascii(0x010F, "Canon"), TestEntry{0x0110, 2, 64, {}, 4000}, TestEntry{0x0131, 2, 64, {}, 0xFFFFFFF0}};
    const auto tiff = parse(b.build());
    ASSERT_TRUE(tiff);
    EXPECT_TRUE(tiff->entryWithIFDTag(0x010F, Ifd::TIFF));
    EXPECT_FALSE(tiff->entryWithIFDTag(0x0110, Ifd::TIFF));
    EXPECT_FALSE(tiff->entryWithIFDTag(0x0131, Ifd::TIFF));
}

// RATIONAL count 2^29 has a byte size of 2^32, which wraps to 0 in 32 bits.
TEST(Tiff, CountWhoseByteSizeOverflowsIsAbsent)
{
    TestTiffBuilder b;
    // The second entry holds doubles: 0x20000001 times 8 is 2^32 + 8, which wraps to a harmless
    // looking 8 bytes that would fit.
    b.ifd0 = {TestEntry{0x011A, 5, 1u << 29, {}, 8}, TestEntry{0x011B, 12, 0x20000001, {}, 8}, b.ascii(0x010F, "X")};
    const auto tiff = parse(b.build());
    ASSERT_TRUE(tiff);
    EXPECT_FALSE(tiff->entryWithIFDTag(0x011A, Ifd::TIFF));
    EXPECT_FALSE(tiff->entryWithIFDTag(0x011B, Ifd::TIFF));
    EXPECT_TRUE(tiff->entryWithIFDTag(0x010F, Ifd::TIFF));
}

TEST(Tiff, ChainsThatLoopEnd)
{
    TestTiffBuilder b;
    b.ifd0 = {b.ascii(0x010F, "X")};
    QByteArray bytes = b.build();
    // IFD0 at 8: count, one record, then the next-IFD offset pointing at IFD0.
    bytes[8 + 2 + 12] = 8;
    const auto tiff = parse(bytes);
    ASSERT_TRUE(tiff);
    EXPECT_EQ(tiff->IFDs().size(), 1u);
}

TEST(Tiff, CountClaimingMoreEntriesThanTheDataHoldsStopsAtTheEnd)
{
    TestTiffBuilder b;
    b.ifd0 = {b.shorts(0x0103, {6}), b.shorts(0x0112, {1})};
    QByteArray bytes = b.build();
    // The low byte of the count turns 2 entries into 255.
    bytes[8] = char(0xFF);
    // What is left is the header, the count, the first record and 6 of the second record's 12
    // bytes, so just the first can be read.
    bytes.truncate(8 + 2 + 12 + 6);
    const auto tiff = parse(bytes);
    ASSERT_TRUE(tiff);
    ASSERT_EQ(tiff->IFDs().size(), 1u);
    EXPECT_TRUE(tiff->entryWithIFDTag(0x0103, Ifd::TIFF));
    EXPECT_FALSE(tiff->entryWithIFDTag(0x0112, Ifd::TIFF));
}

TEST(Tiff, SubIFDPointerBeyondTheDataAddsNothing)
{
    TestTiffBuilder b;
    // The Exif pointer leads past the data. IFD0 has to keep its other entries, and the Exif IFD
    // stays empty.
    b.ifd0 = {b.ascii(0x010F, "X"), TestEntry{0x8769, 4, 1, {}, 0x7FFFFFFF}};
    const auto tiff = parse(b.build());
    ASSERT_TRUE(tiff);
    EXPECT_TRUE(tiff->entryWithIFDTag(0x010F, Ifd::TIFF));
    EXPECT_TRUE(tiff->entriesWithIFDTags({}, Ifd::Exif).empty());
}

// Every prefix of a valid structure parses without reading past it.
TEST(Tiff, EveryTruncationParsesWithinTheData)
{
    for (bool little : {true, false}) {
        const QByteArray whole = cameraLike(little).build();
        for (qsizetype n = 0; n <= whole.size(); ++n) {
            // A copy of exactly n bytes, so that a read past it is caught by the sanitizers.
            std::vector<uint8_t> part(whole.begin(), whole.begin() + n);
            const auto tiff = Tiff::fromBytes(part.data(), 0, part.size());
            // From 8 bytes on the header is whole, and a Tiff must come back however much of the
            // rest is cut off. Shorter pieces are parsed too, without a claim about the result.
            if (n >= 8) {
                EXPECT_TRUE(tiff) << n;
            }
        }
    }
}
