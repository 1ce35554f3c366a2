// chronoscribe-cli sync and zone on copies of the sample photos, with
// exiftool as the reader of what was written.

#include "TestCli.h"
#include "TestClockPhotos.h"
#include "TestDatedPhotos.h"
#include "TestExiftool.h"
#include "TestMomentPhoto.h"
#include "TestPhotoBuilder.h"
#include "TestQtPrinters.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
using Finished = TestProcessText;

Finished cli(const QStringList& arguments,
             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    TestProcessOptions options;
    options.environment = environment;
    return testRunCli(arguments, options);
}

class ClockCommandTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so file names can be used again from test to
    // test. The directory and its photos go away with the fixture.
    QTemporaryDir dir;

    // A copy of a sample photo, under a name of its own.
    QString sample(const char* file, const char* name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        // QFile::copy does not overwrite: a name used twice within one test fails here.
        EXPECT_TRUE(QFile::copy(QStringLiteral(CHS_CORPUS_DIR "/jpg/") + QString::fromLatin1(file), path));
        // The copy takes over the permissions of the sample, and from a read-only corpus it could
        // not be changed in place.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }

    // The Canon sample with offset tags: exiftool rewrites the file to add them.
    QString withOffsets(const char* name, const char* offset)
    {
        const QString path = sample("Canon_40D.jpg", name);
        const QString value = QString::fromLatin1(offset);
        // -overwrite_original keeps exiftool from leaving a second file beside the photo. The
        // rewrite may move data about in the file, so a test that compares bytes reads its
        // "before" after this call.
        testExiftoolOutput({"-q", "-overwrite_original", "-OffsetTime=" + value, "-OffsetTimeOriginal=" + value,
                            "-OffsetTimeDigitized=" + value, path});
        return path;
    }

    // DateTimeOriginal, DateTimeDigitized and DateTime of the Exif data, tab-separated.
    static QString exifDates(const QString& path)
    {
        // exiftool calls DateTimeDigitized CreateDate and DateTime ModifyDate. A missing tag
        // prints as "-", as the digitized date of the Nikon sample does.
        return testExiftoolOutput({"-T", "-EXIF:DateTimeOriginal", "-EXIF:CreateDate", "-EXIF:ModifyDate", path});
    }
    static QString offsets(const QString& path)
    {
        // OffsetTime belongs to DateTime, so the columns stand in another order than those of
        // exifDates(), where DateTime comes last.
        return testExiftoolOutput({"-T", "-OffsetTime", "-OffsetTimeOriginal", "-OffsetTimeDigitized", path});
    }
};

// Canon_40D: 2008:05:30 15:56:01 (original, digitized), 2008:07:31 10:38:11.
// Nikon_D70: 2008:03:15 09:52:01 (original), 2008:07:31 10:03:44; another camera.
TEST_F(ClockCommandTest, AReferencePhotoGivesTheIntervalOfEveryPhotoOrOfItsCameraOnly)
{
    struct Case {
        bool sameCamera;
        const char* nikonAfter;
        const char* note;
    };
    for (const Case& c : {Case{false, "2008:03:15 10:56:00\t-\t2008:07:31 11:07:43", nullptr},
                          Case{true, "2008:03:15 09:52:01\t-\t2008:07:31 10:03:44", ": Left alone: other camera."}}) {
        const QString ref = sample("Canon_40D.jpg", c.sameCamera ? "ref-camera.jpg" : "ref.jpg");
        const QString twin = sample("Canon_40D.jpg", c.sameCamera ? "twin-camera.jpg" : "twin.jpg");
        const QString other = sample("Nikon_D70.jpg", c.sameCamera ? "other-camera.jpg" : "other.jpg");
        QStringList arguments = {"sync", "--reference", ref, "2008:05:30 17:00:00"};
        if (c.sameCamera)
            arguments << "--camera";
        const Finished r = cli(arguments + QStringList{ref, other, twin});
        ASSERT_EQ(r.status, 0) << qPrintable(r.err);
        EXPECT_TRUE(r.out.startsWith("interval +1:03:59\n")) << qPrintable(r.out);
        for (const QString& canon : {ref, twin})
            EXPECT_EQ(exifDates(canon), "2008:05:30 17:00:00\t2008:05:30 17:00:00\t2008:07:31 11:42:10");
        EXPECT_EQ(exifDates(other), c.nikonAfter);
        EXPECT_EQ(r.out.contains(other + ": Left alone: other camera."), c.note != nullptr) << qPrintable(r.out);
        EXPECT_TRUE(r.out.endsWith(c.sameCamera ? "shifted 2 photos (6 dates); 1 photo had nothing to move\n"
                                                 : "shifted 3 photos (8 dates)\n"))
            << qPrintable(r.out);
    }
}

