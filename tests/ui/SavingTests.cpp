// The multi-photo window's saves: what is written, progress, flushes and
// their failures, the selection through a save, hard links, read-only and
// removed photos, the twins that follow a date, and the modification time.

#include "SavingTest.h"

#include "disk/DiskCalls.h"
#include "formats/ImageFile.h"
#include "formats/twins/PhotoTwins.h"
#include "ui/application/MainMenu.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

using namespace chronoscribe;

TEST_F(SavingTest, SavingOnePhotoWritesOnlyItsDateAndEndsTheUndoSteps)
{
    const QStringList paths = writePhotos(1);
    const QByteArray before = bytesOf(paths[0]);
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    shiftOneYear(document);
    QSignalSpy saved(&controller(), &DocumentController::photoSaved);
    ASSERT_TRUE(saveAndWait(document, true));
    EXPECT_EQ(document->window()->findChild<QProgressDialog*>("saveProgress"), nullptr)
        << "no progress sheet for one file";
    expectOnlyTheDateChanged(before, bytesOf(paths[0]));
    EXPECT_EQ(originalOnDisk(paths[0]), "2021:05:06 07:08:09");
    EXPECT_FALSE(document->hasEditedFile());
    EXPECT_FALSE(document->undoStack()->canUndo());
    EXPECT_EQ(saved.size(), 1);
    // Restore now returns to the saved dates.
    document->restoreAllFiles();
    EXPECT_EQ(document->itemDocuments().front()->dateTimeOriginalString(), "2021:05:06 07:08:09");
}

// Photos whose only dates are XMP twins (exports without Exif) move by
// their twin moves alone; the save hands the items back on the window's
// thread with no move left, so they no longer count as edited.
TEST_F(SavingTest, PhotosWithOnlyXmpDatesAreSavedAndNoLongerEdited)
{
    const QByteArray packet = QByteArrayLiteral("http://ns.adobe.com/xap/1.0/") + QByteArray(1, '\0')
        + "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
          "<rdf:Description xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:CreateDate=\"2020-05-06T07:08:09\"/>"
          "</rdf:RDF></x:xmpmeta>";
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        paths << dir() + QStringLiteral("/x%1.jpg").arg(i);
        QFile file(paths.back());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testJPEGWithSegments({{0xE1, packet}}));
    }
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    shiftOneYear(document);
    ASSERT_TRUE(document->editedFileCount() == 3);
    ASSERT_TRUE(saveAndWait(document, true));
    for (const auto& item : document->itemDocuments()) {
        EXPECT_FALSE(item->isEdited()) << qPrintable(item->filePath());
        EXPECT_TRUE(item->twinMoves().isEmpty());
        EXPECT_TRUE(bytesOf(item->filePath()).contains("xmp:CreateDate=\"2021-05-06T07:08:09\""));
    }
}

TEST_F(SavingTest, SavingSeveralPhotosShowsProgressAndWritesEveryFile)
{
    const QStringList paths = writePhotos(3);
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    shiftOneYear(document);
    auto* menu = document->window()->findChild<MainMenu*>();
    menu->update();
    EXPECT_FALSE(menu->actions().save->isEnabled()) << "nothing selected";
    QAction* saveAll = menu->actions().saveAll;
    ASSERT_TRUE(saveAll->isEnabled());
    QSignalSpy finished(document, &MultiPhotoWindow::didFinishSaving);
    saveAll->trigger();
    ASSERT_NE(control<QProgressDialog>(document, "saveProgress"), nullptr);
    EXPECT_TRUE(control<QProgressDialog>(document, "saveProgress")->isVisible() || !finished.isEmpty());
    EXPECT_EQ(control<QProgressDialog>(document, "saveProgress")->labelText(), QStringLiteral("Saving 3 photos..."));
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }, 60000));
    EXPECT_FALSE(control<QProgressDialog>(document, "saveProgress")->isVisible());
    for (const QString& path : paths)
        EXPECT_EQ(originalOnDisk(path), "2021:05:06 07:08:09") << path.toStdString();
    EXPECT_FALSE(document->hasEditedFile());
}

