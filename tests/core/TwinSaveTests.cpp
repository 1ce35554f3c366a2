// The whole way of a date twin through chronoscribe-cli: found when the
// photo (or its sidecar) is read, planned with the Exif dates, written in the
// same save, and read back by ExifTool from copies of fixtures and samples.

#include "formats/ImageFile.h"
#include "formats/twins/PhotoTwins.h"
#include "saving/DateWriter.h"
#include "saving/ModificationTime.h"
#include "TestCli.h"
#include "TestCorpus.h"
#include "TestDatedPhotos.h"
#include "TestExiftool.h"
#include "TestPhotoBuilder.h"
#include "TestQtPrinters.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <sys/stat.h>
#include <utime.h>

using namespace chronoscribe;

namespace {
const QString fixtures = QStringLiteral(CHS_FIXTURES_DIR "/twins");

using Finished = TestProcessText;

Finished run(const QString& program, const QStringList& arguments)
{
    return testRunProcess(program, arguments);
}
// ExifTool's tags of a photo, keyed "Group1:Tag".
constexpr auto exiftoolTags = &testExiftoolEveryTag;

Finished cli(const QStringList& arguments, const QByteArray& zone = {})
{
    TestProcessOptions options;
    if (!zone.isEmpty())
        options.environment.insert("TZ", QString::fromLatin1(zone));
    return testRunCli(arguments, options);
}

// ExifTool's reading of a date an hour later, in the same form: a
// date-time (seconds, fraction and zone as they stand) or an IPTC time. A
// date alone stays: every fixture's moment lies in the middle of its day.
QString anHourLater(const QString& text)
{
    static const QRegularExpression dateTime(
        QStringLiteral("^(\\d{4}:\\d\\d:\\d\\d \\d\\d:\\d\\d)(:\\d\\d)?(\\.\\d+)?(Z|[+-]\\d\\d:\\d\\d)?$"));
    static const QRegularExpression time(QStringLiteral("^(\\d\\d:\\d\\d:\\d\\d)([+-]\\d\\d:\\d\\d)$"));
    if (const auto m = dateTime.match(text); m.hasMatch()) {
        const bool seconds = m.capturedLength(2) > 0;
        const QString format = seconds ? "yyyy:MM:dd HH:mm:ss" : "yyyy:MM:dd HH:mm";
        QDateTime t = QDateTime::fromString(m.captured(1) + m.captured(2), format);
        t.setTimeZone(QTimeZone::utc());
        return t.addSecs(3600).toString(format) + m.captured(3) + m.captured(4);
    }
    if (const auto m = time.match(text); m.hasMatch()) {
        QDateTime t = QDateTime::fromString("2000:01:01 " + m.captured(1), "yyyy:MM:dd HH:mm:ss");
        t.setTimeZone(QTimeZone::utc());
        return t.addSecs(3600).toString("HH:mm:ss") + m.captured(2);
    }
    return text;
}

// Every tag ExifTool reads after the shift is the tag an hour later (the
// dates) or as it was (everything else, xmp:MetadataDate among them); a
// digest that matched still matches, one that did not still reads as before.
void expectEveryDateAnHourLater(const QJsonObject& before, const QJsonObject& after, const QString& file)
{
    for (const QString& tag : before.keys() + after.keys()) {
        if (tag == "SourceFile" || tag == "File:CurrentIPTCDigest" || tag == "Photoshop:IPTCDigest"
            || tag == "XMP-xmpNote:HasExtendedXMP")
            continue;
        const QString was = before.value(tag).toVariant().toString();
        const QString expected = tag == "XMP-xmp:MetadataDate" ? was : anHourLater(was);
        EXPECT_EQ(after.value(tag).toVariant().toString(), expected) << qPrintable(file) << ' ' << qPrintable(tag);
    }
    const bool matched = before.value("Photoshop:IPTCDigest") == before.value("File:CurrentIPTCDigest");
    if (before.contains("Photoshop:IPTCDigest") && matched)
        EXPECT_EQ(after.value("Photoshop:IPTCDigest"), after.value("File:CurrentIPTCDigest")) << qPrintable(file);
    else
        EXPECT_EQ(after.value("Photoshop:IPTCDigest"), before.value("Photoshop:IPTCDigest")) << qPrintable(file);
}

struct ListedSpan {
    QString file;
    qsizetype offset;
    QString source;
    QByteArray oldText, newText;
};

// The span lines of `shift --dry-run -v`: FILE, OFFSET, SOURCE, OLD, NEW.
std::vector<ListedSpan> listedSpans(const QString& out)
{
    std::vector<ListedSpan> spans;
    for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        bool number = false;
        const qsizetype offset = fields.size() == 5 ? fields[1].toLongLong(&number) : 0;
        if (number)
            spans.push_back({fields[0], offset, fields[2], fields[3].toUtf8(), fields[4].toUtf8()});
    }
    return spans;
}