// The reference only lends its date to the calculation: 14:56:01 less 15:56:01 is minus one hour,
// which takes the Nikon from 09:52:01 to 08:52:01. Not being among the paths, the reference keeps
// its own dates.
TEST_F(ClockCommandTest, AReferenceOutsideThePathsMovesOnlyThePaths)
{
    const QString ref = sample("Canon_40D.jpg", "ref.jpg");
    const QString other = sample("Nikon_D70.jpg", "other.jpg");
    const Finished r = cli({"sync", "--reference", ref, "2008:05:30 14:56:01", "-q", other});
    ASSERT_EQ(r.status, 0) << qPrintable(r.err);
    // -q silences the interval line as well as the closing summary.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(exifDates(ref), "2008:05:30 15:56:01\t2008:05:30 15:56:01\t2008:07:31 10:38:11");
    EXPECT_EQ(exifDates(other), "2008:03:15 08:52:01\t-\t2008:07:31 09:03:44");
}

// From +02:00 to +09:00 is seven hours, so 15:56:01 becomes 22:56:01 and 10:38:11 becomes
// 17:38:11. No --from is given: the photo's own offset tag supplies the old zone.
TEST_F(ClockCommandTest, AZoneChangeMovesTheDatesAndRewritesTheOffsetTagsInPlace)
{
    const QString tagged = withOffsets("tagged.jpg", "+02:00");
    const QByteArray before = testReadFile(tagged);
    const Finished r = cli({"zone", "--to", "+09:00", tagged});
    ASSERT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_EQ(r.out, "shifted 1 photo (3 dates); offset tags updated in 1 photo\n");
    EXPECT_EQ(exifDates(tagged), "2008:05:30 22:56:01\t2008:05:30 22:56:01\t2008:07:31 17:38:11");
    EXPECT_EQ(offsets(tagged), "+09:00\t+09:00\t+09:00");
    const QByteArray after = testReadFile(tagged);
    // An equal size and a bounded number of changed bytes together show that values were
    // overwritten where they stood and the file was not laid out anew. The sizes are asserted
    // first because the comparison goes byte by byte.
    ASSERT_EQ(after.size(), before.size());
    // Three dates of 19 bytes and three offsets of 6 at most differ.
    EXPECT_LE(testDifferingBytes(before, after).size(), size_t(3 * 19 + 3 * 6));
}

// The moment a date text names: "YYYY:MM:DD HH:MM:SS[.f][Z|+hh:mm]" as
// exiftool prints it, read in `zone` when it names none.
QDateTime momentOf(const QString& text, const QString& zone = QString())
{
    static const QRegularExpression form(R"(^(\d{4}:\d\d:\d\d \d\d:\d\d:\d\d)(?:\.\d+)?(Z|[+-]\d\d:\d\d)?$)");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return {};
    QString offset = match.captured(2).isEmpty() ? zone : match.captured(2);
    if (offset == "Z")
        offset = "+00:00";
    return QDateTime::fromString(match.captured(1).replace(4, 1, '-').replace(7, 1, '-').replace(10, 1, 'T') + offset,
                                 Qt::ISODate);
}

