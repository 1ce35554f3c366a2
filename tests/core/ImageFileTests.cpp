/*
 * Checks how a photo file is opened and its metadata found. The JPEG tests build files from
 * segments and follow the walk from marker to marker up to the Exif segment; the TIFF tests start
 * at the header at offset 0 and read directories where they lie. From there come the three dates
 * that the photo keeps as its originals, the JFIF table and the edit flag. Other tests cover files
 * that must be refused with the right code, files that change on disk during or after reading, and
 * the two ways to read a photo again.
 */
#include "formats/ByteSource.h"
#include "formats/ImageFile.h"
#include "metadata/EntryText.h"

#include "TestPhotoBuilder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <future>
#include <iterator>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
class ImageFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Writes the bytes to a real file and opens that, so the tests go through the same path as a
    // user's photo. Loading again under the same name uses the same file.
    std::shared_ptr<ImageFile> load(const QByteArray& bytes, Error* error = nullptr, const QString& name = "p.jpg")
    {
        return ImageFile::fromPath(testWriteFile(dir.path(), name, bytes), error);
    }

    // The three dates differ from each other, so a test notices when one is returned in place of
    // another.
    static QByteArray datedTiff(bool little = true)
    {
        TestTiffBuilder b(little);
        b.ifd0 = {b.ascii(0x0132, "2008:07:31 10:38:11")};
        b.exif = {b.ascii(0x9003, "2008:05:30 15:56:01"), b.ascii(0x9004, "2008:05:30 15:56:02")};
        return b.build();
    }
};
}

TEST_F(ImageFileTest, ExifRightAfterStartOfImageHasItsHeaderAtTwelve)
{
    const auto file = load(testJPEGWithSegments({{0xE1, testExifPayload(datedTiff())}}));
    ASSERT_TRUE(file);
    // Start of image takes 2 bytes, the segment's marker and length 4, and the Exif identifier
    // with its two NULs 6: together 12.
    EXPECT_EQ(file->tiffSummary()->tiffHeaderLocation(), 12u);
    EXPECT_EQ(file->originalDateTimeOriginalString(), "2008:05:30 15:56:01");
    EXPECT_EQ(file->originalDateTimeDigitizedString(), "2008:05:30 15:56:02");
    EXPECT_EQ(file->originalDateTimeString(), "2008:07:31 10:38:11");
    EXPECT_TRUE(file->isEdit());
    EXPECT_TRUE(file->JFIFKeys().isEmpty());
}

TEST_F(ImageFileTest, JFIFHeaderIsReadAndTheExifAfterItFound)
{
    struct Case {
        uint8_t tw, th;
        QStringList keys;
        uint64_t header;
    };
    // The expected header offset counts the whole thumbnail, three bytes per pixel: 8 x 8 gives
    // 192 bytes and 200 x 1 gives 600. The 18 is the JFIF segment without a thumbnail, 4 bytes of
    // marker and length and 14 of payload. If the walk left the thumbnail out, it would look for
    // Exif inside it.
    const Case cases[] = {
        {0, 0, {"JFIF Version", "Density Unit", "X Density", "Y Density"}, 2 + 18 + 10},
        {8,
         8,
         {"JFIF Version", "Density Unit", "X Density", "Y Density", "Thumbnail Width", "Thumbnail Height"},
         2 + 18 + 192 + 10},
        {200, 1, {"JFIF Version", "Density Unit", "X Density", "Y Density", "Thumbnail Height"}, 2 + 18 + 600 + 10},
    };
    for (const Case& c : cases) {
        const auto file = load(testJPEGWithSegments(
            {{0xE0, testJFIFPayload(1, 1, 1, 72, 72, c.tw, c.th)}, {0xE1, testExifPayload(datedTiff())}}));
        ASSERT_TRUE(file);
        EXPECT_EQ(file->JFIFKeys(), c.keys);
        EXPECT_EQ(file->tiffSummary()->tiffHeaderLocation(), c.header);
        const auto& table = *file->JFIF();
        // The table is read by position, so the order of its rows matters here as much as the
        // texts.
        EXPECT_EQ(table[0].second, "1.1");
        EXPECT_EQ(table[1].second, "dpi");
        EXPECT_EQ(table[2].second, "72");
    }
}

