/*
 * Checks that the time zone offset tags of a photo can be rewritten in place.
 * OffsetTags::rewriteSpans changes nothing itself: it returns spans of old and new bytes with
 * their position and counts the tags it has to leave. The tests apply those spans to the bytes and
 * parse the result again. The camera photo takes the longer path from ClockSync::zoneChange
 * through the spans and DateWriter to what exiftool reads. Throughout, the size and the bytes
 * outside the spans must stay the same.
 */
#include "changes/OffsetTags.h"

#include "clock/ClockSync.h"
#include "formats/ImageFile.h"
#include "metadata/Tiff.h"
#include "saving/DateWriter.h"
#include "TestClockPhotos.h"
#include "TestPhotoBuilder.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
constexpr uint16_t tagDateTimeOriginal = 0x9003;

// The TIFF data starts at 0 and fills the whole array, so the offset of a span is also an index
// into the array.
std::shared_ptr<Tiff> parse(const QByteArray& bytes)
{
    return Tiff::fromBytes(reinterpret_cast<const uint8_t*>(bytes.constData()), 0, uint64_t(bytes.size()));
}

// Applies the spans to a copy. Comparing the old bytes first catches a span made for other data or
// one that overlaps a span already applied. Equal lengths keep the offsets of later spans valid.
QByteArray applied(QByteArray bytes, const std::vector<DateSpan>& spans)
{
    for (const DateSpan& span : spans) {
        EXPECT_EQ(bytes.mid(qsizetype(span.offset), span.oldBytes.size()), span.oldBytes);
        EXPECT_EQ(span.newBytes.size(), span.oldBytes.size());
        bytes.replace(qsizetype(span.offset), span.newBytes.size(), span.newBytes);
    }
    return bytes;
}

TEST(OffsetTags, SpansKeepEachTagsLengthAndSkipTagsThatCannotHoldAnOffset)
{
    TestTiffBuilder b;
    // A last argument of false leaves out the closing NUL, so the second tag holds 6 bytes. The
    // third holds 10: five of text, a NUL and four "z". Writing "+09:00" and a NUL takes 7 of
    // them, which covers the first "z" and leaves three.
    b.exif = {b.ascii(tagDateTimeOriginal, "2024:05:01 20:00:00"), b.ascii(OffsetTags::TagOffsetTime, "+02:00"),
              b.ascii(OffsetTags::TagOffsetTimeOriginal, "+02:00", false),
              b.ascii(OffsetTags::TagOffsetTimeDigitized, std::string("+2:00\0zzzz", 10), false)};
    const QByteArray bytes = b.build();
    const auto tiff = parse(bytes);
    ASSERT_TRUE(tiff);
    // Starts at a value no count can have, so that the 0 below must have been stored by the call.
    int unwritable = -1;
    const auto spans = OffsetTags::rewriteSpans(*tiff, uint64_t(bytes.size()), "+09:00", &unwritable);
    EXPECT_EQ(unwritable, 0);
    ASSERT_EQ(spans.size(), 3u);
    // A length of 7 takes in the literal's closing NUL; 6 leaves it out.
    EXPECT_EQ(spans[0].newBytes, QByteArray("+09:00", 7));
    EXPECT_EQ(spans[1].newBytes, QByteArray("+09:00", 6));
    EXPECT_EQ(spans[2].newBytes, QByteArray("+09:00", 7)); // what follows the NUL stays
    const QByteArray written = applied(bytes, spans);
    ASSERT_EQ(written.size(), bytes.size());
    const auto again = parse(written);
    ASSERT_TRUE(again);
    for (uint16_t tag : OffsetTags::tags)
        EXPECT_EQ(OffsetTags::textOf(*again, tag), QString("+09:00")) << tag;
    EXPECT_TRUE(written.contains(QByteArray("+09:00\0zzz", 10)));

    // Inline (count 4), too short outside (count 5), not ASCII: none written.
    TestTiffBuilder odd;
    odd.exif = {odd.ascii(OffsetTags::TagOffsetTime, "+02"), odd.ascii(OffsetTags::TagOffsetTimeOriginal, "+2:0"),
                odd.bytes(OffsetTags::TagOffsetTimeDigitized, FieldType::Undefined, {'+', '0', '2', ':', '0', '0', 0})};
    const QByteArray oddBytes = odd.build();
    const auto oddTiff = parse(oddBytes);
    ASSERT_TRUE(oddTiff);
    EXPECT_TRUE(OffsetTags::rewriteSpans(*oddTiff, uint64_t(oddBytes.size()), "+09:00", &unwritable).empty());
    // The variable still held 0 from the first call, so 3 also shows that the count is set even
    // when no span is returned. The Undefined tag has 7 bytes, enough room, and is ruled out by
    // its type alone.
    EXPECT_EQ(unwritable, 3);
}