// Every form of a date names one moment after a change (a zone change, a
// shift across midnight either way, a set): the XMP and IPTC
// copies in their zones (an offset, UTC, or none: the offset tag's) and the
// Exif date in its offset tag's zone, whatever the command did.
TEST_F(ClockCommandTest, EveryFormOfADateNamesTheSameMomentAfterAZoneChangeAShiftOrASet)
{
    struct Case {
        QStringList arguments;
        const char* offset; // the offset tags after the command
        const char* original;
        const char* ownZone; // of the XMP copy that named a zone of its own
        bool tags = true;    // false: the photo has no offset tags, its XMP and IPTC name its zone
    };
    const Case cases[] = {
        {{"zone", "--to", "+10:00"}, "+10:00", "2008:05:31 00:56:01", "+10:00"},
        {{"zone", "--to", "-05:30"}, "-05:30", "2008:05:30 09:26:01", "-05:30"},
        {{"shift", "--backward", "0:0:0", "16:0:0"}, "+01:00", "2008:05:29 23:56:01", "+02:00"},
        {{"shift", "0:0:0", "8:4:0"}, "+01:00", "2008:05:31 00:00:01", "+02:00"},
        {{"set", "2008:05:30 23:30:00"}, "+01:00", "2008:05:30 23:30:00", "+02:00"},
        // The clocks were in +09:00, not the +01:00 the tags (and the twins
        // written from them) say: the twins take their old zone from the
        // tags, or without tags from their own offsets, and every form
        // comes to name the moment of 16:56:01+10:00.
        {{"zone", "--from", "+09:00", "--to", "+10:00"}, "+10:00", "2008:05:30 16:56:01", "+10:00"},
        {{"zone", "--from", "+09:00", "--to", "+10:00"}, "+10:00", "2008:05:30 16:56:01", "+10:00", false},
        {{"zone", "--from", "+01:00", "--to", "-05:30"}, "-05:30", "2008:05:30 09:26:01", "-05:30", false},
    };
    for (const Case& c : cases) {
        const QString path = testWriteFile(dir.path(), "zoned.jpg", testPlainJPEG());
        const QStringList tags{"-OffsetTime=+01:00", "-OffsetTimeOriginal=+01:00", "-OffsetTimeDigitized=+01:00"};
        testExiftoolOutput(QStringList{"-q", "-overwrite_original", "-EXIF:DateTimeOriginal=2008:05:30 15:56:01",
                                       "-EXIF:CreateDate=2008:05:30 15:56:01", "-EXIF:ModifyDate=2008:06:01 10:00:00"}
                           + (c.tags ? tags : QStringList()) + QStringList{
                            "-XMP-exif:DateTimeOriginal=2008:05:30 15:56:01+01:00",
                            "-XMP-xmp:CreateDate=2008:05:30 14:56:01.25Z",
                            "-XMP-exif:DateTimeDigitized=2008:05:30 16:56:01+02:00",
                            "-XMP-photoshop:DateCreated=2008:05:30 15:56:01",
                            "-XMP-xmp:ModifyDate=2008:06:01 09:00:00Z", "-IPTC:DateCreated=2008:05:30",
                            "-IPTC:TimeCreated=15:56:01+01:00", path});
        const Finished r = cli(c.arguments + QStringList{path});
        ASSERT_EQ(r.status, 0) << qPrintable(r.err);
        const QStringList read =
            testExiftoolOutput({"-T", "-EXIF:DateTimeOriginal", "-OffsetTimeOriginal", "-EXIF:ModifyDate",
                                "-OffsetTime", "-XMP-exif:DateTimeOriginal", "-XMP-xmp:CreateDate",
                                "-XMP-exif:DateTimeDigitized", "-XMP-photoshop:DateCreated", "-Composite:DateTimeCreated",
                                "-XMP-xmp:ModifyDate", path})
                .split('\t');
        ASSERT_EQ(read.size(), 10) << qPrintable(read.join('\t'));
        const QString what = c.arguments.join(' ') + ": " + read.join('\t');
        EXPECT_EQ(read[0], c.original) << qPrintable(what);
        // zone --from gives a photo the offset tags it lacks.
        const bool zoned = c.tags || c.arguments.contains("--from");
        EXPECT_EQ(read[1], zoned ? c.offset : "-") << qPrintable(what);
        const QString zone = QString::fromLatin1(c.offset);
        const QDateTime original = momentOf(read[0], zone);
        ASSERT_TRUE(original.isValid()) << qPrintable(what);
        for (int i = 4; i < 9; ++i)
            EXPECT_EQ(momentOf(read[i], zone), original) << i << " " << qPrintable(what);
        EXPECT_EQ(momentOf(read[9]), momentOf(read[2], zone)) << qPrintable(what);
        // An offset the form names is the new zone's; UTC stays UTC.
        EXPECT_TRUE(read[4].endsWith(c.offset) && read[6].endsWith(c.ownZone) && read[8].endsWith(c.offset))
            << qPrintable(what);
        EXPECT_TRUE(read[5].endsWith("Z") && read[9].endsWith("Z")) << qPrintable(what);
        QFile::remove(path);
    }
}

