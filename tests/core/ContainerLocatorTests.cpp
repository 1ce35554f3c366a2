// The locators of Exif and XMP in HEIF, AVIF, CR3, PNG, WebP and RAF files,
// against what ExifTool reads from the fixtures, and on files whose boxes and
// chunks lie.

#include "TestContainers.h"

#include "formats/ByteSource.h"
#include "formats/containers/Cr3Locator.h"
#include "formats/containers/HeifExifLocator.h"
#include "formats/containers/IsoBoxWalker.h"
#include "formats/containers/MovieTimes.h"
#include "formats/containers/PngChunkReader.h"
#include "formats/containers/RafLocator.h"
#include "formats/containers/RiffChunkReader.h"
#include "formats/FileContainerReader.h"
#include "formats/FileKind.h"
#include "formats/ImageFile.h"
#include "formats/MemoryContainerReader.h"
#include "TestPhotoBuilder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace chronoscribe;

namespace {
// What ExifTool reads as DateTimeOriginal, CreateDate and ModifyDate ("-"
// where it reads none), in the order of testTiffDates.
QStringList exiftoolDates(const QString& path)
{
    // The tags come back keyed by group and name, so IFD0's ModifyDate can't be taken for a date
    // of the same name in another group.
    const QJsonObject tags = testExiftoolTags(path);
    QStringList dates;
    // The order is fixed because callers use positions: index 2 is ModifyDate in the CR3 test, and
    // indexes 0 and 1 are the two Exif dates.
    for (const char* key : {"ExifIFD:DateTimeOriginal", "ExifIFD:CreateDate", "IFD0:ModifyDate"})
        dates << (tags.contains(key) ? tags.value(key).toString() : QStringLiteral("-"));
    return dates;
}

// An absent span gives an empty array, so a contains() check on the result fails instead of
// dereferencing an empty optional.
QByteArray bytesOf(const QByteArray& file, const std::optional<ByteSpan>& span)
{
    return span ? file.mid(qsizetype(span->offset), qsizetype(span->length)) : QByteArray();
}

// Every span any locator gives for these bytes.
std::vector<ByteSpan> everySpan(const ContainerReader& reader)
{
    // Each locator is run whatever the kind of the bytes, so a PNG also goes through the HEIF,
    // CR3, RIFF, RAF and movie readers. They must cope with foreign input, and whatever they do
    // return is collected for the bounds check.
    std::vector<ByteSpan> spans;
    const auto add = [&](const std::optional<ByteSpan>& s) {
        if (s)
            spans.push_back(*s);
    };
    if (const auto heif = HeifExifLocator::locate(reader)) {
        add(heif->tiff);
        add(heif->xmp);
    }
    if (const auto cr3 = Cr3Locator::locate(reader)) {
        add(cr3->ifd0Tiff);
        add(cr3->exifTiff);
        add(cr3->xmp);
    }
    if (const auto png = PngChunkReader::locate(reader)) {
        for (const auto& chunk : {png->exifChunk, png->xmpChunk})
            if (chunk) {
                // Data and CRC are added as separate spans. In a file cut between the two, the
                // data would still lie inside while the CRC would not, and only its own span shows
                // that.
                spans.push_back(chunk->data);
                spans.push_back(chunk->crc);
            }
        add(png->tiff);
        add(png->xmp);
    }
    if (const auto webp = RiffChunkReader::locate(reader)) {
        add(webp->exifChunk);
        add(webp->tiff);
        add(webp->xmp);
    }
    add(RafLocator::locateJpeg(reader));
    if (const auto movie = MovieTimes::read(reader)) {
        for (const auto& t : movie->times)
            spans.push_back(t.span());
        for (const auto& t : movie->texts)
            spans.push_back(t.span);
        add(movie->xmp);
        add(movie->ifd0Tiff);
        add(movie->exifTiff);
    }
    return spans;
}

// The sweep over cut files takes these names. The DNG and the RW2 are there for the kind detection
// and to give the locators TIFF bytes that belong to none of their containers.
const char* const allFixtures[] = {"a.heic", "a.avif", "iloc64.heic", "a.cr3",      "a.png",  "a.webp",
                                   "a.raf",  "a.mov",  "a.mp4",       "raw_le.dng", "raw.rw2"};

// A HEIF whose iinf names item 1 Exif and whose iloc is the given payload
// (built knowing where the item data begins); the item data follows in mdat.
QByteArray heifWith(const std::function<QByteArray(uint64_t itemAt)>& ilocPayload, uint8_t ilocVersion,
                    const QByteArray& item, const QByteArray& idat = {})
{
    // The major brand is heic, followed by a minor version of 0 and the compatible brands mif1 and
    // heic.
    const QByteArray ftyp = testBox("ftyp", QByteArray("heic") + testBE(0, 4) + "mif1heic");
    // Four zero bytes come before the handler type pict. The 13 zero bytes after it are 12
    // reserved ones and the terminator of an empty name.
    const QByteArray hdlr = testFullBox("hdlr", 0, testBE(0, 4) + "pict" + QByteArray(13, '\0'));
    // One entry: item ID 1, protection index 0, type Exif and an empty name. The iloc payloads
    // must therefore speak of item 1 to be matched with it.
    const QByteArray iinf = testFullBox(
        "iinf", 0, testBE(1, 2) + testFullBox("infe", 2, testBE(1, 2) + testBE(0, 2) + "Exif" + QByteArray(1, '\0')));
    const QByteArray idatBox = idat.isEmpty() ? QByteArray() : testBox("idat", idat);
    const auto metaOf = [&](uint64_t at) {
        return testFullBox("meta", 0, hdlr + iinf + testFullBox("iloc", ilocVersion, ilocPayload(at)) + idatBox);
    };
    // The item's place depends on the size of meta, which holds that place, so meta is built once
    // with 0 just to measure it. This works only if the payload has the same length for any
    // argument. With one 32-bit extent in a version 0 iloc, ftyp takes 24 bytes, meta 110 and the
    // mdat header 8, so the item begins at 142.
    const uint64_t itemAt = uint64_t(ftyp.size() + metaOf(0).size() + 8);
    return ftyp + metaOf(itemAt) + testBox("mdat", item);
}

QByteArray exifItem(const QByteArray& tiff)
{
    // The leading 32-bit number counts the bytes between itself and the TIFF header, here the 6 of
    // "Exif\0\0". The TIFF therefore starts 4 + 6 = 10 bytes into the item.
    return testBE(6, 4) + QByteArray("Exif\0\0", 6) + tiff;
}

QByteArray datedTiff()
{
    // The three dates differ in their seconds, so a reader that swaps two tags gives a list that
    // no longer matches. ModifyDate goes into IFD0, the other two into the Exif directory.
    TestTiffBuilder b(false);
    b.ifd0 = {b.ascii(0x0132, "2021:07:04 09:30:07")};
    b.exif = {b.ascii(0x9003, "2021:07:04 09:30:05"), b.ascii(0x9004, "2021:07:04 09:30:06")};
    return b.build();
}

// Seconds 05, 06 and 07 stand for DateTimeOriginal, CreateDate and ModifyDate, in the order in
// which both date readers return them.
const QStringList fixtureDates = {"2021:07:04 09:30:05", "2021:07:04 09:30:06", "2021:07:04 09:30:07"};
}