QByteArray bytesOf(const QByteArray& text)
{
    return text.startsWith("0x") ? QByteArray::fromHex(text.mid(2)) : text;
}

// Only the listed spans changed, each from its old to its new bytes.
void expectOnlyListedSpansChanged(const QByteArray& before, const QByteArray& after,
                                  const std::vector<ListedSpan>& spans, const QString& file)
{
    ASSERT_EQ(before.size(), after.size()) << qPrintable(file);
    for (const qsizetype p : testDifferingBytes(before, after)) {
        const bool listed = std::any_of(spans.begin(), spans.end(), [&](const ListedSpan& span) {
            return span.file == file && p >= span.offset && p < span.offset + bytesOf(span.oldText).size();
        });
        EXPECT_TRUE(listed) << qPrintable(file) << ": byte " << p << " changed outside every listed span";
    }
    for (const ListedSpan& span : spans) {
        if (span.file != file)
            continue;
        const QByteArray oldBytes = bytesOf(span.oldText);
        EXPECT_EQ(before.mid(span.offset, oldBytes.size()), oldBytes) << qPrintable(span.source);
        EXPECT_EQ(after.mid(span.offset, oldBytes.size()), bytesOf(span.newText)) << qPrintable(span.source);
    }
}

// The photo with its one APP13 segment cut in two where `cutAt` says (an
// index into the resource block after the signature), each piece after a
// signature of its own, as Photoshop continues a block too long for one.
QByteArray withPhotoshopSplit(const QByteArray& jpeg, const std::function<qsizetype(const QByteArray&)>& cutAt)
{
    static const QByteArray signature("Photoshop 3.0\0", 14);
    const qsizetype start = jpeg.indexOf(QByteArray("\xFF\xED", 2));
    EXPECT_GT(start, 0);
    const qsizetype length = (uchar(jpeg[start + 2]) << 8) | uchar(jpeg[start + 3]);
    const QByteArray block = jpeg.mid(start + 4 + signature.size(), length - 2 - signature.size());
    const qsizetype cut = cutAt(block);
    auto app13 = [&](const QByteArray& piece) {
        const qsizetype size = 2 + signature.size() + piece.size();
        return QByteArray("\xFF\xED", 2) + char(size >> 8) + char(size & 0xFF) + signature + piece;
    };
    return jpeg.left(start) + app13(block.left(cut)) + app13(block.mid(cut)) + jpeg.mid(start + 2 + length);
}

