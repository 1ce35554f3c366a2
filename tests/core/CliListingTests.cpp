// What dates, info and history print for scripts: JSON, read back by Qt's own
// parser (and a name that is not UTF-8 by Python's, as scripts read it), and
// CSV, on small photos of our own and a sample with zones that exiftool adds.

#include "TestClockPhotos.h"
#include "TestDatedPhotos.h"
#include "TestPhotoBuilder.h"
#include "TestQtPrinters.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

using namespace chronoscribe;

namespace {
// What one run left behind. A status of -1 marks a run that did not finish and so cannot pass for
// 0, 1 or 2, the codes the tests expect. The output stays raw bytes, since a path in it need not
// be UTF-8.
struct Finished {
    int status;
    QByteArray out;
    QString err;
};

Finished run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    // This is also false when the program could not be started. Returning early destroys the
    // QProcess, which kills a process that still runs.
    if (!p.waitForFinished(120000))
        return {-1, {}, QStringLiteral("did not finish")};
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

Finished cli(const QStringList& arguments)
{
    return run(QStringLiteral(CHS_CLI_PATH), arguments);
}

// Broken JSON fails the test here but does not stop it: the caller then gets a null document,
// whose array is empty. So a size of 0 means an empty list only together with this check.
QJsonDocument parsed(const QByteArray& json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << qPrintable(error.errorString()) << " at " << error.offset << "\n"
        << json.constData();
    return document;
}

class CliListingTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Writes a photo into the test's folder and returns its path. The digitized date is always
    // left out, and the edited one too when it is empty.
    QString dated(const QString& name, const std::string& original, const std::string& edited = "")
    {
        return testWriteFile(dir.path(), name, testDatedJPEG(original, "", edited));
    }
};

// The Exif dates with the zones of their offset tags, and an XMP twin with its own.
TEST_F(CliListingTest, DatesAsJsonHoldEachDateWithItsSourceAndZone)
{
    const QString zoned = dir.filePath("zoned.jpg");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_CORPUS_DIR "/jpg/Canon_40D.jpg"), zoned));
    // A copy takes over the permissions of its source, so one made from a read-only sample would
    // be read-only too.
    QFile::setPermissions(zoned, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    testExiftoolOutput({"-q", "-overwrite_original", "-OffsetTimeOriginal=+09:00",
                        "-XMP-exif:DateTimeOriginal=2008:05:30 15:56:01+09:00", zoned});
    const QString plain = dated("plain.jpg", "2020:01:02 03:04:05");

    const Finished all = cli({"dates", "--json", "--all", plain, zoned});
    ASSERT_EQ(all.status, 0) << qPrintable(all.err);
    const QJsonArray photos = parsed(all.out).array();
    ASSERT_EQ(photos.size(), 2);
    EXPECT_EQ(photos[0].toObject().value("path").toString(), plain);
    const QJsonArray plainDates = photos[0].toObject().value("dates").toArray();
    ASSERT_EQ(plainDates.size(), 1);
    // The whole object is compared, so a date without an offset must have no "zone" key at all,
    // not an empty one.
    EXPECT_EQ(plainDates[0].toObject(),
              (QJsonObject{{"source", "Exif"}, {"name", "DateTimeOriginal"}, {"text", "2020:01:02 03:04:05"}}));
    const QJsonArray zonedDates = photos[1].toObject().value("dates").toArray();
    const auto find = [&](const QString& source, const QString& name) {
        for (const QJsonValue& date : zonedDates) {
            if (date.toObject().value("source") == source && date.toObject().value("name") == name)
                return date.toObject();
        }
        return QJsonObject();
    };
    EXPECT_EQ(
        find("Exif", "DateTimeOriginal"),
        (QJsonObject{
            {"source", "Exif"}, {"name", "DateTimeOriginal"}, {"text", "2008:05:30 15:56:01"}, {"zone", "+09:00"}}));
    // The offset tag added above belongs to DateTimeOriginal alone, so its zone must not spread to
    // the other Exif dates.
    EXPECT_FALSE(find("Exif", "DateTime").contains("zone"));
    const QJsonObject twin = find("XMP", "exif:DateTimeOriginal");
    // XMP keeps the zone inside its text, and the listing gives it once more under "zone"; an Exif
    // text has none.
    EXPECT_EQ(twin.value("text"), "2008-05-30T15:56:01+09:00") << qPrintable(QJsonDocument(zonedDates).toJson());
    EXPECT_EQ(twin.value("zone"), "+09:00");

    // Without --all only the Exif dates; nothing read is still an array.
    const Finished exif = cli({"dates", "--json", zoned});
    EXPECT_EQ(parsed(exif.out).array()[0].toObject().value("dates").toArray().size(), 3);
    const Finished none = cli({"dates", "--json", dir.filePath("nothing.jpg")});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(parsed(none.out).array().size(), 0);
    // The two formats exclude each other: status 2 is for wrong arguments, 1 for a photo that
    // failed.
    EXPECT_EQ(cli({"dates", "--json", "--csv", plain}).status, 2);
}

