// The one-photo window's saves: only the changed date spans are written, a
// failed write or flush says what happened and keeps the edits, and Saved
// Changes undoes a save.

#include "SingleFileDocTest.h"

#include "controls/DatePickerField.h"
#include "datetime/SharedFormats.h"
#include "disk/DiskCalls.h"
#include "formats/ImageFile.h"
#include "journal/JournalPlan.h"
#include "journal/SaveJournal.h"
#include "saving/SaveExecution.h"
#include "TestExiftool.h"
#include "TestProcess.h"
#include "ui/application/SavedChangesDialog.h"
#include "ui/singlephoto/IntervalDialog.h"
#include "ui/singlephoto/SinglePhotoWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

using namespace chronoscribe;

namespace {
// The spans where two byte strings of one length differ: (first, last) pairs.
std::vector<std::pair<int, int>> differingSpans(const QByteArray& a, const QByteArray& b)
{
    std::vector<std::pair<int, int>> spans;
    // Both ends of a span are inclusive, and neighbouring differences join: bytes 10, 11 and 13
    // give (10, 11) and (13, 13). The loop runs over a's length, so b must not be shorter; the
    // caller checks that the sizes match first.
    for (int i = 0; i < a.size(); ++i) {
        if (a[i] == b[i])
            continue;
        if (!spans.empty() && spans.back().second >= i - 1)
            spans.back().second = i;
        else
            spans.emplace_back(i, i);
    }
    return spans;
}
}

// Types a new year into the picker, triggers the Save action and compares the file's bytes from
// before and after. The digitized and edited dates stay as they were, so the one differing span
// has to lie in the original date.
TEST_F(SingleFileDocTest, SaveWritesOnlyTheChangedDateSpansAndEndsTheUndoSteps)
{
    const QString path = writeTestPhoto(dir(), "s.jpg", "2020:05:06 07:08:09", "2020:05:06 07:08:09",
                                        "2021:01:01 00:00:00");
    const QByteArray before = bytesOf(path);
    SinglePhotoWindow* document = openSingle(path);
    ASSERT_NE(document, nullptr);
    // Set up before the save, because a spy counts just the signals sent after it was made.
    QSignalSpy saved(&controller(), &DocumentController::photoSaved);
    DatePickerField* year = document->picker(Dates::Original)->yearField();
    year->setFocus();
    // With the old year selected, the typed digits replace it instead of being added to it.
    year->selectAll();
    QTest::keyClicks(year, "1999");
    ASSERT_EQ(shown(document->picker(Dates::Original)), QStringLiteral("1999-05-06 07:08:09"));

    menuAction(document, &MenuActions::save)->trigger();
    const QByteArray after = bytesOf(path);
    ASSERT_EQ(before.size(), after.size());
    const auto spans = differingSpans(before, after);
    ASSERT_EQ(spans.size(), 1u);
    // The ends are inclusive, so four digits make a difference of 3. From 2020 to 1999 each of the
    // four digits changes, which keeps them in one span.
    EXPECT_LE(spans.front().second - spans.front().first, 3) << "only the year's digits differ";
    EXPECT_EQ(ImageFile::fromPath(path)->originalDateTimeOriginalString(), QStringLiteral("1999:05:06 07:08:09"));
    EXPECT_EQ(document->imageFile()->originalDateTimeOriginalString(), QStringLiteral("1999:05:06 07:08:09"));
    EXPECT_FALSE(document->hasEditedFile());
    EXPECT_FALSE(document->window()->isWindowModified());
    EXPECT_FALSE(document->undoStack()->canUndo());
    EXPECT_FALSE(menuAction(document, &MenuActions::save)->isEnabled());
    EXPECT_EQ(saved.count(), 1);
}