TEST(ContainerLocators, HeifExifAndXmpItemsGiveTheDatesExiftoolReads)
{
    for (const char* name : {"a.heic", "a.avif", "iloc64.heic"}) {
        SCOPED_TRACE(name);
        const QString path = testContainerFixture(name);
        const QByteArray file = testReadFile(path);
        ASSERT_FALSE(file.isEmpty());
        const auto location = HeifExifLocator::locate(MemoryContainerReader(file));
        ASSERT_TRUE(location);
        ASSERT_TRUE(location->tiff);
        // The flag must stay down when a TIFF span is given: the item is there and can be changed
        // where it lies.
        EXPECT_FALSE(location->exifNotInPlace);
        EXPECT_EQ(testTiffDates(file, *location->tiff), exiftoolDates(path));
        // Agreement with ExifTool alone would also hold if both sides read the same wrong dates,
        // so the known values are checked as well.
        EXPECT_EQ(testTiffDates(file, *location->tiff), fixtureDates);
        ASSERT_TRUE(location->xmp);
        EXPECT_TRUE(bytesOf(file, location->xmp).contains("CreateDate"));
    }
}

TEST(ContainerLocators, Cr3CanonBoxesGiveTheDatesExiftoolReads)
{
    const QString path = testContainerFixture("a.cr3");
    const QByteArray file = testReadFile(path);
    const auto location = Cr3Locator::locate(MemoryContainerReader(file));
    ASSERT_TRUE(location);
    ASSERT_TRUE(location->ifd0Tiff);
    ASSERT_TRUE(location->exifTiff);
    const QStringList expected = exiftoolDates(path);
    // A CR3 keeps IFD0 and the Exif directory in separate TIFF blocks, so neither block has all
    // three dates. Only ModifyDate is compared from the first, and only the two Exif dates from
    // the second.
    EXPECT_EQ(testTiffDates(file, *location->ifd0Tiff)[2], expected[2]);
    EXPECT_EQ(testTiffDates(file, *location->exifTiff, true).mid(0, 2), expected.mid(0, 2));
    EXPECT_EQ(expected, fixtureDates);
    // This fixture has no XMP; the locator must leave the span empty and still report the file as
    // a CR3.
    EXPECT_FALSE(location->xmp);
}

