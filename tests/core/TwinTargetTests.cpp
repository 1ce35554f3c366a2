// The twins of a date a photo lacks: they follow the change made to that
// date itself (the set value, or the interval on its own), and only when the
// change targets it; undo, restore and the save take their moves along.
// ExifTool reads the results.

#include "engines/MultiFileEngine.h"
#include "engines/SingleFileEngine.h"
#include "engines/UndoStack.h"
#include "library/PhotoItem.h"
#include "saving/DateWriter.h"
#include "saving/SaveWorker.h"
#include "TestCli.h"
#include "TestDatedPhotos.h"
#include "TestExiftool.h"
#include "TestPhotoBuilder.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {

using Finished = TestProcessText;

Finished run(const QString& program, const QStringList& arguments)
{
    return testRunProcess(program, arguments);
}
// ExifTool's tags of a photo, keyed "Group1:Tag".
constexpr auto exiftoolTags = &testExiftoolEveryTag;

QString tag(const QJsonObject& tags, const char* name)
{
    return tags.value(QLatin1String(name)).toVariant().toString();
}

// A photo without DateTimeDigitized whose XMP and IPTC hold its twins at
// another moment than DateTimeOriginal (and xmp:ModifyDate, the twin of its
// DateTime): the last day of March, so that a
// month's shift of the twins on their own (to 30 April) differs from the
// amount DateTimeOriginal moves by (31 January to 29 February).
QString makePhoto(const QString& dir, const QString& name)
{
    const QString path = testWriteFile(dir, name, testDatedJPEG("2008:01:31 15:00:00", "", "2008:06:01 10:00:00"));
    const Finished made = run("exiftool",
                              {"-q", "-overwrite_original", "-XMP-exif:DateTimeOriginal=2008:01:31 15:00:00",
                               "-XMP-xmp:CreateDate=2008:03:31 12:00:00+02:00", "-IPTC:DigitalCreationDate=2008:03:31",
                               "-IPTC:DigitalCreationTime=12:00:00+02:00", "-XMP-xmp:ModifyDate=2008:06:01 10:00:00",
                               path});
    EXPECT_EQ(made.status, 0) << qPrintable(made.err);
    return path;
}

struct CliCase {
    const char* name;
    QStringList arguments;
    const char* original; // Exif and XMP DateTimeOriginal
    const char* createDate;
    const char* iptcDate;
    const char* iptcTime;
    // A set of the absent date adds it (the photo rewritten, larger); any
    // other change leaves it absent and the photo's length as it was.
    bool addsAbsentDate = false;
};

class TwinTargetCliTest : public ::testing::TestWithParam<CliCase> {
protected:
    QTemporaryDir dir;
};