class TwinSave : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString place(const QString& fixture, const QString& as)
    {
        const QString path = dir.path() + '/' + as;
        EXPECT_TRUE(QFile::copy(fixtures + '/' + fixture, path)) << qPrintable(fixture);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }

    // Lists the spans in a dry run, shifts by an hour, and checks the files
    // with ExifTool and byte by byte.
    void shiftAnHour(const QStringList& files, const QStringList& photos)
    {
        std::vector<QJsonObject> before;
        std::vector<QByteArray> bytes;
        for (const QString& file : files) {
            before.push_back(exiftoolTags(file));
            bytes.push_back(testReadFile(file));
        }
        const Finished dry = cli(QStringList{"shift", "--dry-run", "-v", "0:0:0", "1:0:0"} + photos);
        ASSERT_EQ(dry.status, 0) << qPrintable(dry.err);
        const auto spans = listedSpans(dry.out);
        const Finished shift = cli(QStringList{"shift", "0:0:0", "1:0:0"} + photos);
        ASSERT_EQ(shift.status, 0) << qPrintable(shift.err);
        for (size_t i = 0; i < size_t(files.size()); ++i) {
            expectEveryDateAnHourLater(before[i], exiftoolTags(files[i]), files[i]);
            expectOnlyListedSpansChanged(bytes[i], testReadFile(files[i]), spans, files[i]);
        }
    }
};

TEST_F(TwinSave, AShiftMovesEveryTwinOfTheFixturesAndTheirSidecarsAnHour)
{
    // Attributes with a Lightroom-style fraction, a date alone, UTC and a
    // matching digest; elements and IPTC without a digest; XMP before Exif;
    // sidecars under both names.
    const QString attributes = place("attributes.jpg", "attributes.jpg");
    const QString elements = place("elements.jpg", "elements.jpg");
    const QString xmpFirst = place("xmp_first.jpg", "xmp_first.jpg");
    const QString lightroom = place("sidecar_attributes.xmp", "attributes.xmp");
    const QString darktable = place("sidecar_elements.xmp", "attributes.jpg.xmp");
    shiftAnHour({attributes, elements, xmpFirst, lightroom, darktable}, {attributes, elements, xmpFirst});
    EXPECT_EQ(exiftoolTags(attributes).value("XMP-exif:DateTimeOriginal").toString(), "2008:05:30 16:56:01.00+02:00");
    EXPECT_EQ(exiftoolTags(lightroom).value("XMP-exif:DateTimeOriginal").toString(), "2008:05:30 16:56:01.00+02:00");
    EXPECT_EQ(exiftoolTags(darktable).value("XMP-xmp:CreateDate").toString(), "2008:05:30 16:56:01");
}

TEST_F(TwinSave, TwinsInATiffFollowFromTags700And33723And34377)
{
    const QString tiff = dir.path() + "/photo.tiff";
    ASSERT_TRUE(QFile::copy(testCorpusDir() + "/tiff/Arbitro.tiff", tiff));
    QFile::setPermissions(tiff, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const Finished made = run("exiftool",
                              {"-q", "-overwrite_original", "-EXIF:DateTimeOriginal=2008:05:30 15:56:01",
                               "-XMP-exif:DateTimeOriginal=2008:05:30 15:56:01+02:00", "-IPTC:DateCreated=2008:05:30",
                               "-IPTC:TimeCreated=15:56:01+02:00", tiff});
    ASSERT_EQ(made.status, 0) << qPrintable(made.err);
    const auto photo = ImageFile::fromPath(tiff);
    ASSERT_TRUE(photo);
    const auto& twins = photo->twins()->twins;
    // exiftool writes the IPTC into tag 33723 and the Photoshop resources both.
    EXPECT_GE(twins.size(), 2u);
    shiftAnHour({tiff}, {tiff});
}

TEST_F(TwinSave, TheXmpOfHeifAvifPngAndWebPFollowsInPlaceWithThePngChunksCrc)
{
    for (const QString name : {"a.heic", "a.avif", "a.png", "a.webp"}) {
        const QString photo = dir.path() + "/xmp_" + name;
        ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_FIXTURES_DIR "/containers/") + name, photo));
        QFile::setPermissions(photo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const Finished made = run(
            "exiftool",
            {"-q", "-overwrite_original", "-XMP-exif:DateTimeOriginal=2021:07:04 09:30:05.25+02:00",
             "-XMP-xmp:ModifyDate=2021:07:04 09:30:07", "-XMP-photoshop:DateCreated=2021:07:04", photo});
        ASSERT_EQ(made.status, 0) << qPrintable(made.err);
        ASSERT_GE(ImageFile::fromPath(photo)->twins()->twins.size(), 4u) << qPrintable(name);
        shiftAnHour({photo}, {photo});
        EXPECT_EQ(exiftoolTags(photo).value("XMP-exif:DateTimeOriginal").toString(), "2021:07:04 10:30:05.25+02:00");
        const Finished valid = run("exiftool", {"-validate", "-warning", "-a", "-s3", photo});
        EXPECT_FALSE(valid.out.contains("CRC")) << qPrintable(name) << qPrintable(valid.out);
    }
}

