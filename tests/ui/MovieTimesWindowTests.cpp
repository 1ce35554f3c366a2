// A movie's header times are UTC by their format: the windows show them in
// the user's local time with the zone named, and read a clock typed, set or
// pasted for them as local time, writing its moment in UTC, unless the
// setting MovieTimesAreLocal says the cameras write local time there.
// ExifTool, reading the header as it is, is the oracle of what was written.

#include "SingleFileDocTest.h"
#include "TestExiftool.h"
#include "TestICUDefaults.h"

#include "controls/DatePickerField.h"

#include "datetime/SharedFormats.h"
#include "library/PhotoItem.h"
#include "settings/AppSettings.h"
#include "ui/multiphoto/PhotoTableModel.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>

using namespace chronoscribe;

namespace {
// The tests run in Tokyo, nine hours ahead of UTC and without summer time, so a date shown is the
// date held plus nine hours: 09:30:05 in the header is 18:30:05 in the window.
class MovieTimesWindowTest : public SingleFileDocTest {
protected:
    void SetUp() override
    {
        SingleFileDocTest::SetUp();
        zone.setZone("Asia/Tokyo");
        // The setting is stored and outlives a test, so it is switched off before each one and
        // again afterwards, whatever the test did to it.
        AppSettings().setLocalMovieTimes(false);
    }
    void TearDown() override
    {
        AppSettings().setLocalMovieTimes(false);
        SingleFileDocTest::TearDown();
    }
    QString movie(const QString& name = QStringLiteral("a.mov"))
    {
        const QString path = dir() + QLatin1Char('/') + name;
        EXPECT_TRUE(QFile::copy(QStringLiteral(CHS_FIXTURES_DIR "/containers/a.mov"), path));
        // The copy takes over the fixture's permissions, which may forbid writing, while the tests
        // save into it. QFile::copy does not replace an existing file, so a second movie in one
        // test needs another name.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }
    static QString headerCreateDate(const QString& path)
    {
        // With -s3 ExifTool prints the bare value without the tag's name, and trimming takes off
        // the line end, so the result can be compared as it is.
        return testExiftoolOutput({"-s3", "-QuickTime:CreateDate", path}).trimmed();
    }
    static QString held(SinglePhotoWindow* document, int date)
    {
        // Reads the value the engine holds, before any conversion for display; a date that is
        // absent gives an empty string. Compared with shown(), it tells the stored moment from the
        // local clock.
        const auto& value = document->engine().currentDates()[size_t(date)];
        return value ? SharedFormats::stringFromDate(*value) : QString();
    }
    TestICUDefaults zone;
};

TEST_F(MovieTimesWindowTest, TheTableShowsLocalTimeNamesTheZoneAndTakesATypedClockAsLocal)
{
    const QString path = movie();
    MultiPhotoWindow* document = openAndWait({path});
    ASSERT_NE(document, nullptr);
    auto* model = document->findChild<PhotoTableModel*>();
    ASSERT_NE(model, nullptr);
    const QModelIndex original = model->index(0, PhotoTableModel::DateTimeOriginal);
    EXPECT_EQ(model->data(original, Qt::DisplayRole).toString(), "2021:07:04 18:30:05");
    EXPECT_EQ(model->data(original, Qt::EditRole).toString(), "2021:07:04 18:30:05");
    const QString tip = model->data(original, Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains("Asia/Tokyo (+09:00)")) << qPrintable(tip);
    EXPECT_TRUE(tip.contains("2021:07:04 09:30:05 UTC")) << qPrintable(tip);

    // The typed clock crosses midnight on its way to UTC: 08:00 on the 5th in Tokyo is 23:00 on
    // the 4th, so the day has to change with the hour.
    ASSERT_TRUE(model->setData(original, QStringLiteral("2021:07:05 08:00:00"), Qt::EditRole));
    const auto item = itemAt(document, path);
    EXPECT_EQ(item->dateTimeOriginalString(), "2021:07:04 23:00:00") << "held in UTC";
    EXPECT_EQ(model->data(original, Qt::DisplayRole).toString(), "2021:07:05 08:00:00");
    EXPECT_TRUE(model->data(original, Qt::ToolTipRole).toString().contains("Saved: 2021:07:04 18:30:05"))
        << "what is saved is shown in local time too";

    // The spy is made before the save, because the end of saving is announced by a signal that
    // could otherwise be missed.
    QSignalSpy finished(document, &MultiPhotoWindow::didFinishSaving);
    document->saveFileAll({.all = true});
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(headerCreateDate(path), "2021:07:04 23:00:00");
}

TEST_F(MovieTimesWindowTest, TheMultiPhotoWindowsSetTimeWritesTheMomentInUtc)
{
    const QString path = movie();
    MultiPhotoWindow* document = openAndWait({path});
    ASSERT_NE(document, nullptr);
    // The mode is chosen before the fields are filled, so that the numbers are read as a clock and
    // not as an amount to add.
    chooseActionMode(document->window(), ActionMode::SetTime);
    typeInto(control<QLineEdit>(document, "yearField"), "2021");
    typeInto(control<QLineEdit>(document, "monthField"), "8");
    typeInto(control<QLineEdit>(document, "dayField"), "1");
    typeInto(control<QLineEdit>(document, "hourField"), "12");
    typeInto(control<QLineEdit>(document, "minuteField"), "0");
    typeInto(control<QLineEdit>(document, "secondField"), "0");
    QTest::mouseClick(control<QPushButton>(document, "applyButton"), Qt::LeftButton);
    // Noon in Tokyo less nine hours is 03:00 UTC on the same day. The photo holds this after
    // Apply, before anything is saved.
    EXPECT_EQ(itemAt(document, path)->dateTimeOriginalString(), "2021:08:01 03:00:00");
}

TEST_F(MovieTimesWindowTest, TheOnePhotoWindowShowsLocalTimeAndWritesWhatIsTypedInUtc)
{
    const QString path = movie();
    SinglePhotoWindow* document = openSingle(path);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(shown(document->picker(Dates::Original)), "2021-07-04 18:30:05");
    // The edited date follows the same rule: 03:04:05 in UTC is 12:04:05 in Tokyo.
    EXPECT_EQ(shown(document->picker(Dates::Edited)), "2022-01-02 12:04:05");
    auto* note = control<QLabel>(document, "zoneText");
    EXPECT_TRUE(note->isVisibleTo(document->window()));
    EXPECT_TRUE(note->text().contains("Asia/Tokyo (+09:00)")) << qPrintable(note->text());
    EXPECT_TRUE(document->picker(Dates::Edited)->toolTip().contains("2022:01:02 03:04:05 UTC"))
        << qPrintable(document->picker(Dates::Edited)->toolTip());

    // A change of zone keeps the moment of a date in UTC, while the movie's
    // text dates that name a zone come to name the new one: the sheet opens,
    // and the engine never moves a date held in UTC.
    menuAction(document, &MenuActions::changeTimeZone)->trigger();
    ASSERT_NE(document->timeZoneSheet(), nullptr);
    // The sheet is dismissed without a change and the engine is called directly instead, with nine
    // hours for every target. The two header dates must come out as they went in.
    document->timeZoneSheet()->reject();
    document->engine().changeZone(DateValues{0, 0, 0, 9, 0, 0}, QString(), Dates::AllTargets);
    EXPECT_EQ(held(document, Dates::Original), "2021:07:04 09:30:05");
    EXPECT_EQ(held(document, Dates::Edited), "2022:01:02 03:04:05");
    // Undoes the zone change, so that the steps below start again from the dates of the file.
    document->restore();

    DatePickerField* hour = document->picker(Dates::Original)->hourField();
    hour->setFocus();
    // One hour down moves both sides alike: 18 to 17 on the screen and 09 to 08 in the value held.
    QTest::keyClick(hour, Qt::Key_Down);
    EXPECT_EQ(shown(document->picker(Dates::Original)), "2021-07-04 17:30:05");
    EXPECT_EQ(held(document, Dates::Original), "2021:07:04 08:30:05");

    // A pasted clock is local time as well, and Copy gives what is shown.
    QApplication::clipboard()->setText("2021:08:01 12:00:00");
    menuAction(document, &MenuActions::paste)->trigger();
    // The pasted noon is turned into 03:00 UTC, and one paste sets both the original and the
    // edited date.
    EXPECT_EQ(held(document, Dates::Original), "2021:08:01 03:00:00");
    EXPECT_EQ(held(document, Dates::Edited), "2021:08:01 03:00:00");
    menuAction(document, &MenuActions::copy)->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().contains("2021:08:01 12:00:00"))
        << qPrintable(QApplication::clipboard()->text());