// A scan without dates gets the one typed: the save adds it to the photo
// (rewritten whole), ExifTool reads it back, the window then holds it, and
// Saved Changes' undo gives the scan back byte for byte.
TEST_F(SingleFileDocTest, ADateTypedForAPhotoWithoutDatesIsAddedBySaving)
{
    const QString path = dir() + QStringLiteral("/scan.jpg");
    // An image painted and written by Qt carries no Exif dates, which is the starting point this
    // test needs.
    QImage scan(32, 16, QImage::Format_RGB32);
    scan.fill(qRgb(200, 180, 150));
    ASSERT_TRUE(scan.save(path, "JPEG", 90));
    const QByteArray before = bytesOf(path);
    SinglePhotoWindow* document = openSingle(path);
    ASSERT_NE(document, nullptr);
    DatePickerField* year = document->picker(Dates::Original)->yearField();
    year->setFocus();
    year->selectAll();
    QTest::keyClicks(year, "1987");
    EXPECT_TRUE(document->hasEditedFile());
    EXPECT_TRUE(menuAction(document, &MenuActions::save)->isEnabled());
    // Just the year was typed; the other fields hold what the picker filled in. The expected date
    // is therefore read from the picker and not spelled out here.
    const QString typed = shown(document->picker(Dates::Original));
    {
        // No alert: the save goes through.
        ModalAnswer answer(QStringLiteral("OK"), 500);
        menuAction(document, &MenuActions::save)->trigger();
        EXPECT_FALSE(answer.answered()) << qPrintable(answer.text()) << qPrintable(answer.informativeText());
    }

    // The picker writes 1987-05-06 where Exif writes 1987:05:06; the time part has colons already.
    const QString expected = QString(typed).replace('-', ':');
    EXPECT_EQ(ImageFile::fromPath(path)->originalDateTimeOriginalString(), expected);
    // With -T ExifTool prints the values on one line with tabs between them and a dash for a
    // missing tag. The dash here shows that the save added the original date and no digitized one.
    EXPECT_EQ(testExiftoolOutput({"-T", "-EXIF:DateTimeOriginal", "-EXIF:CreateDate", path}).trimmed(),
              expected + "\t-");
    EXPECT_EQ(document->imageFile()->originalDateTimeOriginalString(), expected);
    EXPECT_FALSE(document->hasEditedFile());
    EXPECT_FALSE(document->window()->isWindowModified());

    SaveJournal journal = SaveJournal::standard();
    const auto latest = journal.latest();
    ASSERT_TRUE(latest);
    // Undoes the save without the dialog: the newest journal entry gives the id, its record gives
    // the plan, and applyPlan carries that out on the photo. The byte comparison below needs the
    // whole file back, since this save rewrote it and did not just change digits in place.
    const JournalPlan plan = JournalPlan::make(journal.record(latest->id).value(), JournalPlan::Goal::Undo);
    const auto undone = SaveExecution::applyPlan(journal, plan, QStringLiteral("undo"));
    EXPECT_TRUE(undone.result.failures.empty());
    EXPECT_TRUE(bytesOf(path) == before);
}

// A raw's digitized date that only its sidecar holds is shown as its date;
// a date typed over it is written into the sidecar by its twin, the raw
// itself untouched.
TEST_F(SingleFileDocTest, ARawsSidecarDateIsShownAndATypedDateGoesToTheSidecar)
{
    const QString raw = dir() + QStringLiteral("/d70.nef");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_FIXTURES_DIR "/devices/Nikon_D70.nef"), raw));
    // QFile::copy takes the fixture's permissions along, so a write-protected fixture would give a
    // copy that ExifTool could not change.
    QFile::setPermissions(raw, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Removes the raw's own digitized and edited dates, so the digitized date shown later can come
    // from nowhere but the sidecar. With -overwrite_original ExifTool leaves no backup file beside
    // the raw.
    testExiftoolOutput({"-m", "-q", "-overwrite_original", "-CreateDate=", "-ModifyDate=", raw});
    const QString sidecar = raw + QStringLiteral(".xmp");
    {
        QFile file(sidecar);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                   "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
                   "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:CreateDate=\"2010-03-04T05:06:07\"/>"
                   "</rdf:RDF></x:xmpmeta>");
    }
    // Read after ExifTool's change, so the comparison at the end covers what the application does
    // and not this preparation.
    const QByteArray rawBefore = bytesOf(raw);
    SinglePhotoWindow* document = openSingle(raw);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(shown(document->picker(Dates::Digitized)).replace('-', ':'), "2010:03:04 05:06:07");
    EXPECT_FALSE(document->hasEditedFile());
    // The date is shown without an edit being pending, and the engine still knows that it came
    // from the sidecar and not from the raw.
    EXPECT_TRUE(document->engine().isSidecarDate(Dates::Digitized));

    DatePickerField* year = document->picker(Dates::Digitized)->yearField();
    year->setFocus();
    year->selectAll();
    QTest::keyClicks(year, "2012");
    EXPECT_TRUE(document->hasEditedFile());
    {
        ModalAnswer answer(QStringLiteral("OK"), 500);
        menuAction(document, &MenuActions::save)->trigger();
        EXPECT_FALSE(answer.answered()) << qPrintable(answer.text()) << qPrintable(answer.informativeText());
    }
    // Just the year was typed, so 2010:03:04 05:06:07 becomes 2012 with the month, day and time
    // kept. ExifTool reads the sidecar itself here, which shows where the date went.
    EXPECT_EQ(testExiftoolOutput({"-T", "-XMP:CreateDate", sidecar}).trimmed(), "2012:03:04 05:06:07");
    EXPECT_TRUE(bytesOf(raw) == rawBefore) << "the raw keeps its bytes";
    EXPECT_FALSE(document->hasEditedFile());
    EXPECT_EQ(shown(document->picker(Dates::Digitized)).replace('-', ':'), "2012:03:04 05:06:07");
}