// Offset tags in the short form other programs write ("+1:00") are
// read and rewritten at their own length.
TEST_F(ClockCommandTest, OffsetTagsInOtherFormsAreReadAndRewrittenAtTheirLength)
{
    struct Case {
        const char* offset;
        const char* to;
        const char* written;
    };
    const Case cases[] = {{"+1:00", "+10:00", "+10:00"}, {"+1:00", "-05:00", "-05:00"}};
    for (const Case& c : cases) {
        TestTiffBuilder b;
        b.exif = {b.ascii(0x9003, "2008:05:30 15:56:01"), b.ascii(0x9011, c.offset)};
        const QString path =
            testWriteFile(dir.path(), "offset.jpg", testJPEGWithSegments({{0xE1, testExifPayload(b.build())}}));
        const Finished r = cli({"zone", "--to", c.to, path});
        ASSERT_EQ(r.status, 0) << qPrintable(r.err);
        EXPECT_EQ(r.out, "shifted 1 photo (1 date); offset tags updated in 1 photo\n") << c.offset;
        EXPECT_EQ(testExiftoolOutput({"-T", "-OffsetTimeOriginal", path}), c.written) << c.offset;
        QFile::remove(path);
    }
}

// A CR3 keeps its offset tags in CMT2, an Exif IFD that stands apart from
// CMT1's IFD0 (Canon_EOS_M50.cr3: 2018:02:21 12:08:56 at +00:00). Its
// QuickTime header times are UTC, as in a movie: they keep their moment,
// the one the Exif clock names in the zone it is said to have been in.
TEST_F(ClockCommandTest, ACr3sZoneIsReadAndRewrittenInItsOwnExifBox)
{
    struct Case {
        QStringList zones;
        const char* original;
        const char* header; // every header time, in UTC
    };
    const Case cases[] = {
        {{"--to", "+10:00"}, "2018:02:21 22:08:56", "2018:02:21 12:08:56"},
        {{"--from", "+01:00", "--to", "+10:00"}, "2018:02:21 21:08:56", "2018:02:21 11:08:56"},
        {{"--to", "-05:30"}, "2018:02:21 06:38:56", "2018:02:21 12:08:56"},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath("canon.cr3");
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(CHS_FIXTURES_DIR "/devices/Canon_EOS_M50.cr3", path));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const Finished r = cli(QStringList{"zone"} + c.zones + QStringList{path});
        ASSERT_EQ(r.status, 0) << qPrintable(r.err);
        EXPECT_EQ(r.out, "shifted 1 photo (3 dates); offset tags updated in 1 photo\n") << qPrintable(r.out);
        EXPECT_EQ(exifDates(path), QString("%1\t%1\t%1").arg(c.original)) << qPrintable(c.zones.join(' '));
        const QString zone = c.zones.last();
        EXPECT_EQ(offsets(path), QString("%1\t%1\t%1").arg(zone)) << qPrintable(c.zones.join(' '));
        const QString headers =
            testExiftoolOutput({"-T", "-QuickTime:CreateDate", "-QuickTime:ModifyDate", "-Track1:TrackCreateDate",
                                "-Track1:MediaModifyDate", "-Track4:TrackModifyDate", path});
        // ExifTool names the zone of some of them ("+00:00"), not of others.
        EXPECT_EQ(QString(headers).remove("+00:00"), QString("%1\t%1\t%1\t%1\t%1").arg(c.header)) << qPrintable(c.zones.join(' '));
    }
}

