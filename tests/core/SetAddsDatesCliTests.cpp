// chronoscribe-cli set giving photos the dates they lack: per format the
// rewrite read back by ExifTool with no new warning and the same pixels,
// a raw whose bytes stay while its sidecar gets the dates, shift adding
// nothing, undo byte for byte, and a set killed before each write, flush,
// rename and folder flush of its rewrite, then recovered either way.

#include "TestCli.h"
#include "TestDatedPhotos.h"
#include "TestExiftool.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {
using Finished = TestProcessText;

QByteArray encoded(const char* format)
{
    QImage image(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 10, y * 15, (x * y) % 256));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format, format == QByteArray("webp") ? 100 : 90)) << format;
    return bytes;
}

QImage decoded(const QString& path)
{
    QImageReader reader(path);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// ExifTool's warnings, but those of tags the Exif standard calls required
// (resolution, colour space ...), which no peer adds with a date.
QStringList warnings(const QString& path)
{
    QStringList found = testExiftoolOutput({"-validate", "-warning", "-a", "-s3", path}).split('\n', Qt::SkipEmptyParts);
    found.removeIf([](const QString& w) { return w.startsWith("Missing required") || w.contains("Warnings") || w == "OK"; });
    return found;
}

class SetAddsDatesCliTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    Finished cli(const QStringList& arguments, int killAt = 0) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_STATE_HOME", dir.filePath("state"));
        environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        environment.insert("TZ", "UTC");
        if (killAt > 0) {
            environment.insert("CHS_KILL_CALL", QString::number(killAt));
            environment = testFailingDiskEnvironment(environment);
        }
        TestProcessOptions options;
        options.environment = environment;
        return testRunCli(arguments, options);
    }

    QString put(const QString& name, const QByteArray& bytes) const
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

const QString when = QStringLiteral("2023:07:14 15:02:00");

struct FormatCase {
    const char* name;
    const char* format;
};

class SetAddsDatesFormats : public SetAddsDatesCliTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(SetAddsDatesFormats, AddedReadBackSamePixelsAndUndoneByteForByte)
{
    const FormatCase& c = GetParam();
    const QByteArray original = encoded(c.format);
    const QString path = put(QStringLiteral("scan.") + c.name, original);
    const QStringList before = warnings(path);
    const QImage pixels = decoded(path);

    const Finished set = cli({"set", "-v", "--zone", "+02:00", when, path});
    EXPECT_EQ(set.status, 0) << set.err.toStdString();
    EXPECT_TRUE(set.out.contains("added DateTimeOriginal DateTimeDigitized DateTime")) << set.out.toStdString();
    EXPECT_TRUE(set.out.contains("; 3 dates added")) << set.out.toStdString();
    EXPECT_EQ(testExiftoolOutput({"-T", "-EXIF:DateTimeOriginal", "-EXIF:CreateDate", "-EXIF:ModifyDate",
                                  "-EXIF:OffsetTimeOriginal", path})
                  .trimmed(),
              when + '\t' + when + '\t' + when + "\t+02:00");
    EXPECT_EQ(warnings(path), before);
    EXPECT_TRUE(decoded(path) == pixels);
    EXPECT_TRUE(cli({"history"}).out.contains("bytes kept"));
    EXPECT_FALSE(cli({"history", "--json"}).out.contains("\"kept_bytes\": 0"));
    // Read as its dates from now on: a second set changes them in place.
    EXPECT_EQ(cli({"dates", path}).out.trimmed(), path + '\t' + when + '\t' + when + '\t' + when);

    const Finished undo = cli({"undo"});
    EXPECT_EQ(undo.status, 0) << undo.err.toStdString();
    EXPECT_TRUE(testReadFile(path) == original);
}

