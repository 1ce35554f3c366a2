// Files from real cameras and phones, as the test suites of metadata
// libraries ship them (tests/fixtures/devices/README.source), with ExifTool
// as the oracle: the dates listed are the dates ExifTool reads, and after a
// shift ExifTool reads every date one hour later, while no byte changed but
// those the save planned to write, and those hold what it planned.

#include "TestContainers.h"
#include "TestDatedPhotos.h"
#include "TestProcess.h"

#include "changes/DateValues.h"
#include "formats/ByteSource.h"
#include "formats/Error.h"
#include "formats/ImageFile.h"
#include "pictures/EmbeddedJpegs.h"
#include "saving/DateWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace chronoscribe {
namespace {

struct Device {
    const char* file;
    // A date ExifTool reads that the program leaves as it is, with the
    // reason in a comment.
    const char* leftAlone = nullptr;
};

const Device devices[] = {
    // TIFF-based raws
    {"Canon_EOS_350D.cr2"},
    {"Nikon_D70.nef"}, // DateTimeOriginal in IFD0 too
    {"Canon_EOS_350D.dng"},
    {"Apple_iPhone_12_Pro.dng"},
    {"Panasonic_DMC-LX3.rw2"}, // its JpgFromRaw carries an Exif of its own
    // Phase One's own directory keeps the time in Unix seconds, and some of
    // its raw formats use it as the key their picture data is scrambled
    // with: changed, the picture would no longer decode (ExifTool does not
    // write it either).
    {"Leaf_Credo_40.iiq", "PhaseOne:DateTimeOriginal"},
    // the Exif of an embedded JPEG
    {"Fujifilm_FinePix_S5Pro.raf"},
    // ISO base media files. The time stamp of a CR3's timed metadata (CTMD)
    // lies in a track's samples, a record of its own that no reader takes
    // for the photo's date and ExifTool does not write.
    {"Canon_EOS_M50.cr3", "Doc2:Track4:TimeStamp"},
    {"Canon_EOS_R6.CR3"},
    {"Apple_iPhone_7.heic"},
    {"Apple_iPhone_XR.heic"},
    {"Sony_ILCE-1.HIF"},
    {"Canon_EOS_R5.HIF"},
    {"Google_Pixel_4a.avif"},
    {"Apple_iPhone_XS.avif"},
    {"Pentax_digital_camera.mov"},
    {"Android_phone.mp4"},
    // chunks
    {"Google_Pixel_4a.png"},
    {"Nikon_D5300.webp"},
    {"Canon_PowerShot_S40.webp"},
};

QString devicePath(const char* name)
{
    return QStringLiteral(CHS_FIXTURES_DIR "/devices/") + name;
}

const DateValues oneHour{0, 0, 0, 1, 0, 0};

// What a shift of one hour plans to write into the photo, as the command
// line's shift plans it: each date one hour later, and the twins of the
// dates it lacks moved by the hour on their own.
std::vector<DateSpan> plannedSpans(const QString& path)
{
    const auto photo = ImageFile::fromPath(path);
    if (!photo)
        return {};
    const DateStrings later{shiftedDateTimeString(photo->originalDateTimeOriginalString(), oneHour),
                            shiftedDateTimeString(photo->originalDateTimeDigitizedString(), oneHour),
                            shiftedDateTimeString(photo->originalDateTimeString(), oneHour)};
    TwinMoves moves;
    for (int date = 0; date < Dates::Count; ++date)
        moves.addShift(date, oneHour);
    return DateWriter::spansOfDates(*photo, later, nullptr, moves);
}

TEST(DeviceFiles, DatesListedAsExiftoolReadsThem)
{
    QStringList paths;
    for (const Device& device : devices)
        paths << devicePath(device.file);
    const TestCliRun run = testRunCli(QStringList{"dates"} + paths);
    ASSERT_EQ(run.status, 0) << run.err.constData();
    EXPECT_EQ(run.err, QByteArray());
    QMap<QString, QStringList> lines;
    for (const QByteArray& line : run.out.trimmed().split('\n')) {
        const QStringList fields = QString::fromUtf8(line).split('\t');
        lines[fields.first()] = fields.mid(1);
    }
    ASSERT_EQ(lines.size(), paths.size());
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(lines.value(path), testExiftoolDates(path));
    }
}

