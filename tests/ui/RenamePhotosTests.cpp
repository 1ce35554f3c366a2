// Edit > Rename Photos from Dates… in the multi-photo window: the sheet
// previews each checked photo's new name, its companions' and sidecars', or
// why it gets none; OK renames them as one save, and the rows follow.

#include "UITestSupport.h"

#include "TestExiftool.h"
#include "engines/DateRenames.h"
#include "journal/SaveJournal.h"
#include "journal/SaveLiveLock.h"
#include "ui/application/MainMenu.h"
#include "ui/application/SavedChangesDialog.h"
#include "ui/dates/RenamePhotosDialog.h"
#include "ui/multiphoto/MultiPhotoWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

using namespace chronoscribe;

namespace {
// Canon_40D: DateTimeOriginal 2008:05:30 15:56:01; Nikon_D70: 2008:03:15
// 09:52:01; PaintTool_sample holds no date.
class RenamePhotosTest : public UITest {
protected:
    // Copies a corpus photo into the test's own folder, so that renames and saves never touch the
    // corpus. A failed copy is only reported: the path is returned all the same.
    QString sample(const QString& name, const QString& file)
    {
        const QString path = dir() + '/' + name;
        EXPECT_TRUE(QFile::copy(QStringLiteral(CHS_CORPUS_DIR "/jpg/") + file, path));
        // QFile::copy hands the source's permissions to the copy, so a read-only corpus would give
        // photos that cannot be opened for writing.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }
    // Writes a file from bytes for the cases where only its name matters, such as a raw file or a
    // sidecar. The QFile closes on return, so the bytes are on disk before the caller goes on.
    QString other(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir() + '/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The command is passed as a pointer to a member of MenuActions, so a misspelt one fails to
    // compile instead of being looked up in vain.
    static QAction* menuItem(MultiPhotoWindow* document, QAction* MenuActions::*command)
    {
        auto* menu = document->window()->findChild<MainMenu*>();
        menu->update();
        return menu->actions().*command;
    }
    // Triggers the command and returns the sheet while it is still open, so a test can go on to
    // drive it. An ASSERT needs a void function, so failures here are reported with EXPECT and the
    // result may be null: callers check it first.
    static RenamePhotosDialog* open(MultiPhotoWindow* document)
    {
        QAction* item = menuItem(document, &MenuActions::renamePhotos);
        EXPECT_TRUE(item && item->isEnabled());
        // EXPECT does not leave the function, so a missing item has to be guarded against here.
        if (item)
            item->trigger();
        EXPECT_TRUE(document->renameDialog() && document->renameDialog()->windowModality() == Qt::WindowModal);
        return document->renameDialog();
    }
    // A row of the preview: its new name and its note.
    static QStringList rowOf(RenamePhotosDialog* sheet, const QString& path)
    {
        const auto* preview = control<QTreeWidget>(static_cast<QObject*>(sheet), "preview");
        for (int i = 0; i < preview->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = preview->topLevelItem(i);
            // Rows are matched by the path the file has now, kept in the first column's user data,
            // and not by the text shown. Companions and sidecars are looked up the same way as
            // photos.
            if (row->data(0, Qt::UserRole).toString() == path)
                return {row->text(1), row->text(2)};
        }
        // An empty list equals no expected pair, so a missing row fails the comparison. Indexing
        // the result needs a path known to be listed.
        return {};
    }
    static QString summaryOf(RenamePhotosDialog* sheet)
    {
        return control<QLabel>(static_cast<QObject*>(sheet), "summary")->text();
    }
    static QPushButton* ok(RenamePhotosDialog* sheet)
    {
        return control<QPushButton>(static_cast<QObject*>(sheet), "okButton");
    }
    static void chooseTemplate(RenamePhotosDialog* sheet, const QString& text)
    {
        // Nothing is clicked or confirmed afterwards: the preview has to follow the change of the
        // text alone.
        control<QComboBox>(static_cast<QObject*>(sheet), "templateField")->setEditText(text);
    }
    // Paths come in the window's own order, so tests that compare several of them sort first.
    static QStringList pathsOf(MultiPhotoWindow* document)
    {
        QStringList paths;
        for (const auto& item : document->itemDocuments())
            paths << item->filePath();
        return paths;
    }
    // Reads the folder afresh at each call. Capitals sort before small letters, so "trip
    // 2008-05-30.CR2" comes ahead of "trip 2008-05-30.jpg" in the expected lists.
    QStringList names() const { return QDir(dir()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(RenamePhotosTest, ThePreviewShowsEveryNewNameOrWhyNoneAndOkRenamesAsOneSave)
{
    const QString canon = sample("Canon_40D.jpg", "Canon_40D.jpg");
    const QString raw = other("Canon_40D.CR2", "raw bytes");
    const QString sidecar = other("Canon_40D.jpg.xmp", "<x:xmpmeta xmlns:x='adobe:ns:meta/'/>");
    const QString nikon = sample("Nikon_D70.jpg", "Nikon_D70.jpg");
    const QString dateless = sample("PaintTool_sample.jpg", "PaintTool_sample.jpg");
    // The raw file and the sidecar are not opened; the rename has to find them beside their photo.
    MultiPhotoWindow* document = openAndWait({canon, nikon, dateless});
    ASSERT_NE(document, nullptr);
    document->setEditStateOfFiles(true, MultiPhotoWindow::FileScope::All);
    RenamePhotosDialog* sheet = open(document);
    ASSERT_NE(sheet, nullptr);
    // No template has been chosen yet, so this is the one the sheet starts with: 2008:05:30
    // 15:56:01 becomes 20080530_155601.
    EXPECT_EQ(rowOf(sheet, canon), (QStringList{"20080530_155601.jpg", ""}));
    EXPECT_EQ(rowOf(sheet, raw), (QStringList{"20080530_155601.CR2", "Renamed with its photo."}));
    // A sidecar named after the whole file name keeps the photo's extension before its own, while
    // the raw file above shares only the base name.
    EXPECT_EQ(rowOf(sheet, sidecar), (QStringList{"20080530_155601.jpg.xmp", "Renamed with its photo."}));
    EXPECT_EQ(rowOf(sheet, nikon), (QStringList{"20080315_095201.jpg", ""}));
    // A photo without dates is checked too, and gets no name.
    EXPECT_EQ(rowOf(sheet, dateless), (QStringList{"", "The photo has no date to name it after."}));
    // The preview lists five files, but the summary counts photos: the raw file and the sidecar
    // add nothing to the 2.
    EXPECT_EQ(summaryOf(sheet), "2 photos get new names. 1 photo gets none and is left as it is.");

    // The preview follows the template; one that gives no names turns OK off and says why.
    chooseTemplate(sheet, "%Q");
    EXPECT_FALSE(ok(sheet)->isEnabled());
    EXPECT_FALSE(summaryOf(sheet).isEmpty());
    // Without the time the two names still differ, as the photos were taken on different days.
    chooseTemplate(sheet, "trip %Y-%m-%d");
    EXPECT_TRUE(ok(sheet)->isEnabled());
    EXPECT_EQ(rowOf(sheet, nikon)[0], "trip 2008-03-15.jpg");
    // The checks below read the disk and the rows without waiting, so the whole rename must be
    // done when the click returns.
    ok(sheet)->click();

    EXPECT_EQ(names(),
              (QStringList{"PaintTool_sample.jpg", "trip 2008-03-15.jpg", "trip 2008-05-30.CR2", "trip 2008-05-30.jpg",
                           "trip 2008-05-30.jpg.xmp"}));
    QStringList expected = {dir() + "/PaintTool_sample.jpg", dir() + "/trip 2008-03-15.jpg",
                            dir() + "/trip 2008-05-30.jpg"};
    QStringList shown = pathsOf(document);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, expected);
    const std::vector<JournalSummary> history = SaveJournal::standard().history();
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.front().command, "rename --template trip %Y-%m-%d");
    EXPECT_TRUE(history.front().renames);
    // Four files moved (two JPEGs, the raw file and the sidecar), so this count is neither the
    // files renamed nor the 2 photos the sheet announced.
    EXPECT_EQ(history.front().photoCount, 3);

    // A renamed row is the photo under its new name: a change of it is saved there.
    document->setEditStateOfFiles(false, MultiPhotoWindow::FileScope::All);
    // Only this row is checked, so the year typed below reaches one photo. Its path is read by the
    // same index, which spares the test from assuming a row order after the rename.
    document->setEditTarget(1, true);
    const QString edited = pathsOf(document)[1];
    const QString before = testExiftoolOutput({"-T", "-EXIF:DateTimeOriginal", edited});
    typeInto(control<QLineEdit>(document, "yearField"), "1");
    document->applyToAllFiles();
    // The spy must exist before the save starts, or the signal could be missed.
    QSignalSpy finished(document, &MultiPhotoWindow::didFinishSaving);
    ASSERT_TRUE(document->saveFileAll({.all = true}));
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    EXPECT_EQ(finished.front().at(1).toInt(), 0);
    // The expected value comes from the one read before: 2008:03:15 09:52:01 would become 2009
    // followed by the unchanged rest.
    EXPECT_EQ(testExiftoolOutput({"-T", "-EXIF:DateTimeOriginal", edited}),
              QString::number(before.left(4).toInt() + 1) + before.mid(4));
}

// Saved Changes lists the rename and undoes it: every file gets its old name
// back, and the rows follow.
TEST_F(RenamePhotosTest, SavedChangesUndoesTheRenameAndTheRowsFollowBack)
{
    const QString canon = sample("Canon_40D.jpg", "Canon_40D.jpg");
    const QString sidecar = other("Canon_40D.jpg.xmp", "<x:xmpmeta xmlns:x='adobe:ns:meta/'/>");
    const QString nikon = sample("Nikon_D70.jpg", "Nikon_D70.jpg");
    MultiPhotoWindow* document = openAndWait({canon, nikon});
    ASSERT_NE(document, nullptr);
    document->setEditStateOfFiles(true, MultiPhotoWindow::FileScope::All);
    RenamePhotosDialog* sheet = open(document);
    ASSERT_NE(sheet, nullptr);
    chooseTemplate(sheet, "%Y%m%d");
    // Return in the template's field is the Rename button.
    QTest::keyClick(control<QComboBox>(static_cast<QObject*>(sheet), "templateField"), Qt::Key_Return);
    ASSERT_EQ(names(), (QStringList{"20080315.jpg", "20080530.jpg", "20080530.jpg.xmp"}));

    withSavedChanges(document, [&](SavedChangesDialog* dialog) {
        // An ASSERT in this lambda leaves only the lambda; the checks after the dialog still run.
        ASSERT_EQ(dialog->saveList()->topLevelItemCount(), 1);
        EXPECT_EQ(dialog->saveList()->topLevelItem(0)->text(2), "rename --template %Y%m%d (Canon_40D.jpg to Nikon_D70.jpg)");
        // Both answers are set up before the click, because the question and the report that
        // follows it appear while the click is being handled.
        ModalAnswer question(QStringLiteral("Undo"));
        ModalAnswer done(QStringLiteral("OK"));
        dialog->undoButton()->click();
        ASSERT_TRUE(question.answered());
        // Three files go back, but the sidecar is not counted as a photo.
        EXPECT_TRUE(question.informativeText().startsWith("The names of 2 photos are put back"))
            << qPrintable(question.informativeText());
        ASSERT_TRUE(done.answered());
        EXPECT_TRUE(done.text().contains("2 photos put back")) << qPrintable(done.text());
    });
    EXPECT_EQ(names(), (QStringList{"Canon_40D.jpg", "Canon_40D.jpg.xmp", "Nikon_D70.jpg"}));
    QStringList shown = pathsOf(document);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (QStringList{canon, nikon}));
    // The item is found under its old path again, and its date is the one the photo came with:
    // renaming back changes names only.
    EXPECT_EQ(itemAt(document, canon)->dateTimeOriginalString(), "2008:05:30 15:56:01");
}

// A rename whose photo a later save changed is refused whole by Saved
// Changes, which names that save; nothing moves.
TEST_F(RenamePhotosTest, SavedChangesRefusesTheRenameOfAPhotoALaterSaveChanged)
{
    const QString canon = sample("Canon_40D.jpg", "Canon_40D.jpg");
    MultiPhotoWindow* document = openAndWait({canon});
    ASSERT_NE(document, nullptr);
    document->setEditStateOfFiles(true, MultiPhotoWindow::FileScope::All);
    RenamePhotosDialog* sheet = open(document);
    ASSERT_NE(sheet, nullptr);
    chooseTemplate(sheet, "%Y%m%d");
    ok(sheet)->click();
    typeInto(control<QLineEdit>(document, "yearField"), "1");
    document->applyToAllFiles();
    QSignalSpy finished(document, &MultiPhotoWindow::didFinishSaving);
    ASSERT_TRUE(document->saveFileAll({.all = true}));
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));