TEST_F(TwinSave, IptcContinuedOverTwoApp13SegmentsFollowsWithItsDigest)
{
    // Cut between the IPTC data and its digest, and inside the IPTC data
    // between two datasets: every twin follows and the digest matches again.
    const QByteArray attributes = testReadFile(fixtures + "/attributes.jpg");
    const struct {
        const char* name;
        std::function<qsizetype(const QByteArray&)> cutAt;
    } cuts[] = {
        {"before_digest.jpg", [](const QByteArray& block) { return block.indexOf(QByteArray("8BIM\x04\x25", 6)); }},
        {"inside_data.jpg", [](const QByteArray& block) { return block.indexOf(QByteArray("\x1C\x02\x3E", 3)); }},
    };
    for (const auto& cut : cuts) {
        const QString photo = testWriteFile(dir.path(), cut.name, withPhotoshopSplit(attributes, cut.cutAt));
        ASSERT_EQ(exiftoolTags(photo).value("IPTC:DateCreated").toString(), "2008:05:30") << cut.name;
        shiftAnHour({photo}, {photo});
        const QJsonObject after = exiftoolTags(photo);
        EXPECT_EQ(after.value("IPTC:TimeCreated").toString(), "16:56:01+02:00") << cut.name;
        EXPECT_EQ(after.value("Photoshop:IPTCDigest"), after.value("File:CurrentIPTCDigest")) << cut.name;
    }

    // A date cut by the segment's end cannot be written where it lies: that
    // twin is left and named, the others follow, and the digest still tells
    // the truth about the data.
    const QString cutDate = testWriteFile(dir.path(), "cut_date.jpg",
                                          withPhotoshopSplit(attributes, [](const QByteArray& block) {
                                              return block.indexOf(QByteArray("\x1C\x02\x37", 3)) + 5 + 4;
                                          }));
    const qint64 size = QFileInfo(cutDate).size();
    const Finished shift = cli({"shift", "0:0:0", "1:0:0", cutDate});
    EXPECT_EQ(shift.status, 0) << qPrintable(shift.err);
    EXPECT_TRUE(shift.err.contains("IPTC 2:55+2:60 20080530 155601+0200 left as it is")) << qPrintable(shift.err);
    const QJsonObject after = exiftoolTags(cutDate);
    EXPECT_EQ(after.value("IPTC:TimeCreated").toString(), "15:56:01+02:00");
    EXPECT_EQ(after.value("IPTC:DigitalCreationTime").toString(), "16:56:01+02:00");
    EXPECT_EQ(after.value("Photoshop:IPTCDigest"), after.value("File:CurrentIPTCDigest"));
    EXPECT_EQ(QFileInfo(cutDate).size(), size);
}