INSTANTIATE_TEST_SUITE_P(Formats, SetAddsDatesFormats,
                         ::testing::Values(FormatCase{"jpg", "jpeg"}, FormatCase{"png", "png"},
                                           FormatCase{"tif", "tiff"}, FormatCase{"webp", "webp"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nikon_D70.jpg holds DateTimeOriginal and DateTime but no DateTimeDigitized:
// the set changes two in place and adds the third in the same rewrite.
TEST_F(SetAddsDatesCliTest, APhotoWithSomeDatesGainsTheOneItLacks)
{
    const QString path = dir.filePath("d70.jpg");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_CORPUS_DIR "/jpg/Nikon_D70.jpg"), path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray original = testReadFile(path);
    const Finished set = cli({"set", "-v", when, path});
    EXPECT_EQ(set.status, 0) << set.err.toStdString();
    EXPECT_TRUE(set.out.contains("added DateTimeDigitized; no offset tags (--zone adds them)\n")) << set.out.toStdString();
    EXPECT_EQ(testExiftoolOutput({"-T", "-EXIF:DateTimeOriginal", "-EXIF:CreateDate", "-EXIF:ModifyDate", path})
                  .trimmed(),
              when + '\t' + when + '\t' + when);
    EXPECT_EQ(cli({"undo"}).status, 0);
    EXPECT_TRUE(testReadFile(path) == original);
}

// A rename could replace a read-only photo that a write in place cannot
// change: it is refused as the write would be.
TEST_F(SetAddsDatesCliTest, AReadOnlyPhotoIsNotRewritten)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    const QByteArray original = encoded("jpeg");
    const QString path = put("scan.jpg", original);
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    const Finished set = cli({"set", when, path});
    EXPECT_EQ(set.status, 1);
    EXPECT_TRUE(set.err.contains("read-only")) << set.err.toStdString();
    EXPECT_TRUE(testReadFile(path) == original);
}

// A rewrite would give one name new bytes and leave the old under the
// others: the plan refuses a hard-linked photo before the journal holds
// anything of it, saying why and what to do.
TEST_F(SetAddsDatesCliTest, AHardLinkedPhotoIsRefusedWhenPlanned)
{
    const QByteArray original = encoded("jpeg");
    const QString path = put("scan.jpg", original);
    const QString other = dir.filePath("other.jpg");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    const Finished set = cli({"set", when, path});
    EXPECT_EQ(set.status, 1);
    EXPECT_TRUE(set.err.contains("scan.jpg is hard-linked (link count 2)")) << set.err.toStdString();
    EXPECT_TRUE(set.err.contains("Copy it first")) << set.err.toStdString();
    EXPECT_TRUE(testReadFile(path) == original);
    EXPECT_FALSE(cli({"history"}).out.contains("set ")) << cli({"history"}).out.toStdString();
}

// --mtime original on a photo that gains its DateTimeOriginal takes the
// file's time from the date added, in the zone added with it (TZ is UTC).
TEST_F(SetAddsDatesCliTest, MtimeOriginalTakesTheAddedDate)
{
    struct Case {
        QStringList zone;
        QString expected;
    };
    for (const Case& c : {Case{{}, "2023-07-14T15:02:00Z"}, Case{{"--zone", "+02:00"}, "2023-07-14T13:02:00Z"}}) {
        const QString path = put("scan.jpg", encoded("jpeg"));
        const Finished set = cli(QStringList{"set", "--mtime", "original"} + c.zone + QStringList{when, path});
        EXPECT_EQ(set.status, 0) << set.err.toStdString();
        EXPECT_EQ(QFileInfo(path).lastModified().toUTC().toString(Qt::ISODate), c.expected) << c.zone.join(' ').toStdString();
    }
}

TEST_F(SetAddsDatesCliTest, ADryRunListsWhatWouldBeAddedAndWritesNothing)
{
    const QByteArray original = encoded("png");
    const QString path = put("scan.png", original);
    const Finished dry = cli({"set", "--dry-run", "--zone", "+02:00", "--targets", "original", when, path});
    EXPECT_EQ(dry.status, 0) << dry.err.toStdString();
    EXPECT_EQ(dry.out, path + "\tDateTimeOriginal\t-\t" + when + '\n' + path + "\tOffsetTimeOriginal\t-\t+02:00\n");
    EXPECT_TRUE(testReadFile(path) == original);
    EXPECT_FALSE(cli({"history"}).out.contains("set ")) << "a dry run is not journaled";
}

TEST_F(SetAddsDatesCliTest, ShiftAddsNothing)
{
    const QByteArray original = encoded("jpeg");
    const QString path = put("scan.jpg", original);
    const Finished shift = cli({"shift", "0:0:0 1:0:0", path});
    EXPECT_EQ(shift.status, 0) << shift.err.toStdString();
    EXPECT_TRUE(testReadFile(path) == original);
    EXPECT_FALSE(QFile::exists(path + ".xmp"));
}

// With the zone its clock ran in named, a photo without offset tags gains
// them in the new zone; without it, it is left alone.
TEST_F(SetAddsDatesCliTest, AZoneChangeFromANamedZoneAddsTheMissingOffsetTags)
{
    const QString path = dir.filePath("canon.jpg");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_CORPUS_DIR "/jpg/Canon_40D.jpg"), path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray original = testReadFile(path);
    const Finished alone = cli({"zone", "--to", "+09:00", path});
    EXPECT_EQ(alone.status, 0) << alone.err.toStdString();
    EXPECT_TRUE(testReadFile(path) == original);

    const Finished zone = cli({"zone", "-v", "--from", "+02:00", "--to", "+09:00", path});
    EXPECT_EQ(zone.status, 0) << zone.err.toStdString();
    EXPECT_TRUE(zone.out.contains("added OffsetTime OffsetTimeOriginal OffsetTimeDigitized")) << zone.out.toStdString();
    EXPECT_TRUE(zone.out.contains("offset tags updated in 1 photo")) << zone.out.toStdString();
    EXPECT_EQ(testExiftoolOutput({"-T", "-EXIF:DateTimeOriginal", "-EXIF:OffsetTimeOriginal", "-EXIF:OffsetTime",
                                  "-EXIF:OffsetTimeDigitized", path})
                  .trimmed(),
              "2008:05:30 22:56:01\t+09:00\t+09:00\t+09:00");
    EXPECT_EQ(cli({"undo"}).status, 0);
    EXPECT_TRUE(testReadFile(path) == original);
}

