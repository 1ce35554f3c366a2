// Raws, HEIF, AVIF, CR3, PNG, WebP and movies opened by their content and
// changed in place, with ExifTool as the oracle; containers whose sizes lie
// are no photos.

#include "TestContainers.h"
#include "TestDatedPhotos.h"
#include "TestPhotoBuilder.h"

#include "datetime/Date.h"
#include "formats/ContainerDateReader.h"
#include "formats/containers/PngChunkReader.h"
#include "formats/Error.h"
#include "formats/ImageFile.h"
#include "formats/MemoryContainerReader.h"
#include "saving/DateWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace chronoscribe {
namespace {

const char* const fixtures[] = {
    "raw_le.dng", "raw_be.nef", "raw.cr2", "raw_iiro.orf", "raw_iirs.orf", "raw_mmor.orf", "raw.rw2", "a.raf",
    "a.heic",     "a.avif",     "a.cr3",   "a.png",        "a.webp",       "a.mov",        "a.mp4",   "iloc64.heic",
};

TEST(ContainerFiles, DatesListedAsExiftoolReadsThem)
{
    QStringList paths;
    for (const char* name : fixtures)
        paths << testContainerFixture(name);
    const TestCliRun run = testRunCli(QStringList{"dates"} + paths);
    ASSERT_EQ(run.status, 0) << run.err.constData();
    // The lines come in the order of the sorted paths.
    QMap<QString, QStringList> lines;
    for (const QByteArray& line : run.out.trimmed().split('\n')) {
        const QStringList fields = QString::fromUtf8(line).split('\t');
        lines[fields.first()] = fields;
    }
    ASSERT_EQ(lines.size(), paths.size());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i].toStdString());
        const QStringList ours = lines.value(paths[i]);
        ASSERT_EQ(ours.size(), 4);
        const QStringList theirs = testExiftoolDates(paths[i]);
        for (int d = 0; d < 3; ++d) {
            if (theirs[d] != "-") { // ExifTool reads no ModifyDate in RW2's IFD0
                EXPECT_EQ(ours[d + 1], theirs[d]) << d;
            }
        }
        if (testIsMovie(paths[i])) {
            EXPECT_EQ(ours[2], "-");
        }
    }
}

TEST(ContainerFiles, ShiftMovesEveryDateOneHourInPlace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList copies;
    for (const char* name : fixtures) {
        copies << dir.filePath(name);
        ASSERT_TRUE(QFile::copy(testContainerFixture(name), copies.last()));
    }
    std::vector<QJsonObject> before;
    for (const QString& copy : copies)
        before.push_back(testShiftedTags(copy, true));
    const TestCliRun run = testRunCli(QStringList{"shift", "0:0:0", "1:0:0"} + copies);
    ASSERT_EQ(run.status, 0) << run.err.constData();
    for (size_t i = 0; i < size_t(copies.size()); ++i) {
        SCOPED_TRACE(fixtures[i]);
        EXPECT_EQ(QFileInfo(copies[qsizetype(i)]).size(), QFileInfo(testContainerFixture(fixtures[i])).size());
        const QJsonObject after = testShiftedTags(copies[qsizetype(i)], true);
        EXPECT_FALSE(before[i].isEmpty());
        EXPECT_EQ(after.keys(), before[i].keys());
        for (const QString& key : before[i].keys())
            EXPECT_EQ(after.value(key).toString(), testOneHourLater(before[i].value(key).toString()))
                << key.toStdString();
    }
}

// A CR3 is built as a movie; where a camera set its movie header's times,
// they move with its Exif dates.
TEST(ContainerFiles, Cr3HeaderTimesMoveWithItsExifDates)
{
    QTemporaryDir dir;
    QByteArray bytes = testReadFile(testContainerFixture("a.cr3"));
    const qsizetype times = bytes.indexOf("mvhd") + 8; // after version and flags
    ASSERT_GE(times, 8);
    const uint64_t taken = 3708235805; // 2021-07-04 09:30:05 UTC in seconds since 1904
    bytes.replace(times, 8, testBE(taken, 4) + testBE(taken + 2, 4));
    const QString path = testWriteFile(dir.path(), "t.cr3", bytes);
    const QJsonObject before = testShiftedTags(path);
    ASSERT_TRUE(before.contains("QuickTime:CreateDate"));
    ASSERT_EQ(testRunCli({"shift", "0:0:0", "1:0:0", path}).status, 0);
    const QJsonObject after = testShiftedTags(path);
    EXPECT_EQ(after.keys(), before.keys());
    for (const QString& key : before.keys())
        EXPECT_EQ(after.value(key).toString(), testOneHourLater(before.value(key).toString())) << key.toStdString();
    EXPECT_EQ(QFileInfo(path).size(), bytes.size());
}

