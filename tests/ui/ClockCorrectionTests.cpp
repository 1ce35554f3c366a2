// The clock correction sheets and the selection commands of the multi-photo
// window, on copies of camera samples (exiftool adds offset tags where a
// test needs them and reads back what a save wrote).

#include "UITestSupport.h"

#include "TestExiftool.h"
#include "datetime/SharedFormats.h"
#include "formats/ImageFile.h"
#include "ui/application/MainMenu.h"
#include "ui/clock/ClockDialog.h"
#include "ui/clock/GpsSyncDialog.h"
#include "ui/clock/PhotoTimeZoneDialog.h"
#include "ui/clock/ReferenceSyncDialog.h"
#include "ui/clock/TimeZoneDialog.h"
#include "ui/clock/ZoneComboBox.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"
#include "ui/singlephoto/SinglePhotoWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>

using namespace chronoscribe;

namespace {
using Model = PhotoTableModel;
// exiftool's trimmed output.
constexpr auto exiftool = &testExiftoolOutput;

// The helpers find photos by path and controls by object name, so the tests do not depend on row
// order, which sorting can change. A typical test opens copies of samples, opens a sheet through
// its menu command, reads the sheet's results rows, accepts it, and then checks the dates in the
// window and, in some tests, undo and the saved file.
class ClockCorrectionTest : public UITest {
protected:
    QString sample(const QString& file, const QString& name) { return copyOfSamplePhoto(dir(), file, name); }
    // The menu is updated on each call, so an isEnabled() check that follows reflects the present
    // selection. The pointer to member picks the action, which lets one helper serve different
    // commands.
    QAction* menuItem(MultiPhotoWindow* document, QAction* MenuActions::*command) const
    {
        auto* menu = document->window()->findChild<MainMenu*>();
        menu->update();
        return menu->actions().*command;
    }
    // Returns -1 when no photo has this path. select(), original() and the lookups in the tests
    // use the result as an index straight away, so the path must be one the document opened,
    // spelled as filePath() returns it. The row holds only until the next sort.
    static int rowOf(MultiPhotoWindow* document, const QString& path)
    {
        const auto& items = document->itemDocuments();
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i]->filePath() == path)
                return int(i);
        }
        return -1;
    }
    static void select(MultiPhotoWindow* document, const QString& path)
    {
        document->tableView()->selectRow(rowOf(document, path));
    }
    // The results row of a photo: file name, camera, original, new original, note.
    static QStringList resultOf(ClockDialog* sheet, const QString& path)
    {
        // Rows are matched on the path kept in column 0's UserRole, not on visible text. The
        // indexes follow the order above, so mid(3) is the new original and the note, and [4] is
        // the note alone. A path without a row gives an empty list: mid() and value() tolerate
        // that, while [3] and [4] need the row to exist.
        for (int i = 0; i < control<QTreeWidget>(static_cast<QObject*>(sheet), "results")->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = control<QTreeWidget>(static_cast<QObject*>(sheet), "results")->topLevelItem(i);
            if (row->data(0, Qt::UserRole).toString() != path)
                continue;
            QStringList cells;
            for (int c = 0; c < row->columnCount(); ++c)
                cells << row->text(c);
            return cells;
        }
        return {};
    }
    // EXPECT is used because ASSERT cannot leave a function that returns a value. The result is
    // typed as the base class; callers qobject_cast it to the sheet they expect and assert on
    // that, since the cast gives null for another kind of sheet and for no sheet at all.
    ClockDialog* open(MultiPhotoWindow* document, QAction* MenuActions::*command)
    {
        QAction* item = menuItem(document, command);
        EXPECT_TRUE(item && item->isEnabled());
        if (item)
            item->trigger();
        return document->clockDialog();
    }
    static void accept(ClockDialog* sheet)
    {
        // When OK is disabled, the failure message shows the sheet's own summary. The assertion
        // ends only this helper, so the test goes on and its later checks run against uncorrected
        // dates.
        ASSERT_TRUE(control<QPushButton>(static_cast<QObject*>(sheet), "okButton")->isEnabled())
            << qPrintable(control<QLabel>(static_cast<QObject*>(sheet), "summary")->text());
        control<QPushButton>(static_cast<QObject*>(sheet), "okButton")->click();
    }
    // Reads the date the window holds for the photo, not the file on disk, so an accepted but
    // unsaved correction already shows.
    static QString original(MultiPhotoWindow* document, const QString& path)
    {
        return document->itemDocuments()[size_t(rowOf(document, path))]->dateTimeOriginalString();
    }
};