    // Declared outside the lambda so that the refusal can still be read once Saved Changes has
    // closed.
    ModalAnswer question(QStringLiteral("Undo"));
    ModalAnswer refused(QStringLiteral("OK"));
    withSavedChanges(document, [&](SavedChangesDialog* dialog) {
        ASSERT_EQ(dialog->saveList()->topLevelItemCount(), 2);
        // The newest save is listed first, so the rename, save 1, is the second row, and the
        // change of the year, save 2, is above it.
        dialog->saveList()->setCurrentItem(dialog->saveList()->topLevelItem(1));
        EXPECT_EQ(dialog->saveList()->currentItem()->text(2), "rename --template %Y%m%d (Canon_40D.jpg)");
        dialog->undoButton()->click();
    });
    ASSERT_TRUE(refused.answered());
    EXPECT_EQ(refused.text(), "Save 1 was not undone.");
    EXPECT_TRUE(refused.informativeText().contains("Save 2 changed these photos later. Undo save 2 first."))
        << qPrintable(refused.informativeText());
    // The photo now holds a date in 2009 but keeps the name made from 2008: saving a date does not
    // rename.
    EXPECT_EQ(names(), QStringList{"20080530.jpg"});
    EXPECT_EQ(pathsOf(document), QStringList{dir() + "/20080530.jpg"});
}

// A rename interrupted after its first file is completed from the prompt
// at start, and the window's rows follow the files to their new names.
TEST_F(RenamePhotosTest, AnInterruptedRenameCompletedFromThePromptMovesTheRows)
{
    const QString canon = sample("Canon_40D.jpg", "Canon_40D.jpg");
    const QString nikon = sample("Nikon_D70.jpg", "Nikon_D70.jpg");
    MultiPhotoWindow* document = openAndWait({canon, nikon});
    ASSERT_NE(document, nullptr);
    // The plan is made with the engine directly, not through the sheet, so that the test can stop
    // between its two renames.
    std::vector<DateRenames::Photo> photos;
    for (const auto& item : document->itemDocuments())
        photos.push_back(DateRenames::ofPhoto(item->filePath(), *item->imageFile(), false));
    const DateRenames::Plan plan = DateRenames::plan(photos, *RenameTemplate::parse("%Y%m%d", nullptr));
    ASSERT_EQ(plan.renames.size(), 2u);
    {
        // The record is begun before any file moves, as it is what the prompt completes from. The
        // block ends the journal and the lock before the prompt is asked for, as the end of a
        // process would.
        SaveJournal journal = SaveJournal::standard();
        SaveLiveLock live;
        QString reason;
        ASSERT_TRUE(journal.beginRenames("rename --template %Y%m%d", plan.records(), live, &reason))
            << qPrintable(reason);
        // Killed after the first rename: the record is left unfinished.
        ASSERT_TRUE(QFile::rename(plan.renames[0].from, plan.renames[0].to));
        live.release();
    }
    ModalAnswer question(QStringLiteral("Complete"));
    ModalAnswer done(QStringLiteral("OK"));
    // Stands for the next start of the program, with the window already open so that its rows can
    // be checked.
    delegate().askAboutInterruptedSave();
    ASSERT_TRUE(question.answered());
    ASSERT_TRUE(done.answered()) << qPrintable(done.text());
    // One name was given by the test and the other by completing the record; the file already
    // moved must not be an obstacle.
    EXPECT_EQ(names(), (QStringList{"20080315.jpg", "20080530.jpg"}));
    QStringList shown = pathsOf(document);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (QStringList{dir() + "/20080315.jpg", dir() + "/20080530.jpg"}));
}