// A crafted file can point an offset tag anywhere; only its own text is written.
TEST(OffsetTags, TagsPointingAtTheStructureOrADateAreNotWritten)
{
    // Builds the same photo with chosen positions: rawData sets the number an entry stores as the
    // place of its text.
    const auto build = [](std::optional<uint32_t> timeAt, std::optional<uint32_t> originalAt) {
        TestTiffBuilder b;
        TestEntry time = b.ascii(OffsetTags::TagOffsetTime, "+02:00");
        time.rawData = timeAt;
        TestEntry original = b.ascii(OffsetTags::TagOffsetTimeOriginal, "+02:00");
        original.rawData = originalAt;
        // ImageUniqueID: room the crafted tags may point into.
        b.exif = {b.ascii(tagDateTimeOriginal, "2024:05:01 20:00:00"), time, original,
                  b.ascii(0xA420, std::string("+02:00\0+02:00\0+02:00", 20))};
        return b.build();
    };
    // Built only to learn where things lie. The positions found here are used for the crafted
    // files below, which relies on the layout being the same whatever the two numbers are.
    const QByteArray plain = build(0, 0);
    const auto tiff = parse(plain);
    ASSERT_TRUE(tiff);
    const uint32_t date = tiff->entryWithIFDTag(tagDateTimeOriginal, Ifd::Exif)->data();
    const uint32_t record = uint32_t(tiff->entryRecordLocations().at(1));
    const uint32_t text = tiff->entryWithIFDTag(0xA420, Ifd::Exif)->data();
    // Each row gives where the two tags point, then the number of spans and of unwritable tags
    // expected. With NUL a tag covers 7 bytes: one at text ends at text + 6, so one at text + 3
    // overlaps it. A tag 3 bytes before the end cannot fit its 7, and being dropped on reading it
    // is not counted as unwritable.
    const std::tuple<uint32_t, uint32_t, size_t, int> cases[] = {
        {0, text, 1, 1},                          // the header
        {record + 3, text, 1, 1},                 // inside an entry record
        {date + 10, text, 1, 1},                  // inside the date's text
        {text, text, 1, 0},                       // one text shared by both: written once
        {text, text + 3, 1, 1},                   // overlapping texts: the second is left
        {uint32_t(plain.size()) - 3, text, 1, 0}, // beyond the end: the reading drops it
    };
    for (const auto& [timeAt, originalAt, spanCount, left] : cases) {
        const QByteArray bytes = build(timeAt, originalAt);
        const auto crafted = parse(bytes);
        ASSERT_TRUE(crafted);
        int unwritable = -1;
        const auto spans = OffsetTags::rewriteSpans(*crafted, uint64_t(bytes.size()), "+09:00", &unwritable);
        EXPECT_EQ(spans.size(), spanCount) << timeAt;
        EXPECT_EQ(unwritable, left) << timeAt << " " << originalAt << " of " << plain.size();
        // In each row at least one tag points at text, and that is the one place that may be
        // written.
        for (const auto& span : spans)
            EXPECT_EQ(span.offset, text);
    }
}