// A photo whose XMP packet (in the file, or a sidecar beside it) lacks the
// twins of the dates it gains gets them too, in the zone the set names; a
// packet with room in its padding keeps its length, one without grows (a
// WebP's or a TIFF's is not grown: its Exif alone is added); a date the packet holds
// already under another name (photoshop:DateCreated for the original) gains
// no second twin. Undo puts every file back.
struct PacketCase {
    const char* name;
    const char* format;
    QStringList exiftool; // what makes the packet
    bool sidecar;
    const char* expected; // XMP DateTimeOriginal, CreateDate, ModifyDate as ExifTool reads them
    bool sameLength;      // the packet kept its length (its padding took the twins, or nothing was added)
};

class SetAddsDatesTwins : public SetAddsDatesCliTest, public ::testing::WithParamInterface<PacketCase> {};

TEST_P(SetAddsDatesTwins, ThePacketGainsTheTwinsOfTheAddedDates)
{
    const PacketCase& c = GetParam();
    const QString path = put(QStringLiteral("scan.") + c.format, encoded(c.format));
    const QString packet = c.sidecar ? path + ".xmp" : path;
    if (c.sidecar)
        testExiftoolOutput(QStringList{"-q", "-o", packet} + c.exiftool + QStringList{path});
    else
        testExiftoolOutput(QStringList{"-q", "-overwrite_original"} + c.exiftool + QStringList{path});
    const QByteArray original = testReadFile(path);
    const QByteArray originalPacket = testReadFile(packet);
    const QStringList before = warnings(packet);
    const qsizetype packetSize = testExiftoolBinary("XMP", packet).size();

    const Finished set = cli({"set", "-v", "--zone", "+02:00", when, path});
    EXPECT_EQ(set.status, 0) << set.err.toStdString();
    const bool twins = QByteArray(c.expected) != "-\t-\t-";
    EXPECT_EQ(set.out.contains(", XMP twins in "), twins) << set.out.toStdString();
    EXPECT_EQ(testExiftoolOutput({"-T", "-XMP:DateTimeOriginal", "-XMP:CreateDate", "-XMP:ModifyDate", packet})
                  .trimmed(),
              QString::fromLatin1(c.expected));
    EXPECT_EQ(testExiftoolOutput({"-T", "-XMP:Title", packet}).trimmed(), "Scan");
    EXPECT_EQ(warnings(packet), before);
    if (!c.sidecar)
        EXPECT_EQ(testExiftoolBinary("XMP", packet).size() == packetSize, c.sameLength);
    // Read back as twins: a second set moves them with the Exif dates.
    ASSERT_EQ(cli({"set", "2024:01:02 03:04:05", path}).status, 0);
    if (twins)
        EXPECT_TRUE(testExiftoolOutput({"-T", "-XMP:CreateDate", packet}).startsWith("2024:01:02 03:04:05"));

    ASSERT_EQ(cli({"undo"}).status, 0);
    const Finished undo = cli({"undo"});
    EXPECT_EQ(undo.status, 0) << undo.err.toStdString();
    EXPECT_TRUE(testReadFile(path) == original);
    EXPECT_TRUE(testReadFile(packet) == originalPacket);
}

