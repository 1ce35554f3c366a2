// A movie's header times are UTC by their format: chronoscribe-cli sets
// them from a local time, leaves them through a zone change and lists them
// under their headers, whatever the system's zone; ExifTool with
// -api QuickTimeUTC is the oracle of the moment they name.

#include "TestCli.h"
#include "TestDatedPhotos.h"
#include "TestExiftool.h"
#include "TestQtPrinters.h"

#include <QDateTime>
#include <QTimeZone>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
using Finished = TestProcessText;

TestProcessOptions inZone(const QString& zone)
{
    TestProcessOptions options;
    options.environment.insert("TZ", zone);
    return options;
}

class MovieMomentTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString movie()
    {
        const QString path = dir.filePath("a.mov");
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(CHS_FIXTURES_DIR "/containers/a.mov", path));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }

    // The header times as ExifTool reads them in UTC, and in local time.
    static QString headerTimes(const QString& path, const QStringList& api = {})
    {
        return testExiftoolOutput(api + QStringList{"-T", "-QuickTime:CreateDate", "-Track1:TrackCreateDate",
                                                    "-Track1:MediaCreateDate", path});
    }
};

TEST_F(MovieMomentTest, ASetTimeIsLocalAndTheHeadersGetItsMomentInUtc)
{
    struct Case {
        const char* zone;
        QStringList option;
        const char* utc;
    };
    const Case cases[] = {
        {"Asia/Tokyo", {}, "2020:01:01 06:02:00"},
        {"America/New_York", {}, "2020:01:01 20:02:00"},
        {"Asia/Tokyo", {"--zone", "-05:00"}, "2020:01:01 20:02:00"},
        {"UTC", {"--zone", "Europe/Berlin"}, "2020:01:01 14:02:00"},
    };
    for (const Case& c : cases) {
        const QString path = movie();
        const Finished r =
            testRunCli(QStringList{"set"} + c.option + QStringList{"2020:01:01 15:02:00", path}, inZone(c.zone));
        ASSERT_EQ(r.status, 0) << qPrintable(r.err);
        EXPECT_EQ(headerTimes(path), QString("%1\t%1\t%1").arg(c.utc)) << c.zone;
        // Read back in the zone it was typed in, the moment is the one typed.
        if (c.option.isEmpty()) {
            TestProcessOptions local = inZone(c.zone);
            const Finished read =
                testRunProcess("exiftool", {"-api", "QuickTimeUTC", "-s3", "-QuickTime:CreateDate", path}, local);
            EXPECT_TRUE(read.out.startsWith("2020:01:01 15:02:00")) << c.zone << ": " << qPrintable(read.out);
        }
    }
}

TEST_F(MovieMomentTest, AVerboseSetNamesTheZoneItReadsTheDateTimeIn)
{
    const QString path = movie();
    const Finished system = testRunCli({"set", "-v", "2020:01:01 15:02:00", path}, inZone("Asia/Tokyo"));
    EXPECT_TRUE(system.out.startsWith("dates in UTC: 2020:01:01 15:02:00 in Asia/Tokyo\n")) << qPrintable(system.out);
    const Finished given =
        testRunCli({"set", "-v", "--zone", "-05:00", "2020:01:01 15:02:00", path}, inZone("Asia/Tokyo"));
    EXPECT_TRUE(given.out.startsWith("dates in UTC: 2020:01:01 15:02:00 in -05:00\n")) << qPrintable(given.out);
    // A CR3's header times follow its Exif clock, in its offset tag's zone.
    const QString cr3 = dir.filePath("canon.cr3");
    ASSERT_TRUE(QFile::copy(CHS_FIXTURES_DIR "/devices/Canon_EOS_M50.cr3", cr3));
    const Finished raw = testRunCli({"set", "-v", "--dry-run", "2020:01:01 15:02:00", cr3}, inZone("Asia/Tokyo"));
    EXPECT_TRUE(raw.out.contains(cr3 + ": dates in UTC: 2020:01:01 15:02:00 in +00:00\n")) << qPrintable(raw.out);
}

TEST_F(MovieMomentTest, AZoneChangeKeepsTheMomentOfUtcTimes)
{
    // Without text dates that name a zone there is nothing to write.
    const QString path = movie();
    testExiftoolOutput({"-q", "-overwrite_original", "-Keys:CreationDate=", "-UserData:ContentCreateDate=", path});
    const QByteArray before = testReadFile(path);
    for (const char* zone : {"Asia/Tokyo", "America/New_York"}) {
        const Finished r = testRunCli({"zone", "--from", "+01:00", "--to", "+10:00", path}, inZone(zone));
        ASSERT_EQ(r.status, 0) << qPrintable(r.err);
        EXPECT_EQ(r.out, path + ": Left alone: its times are UTC and name the same moment in any zone.\n"
                             "shifted 0 photos (0 dates); 1 photo had nothing to move\n");
        EXPECT_EQ(testReadFile(path), before);
    }
}