// Zones by name are read at the photo's date: 30 May 2008 is summer time in
// Berlin (+02:00) and New York (-04:00).
TEST_F(ClockCommandTest, EachPhotoMovesByItsOwnZoneDifferenceAndIsToldWhatWasLeft)
{
    struct Case {
        const char* offsetTag; // nullptr: a photo without offset tags
        QStringList zones;
        int status;
        const char* datesAfter;
        const char* offsetsAfter;
        const char* note;
    };
    const char* untouched = "2008:05:30 15:56:01\t2008:05:30 15:56:01\t2008:07:31 10:38:11";
    const Case cases[] = {
        {"+02:00",
         {"--to", "Asia/Tokyo"},
         0,
         "2008:05:30 22:56:01\t2008:05:30 22:56:01\t2008:07:31 17:38:11",
         "+09:00\t+09:00\t+09:00",
         nullptr},
        {"+02:00",
         {"--from", "Europe/Berlin", "--to", "America/New_York"},
         0,
         "2008:05:30 09:56:01\t2008:05:30 09:56:01\t2008:07:31 04:38:11",
         "-04:00\t-04:00\t-04:00",
         nullptr},
        {"+05:30",
         {"--to", "+09:30"},
         0,
         "2008:05:30 19:56:01\t2008:05:30 19:56:01\t2008:07:31 14:38:11",
         "+09:30\t+09:30\t+09:30",
         nullptr},
        {nullptr,
         {"--from", "+01:00", "--to", "-03:00"},
         0,
         "2008:05:30 11:56:01\t2008:05:30 11:56:01\t2008:07:31 06:38:11",
         // Named where its clock ran, a photo without offset tags gains them.
         "-03:00\t-03:00\t-03:00",
         nullptr},
        {nullptr, {"--to", "+09:00"}, 0, untouched, "-\t-\t-", ": Left alone: no OffsetTimeOriginal and no --from."},
        {"+09:00", {"--to", "+09:00"}, 0, untouched, "+09:00\t+09:00\t+09:00", nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QByteArray name = QByteArray::number(n++) + ".jpg";
        const QString path = c.offsetTag ? withOffsets(name, c.offsetTag) : sample("Canon_40D.jpg", name);
        const Finished r = cli(QStringList{"zone"} + c.zones + QStringList{path});
        const QString what = c.zones.join(' ');
        EXPECT_EQ(r.status, c.status) << qPrintable(what) << qPrintable(r.err);
        EXPECT_EQ(exifDates(path), c.datesAfter) << qPrintable(what);
        EXPECT_EQ(offsets(path), c.offsetsAfter) << qPrintable(what);
        if (c.note)
            EXPECT_TRUE(r.out.contains(path + c.note)) << qPrintable(what) << qPrintable(r.out);
        else
            EXPECT_FALSE(r.out.contains(path + ": ")) << qPrintable(what) << qPrintable(r.out);
    }
}

// --targets original limits the dates to DateTimeOriginal, but the three offset tags are listed
// all the same. Each line holds path, tag, old value and new value, separated by tabs.
TEST_F(ClockCommandTest, ADryRunListsTheDatesAndOffsetTagsAndWritesNothing)
{
    const QString tagged = withOffsets("tagged.jpg", "+02:00");
    const QByteArray before = testReadFile(tagged);
    const Finished r = cli({"zone", "--dry-run", "--to", "+09:00", "--targets", "original", tagged});
    ASSERT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_EQ(r.out,
              QString("%1\tDateTimeOriginal\t2008:05:30 15:56:01\t2008:05:30 22:56:01\n"
                      "%1\tOffsetTime\t+02:00\t+09:00\n"
                      "%1\tOffsetTimeOriginal\t+02:00\t+09:00\n"
                      "%1\tOffsetTimeDigitized\t+02:00\t+09:00\n")
                  .arg(tagged));
    EXPECT_EQ(testReadFile(tagged), before);
}

// The GPS samples: 2008:10:22 16:28:39 and 16:38:20 by the camera, 2008:10:23
// 14:27:07.24 and 14:36:47.23 UTC by the GPS. Read at +02:00 the clock errors
// are +23:58:28 and +23:58:27, whose median rounds to +23:58:28.
TEST_F(ClockCommandTest, EachCameraMovesByTheMedianErrorOfItsPhotosWithAGpsTime)
{
    const QString first = dir.filePath("first.jpg");
    const QString second = dir.filePath("second.jpg");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_CORPUS_DIR "/jpg/gps/DSCN0010.jpg"), first));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_CORPUS_DIR "/jpg/gps/DSCN0021.jpg"), second));
    for (const QString& path : {first, second})
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString canon = sample("Canon_40D.jpg", "canon.jpg");

    const Finished r = cli({"sync", "--gps", "--zone", "+02:00", "--targets", "original", first, second, canon});
    ASSERT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.contains("NIKON COOLPIX P6000: clock error +23:58:28 (from 2 of its 2 photos)\n"))
        << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains("Canon EOS 40D: clock error unknown (none of its 1 photos has a GPS time and a zone)\n"))
        << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(canon + ": Left alone: no photo of this camera has a GPS time.")) << qPrintable(r.out);
    EXPECT_TRUE(r.out.endsWith("shifted 2 photos (2 dates); 1 photo had nothing to move\n")) << qPrintable(r.out);
    EXPECT_TRUE(exifDates(first).startsWith("2008:10:23 16:27:07\t"));
    EXPECT_TRUE(exifDates(second).startsWith("2008:10:23 16:36:48\t"));
    EXPECT_TRUE(exifDates(canon).startsWith("2008:05:30 15:56:01\t"));

    // Without a zone nor offset tags the clock cannot be read against UTC.
    const Finished unzoned = cli({"sync", "--gps", "--dry-run", first});
    EXPECT_EQ(unzoned.status, 0);
    EXPECT_TRUE(unzoned.out.contains("NIKON COOLPIX P6000: clock error unknown")) << qPrintable(unzoned.out);
}