// A clock never set is no date, so it keeps no batch from its shift; a
// damaged date is left and named; neither is written by the save.
TEST_F(SavingTest, DatesThatAreNoRealDatesKeepNoBatchFromItsShiftAndAreNeverWritten)
{
    const QString zero = writeTestPhoto(dir(), "u/zero.jpg", "2008:05:30 15:56:01", "0000:00:00 00:00:00",
                                        "2008:07:31 10:38:11");
    const QString damaged = writeTestPhoto(dir(), "u/damaged.jpg", "2008:02:30 10:00:00", "2008:05:30 15:56:01");
    MultiPhotoWindow* document = openAndWait({zero, damaged});
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(document->hasEditedFile());
    EXPECT_FALSE(document->window()->isWindowModified());
    typeInto(control<QLineEdit>(document, "hourField"), "1");
    ASSERT_TRUE(control<QPushButton>(document, "applyButton")->isEnabled());
    {
        ModalAnswer answer(QStringLiteral("OK"));
        QTest::mouseClick(control<QPushButton>(document, "applyButton"), Qt::LeftButton);
        ASSERT_TRUE(answer.answered());
        // Named by its whole path, which two photos of one name in two folders need.
        EXPECT_TRUE(answer.informativeText().startsWith(QDir::toNativeSeparators(dir()).left(20)))
            << answer.informativeText().toStdString();
        EXPECT_TRUE(answer.informativeText().endsWith("/damaged.jpg: DateTimeOriginal 2008:02:30 10:00:00"))
            << answer.informativeText().toStdString();
    }
    EXPECT_EQ(document->editedFileCount(), 2u);
    ASSERT_TRUE(saveAndWait(document, true));
    EXPECT_FALSE(document->hasEditedFile());
    EXPECT_TRUE(bytesOf(zero).contains("0000:00:00 00:00:00"));
    EXPECT_TRUE(bytesOf(zero).contains("2008:05:30 16:56:01"));
    EXPECT_TRUE(bytesOf(zero).contains("2008:07:31 11:38:11"));
    EXPECT_TRUE(bytesOf(damaged).contains("2008:02:30 10:00:00"));
    EXPECT_TRUE(bytesOf(damaged).contains("2008:05:30 16:56:01"));
}

// The disk does not confirm the flush: the dates are in the files all the
// same, the photos count as saved, and the alert says exactly that.
TEST_F(SavingTest, AFlushThatFailsIsReportedAsWrittenButNotConfirmed)
{
    const QStringList paths = writePhotos(2);
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    shiftOneYear(document);
    // Behaves like the system call on an input/output error: -1 with errno set. The writes
    // themselves still go through, so only the confirmation is missing.
    DiskCalls::current().fdatasync = [](int) {
        errno = EIO;
        return -1;
    };
    ModalAnswer answer(QStringLiteral("OK"));
    // The result is kept and checked later, because a failing ASSERT leaves the test at once and
    // the replaced call would then stay in place for the tests after it.
    const bool finished = saveAndWait(document, true);
    DiskCalls::current() = DiskCalls::system();
    ASSERT_TRUE(finished);
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(answer.text(), "The new dates were written but could not be confirmed on disk.");
    // The count comes first, then a line for each photo with its reason, so both names have to
    // appear.
    EXPECT_TRUE(answer.informativeText().startsWith("Files saved: 2\n")) << qPrintable(answer.informativeText());
    EXPECT_TRUE(answer.informativeText().contains("p0.jpg: ")) << qPrintable(answer.informativeText());
    EXPECT_TRUE(answer.informativeText().contains("p1.jpg: ")) << qPrintable(answer.informativeText());
    EXPECT_FALSE(document->hasEditedFile());
    for (const QString& path : paths)
        EXPECT_EQ(originalOnDisk(path), "2021:05:06 07:08:09");
}

namespace {
dev_t deviceOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : 0;
}

// The flushes a save asks for: each photo's own, and the filesystems synced,
// of which the one of failingDevice fails with EIO.
struct FlushRecord {
    static inline int photoFlushes = 0;
    static inline std::vector<dev_t> synced;
    static inline dev_t failingDevice = 0;
    static void install()
    {
        photoFlushes = 0;
        synced.clear();
        DiskCalls::current().fdatasync = [](int) {
            ++photoFlushes;
            return 0;
        };
        DiskCalls::current().syncfs = [](int fd) {
            struct stat st {};
            ::fstat(fd, &st);
            synced.push_back(st.st_dev);
            if (st.st_dev != failingDevice)
                return DiskCalls::system().syncfs(fd);
            errno = EIO;
            return -1;
        };
    }
};
}