    ASSERT_TRUE(document->saveFileAll({}));
    EXPECT_EQ(headerCreateDate(path), "2021:08:01 03:00:00");
    EXPECT_EQ(shown(document->picker(Dates::Original)), "2021-08-01 12:00:00");
}

TEST_F(MovieTimesWindowTest, WithMovieTimesAreLocalTheWindowsShowAndTakeTheHeaderAsItIs)
{
    // Set before the window opens, so that the movie's dates are read under it from the start.
    AppSettings().setLocalMovieTimes(true);
    const QString path = movie();
    SinglePhotoWindow* single = openSingle(path);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(shown(single->picker(Dates::Original)), "2021-07-04 09:30:05");
    EXPECT_FALSE(control<QLabel>(single, "zoneText")->isVisibleTo(single->window()));
    DatePickerField* hour = single->picker(Dates::Original)->hourField();
    hour->setFocus();
    QTest::keyClick(hour, Qt::Key_Down);
    // Without conversion the value held equals the value shown, 09 less one hour being 08.
    EXPECT_EQ(held(single, Dates::Original), "2021:07:04 08:30:05");

    const QString other = movie(QStringLiteral("b.mov"));
    MultiPhotoWindow* document = openAndWait({other});
    ASSERT_NE(document, nullptr);
    auto* model = document->findChild<PhotoTableModel*>();
    ASSERT_NE(model, nullptr);
    const QModelIndex original = model->index(0, PhotoTableModel::DateTimeOriginal);
    EXPECT_EQ(model->data(original, Qt::DisplayRole).toString(), "2021:07:04 09:30:05");
    EXPECT_FALSE(model->data(original, Qt::ToolTipRole).toString().contains("UTC"));
    ASSERT_TRUE(model->setData(original, QStringLiteral("2021:07:05 08:00:00"), Qt::EditRole));
    // The typed clock is kept digit for digit. With the setting off, the same entry is held as
    // 23:00 of the day before.
    EXPECT_EQ(itemAt(document, other)->dateTimeOriginalString(), "2021:07:05 08:00:00");
}
} // namespace