TEST(DeviceFiles, ShiftMovesEveryDateOneHourAndNothingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList copies;
    std::vector<QJsonObject> before;
    std::vector<std::vector<DateSpan>> plans;
    for (const Device& device : devices) {
        copies << dir.filePath(device.file);
        ASSERT_TRUE(QFile::copy(devicePath(device.file), copies.last()));
        ASSERT_TRUE(QFile::setPermissions(copies.last(), QFile::ReadOwner | QFile::WriteOwner));
        before.push_back(testShiftedTags(copies.last(), true));
        plans.push_back(plannedSpans(copies.last()));
        if (device.leftAlone) {
            EXPECT_TRUE(before.back().contains(device.leftAlone)) << device.file;
            before.back().remove(device.leftAlone);
        }
    }
    const TestCliRun run = testRunCli(QStringList{"shift", "0:0:0", "1:0:0"} + copies);
    ASSERT_EQ(run.status, 0) << run.err.constData();
    for (size_t i = 0; i < std::size(devices); ++i) {
        const Device& device = devices[i];
        SCOPED_TRACE(device.file);
        const QString& copy = copies[qsizetype(i)];
        QJsonObject after = testShiftedTags(copy, true);
        if (device.leftAlone)
            after.remove(device.leftAlone);
        EXPECT_FALSE(before[i].isEmpty());
        EXPECT_EQ(after.keys(), before[i].keys());
        for (const QString& key : before[i].keys())
            EXPECT_EQ(after.value(key).toString(), testOneHourLater(before[i].value(key).toString()))
                << key.toStdString();

        const QByteArray original = testReadFile(devicePath(device.file));
        QByteArray expected = original;
        for (const DateSpan& span : plans[i])
            expected.replace(qsizetype(span.offset), span.newBytes.size(), span.newBytes);
        const QByteArray written = testReadFile(copy);
        EXPECT_EQ(written.size(), original.size());
        EXPECT_NE(written, original);
        EXPECT_EQ(testDifferingBytes(written, expected), std::vector<qsizetype>());
    }
}

// A raw is shown through the JPEGs it embeds: among them are those that
// ExifTool extracts. A CR3's records pad their JPEG with zeros, which
// ExifTool keeps and the JPEG's length leaves out.
TEST(DeviceFiles, RawsOfferTheJpegsExiftoolExtracts)
{
    const struct {
        const char* file;
        FileKind::Kind kind;
        const char* tag;
    } cases[] = {
        {"Panasonic_DMC-LX3.rw2", FileKind::Rw2, "JpgFromRaw"},
        {"Canon_EOS_R6.CR3", FileKind::Cr3, "PreviewImage"},
        {"Canon_EOS_R6.CR3", FileKind::Cr3, "ThumbnailImage"},
        {"Fujifilm_FinePix_S5Pro.raf", FileKind::Raf, "PreviewImage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.tag);
        const QString path = devicePath(c.file);
        const TestProcessRun exiftool = testRunProcess("exiftool", {"-b", QStringLiteral("-") + c.tag, path});
        ASSERT_TRUE(exiftool.finished);
        const QByteArray theirs = exiftool.out;
        ASSERT_FALSE(theirs.isEmpty());
        Error error;
        auto bytes = ByteSource::fromFile(path, &error);
        ASSERT_TRUE(bytes);
        const QByteArray file = testReadFile(path);
        const auto jpegs = EmbeddedJpegs::in(*bytes, c.kind);
        const bool found = std::any_of(jpegs.begin(), jpegs.end(), [&](const EmbeddedJpegs::Jpeg& jpeg) {
            const QByteArray ours = file.mid(qsizetype(jpeg.span.offset), qsizetype(jpeg.span.length));
            return !ours.isEmpty() && theirs.startsWith(ours)
                && theirs.mid(ours.size()).count('\0') == theirs.size() - ours.size();
        });
        EXPECT_TRUE(found) << jpegs.size();
    }
}

} // namespace
} // namespace chronoscribe