TEST_F(ClockCommandTest, ArgumentsThatNameNoCorrectionAreRefusedBeforeAnythingIsWritten)
{
    const QString photo = withOffsets("photo.jpg", "+02:00");
    const QByteArray before = testReadFile(photo);
    // Status 2 is for arguments that cannot be used, 1 for a run that fails on the photos. In the
    // last row DateTimeOriginal itself would fit, but DateTime lies two months after it and would
    // pass the end of the year 9999, so neither is written.
    const struct {
        QStringList arguments;
        int status;
        const char* message;
    } cases[] = {
        {{"zone", photo}, 2, "usage: chronoscribe-cli zone"},
        {{"zone", "--to", "Mars/Olympus", photo}, 2, "Mars/Olympus"},
        {{"zone", "--to", "+19:00", photo}, 2, "+19:00"},
        {{"zone", "--from", "+01:00", "--to"}, 2, "--to needs a value"},
        {{"sync", photo}, 2, "usage: chronoscribe-cli sync"},
        {{"sync", "--gps", "--reference", photo, "2008:05:30 17:00:00", photo}, 2, "usage"},
        {{"sync", "--gps", "--camera", photo}, 2, "usage"},
        {{"sync", "--reference", photo, "2008:05:30 25:00:00", photo}, 2, "is no date-time"},
        {{"sync", "--reference", dir.filePath("missing.jpg"), "2008:05:30 17:00:00", photo}, 1, "missing.jpg"},
        {{"sync", "--reference", photo, "9999:12:31 23:00:00", photo}, 1, "nothing was written"},
    };
    for (const auto& c : cases) {
        const Finished r = cli(c.arguments);
        EXPECT_EQ(r.status, c.status) << qPrintable(c.arguments.join(' '));
        EXPECT_TRUE(r.err.contains(c.message)) << qPrintable(c.arguments.join(' ')) << qPrintable(r.err);
        // The rows share one photo, so it is compared after each run to tie a stray write to its
        // arguments.
        EXPECT_EQ(testReadFile(photo), before) << qPrintable(c.arguments.join(' '));
    }
}