// Canon_40D: DateTimeOriginal 2008:05:30 15:56:01; Nikon_D70: 2008:03:15 09:52:01.
TEST_F(ClockCorrectionTest, AReferencePhotoMovesTheCheckedPhotosOrThoseOfItsCamera)
{
    const QString ref = sample("Canon_40D.jpg", "a-ref.jpg");
    const QString twin = sample("Canon_40D.jpg", "b-twin.jpg");
    const QString other = sample("Nikon_D70.jpg", "c-other.jpg");
    MultiPhotoWindow* document = openAndWait({ref, twin, other});
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(menuItem(document, &MenuActions::syncWithReference)->isEnabled()) << "no reference selected";
    select(document, ref);
    auto* sheet = qobject_cast<ReferenceSyncDialog*>(open(document, &MenuActions::syncWithReference));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(control<QPushButton>(static_cast<QObject*>(sheet), "okButton")->isEnabled())
        << "the moment as read moves nothing";
    // The interval is the typed moment less the reference's own date: 17:00:00 - 15:56:01 =
    // 1:03:59. The same interval goes onto the Nikon: 09:52:01 + 1:03:59 = 10:56:00.
    typeInto(control<QLineEdit>(static_cast<QObject*>(sheet), "momentField"), "2008:05:30 17:00:00");
    EXPECT_EQ(control<QLabel>(static_cast<QObject*>(sheet), "summary")->text(), "Interval: +1:03:59");
    EXPECT_EQ(resultOf(sheet, ref).mid(1, 3),
              (QStringList{"Canon EOS 40D", "2008:05:30 15:56:01", "2008:05:30 17:00:00"}));
    EXPECT_EQ(resultOf(sheet, other).mid(2, 2), (QStringList{"2008:03:15 09:52:01", "2008:03:15 10:56:00"}));

    // Limiting the change to the reference's camera leaves the Nikon out, and its new date becomes
    // a dash. The twin has the reference's camera and date, so it still lands on 17:00:00.
    control<QCheckBox>(static_cast<QObject*>(sheet), "sameCameraCheck")->setChecked(true);
    EXPECT_EQ(resultOf(sheet, other).mid(3), (QStringList{"-", "Left alone: other camera."}));
    EXPECT_EQ(resultOf(sheet, twin)[3], "2008:05:30 17:00:00");
    // A moment without seconds is not accepted and greys OK out. The full text is typed again
    // because accept() needs OK enabled.
    typeInto(control<QLineEdit>(static_cast<QObject*>(sheet), "momentField"), "2008:05:30 17:00");
    EXPECT_FALSE(control<QPushButton>(static_cast<QObject*>(sheet), "okButton")->isEnabled()) << "no date-time";
    typeInto(control<QLineEdit>(static_cast<QObject*>(sheet), "momentField"), "2008:05:30 17:00:00");
    accept(sheet);

    EXPECT_EQ(original(document, ref), "2008:05:30 17:00:00");
    EXPECT_EQ(original(document, twin), "2008:05:30 17:00:00");
    EXPECT_EQ(original(document, other), "2008:03:15 09:52:01");
    EXPECT_EQ(document->undoStack()->undoText(), "Synchronise with Reference Photo");
    // One undo takes back the whole correction, and with it gone no file counts as edited.
    menuItem(document, &MenuActions::undo)->trigger();
    EXPECT_EQ(original(document, ref), "2008:05:30 15:56:01");
    EXPECT_FALSE(document->hasEditedFile());
}