// A movie's text dates (udta's ©day and date, Apple's creation date key)
// follow every command in their own form and length, as ExifTool reads
// them: a shift and a set move their moment with the header's, a zone
// change makes those that name a zone name the new one at the moment they
// name (the headers' own moment kept in UTC, or moved as local clocks).
TEST_F(MovieMomentTest, TheTextDatesOfAMovieFollowInTheirOwnForm)
{
    struct Case {
        QStringList arguments;
        const char* header; // the movie header's creation time, in UTC
        const char* keys, *day, *date;
    };
    // Before: the header 2021:07:04 09:30:05 UTC; keys and date name the same
    // moment in +02:00, ©day (as a.mov has it) the header's clock in +02:00.
    const Case cases[] = {
        {{"shift", "0:0:0", "1:0:0"}, "2021:07:04 10:30:05", "2021:07:04 12:30:05+02:00", "2021:07:04 10:30:05+02:00",
         "2021:07:04 12:30:05+02:00"},
        {{"set", "--zone", "+02:00", "2021:07:05 08:00:00"}, "2021:07:05 06:00:00", "2021:07:05 08:00:00+02:00",
         "2021:07:05 06:00:00+02:00", "2021:07:05 08:00:00+02:00"},
        {{"zone", "--to", "+10:00"}, "2021:07:04 09:30:05", "2021:07:04 19:30:05+10:00", "2021:07:04 17:30:05+10:00",
         "2021:07:04 19:30:05+10:00"},
        {{"zone", "--to", "-05:30"}, "2021:07:04 09:30:05", "2021:07:04 04:00:05-05:30", "2021:07:04 02:00:05-05:30",
         "2021:07:04 04:00:05-05:30"},
        // The header in local time, +02:00 by the command: the texts that name
        // its clock's moment or its clock itself all come to name 17:30:05+10:00.
        {{"zone", "--local-movie-times", "--from", "+02:00", "--to", "+10:00"}, "2021:07:04 17:30:05",
         "2021:07:04 17:30:05+10:00", "2021:07:04 17:30:05+10:00", "2021:07:04 17:30:05+10:00"},
    };
    for (const Case& c : cases) {
        const QString path = movie();
        testExiftoolOutput({"-q", "-overwrite_original", "-UserData:DateTimeOriginal=2021:07:04 11:30:05+02:00", path});
        const QByteArray before = testReadFile(path);
        const Finished r = testRunCli(c.arguments + QStringList{path}, inZone("Asia/Tokyo"));
        ASSERT_EQ(r.status, 0) << qPrintable(r.err);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(testReadFile(path).size(), before.size());
        const QString read = testExiftoolOutput({"-T", "-QuickTime:CreateDate", "-Keys:CreationDate",
                                                 "-UserData:ContentCreateDate", "-UserData:DateTimeOriginal", path});
        EXPECT_EQ(read, QString("%1\t%2\t%3\t%4").arg(c.header, c.keys, c.day, c.date))
            << qPrintable(c.arguments.join(' '));
        // The journal put every text back, byte for byte.
        ASSERT_EQ(testRunCli({"undo"}).status, 0);
        EXPECT_EQ(testReadFile(path), before) << qPrintable(c.arguments.join(' '));
    }
}

// A local clock text beside a UTC header (a.mov's xmp:CreateDate, no
// offset) moves by the difference of the zones as a photo's does, from the
// zone the movie's own text dates name: read in its zone, it names the
// moment it named before.
TEST_F(MovieMomentTest, ALocalTextBesideAUtcHeaderMovesByTheZoneDifference)
{
    struct Case {
        const char* to;
        int toSeconds;
        const char* xmp; // xmp:CreateDate after, 2021:07:04 09:30:05 in +02:00 before
    };
    const Case cases[] = {{"+10:00", 36000, "2021:07:04 17:30:05"}, {"-05:30", -19800, "2021:07:04 02:00:05"}};
    for (const Case& c : cases) {
        const QString path = movie();
        testExiftoolOutput({"-q", "-overwrite_original", "-UserData:DateTimeOriginal=2021:07:04 11:30:05+02:00", path});
        const Finished r = testRunCli({"zone", "--to", c.to, path}, inZone("Asia/Tokyo"));
        ASSERT_EQ(r.status, 0) << qPrintable(r.err);
        EXPECT_EQ(testExiftoolOutput({"-T", "-QuickTime:CreateDate", "-XMP-xmp:CreateDate", path}),
                  QString("2021:07:04 09:30:05\t%1").arg(c.xmp))
            << c.to;
        const QDateTime before = QDateTime::fromString("2021-07-04T09:30:05+02:00", Qt::ISODate);
        QDateTime after = QDateTime::fromString(c.xmp, "yyyy:MM:dd HH:mm:ss");
        after.setTimeZone(QTimeZone(c.toSeconds));
        EXPECT_EQ(after, before) << c.to;
    }
}