// A Panasonic raw's JpgFromRaw (IFD0, tag 0x002E) carries an Exif of its own
// that readers show as the raw's: the DateTime that the raw's IFD0 lacks is
// read from it, and its dates move with the raw's.
TEST(ContainerFiles, Rw2PreviewDatesMoveWithTheRaw)
{
    const QByteArray preview = testDatedJPEG("2021:07:04 09:30:05", "2021:07:04 09:30:06", "2021:07:04 09:30:07");
    TestTiffBuilder b;
    b.ifd0 = {b.bytes(0x002E, 7, std::vector<uint8_t>(preview.begin(), preview.end()))};
    b.exif = {b.ascii(0x9003, "2021:07:04 09:30:05"), b.ascii(0x9004, "2021:07:04 09:30:06")};
    QByteArray raw = b.build();
    raw[2] = 'U'; // "IIU\0"
    QTemporaryDir dir;
    const QString path = testWriteFile(dir.path(), "p.rw2", raw);
    const auto photo = ImageFile::fromPath(path);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->originalDateTimeString(), "2021:07:04 09:30:07");
    QString reason;
    const DateStrings later{"2021:07:04 10:30:05", "2021:07:04 10:30:06", "2021:07:04 10:30:07"};
    ASSERT_EQ(DateWriter::writeDates(*photo, later, DateWriter::Flush::Now, &reason), DateWriter::Result::Written)
        << reason.toStdString();
    EXPECT_EQ(testReadFile(path), QByteArray(raw).replace("2021:07:04 09:30:0", "2021:07:04 10:30:0"));
}

// TIFF/EP puts DateTimeOriginal and DateTimeDigitized in IFD0; a NEF that
// Nikon Capture saved holds them there as well as in its Exif IFD, and they
// move with those. A copy that holds no date is left as it is.
TEST(ContainerFiles, Ifd0CopiesOfTheExifDatesMoveWithThem)
{
    struct Case {
        const char* name;
        const char* copy; // IFD0's DateTimeOriginal
        bool jpeg;
    };
    const Case cases[] = {
        {"d70.nef", "2021:07:04 09:30:05", false},
        {"d70.jpg", "2021:07:04 09:30:05", true},
        {"unset.nef", "0000:00:00 00:00:00", false},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTiffBuilder b;
        b.ifd0 = {b.ascii(0x0132, "2021:07:04 09:30:07"), b.ascii(0x9003, c.copy)};
        b.exif = {b.ascii(0x9003, "2021:07:04 09:30:05")};
        const QByteArray tiff = b.build();
        const QByteArray bytes = c.jpeg ? testJPEGWithSegments({{0xE1, testExifPayload(tiff)}}) : tiff;
        const QString path = testWriteFile(dir.path(), c.name, bytes);
        const auto photo = ImageFile::fromPath(path);
        ASSERT_TRUE(photo);
        QString reason;
        const DateStrings later{"2021:07:04 10:30:05", QString(), "2021:07:04 10:30:07"};
        ASSERT_EQ(DateWriter::writeDates(*photo, later, DateWriter::Flush::Now, &reason), DateWriter::Result::Written)
            << reason.toStdString();
        EXPECT_EQ(testReadFile(path), QByteArray(bytes).replace("2021:07:04 09:30:0", "2021:07:04 10:30:0"));
    }
}

// The dates of a PNG lie in its eXIf chunk: a shift recomputes the chunk's
// CRC, or every strict reader would take the file as broken.
TEST(ContainerFiles, PngChunkCrcFollowsTheDates)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath("a.png");
    ASSERT_TRUE(QFile::copy(testContainerFixture("a.png"), copy));
    ASSERT_EQ(testRunCli({"shift", "0:0:0", "1:0:0", copy}).status, 0);
    const QByteArray bytes = testReadFile(copy);
    const auto location = PngChunkReader::locate(MemoryContainerReader(bytes));
    ASSERT_TRUE(location && location->exifChunk);
    EXPECT_TRUE(location->exifChunk->crcValid);
    EXPECT_NE(bytes, testReadFile(testContainerFixture("a.png")));
}