// OK greyed out says why: the correction works on checked photos only, and
// the reference photo's camera may leave none of them.
TEST_F(ClockCorrectionTest, AReferenceSyncThatMovesNoCheckedPhotoSaysWhy)
{
    const QString ref = sample("Canon_40D.jpg", "a-ref.jpg");
    const QString other = sample("Nikon_D70.jpg", "c-other.jpg");
    MultiPhotoWindow* document = openAndWait({ref, other});
    ASSERT_NE(document, nullptr);
    // Photos open checked, so this leaves the Nikon as the only checked photo. The reference can
    // still be selected and give the interval.
    document->setEditTarget(rowOf(document, ref), false);
    select(document, ref);
    auto* sheet = qobject_cast<ReferenceSyncDialog*>(open(document, &MenuActions::syncWithReference));
    ASSERT_NE(sheet, nullptr);
    const auto* summary = control<QLabel>(static_cast<QObject*>(sheet), "summary");
    // The moment starts at the reference's own date, so the interval is zero before anything is
    // typed.
    EXPECT_EQ(summary->text(), "Interval: +0:00:00\nNo date would change.");
    control<QCheckBox>(static_cast<QObject*>(sheet), "sameCameraCheck")->setChecked(true);
    // A non-zero interval rules out the case above: OK now stays grey because the one checked
    // photo comes from another camera.
    typeInto(control<QLineEdit>(static_cast<QObject*>(sheet), "momentField"), "2008:05:30 17:00:00");
    EXPECT_FALSE(control<QPushButton>(static_cast<QObject*>(sheet), "okButton")->isEnabled());
    EXPECT_TRUE(summary->text().contains("None of the checked photos was taken with the reference photo\u2019s camera"))
        << summary->text().toStdString();
    sheet->reject();
}

// A camera that writes its maker in full is named in full at the column's
// first width.
TEST_F(ClockCorrectionTest, TheCameraColumnShowsALongCameraNameWhole)
{
    MultiPhotoWindow* document = openAndWait({sample("Nikon_D70.jpg", "n.jpg"), sample("Canon_40D.jpg", "c.jpg")});
    ASSERT_NE(document, nullptr);
    PhotoTableView* table = document->tableView();
    // The name is read from the table's own cell, so the width is compared with the text the table
    // shows.
    const QModelIndex cell = table->model()->index(rowOf(document, dir() + "/n.jpg"), PhotoTableModel::Camera);
    const QString name = cell.data().toString();
    ASSERT_TRUE(name.startsWith("NIKON")) << name.toStdString();
    // A cell spends some of its width on margins, so the column must be at least 12 pixels wider
    // than the text itself.
    EXPECT_GE(table->horizontalHeader()->sectionSize(PhotoTableModel::Camera),
              table->fontMetrics().horizontalAdvance(name) + 12)
        << name.toStdString();
}