TEST_F(ImageFileTest, JFIFTextsFollowTheirFormats)
{
    struct Case {
        uint8_t major, minor, unit;
        QString version, unitText;
    };
    // A minor version of 0 leaves nothing behind the dot, so 1 and 0 give "1.". A unit other than
    // 1 or 2, such as 7, reads as "No Units", the same as 0.
    const Case cases[] = {{1, 2, 2, "1.2", "dpc"}, {1, 0, 0, "1.", "No Units"}, {1, 1, 7, "1.1", "No Units"}};
    for (const Case& c : cases) {
        const auto file = load(testJPEGWithSegments({{0xE0, testJFIFPayload(c.major, c.minor, c.unit, 1, 1, 0, 0)}}));
        ASSERT_TRUE(file);
        EXPECT_EQ((*file->JFIF())[0].second, c.version);
        EXPECT_EQ((*file->JFIF())[1].second, c.unitText);
        // A JFIF header alone is a valid photo without any dates: there is no TIFF summary, and
        // nothing to mark for editing.
        EXPECT_FALSE(file->tiffSummary());
        EXPECT_FALSE(file->isEdit());
    }
}

TEST_F(ImageFileTest, JFXXInsteadOfJFIFGivesNoTableButTheWalkGoesOn)
{
    // The segment has the marker of a JFIF header but another identifier. It must be stepped over
    // by its length instead of being read as JFIF or ending the walk.
    const auto file = load(
        testJPEGWithSegments({{0xE0, QByteArray("JFXX\0\x10", 6)}, {0xE1, testExifPayload(datedTiff())}}));
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->JFIF());
    EXPECT_EQ(file->originalDateTimeOriginalString(), "2008:05:30 15:56:01");
}

// An XMP packet often comes before the Exif segment; the dates must still be found.
TEST_F(ImageFileTest, ExifAfterAnXMPSegmentIsFound)
{
    // The length 29 is given so that the NUL closing the identifier belongs to the segment; a
    // plain literal would end before it.
    const QByteArray xmp = QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + "<x:xmpmeta/>";
    // Both segments have the marker E1, so the walk has to look at the identifier and cannot stop
    // at the first one.
    const auto file = load(testJPEGWithSegments({{0xE1, xmp}, {0xE1, testExifPayload(datedTiff())}}));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->originalDateTimeOriginalString(), "2008:05:30 15:56:01");
    // The XMP payload is 29 + 12 = 41 bytes, so the header lies at 2 + 4 + 41 + 4 + 6 = 57.
    EXPECT_EQ(file->tiffSummary()->tiffHeaderLocation(), 2u + 4 + xmp.size() + 4 + 6);
}

TEST_F(ImageFileTest, WalkStepsOverFillBytesAndOtherSegments)
{
    QByteArray bytes = testJPEGWithSegments({{0xED, QByteArray(40, 'p')}, {0xE1, testExifPayload(datedTiff())}});
    // Three extra FF bytes between start of image and the first marker. JPEG allows such fill
    // bytes, and the walk must not take one of them for a marker code.
    bytes.insert(2, QByteArray(3, char(0xFF)));
    const auto file = load(bytes);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->originalDateTimeString(), "2008:07:31 10:38:11");
}

// Exif that only comes after the start of scan is not metadata of the picture.
TEST_F(ImageFileTest, WalkStopsAtStartOfScan)
{
    QByteArray bytes = testPlainJPEG();
    const QByteArray app1 = QByteArray("\xFF\xE1", 2) + char(0) + char(0) + testExifPayload(datedTiff());
    // Inserted before the last two bytes, the closing marker, so the segment lies behind the start
    // of scan.
    bytes.insert(bytes.size() - 2, app1);
    const auto file = load(bytes);
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->tiffSummary());
}

TEST_F(ImageFileTest, TIFFFileHasItsHeaderAtZero)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = dir.path() + "/t.tif";
    // Saving needs Qt's TIFF plugin; without it the test stops here.
    ASSERT_TRUE(image.save(path, "TIFF"));
    const auto file = ImageFile::fromPath(path);
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->tiffSummary());
    EXPECT_EQ(file->tiffSummary()->tiffHeaderLocation(), 0u);
}