const char* const allTwins = "2023:07:14 15:02:00+02:00\t2023:07:14 15:02:00+02:00\t2023:07:14 15:02:00+02:00";

INSTANTIATE_TEST_SUITE_P(
    Packets, SetAddsDatesTwins,
    ::testing::Values(PacketCase{"Padded", "jpeg", {"-XMP-dc:Title=Scan"}, false, allTwins, true},
                      PacketCase{"Compact", "jpeg", {"-api", "Compact=NoPadding", "-XMP-dc:Title=Scan"}, false,
                                 allTwins, false},
                      PacketCase{"Sidecar", "jpeg", {"-XMP-dc:Title=Scan"}, true, allTwins, false},
                      PacketCase{"HeldUnderAnotherName", "jpeg",
                                 {"-XMP-dc:Title=Scan", "-XMP-photoshop:DateCreated=2020:01:01 10:00:00"},
                                 false,
                                 "-\t2023:07:14 15:02:00+02:00\t2023:07:14 15:02:00+02:00",
                                 true},
                      PacketCase{"PngGrown", "png", {"-XMP-dc:Title=Scan"}, false, allTwins, false},
                      PacketCase{"WebpPadded", "webp", {"-XMP-dc:Title=Scan"}, false, allTwins, true},
                      PacketCase{"WebpCompactIsNotGrown", "webp", {"-api", "Compact=NoPadding", "-XMP-dc:Title=Scan"},
                                 false, "-\t-\t-", true},
                      PacketCase{"TiffPadded", "tiff", {"-XMP-dc:Title=Scan"}, false, allTwins, true},
                      PacketCase{"TiffCompactIsNotGrown", "tiff", {"-api", "Compact=NoPadding", "-XMP-dc:Title=Scan"},
                                 false, "-\t-\t-", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A HEIF gains its dates in a new Exif item; ExifTool reads them back.
TEST_F(SetAddsDatesCliTest, AHeifGainsTheDateItLacks)
{
    const QString path = dir.filePath("phone.heic");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_FIXTURES_DIR "/devices/Apple_iPhone_7.heic"), path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    testExiftoolOutput({"-q", "-overwrite_original", "-EXIF:all=", path});
    const QByteArray original = testReadFile(path);
    const QStringList before = warnings(path);
    const Finished set = cli({"set", "-v", when, path});
    EXPECT_EQ(set.status, 0) << set.err.toStdString();
    EXPECT_EQ(testExiftoolOutput({"-T", "-EXIF:DateTimeOriginal", "-EXIF:CreateDate", "-EXIF:ModifyDate", path})
                  .trimmed(),
              when + '\t' + when + '\t' + when);
    EXPECT_EQ(warnings(path), before);
    EXPECT_EQ(cli({"undo"}).status, 0);
    EXPECT_TRUE(testReadFile(path) == original);
}

// A raw is never rewritten: the dates it lacks go into a new NAME.EXT.xmp,
// which undo removes again.
TEST_F(SetAddsDatesCliTest, ARawKeepsItsBytesWhileItsSidecarGetsTheDates)
{
    const QString raw = dir.filePath("d70.nef");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_FIXTURES_DIR "/devices/Nikon_D70.nef"), raw));
    QFile::setPermissions(raw, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    testExiftoolOutput({"-m", "-q", "-overwrite_original", "-CreateDate=", "-ModifyDate=", raw});
    const QByteArray original = testReadFile(raw);
    const Finished set = cli({"set", "-v", "--targets", "digitized,edited", when, raw});
    EXPECT_EQ(set.status, 0) << set.err.toStdString();
    EXPECT_TRUE(testReadFile(raw) == original);
    const QString sidecar = raw + ".xmp";
    EXPECT_TRUE(set.out.contains("added DateTimeDigitized DateTime to")) << set.out.toStdString();
    EXPECT_EQ(testExiftoolOutput({"-T", "-XMP:CreateDate", "-XMP:ModifyDate", sidecar}).trimmed(),
              when + '\t' + when);
    EXPECT_EQ(cli({"undo"}).status, 0);
    EXPECT_FALSE(QFile::exists(sidecar));
    EXPECT_TRUE(testReadFile(raw) == original);
}