TEST_P(TwinTargetCliTest, ExiftoolReadsTheTwinsOfTheAbsentDateAsTheChangeOfThatDateSays)
{
    const CliCase& c = GetParam();
    const QString photo = makePhoto(dir.path(), "photo.jpg");
    const QJsonObject before = exiftoolTags(photo);
    const qint64 size = QFileInfo(photo).size();
    const Finished changed = run(CHS_CLI_PATH, c.arguments + QStringList{photo});
    ASSERT_EQ(changed.status, 0) << qPrintable(changed.err);
    const QJsonObject after = exiftoolTags(photo);
    EXPECT_EQ(tag(after, "ExifIFD:DateTimeOriginal"), c.original);
    EXPECT_EQ(tag(after, "XMP-exif:DateTimeOriginal"), c.original);
    EXPECT_EQ(tag(after, "XMP-xmp:CreateDate"), c.createDate);
    EXPECT_EQ(tag(after, "IPTC:DigitalCreationDate"), c.iptcDate);
    EXPECT_EQ(tag(after, "IPTC:DigitalCreationTime"), c.iptcTime);
    if (c.addsAbsentDate) {
        EXPECT_EQ(tag(after, "ExifIFD:CreateDate"), "2024:07:04 10:00:00");
        EXPECT_GT(QFileInfo(photo).size(), size);
    } else {
        EXPECT_FALSE(after.contains("ExifIFD:CreateDate")) << "the absent date stays absent";
        EXPECT_EQ(QFileInfo(photo).size(), size);
    }
    // Nothing else moved: DateTime and its twins are the edit date, which
    // some cases move as well.
    for (const QString& key : before.keys()) {
        if (!key.contains("DateTimeOriginal") && !key.contains("CreateDate") && !key.contains("DigitalCreation")
            && !key.contains("ModifyDate") && !key.contains("IPTCDigest")) {
            EXPECT_EQ(tag(after, qPrintable(key)), tag(before, qPrintable(key))) << qPrintable(key);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, TwinTargetCliTest,
                         ::testing::Values(CliCase{"SetGivesTheAbsentDatesTwinsTheSetValue",
                                                   {"set", "2024:07:04 10:00:00"},
                                                   "2024:07:04 10:00:00",
                                                   "2024:07:04 10:00:00+02:00",
                                                   "2024:07:04",
                                                   "10:00:00+02:00",
                                                   true},
                                           CliCase{"SetOfTheOtherDatesLeavesThem",
                                                   {"set", "--targets", "original,edited", "2024:07:04 10:00:00"},
                                                   "2024:07:04 10:00:00",
                                                   "2008:03:31 12:00:00+02:00",
                                                   "2008:03:31",
                                                   "12:00:00+02:00"},
                                           CliCase{"SetOfTheAbsentDateAloneMovesOnlyItsTwins",
                                                   {"set", "--targets", "digitized", "2024:07:04 10:00:00"},
                                                   "2008:01:31 15:00:00",
                                                   "2024:07:04 10:00:00+02:00",
                                                   "2024:07:04",
                                                   "10:00:00+02:00",
                                                   true},
                                           CliCase{"AShiftMovesThemByTheIntervalOnTheirOwn",
                                                   {"shift", "0:1:0", "0:0:0"},
                                                   "2008:02:29 15:00:00",
                                                   "2008:04:30 12:00:00+02:00",
                                                   "2008:04:30",
                                                   "12:00:00+02:00"},
                                           CliCase{"AShiftOfTheOtherDatesLeavesThem",
                                                   {"shift", "--targets", "original", "0:0:0", "1:0:0"},
                                                   "2008:01:31 16:00:00",
                                                   "2008:03:31 12:00:00+02:00",
                                                   "2008:03:31",
                                                   "12:00:00+02:00"},
                                           CliCase{"AShiftOfTheAbsentDateAloneMovesOnlyItsTwins",
                                                   {"shift", "--backward", "--targets", "digitized", "0:0:0", "1:0:0"},
                                                   "2008:01:31 15:00:00",
                                                   "2008:03:31 11:00:00+02:00",
                                                   "2008:03:31",
                                                   "11:00:00+02:00"}),
                         [](const ::testing::TestParamInfo<CliCase>& info) { return std::string(info.param.name); });

class TwinTargetTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // The new text of xmp:CreateDate a save of the item would write, or
    // "unchanged".
    static QByteArray plannedCreateDate(const ImageFile& photo, const DateStrings& dates, const TwinMoves& moves)
    {
        for (const DateSpan& span : DateWriter::spansOfDates(photo, dates, nullptr, moves)) {
            if (span.oldBytes == "2008-03-31T12:00:00+02:00")
                return span.newBytes;
        }
        return "unchanged";
    }
};

TEST_F(TwinTargetTest, TheWindowsMovesOfAnAbsentDateUndoRestoreAndSaveWithTheDates)
{
    UndoStack undo;
    MultiFileEngine engine(&undo);
    auto item = PhotoItem::fromPath(makePhoto(dir.path(), "photo.jpg"));
    ASSERT_TRUE(item);
    item->setEdit(true);
    engine.setItems({item});
    const ImageFile& photo = *item->imageFile();

    // Only DateTimeOriginal targeted: nothing waits for the twins.
    ASSERT_TRUE(engine.applyToAllFiles(ActionMode::SetTime, {2024, 7, 4, 10, 0, 0}, Dates::targets[0].bit));
    EXPECT_EQ(plannedCreateDate(photo, item->dateStrings(), item->twinMoves()), "unchanged");
    undo.undo();

    // DateTimeDigitized alone, which the photo lacks: a change all the same,
    // set and then shifted.
    ASSERT_TRUE(engine.applyToAllFiles(ActionMode::SetTime, {2024, 7, 4, 10, 0, 0}, Dates::targets[1].bit));
    EXPECT_TRUE(item->isEdited());
    ASSERT_TRUE(engine.applyToAllFiles(ActionMode::Forward, {0, 0, 0, 1, 0, 0}, Dates::AllTargets));
    EXPECT_EQ(plannedCreateDate(photo, item->dateStrings(), item->twinMoves()), "2024-07-04T11:00:00+02:00");
    undo.undo();
    EXPECT_EQ(plannedCreateDate(photo, item->dateStrings(), item->twinMoves()), "2024-07-04T10:00:00+02:00");
    undo.undo();
    EXPECT_FALSE(item->isEdited());
    undo.redo();
    engine.restoreDocuments({item});
    EXPECT_FALSE(item->isEdited());
    undo.undo();
    EXPECT_TRUE(item->isEdited());

    // The save writes them and the photo is no longer edited.
    EXPECT_TRUE(SaveWorker::doSave(engine.itemsToSave(true), DateWriter::Flush::Now).isEmpty());
    EXPECT_FALSE(item->isEdited());
    EXPECT_EQ(tag(exiftoolTags(item->filePath()), "XMP-xmp:CreateDate"), "2024:07:04 10:00:00+02:00");
    EXPECT_EQ(tag(exiftoolTags(item->filePath()), "ExifIFD:DateTimeOriginal"), "2008:01:31 15:00:00");
}

// An export that kept only its XMP has no Exif date at all: it is still a
// photo whose dates a batch changes, and it is counted as shifted.
TEST_F(TwinTargetTest, APhotoWithOnlyXmpDatesIsShiftedAndMarkedForEditing)
{
    const QString path = testWriteFile(dir.path(), "xmp.jpg", testPlainJPEG());
    ASSERT_EQ(run("exiftool",
                  {"-q", "-overwrite_original", "-XMP-exif:DateTimeOriginal=2008:01:31 15:00:00",
                   "-XMP-xmp:CreateDate=2008:01:31 15:00:00", path})
                  .status,
              0);
    auto item = PhotoItem::fromPath(path);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->noDateTimes());
    EXPECT_TRUE(item->hasChangeableDates());
    EXPECT_TRUE(item->isEdit()) << "the Edit mark is on, as for a photo with Exif dates";
    item.reset();

    const qint64 size = QFileInfo(path).size();
    const Finished shifted = run(CHS_CLI_PATH, {"shift", "0:0:0", "1:0:0", path});
    ASSERT_EQ(shifted.status, 0) << qPrintable(shifted.err);
    EXPECT_EQ(shifted.out.trimmed(), "shifted 1 photo (0 dates)");
    const QJsonObject after = exiftoolTags(path);
    EXPECT_EQ(tag(after, "XMP-exif:DateTimeOriginal"), "2008:01:31 16:00:00");
    EXPECT_EQ(tag(after, "XMP-xmp:CreateDate"), "2008:01:31 16:00:00");
    EXPECT_EQ(QFileInfo(path).size(), size);

    // A plain JPEG without any date is still told apart.
    const QString plain = testWriteFile(dir.path(), "plain.jpg", testPlainJPEG());
    const Finished none = run(CHS_CLI_PATH, {"shift", "0:0:0", "1:0:0", plain});
    EXPECT_EQ(none.out.trimmed(), "shifted 0 photos (0 dates); 1 photo holds no dates");
    // It can be checked all the same: a date set for it is added.
    EXPECT_TRUE(PhotoItem::fromPath(plain)->hasChangeableDates());
}