TEST_F(ClockCorrectionTest, AZoneChangeMovesTheDatesAndSavesTheOffsetTagsWithThem)
{
    const QString tagged = sample("Canon_40D.jpg", "a-tagged.jpg");
    exiftool({"-q", "-overwrite_original", "-OffsetTime=+02:00", "-OffsetTimeOriginal=+02:00",
              "-OffsetTimeDigitized=+02:00", tagged});
    // Taken after the tags are added, so this is the size the save has to keep. The new dates and
    // offsets are as long as the old ones, such as +02:00 and +09:00, and need no extra bytes.
    const qint64 size = QFileInfo(tagged).size();
    const QString plain = sample("Nikon_D70.jpg", "b-plain.jpg");
    // Its XMP dates would name the zone it leaves (-04:00).
    exiftool({"-q", "-overwrite_original", "-XMP:all=", plain});
    MultiPhotoWindow* document = openAndWait({tagged, plain});
    ASSERT_NE(document, nullptr);
    auto* sheet = qobject_cast<TimeZoneDialog*>(open(document, &MenuActions::changeTimeZone));
    ASSERT_NE(sheet, nullptr);
    EXPECT_GE(control<ZoneComboBox>(static_cast<QObject*>(sheet), "toZone")->findText("Asia/Tokyo (+09:00)"), 0)
        << "names show their offset at the photos' date";
    // Berlin is at +02:00 on the Canon's date in May, but at +01:00 on the Nikon's in mid-March;
    // the label matches the Canon's.
    EXPECT_GE(control<ZoneComboBox>(static_cast<QObject*>(sheet), "toZone")->findText("Europe/Berlin (+02:00)"), 0);
    // A name that is no time zone must block OK.
    control<ZoneComboBox>(static_cast<QObject*>(sheet), "toZone")->setZoneText("Mars/Olympus");
    EXPECT_FALSE(control<QPushButton>(static_cast<QObject*>(sheet), "okButton")->isEnabled());
    // The tagged photo brings the zone it leaves: from +02:00 to +09:00 is 7 hours, so 15:56:01
    // becomes 22:56:01. The photo without tags has no such starting point until one is chosen in
    // the other box.
    control<ZoneComboBox>(static_cast<QObject*>(sheet), "toZone")->setZoneText("Asia/Tokyo");
    EXPECT_EQ(resultOf(sheet, tagged).mid(3), (QStringList{"2008:05:30 22:56:01", "Offset tags become +09:00."}));
    // The sheet names its own control where the command line names an option.
    EXPECT_EQ(resultOf(sheet, plain).mid(3),
              (QStringList{"-",
                           "Left alone: no OffsetTimeOriginal, and no zone chosen under \u201CThe camera\u2019s "
                           "clock was set for\u201D."}));
    // A clock set for a zone moves the photo without offset tags too, and
    // gives it the tags, as the command line does.
    control<ZoneComboBox>(static_cast<QObject*>(sheet), "fromZone")->setZoneText("+01:00");
    // From +01:00 to +09:00 is 8 hours, so 09:52:01 becomes 17:52:01.
    EXPECT_EQ(resultOf(sheet, plain).mid(3), (QStringList{"2008:03:15 17:52:01", "Offset tags become +09:00."}));
    // Returns to the first entry, so the +01:00 tried above is not part of what accept() applies.
    control<ZoneComboBox>(static_cast<QObject*>(sheet), "fromZone")->setCurrentIndex(0);
    accept(sheet);

    // Kept for the rest of the test: undo, redo, restore and save below are checked on this same
    // item.
    const auto item = document->itemDocuments()[size_t(rowOf(document, tagged))];
    EXPECT_EQ(item->dateTimeOriginalString(), "2008:05:30 22:56:01");
    // The offset waits on the image file as pending text until a save writes it. A null text means
    // that no offset change is waiting.
    EXPECT_EQ(item->imageFile()->pendingOffsetText(), "+09:00");
    EXPECT_TRUE(item->isEdited());
    menuItem(document, &MenuActions::undo)->trigger();
    EXPECT_TRUE(item->imageFile()->pendingOffsetText().isNull()) << "undo takes the offset text back too";
    EXPECT_FALSE(document->hasEditedFile());
    // Redo brings the change back so that there is something to restore. Restoring is itself a
    // step that can be undone, so the undo after it returns the pending +09:00, which the save
    // below then writes.
    menuItem(document, &MenuActions::redo)->trigger();
    menuItem(document, &MenuActions::restoreAll)->trigger();
    EXPECT_TRUE(item->imageFile()->pendingOffsetText().isNull()) << "restore takes the offset text back too";
    EXPECT_FALSE(document->hasEditedFile());
    menuItem(document, &MenuActions::undo)->trigger();
    EXPECT_EQ(item->imageFile()->pendingOffsetText(), "+09:00");

    // The spy is in place before the save starts so that the signal cannot be missed. The save may
    // still be running when saveFileAll() returns, hence the wait.
    QSignalSpy finished(document, &MultiPhotoWindow::didFinishSaving);
    ASSERT_TRUE(document->saveFileAll({.all = true}));
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    EXPECT_EQ(finished.front().at(1).toInt(), 0);
    // Reads the file itself, independently of the window. With -T exiftool prints the values on
    // one line, separated by tabs, in the order asked for; all three offset tags must name the new
    // zone.
    EXPECT_EQ(
        exiftool({"-T", "-DateTimeOriginal", "-OffsetTime", "-OffsetTimeOriginal", "-OffsetTimeDigitized", tagged}),
        "2008:05:30 22:56:01\t+09:00\t+09:00\t+09:00");
    EXPECT_EQ(QFileInfo(tagged).size(), size);
    EXPECT_FALSE(item->isEdited()) << "the saved offset is what the file now holds";
}