// The dates a raw lacks that its sidecar holds are its dates: `dates` lists
// them in each form, a shift moves them in the sidecar (its twins, as
// ExifTool reads them) and `dates` shows them moved; the raw keeps its size.
TEST_F(SetAddsDatesCliTest, ARawsSidecarDatesAreListedAsItsOwnAndShifted)
{
    const QString raw = dir.filePath("d70.nef");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_FIXTURES_DIR "/devices/Nikon_D70.nef"), raw));
    QFile::setPermissions(raw, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    testExiftoolOutput({"-m", "-q", "-overwrite_original", "-CreateDate=", "-ModifyDate=", raw});
    ASSERT_EQ(cli({"set", "--targets", "digitized,edited", when, raw}).status, 0);
    const QString sidecar = raw + ".xmp";
    const QString own = QStringLiteral("2004:06:09 16:02:35");

    EXPECT_EQ(cli({"dates", raw}).out.trimmed(), raw + '\t' + own + '\t' + when + '\t' + when);
    EXPECT_EQ(cli({"dates", "--csv", raw}).out.split('\n').value(1).trimmed(),
              raw + ',' + own + ',' + when + ',' + when);
    const QJsonArray listed =
        QJsonDocument::fromJson(cli({"dates", "--json", raw}).out.toUtf8()).array().at(0)["dates"].toArray();
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed[0]["source"].toString(), "Exif");
    for (int i : {1, 2}) {
        EXPECT_EQ(listed[i]["source"].toString(), "sidecar");
        EXPECT_EQ(listed[i]["file"].toString(), sidecar);
        EXPECT_EQ(listed[i]["text"].toString(), when);
    }
    EXPECT_EQ(listed[1]["name"].toString(), "DateTimeDigitized");

    const qint64 size = QFileInfo(raw).size();
    const Finished shifted = cli({"shift", "1:0:0", "0:0:0", raw});
    ASSERT_EQ(shifted.status, 0) << shifted.err.toStdString();
    EXPECT_EQ(shifted.out.trimmed(), "shifted 1 photo (3 dates)") << "the sidecar's dates count as the raw's";
    const QString later = QStringLiteral("2024:07:14 15:02:00");
    EXPECT_EQ(testExiftoolOutput({"-T", "-XMP:CreateDate", "-XMP:ModifyDate", sidecar}).trimmed(),
              later + '\t' + later);
    EXPECT_EQ(cli({"dates", raw}).out.trimmed(),
              raw + '\t' + QStringLiteral("2005:06:09 16:02:35") + '\t' + later + '\t' + later);
    EXPECT_EQ(QFileInfo(raw).size(), size);
}

