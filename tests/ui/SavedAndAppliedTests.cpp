// What the multi-photo window keeps in view before a save: each changed date
// beside its saved value, the last change applied, and Revert to Saved and
// Reload from Disk, which take the window back to what the files hold.

#include "UITestSupport.h"

#include "engines/UndoStack.h"
#include "settings/AppSettings.h"
#include "ui/multiphoto/CameraFilterBar.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace chronoscribe;

namespace {
using Model = PhotoTableModel;

class SavedAndAppliedTest : public UITest {
protected:
    // Three photos whose Original and Digitized read the same moment.
    MultiPhotoWindow* openPhotos()
    {
        for (int i = 0; i < 3; ++i)
            m_paths << writeTestPhoto(dir(), QStringLiteral("p%1.jpg").arg(i), "2024:03:01 10:00:00",
                                      "2024:03:01 10:00:00", "2024:03:02 09:00:00");
        return openAndWait(m_paths);
    }
    static int rowOf(MultiPhotoWindow* document, const QString& path)
    {
        for (size_t row = 0; row < document->itemDocuments().size(); ++row)
            if (document->itemDocuments()[row]->filePath() == path)
                return int(row);
        return -1;
    }
    static QVariant cell(MultiPhotoWindow* document, int row, int column, int role)
    {
        return document->tableView()->model()->index(row, column).data(role);
    }
    void shift(MultiPhotoWindow* document, ActionMode mode, const char* field, const QString& amount)
    {
        chooseActionMode(document->window(), mode);
        typeInto(control<QLineEdit>(document, field), amount);
        menuCommand(document, &MenuActions::applyChange)->trigger();
    }
    static QString lastApplied(MultiPhotoWindow* document)
    {
        return control<QLabel>(document, "lastAppliedLabel")->text();
    }
    bool saveAndWait(MultiPhotoWindow* document)
    {
        QSignalSpy finished(document, &MultiPhotoWindow::didFinishSaving);
        document->saveFileAll({.all = true});
        return waitUntil([&] { return !finished.isEmpty(); });
    }
    // The share of a cell's band (its top or bottom half) that holds text.
    static double inkIn(const QImage& picture, const QRect& band)
    {
        const QColor ground = picture.pixelColor(band.right() - 1, band.center().y());
        int ink = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                ink += std::abs(picture.pixelColor(x, y).lightness() - ground.lightness()) > 60;
        return double(ink) / double(band.width() * band.height());
    }

