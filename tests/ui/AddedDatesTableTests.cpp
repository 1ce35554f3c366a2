// The multi-photo window giving photos the dates they lack: a date typed into
// a No Date-Time cell, Set Time over dated and dateless photos, the save that
// adds them (ExifTool reads them back), undo in the window and `undo` from
// the command line; and a raw whose dates live in its XMP sidecar, shown and
// moved as its own.

#include "SavingTest.h"

#include "TestExiftool.h"
#include "disk/DiskCalls.h"
#include "TestProcess.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

namespace chronoscribe {

namespace {
constexpr const char* when = "2024:02:29 12:34:56";

TestProcessText cli(const QStringList& arguments)
{
    return testRunProcess(QStringLiteral(CHS_CLI_PATH), arguments);
}

QString exifDates(const QString& path)
{
    return testExiftoolOutput({"-T", "-EXIF:DateTimeOriginal", "-EXIF:CreateDate", "-EXIF:ModifyDate", path})
        .trimmed();
}

QString xmpDates(const QString& sidecar)
{
    return testExiftoolOutput({"-T", "-XMP:DateTimeOriginal", "-XMP:CreateDate", "-XMP:ModifyDate", sidecar})
        .trimmed();
}
}

class AddedDatesTableTest : public SavingTest {
protected:
    QString writeScan(const QString& name)
    {
        const QString path = dir() + '/' + name;
        QImage scan(32, 16, QImage::Format_RGB32);
        scan.fill(qRgb(200, 180, 150));
        EXPECT_TRUE(scan.save(path, "JPEG", 90));
        return path;
    }
    // A NEF without DateTimeDigitized and DateTime, as some raw converters
    // leave one: only DateTimeOriginal is the file's.
    QString writeRaw(const QString& name)
    {
        const QString path = dir() + '/' + name;
        EXPECT_TRUE(QFile::copy(QStringLiteral(CHS_FIXTURES_DIR "/devices/Nikon_D70.nef"), path));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        testExiftoolOutput({"-m", "-q", "-overwrite_original", "-CreateDate=", "-ModifyDate=", path});
        return path;
    }
    static int rowOf(MultiPhotoWindow* document, const QString& path)
    {
        const auto& items = document->itemDocuments();
        for (size_t row = 0; row < items.size(); ++row)
            if (items[row]->filePath() == path)
                return int(row);
        return -1;
    }
    static QModelIndex cell(MultiPhotoWindow* document, const QString& path, int column)
    {
        return document->tableView()->model()->index(rowOf(document, path), column);
    }
    // Opens the cell's editor, types the text and presses Return, as a user does.
    static void typeIntoCell(MultiPhotoWindow* document, const QModelIndex& index, const QString& text)
    {
        document->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(document->window(), 2000));
        PhotoTableView* view = document->tableView();
        view->setCurrentIndex(index);
        view->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << "the cell opens an editor";
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits a cell's text after the key press has been handled.
        EXPECT_TRUE(waitUntil([view] { return !view->isEditing(); }));
        QCoreApplication::processEvents();
    }
    void setTime(MultiPhotoWindow* document)
    {
        chooseActionMode(document->window(), ActionMode::SetTime);
        const QStringList fields{"yearField", "monthField", "dayField", "hourField", "minuteField", "secondField"};
        const QStringList values = QString(when).split(QRegularExpression("[: ]"));
        for (int i = 0; i < fields.size(); ++i)
            typeInto(control<QLineEdit>(document, fields[i].toLatin1().constData()), values[i]);
        QTest::mouseClick(control<QPushButton>(document, "applyButton"), Qt::LeftButton);
    }
};