// A movie has no digitized time of its own: the one set goes into its
// sidecar and is then its date, for `dates` and for the next shift.
TEST_F(SetAddsDatesCliTest, AMoviesSidecarDateIsListedAsItsOwnAndShifted)
{
    const QString movie = dir.filePath("clip.mp4");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_FIXTURES_DIR "/devices/Android_phone.mp4"), movie));
    QFile::setPermissions(movie, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray original = testReadFile(movie);
    ASSERT_EQ(cli({"set", "--targets", "digitized", when, movie}).status, 0);
    EXPECT_TRUE(testReadFile(movie) == original);
    const QString header = QStringLiteral("2019:12:20 20:08:34");
    EXPECT_EQ(cli({"dates", movie}).out.trimmed(), movie + '\t' + header + '\t' + when + '\t' + header);
    ASSERT_EQ(cli({"shift", "--targets", "digitized", "0:0:1", "0:0:0", movie}).status, 0);
    const QString later = QStringLiteral("2023:07:15 15:02:00");
    EXPECT_EQ(testExiftoolOutput({"-T", "-XMP:CreateDate", movie + ".xmp"}).trimmed(), later);
    EXPECT_EQ(cli({"dates", movie}).out.trimmed(), movie + '\t' + header + '\t' + later + '\t' + header);
    EXPECT_TRUE(testReadFile(movie) == original) << "the movie is never rewritten";
}

// Killed before each call that reaches the photo's disk: the photo is old
// or new byte for byte, and either recovery ends where it says; undo after
// a completion gives the old bytes back.
TEST_F(SetAddsDatesCliTest, AKilledAdditionIsOldOrNewAndRecoversBothWays)
{
    const QByteArray original = encoded("jpeg");
    const QString path = put("scan.jpg", original);
    ASSERT_EQ(cli({"set", when, path}).status, 0);
    const QByteArray added = testReadFile(path);
    ASSERT_EQ(cli({"undo"}).status, 0);
    ASSERT_TRUE(testReadFile(path) == original);

    bool finishedOnce = false;
    for (int killAt = 1; killAt <= 8 && !finishedOnce; ++killAt) {
        for (const char* direction : {"--complete", "--roll-back"}) {
            QDir(dir.filePath("state")).removeRecursively();
            put("scan.jpg", original);
            const Finished killed = cli({"set", when, path}, killAt);
            const QByteArray now = testReadFile(path);
            EXPECT_TRUE(now == original || now == added) << killAt;
            if (killed.status == 0) {
                finishedOnce = true; // the kill came after the last call
                break;
            }
            const Finished recovered = cli({"recover", direction});
            EXPECT_EQ(recovered.status, 0) << killAt << direction << recovered.err.toStdString();
            const bool complete = QByteArray(direction) == "--complete";
            EXPECT_TRUE(testReadFile(path) == (complete ? added : original)) << killAt << direction;
            EXPECT_TRUE(cli({"recover"}).out.contains("no interrupted save")) << killAt;
            if (complete) {
                const Finished undo = cli({"undo"});
                EXPECT_EQ(undo.status, 0) << killAt << undo.err.toStdString();
                EXPECT_TRUE(testReadFile(path) == original) << killAt;
            }
            // No new file left beside the photo.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter("chronoscribe").size(), 0)
                << killAt;
        }
    }
    EXPECT_TRUE(finishedOnce);
}