// A movie's header times are UTC by their format: the window's zone change
// leaves them, as the command line's zone does, and moves the photo beside it.
TEST_F(ClockCorrectionTest, AZoneChangeLeavesAMoviesTimesInUtc)
{
    const QString movie = dir() + "/a.mov";
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_FIXTURES_DIR "/containers/a.mov"), movie));
    // QFile::copy carries permissions over, so a read-only fixture would give a read-only copy.
    QFile::setPermissions(movie, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString photo = sample("Nikon_D70.jpg", "b-plain.jpg");
    MultiPhotoWindow* document = openAndWait({movie, photo});
    ASSERT_NE(document, nullptr);
    auto* sheet = qobject_cast<TimeZoneDialog*>(open(document, &MenuActions::changeTimeZone));
    ASSERT_NE(sheet, nullptr);
    control<ZoneComboBox>(static_cast<QObject*>(sheet), "fromZone")->setZoneText("+01:00");
    control<ZoneComboBox>(static_cast<QObject*>(sheet), "toZone")->setZoneText("+10:00");
    // Its header times keep their moment; only its text dates that name a
    // zone come to name the new one.
    EXPECT_EQ(resultOf(sheet, movie).value(3), "2021:07:04 09:30:05");
    // From +01:00 to +10:00 is 9 hours, so the photo goes from 09:52:01 to 18:52:01.
    EXPECT_EQ(resultOf(sheet, photo).value(3), "2008:03:15 18:52:01");
    accept(sheet);
    // After accepting, the window must hold the same dates that the results rows announced.
    EXPECT_EQ(original(document, movie), "2021:07:04 09:30:05");
    EXPECT_EQ(original(document, photo), "2008:03:15 18:52:01");
}

// The GPS samples read at +02:00 give errors of +23:58:28 and +23:58:27; the
// median rounds to +23:58:28. The Canon has no GPS time and is left alone.
TEST_F(ClockCorrectionTest, GpsTimesGiveEachCameraItsClockError)
{
    // The first two photos come from one camera, so they share one clock error. The Canon is the
    // photo without a GPS time.
    const QString first = sample("gps/DSCN0010.jpg", "a-gps.jpg");
    const QString second = sample("gps/DSCN0021.jpg", "b-gps.jpg");
    const QString canon = sample("Canon_40D.jpg", "c-canon.jpg");
    MultiPhotoWindow* document = openAndWait({first, second, canon});
    ASSERT_NE(document, nullptr);
    auto* sheet = qobject_cast<GpsSyncDialog*>(open(document, &MenuActions::syncWithGps));
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(control<QPushButton>(static_cast<QObject*>(sheet), "okButton")->isEnabled())
        << "no offset tags: no clock can be read against UTC";
    // Only the start of the note is compared, so more text may follow it.
    EXPECT_TRUE(resultOf(sheet, first)[4].startsWith(
        "No offset tag, and no zone chosen under \u201CRead the clocks in zone\u201D: its clock error is unknown."))
        << qPrintable(resultOf(sheet, first)[4]);
    // GPS times are in UTC. Reading the camera's clock at +02:00 puts both on one scale, so the
    // error can be worked out without offset tags.
    control<ZoneComboBox>(static_cast<QObject*>(sheet), "zone")->setZoneText("+02:00");
    EXPECT_TRUE(control<QLabel>(static_cast<QObject*>(sheet), "summary")
                    ->text()
                    .contains("NIKON COOLPIX P6000: clock error +23:58:28 (from 2 of its 2 photos)"))
        << qPrintable(control<QLabel>(static_cast<QObject*>(sheet), "summary")->text());
    EXPECT_EQ(resultOf(sheet, canon)[4], "No GPS date and time. Left alone: no photo of this camera has a GPS time.");
    accept(sheet);
    // Both photos move by the camera's one error, +23:58:28, though their own errors differ by a
    // second. Taking it off the results gives 2008:10:22 16:28:39 and 16:38:20, so the 9:41
    // between the two shots is kept.
    EXPECT_EQ(original(document, first), "2008:10:23 16:27:07");
    EXPECT_EQ(original(document, second), "2008:10:23 16:36:48");
    EXPECT_EQ(original(document, canon), "2008:05:30 15:56:01");
}