// A companion shown in another window (the PNG beside a JPEG) moves with
// its photo: that window's row follows.
TEST_F(RenamePhotosTest, ACompanionInAnotherWindowFollowsTheRename)
{
    const QString canon = sample("Canon_40D.jpg", "Canon_40D.jpg");
    const QString nikon = sample("Nikon_D70.jpg", "Nikon_D70.jpg");
    // Sharing the base name Canon_40D makes the PNG a companion, although its content comes from
    // another camera.
    const QString companion = dir() + "/Canon_40D.png";
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_FIXTURES_DIR "/devices/Google_Pixel_4a.png"), companion));
    const QString pentax = sample("Pentax_K10D.jpg", "Pentax_K10D.jpg");
    MultiPhotoWindow* first = openAndWait({canon, nikon});
    ASSERT_NE(first, nullptr);
    MultiPhotoWindow* second = openAndWait({companion, pentax});
    ASSERT_NE(second, nullptr);
    // The PNG needs a row of its own here, or there would be nothing to follow the rename.
    ASSERT_EQ(second->itemDocuments().size(), 2u);
    first->setEditStateOfFiles(true, MultiPhotoWindow::FileScope::All);
    RenamePhotosDialog* sheet = open(first);
    ASSERT_NE(sheet, nullptr);
    chooseTemplate(sheet, "%Y%m%d");
    // The new name comes from the JPEG's date, not from the PNG's own.
    EXPECT_EQ(rowOf(sheet, companion), (QStringList{"20080530.png", "Renamed with its photo."}));
    ok(sheet)->click();
    QStringList shown = pathsOf(second);
    std::sort(shown.begin(), shown.end());
    // The second window was given no command: its PNG moved, and the unrelated photo beside it
    // kept its name.
    EXPECT_EQ(shown, (QStringList{dir() + "/20080530.png", pentax}));
}