TEST(ContainerLocators, PngAndWebPChunksGiveTheDatesExiftoolReads)
{
    {
        const QString path = testContainerFixture("a.png");
        const QByteArray file = testReadFile(path);
        const auto png = PngChunkReader::locate(MemoryContainerReader(file));
        ASSERT_TRUE(png);
        ASSERT_TRUE(png->exifChunk && png->tiff && png->xmpChunk && png->xmp);
        EXPECT_TRUE(png->exifChunk->crcValid);
        EXPECT_TRUE(png->xmpChunk->crcValid);
        EXPECT_FALSE(png->xmpCompressed);
        // In a PNG the CRC follows the chunk's data directly. Writing a new CRC in place relies on
        // this offset being exact.
        EXPECT_EQ(png->exifChunk->crc.offset, png->exifChunk->data.end());
        EXPECT_EQ(testTiffDates(file, *png->tiff), exiftoolDates(path));
        EXPECT_TRUE(bytesOf(file, png->xmp).contains("xmpmeta"));
    }
    {
        const QString path = testContainerFixture("a.webp");
        const QByteArray file = testReadFile(path);
        const auto webp = RiffChunkReader::locate(MemoryContainerReader(file));
        ASSERT_TRUE(webp);
        ASSERT_TRUE(webp->tiff && webp->xmp);
        EXPECT_EQ(testTiffDates(file, *webp->tiff), exiftoolDates(path));
        EXPECT_EQ(testTiffDates(file, *webp->tiff), fixtureDates);
        EXPECT_TRUE(bytesOf(file, webp->xmp).contains("xmpmeta"));
    }
}