TEST_F(ClockCorrectionTest, TheSelectionSetsTheEditFlagsAndTheCameraColumnSorts)
{
    const QString canonA = sample("Canon_40D.jpg", "a.jpg");
    const QString nikon = sample("Nikon_D70.jpg", "b.jpg");
    const QString canonC = sample("Canon_40D.jpg", "c.jpg");
    MultiPhotoWindow* document = openAndWait({canonA, nikon, canonC});
    ASSERT_NE(document, nullptr);
    // Finds the photo again on each call, so the flag read is the current one.
    const auto edit = [&](const QString& path) {
        return document->itemDocuments()[size_t(rowOf(document, path))]->isEdit();
    };
    EXPECT_FALSE(menuItem(document, &MenuActions::checkOnlySelected)->isEnabled()) << "nothing selected";
    select(document, canonA);
    // Sets the checks by the selected photo's camera: both Canons stay on and the Nikon goes off.
    menuItem(document, &MenuActions::checkSameCamera)->trigger();
    EXPECT_TRUE(edit(canonA));
    EXPECT_FALSE(edit(nikon));
    EXPECT_TRUE(edit(canonC));
    // With the one row selected, the next command narrows the checks from two Canons to this photo
    // alone.
    select(document, canonA);
    menuItem(document, &MenuActions::checkOnlySelected)->trigger();
    EXPECT_TRUE(edit(canonA));
    EXPECT_FALSE(edit(nikon));
    EXPECT_FALSE(edit(canonC));

    const QModelIndex cell = document->tableView()->model()->index(rowOf(document, nikon), Model::Camera);
    EXPECT_EQ(cell.data().toString(), "NIKON CORPORATION NIKON D70");
    // Ascending order puts Canon before NIKON, so the Nikon comes last. Sorting by the same column
    // again reverses the order and brings it to the front.
    document->sortByColumn(Model::Camera);
    EXPECT_EQ(document->itemDocuments().back()->filePath(), nikon);
    document->sortByColumn(Model::Camera);
    EXPECT_EQ(document->itemDocuments().front()->filePath(), nikon) << "second click: descending";

    // The header's menu hides the column, and the next window keeps it hidden.
    QHeaderView* header = document->tableView()->horizontalHeader();
    EXPECT_FALSE(header->isSectionHidden(Model::Camera));
    QStringList offered;
    // The open menu holds up the emit below until it closes, so code after that line could not act
    // on it. This zero timer is queued first and fires while the menu is open. If there is no
    // popup it returns early, offered stays empty and the check for the Camera entry fails.
    QTimer::singleShot(0, [&offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            offered << action->text();
            if (action->text() == "Camera")
                action->trigger();
        }
        // Triggering an action from code does not close the menu, so it is closed here to let the
        // emit return.
        menu->close();
    });
    emit header->customContextMenuRequested(QPoint(10, 5));
    EXPECT_TRUE(offered.contains("Camera")) << qPrintable(offered.join(", "));
    EXPECT_FALSE(offered.contains("File Name")) << "every window shows the file name";
    EXPECT_TRUE(header->isSectionHidden(Model::Camera));
    // Other files are opened, so this is a second window; it must start with the column hidden
    // although nothing here hides it again.
    MultiPhotoWindow* next = openAndWait({sample("Canon_40D.jpg", "d.jpg"), sample("Nikon_D70.jpg", "e.jpg")});
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->tableView()->horizontalHeader()->isSectionHidden(Model::Camera));
}
}