TEST_F(ImageFileTest, FilesThatAreNoPhotosFailWithTheirCodes)
{
    struct Case {
        QByteArray bytes;
        int code;
    };
    // An empty file counts as unreadable, while a file with even one byte was read and is merely
    // no photo. The two signatures of two bytes and "II*" without a directory show that a right
    // beginning is not enough.
    const Case cases[] = {
        {QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14), Error::NotAPhoto},
        {QByteArray(), Error::Unreadable},
        {QByteArray("\xFF", 1), Error::NotAPhoto},
        {QByteArray("\xFF\xD8", 2), Error::NotAPhoto},
        {QByteArray("\xFF\xD8garbage that is no picture at all", 36), Error::NotAPhoto},
        {QByteArray("II*\0", 4), Error::NotAPhoto},
        // Segments and a scan but no frame header: nothing says what picture it is.
        {QByteArray::fromHex("ffd8ffe100046162ffda0002ffd9"), Error::NotAPhoto},
        // A frame of height 0.
        {QByteArray::fromHex("ffd8ffc0000b080000000801011100ffda"), Error::NotAPhoto},
    };
    for (const Case& c : cases) {
        // A fresh error for each row, so that a code from the row before cannot pass for this
        // one's.
        Error error;
        EXPECT_FALSE(load(c.bytes, &error)) << c.bytes.toHex().constData();
        EXPECT_EQ(error.code(), c.code) << c.bytes.toHex().constData();
    }
}

// A TIFF opens only when a decoder can tell what picture it holds: its first
// directory must read and give the size and how the samples are read.
TEST_F(ImageFileTest, TIFFFilesOpenWhenTheirFirstDirectoryDescribesAPicture)
{
    struct Case {
        const char* what;
        // Tags that are not put into the directory of this row.
        std::vector<uint16_t> leftOut;
        // Replaces the offset of the first directory in the header; 0 leaves the one the builder
        // wrote.
        uint32_t ifdOffset;
        // The number of bytes kept from the start, or -1 for the whole file.
        qsizetype keep;
        bool opens;
    };
    const Case cases[] = {
        {"a whole directory", {}, 0, -1, true},
        {"both byte orders need the same", {}, 0, -1, true},
        {"no strip offsets", {0x0111}, 0, -1, false},
        {"no width and length", {0x0100, 0x0101}, 0, -1, false},
        {"directory past the end", {}, 0x10000, -1, false},
        {"cut inside the directory", {}, 0, 20, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Only row 1 is built big-endian. It equals row 0 in everything else, so the two rows
        // compare the byte orders.
        TestTiffBuilder b(i != 1);
        for (const TestEntry& entry :
             {b.shorts(0x0100, {2}), b.shorts(0x0101, {2}), b.shorts(0x0102, {8}), b.shorts(0x0103, {1}),
              b.shorts(0x0106, {1}), b.longs(0x0111, {8}), b.shorts(0x0116, {2}), b.longs(0x0117, {4}),
              b.ascii(0x0132, "2008:07:31 10:38:11")}) {
            if (std::find(c.leftOut.begin(), c.leftOut.end(), entry.tag) == c.leftOut.end())
                b.ifd0.push_back(entry);
        }
        QByteArray bytes = b.build();
        // Bytes 4 to 7 of a TIFF header hold the offset of the first directory. put32 writes in
        // the builder's byte order. The offset 0x10000 is 65536, far behind the end of this small
        // file.
        if (c.ifdOffset) {
            std::vector<uint8_t> offset;
            b.put32(offset, c.ifdOffset);
            bytes.replace(4, 4, QByteArray(reinterpret_cast<const char*>(offset.data()), 4));
        }
        if (c.keep >= 0)
            bytes.truncate(c.keep);
        Error error;
        const auto file = load(bytes, &error, "t.tif");
        EXPECT_EQ(file != nullptr, c.opens) << c.what;
        if (file)
            EXPECT_EQ(file->originalDateTimeString(), "2008:07:31 10:38:11") << c.what;
        else
            EXPECT_EQ(error.code(), Error::NotAPhoto) << c.what;
    }
}

TEST_F(ImageFileTest, DirectoryNamedLikeAPhotoAndMissingFileAreUnreadableWithTheirReasons)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
    // The code Unreadable is the same for both; only systemError tells the user's reasons apart,
    // and it carries the errno of the failure.
    const std::pair<QString, int> cases[] = {{dir.path() + "/folder.jpg", EISDIR},
                                             {dir.path() + "/missing.jpg", ENOENT}};
    for (const auto& [path, reason] : cases) {
        Error error;
        EXPECT_FALSE(ImageFile::fromPath(path, &error));
        EXPECT_EQ(error.code(), Error::Unreadable);
        EXPECT_EQ(error.systemError(), reason) << qPrintable(path);
    }
}