// A date changed inside eXIf with its CRC recomputed and written in place
// is what ExifTool then reads, with no complaint about the chunk.
TEST(ContainerLocators, PngCrcRecomputedAfterAChangeInPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.png");
    QByteArray file = testReadFile(testContainerFixture("a.png"));
    const auto png = PngChunkReader::locate(MemoryContainerReader(file));
    ASSERT_TRUE(png && png->exifChunk);
    // The search starts at the eXIf data, so an equal string earlier in the file isn't hit.
    const qsizetype at = file.indexOf("2021:07:04 09:30:05", qsizetype(png->exifChunk->data.offset));
    ASSERT_GT(at, 0);
    // Old and new text are both 19 characters long, so no chunk length, TIFF offset or later
    // position in the file moves.
    file.replace(at, 19, "2021:07:04 10:30:05");
    // A wrong CRC must not hide the chunk: it is still located, with crcValid false, because its
    // spans are needed to compute and store the right value.
    const auto stale = PngChunkReader::locate(MemoryContainerReader(file));
    EXPECT_FALSE(stale->exifChunk->crcValid);
    // The span passed covers only the data, yet a PNG CRC also covers the four type bytes before
    // it, so chunkCrc has to reach back for them.
    const auto crc = PngChunkReader::chunkCrc(MemoryContainerReader(file), stale->exifChunk->data);
    ASSERT_TRUE(crc);
    // The CRC is stored big-endian in the four bytes after the data, and locating once more must
    // now find it valid.
    file.replace(qsizetype(stale->exifChunk->crc.offset), 4, testBE(*crc, 4));
    EXPECT_TRUE(PngChunkReader::locate(MemoryContainerReader(file))->exifChunk->crcValid);
    {
        // The inner scope closes the file, and so flushes it, before ExifTool opens it by path.
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    const QJsonObject tags = testExiftoolTags(path);
    EXPECT_EQ(tags.value("ExifIFD:DateTimeOriginal").toString(), "2021:07:04 10:30:05");
    EXPECT_FALSE(tags.contains("ExifTool:Warning")) << tags.value("ExifTool:Warning").toString().toStdString();
    // the CRC of a known chunk (IEND, no data)
    const QByteArray iend = testBE(0, 4) + "IEND";
    // The span {8, 0} is the empty data after 4 length and 4 type bytes, so the CRC is taken over
    // "IEND" alone. The length field isn't part of it.
    EXPECT_EQ(PngChunkReader::chunkCrc(MemoryContainerReader(iend), {8, 0}), 0xAE426082u);
}

TEST(ContainerLocators, RafEmbeddedJpegCarriesTheDatesExiftoolReads)
{
    const QString path = testContainerFixture("a.raf");
    const QByteArray file = testReadFile(path);
    const auto jpeg = RafLocator::locateJpeg(MemoryContainerReader(file));
    ASSERT_TRUE(jpeg);
    // The embedded JPEG is cut out and parsed as a file of its own, so the offsets inside it count
    // from its own start and not from the start of the RAF.
    auto source = ByteSource::fromBytes(bytesOf(file, jpeg));
    ImageFile image;
    std::shared_ptr<const Tiff> structure;
    ASSERT_TRUE(image.searchImageDataAndMakeExifObject(source, nullptr, &structure));
    ASSERT_TRUE(structure);
    EXPECT_EQ(testTiffDates(*structure), exiftoolDates(path));

    struct Case {
        const char* what;
        uint64_t field;
        uint32_t value;
    };
    // Each case overwrites one big-endian 32-bit header field and leaves the other as it was, so
    // the refusal comes from that field. The large values also test the sum: 0xFFFFFFF0 + 0x20
    // would wrap to 0x10 in 32 bits and seem to lie inside the file.
    const Case lies[] = {
        {"offset past the end", RafLocator::jpegOffsetField, 0xFFFFFFF0u},
        {"length past the end", RafLocator::jpegLengthField, 0xFFFFFFF0u},
        {"offset inside the header", RafLocator::jpegOffsetField, 8},
        {"no JPEG there", RafLocator::jpegOffsetField, 200},
    };
    for (const Case& c : lies) {
        QByteArray bad = file;
        bad.replace(qsizetype(c.field), 4, testBE(c.value, 4));
        EXPECT_FALSE(RafLocator::locateJpeg(MemoryContainerReader(bad))) << c.what;
    }
}

// The raws built on TIFF differ only in their magic, which the TIFF reader
// accepts: it reads every date ExifTool reads.
TEST(ContainerLocators, TiffBasedRawsReadByTheTiffReader)
{
    struct Case {
        const char* file;
        FileKind::Kind kind;
    };
    // The DNG, NEF and CR2 are reported as plain TIFF, while the ORF variants and the RW2 have
    // kinds of their own. The names cover both byte orders.
    const Case cases[] = {
        {"raw_le.dng", FileKind::Tiff},  {"raw_be.nef", FileKind::Tiff},  {"raw.cr2", FileKind::Tiff},
        {"raw_iiro.orf", FileKind::Orf}, {"raw_iirs.orf", FileKind::Orf}, {"raw_mmor.orf", FileKind::Orf},
        {"raw.rw2", FileKind::Rw2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = testContainerFixture(c.file);
        const QByteArray file = testReadFile(path);
        EXPECT_EQ(FileKind::kindOfHead(reinterpret_cast<const uint8_t*>(file.constData()), size_t(file.size()),
                                       uint64_t(file.size())),
                  c.kind);
        // The span is the whole file, since in these raws the TIFF header is the first thing in
        // the file and its offsets count from there.
        const QStringList ours = testTiffDates(file, {0, uint64_t(file.size())});
        const QStringList theirs = exiftoolDates(path);
        for (int i = 0; i < 3; ++i) {
            if (theirs[i] != "-") { // ExifTool reads no ModifyDate in RW2's IFD0
                EXPECT_EQ(ours[i], theirs[i]) << i;
            }
        }
    }
}

// The Exif item lies past 4 GiB, behind an mdat with a 64-bit size, in a
// sparse file: located by 64-bit offsets and read through the file reader.
TEST(ContainerLocators, HeifExifItemAtA64BitOffset)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("far.heic");
    const QByteArray item = exifItem(datedTiff());
    // This is 4294971392. Cut down to 32 bits it would be 4096, so an offset that loses its upper
    // half anywhere on the way misses the item.
    const uint64_t itemAt = (uint64_t(1) << 32) + 4096;
    const QByteArray ftyp = testBox("ftyp", QByteArray("heic") + testBE(0, 4) + "mif1heic");
    const QByteArray hdlr = testFullBox("hdlr", 0, testBE(0, 4) + "pict" + QByteArray(13, '\0'));
    const QByteArray iinf = testFullBox(
        "iinf", 0, testBE(1, 2) + testFullBox("infe", 2, testBE(1, 2) + testBE(0, 2) + "Exif" + QByteArray(1, '\0')));
    // version 1: offset_size 8, length_size 4, base_offset_size 8, index_size 0
    const QByteArray iloc = testFullBox("iloc", 1,
                                        QByteArray("\x84\x80", 2) + testBE(1, 2) + testBE(1, 2) + testBE(0, 2)
                                            + testBE(0, 2) + testBE(itemAt - 16, 8) + testBE(1, 2) + testBE(16, 8)
                                            + testBE(uint64_t(item.size()), 4));
    // The iloc splits the position into a base of itemAt - 16 and an extent offset of 16. Only a
    // locator that adds the two 64-bit fields arrives at itemAt.
    const QByteArray head = ftyp + testFullBox("meta", 0, hdlr + iinf + iloc);
    const uint64_t fileSize = itemAt + uint64_t(item.size());
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // A 32-bit size of 1 says that the real size follows the type as 64 bits. It counts from
        // the start of the mdat box, right after head, to the end of the file.
        out.write(head + testBE(1, 4) + "mdat" + testBE(fileSize - uint64_t(head.size()), 8));
        // Seeking past the end before writing leaves a gap of about 4 GiB, which a file system
        // with sparse files doesn't store.
        ASSERT_TRUE(out.seek(qint64(itemAt)));
        out.write(item);
    }
    const auto reader = FileContainerReader::open(path);
    ASSERT_TRUE(reader);
    ASSERT_EQ(reader->size(), fileSize);
    const auto location = HeifExifLocator::locate(*reader);
    ASSERT_TRUE(location && location->tiff);
    // The TIFF starts after the item's 4-byte number and the 6 bytes of "Exif\0\0", hence the 10.
    EXPECT_EQ(location->tiff->offset, itemAt + 10);
    EXPECT_EQ(location->tiff->end(), fileSize);
    // Only the TIFF is brought into memory, so the dates below are read from a span that begins at
    // 0, not at the position in the file.
    const QByteArray tiff = *reader->bytesAt(*location->tiff);
    EXPECT_EQ(testTiffDates(tiff, {0, uint64_t(tiff.size())}), exiftoolDates(path));
    EXPECT_EQ(testTiffDates(tiff, {0, uint64_t(tiff.size())}), fixtureDates);
}