// Many photos are flushed together, one sync of each filesystem they lie on
// (the test folder's and the memory of /dev/shm), before the window calls
// them saved; when the disk's sync fails, every photo on it, and only those,
// is saved but not confirmed.
TEST_F(SavingTest, ManyPhotosAreFlushedOnceForEachFilesystemAndAFailedSyncNamesItsPhotos)
{
    QTemporaryDir shm(QStringLiteral("/dev/shm/chs-window-save-XXXXXX"));
    if (!shm.isValid())
        GTEST_SKIP() << "no /dev/shm";
    const dev_t disk = deviceOf(dir());
    const dev_t memory = deviceOf(shm.path());
    ASSERT_NE(disk, memory) << "the test folder lies in /dev/shm";
    QStringList paths = writePhotos(40);
    for (int i = 0; i < 3; ++i)
        paths << writeTestPhoto(shm.path(), QStringLiteral("m%1.jpg").arg(i), "2020:05:06 07:08:09", {},
                                "2021:01:01 00:00:00");
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    shiftOneYear(document);
    FlushRecord::failingDevice = disk;
    FlushRecord::install();
    ModalAnswer answer(QStringLiteral("OK"));
    QSignalSpy finished(document, &MultiPhotoWindow::didFinishSaving);
    document->saveFileAll({.all = true});
    const bool ended = waitUntil([&] { return !finished.isEmpty(); });
    DiskCalls::current() = DiskCalls::system();
    ASSERT_TRUE(ended);
    EXPECT_EQ(FlushRecord::photoFlushes, 0) << "no photo flushed on its own";
    std::vector<dev_t> synced = FlushRecord::synced;
    std::sort(synced.begin(), synced.end());
    EXPECT_EQ(synced, (std::vector<dev_t>{std::min(disk, memory), std::max(disk, memory)}));
    EXPECT_EQ(finished.front().at(0).toInt(), 43);
    EXPECT_EQ(finished.front().at(1).toInt(), 40) << "the photos on the disk, unconfirmed";
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(answer.text(), "The new dates were written but could not be confirmed on disk.");
    EXPECT_TRUE(answer.informativeText().startsWith("Files saved: 43\n")) << qPrintable(answer.informativeText());
    EXPECT_FALSE(answer.informativeText().contains("m0.jpg")) << qPrintable(answer.informativeText());
    EXPECT_FALSE(document->hasEditedFile());
    for (const QString& path : paths)
        EXPECT_EQ(originalOnDisk(path), "2021:05:06 07:08:09") << qPrintable(path);
}