// A clock never set counts as no date; a damaged date is shown as read
// leniently but neither marks the window edited nor is shifted or written.
TEST_F(SingleFileDocTest, DatesThatAreNoRealDatesNeitherMarkTheWindowEditedNorGetWritten)
{
    struct Case {
        const char* name;
        const char* digitized;
        bool named; // the shift says it left the date
    };
    // The zero date gives no value at all, so the shift passes over it silently. February 30th
    // gives a value, read leniently, and the shift has to name it as left alone. The flag picks
    // between these two outcomes in the checks below.
    const Case cases[] = {{"zero.jpg", "0000:00:00 00:00:00", false}, {"damaged.jpg", "2008:02:30 10:00:00", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeTestPhoto(dir(), c.name, "2008:05:30 15:56:01", c.digitized, "2008:07:31 10:38:11");
        SinglePhotoWindow* document = openSingle(path);
        ASSERT_NE(document, nullptr);
        EXPECT_FALSE(document->window()->isWindowModified());
        EXPECT_FALSE(document->hasEditedFile());
        EXPECT_EQ(document->engine().currentDates()[Dates::Digitized].has_value(), c.named);

        document->showChangeByTimeIntervalSheet();
        IntervalDialog* sheet = document->intervalSheet();
        for (QCheckBox* check : {control<QCheckBox>(sheet, "originalCheck"),
                                 control<QCheckBox>(sheet, "digitizedCheck"), control<QCheckBox>(sheet, "editedCheck")})
            check->setChecked(check->isEnabled());
        chooseActionMode(sheet, ActionMode::Forward);
        control<QLineEdit>(sheet, "hourField")->selectAll();
        QTest::keyClicks(control<QLineEdit>(sheet, "hourField"), "1");
        {
            // The damaged date must bring up an alert, so that case gets the full patience. The
            // zero date must not, and a short wait is enough to notice one that should not be
            // there.
            ModalAnswer answer(QStringLiteral("OK"), c.named ? TestPatience : 500);
            QTest::mouseClick(control<QPushButton>(sheet, "okButton"), Qt::LeftButton);
            EXPECT_EQ(answer.answered(), c.named);
            if (c.named) {
                EXPECT_TRUE(answer.informativeText().contains("DateTimeDigitized: 2008:02:30 10:00:00"))
                    << qPrintable(answer.informativeText());
            }
        }
        // One hour on from 15:56:01. The good dates move even when the digitized one beside them
        // can't.
        EXPECT_EQ(shown(document->picker(Dates::Original)), QStringLiteral("2008-05-30 16:56:01"));
        menuAction(document, &MenuActions::save)->trigger();
        const QByteArray after = bytesOf(path);
        // The digitized text is still in the file as it was, neither shifted nor mended to a real
        // date, while the original and edited dates around it moved by the hour: 10:38:11 became
        // 11:38:11.
        EXPECT_TRUE(after.contains(c.digitized));
        EXPECT_TRUE(after.contains("2008:05:30 16:56:01"));
        EXPECT_TRUE(after.contains("2008:07:31 11:38:11"));
        EXPECT_FALSE(document->window()->isWindowModified());
        document->close();
    }
}

// Lets the write through and fails the flush after it. That counts as a save with a warning:
// saveFileAll returns true, the alert gives the system's reason, and no edit stays pending because
// the file already holds the new date.
TEST_F(SingleFileDocTest, AFailedFlushSaysTheDatesAreWrittenButNotConfirmedAndTheWindowIsSaved)
{
    const QString path = writeTestPhoto(dir(), "flush.jpg", "2020:05:06 07:08:09");
    SinglePhotoWindow* document = openSingle(path);
    ASSERT_NE(document, nullptr);
    document->engine().changeDateWithYears(DateValues{1, 0, 0, 0, 0, 0}, true, 1);
    DiskCalls::current().fdatasync = [](int) {
        errno = EIO;
        return -1;
    };
    // Has to exist before the save, since the alert comes up inside saveFileAll and must be
    // answered for that call to return.
    ModalAnswer answer(QStringLiteral("OK"));
    const bool saved = document->saveFileAll({});
    // Put back before the checks: a failing ASSERT returns from the test at once and would leave
    // the failing call in place for the tests after it.
    DiskCalls::current() = DiskCalls::system();
    EXPECT_TRUE(saved);
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(answer.text(), "The new dates of \u201Cflush.jpg\u201D were written but could not be confirmed on disk.");
    EXPECT_EQ(answer.informativeText(), QString::fromLocal8Bit(std::strerror(EIO)));
    EXPECT_FALSE(document->hasEditedFile());
    EXPECT_TRUE(bytesOf(path).contains("2021:05:06 07:08:09"));
}

// The one-photo window plans each save with the File Modification Time
// setting as it stands then: a photo saved under "keep" keeps its time, and
// once the setting is back at "now" the next save leaves the time of the write.
TEST_F(SingleFileDocTest, EachSaveTakesTheModificationTimeSettingAsItStands)
{
    const QString path = writeTestPhoto(dir(), "mtime.jpg", "2020:05:06 07:08:09");
    const time_t had = 1200000000;
    // The first entry is the access time, the second the modification time. A time in 2008 lies
    // far enough back that a later write can't be mistaken for it.
    const struct timespec times[2] = {{had, 0}, {had, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    SinglePhotoWindow* document = openSingle(path);
    ASSERT_NE(document, nullptr);
    // Finds the menu item by the mode stored as its data, so the test doesn't depend on the item's
    // wording. Gives null if no checkable action has that mode.
    const auto modeItem = [&](const char* mode) -> QAction* {
        for (QAction* action : document->window()->findChildren<QAction*>()) {
            if (action->isCheckable() && action->data().toString() == QLatin1String(mode))
                return action;
        }
        return nullptr;
    };
    const auto modified = [&] {
        struct stat st {};
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // lambda that returns one.
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        return st.st_mtime;
    };
    ASSERT_NE(modeItem("keep"), nullptr);
    // Chosen when the window is already open, so a setting read once at opening would fail the
    // test.
    modeItem("keep")->trigger();
    document->engine().changeDateWithYears(DateValues{1, 0, 0, 0, 0, 0}, true, 1);
    ASSERT_TRUE(document->saveFileAll({}));
    EXPECT_TRUE(bytesOf(path).contains("2021:05:06 07:08:09"));
    EXPECT_EQ(modified(), had);
    modeItem("now")->trigger();
    // Shifts the date that the first save left, so 2021 becomes 2022. The new year in the bytes
    // proves that a second write took place and that the later time belongs to it.
    document->engine().changeDateWithYears(DateValues{1, 0, 0, 0, 0, 0}, true, 1);
    ASSERT_TRUE(document->saveFileAll({}));
    EXPECT_TRUE(bytesOf(path).contains("2022:05:06 07:08:09"));
    EXPECT_GT(modified(), had);
}

// An EIO on the photo's second date: the first goes back, nothing is saved.
TEST_F(SingleFileDocTest, AWriteThatFailsPartWayLeavesThePhotoAsItWas)
{
    // The digitized date is left empty, so the photo holds the original and the edited date, and
    // the second write falls on the second of them.
    const QString path = writeTestPhoto(dir(), "eio.jpg", "2020:05:06 07:08:09", "", "2020:05:06 07:08:09");
    const QByteArray before = bytesOf(path);
    SinglePhotoWindow* document = openSingle(path);
    ASSERT_NE(document, nullptr);
    document->engine().changeDateWithYears(DateValues{1, 0, 0, 0, 0, 0}, true, 7);
    // Static, so that the lambda below can count without capturing anything. It keeps its value
    // between runs in one process, hence the reset on the next line.
    static int writes;
    writes = 0;
    DiskCalls::current().pwrite = [](int fd, const void* bytes, size_t length, off_t offset) -> ssize_t {
        // Just the second call fails. The first date is written by call 1, the second date fails
        // at call 2, and the writes after that go through, which the saving code needs to put the
        // first date back.
        if (++writes == 2) {
            errno = EIO;
            return -1;
        }
        // Goes to system() and not to current(), which is this very lambda by now and would call
        // itself without end.
        return DiskCalls::system().pwrite(fd, bytes, length, offset);
    };
    ModalAnswer answer(QStringLiteral("OK"));
    const bool saved = document->saveFileAll({});
    DiskCalls::current() = DiskCalls::system();
    EXPECT_FALSE(saved);
    ASSERT_TRUE(answer.answered());
    EXPECT_TRUE(answer.text().contains("eio.jpg"));
    // The alert has to say that the first date was put back, and the byte comparison below holds
    // it to that. The edit stays pending, so the user can save again.
    EXPECT_TRUE(answer.informativeText().contains("put back")) << qPrintable(answer.informativeText());
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_TRUE(document->hasEditedFile());
}

// The photo disappears between the edit and the save. The save must fail with a critical alert and
// leave both the edit and its undo step, where a save that goes through clears them.
TEST_F(SingleFileDocTest, ASaveThatFailsSaysWhyAndKeepsTheEdits)
{
    const QString path = writeTestPhoto(dir(), "gone.jpg", "2020:05:06 07:08:09");
    SinglePhotoWindow* document = openSingle(path);
    ASSERT_NE(document, nullptr);
    document->engine().changeDateWithYears(DateValues{1, 0, 0, 0, 0, 0}, true, 1);
    ASSERT_TRUE(QFile::remove(path));
    ModalAnswer answer(QStringLiteral("OK"));
    EXPECT_FALSE(document->saveFileAll({}));
    EXPECT_TRUE(answer.answered());
    EXPECT_TRUE(answer.text().contains(QStringLiteral("gone.jpg")));
    EXPECT_FALSE(answer.informativeText().isEmpty());
    EXPECT_EQ(answer.icon(), int(QMessageBox::Critical));
    EXPECT_FALSE(QFile::exists(path)) << "the file is not made again";
    EXPECT_TRUE(document->hasEditedFile());
    EXPECT_TRUE(document->undoStack()->canUndo());
}

// Quits with an edit pending on a photo that is gone. The quit asks whether to save, the chosen
// save fails with an alert of its own, and that failure has to call off the quit with the window
// still open.
TEST_F(SingleFileDocTest, ASaveThatFailsWhileQuittingStopsTheQuitAndKeepsTheWindow)
{
    const QString path = writeTestPhoto(dir(), "q.jpg", "2020:05:06 07:08:09");
    SinglePhotoWindow* document = openSingle(path);
    ASSERT_NE(document, nullptr);
    document->engine().changeDateWithYears(DateValues{1, 0, 0, 0, 0, 0}, true, 1);
    ASSERT_TRUE(QFile::remove(path));
    QSignalSpy terminate(&delegate(), &AppController::applicationShouldTerminate);
    // Two alerts come one after the other, so both answers are set up before the quit begins: Save
    // for the question, then OK for the failure.
    ModalAnswer save(QStringLiteral("Save"));
    ModalAnswer ok(QStringLiteral("OK"));
    delegate().terminate();
    ASSERT_TRUE(waitUntil([&] { return save.answered(); }));
    ASSERT_TRUE(waitUntil([&] { return ok.answered(); }));
    // The checks below expect that something did not happen, and they would pass too easily
    // straight after the second alert. The short wait gives a quit that goes on wrongly the time
    // to show itself.
    QTest::qWait(50);
    EXPECT_TRUE(controller().documents().contains(document));
    EXPECT_TRUE(terminate.isEmpty()) << "the quit does not go on past an unsaved photo";
    EXPECT_FALSE(delegate().isTerminating());
    EXPECT_TRUE(document->hasEditedFile());
}

// Restore is enabled just while there is something to take back. It drops the one-day shift and
// the undo step with it, so Undo can't bring the edit back afterwards.
TEST_F(SingleFileDocTest, RestoreReturnsToTheFilesDatesAndCannotBeUndone)
{
    SinglePhotoWindow* document = openSingle(writeTestPhoto(dir(), "r.jpg", "2020:05:06 07:08:09"));
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(control<QPushButton>(document, "restoreButton")->isEnabled());
    document->engine().changeDateWithYears(DateValues{0, 0, 1, 0, 0, 0}, true, 1);
    ASSERT_TRUE(control<QPushButton>(document, "restoreButton")->isEnabled());
    QTest::mouseClick(control<QPushButton>(document, "restoreButton"), Qt::LeftButton);
    EXPECT_EQ(shown(document->picker(Dates::Original)), QStringLiteral("2020-05-06 07:08:09"));
    EXPECT_FALSE(document->hasEditedFile());
    EXPECT_FALSE(document->undoStack()->canUndo());
}

TEST_F(SingleFileDocTest, AReadOnlyPhotoSaysSoInItsTitleAndItsFailedSaveNamesTheCause)
{
    const QString path = writeTestPhoto(dir(), "ro.jpg", "2020:05:06 07:08:09");
    ReadOnlyFile readOnly(path);
    // Some processes can write in spite of the protection, as root can despite permission bits.
    // The save would then go through and there would be no failure to test.
    if (!readOnly.isReadOnly())
        GTEST_SKIP() << "this filesystem cannot refuse a write to this process";
    const QByteArray before = bytesOf(path);
    SinglePhotoWindow* document = openSingle(path);
    ASSERT_NE(document, nullptr);
    // The [*] is Qt's placeholder for the mark of a modified window. windowTitle() returns it as
    // it was set, though the title bar doesn't show it.
    EXPECT_EQ(document->window()->windowTitle(), QStringLiteral("ro.jpg [Read-Only][*]"));
    document->engine().changeDateWithYears(DateValues{1, 0, 0, 0, 0, 0}, true, 1);
    ModalAnswer answer(QStringLiteral("OK"));
    EXPECT_FALSE(document->saveFileAll({}));
    ASSERT_TRUE(answer.answered());
    const QString cause = QStringLiteral("\u201Cro.jpg\u201D is read-only: ");
    EXPECT_TRUE(answer.informativeText().startsWith(cause)) << answer.informativeText().toStdString();
    // The text must go on after the fixed opening. The reason itself is the system's wording,
    // which can differ between machines, so just its presence is checked.
    EXPECT_GT(answer.informativeText().size(), cause.size()) << "the system's reason follows";
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_TRUE(document->hasEditedFile());
}

// The one-photo window undoes its own save and shows the dates read again.
TEST_F(SingleFileDocTest, SavedChangesUndoesTheSaveAndShowsTheDatesReadAgain)
{
    const QString path = writeTestPhoto(dir(), "undo.jpg", "2020:05:06 07:08:09");
    const QByteArray before = bytesOf(path);
    SinglePhotoWindow* document = openSingle(path);
    ASSERT_NE(document, nullptr);
    document->engine().changeDateWithYears({1, 0, 0, 0, 0, 0}, true, 1);
    // A run of values a picker took is saved as the last of them.
    document->engine().datePickerValueDidChange(Dates::Original, *Date::fromText("2022:05:06 07:08:09"), false);
    // Second value of the run that began with 2022. The save's description below names 2023 and
    // leaves 2022 out, while the shift made before the run keeps its own entry.
    document->engine().datePickerValueDidChange(Dates::Original, *Date::fromText("2023:05:06 07:08:09"), false);
    ASSERT_TRUE(document->saveFileAll({}));
    ASSERT_NE(bytesOf(path), before);
    // The undo button first asks for confirmation and then reports the result, so an answer for
    // each is ready before the dialog opens.
    ModalAnswer question(QStringLiteral("Undo"));
    ModalAnswer done(QStringLiteral("OK"));
    withSavedChanges(document, [](SavedChangesDialog* dialog) {
        // A failed ASSERT in here leaves just this lambda and not the test. The dialog then closes
        // with nothing undone, and the checks after it fail.
        ASSERT_EQ(dialog->saveList()->topLevelItemCount(), 1);
        EXPECT_EQ(dialog->saveList()->topLevelItem(0)->text(2),
                  "shift by 1:0:0 0:0:0; set to 2023:05:06 07:08:09 (undo.jpg)");
        dialog->undoButton()->click();
    });
    EXPECT_TRUE(done.answered());
    EXPECT_EQ(bytesOf(path), before);
    // The date is optional, so it is checked before it is read through the pointer on the next
    // line.
    ASSERT_TRUE(document->engine().currentDateTimeOriginal());
    EXPECT_EQ(SharedFormats::stringFromDate(*document->engine().currentDateTimeOriginal()), "2020:05:06 07:08:09");
    EXPECT_FALSE(document->hasEditedFile());
}

// A photo whose dates hold sub-second tags (the Canon 40D's three "00"): each
// picker shows and edits the milliseconds, and the save writes the digits in
// the tag's own length, or refuses a fraction the tag cannot hold; ExifTool
// reads them back and `undo` from the command line restores every byte.
TEST_F(SingleFileDocTest, SubSecondsAreWrittenInTheirTagsOwnLength)
{
    struct Case {
        const char* typed;   // into DateTimeOriginal's sub-second field, in milliseconds
        const char* written; // SubSecTimeOriginal as ExifTool reads it; null: refused
    };
    // The photo's tags hold two digits, that is hundredths of a second. 500 ms fits as 50, and 70
    // ms needs its leading zero as 07, since 7 alone would mean 700 ms. 125 ms needs a third
    // digit, so the save is refused instead of rounding it.
    const Case cases[] = {{"500", "50"}, {"70", "07"}, {"125", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString path = copyOfSamplePhoto(dir(), QStringLiteral("Canon_40D.jpg"),
                                               QStringLiteral("sub-%1.jpg").arg(QLatin1String(c.typed)));
        const QByteArray before = bytesOf(path);
        SinglePhotoWindow* document = openSingle(path);
        ASSERT_NE(document, nullptr);
        DatePicker* original = document->picker(Dates::Original);
        ASSERT_EQ(original->datePickerStyle(), DatePicker::DateTimeAndSubSecond);
        ASSERT_TRUE(original->subSecondField()->isVisibleTo(document->window()));
        typeInto(original->subSecondField(), QLatin1String(c.typed));
        // Tab leaves the field as a user would, so the typed fraction is taken over before the
        // document is asked about edits.
        QTest::keyClick(original->subSecondField(), Qt::Key_Tab);
        EXPECT_TRUE(document->hasEditedFile());
        if (!c.written) {
            ModalAnswer answer(QStringLiteral("OK"));
            EXPECT_FALSE(document->saveFileAll({}));
            ASSERT_TRUE(answer.answered());
            EXPECT_TRUE(answer.informativeText().contains("SubSecTimeOriginal")) << qPrintable(answer.informativeText());
            EXPECT_TRUE(bytesOf(path) == before) << "nothing was written";
            EXPECT_TRUE(document->hasEditedFile()) << "the edit stays";
            // Drops the refused edit first, so that the window has nothing unsaved when it closes.
            document->restore();
            document->window()->close();
            continue;
        }
        ASSERT_TRUE(document->saveFileAll({}));
        // The other two fractions stay 00 and the date stays to the second: the edit reached the
        // one tag it was typed for.
        EXPECT_EQ(testExiftoolOutput({"-T", "-SubSecTimeOriginal", "-SubSecTimeDigitized", "-SubSecTime",
                                      "-DateTimeOriginal", path})
                      .trimmed(),
                  QStringLiteral("%1\t00\t00\t2008:05:30 15:56:01").arg(QLatin1String(c.written)));
        EXPECT_EQ(bytesOf(path).size(), before.size()) << "written in place";
        EXPECT_FALSE(document->hasEditedFile()) << "the photo now holds the new fraction";
        document->window()->close();
        // A separate process undoes the save through the journal, with no save named. Each turn of
        // the loop undoes its own save before the next case makes another.
        const TestProcessText undo = testRunProcess(QStringLiteral(CHS_CLI_PATH), {QStringLiteral("undo")});
        EXPECT_EQ(undo.status, 0) << undo.err.toStdString();
        EXPECT_TRUE(bytesOf(path) == before) << "undo restores the photo byte for byte";
    }
}