// Opening a FIFO used to wait for a writer for ever. Each path is opened on
// a thread of its own, so that a wait fails the test instead of hanging it.
TEST_F(ImageFileTest, FIFOsSocketsAndDevicesFailAtOnceAsNoRegularFiles)
{
    const QString fifo = dir.path() + "/fifo.jpg";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString socketPath = dir.path() + "/socket.jpg";
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(socketPath).constData(), sizeof address.sun_path - 1);
    // bind creates the socket's file in the folder. No listen is needed, as the test only opens
    // the path.
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    for (const QString& path : {fifo, socketPath, QStringLiteral("/dev/null")}) {
        // The async policy forces a thread. With the default policy the call could be deferred
        // until get(), and the time limit below would measure nothing.
        auto opening = std::async(std::launch::async, [path] {
            Error error;
            const bool opened = ImageFile::fromPath(path, &error) != nullptr;
            return std::pair(opened, error);
        });
        if (opening.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Opening the FIFO for writing releases a reader that waits in open. Without this the
            // destructor of the future, which waits for its thread, would hang the test after all.
            // O_NONBLOCK keeps this open from waiting itself when no reader is there.
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            ::close(writer);
            FAIL() << qPrintable(path) << " blocks";
        }
        const auto [opened, error] = opening.get();
        EXPECT_FALSE(opened) << qPrintable(path);
        EXPECT_EQ(error.code(), Error::Unreadable) << qPrintable(path);
        // The reason is the program's own code and not an errno, because nothing failed in the
        // system: the path exists but is the wrong kind of file.
        EXPECT_EQ(error.systemError(), Error::NotARegularFile) << qPrintable(path);
    }
    ::close(listening);
}

// Pad bytes after a segment, or a segment length a little short, leave bytes
// where the next marker should be; decoders skip to the next marker, and so
// does the walk. Qt's decoder is the oracle that the picture is still whole.
TEST_F(ImageFileTest, StrayBytesBetweenSegmentsAreSkippedToTheNextMarker)
{
    const QByteArray exif = testExifPayload(datedTiff());
    const QByteArray xmp = QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + "<x:xmpmeta/>";
    // Start of image, then marker and length, then the payload: the offset at which the next
    // marker would stand.
    const qsizetype afterExif = 2 + 4 + exif.size();
    const qsizetype afterJFIF = 2 + 4 + 14;
    // Index of the length field of the first segment, behind start of image and the marker. The
    // byte after it is the low one.
    const qsizetype xmpLength = 4;
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QByteArray shortLength = testJPEGWithSegments({{0xE1, xmp}, {0xE1, exif}});
    // The length field counts itself, so it holds 41 + 2 = 43 and becomes 41. The walk then
    // arrives two bytes early, at the closing "/>" of the packet, and has to skip to the Exif
    // marker.
    shortLength[xmpLength + 1] = char(shortLength[xmpLength + 1] - 2);
    QByteArray stuffed = testJPEGWithSegments({{0xE1, exif}});
    // FF followed by 00 is no marker. A skip that stopped at the first FF would take it for a
    // segment and lose its way.
    stuffed.insert(afterExif, QByteArray::fromHex("00ff0000"));
    const Case cases[] = {
        {"two zero bytes after the Exif segment",
         testJPEGWithSegments({{0xE1, exif}}).insert(afterExif, QByteArray(2, '\0'))},
        {"pad bytes after the JFIF header",
         testJPEGWithSegments({{0xE0, testJFIFPayload(1, 1, 1, 72, 72, 0, 0)}, {0xE1, exif}})
             .insert(afterJFIF, QByteArray("pad", 3))},
        {"an XMP segment two bytes short", shortLength},
        {"a stuffed FF 00 among the stray bytes", stuffed},
    };
    for (const Case& c : cases) {
        const auto file = load(c.bytes);
        ASSERT_TRUE(file) << c.what;
        EXPECT_EQ(file->originalDateTimeOriginalString(), "2008:05:30 15:56:01") << c.what;
        QImage decoded;
        EXPECT_TRUE(decoded.loadFromData(c.bytes, "JPEG")) << c.what;
    }
}