// Sorted by the Edited column, Apply moves the changed photos first and the
// save moves them back; the selected photos stay selected through both,
// wherever their rows go (in runs of adjacent rows, up to the last row).
TEST_F(SavingTest, TheSelectedPhotosStaySelectedWhereverApplyAndSaveMoveThem)
{
    const QStringList paths = writePhotos(6);
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    document->sortByColumn(PhotoTableModel::Edited);
    const auto names = [&](const MultiPhotoWindow::ItemList& items) {
        QStringList list;
        for (const auto& item : items)
            list << QFileInfo(item->filePath()).fileName();
        return list;
    };
    ASSERT_EQ(names(document->itemDocuments()),
              (QStringList{"p0.jpg", "p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg", "p5.jpg"}));
    document->setEditTarget(1, false);
    document->setEditTarget(3, false);
    QItemSelectionModel* selection = document->tableView()->selectionModel();
    selection->select(
        QItemSelection(document->tableView()->model()->index(1, 0), document->tableView()->model()->index(3, 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    typeInto(control<QLineEdit>(document, "yearField"), "1");
    document->applyToAllFiles();
    ASSERT_EQ(names(document->itemDocuments()),
              (QStringList{"p0.jpg", "p2.jpg", "p4.jpg", "p5.jpg", "p1.jpg", "p3.jpg"}));
    EXPECT_EQ(names(document->selectedDocuments()), (QStringList{"p2.jpg", "p1.jpg", "p3.jpg"}));
    ASSERT_TRUE(saveAndWait(document, true));
    ASSERT_EQ(names(document->itemDocuments()),
              (QStringList{"p0.jpg", "p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg", "p5.jpg"}));
    EXPECT_EQ(names(document->selectedDocuments()), (QStringList{"p1.jpg", "p2.jpg", "p3.jpg"}));
    EXPECT_EQ(originalOnDisk(paths[2]), "2021:05:06 07:08:09");
    EXPECT_EQ(originalOnDisk(paths[1]), "2020:05:06 07:08:09");
}

// A hard link opened beside its photo: one file, saved once, and no alert
// that another program changed it.
TEST_F(SavingTest, APhotoAndItsHardLinkAreSavedOnceWithoutAFalseAlert)
{
    const QString path = writeTestPhoto(dir(), "l/a.jpg", "2020:05:06 07:08:09", {}, "2021:01:01 00:00:00");
    const QString link = dir() + "/l/b.jpg";
    // Makes a second name for the same file and not a copy, so a write through one name shows
    // through the other.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);
    const QByteArray before = bytesOf(path);
    MultiPhotoWindow* document = openAndWait({path, link});
    ASSERT_NE(document, nullptr);
    // The window still lists both names as separate photos, which is what makes a double save
    // possible.
    ASSERT_EQ(document->itemDocuments().size(), 2u);
    shiftOneYear(document);
    // This helper is expected to stay unused. If an alert does come up, its text is printed with
    // the failure.
    ModalAnswer alert(QStringLiteral("OK"), 1000);
    ASSERT_TRUE(saveAndWait(document, true));
    EXPECT_FALSE(alert.answered()) << qPrintable(alert.text() + ' ' + alert.informativeText());
    EXPECT_FALSE(document->hasEditedFile());
    // Saving under the first name already changes the bytes behind the second. A second write
    // would find other dates than those read at opening, which looks the same as a change by
    // another program.
    expectOnlyTheDateChanged(before, bytesOf(path));
    EXPECT_EQ(originalOnDisk(path), "2021:05:06 07:08:09");
}

// Save writes the selection, and says so; the window's unsaved mark stays
// while any photo of it is unsaved, whichever is selected.
TEST_F(SavingTest, SaveWritesOnlyTheSelectedEditedPhotosAndTheMarkStaysForTheOthers)
{
    const QStringList paths = writePhotos(3);
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    auto* menu = document->window()->findChild<MainMenu*>();
    ASSERT_NE(menu, nullptr);
    const MenuActions& actions = menu->actions();
    shiftOneYear(document);
    document->tableView()->selectRow(0);
    menu->update();
    EXPECT_EQ(actions.save->text(), QStringLiteral("&Save 1 Photo"));
    EXPECT_EQ(actions.saveAll->text(), QStringLiteral("Save A&ll 3 Photos"));
    auto* counts = control<QLabel>(document, "countsLabel");
    EXPECT_TRUE(waitUntil([counts] { return counts->text() == "3 of 3 photos checked, 3 unsaved"; }, 2000))
        << counts->text().toStdString();
    const QString selected = document->itemDocuments()[0]->filePath();
    const QString other = document->itemDocuments()[1]->filePath();
    ASSERT_TRUE(saveAndWait(document, false));
    EXPECT_EQ(originalOnDisk(selected), "2021:05:06 07:08:09");
    EXPECT_EQ(originalOnDisk(other), "2020:05:06 07:08:09");
    EXPECT_EQ(document->editedFileCount(), 2u);
    EXPECT_TRUE(document->window()->isWindowModified()) << "two photos are still unsaved";
    EXPECT_TRUE(waitUntil([counts] { return counts->text() == "3 of 3 photos checked, 2 unsaved"; }, 2000))
        << counts->text().toStdString();
    document->setEditTarget(0, false);
    EXPECT_TRUE(waitUntil([counts] { return counts->text() == "2 of 3 photos checked, 2 unsaved"; }, 2000))
        << counts->text().toStdString();
    menu->update();
    EXPECT_FALSE(actions.save->isEnabled());
    EXPECT_EQ(actions.save->text(), QStringLiteral("&Save"));
    EXPECT_EQ(actions.saveAll->text(), QStringLiteral("Save A&ll 2 Photos"));

    ASSERT_TRUE(saveAndWait(document, true));
    EXPECT_FALSE(document->window()->isWindowModified());
    menu->update();
    EXPECT_EQ(actions.saveAll->text(), QStringLiteral("Save A&ll"));
}

TEST_F(SavingTest, AFileRemovedAfterOpeningIsReportedAndNotCreatedAgain)
{
    const QStringList paths = writePhotos(2);
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    shiftOneYear(document);
    ASSERT_TRUE(QFile::remove(paths[1]));
    ModalAnswer ok("OK");
    ASSERT_TRUE(saveAndWait(document, true));
    ASSERT_TRUE(ok.answered());
    EXPECT_TRUE(ok.text().contains("p1.jpg")) << ok.text().toStdString();
    EXPECT_TRUE(ok.informativeText().contains("1")) << ok.informativeText().toStdString();
    EXPECT_TRUE(ok.informativeText().contains("The file no longer exists.")) << ok.informativeText().toStdString();
    EXPECT_EQ(ok.icon(), int(QMessageBox::Critical));
    EXPECT_FALSE(QFile::exists(paths[1]));
    EXPECT_EQ(originalOnDisk(paths[0]), "2021:05:06 07:08:09");
    EXPECT_EQ(document->editedFileCount(), 1u) << "the photo that failed keeps its change";
}
// While the photos are written the sheet stays and the window takes no edit:
// an edit would change the dates the save thread is reading, and the end of
// the save would then drop its undo step.
TEST_F(SavingTest, TheSaveSheetStaysAndTheWindowTakesNoEditUntilTheSaveEnds)
{
    const QStringList paths = writePhotos(3);
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    shiftOneYear(document);
    QSignalSpy finished(document, &MultiPhotoWindow::didFinishSaving);
    ASSERT_TRUE(document->saveFileAll({.all = true}));
    // Nothing below runs the event loop, so the save cannot have ended.
    ASSERT_TRUE(document->isSaving());
    QProgressDialog* sheet = control<QProgressDialog>(document, "saveProgress");
    ASSERT_NE(sheet, nullptr);
    sheet->close();
    EXPECT_TRUE(sheet->isVisible()) << "the close button";
    // Escape is Cancel: the save stops after the photo being written, and
    // the sheet stays until then.
    ModalAnswer stopped(QStringLiteral("OK"));
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_TRUE(sheet->isVisible()) << "Escape";

    typeInto(control<QLineEdit>(document, "yearField"), "1");
    document->applyToAllFiles();
    QAbstractItemModel* model = document->tableView()->model();
    model->setData(model->index(0, PhotoTableModel::DateTimeOriginal), "2000:01:01 00:00:00", Qt::EditRole);
    document->undo();
    document->restoreAllFiles();
    for (const auto& item : document->itemDocuments())
        EXPECT_EQ(item->dateTimeOriginalString(), "2021:05:06 07:08:09") << item->filePath().toStdString();

    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }, 60000));
    EXPECT_FALSE(sheet->isVisible());
    // However far the save had come, each photo is saved or still edited.
    int saved = 0;
    for (const QString& path : paths) {
        const bool isNew = originalOnDisk(path) == "2021:05:06 07:08:09";
        EXPECT_TRUE(isNew || originalOnDisk(path) == "2020:05:06 07:08:09") << path.toStdString();
        EXPECT_EQ(itemAt(document, path)->isEdited(), !isNew) << path.toStdString();
        saved += isNew ? 1 : 0;
    }
    EXPECT_EQ(stopped.answered(), saved < paths.size());
}
// The window reads the photos' original dates whenever it draws or sorts:
// the save thread reads the written photos again into readings of their own,
// and the window's photos take them on its thread once the writing is done.
// A few photos are flushed one by one, many together.
TEST_F(SavingTest, ThePhotosTakeTheirNewReadingOnTheWindowsThreadAfterTheWriting)
{
    for (const int count : {3, 32}) {
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths << writeTestPhoto(dir(), QStringLiteral("r%1/p%2.jpg").arg(count).arg(i), "2020:05:06 07:08:09");
        MultiPhotoWindow* document = openAndWait(paths);
        ASSERT_NE(document, nullptr);
        shiftOneYear(document);
        QSignalSpy finished(document, &MultiPhotoWindow::didFinishSaving);
        ASSERT_TRUE(document->saveFileAll({.all = true}));
        ASSERT_NE(document->saveThread(), nullptr);
        ASSERT_TRUE(document->saveThread()->wait(60000));
        EXPECT_EQ(originalOnDisk(paths.back()), "2021:05:06 07:08:09");
        for (const auto& item : document->itemDocuments())
            EXPECT_EQ(item->originalStrings()[Dates::Original], "2020:05:06 07:08:09")
                << "read again on the save thread: " << item->filePath().toStdString();
        ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }, 60000));
        EXPECT_EQ(finished.front().at(1).toInt(), 0) << "failures";
        for (const auto& item : document->itemDocuments())
            EXPECT_EQ(item->originalStrings()[Dates::Original], "2021:05:06 07:08:09");
        EXPECT_FALSE(document->hasEditedFile());
        document->window()->close();
    }
}
// A photo that cannot be written says so before any edit, in the title and by
// a mark in its row; its failed save names the cause and writes nothing.
TEST_F(SavingTest, AReadOnlyPhotoIsMarkedBeforeAnyEditAndItsSaveNamesTheCause)
{
    const QStringList paths = writePhotos(2);
    ReadOnlyFile readOnly(paths[0]);
    if (!readOnly.isReadOnly())
        GTEST_SKIP() << "this filesystem cannot refuse a write to this process";
    const QByteArray before = bytesOf(paths[0]);
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    QAbstractItemModel* model = document->tableView()->model();
    for (int row = 0; row < 2; ++row) {
        const bool locked = document->itemDocuments()[size_t(row)]->filePath() == paths[0];
        const QModelIndex name = model->index(row, PhotoTableModel::FileName);
        EXPECT_EQ(model->data(name, Qt::DecorationRole).isNull(), !locked) << row;
        EXPECT_EQ(model->data(name, Qt::ToolTipRole).toString().contains("Read-only"), locked) << row;
        document->tableView()->selectRow(row);
        EXPECT_EQ(document->window()->windowTitle(),
                  locked ? "p0.jpg [Read-Only] (2 photos)[*]" : "p1.jpg (2 photos)[*]");
    }
    shiftOneYear(document);
    ModalAnswer ok("OK");
    ASSERT_TRUE(saveAndWait(document, true));
    ASSERT_TRUE(ok.answered());
    const QString cause = QStringLiteral("\u201Cp0.jpg\u201D is read-only: ");
    const QString said = ok.informativeText();
    ASSERT_TRUE(said.contains(cause)) << said.toStdString();
    EXPECT_FALSE(said.mid(said.indexOf(cause) + cause.size()).trimmed().isEmpty()) << "the system's reason follows";
    EXPECT_EQ(bytesOf(paths[0]), before);
    EXPECT_EQ(originalOnDisk(paths[1]), "2021:05:06 07:08:09");
    EXPECT_EQ(document->editedFileCount(), 1u);
}