TEST_F(TwinTargetTest, TheOnePhotoWindowShiftsTheTwinsOfAnAbsentDateOnlyWhenItIsTargeted)
{
    auto photo = ImageFile::fromPath(makePhoto(dir.path(), "photo.jpg"));
    ASSERT_TRUE(photo);
    UndoStack undo;
    SingleFileEngine engine(photo, &undo);
    ASSERT_TRUE(engine.changeDateWithYears({0, 0, 0, 1, 0, 0}, true, Dates::targets[0].bit));
    QString reason;
    ASSERT_TRUE(engine.saveFile(&reason)) << qPrintable(reason);
    QJsonObject tags = exiftoolTags(photo->filePath());
    EXPECT_EQ(tag(tags, "ExifIFD:DateTimeOriginal"), "2008:01:31 16:00:00");
    EXPECT_EQ(tag(tags, "XMP-xmp:CreateDate"), "2008:03:31 12:00:00+02:00");
    // The window saves only the dates that changed: DateTime, which the
    // photo has, is not among them, and its twin stays.
    EXPECT_EQ(tag(tags, "XMP-xmp:ModifyDate"), "2008:06:01 10:00:00");

    // The photo lacks the one date targeted, yet the shift is a step.
    ASSERT_TRUE(engine.changeDateWithYears({0, 1, 0, 0, 0, 0}, true, Dates::targets[1].bit));
    EXPECT_TRUE(engine.hasEditedFile());
    undo.undo();
    EXPECT_FALSE(engine.hasEditedFile());
    undo.redo();
    ASSERT_TRUE(engine.saveFile(&reason)) << qPrintable(reason);
    EXPECT_FALSE(engine.hasEditedFile());
    tags = exiftoolTags(photo->filePath());
    EXPECT_EQ(tag(tags, "ExifIFD:DateTimeOriginal"), "2008:01:31 16:00:00");
    EXPECT_EQ(tag(tags, "XMP-xmp:CreateDate"), "2008:04:30 12:00:00+02:00");
    EXPECT_EQ(tag(tags, "IPTC:DigitalCreationDate"), "2008:04:30");
}

} // namespace