// The skip is bounded and never leaves the data: stray bytes up to the end,
// or more of them than any segment holds, make no photo.
TEST_F(ImageFileTest, StrayBytesWithoutANextMarkerMakeNoPhoto)
{
    const QByteArray exif = testExifPayload(datedTiff());
    const qsizetype afterExif = 2 + 4 + exif.size();
    // In the first case the file ends in five stray bytes. In the second, proper segments do
    // follow, but only after 70000 zeros, more than the 65535 a segment length can express, so the
    // search must give up before it gets there.
    const QByteArray cases[] = {
        testJPEGWithSegments({{0xE1, exif}}).left(afterExif) + QByteArray(5, '\0'),
        testJPEGWithSegments({{0xE1, exif}}).insert(afterExif, QByteArray(70000, '\0')),
    };
    for (const QByteArray& bytes : cases) {
        Error error;
        EXPECT_FALSE(load(bytes, &error)) << bytes.size();
        EXPECT_EQ(error.code(), Error::NotAPhoto) << bytes.size();
    }
}

// A TIFF is read where its directories and values lie, not from one buffer
// of its start: a large value pushes the Exif directory far along. A value
// too large to be shown is not held, and the entry stays.
TEST_F(ImageFileTest, TIFFDirectoriesAndValuesAreReadWhereverTheyLie)
{
    struct Case {
        size_t valueSize;
        // The length that the structure reports for the value: all 204800 bytes of the 200 KB
        // value, none of the 3 MB one.
        uint64_t held;
    };
    for (const Case c : {Case{200 * 1024, 200 * 1024}, Case{3 * 1024 * 1024, 0}}) {
        TestTiffBuilder b;
        // Besides the large value, the directory has just enough tags about the picture for the
        // file to open at all.
        b.ifd0 = {b.shorts(0x0100, {2}),
                  b.shorts(0x0101, {2}),
                  b.shorts(0x0106, {1}),
                  b.longs(0x0111, {8}),
                  b.ascii(0x0132, "2008:07:31 10:38:11"),
                  b.bytes(0x8773, 7, std::vector<uint8_t>(c.valueSize, 0x5A))};
        b.exif = {b.ascii(0x9003, "2008:05:30 15:56:01")};
        const auto file = load(b.build(), nullptr, "t.tif");
        ASSERT_TRUE(file) << c.valueSize;
        EXPECT_EQ(file->originalDateTimeOriginalString(), "2008:05:30 15:56:01") << c.valueSize;
        EXPECT_EQ(file->originalDateTimeString(), "2008:07:31 10:38:11") << c.valueSize;
        std::shared_ptr<const Tiff> structure;
        // The full structure is asked for separately from the summary that the dates came from,
        // and it must list the large entry too.
        ASSERT_TRUE(file->readStructure(&structure)) << c.valueSize;
        // Only the bytes of the 3 MB value are left out. The entry itself must still be found, now
        // with a value length of 0.
        const auto large = structure->entryWithIFDTag(0x8773, Ifd::TIFF);
        ASSERT_TRUE(large) << c.valueSize;
        EXPECT_EQ(large->valueLength(), c.held);
    }
}