namespace {
struct Extension {
    QByteArray packet;
    QByteArrayList guids; // of each segment, in the file's order
};

// The extended XMP of a JPEG joined from its segments (each "signature
// GUID length offset data").
Extension extensionOf(const QByteArray& jpeg)
{
    static const QByteArray signature("http://ns.adobe.com/xmp/extension/\0", 35);
    std::map<quint32, QByteArray> pieces;
    Extension extension;
    for (qsizetype at = jpeg.indexOf(signature); at > 0; at = jpeg.indexOf(signature, at + 1)) {
        const qsizetype length = (uchar(jpeg[at - 2]) << 8) | uchar(jpeg[at - 1]);
        const QByteArray segment = jpeg.mid(at, length - 2);
        const QByteArray offset = segment.mid(signature.size() + 36, 4);
        pieces[quint32(uchar(offset[0])) << 24 | quint32(uchar(offset[1])) << 16 | quint32(uchar(offset[2])) << 8
               | uchar(offset[3])] = segment.mid(signature.size() + 40);
        extension.guids << segment.mid(signature.size(), 32);
    }
    for (const auto& [offset, piece] : pieces)
        extension.packet += piece;
    return extension;
}
}

TEST_F(TwinSave, ExtendedXmpFollowsAndItsGuidIsTheDigestOfItAgainWhereItWas)
{
    // The GUID in the main packet and in both segments is the new packet's
    // MD5; the size and everything else stay.
    const QString photo = place("extended_xmp.jpg", "extended.jpg");
    ASSERT_EQ(exiftoolTags(photo).value("XMP-xmp:CreateDate").toString(), "2008:05:30 15:56:01");
    shiftAnHour({photo}, {photo});
    const QJsonObject after = exiftoolTags(photo);
    EXPECT_EQ(after.value("XMP-xmp:CreateDate").toString(), "2008:05:30 16:56:01");
    const Extension extension = extensionOf(testReadFile(photo));
    const QByteArray md5 = QCryptographicHash::hash(extension.packet, QCryptographicHash::Md5).toHex().toUpper();
    EXPECT_EQ(after.value("XMP-xmpNote:HasExtendedXMP").toString().toLatin1(), md5);
    EXPECT_EQ(extension.guids, QByteArrayList({md5, md5}));

    // A GUID that was no digest of the packet stays as it was, everywhere;
    // the dates follow all the same.
    QByteArray bytes = testReadFile(fixtures + "/extended_xmp.jpg");
    const QByteArray guid(32, '0');
    bytes.replace(extensionOf(bytes).guids.front(), guid);
    const QString stale = testWriteFile(dir.path(), "stale_guid.jpg", bytes);
    ASSERT_EQ(cli({"shift", "0:0:0", "1:0:0", stale}).status, 0);
    EXPECT_EQ(exiftoolTags(stale).value("XMP-xmp:CreateDate").toString(), "2008:05:30 16:56:01");
    EXPECT_EQ(exiftoolTags(stale).value("XMP-xmpNote:HasExtendedXMP").toString().toLatin1(), guid);
    EXPECT_EQ(extensionOf(testReadFile(stale)).guids, QByteArrayList({guid, guid}));
}