TEST_F(MovieMomentTest, TheTextDatesOfAMovieAreListedWithTheirZones)
{
    const QString path = movie();
    testExiftoolOutput({"-q", "-overwrite_original", "-UserData:DateTimeOriginal=2021:07:04 11:30:05+02:00", path});
    const Finished text = testRunCli({"dates", "--all", path});
    ASSERT_EQ(text.status, 0) << qPrintable(text.err);
    for (const QString row : {"\tMovie keys\tcom.apple.quicktime.creationdate\t2021-07-04T11:30:05+0200\n",
                              "\tMovie user data\t\u00A9day\t2021-07-04T09:30:05+0200\n",
                              "\tMovie user data\tdate\t2021-07-04T11:30:05+0200\n"})
        EXPECT_TRUE(text.out.contains(row)) << qPrintable(row) << qPrintable(text.out);
    const Finished json = testRunCli({"dates", "--all", "--json", path});
    ASSERT_EQ(json.status, 0) << qPrintable(json.err);
    EXPECT_TRUE(json.out.contains("{\"source\": \"Movie user data\", \"name\": \"date\", \"text\": "
                                  "\"2021-07-04T11:30:05+0200\", \"zone\": \"+0200\"}"))
        << qPrintable(json.out);
}

TEST_F(MovieMomentTest, EveryHeaderTimeIsListedUnderItsHeaderInUtc)
{
    const QString path = movie();
    const Finished r = testRunCli({"dates", "--all", "--csv", path});
    ASSERT_EQ(r.status, 0) << qPrintable(r.err);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    for (const char* row : {"Movie header,CreateDate,2021:07:04 09:30:05,Z", "Movie header,ModifyDate,2022:01:02 03:04:05,Z",
                            "Movie track,CreateDate,2021:07:04 09:30:05,Z", "Movie track,ModifyDate,2022:01:02 03:04:06,Z",
                            "Movie media,CreateDate,2021:07:04 09:30:05,Z",
                            "Movie media,ModifyDate,2022:01:02 03:04:07,Z"})
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.trimmed().endsWith(row); }))
            << row << "\n"
            << qPrintable(r.out);
    EXPECT_FALSE(r.out.contains("Exif")) << qPrintable(r.out);
}
} // namespace

namespace {
// A camera that writes its local clock into the headers: with the option,
// or the setting, set writes the typed clock and zone moves it.
TEST_F(MovieMomentTest, LocalMovieTimesAreSetAndMovedAsLocalClocks)
{
    const QString path = movie();
    const Finished set =
        testRunCli({"set", "--local-movie-times", "2020:01:01 15:02:00", path}, inZone("Asia/Tokyo"));
    ASSERT_EQ(set.status, 0) << qPrintable(set.err);
    EXPECT_EQ(headerTimes(path), "2020:01:01 15:02:00\t2020:01:01 15:02:00\t2020:01:01 15:02:00");

    // The setting, in the settings file of a home of the test's own.
    QTemporaryDir home;
    const QString settings = home.filePath("config/Chronoscribe/Chronoscribe.conf");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).path()));
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nMovieTimesAreLocal=true\n");
    file.close();
    TestProcessOptions options = inZone("Asia/Tokyo");
    options.environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    const Finished zone = testRunCli({"zone", "--from", "+01:00", "--to", "+10:00", path}, options);
    ASSERT_EQ(zone.status, 0) << qPrintable(zone.err);
    EXPECT_EQ(headerTimes(path), "2020:01:02 00:02:00\t2020:01:02 00:02:00\t2020:01:02 00:02:00");
}
} // namespace

namespace {
// Apple's creation date names its zone: a header that reads its clock, not
// its moment, was written in local time, and is treated so without the switch.
TEST_F(MovieMomentTest, AMoviesOwnZonedDateTellsALocalHeaderClock)
{
    const QString path = movie();
    testExiftoolOutput({"-q", "-overwrite_original", "-Keys:CreationDate=2021:07:04 09:30:05+02:00", path});
    const Finished listed = testRunCli({"dates", "--all", "--csv", path});
    EXPECT_TRUE(listed.out.contains(",Movie header,CreateDate,2021:07:04 09:30:05,\r\n")
                || listed.out.contains(",Movie header,CreateDate,2021:07:04 09:30:05,\n"))
        << qPrintable(listed.out);
    const Finished r = testRunCli({"zone", "--from", "+02:00", "--to", "+10:00", path}, inZone("UTC"));
    ASSERT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_EQ(headerTimes(path), "2021:07:04 17:30:05\t2021:07:04 17:30:05\t2021:07:04 17:30:05");
}
} // namespace