// A photo whose dates are not saved would be named after dates it does not
// hold: it is listed and left.
TEST_F(RenamePhotosTest, APhotoWithUnsavedDatesIsLeftUntilItIsSaved)
{
    const QString canon = sample("Canon_40D.jpg", "Canon_40D.jpg");
    const QString nikon = sample("Nikon_D70.jpg", "Nikon_D70.jpg");
    MultiPhotoWindow* document = openAndWait({canon, nikon});
    ASSERT_NE(document, nullptr);
    // Unchecking all and checking one row confines the change to that photo, which is then left
    // unsaved.
    document->setEditStateOfFiles(false, MultiPhotoWindow::FileScope::All);
    document->setEditTarget(0, true);
    typeInto(control<QLineEdit>(document, "yearField"), "1");
    document->applyToAllFiles();
    ASSERT_TRUE(document->hasEditedFile());
    // Both rows are checked again, so the edited photo is part of the rename and has to be turned
    // down by it.
    document->setEditStateOfFiles(true, MultiPhotoWindow::FileScope::All);
    RenamePhotosDialog* sheet = open(document);
    ASSERT_NE(sheet, nullptr);
    const QString unsaved = pathsOf(document)[0];
    EXPECT_EQ(rowOf(sheet, unsaved), (QStringList{"", "Left alone: save its new dates first."}));
    EXPECT_EQ(summaryOf(sheet), "1 photo gets a new name. 1 photo gets none and is left as it is.");
    ok(sheet)->click();
    EXPECT_TRUE(QFile::exists(unsaved));
    // Still two files: the other photo was renamed without replacing the one left alone.
    EXPECT_EQ(names().size(), 2);
}
} // namespace