// A date's tool tip lists the dates in XMP, IPTC and the sidecar that follow
// it, with the values they will have; the save writes them.
TEST_F(SavingTest, ADateCellListsTheTwinsThatFollowItAndTheSaveWritesThem)
{
    // The test works on copies, since the save writes to the photo and to its sidecar.
    const QString fixtures = QStringLiteral(CHS_FIXTURES_DIR "/twins");
    const QString photo = dir() + "/trip.jpg";
    ASSERT_TRUE(QFile::copy(fixtures + "/attributes.jpg", photo));
    ASSERT_TRUE(QFile::copy(fixtures + "/sidecar_elements.xmp", photo + ".xmp"));
    // QFile::copy also copies the permissions. A fixture that is read-only would give copies that
    // cannot be saved, so both are made writable.
    for (const QString& path : {photo, photo + ".xmp"})
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    MultiPhotoWindow* document = openAndWait({photo});
    ASSERT_NE(document, nullptr);
    shiftOneYear(document);
    QAbstractItemModel* model = document->tableView()->model();
    const QString original =
        model->data(model->index(0, PhotoTableModel::DateTimeOriginal), Qt::ToolTipRole).toString();
    // Each line gives the place, the old value and the new one. Every value keeps its own form:
    // fractions and time zone stay, a value with only a day gets no time, and the IPTC pair is
    // shown as one date. One year on, 2008-05-30 becomes 2009-05-30 in all of them.
    for (const char* line :
         {"XMP exif:DateTimeOriginal: 2008-05-30T15:56:01.00+02:00 \u2192 2009-05-30T15:56:01.00+02:00",
          "XMP photoshop:DateCreated: 2008-05-30 \u2192 2009-05-30",
          "IPTC 2:55+2:60: 20080530 155601+0200 \u2192 20090530 155601+0200",
          "trip.jpg.xmp exif:DateTimeOriginal: 2008-05-30T15:56:01 \u2192 2009-05-30T15:56:01"})
        EXPECT_TRUE(original.contains(QString::fromUtf8(line))) << line << '\n' << original.toStdString();
    EXPECT_FALSE(original.contains("xmp:ModifyDate")) << "another date's twin";
    // DateTime is not shifted: its twins stay as they are.
    const QString edited = model->data(model->index(0, PhotoTableModel::DateTime), Qt::ToolTipRole).toString();
    EXPECT_TRUE(edited.contains("XMP xmp:ModifyDate: 2008-06-01T08:00:00Z")) << edited.toStdString();
    // The arrow stands before a new value, so a tool tip without one promises no change.
    EXPECT_FALSE(edited.contains(QString::fromUtf8("\u2192"))) << edited.toStdString();

    ASSERT_TRUE(saveAndWait(document, true));
    // A new reader shows what is on disk and not what the window remembers. The dates inside the
    // photo are checked through it, the sidecar by its bytes.
    const auto saved = ImageFile::fromPath(photo);
    ASSERT_TRUE(saved);
    QStringList values;
    for (const auto& twin : saved->twins()->twins)
        values << twin.value;
    EXPECT_TRUE(values.contains("2009-05-30T15:56:01.00+02:00")) << values.join(", ").toStdString();
    EXPECT_TRUE(bytesOf(photo + ".xmp").contains("2009-05-30T15:56:01")) << "the sidecar is saved with its photo";
    document->window()->close();
}