// The offset tags are spans of the same save as the dates: a write that fails
// on one of them puts back the dates written before it.
TEST_F(ClockCommandTest, AnOffsetTagThatCannotBeWrittenPutsTheDatesBack)
{
    const QString photo = withOffsets("photo.jpg", "+02:00");
    const QByteArray before = testReadFile(photo);
    QProcessEnvironment environment = testFailingDiskEnvironment(QProcessEnvironment::systemEnvironment());
    environment.insert("CHS_FAIL_PWRITE", "5");
    const Finished r = cli({"zone", "--to", "+09:00", photo}, environment);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("put back")) << qPrintable(r.err);
    EXPECT_EQ(r.out, "shifted 0 photos (0 dates); 1 photo not saved\n");
    EXPECT_EQ(testReadFile(photo), before);
}
}

namespace {
// A photo without offset tags whose XMP dates and IPTC time name one zone
// was in that zone: zone takes it (and says so with -v); twins that name
// different zones leave the photo as it was, and say why.
TEST_F(ClockCommandTest, APhotoWithoutOffsetTagsLeavesTheZoneItsTwinsName)
{
    struct Case {
        QStringList iptc; // what the photo's IPTC time is made
        const char* line;  // what the zone change says of the photo
        bool moves;
    };
    const Case cases[] = {
        {{}, ": zone from its XMP and IPTC dates: +01:00\n", true},
        {{"-IPTC:TimeCreated=15:56:01+02:00"},
         ": Left alone: no OffsetTimeOriginal and no --from, and its XMP and IPTC dates name different zones.\n",
         false},
    };
    for (const Case& c : cases) {
        const QString path = testMomentPhoto(dir.path(), "twins.jpg", false);
        if (!c.iptc.isEmpty())
            testExiftoolOutput(QStringList{"-q", "-overwrite_original"} + c.iptc + QStringList{path});
        const QByteArray before = testReadFile(path);
        const Finished r = cli({"zone", "-v", "--to", "+10:00", path});
        ASSERT_EQ(r.status, 0) << qPrintable(r.err);
        EXPECT_TRUE(r.out.contains(path + c.line)) << qPrintable(r.out);
        if (!c.moves) {
            EXPECT_EQ(testReadFile(path), before);
            continue;
        }
        EXPECT_EQ(testExiftoolOutput({"-T", "-EXIF:DateTimeOriginal", "-EXIF:OffsetTimeOriginal",
                                      "-XMP-exif:DateTimeOriginal", "-IPTC:TimeCreated", path}),
                  "2008:05:31 00:56:01\t+10:00\t2008:05:31 00:56:01.25+10:00\t00:56:01+10:00");
    }
}
} // namespace