    QStringList m_paths;
};

// The saved value stands beside a changed date, read from what the photo
// keeps of its file: below it in a medium row, gone once saved.
TEST_F(SavedAndAppliedTest, AChangedDateShowsItsSavedValueStruckThroughUntilSaved)
{
    MultiPhotoWindow* document = openPhotos();
    ASSERT_NE(document, nullptr);
    control<QCheckBox>(document, "digitizedCheck")->setChecked(false);
    shift(document, ActionMode::Forward, "hourField", "1");
    const int row = rowOf(document, m_paths[0]);
    EXPECT_EQ(cell(document, row, Model::DateTimeOriginal, Qt::DisplayRole).toString(), "2024:03:01 11:00:00");
    EXPECT_EQ(cell(document, row, Model::DateTimeOriginal, Model::SavedDateRole).toString(), "2024:03:01 10:00:00");
    EXPECT_EQ(cell(document, row, Model::DateTimeOriginal, Qt::AccessibleDescriptionRole).toString(),
              "Saved: 2024:03:01 10:00:00");
    EXPECT_FALSE(cell(document, row, Model::DateTimeDigitized, Model::SavedDateRole).isValid()) << "not changed";

    // Drawn: the changed cell has a second line of text, the unchanged one none.
    PhotoTableView* table = document->tableView();
    table->setListSize(2);
    QApplication::processEvents();
    const QImage picture = table->viewport()->grab().toImage();
    // Bands above and below where one line, centred, would stand.
    const int line = table->fontMetrics().height();
    const auto lowerHalf = [&](int column) {
        const QRect rect = table->visualRect(table->model()->index(row, column));
        const int top = rect.center().y() + line / 2 + 1;
        return QRect(rect.left() + 2, top, rect.width() - 8, rect.bottom() - 1 - top);
    };
    const auto upperHalf = [&](int column) {
        const QRect rect = table->visualRect(table->model()->index(row, column));
        const int bottom = rect.center().y() - line / 2 - 1;
        return QRect(rect.left() + 2, rect.top() + 1, rect.width() - 8, bottom - rect.top() - 1);
    };
    EXPECT_GT(inkIn(picture, lowerHalf(Model::DateTimeOriginal)), 0.01) << "the saved value, below";
    EXPECT_GT(inkIn(picture, upperHalf(Model::DateTimeOriginal)), 0.01) << "the new value, above";
    EXPECT_LT(inkIn(picture, lowerHalf(Model::DateTimeDigitized)), 0.005) << "one line, centred";
    EXPECT_LT(inkIn(picture, upperHalf(Model::DateTimeDigitized)), 0.005);

    ASSERT_TRUE(saveAndWait(document));
    EXPECT_FALSE(cell(document, rowOf(document, m_paths[0]), Model::DateTimeOriginal, Model::SavedDateRole).isValid());
}

// The panel keeps the last Apply in view; undo goes back to the one before,
// redo brings it again, a save clears it.
TEST_F(SavedAndAppliedTest, TheLastChangeAppliedStaysInViewAndFollowsUndo)
{
    MultiPhotoWindow* document = openPhotos();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(lastApplied(document), "");
    shift(document, ActionMode::Forward, "minuteField", "90");
    EXPECT_EQ(lastApplied(document), "Last applied: forward by 1:30:00, to 3 photos");
    document->setEditTarget(rowOf(document, m_paths[2]), false);
    shift(document, ActionMode::Backward, "dayField", "2");
    EXPECT_EQ(lastApplied(document), "Last applied: backward by 2 days, to 2 photos");
    QTest::keyClick(document->tableView(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(lastApplied(document), "Last applied: forward by 1:30:00, to 3 photos") << "undo shows the one before";
    document->undoStack()->undo();
    EXPECT_EQ(lastApplied(document), "");
    document->undoStack()->redo();
    EXPECT_EQ(lastApplied(document), "Last applied: forward by 1:30:00, to 3 photos");
    // A new step after an undo drops the undone Apply for good.
    document->undoStack()->redo();
    document->undoStack()->undo();
    shift(document, ActionMode::Forward, "yearField", "1");
    EXPECT_EQ(lastApplied(document), "Last applied: forward by 1 year, to 2 photos");
    document->undoStack()->undo();
    EXPECT_EQ(lastApplied(document), "Last applied: forward by 1:30:00, to 3 photos");

    shift(document, ActionMode::SetTime, "yearField", "2026");
    EXPECT_TRUE(lastApplied(document).startsWith("Last applied: set to 2026:")) << qPrintable(lastApplied(document));
    EXPECT_TRUE(lastApplied(document).endsWith(", to 2 photos"));
    ASSERT_TRUE(saveAndWait(document));
    EXPECT_EQ(lastApplied(document), "") << "the steps are gone with the save";
}

// Revert to Saved takes back the selected photos' changes as one step; with
// changed photos hidden by the camera filter Revert All asks first.
TEST_F(SavedAndAppliedTest, RevertToSavedIsOneStepAndAsksForHiddenPhotos)
{
    MultiPhotoWindow* document = openPhotos();
    ASSERT_NE(document, nullptr);
    shift(document, ActionMode::Forward, "hourField", "1");
    document->tableView()->selectRow(rowOf(document, m_paths[1]));
    QAction* revert = menuCommand(document, &MenuActions::restoreSelected);
    EXPECT_EQ(revert->text(), "Re&vert 1 Photo to Saved");
    EXPECT_EQ(menuCommand(document, &MenuActions::restoreAll)->text(), "Revert All 3 Photos &to Saved");
    revert->trigger();
    EXPECT_FALSE(itemAt(document, m_paths[1])->isEdited());
    EXPECT_EQ(document->editedFileCount(), 2u);
    EXPECT_EQ(menuCommand(document, &MenuActions::restoreSelected)->text(), "Re&vert to Saved");
    EXPECT_FALSE(menuCommand(document, &MenuActions::restoreSelected)->isEnabled());
    EXPECT_EQ(menuCommand(document, &MenuActions::undo)->text(), "&Undo Revert to Saved");
    document->undoStack()->undo();
    EXPECT_EQ(document->editedFileCount(), 3u) << "one undo brings it back";

    // Every photo but the first hidden: the question names them.
    document->tableView()->selectRow(rowOf(document, m_paths[0]));
    menuCommand(document, &MenuActions::uncheckAll)->trigger();
    document->setEditTarget(rowOf(document, m_paths[0]), true);
    menuCommand(document, &MenuActions::showCheckedOnly)->trigger();
    {
        ModalAnswer cancel("Cancel");
        menuCommand(document, &MenuActions::restoreAll)->trigger();
        ASSERT_TRUE(cancel.answered());
        EXPECT_EQ(cancel.text(), "Revert all 3 photos to their saved dates?");
        EXPECT_EQ(cancel.informativeText(),
                  "2 of them are hidden by the filter. Edit > Undo brings the changes back.");
    }
    EXPECT_EQ(document->editedFileCount(), 3u);
    {
        ModalAnswer revertAll("Revert All");
        menuCommand(document, &MenuActions::restoreAll)->trigger();
        ASSERT_TRUE(revertAll.answered());
    }
    EXPECT_EQ(document->editedFileCount(), 0u);
    document->undoStack()->undo();
    EXPECT_EQ(document->editedFileCount(), 3u);
}

// Another program rewrote a photo: Reload (F5) reads it again, asking first
// when unsaved changes would go; a photo that cannot be read again is named
// and keeps what was read.
TEST_F(SavedAndAppliedTest, ReloadReadsThePhotosAgainAndAsksBeforeDroppingChanges)
{
    MultiPhotoWindow* document = openPhotos();
    ASSERT_NE(document, nullptr);
    QAction* reload = menuCommand(document, &MenuActions::reload);
    ASSERT_TRUE(reload->isEnabled());
    EXPECT_EQ(reload->shortcut(), QKeySequence(QKeySequence::Refresh));
    EXPECT_EQ(QKeySequence::keyBindings(QKeySequence::Refresh).value(0), QKeySequence(Qt::Key_F5)) << "as the guide says";
    // The picture changed too: its thumbnail is made again.
    auto* model = static_cast<PhotoTableModel*>(document->tableView()->model());
    const auto centre = [&] {
        const QPixmap pixmap = model->thumbnailForRow(rowOf(document, m_paths[0]));
        return pixmap.isNull() ? QColor() : pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2);
    };
    ASSERT_TRUE(waitUntil([&] { return centre().isValid(); }, 10000));
    ASSERT_LT(centre().blue(), 200);
    QImage blue(64, 48, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    TestTiffBuilder tiff;
    testWriteFile(dir(), "p0.jpg", testPictureWithExif(blue, tiff));
    QTest::keyClick(document->tableView(), Qt::Key_F5);
    EXPECT_EQ(itemAt(document, m_paths[0])->dateTimeOriginalString(), "2020:01:01 10:00:00") << "no question";
    EXPECT_TRUE(waitUntil([&] { return centre().isValid() && centre().blue() > 200; }, 10000)) << qPrintable(centre().name());

    shift(document, ActionMode::Forward, "hourField", "1");
    writeTestPhoto(dir(), "p1.jpg", "2018:02:02 02:02:02", "2018:02:02 02:02:02", "2018:02:02 02:02:02");
    {
        ModalAnswer cancel("Cancel");
        reload->trigger();
        ASSERT_TRUE(cancel.answered());
        EXPECT_EQ(cancel.text(), "Reload the photos from disk?");
        EXPECT_EQ(cancel.informativeText(), "The unsaved changes of 3 photos are lost; this cannot be undone.");
    }
    EXPECT_EQ(itemAt(document, m_paths[1])->dateTimeOriginalString(), "2024:03:01 11:00:00") << "kept";
    ASSERT_TRUE(QFile::remove(m_paths[2]));
    {
        ModalAnswer yes("Reload");
        ModalAnswer told("OK");
        reload->trigger();
        ASSERT_TRUE(yes.answered());
        ASSERT_TRUE(waitUntil([&] { return told.answered(); }, 5000));
        EXPECT_EQ(told.text(), "1 photo could not be read again and keeps what was read before.");
        EXPECT_TRUE(told.informativeText().contains(m_paths[2])) << qPrintable(told.informativeText());
    }
    EXPECT_EQ(itemAt(document, m_paths[1])->dateTimeOriginalString(), "2018:02:02 02:02:02");
    EXPECT_EQ(itemAt(document, m_paths[2])->dateTimeOriginalString(), "2024:03:01 10:00:00")
        << "what was read before, not the unsaved change";
    EXPECT_FALSE(document->hasEditedFile());
    EXPECT_FALSE(document->undoStack()->canUndo()) << "the steps referred to what was read before";
    EXPECT_FALSE(document->window()->isWindowModified());
}

// A save that finds a photo changed by another program offers to read it
// again; the photos saved keep their new dates.
TEST_F(SavedAndAppliedTest, TheConflictOfASaveOffersToReloadTheChangedPhoto)
{
    MultiPhotoWindow* document = openPhotos();
    ASSERT_NE(document, nullptr);
    shift(document, ActionMode::Forward, "hourField", "1");
    writeTestPhoto(dir(), "p0.jpg", "2019:01:01 01:01:01", "2019:01:01 01:01:01", "2019:01:01 01:01:01");
    {
        ModalAnswer reload("Reload 1 Changed Photo");
        ASSERT_TRUE(saveAndWait(document));
        ASSERT_TRUE(reload.answered());
        EXPECT_TRUE(reload.informativeText().contains("changed by another program")) << qPrintable(reload.informativeText());
        EXPECT_TRUE(reload.informativeText().contains(
            "Reload reads the 1 photo another program changed again; its changes here are dropped."));
    }
    EXPECT_EQ(itemAt(document, m_paths[0])->dateTimeOriginalString(), "2019:01:01 01:01:01");
    EXPECT_EQ(itemAt(document, m_paths[1])->dateTimeOriginalString(), "2024:03:01 11:00:00");
    EXPECT_FALSE(document->hasEditedFile());

    // Answered with OK, the changed photo keeps its unsaved dates.
    shift(document, ActionMode::Forward, "hourField", "1");
    writeTestPhoto(dir(), "p1.jpg", "2018:02:02 02:02:02", "2018:02:02 02:02:02", "2018:02:02 02:02:02");
    {
        ModalAnswer ok("OK");
        ASSERT_TRUE(saveAndWait(document));
        ASSERT_TRUE(ok.answered());
    }
    EXPECT_EQ(itemAt(document, m_paths[1])->dateTimeOriginalString(), "2024:03:01 12:00:00");
    EXPECT_TRUE(itemAt(document, m_paths[1])->isEdited());
}

} // namespace