// The rewritten photos' folders are flushed once, with their filesystem,
// for the whole batch: when that flush fails, every photo holds its new
// bytes and is said to be unconfirmed, and undo still restores each.
TEST_F(SetAddsDatesCliTest, AFailedBatchFlushLeavesTheAddedPhotosUnconfirmed)
{
    const QByteArray original = encoded("jpeg");
    const QStringList paths = {put("a.jpg", original), put("b.jpg", original)};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_STATE_HOME", dir.filePath("state"));
    environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    environment.insert("CHS_FAIL_SYNCFS", "1");
    TestProcessOptions options;
    options.environment = testFailingDiskEnvironment(environment);
    const Finished set = testRunCli(QStringList{"set", when} + paths, options);
    EXPECT_EQ(set.status, 1);
    EXPECT_TRUE(set.out.contains("2 photos not confirmed on disk")) << set.out.toStdString();
    for (const QString& path : paths)
        EXPECT_EQ(testExiftoolOutput({"-T", "-EXIF:DateTimeOriginal", path}).trimmed(), when);
    const Finished undo = cli({"undo"});
    EXPECT_EQ(undo.status, 0) << undo.err.toStdString() << undo.out.toStdString();
    for (const QString& path : paths)
        EXPECT_TRUE(testReadFile(path) == original);
}

// A photo and its sidecar rewritten in one save (the sidecar gaining the
// twins), killed before each call of either: both files are put back, or
// both completed, whichever way the recovery goes.
TEST_F(SetAddsDatesCliTest, AKilledAdditionWithItsSidecarsTwinsRecoversBothFiles)
{
    const QByteArray original = encoded("jpeg");
    const QString path = put("scan.jpg", original);
    const QString sidecar = path + ".xmp";
    testExiftoolOutput({"-q", "-o", sidecar, "-XMP-dc:Title=Scan", path});
    const QByteArray originalSidecar = testReadFile(sidecar);
    ASSERT_EQ(cli({"set", when, path}).status, 0);
    const QByteArray added = testReadFile(path);
    const QByteArray addedSidecar = testReadFile(sidecar);
    ASSERT_NE(addedSidecar, originalSidecar);
    ASSERT_EQ(cli({"undo"}).status, 0);

    bool finishedOnce = false;
    for (int killAt = 1; killAt <= 12 && !finishedOnce; ++killAt) {
        for (const char* direction : {"--complete", "--roll-back"}) {
            QDir(dir.filePath("state")).removeRecursively();
            put("scan.jpg", original);
            put("scan.jpg.xmp", originalSidecar);
            if (cli({"set", when, path}, killAt).status == 0) {
                finishedOnce = true;
                break;
            }
            const Finished recovered = cli({"recover", direction});
            EXPECT_EQ(recovered.status, 0) << killAt << direction << recovered.err.toStdString();
            const bool complete = QByteArray(direction) == "--complete";
            EXPECT_TRUE(testReadFile(path) == (complete ? added : original)) << killAt << direction;
            EXPECT_TRUE(testReadFile(sidecar) == (complete ? addedSidecar : originalSidecar)) << killAt << direction;
        }
    }
    EXPECT_TRUE(finishedOnce);
}