TEST(ContainerLocators, HeifItemLocationsThatLieOrCannotBeWrittenInPlace)
{
    const QByteArray item = exifItem(datedTiff());
    const auto len = uint64_t(item.size());
    // version 0 iloc: sizes(2) item_count(2) item: id(2) dri(2) [base] extent_count(2) extents
    const auto v0 = [&](uint8_t sizes, uint8_t baseSize, QByteArray extents, int extentCount = 1, uint64_t base = 0) {
        // The inner function copies what it needs, because v0's parameters are gone by the time it
        // is called. It ignores its argument: the cases have already written the item's position
        // into the extents.
        return [=](uint64_t) {
            // The first byte holds the widths of offset and length in its two halves, so 0x44
            // means 4 bytes each and 0x84 means 8 and 4. The base width sits in the upper half of
            // the second byte, hence the shift.
            return QByteArray(1, char(sizes)) + QByteArray(1, char(baseSize << 4)) + testBE(1, 2) + testBE(1, 2)
                + testBE(0, 2) + testBE(base, baseSize) + testBE(uint64_t(extentCount), 2) + extents;
        };
    };
    // photo tells whether locate() returns anything at all, located whether it gives a TIFF span.
    // An empty item means the ordinary dated one.
    struct Case {
        const char* what;
        std::function<QByteArray(uint64_t)> iloc;
        uint8_t version = 0;
        QByteArray item;
        bool photo = true;
        bool located = true;
    };
    // An iloc that can't be parsed makes the file no photo, while a sound one whose item can't be
    // reached leaves a photo without a TIFF span. In the wrapping case the base is 2^64 - 32 and
    // the offset at + 32, so an unchecked sum would land exactly on the real item; it must still
    // be refused.
    const std::vector<Case> cases = {
        {"one extent, 32-bit fields",
         [&](uint64_t at) { return v0(0x44, 0, testBE(at, 4) + testBE(len, 4))(at); },
         0,
         {},
         true,
         true},
        {"length 0 runs to the end",
         [&](uint64_t at) { return v0(0x44, 0, testBE(at, 4) + testBE(0, 4))(at); },
         0,
         {},
         true,
         true},
        {"two extents end to end",
         [&](uint64_t at) {
             // The item is split after its 10 leading bytes, and the second extent starts where
             // the first ends. The two form one run in the file, so a single span can describe the
             // TIFF.
             return v0(0x44, 0, testBE(at, 4) + testBE(10, 4) + testBE(at + 10, 4) + testBE(len - 10, 4), 2)(at);
         },
         0,
         {},
         true,
         true},
        {"two extents apart",
         [&](uint64_t at) {
             // The same two pieces are listed in the opposite order. The first ends at at + len
             // and the second starts back at at, so they don't join into one run.
             return v0(0x44, 0, testBE(at + 10, 4) + testBE(len - 10, 4) + testBE(at, 4) + testBE(10, 4), 2)(at);
         },
         0,
         {},
         true,
         false},
        {"extent past the end",
         [&](uint64_t at) { return v0(0x44, 0, testBE(at, 4) + testBE(len + 1, 4))(at); },
         0,
         {},
         true,
         false},
        {"base plus offset wraps",
         [&](uint64_t at) { return v0(0x84, 8, testBE(at + 32, 8) + testBE(len, 4), 1, ~uint64_t(0) - 31)(at); },
         0,
         {},
         true,
         false},
        {"TIFF-header offset past the item",
         [&](uint64_t at) { return v0(0x44, 0, testBE(at, 4) + testBE(len, 4))(at); }, 0,
         testBE(0xFFFF, 4) + item.mid(4), true, false},
        {"field width 3",
         [&](uint64_t at) { return v0(0x34, 0, testBE(at, 3) + testBE(len, 4))(at); },
         0,
         {},
         false,
         false},
        {"extents cut short", [&](uint64_t at) { return v0(0x44, 0, testBE(at, 4), 3)(at); }, 0, {}, false, false},
        {"item count beyond the box",
         [&](uint64_t at) {
             // Version 2 has a 32-bit count and 32-bit item IDs. The one entry present is well
             // formed and points at the item, but the box can't hold 0xFFFFFFFF of them, so the
             // whole iloc is refused.
             return QByteArray("\x44\x00", 2) + testBE(0xFFFFFFFFu, 4) + testBE(1, 4) + testBE(0, 4) + testBE(1, 2)
                 + testBE(at, 4) + testBE(len, 4);
         },
         2,
         {},
         false,
         false},
        {"another file (data reference 1)",
         [&](uint64_t at) {
             // Offset and length would fit the item in this very file. The data reference of 1
             // instead of 0 says they belong elsewhere, so they must not be applied here.
             return QByteArray("\x44\x00", 2) + testBE(1, 2) + testBE(1, 2) + testBE(1, 2) + testBE(1, 2)
                 + testBE(at, 4) + testBE(len, 4);
         },
         0,
         {},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray file = heifWith(c.iloc, c.version, c.item.isEmpty() ? item : c.item);
        const auto location = HeifExifLocator::locate(MemoryContainerReader(file));
        ASSERT_EQ(bool(location), c.photo);
        if (!location)
            continue;
        EXPECT_EQ(bool(location->tiff), c.located);
        // Each of these files declares an Exif item, so a missing TIFF span must come with the
        // flag. That sets "Exif is there but can't be written in place" apart from "no Exif".
        EXPECT_EQ(location->exifNotInPlace, !c.located);
        if (location->tiff) {
            EXPECT_EQ(testTiffDates(file, *location->tiff), fixtureDates);
        }
    }

    // construction method 1: the item lies in the meta box's idat
    const auto idatFile = heifWith(
        [&](uint64_t) {
            // This is a version 1 entry, which has the construction method between the item ID and
            // the data reference. With method 1 the offset 0 counts from the start of idat's
            // payload, not of the file.
            return QByteArray("\x44\x00", 2) + testBE(1, 2) + testBE(1, 2) + testBE(1, 2) + testBE(0, 2) + testBE(1, 2)
                + testBE(0, 4) + testBE(len, 4);
        },
        1, QByteArray(4, '\0'), item);
    // The mdat of this file holds just four zero bytes, so the dates can only come from idat.
    const auto inIdat = HeifExifLocator::locate(MemoryContainerReader(idatFile));
    ASSERT_TRUE(inIdat && inIdat->tiff);
    EXPECT_EQ(testTiffDates(idatFile, *inIdat->tiff), fixtureDates);
}

TEST(ContainerLocators, BoxSizesThatLie)
{
    // A box without payload: its size field is 8, the header alone, which is the smallest valid
    // 32-bit size.
    const QByteArray free8 = testBox("free", {});
    struct Case {
        const char* what;
        QByteArray bytes;
        int boxes; // read before the walk ends
        bool failed;
    };
    // Boxes before the lie are still returned, so the count shows where the walk stopped. For the
    // valid 64-bit case, 20 is 16 bytes of header plus 4 of payload; a declared 8 is too small
    // there, although it would do for a 32-bit size.
    const Case cases[] = {
        {"two boxes", free8 + testBox("skip", "abcd"), 2, false},
        {"size 0 runs to the end", free8 + testBE(0, 4) + "mdat" + "xyz", 2, false},
        {"64-bit size", testBE(1, 4) + "mdat" + testBE(20, 8) + "abcd", 1, false},
        {"size past the end", free8 + testBE(64, 4) + "mdat", 1, true},
        {"size smaller than its header", testBE(4, 4) + "mdat", 0, true},
        {"64-bit size smaller than its header", testBE(1, 4) + "mdat" + testBE(8, 8), 0, true},
        {"64-bit size past the end", testBE(1, 4) + "mdat" + testBE(~uint64_t(0), 8), 0, true},
        {"64-bit size cut off", testBE(1, 4) + "mdat" + "abc", 0, true},
        {"uuid without its user type", testBE(12, 4) + "uuid" + "abcd", 0, true},
        {"trailing bytes shorter than a header", free8 + "abc", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MemoryContainerReader reader(c.bytes);
        IsoBoxWalker walker(reader, {0, reader.size()});
        int n = 0;
        // next() returns nothing both at the proper end and at a broken box. Callers have to ask
        // failed() afterwards to tell the two apart.
        while (const auto box = walker.next()) {
            ++n;
            EXPECT_TRUE(ByteSpan({box->offset, box->size}).liesWithin(reader.size()));
        }
        EXPECT_EQ(n, c.boxes);
        EXPECT_EQ(walker.failed(), c.failed);
    }
    // a lie in a HEIF's top level makes it no photo
    QByteArray heic = testReadFile(testContainerFixture("a.heic"));
    // The first four bytes are the size of ftyp. The new value claims 16777215 bytes, so the walk
    // breaks at the very first box.
    heic.replace(0, 4, testBE(0xFFFFFF, 4));
    EXPECT_FALSE(HeifExifLocator::locate(MemoryContainerReader(heic)));
}

TEST(ContainerLocators, ChunkSizesThatLie)
{
    const QByteArray png = testReadFile(testContainerFixture("a.png"));
    const QByteArray webp = testReadFile(testContainerFixture("a.webp"));
    // indexOf finds the type, and the length field lies four bytes before it, so this is where the
    // chunk begins. If the type were missing the result would be -5, which the assertion below
    // catches.
    const qsizetype exifChunk = png.indexOf("eXIf") - 4;
    // In RIFF the name comes first and the size after it, so the size field is at exifRiff + 4.
    const qsizetype exifRiff = webp.indexOf("EXIF");
    ASSERT_GT(exifChunk, 0);
    ASSERT_GT(exifRiff, 0);
    struct Case {
        const char* what;
        QByteArray bytes;
        bool png;
        bool photo;
    };
    // The bytes are taken by value, so each case starts from the unchanged fixture. The
    // replacement covers as many bytes as it brings and the file keeps its length.
    const auto patched = [](QByteArray b, qsizetype at, const QByteArray& with) {
        return b.replace(at, with.size(), with);
    };
    const auto le = [](uint32_t v) {
        QByteArray b = testBE(v, 4);
        std::reverse(b.begin(), b.end());
        return b;
    };
    // In each case only one thing is wrong. A PNG that ends on a chunk boundary still counts as a
    // photo even without its later chunks, whereas one cut 20 bytes into a chunk does not.
    const Case cases[] = {
        {"PNG chunk past the end", patched(png, exifChunk, testBE(0x10000, 4)), true, false},
        {"PNG chunk length above 2^31-1", patched(png, exifChunk, testBE(0x80000000u, 4)), true, false},
        {"PNG cut inside a chunk", png.left(exifChunk + 20), true, false},
        {"PNG ending after a whole chunk", png.left(exifChunk), true, true},
        {"not a PNG", patched(png, 1, "Q"), true, false},
        {"RIFF size past the end", patched(webp, 4, le(0x7FFFFFF0)), false, false},
        {"RIFF chunk past the RIFF", patched(webp, exifRiff + 4, le(0x7FFFFFF0)), false, false},
        {"RIFF size below its form", patched(webp, 4, le(2)), false, false},
        {"not a WebP", patched(webp, 8, "WAVE"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MemoryContainerReader reader(c.bytes);
        const bool photo = c.png ? bool(PngChunkReader::locate(reader)) : bool(RiffChunkReader::locate(reader));
        EXPECT_EQ(photo, c.photo);
    }
    // odd chunk sizes are padded to even: an EXIF after an odd chunk is found
    const QByteArray tiff = datedTiff();
    // The odd chunk declares 3 bytes and is followed by a padding byte its size doesn't count, so
    // the next chunk starts at 8 + 3 + 1 = 12. The EXIF payload has "Exif\0\0" before the TIFF,
    // which explains the 6 added to its size and which the TIFF span must leave out.
    const QByteArray odd = QByteArray("ABCD") + le(3) + "xyz" + '\0' + "EXIF" + le(uint32_t(tiff.size()) + 6)
        + QByteArray("Exif\0\0", 6) + tiff;
    // The RIFF size counts the 4 bytes of "WEBP" and the chunks, but not the 8 bytes of its own
    // name and size.
    const QByteArray riff = QByteArray("RIFF") + le(uint32_t(odd.size()) + 4) + "WEBP" + odd;
    const auto location = RiffChunkReader::locate(MemoryContainerReader(riff));
    ASSERT_TRUE(location && location->tiff);
    EXPECT_EQ(testTiffDates(riff, *location->tiff), fixtureDates);
}

// Every prefix of every fixture, as a file cut short would be: no locator
// reads past it or gives a span outside it.
TEST(ContainerLocators, FilesCutShortGiveOnlySpansInsideThem)
{
    for (const char* name : allFixtures) {
        SCOPED_TRACE(name);
        const QByteArray file = testReadFile(testContainerFixture(name));
        // An unreadable fixture would leave just the empty prefix to try, and the test would pass
        // without checking anything.
        ASSERT_FALSE(file.isEmpty());
        // Both ends are included: n = 0 is the empty file and n = file.size() the whole fixture.
        for (qsizetype n = 0; n <= file.size(); ++n) {
            const QByteArray cut = file.left(n); // its own allocation, so a read past it is caught
            const MemoryContainerReader reader(cut);
            (void)FileKind::kindOfHead(reinterpret_cast<const uint8_t*>(cut.constData()), size_t(cut.size()),
                                       uint64_t(n));
            for (const ByteSpan& span : everySpan(reader))
                ASSERT_TRUE(span.liesWithin(uint64_t(n))) << n << ": " << span.offset << "+" << span.length;
        }
    }
}

TEST(ContainerLocators, FileReaderReadsOnlyInsideTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f");
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("0123456789");
    }
    const auto reader = FileContainerReader::open(path);
    ASSERT_TRUE(reader);
    char buf[4];
    // The last four bytes, 6 + 4 = 10, end exactly at the end of the file and are allowed.
    // Starting at 7 would need an eleventh byte, and the read fails as a whole instead of
    // returning three.
    EXPECT_TRUE(reader->readAt(6, buf, 4));
    EXPECT_EQ(QByteArray(buf, 4), "6789");
    EXPECT_FALSE(reader->readAt(7, buf, 4));
    // Here offset plus length wraps around to 1 in 64 bits, so a plain comparison of the sum with
    // the file size would let it through.
    EXPECT_FALSE(reader->readAt(~uint64_t(0), buf, 2));
    // shortened by another program meanwhile: a failed read, not a crash
    QFile::resize(path, 5);
    EXPECT_FALSE(reader->readAt(6, buf, 4));
    // Opening fails for a directory as it does for a missing path, so a reader that was obtained
    // belongs to a file.
    EXPECT_FALSE(FileContainerReader::open(dir.path()));
    EXPECT_FALSE(FileContainerReader::open(dir.filePath("missing")));
}