TEST_F(TwinSave, AStaleDigestIsLeftAndATwinWithoutRoomIsLeftAndReported)
{
    // A digest that no longer matches tells other programs that the IPTC
    // changed behind Photoshop's back; it must keep telling so.
    const QString photo = place("attributes.jpg", "stale.jpg");
    QByteArray bytes = testReadFile(photo);
    const qsizetype digest = bytes.indexOf(QByteArray("8BIM\x04\x25", 6));
    ASSERT_GT(digest, 0);
    bytes[digest + 12] = char(bytes[digest + 12] ^ 0xFF);
    const QString stale = testWriteFile(dir.path(), "stale.jpg", bytes);
    const QByteArray staleDigest = bytes.mid(digest + 12, 16);
    ASSERT_EQ(cli({"shift", "0:0:0", "1:0:0", stale}).status, 0);
    EXPECT_EQ(testReadFile(stale).mid(digest + 12, 16), staleDigest);

    // A twin in UTC an hour and a half past the local Exif date: at the end
    // of the year 9999 it has no text of its length an hour later.
    const QString late = dir.path() + "/late.jpg";
    testWriteFile(dir.path(), "late.jpg",
                  testDatedJPEG("9999:12:31 22:00:00", "9999:12:31 22:00:00", "9999:12:31 22:00:00"));
    ASSERT_EQ(run("exiftool",
                  {"-q", "-overwrite_original", "-XMP-xmp:ModifyDate=9999:12:31 23:30:00Z",
                   "-XMP-exif:DateTimeOriginal=9999:12:31 22:00:00", late})
                  .status,
              0);
    const QByteArray lateBefore = testReadFile(late);
    const Finished shift = cli({"shift", "0:0:0", "1:0:0", late});
    EXPECT_EQ(shift.status, 0) << qPrintable(shift.err);
    EXPECT_TRUE(shift.err.contains("XMP xmp:ModifyDate 9999-12-31T23:30:00Z left as it is")) << qPrintable(shift.err);
    EXPECT_EQ(shift.out, "shifted 1 photo (3 dates); 1 date left\n");
    const QJsonObject after = exiftoolTags(late);
    EXPECT_EQ(after.value("XMP-xmp:ModifyDate").toString(), "9999:12:31 23:30:00Z");
    EXPECT_EQ(after.value("XMP-exif:DateTimeOriginal").toString(), "9999:12:31 23:00:00");
    EXPECT_EQ(testReadFile(late).size(), lateBefore.size());
}

TEST_F(TwinSave, DatesAllListsEverySourceOnePerLine)
{
    const QString photo = place("attributes.jpg", "trip.jpg");
    place("sidecar_elements.xmp", "trip.jpg.xmp");
    const Finished r = cli({"dates", "--all", photo});
    ASSERT_EQ(r.status, 0) << qPrintable(r.err);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    const QStringList expected = {
        photo + "\tExif\tDateTimeOriginal\t2008:05:30 15:56:01",
        photo + "\tXMP\texif:DateTimeOriginal\t2008-05-30T15:56:01.00+02:00",
        photo + "\tXMP\txmp:MetadataDate\t2008-06-01T10:00:00+02:00",
        photo + "\tIPTC\tIPTC 2:55+2:60\t20080530 155601+0200",
        dir.path() + "/trip.jpg.xmp\tsidecar\txmp:CreateDate\t2008-05-30T15:56:01",
    };
    for (const QString& line : expected)
        EXPECT_TRUE(lines.contains(line)) << qPrintable(line) << "\n" << qPrintable(r.out);
}

TEST_F(TwinSave, InfoListsTheTwinsAfterTheIfds)
{
    const QString photo = place("attributes.jpg", "trip.jpg");
    place("sidecar_elements.xmp", "trip.jpg.xmp");
    const Finished r = cli({"info", photo});
    ASSERT_EQ(r.status, 0) << qPrintable(r.err);
    const qsizetype group = r.out.indexOf("\nXMP / IPTC\n");
    ASSERT_GT(group, r.out.indexOf("Date Time Original\t")) << qPrintable(r.out);
    for (const char* line :
         {"XMP exif:DateTimeOriginal\t2008-05-30T15:56:01.00+02:00\n", "IPTC 2:62+2:63\t20080530 155601+0200\n",
          "trip.jpg.xmp xmp:CreateDate\t2008-05-30T15:56:01\n"})
        EXPECT_GT(r.out.indexOf(QLatin1String(line)), group) << line << qPrintable(r.out);
}