// Another program may shorten a file while it is read: what lies beyond the
// new end cannot be read, and nothing crashes.
TEST_F(ImageFileTest, AFileShortenedWhileReadGivesNothingBeyondItsNewEnd)
{
    const QString path = testWriteFile(dir.path(), "t.tif", QByteArray(300 * 1024, 'x'));
    auto source = ByteSource::fromFile(path, nullptr);
    ASSERT_TRUE(source);
    // A first read before the file is cut shows that the source works and has already met the
    // longer file.
    ASSERT_TRUE(source->span(0, 16));
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 1000), 0);
    EXPECT_EQ(source->span(200 * 1024, 16), nullptr);
    // 990 + 16 is 1006, six bytes past the new end of 1000. A span is given whole or not at all.
    EXPECT_EQ(source->span(990, 16), nullptr);
    EXPECT_NE(source->span(100, 16), nullptr);
    char buffer[64];
    // Unlike span, readAt returns what there is: from 980 to 1000 that makes 20 of the 64 bytes
    // asked for.
    EXPECT_EQ(source->readAt(980, buffer, sizeof buffer), 20u);
    EXPECT_FALSE(source->ensure(2000));
}

TEST_F(ImageFileTest, OnlyDatesThatParseBecomeOriginals)
{
    struct Case {
        TestEntry entry;
        QString original;
    };
    TestTiffBuilder b;
    // Text behind the 19 characters is dropped, but a date without seconds or one of blanks is
    // refused. The same bytes count as a date under type 129 and not under type 7. In the last row
    // one byte, 0xB9, is outside ASCII, which is enough to refuse the whole date.
    const Case cases[] = {
        {b.ascii(0x0132, "2008:07:31 10:38:11"), "2008:07:31 10:38:11"},
        {b.ascii(0x0132, "2008:07:31 10:38:11.25 trailing"), "2008:07:31 10:38:11"},
        {b.ascii(0x0132, "2008:07:31 10:38"), QString()},
        {b.ascii(0x0132, "    :  :     :  :  "), QString()},
        {b.ascii(0x0132, "", true), QString()},
        {b.bytes(0x0132, 129,
                 {'2', '0', '0', '8', ':', '0', '7', ':', '3', '1', ' ', '1', '0', ':', '3', '8', ':', '1', '1', 0}),
         "2008:07:31 10:38:11"},
        {b.bytes(0x0132, 7,
                 {'2', '0', '0', '8', ':', '0', '7', ':', '3', '1', ' ', '1', '0', ':', '3', '8', ':', '1', '1', 0}),
         QString()},
        {b.bytes(0x0132, 2,
                 {'2', '0', '0', '8', ':', '0', '7', ':', '3', '1', ' ', '1', '0', ':', '3', '8', ':', '1', 0xB9, 0}),
         QString()},
    };
    for (const Case& c : cases) {
        // The builder is used for every row, so its directory is replaced by the one entry under
        // test.
        b.ifd0 = {c.entry};
        const auto file = load(testJPEGWithSegments({{0xE1, testExifPayload(b.build())}}));
        ASSERT_TRUE(file);
        EXPECT_EQ(file->originalDateTimeString(), c.original);
        // A null QString compares equal to an empty one, so the line above cannot tell "no date"
        // from an empty text. This one requires null.
        EXPECT_EQ(file->originalDateTimeString().isNull(), c.original.isNull());
        EXPECT_EQ(file->isEdit(), !c.original.isNull());
    }
}

// The structure is bounded by the Exif segment: a date that claims to lie in
// the picture data after it is not a date of this photo.
TEST_F(ImageFileTest, ValuesOutsideTheExifSegmentAreAbsent)
{
    TestTiffBuilder b;
    // The entry claims 20 characters at offset 400 from the TIFF header. The structure is far
    // shorter than that, so the offset points into the run of "1" in the segment that follows,
    // where bytes do exist.
    b.ifd0 = {TestEntry{0x0132, 2, 20, {}, 400}};
    const QByteArray bytes = testJPEGWithSegments({{0xE1, testExifPayload(b.build())}, {0xEC, QByteArray(600, '1')}});
    const auto file = load(bytes);
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->tiffSummary()->entryWithIFDTag(0x0132, Ifd::TIFF));
}