TEST_F(AddedDatesTableTest, ADateTypedIntoANoDateTimeCellIsAddedBySavingAndUndone)
{
    const QString scan = writeScan("scan.jpg");
    const QByteArray before = bytesOf(scan);
    MultiPhotoWindow* document = openAndWait({scan});
    ASSERT_NE(document, nullptr);
    const QModelIndex original = cell(document, scan, PhotoTableModel::DateTimeOriginal);
    EXPECT_EQ(original.data().toString(), "No Date-Time");
    ASSERT_TRUE(original.flags().testFlag(Qt::ItemIsEditable));

    // Leaving the cell empty changes nothing; a text that is no date is refused.
    typeIntoCell(document, original, "");
    EXPECT_FALSE(document->hasEditedFile());
    typeIntoCell(document, original, "someday");
    EXPECT_FALSE(document->hasEditedFile());

    typeIntoCell(document, original, "1987:06:05 04:03:02");
    const auto item = itemAt(document, scan);
    EXPECT_EQ(item->dateStrings(), (DateStrings{"1987:06:05 04:03:02", QString(), QString()}))
        << "only the typed date is given";
    EXPECT_TRUE(document->hasEditedFile());
    EXPECT_TRUE(cell(document, scan, PhotoTableModel::DateTimeOriginal)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains("Saved: No Date-Time"));

    document->undoStack()->undo();
    EXPECT_TRUE(item->dateTimeOriginalString().isNull()) << "undo takes the date back";
    EXPECT_FALSE(document->hasEditedFile());
    document->undoStack()->redo();
    EXPECT_EQ(item->dateTimeOriginalString(), "1987:06:05 04:03:02");

    ASSERT_TRUE(saveAndWait(document, true));
    EXPECT_EQ(exifDates(scan), "1987:06:05 04:03:02\t-\t-");
    EXPECT_FALSE(document->hasEditedFile()) << "the photo now holds the date";
    EXPECT_EQ(cell(document, scan, PhotoTableModel::DateTimeOriginal).data().toString(), "1987:06:05 04:03:02");

    document->window()->close();
    const TestProcessText undo = cli({"undo"});
    EXPECT_EQ(undo.status, 0) << undo.err.toStdString();
    EXPECT_TRUE(bytesOf(scan) == before) << "the scan is back byte for byte";
}

// A dated JPEG, a dateless scan and a raw lacking two dates: the scan's box
// can be checked, Set Time gives each photo every date, undo takes the given
// ones back, and the save adds them (the raw's into its new sidecar).
TEST_F(AddedDatesTableTest, SetTimeOverDatedAndDatelessPhotosAddsWhatEachLacks)
{
    const QString dated = writeTestPhoto(dir(), "dated.jpg", "2020:05:06 07:08:09", "2020:05:06 07:08:09",
                                         "2020:05:06 07:08:09");
    const QString scan = writeScan("scan.jpg");
    const QString raw = writeRaw("raw.nef");
    const QByteArray scanBefore = bytesOf(scan), datedBefore = bytesOf(dated), rawBefore = bytesOf(raw);
    MultiPhotoWindow* document = openAndWait({dated, scan, raw});
    ASSERT_NE(document, nullptr);
    QAbstractItemModel* model = document->tableView()->model();
    const QModelIndex box = cell(document, scan, PhotoTableModel::Edit);
    EXPECT_TRUE(box.flags().testFlag(Qt::ItemIsEnabled)) << "a photo without dates can be checked";
    ASSERT_TRUE(model->setData(box, Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(itemAt(document, scan)->isEdit());

    // A shift gives nothing: the scan stays without dates.
    typeInto(control<QLineEdit>(document, "yearField"), "1");
    QTest::mouseClick(control<QPushButton>(document, "applyButton"), Qt::LeftButton);
    EXPECT_EQ(itemAt(document, scan)->dateStrings(), DateStrings());
    EXPECT_FALSE(itemAt(document, scan)->isEdited());
    document->undoStack()->undo();

    setTime(document);
    const DateStrings all{when, when, when};
    for (const QString& path : {dated, scan, raw})
        EXPECT_EQ(itemAt(document, path)->dateStrings(), all) << qPrintable(path);
    document->undoStack()->undo();
    EXPECT_EQ(itemAt(document, scan)->dateStrings(), DateStrings());
    EXPECT_EQ(itemAt(document, raw)->dateStrings(), (DateStrings{"2004:06:09 16:02:35", QString(), QString()}));
    EXPECT_FALSE(document->hasEditedFile());
    document->undoStack()->redo();

    ASSERT_TRUE(saveAndWait(document, true));
    const QString exif = QStringLiteral("%1\t%1\t%1").arg(when);
    EXPECT_EQ(exifDates(dated), exif);
    EXPECT_EQ(exifDates(scan), exif);
    EXPECT_EQ(exifDates(raw), QStringLiteral("%1\t-\t-").arg(when)) << "the raw's own date only, in place";
    EXPECT_EQ(xmpDates(raw + ".xmp"), QStringLiteral("-\t%1\t%1").arg(when));
    EXPECT_FALSE(document->hasEditedFile()) << "the raw's sidecar dates are its own";
    EXPECT_EQ(cell(document, raw, PhotoTableModel::DateTimeDigitized).data().toString(), when);

    document->window()->close();
    const TestProcessText undo = cli({"undo"});
    EXPECT_EQ(undo.status, 0) << undo.err.toStdString();
    EXPECT_TRUE(bytesOf(dated) == datedBefore);
    EXPECT_TRUE(bytesOf(scan) == scanBefore);
    EXPECT_TRUE(bytesOf(raw) == rawBefore);
    EXPECT_FALSE(QFile::exists(raw + ".xmp"));
}

// The rename that puts the rewritten scan in place fails: the save says so,
// the scan keeps its bytes and no new file is left beside it, and the window
// keeps the date to save again; the dated photo, written in place, is saved.
TEST_F(AddedDatesTableTest, AnAdditionWhoseRenameFailsLeavesTheScanAndKeepsTheDate)
{
    const QString dated = writeTestPhoto(dir(), "dated.jpg", "2020:05:06 07:08:09", "2020:05:06 07:08:09",
                                         "2020:05:06 07:08:09");
    const QString scan = writeScan("scan.jpg");
    const QByteArray before = bytesOf(scan);
    MultiPhotoWindow* document = openAndWait({dated, scan});
    ASSERT_NE(document, nullptr);
    document->setEditStateOfFiles(true, MultiPhotoWindow::FileScope::All);
    setTime(document);
    ASSERT_EQ(itemAt(document, scan)->dateTimeOriginalString(), when);
    DiskCalls::current().renameat2 = [](int, const char*, int, const char*, unsigned) {
        errno = EIO;
        return -1;
    };
    ModalAnswer answer(QStringLiteral("OK"));
    const bool finished = saveAndWait(document, true);
    DiskCalls::current() = DiskCalls::system();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(answer.text(), QString::fromUtf8("\u201Cscan.jpg\u201D could not be saved."));
    EXPECT_TRUE(answer.informativeText().startsWith("Files saved: 1")) << qPrintable(answer.informativeText());
    EXPECT_TRUE(bytesOf(scan) == before);
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files), (QStringList{"dated.jpg", "scan.jpg"}));
    EXPECT_EQ(exifDates(dated), QStringLiteral("%1\t%1\t%1").arg(when));
    EXPECT_TRUE(itemAt(document, scan)->isEdited()) << "the date waits to be saved again";
    EXPECT_FALSE(itemAt(document, dated)->isEdited());

    ASSERT_TRUE(saveAndWait(document, true));
    EXPECT_EQ(exifDates(scan), QStringLiteral("%1\t%1\t%1").arg(when));
    EXPECT_FALSE(document->hasEditedFile());
}