// A size that points beyond the data, wherever it stands, makes the file no
// photo instead of a read past the data.
TEST(ContainerFiles, LyingSizeIsNotAPhoto)
{
    struct Case {
        const char* file;
        const char* type; // the size stands before it, RIFF's after it; RAF: the JPEG's offset
        bool riff;
    };
    const Case cases[] = {
        {"a.heic", "meta", false}, {"a.avif", "iloc", false}, {"a.cr3", "CMT1", false}, {"a.png", "eXIf", false},
        {"a.webp", "EXIF", true},  {"a.mov", "moov", false},  {"a.mp4", "trak", false}, {"a.raf", nullptr, false},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QByteArray bytes = testReadFile(testContainerFixture(c.file));
        const qsizetype at = !c.type ? 84 : c.riff ? bytes.indexOf(c.type) + 4 : bytes.indexOf(c.type) - 4;
        ASSERT_GE(at, 0);
        QByteArray size = testBE(0x7FFFFF00u, 4);
        if (c.riff)
            std::reverse(size.begin(), size.end());
        bytes.replace(at, 4, size);
        const QString path = dir.filePath(c.file);
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        Error error;
        EXPECT_EQ(ImageFile::fromPath(path, &error), nullptr);
        EXPECT_EQ(error.code(), Error::NotAPhoto);
    }
}

// A dry run names what each span is: a movie's header times are seconds and
// its text dates ISO texts under their box and key, none of them an Exif date.
TEST(ContainerFiles, DryRunNamesMovieSpansByTheirForm)
{
    const TestCliRun run = testRunCli({"shift", "--dry-run", "-v", "0:0:0", "1:0:0", testContainerFixture("a.mov")});
    ASSERT_EQ(run.status, 0) << run.err.constData();
    QMap<QString, int> sources;
    for (const QByteArray& line : run.out.trimmed().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 5)
            ++sources[QString::fromUtf8(fields[2])];
    }
    EXPECT_EQ(sources.keys(),
              (QStringList{"Movie header DateTime", "Movie header DateTimeOriginal",
                           "Movie keys com.apple.quicktime.creationdate", "Movie user data \u00A9day",
                           "XMP xmp:CreateDate"}));
}

// A movie's text date keeps its form and length; only its clock moves.
TEST(ContainerFiles, MovieTextDateMovesAtItsLength)
{
    struct Case {
        const char* text;
        int64_t seconds;
        const char* moved; // nullptr: not moved
    };
    const Case cases[] = {
        {"2021-07-04T09:30:05Z", 3600, "2021-07-04T10:30:05Z"},
        {"2021-12-31T23:30:00+0100", 3600, "2022-01-01T00:30:00+0100"},
        {"2021-03-01 00:00:00", -1, "2021-02-28 23:59:59"},
        {"9999-12-31T23:30:00Z", 3600, nullptr},
        {"2021", 3600, nullptr},
        {"2021:07:04 09:30:05", 3600, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto moved = ContainerDateReader::movedIsoText(c.text, c.seconds);
        if (c.moved) {
            ASSERT_TRUE(moved);
            EXPECT_EQ(*moved, c.moved);
        } else {
            EXPECT_FALSE(moved);
        }
    }
}

// A 32-bit time field ends in 2040: a date past it is reported and nothing
// of the movie is written, so its tracks never disagree with it.
TEST(ContainerFiles, MovieTimeThatDoesNotFitIsReportedNotWritten)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath("a.mov");
    ASSERT_TRUE(QFile::copy(testContainerFixture("a.mov"), copy));
    const auto photo = ImageFile::fromPath(copy);
    ASSERT_TRUE(photo);
    const DateStrings dates{"2050:01:01 00:00:00", QString(), "2021:01:01 00:00:00"};
    QStringList unfit;
    const auto spans = DateWriter::spansOfDates(*photo, dates, &unfit);
    EXPECT_EQ(unfit, QStringList{"DateTimeOriginal"});
    EXPECT_TRUE(std::none_of(spans.begin(), spans.end(), [](const auto& s) { return s.date == 0; }));
    QString reason;
    EXPECT_EQ(DateWriter::writeDates(*photo, dates, DateWriter::Flush::Now, &reason), DateWriter::Result::Failed);
    EXPECT_EQ(reason, DateWriter::unfitReason(unfit));
    EXPECT_EQ(testReadFile(copy), testReadFile(testContainerFixture("a.mov")));
}

} // namespace
} // namespace chronoscribe