TEST_F(ImageFileTest, ReloadTakesTheDatesOnDiskAsNewOriginals)
{
    const QByteArray before = testJPEGWithSegments({{0xE1, testExifPayload(datedTiff())}});
    const QString path = testWriteFile(dir.path(), "r.jpg", before);
    const auto file = ImageFile::fromPath(path);
    ASSERT_TRUE(file);
    QByteArray after = before;
    const qsizetype at = after.indexOf("2008:05:30 15:56:01");
    // The new date is as long as the old one, 19 characters, so no offset or segment length in the
    // file has to change.
    after.replace(at, 19, "2010:01:02 03:04:05");
    testWriteFile(dir.path(), "r.jpg", after);
    ASSERT_TRUE(file->reload());
    EXPECT_EQ(file->originalDateTimeOriginalString(), "2010:01:02 03:04:05");
    // reload must renew the picture's bytes as well as the dates, otherwise later work would start
    // from the old contents.
    EXPECT_EQ(file->imageData(), after);
}

// Read again in two steps, the photo holds what was read until it takes the
// new reading; then it has the new dates and structure, no pending offset
// text, and keeps its edit flag and thumbnail. A file that is no photo any
// more gives no reading and leaves the photo as it was.
TEST_F(ImageFileTest, ANewReadingChangesThePhotoOnlyWhenTaken)
{
    const QByteArray before = testJPEGWithSegments({{0xE1, testExifPayload(datedTiff())}});
    const QString path = testWriteFile(dir.path(), "t.jpg", before);
    const auto file = ImageFile::fromPath(path);
    ASSERT_TRUE(file);
    // A photo with dates loads with the edit flag set, so false is a value that only survives if
    // taking the reading does not set the flag afresh.
    file->setEdit(false);
    file->setThumbnailBytes("thumbnail");
    file->setPendingOffsetText("+09:00");
    QByteArray after = before;
    after.replace(after.indexOf("2008:05:30 15:56:01"), 19, "2010:01:02 03:04:05");
    testWriteFile(dir.path(), "t.jpg", after);
    // readAgain only returns what is on disk now. The two checks before takeReading show that
    // dates and pending text are still the old ones, although the file has already changed.
    const auto reading = file->readAgain();
    ASSERT_TRUE(reading);
    EXPECT_EQ(file->originalDateTimeOriginalString(), "2008:05:30 15:56:01");
    EXPECT_EQ(file->pendingOffsetText(), "+09:00");
    file->takeReading(*reading);
    EXPECT_EQ(file->originalDateTimeOriginalString(), "2010:01:02 03:04:05");
    // The structure has to change together with the text of the date, or the two would describe
    // different files.
    const auto entry = file->tiffSummary()->entryWithIFDTag(0x9003, Ifd::Exif);
    ASSERT_TRUE(entry);
    EXPECT_EQ(textOfASCIIOrUTF8Entry(*entry)->left(19), "2010:01:02 03:04:05");
    EXPECT_TRUE(file->pendingOffsetText().isNull());
    EXPECT_FALSE(file->isEdit());
    EXPECT_EQ(file->thumbnailBytes(), "thumbnail");

    testWriteFile(dir.path(), "t.jpg", "no photo");
    // A reading that fails must not leave the photo half changed: the dates taken from the last
    // good reading stay.
    Error error;
    EXPECT_FALSE(file->readAgain(&error));
    EXPECT_EQ(error.code(), Error::NotAPhoto);
    EXPECT_EQ(file->originalDateTimeOriginalString(), "2010:01:02 03:04:05");
}

// Every prefix of a photo loads or fails cleanly; the sanitizer build checks
// that no read leaves the data.
TEST_F(ImageFileTest, EveryTruncationOfAPhotoFailsCleanlyOrLoads)
{
    // Big-endian Exif behind a JFIF header, so the cuts fall into both kinds of segment and into
    // each part of the TIFF structure.
    const QByteArray whole = testJPEGWithSegments(
        {{0xE0, testJFIFPayload(1, 1, 1, 72, 72, 0, 0)}, {0xE1, testExifPayload(datedTiff(false))}});
    // Starts with no bytes at all and ends one byte short of the whole photo.
    for (qsizetype n = 0; n < whole.size(); ++n) {
        auto source = ByteSource::fromBytes(whole.left(n));
        ImageFile file;
        Error error;
        // The result is left unchecked on purpose, since a short prefix fails and a long one may
        // load. What counts is that neither this call nor setImageData after it reads outside the
        // bytes.
        file.searchImageDataAndMakeExifObject(source, &error);
        file.setImageData(source);
    }
}