// The window's setting keeps the file's modification time through a save,
// and the next window shows the same choice.
TEST_F(SavingTest, TheModificationTimeSettingKeepsTheFilesTime)
{
    const QStringList paths = writePhotos(2);
    // A fixed moment in the past, which the time of a fresh write cannot match by chance.
    const time_t had = 1200000000;
    for (const QString& path : paths) {
        // The first entry is the access time and the second the modification time. The times are
        // set before opening, so the window meets the file as it will be compared.
        const struct timespec times[2] = {{had, 0}, {had, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    // Finds the menu item by the mode stored in its data, so the test does not depend on its
    // label. It returns null if no checkable item has that mode.
    auto itemFor = [](QWidget* window, const char* mode) -> QAction* {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->isCheckable() && action->data().toString() == QLatin1String(mode))
                return action;
        }
        return nullptr;
    };
    QAction* keep = itemFor(document->window(), "keep");
    ASSERT_NE(keep, nullptr);
    EXPECT_TRUE(itemFor(document->window(), "now")->isChecked()) << "the default";
    keep->trigger();
    shiftOneYear(document);
    ASSERT_TRUE(saveAndWait(document, true));
    for (const QString& path : paths) {
        EXPECT_EQ(originalOnDisk(path), "2021:05:06 07:08:09");
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        // The time was set with zero nanoseconds, so comparing whole seconds is enough.
        EXPECT_EQ(st.st_mtime, had) << path.toStdString();
    }
    EXPECT_TRUE(keep->isChecked());
    // The choice outlasts the window, so it is set back to the default for the tests that follow.
    itemFor(document->window(), "now")->trigger();
    document->window()->close();
}