namespace {
// The one-photo window has its own sheet, and the fixture's open() and accept() take the
// multi-photo types, so the steps are written out here.
TEST_F(ClockCorrectionTest, TheOnePhotoWindowChangesItsZoneAndOffsetTagsAsOneStep)
{
    const QString tagged = sample("Canon_40D.jpg", "tagged.jpg");
    exiftool({"-q", "-overwrite_original", "-OffsetTime=+02:00", "-OffsetTimeOriginal=+02:00",
              "-OffsetTimeDigitized=+02:00", tagged});
    SinglePhotoWindow* document = nullptr;
    // Connected before openFiles() so that the signal cannot be missed, and disconnected once the
    // window is there, because the lambda writes to a local variable of this test.
    const auto connection = QObject::connect(&controller(), &DocumentController::singleFileDocumentDidOpen,
                                             [&document](SinglePhotoWindow* opened) { document = opened; });
    controller().openFiles({tagged}, false);
    ASSERT_TRUE(waitUntil([&] { return document != nullptr; }));
    QObject::disconnect(connection);

    auto* menu = document->window()->findChild<MainMenu*>();
    // Updates the menu by hand, as menuItem() does for the multi-photo window, before the action's
    // state is read.
    menu->update();
    QAction* item = menu->actions().changeTimeZone;
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    PhotoTimeZoneDialog* sheet = document->timeZoneSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(control<QPushButton>(static_cast<QObject*>(sheet), "okButton")->isEnabled())
        << "the photo's own zone moves nothing";
    // New York is at -04:00 on the photo's date. From +02:00 that is 6 hours back, so 15:56:01
    // becomes 09:56:01.
    control<ZoneComboBox>(static_cast<QObject*>(sheet), "toZone")->setZoneText("America/New_York");
    EXPECT_TRUE(control<QLabel>(static_cast<QObject*>(sheet), "result")
                    ->text()
                    .contains("New DateTimeOriginal: 2008:05:30 09:56:01"))
        << qPrintable(control<QLabel>(static_cast<QObject*>(sheet), "result")->text());
    EXPECT_TRUE(control<QLabel>(static_cast<QObject*>(sheet), "result")->text().contains("Offset tags become -04:00."));
    ASSERT_TRUE(control<QPushButton>(static_cast<QObject*>(sheet), "okButton")->isEnabled());
    control<QPushButton>(static_cast<QObject*>(sheet), "okButton")->click();

    // Date and offset text must both have changed in memory; nothing has been saved yet.
    EXPECT_EQ(SharedFormats::stringFromDate(*document->engine().currentDateTimeOriginal()), "2008:05:30 09:56:01");
    EXPECT_EQ(document->engine().imageFile()->pendingOffsetText(), "-04:00");
    EXPECT_TRUE(document->hasEditedFile());
    // One undo has to return the date and the offset text together. Undoing just one of them would
    // pair a local time with the wrong zone.
    document->undoStack()->undo();
    EXPECT_EQ(SharedFormats::stringFromDate(*document->engine().currentDateTimeOriginal()), "2008:05:30 15:56:01");
    EXPECT_TRUE(document->engine().imageFile()->pendingOffsetText().isNull());
    // The change is redone so that the save has something to write. If the save fails, reason puts
    // its explanation into the test output.
    document->undoStack()->redo();
    QString reason;
    ASSERT_TRUE(document->engine().saveFile(&reason)) << qPrintable(reason);
    // Checks the file rather than the engine: the date and all three offset tags must have been
    // written by the same save.
    EXPECT_EQ(
        exiftool({"-T", "-DateTimeOriginal", "-OffsetTime", "-OffsetTimeOriginal", "-OffsetTimeDigitized", tagged}),
        "2008:05:30 09:56:01\t-04:00\t-04:00\t-04:00");
    EXPECT_FALSE(document->hasEditedFile());
}
}