// The dry run lists every span that a save writes, and the save writes
// nothing else, in every sample photo.
TEST_F(TwinSave, OnlyTheListedSpansOfTheSamplesChange)
{
    QStringList photos;
    for (const TestCorpusPhoto& row : testCorpusPhotos()) {
        const QString path = dir.path() + '/' + QString(row.file).replace('/', '_');
        ASSERT_TRUE(QFile::copy(testCorpusDir() + '/' + row.file, path));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        photos << path;
    }
    std::vector<QByteArray> before;
    for (const QString& photo : photos)
        before.push_back(testReadFile(photo));
    const Finished dry = cli(QStringList{"shift", "--dry-run", "-v", "1:2:3", "4:5:6"} + photos);
    const auto spans = listedSpans(dry.out);
    ASSERT_FALSE(spans.empty());
    cli(QStringList{"shift", "1:2:3", "4:5:6"} + photos);
    for (size_t i = 0; i < before.size(); ++i)
        expectOnlyListedSpansChanged(before[i], testReadFile(photos[qsizetype(i)]), spans, photos[qsizetype(i)]);
}

struct MtimeCase {
    const char* mode;
    const char* offsetTime; // OffsetTimeOriginal, or empty for none
    qint64 expected;        // seconds since 1970 UTC
};

TEST_F(TwinSave, TheModificationTimeIsKeptOrTakenFromTheNewOriginalDate)
{
    const qint64 had = 1200000000;
    // 2008:05:30 16:56:01 after the shift: in +09:00, and in the local time
    // the tool runs in (Europe/Berlin, summer time, +02:00).
    const MtimeCase cases[] = {
        {"keep", "", had},
        {"original", "+09:00", QDateTime(QDate(2008, 5, 30), QTime(7, 56, 1), QTimeZone::utc()).toSecsSinceEpoch()},
        {"original", "", QDateTime(QDate(2008, 5, 30), QTime(14, 56, 1), QTimeZone::utc()).toSecsSinceEpoch()},
    };
    for (const MtimeCase& c : cases) {
        const QString photo = place("attributes.jpg", QStringLiteral("%1%2.jpg").arg(c.mode, c.offsetTime));
        if (*c.offsetTime) {
            const QString tag = QStringLiteral("-OffsetTimeOriginal=%1").arg(c.offsetTime);
            ASSERT_EQ(run("exiftool", {"-q", "-overwrite_original", tag, photo}).status, 0);
        }
        struct utimbuf times {
            had, had
        };
        ASSERT_EQ(::utime(QFile::encodeName(photo).constData(), &times), 0);
        const Finished r = cli({"shift", "--mtime", c.mode, "0:0:0", "1:0:0", photo}, "Europe/Berlin");
        ASSERT_EQ(r.status, 0) << qPrintable(r.err);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(photo).constData(), &st), 0);
        EXPECT_EQ(qint64(st.st_mtime), c.expected) << c.mode << ' ' << c.offsetTime;
    }
    EXPECT_NE(cli({"shift", "--mtime", "later", "0:0:0", "1:0:0", dir.path()}).status, 0);
}

// A sidecar that another program changed after it was read fails the save
// of its photo, and the photo is as it was.
TEST_F(TwinSave, ASidecarChangedSinceItWasReadFailsTheSaveAndTheOtherFilesStay)
{
    const QString photo = place("attributes.jpg", "edited.jpg");
    const QString sidecar = place("sidecar_attributes.xmp", "edited.xmp");
    const auto file = ImageFile::fromPath(photo);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->twins()->sidecars.size(), 1u);
    const QByteArray photoBefore = testReadFile(photo);
    QByteArray changed = testReadFile(sidecar);
    changed.replace("15:56:01", "15:56:02");
    testWriteFile(dir.path(), "edited.xmp", changed);
    const DateStrings dates = {"2008:05:30 16:56:01", "2008:05:30 16:56:01", "2008:06:01 11:00:00"};
    QString reason;
    EXPECT_EQ(DateWriter::writeDates(*file, dates, DateWriter::Flush::Now, &reason), DateWriter::Result::Failed);
    EXPECT_TRUE(reason.contains("edited.xmp")) << qPrintable(reason);
    EXPECT_EQ(testReadFile(photo), photoBefore);
    EXPECT_EQ(testReadFile(sidecar), changed);
}

} // namespace