// The raw's digitized and edited dates live in its sidecar: the table shows
// them as its dates, a shift moves them there, and a date typed into the
// cell goes there too; the raw's bytes change only where its own date is.
TEST_F(AddedDatesTableTest, ARawsSidecarDatesAreShownShiftedAndTypedAsItsOwn)
{
    const QString raw = writeRaw("raw.nef");
    const TestProcessText set = cli({"set", "--targets", "digitized,edited", when, raw});
    ASSERT_EQ(set.status, 0) << set.err.toStdString();
    const qint64 size = QFileInfo(raw).size();
    MultiPhotoWindow* document = openAndWait({raw});
    ASSERT_NE(document, nullptr);
    const auto item = itemAt(document, raw);
    EXPECT_EQ(item->dateStrings(), (DateStrings{"2004:06:09 16:02:35", when, when}));
    EXPECT_FALSE(item->isEdited());

    shiftOneYear(document); // the original and digitized dates
    EXPECT_EQ(item->dateStrings(), (DateStrings{"2005:06:09 16:02:35", "2025:02:28 12:34:56", when}));
    typeIntoCell(document, cell(document, raw, PhotoTableModel::DateTime), "2001:02:03 04:05:06");
    EXPECT_EQ(item->dateTimeString(), "2001:02:03 04:05:06");
    const TwinMoves typedMoves = item->twinMoves();
    document->undoStack()->undo();
    EXPECT_EQ(item->dateTimeString(), when);
    EXPECT_FALSE(item->twinMoves() == typedMoves) << "undo takes the typed date from the twins too";
    document->undoStack()->redo();
    EXPECT_TRUE(item->twinMoves() == typedMoves);
    ASSERT_TRUE(saveAndWait(document, true));

    EXPECT_EQ(exifDates(raw), "2005:06:09 16:02:35\t-\t-");
    EXPECT_EQ(QFileInfo(raw).size(), size);
    EXPECT_EQ(xmpDates(raw + ".xmp"), "-\t2025:02:28 12:34:56\t2001:02:03 04:05:06");
    EXPECT_FALSE(item->isEdited());
    EXPECT_EQ(item->dateStrings(), (DateStrings{"2005:06:09 16:02:35", "2025:02:28 12:34:56", "2001:02:03 04:05:06"}));
    document->window()->close();
}

} // namespace chronoscribe