// The done-when case on a real photo: offset tags +02:00, zone +09:00.
TEST(OffsetTags, ZoneChangeSpansOnACameraPhotoReadBackByExiftool)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zone.jpg");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_CORPUS_DIR "/jpg/Canon_40D.jpg"), path));
    // The tags are added before the bytes are read, so "before" already holds +02:00 and is the
    // state that later comparisons start from.
    testExiftoolOutput({"-q", "-overwrite_original", "-OffsetTime=+02:00", "-OffsetTimeOriginal=+02:00",
                        "-OffsetTimeDigitized=+02:00", path});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    const auto photo = ImageFile::fromPath(path);
    ASSERT_TRUE(photo);
    // No old zone is given, so it comes from the photo's own tags: from +02:00 to +09:00 is 7
    // hours.
    const PhotoClockChange change = ClockSync::zoneChange(*photo, std::nullopt, *ZoneOffset::fromText("+09:00"));
    EXPECT_EQ(change.interval, (DateValues{0, 0, 0, 7, 0, 0}));
    EXPECT_TRUE(change.notes.empty());
    ASSERT_EQ(change.offsetSpans.size(), 3u);

    const QByteArray after = applied(before, change.offsetSpans);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(after);
    // Closed before exiftool runs, so that it finds all the bytes in the file.
    file.close();
    EXPECT_EQ(testExiftoolOutput({"-s3", "-OffsetTime", "-OffsetTimeOriginal", "-OffsetTimeDigitized", path}),
              QString("+09:00\n+09:00\n+09:00"));
    // The dates move by +7 h through the date writer; the size stays.
    const DateStrings dates = {shiftedDateTimeString(photo->originalDateTimeOriginalString(), *change.interval),
                               shiftedDateTimeString(photo->originalDateTimeDigitizedString(), *change.interval),
                               shiftedDateTimeString(photo->originalDateTimeString(), *change.interval)};
    QString reason;
    // The photo was read before the offsets were written. The positions of its dates still fit,
    // because each span kept its length.
    ASSERT_EQ(DateWriter::writeDates(*photo, dates, DateWriter::Flush::Now, &reason), DateWriter::Result::Written)
        << qPrintable(reason);
    // 15:56:01 and 7 hours make 22:56:01, still on the same day.
    EXPECT_EQ(testExiftoolOutput({"-s3", "-DateTimeOriginal", path}), QString("2008:05:30 22:56:01"));
    EXPECT_EQ(QFileInfo(path).size(), before.size());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    // Collects all the bytes that were allowed to change, those of the offsets and those of the
    // dates.
    std::vector<DateSpan> spans = change.offsetSpans;
    for (const auto& span : DateWriter::spansOfDates(*photo, dates))
        spans.push_back(span);
    // Must hold before the loop, which uses one index for both arrays.
    ASSERT_EQ(saved.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        // The end of a span is exclusive: offset 100 with 7 bytes covers 100 to 106.
        const bool inSpan = std::any_of(spans.begin(), spans.end(), [&](const auto& span) {
            return uint64_t(i) >= span.offset && uint64_t(i) < span.offset + uint64_t(span.newBytes.size());
        });
        if (!inSpan) {
            ASSERT_EQ(before[i], saved[i]) << "byte " << i << " changed";
        }
    }
    // Read once more after the dates were saved, to see that the date writer left the new offsets
    // alone.
    EXPECT_EQ(testExiftoolOutput({"-s3", "-OffsetTime", "-OffsetTimeOriginal", "-OffsetTimeDigitized", path}),
              QString("+09:00\n+09:00\n+09:00"));

    // The same photo without offset tags is still moved, and gains them in
    // the new zone as it is saved.
    const QString bare = dir.filePath("bare.jpg");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_CORPUS_DIR "/jpg/Canon_40D.jpg"), bare));
    const auto barePhoto = ImageFile::fromPath(bare);
    ASSERT_TRUE(barePhoto);
    // With no tags to tell the old zone, it has to be passed in; the interval is the same 7 hours.
    const PhotoClockChange bareChange = ClockSync::zoneChange(*barePhoto, ZoneOffset::fromText("+02:00"),
                                                              *ZoneOffset::fromText("+09:00"));
    EXPECT_EQ(bareChange.interval, (DateValues{0, 0, 0, 7, 0, 0}));
    // There is no text to overwrite, so the new zone travels in offsetText instead of in spans.
    EXPECT_TRUE(bareChange.offsetSpans.empty());
    EXPECT_EQ(bareChange.offsetText, "+09:00");
    EXPECT_TRUE(bareChange.notes.empty());
}
}