// Python reads "\udcXX" as the byte os.fsencode gives back.
TEST_F(CliListingTest, ANameThatIsNotUtf8ComesBackAsItsBytes)
{
    // Named through its folder: an argument reaches the tool through the local encoding.
    ASSERT_TRUE(QDir(dir.path()).mkdir("f"));
    // The byte E9 opens a three-byte sequence in UTF-8, so before a comma it is invalid. The comma
    // and the quotes need CSV quoting, the tab a JSON escape.
    const QByteArray name = "caf\xe9, \"tab\"\t.jpg";
    const QString written = testWriteFile(dir.path(), "placeholder", testDatedJPEG("2020:01:02 03:04:05", "", ""));
    const QByteArray folder = QFile::encodeName(dir.filePath("f"));
    // Renamed with plain bytes, which never pass through a QString.
    ASSERT_EQ(::rename(QFile::encodeName(written).constData(), (folder + '/' + name).constData()), 0);
    const Finished json = cli({"dates", "--json", dir.filePath("f")});
    ASSERT_EQ(json.status, 0) << qPrintable(json.err);
    parsed(json.out);
    const QString script = QStringLiteral(
        "import json, os, sys; sys.stdout.buffer.write(os.fsencode(json.load(sys.stdin)[0]['path']))");
    QProcess python;
    python.start("python3", {"-c", script});
    python.write(json.out);
    // json.load reads to the end of its input, so without this Python would wait until the time
    // limit.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.readAllStandardOutput(), folder + '/' + name) << python.readAllStandardError().constData();

    const Finished csv = cli({"dates", "--csv", dir.filePath("f")});
    // The path is quoted as a whole with its inner quotes doubled, and E9 stands there as the raw
    // byte. The two commas at the end hold the places of the missing dates.
    EXPECT_EQ(csv.out,
              "path,DateTimeOriginal,DateTimeDigitized,DateTime\r\n\"" + folder
                  + "/caf\xe9, \"\"tab\"\"\t.jpg\",2020:01:02 03:04:05,,\r\n");
}

TEST_F(CliListingTest, DatesAsCsvHaveOneRowForEachPhotoOrEachDate)
{
    const QString photo = dated("photo.jpg", "2020:01:02 03:04:05", "2021:01:01 00:00:00");
    const Finished rows = cli({"dates", "--csv", photo});
    EXPECT_EQ(rows.status, 0);
    // The columns are fixed, so the missing digitized date leaves an empty field between two
    // commas.
    EXPECT_EQ(rows.out,
              "path,DateTimeOriginal,DateTimeDigitized,DateTime\r\n" + photo.toUtf8()
                  + ",2020:01:02 03:04:05,,2021:01:01 00:00:00\r\n");
    const Finished all = cli({"dates", "--all", "--csv", photo});
    // With --all a missing date gets no row, so two dates make two rows, each ending in an empty
    // zone.
    EXPECT_EQ(all.out,
              "file,source,name,text,zone\r\n" + photo.toUtf8() + ",Exif,DateTimeOriginal,2020:01:02 03:04:05,\r\n"
                  + photo.toUtf8() + ",Exif,DateTime,2021:01:01 00:00:00,\r\n");
}

TEST_F(CliListingTest, InfoAsJsonHoldsEveryEntryOfTheListingUnderItsGroup)
{
    const QString photo = QStringLiteral(CHS_CORPUS_DIR "/jpg/Canon_40D.jpg");
    const Finished text = cli({"info", photo});
    const Finished json = cli({"info", "--json", photo});
    ASSERT_EQ(json.status, 0) << qPrintable(json.err);
    const QJsonObject listing = parsed(json.out).object();
    EXPECT_EQ(listing.value("path"), photo);
    const QJsonArray entries = listing.value("entries").toArray();
    // Every line of the text listing that is no group header is one entry, in order.
    QStringList lines;
    for (const QByteArray& line : text.out.split('\n')) {
        if (line.contains('\t'))
            lines << QString::fromUtf8(line);
    }
    ASSERT_EQ(entries.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QJsonObject entry = entries[i].toObject();
        EXPECT_TRUE(entry.contains("group"));
        // The text listing writes a line break in a value as a backslash and an n, to keep one
        // entry on one line; JSON holds the real break.
        EXPECT_EQ(entry.value("title").toString() + '\t' + entry.value("value").toString().replace('\n', "\\n"),
                  lines[i]);
    }
}

TEST_F(CliListingTest, HistoryAsJsonHasPlainNumbers)
{
    // The id and the count below need a history that starts empty. Even then the output must be an
    // array, as empty output would fail to parse.
    EXPECT_EQ(parsed(cli({"history", "--json"}).out).array().size(), 0);
    QStringList photos;
    for (int i = 0; i < 3; ++i)
        photos << dated(QStringLiteral("p%1.jpg").arg(i), "2020:01:02 03:04:05");
    // The second of slack allows for a time cut to whole seconds: a save at 05.7 written as 05
    // would otherwise seem to precede a start at 05.6.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    ASSERT_EQ(cli(QStringList{"shift", "-q", "0:0:0", "1:0:0"} + photos).status, 0);
    const QJsonArray saves = parsed(cli({"history", "--json"}).out).array();
    ASSERT_EQ(saves.size(), 1);
    const QJsonObject save = saves[0].toObject();
    EXPECT_EQ(save.value("id"), 1);
    EXPECT_EQ(save.value("photos"), 3);
    // The command is kept without -q and without the photos' paths.
    EXPECT_EQ(save.value("command"), "shift 0:0:0 1:0:0");
    EXPECT_EQ(save.value("finished"), true);
    const QDateTime when = QDateTime::fromString(save.value("when").toString(), Qt::ISODate);
    EXPECT_TRUE(when.isValid() && when >= before && when <= QDateTime::currentDateTimeUtc())
        << qPrintable(save.value("when").toString());
}
} // namespace