TEST_F(SetAddsDatesCliTest, AKilledSidecarAdditionRecoversBothWays)
{
    const QString raw = dir.filePath("d70.nef");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_FIXTURES_DIR "/devices/Nikon_D70.nef"), raw));
    QFile::setPermissions(raw, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    testExiftoolOutput({"-m", "-q", "-overwrite_original", "-CreateDate=", "-ModifyDate=", raw});
    const QString sidecar = raw + ".xmp";
    const QStringList set = {"set", "--targets", "digitized,edited", when, raw};
    ASSERT_EQ(cli(set).status, 0);
    const QByteArray made = testReadFile(sidecar);
    ASSERT_EQ(cli({"undo"}).status, 0);

    bool finishedOnce = false;
    for (int killAt = 1; killAt <= 8 && !finishedOnce; ++killAt) {
        for (const char* direction : {"--complete", "--roll-back"}) {
            QDir(dir.filePath("state")).removeRecursively();
            QFile::remove(sidecar);
            if (cli(set, killAt).status == 0) {
                finishedOnce = true;
                break;
            }
            EXPECT_TRUE(!QFile::exists(sidecar) || testReadFile(sidecar) == made) << killAt;
            const Finished recovered = cli({"recover", direction});
            EXPECT_EQ(recovered.status, 0) << killAt << direction << recovered.err.toStdString();
            if (QByteArray(direction) == "--complete")
                EXPECT_TRUE(testReadFile(sidecar) == made) << killAt;
            else
                EXPECT_FALSE(QFile::exists(sidecar)) << killAt;
        }
    }
    EXPECT_TRUE(finishedOnce);
}

} // namespace

// A set with a fraction writes it into the sub-second tags the photo holds
// (the Canon 40D's three two-digit "00"), in their own length, for the dates
// it targets; a fraction the tags cannot hold leaves the photo untouched and
// names them. ExifTool reads the tags back and `undo` restores every byte.
TEST_F(SetAddsDatesCliTest, AFractionGoesIntoTheSubSecondTagsInTheirOwnLength)
{
    struct Case {
        const char* time;
        const char* targets;
        int status;
        const char* tags; // SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime as ExifTool reads them
        const char* span; // one span -v --dry-run lists
    };
    const Case cases[] = {
        {"2020:01:02 03:04:05.5", "original,digitized,edited", 0, "50\t50\t50", "446\tExif SubSecTimeOriginal\t00\t50"},
        {"2020:01:02 03:04:05.07", "original", 0, "07\t00\t00", "446\tExif SubSecTimeOriginal\t00\t07"},
        {"2008:05:30 15:56:01.250", "edited", 0, "00\t00\t25", "434\tExif SubSecTime\t00\t25"},
        {"2020:01:02 03:04:05.125", "original,digitized,edited", 1, "00\t00\t00", "DateTimeOriginal"},
    };
    const QByteArray sample = testReadFile(QStringLiteral(CHS_CORPUS_DIR "/jpg/Canon_40D.jpg"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const QString path = put(QStringLiteral("subsec.jpg"), sample);
        const Finished dry = cli({"set", "-v", "--dry-run", "--targets", c.targets, c.time, path});
        EXPECT_TRUE(dry.out.contains(QLatin1String(c.span))) << dry.out.toStdString();
        EXPECT_TRUE(testReadFile(path) == sample) << "a dry run writes nothing";
        const Finished set = cli({"set", "--targets", c.targets, c.time, path});
        EXPECT_EQ(set.status, c.status) << set.err.toStdString();
        EXPECT_EQ(testExiftoolOutput({"-T", "-SubSecTimeOriginal", "-SubSecTimeDigitized", "-SubSecTime", path})
                      .trimmed(),
                  QLatin1String(c.tags));
        if (c.status != 0) {
            EXPECT_TRUE(set.err.contains("SubSecTimeOriginal")) << set.err.toStdString();
            EXPECT_TRUE(testReadFile(path) == sample) << "nothing was written";
            continue;
        }
        EXPECT_EQ(testReadFile(path).size(), sample.size()) << "written in place";
        const Finished undo = cli({"undo"});
        EXPECT_EQ(undo.status, 0) << undo.err.toStdString();
        EXPECT_TRUE(testReadFile(path) == sample) << "undo restores the photo byte for byte";
    }
}
