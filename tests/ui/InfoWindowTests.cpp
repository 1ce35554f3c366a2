/*
 * Checks the rows, messages, drawing, tool tips and clipboard text of the information window.
 * Tests give it a photo either by emitting the controller's followedPhotoChanged through follow(),
 * or by opening a document and selecting in its table. They then read titles and values back from
 * the model behind the window's table. The information window and the application palette are
 * shared by the tests, so the fixture clears the photo before and after each test and restores the
 * palette. Photos are built from hand-made segments, apart from a few sample files.
 */
#include "UITestSupport.h"

#include "formats/ImageFile.h"
#include "metadata/IfdTypes.h"
#include "presentation/ShadedInfoTableModel.h"
#include "TestPhotoBuilder.h"
#include "ui/info/InfoWindow.h"
#include "ui/multiphoto/PhotoTableView.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolTip>

using namespace chronoscribe;

namespace {
using Rows = std::vector<std::pair<QString, QString>>;

// Adds the information window's helpers to UITest, which supplies the application delegate, the
// controller and the working folder.
class InfoWindowTest : public UITest {
protected:
    // What the window's table shows, row by row: the title and the value.
    Rows shownRows()
    {
        // Goes through the table view's own model, so the rows come in the order the user sees
        // them.
        const QAbstractItemModel* model = delegate().infoWindow().tableView()->model();
        Rows rows;
        for (int row = 0; row < model->rowCount(); ++row)
            rows.emplace_back(model->index(row, 0).data().toString(), model->index(row, 1).data().toString());
        return rows;
    }

    // Titles only, group headers included, for checks on order and presence.
    QStringList shownTitles()
    {
        QStringList titles;
        for (const auto& [title, value] : shownRows())
            titles << title;
        return titles;
    }

    // Returns the value of the first row with this title. A missing row gives a text of its own,
    // since an empty value is what a header row has.
    QString valueOf(const QString& title)
    {
        for (const auto& [t, value] : shownRows()) {
            if (t == title)
                return value;
        }
        return QStringLiteral("<no row>");
    }
    void SetUp() override
    {
        // The base comes first here and last in TearDown, so the delegate is used only while the
        // base fixture is set up.
        UITest::SetUp();
        delegate().infoWindow().setImageFile(nullptr);
    }
    void TearDown() override
    {
        delegate().infoWindow().window()->hide();
        delegate().infoWindow().setImageFile(nullptr);
        // One test sets a dark palette for the whole application; without this the later tests
        // would run with it.
        QApplication::setPalette(QApplication::style()->standardPalette());
        UITest::TearDown();
    }
    // A photo that cannot be opened is recorded as a failure and returned as null. Tests on sample
    // files assert on it, as those files may be absent.
    std::shared_ptr<ImageFile> photo(const QString& path)
    {
        auto file = ImageFile::fromPath(path);
        EXPECT_TRUE(file) << path.toStdString();
        return file;
    }
    // Announces the photo as the controller's signal does, null included. Tests read the rows
    // straight after this call, so the window has to handle the signal before emit returns.
    void follow(const std::shared_ptr<ImageFile>& file) { emit controller().followedPhotoChanged(file.get()); }
};

TEST_F(InfoWindowTest, AJPEGWithJFIFAndExifListsJFIFThenTIFFThenExif)
{
    // The entries go in as Make, Model, Date Time but are listed as Date Time, Make, Model, so the
    // row order is the window's own. Byte Order comes from the TIFF header and not from an entry.
    TestTiffBuilder tiff;
    tiff.ifd0.push_back(tiff.ascii(0x010F, "Maker"));
    tiff.ifd0.push_back(tiff.ascii(0x0110, "X100"));
    tiff.ifd0.push_back(tiff.ascii(Ifd::TagDateTime, "2021:01:01 00:00:00"));
    tiff.exif.push_back(tiff.ascii(Ifd::TagDateTimeOriginal, "2020:05:06 07:08:09"));
    const QString path = testWriteFile(
        dir(), "jfif.jpg",
        testJPEGWithSegments({{0xE0, testJFIFPayload(1, 1, 1, 72, 72, 0, 0)}, {0xE1, testExifPayload(tiff.build())}}));
    auto file = photo(path);
    follow(file);
    EXPECT_EQ(shownTitles(),
              (QStringList{"JFIF", "JFIF Version", "Density Unit", "X Density", "Y Density", "TIFF", "Byte Order",
                           "Date Time", "Make", "Model", "Exif", "Date Time Original"}));
    EXPECT_EQ(valueOf("JFIF Version"), "1.1");
    EXPECT_EQ(valueOf("X Density"), "72");
    EXPECT_EQ(valueOf("Byte Order"), "Little Endian");
    EXPECT_EQ(valueOf("Model"), "X100");
    EXPECT_EQ(valueOf("Date Time Original"), "2020:05:06 07:08:09");
    EXPECT_EQ(valueOf("JFIF"), "") << "header rows have no value";
    const QAbstractItemModel* model = delegate().infoWindow().tableView()->model();
    // The role tells a header from an ordinary row whose value happens to be empty.
    EXPECT_TRUE(model->index(0, 0).data(InfoTableModel::HeaderRole).toBool());
    EXPECT_FALSE(model->index(1, 0).data(InfoTableModel::HeaderRole).toBool());
}

// The window reads the photo's structure when it shows the photo: one
// changed by another program since it was opened is named with the reason,
// not listed from bytes that the dates and saves do not match.
TEST_F(InfoWindowTest, APhotoChangedOnDiskShowsWhyInsteadOfItsEntries)
{
    TestTiffBuilder tiff;
    tiff.exif.push_back(tiff.ascii(Ifd::TagDateTimeOriginal, "2020:05:06 07:08:09"));
    const QByteArray bytes = testJPEGWithSegments({{0xE1, testExifPayload(tiff.build())}});
    auto changed = photo(testWriteFile(dir(), "changed.jpg", bytes));
    auto kept = photo(testWriteFile(dir(), "kept.jpg", bytes));
    // The replacement is as long as the original, so the segment lengths still match and the file
    // stays readable at the same size. The missing rows are therefore due to the detected change,
    // not to a failed read.
    QByteArray edited = bytes;
    edited.replace("2020:05:06", "2021:05:06");
    testWriteFile(dir(), "changed.jpg", edited);
    // A child widget counts as visible only while its window is shown, so the checks on the label
    // need this.
    delegate().infoWindow().window()->show();
    const auto* why = delegate().infoWindow().window()->findChild<QLabel*>("InfoReadError");
    ASSERT_TRUE(why);

    follow(changed);
    EXPECT_TRUE(shownRows().empty());
    EXPECT_TRUE(why->isVisible());
    EXPECT_TRUE(why->text().contains("changed.jpg")) << why->text().toStdString();
    EXPECT_TRUE(why->text().contains("changed by another program")) << why->text().toStdString();

    // This photo has the same original bytes but was left alone: the message has to go and the
    // rows have to return.
    follow(kept);
    EXPECT_FALSE(why->isVisible());
    EXPECT_EQ(valueOf("Date Time Original"), "2020:05:06 07:08:09");
}

TEST_F(InfoWindowTest, ABigEndianTIFFShowsItsByteOrder)
{
    auto file = photo(QStringLiteral(CHS_CORPUS_DIR "/tiff/Arbitro.tiff"));
    ASSERT_TRUE(file) << "no sample photo at " CHS_CORPUS_DIR;
    follow(file);
    const Rows rows = shownRows();
    // Checked before rows 0 and 1 are indexed, which would be out of bounds in an empty list.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0].first, "TIFF");
    EXPECT_EQ(rows[1], (std::pair<QString, QString>{"Byte Order", "Big Endian"}));
    EXPECT_EQ(valueOf("Image Width"), "174");
}

TEST_F(InfoWindowTest, APhotoWithoutListedTIFFEntriesShowsNoTIFFGroup)
{
    TestTiffBuilder tiff;
    // Only the Exif part gets an entry. The TIFF header still has a byte order, but that alone
    // must not bring up a TIFF group.
    tiff.exif.push_back(tiff.ascii(Ifd::TagDateTimeOriginal, "2020:05:06 07:08:09"));
    auto file = photo(
        testWriteFile(dir(), "exifonly.jpg", testJPEGWithSegments({{0xE1, testExifPayload(tiff.build())}})));
    follow(file);
    const QStringList titles = shownTitles();
    EXPECT_FALSE(titles.contains("TIFF"));
    EXPECT_FALSE(titles.contains("Byte Order"));
    EXPECT_TRUE(titles.contains("Exif"));
}

// Checked against what exiftool reads from the same photo.
TEST_F(InfoWindowTest, AGPSPhotoShowsItsCoordinatesWithTheirReferences)
{
    auto file = photo(QStringLiteral(CHS_CORPUS_DIR "/jpg/gps/DSCN0010.jpg"));
    ASSERT_TRUE(file) << "no sample photo at " CHS_CORPUS_DIR;
    follow(file);
    const QStringList titles = shownTitles();
    const qsizetype gps = titles.indexOf("GPS");
    ASSERT_GE(gps, 0);
    // Comparing everything from the GPS header to the end also fixes GPS as the last group. N and
    // E are part of the coordinates and have no rows of their own, while the altitude reference
    // has one.
    EXPECT_EQ(titles.mid(gps),
              (QStringList{"GPS", "GPS Latitude", "GPS Longitude", "GPS Altitude Reference", "GPS Satellites",
                           "GPS Date Stamp", "GPS Time Stamp"}));
    EXPECT_EQ(valueOf("GPS Latitude"), QString::fromUtf8("43° 28' 2.81\" N"));
    EXPECT_EQ(valueOf("GPS Longitude"), QString::fromUtf8("11° 53' 6.46\" E"));
    EXPECT_EQ(valueOf("GPS Time Stamp"), "14:27:07.24");
    EXPECT_EQ(valueOf("GPS Date Stamp"), "2008:10:23");
}

// The rows follow the photo's saves, never its unsaved edits; a notification
// about the photo already shown, or a save of another, rebuilds nothing.
TEST_F(InfoWindowTest, RowsShowTheSavedDatesOnlyAfterASave)
{
    const QString first = writeTestPhoto(dir(), "s/a.jpg", "2020:05:06 07:08:09");
    // A second photo is needed for a save notification about a photo that is not shown.
    writeTestPhoto(dir(), "s/b.jpg", "2020:05:06 07:08:09");
    MultiPhotoWindow* document = openAndWait({dir() + "/s"});
    ASSERT_NE(document, nullptr);
    document->tableView()->selectRow(0);
    ASSERT_EQ(document->selectedImageFile()->filePath(), first);
    emit controller().frontDocumentChanged(document);
    EXPECT_EQ(valueOf("Date Time Original"), "2020:05:06 07:08:09");

    // A model reset stands for one rebuild of the rows. The spy starts after the first photo was
    // listed, so that rebuild is not counted.
    QSignalSpy rebuilt(delegate().infoWindow().dataSource(), &QAbstractItemModel::modelReset);
    control<QCheckBox>(document, "editedCheck")->setChecked(false);
    // The field takes an offset: 1 moves the year from 2020 to 2021. The edit stays in the
    // document until it is saved.
    typeInto(control<QLineEdit>(document, "yearField"), "1");
    QTest::mouseClick(control<QPushButton>(document, "applyButton"), Qt::LeftButton);
    ASSERT_TRUE(document->hasEditedFile());
    // Two notifications that must change nothing: the photo already shown, then a save of the
    // other one.
    follow(document->itemDocuments()[0]->imageFile());
    emit controller().photoSaved(document->itemDocuments()[1]->imageFile().get());
    EXPECT_EQ(rebuilt.count(), 0);
    EXPECT_EQ(valueOf("Date Time Original"), "2020:05:06 07:08:09") << "an unsaved edit does not show";

    QSignalSpy finished(document, &MultiPhotoWindow::didFinishSaving);
    document->saveFileAll({.all = true});
    // Waits for a non-empty spy, which also works if the signal came before the wait began.
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
    // Exactly one rebuild since the spy was made, and it carries the saved date.
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(valueOf("Date Time Original"), "2021:05:06 07:08:09");
}

TEST_F(InfoWindowTest, TwinRowsShowTheValuesAPendingChangeGivesThemUntilTheSave)
{
    // DateTimeOriginal and its XMP twin, DateTimeDigitized and its twin
    // (xmp:CreateDate is absent there), DateTime and xmp:ModifyDate.
    ASSERT_TRUE(QDir().mkpath(dir() + "/t"));
    const QString path = dir() + "/t/elements.jpg";
    // The test saves, so it works on a copy. QFile::copy takes over the permissions too, and a
    // read-only fixture would give a copy that cannot be saved; the next line makes it writable.
    ASSERT_TRUE(QFile::copy(CHS_FIXTURES_DIR "/twins/elements.jpg", path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    MultiPhotoWindow* document = openAndWait({dir() + "/t"});
    ASSERT_NE(document, nullptr);
    document->tableView()->selectRow(0);
    emit controller().frontDocumentChanged(document);
    const QString twin = "XMP exif:DateTimeOriginal";
    ASSERT_EQ(valueOf(twin), "2008-05-30T15:56:01");

    // Only DateTimeOriginal targeted: the other twins stay.
    control<QCheckBox>(document, "digitizedCheck")->setChecked(false);
    control<QCheckBox>(document, "editedCheck")->setChecked(false);
    // One year forward, so the pending value of the twin is 2009 where the file has 2008.
    typeInto(control<QLineEdit>(document, "yearField"), "1");
    QTest::mouseClick(control<QPushButton>(document, "applyButton"), Qt::LeftButton);
    ASSERT_TRUE(document->hasEditedFile());
    // A pending twin shows both values, the file's and the coming one. The untargeted twins show a
    // single value, and so does the Exif row, which waits for the save.
    EXPECT_EQ(valueOf(twin), "2008-05-30T15:56:01 \u2192 2009-05-30T15:56:01 when saved");
    EXPECT_EQ(valueOf("XMP exif:DateTimeDigitized"), "2008-05-30T15:56:01");
    EXPECT_EQ(valueOf("XMP xmp:ModifyDate"), "2008-06-01T10:00:00");
    EXPECT_EQ(valueOf("Date Time Original"), "2008:05:30 15:56:01") << "the Exif rows show the file";

    // Undo and redo alone have to update the row; no signal is emitted by hand here.
    document->undoStack()->undo();
    EXPECT_EQ(valueOf(twin), "2008-05-30T15:56:01");
    document->undoStack()->redo();
    EXPECT_EQ(valueOf(twin), "2008-05-30T15:56:01 \u2192 2009-05-30T15:56:01 when saved");

    QSignalSpy finished(document, &MultiPhotoWindow::didFinishSaving);
    document->saveFileAll({.all = true});
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
    // After the save the file holds the new value, so the arrow and the old date are gone.
    EXPECT_EQ(valueOf(twin), "2009-05-30T15:56:01");
}

TEST_F(InfoWindowTest, TheWindowFollowsTheSelectionOfTheFrontDocument)
{
    writeTestPhoto(dir(), "f/a.jpg", "2020:01:01 00:00:00");
    writeTestPhoto(dir(), "f/b.jpg", "2019:01:01 00:00:00");
    MultiPhotoWindow* document = openAndWait({dir() + "/f"});
    ASSERT_NE(document, nullptr);
    // No controller signal is emitted in this test, so the whole way from a selection in the
    // document to the rows is covered.
    document->tableView()->selectRow(0);
    const QString firstDate = valueOf("Date Time Original");
    document->tableView()->selectRow(1);
    const QString secondDate = valueOf("Date Time Original");
    EXPECT_NE(firstDate, secondDate);
    // Which file is in row 0 is not assumed: the two dates must differ and one of them must be the
    // 2019 one.
    EXPECT_EQ(QStringList({firstDate, secondDate}).join(' ').contains("2019:01:01 00:00:00"), true);
    // With nothing selected there is no photo to follow, and the rows go away.
    document->tableView()->clearSelection();
    EXPECT_TRUE(shownRows().empty());
}

// Header rows have a light background of their own. Selected in the dark
// appearance, a header shows white text on the selection colour, since white
// on its own background could not be read.
TEST_F(InfoWindowTest, HeaderRowsAreDrawnByAppearance)
{
    TestTiffBuilder tiff;
    tiff.ifd0.push_back(tiff.ascii(0x0110, "X100"));
    follow(photo(testWriteFile(dir(), "header.jpg", testJPEGWithSegments({{0xE1, testExifPayload(tiff.build())}}))));
    InfoWindow& info = delegate().infoWindow();
    info.window()->show();
    QTableView* table = info.tableView();
    ASSERT_EQ(table->model()->index(0, 0).data().toString(), "TIFF");

    // Looks at the value cell of the first row, which is empty for a header, so the sampled pixel
    // shows the background alone. The margins keep the grid lines out.
    auto headerPixels = [table] {
        const QRect cell = table->visualRect(table->model()->index(0, 1)).adjusted(4, 2, -4, -2);
        const QImage image = table->viewport()->grab(cell).toImage();
        int white = 0;
        QColor background = image.pixelColor(image.width() - 2, image.height() / 2);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                white += image.pixelColor(x, y).lightness() >= 250;
        return std::pair<QColor, int>{background, white};
    };
    // 0.8 of 255 is 204.
    EXPECT_EQ(headerPixels().first.lightness(), 204) << "white 0.8 in the light appearance";

    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    // Lets the events caused by the new palette be handled before the colours are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(table->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>().lightness(), 242);
    table->selectRow(0);
    const QRect titleCell = table->visualRect(table->model()->index(0, 0)).adjusted(2, 2, -2, -2);
    const QImage title = table->viewport()->grab(titleCell).toImage();
    int whitePixels = 0, darkPixels = 0;
    for (int y = 0; y < title.height(); ++y) {
        for (int x = 0; x < title.width(); ++x) {
            // The limit of 252 lies above the header's own background of 242, so only real white
            // text counts and an unselected header would give none.
            whitePixels += title.pixelColor(x, y).lightness() >= 252;
            darkPixels += title.pixelColor(x, y).lightness() < 30;
        }
    }
    // Near the right end of the cell, past the short title, so the pixel is background and has to
    // be the selection colour.
    EXPECT_EQ(title.pixelColor(title.width() - 2, title.height() / 2), table->palette().color(QPalette::Highlight));
    EXPECT_GT(whitePixels, 0) << "white text";
    EXPECT_EQ(darkPixels, 0) << "no black text";
    // Selecting another row takes the selection off the header; the same cell is grabbed again and
    // must show the header's own background.
    table->selectRow(1);
    const QImage unselected = table->viewport()->grab(titleCell).toImage();
    EXPECT_EQ(unselected.pixelColor(unselected.width() - 2, unselected.height() / 2).lightness(), 242);
}

// A long value is cut at its end, so that what shows is its beginning, and
// the tool tip of the cell gives it whole. Two values that begin alike but end
// apart therefore look the same in the table.
TEST_F(InfoWindowTest, ALongValueIsElidedAtItsEndAndItsTipShowsItWhole)
{
    // 200 wide letters are far more than the column can show in a window 420 wide, so the two
    // texts differ only in the part that is cut off.
    const std::string start(200, 'W');
    const std::string ends[] = {start + " ends here", start + " finishes otherwise"};
    InfoWindow& info = delegate().infoWindow();
    info.window()->resize(420, 300);
    info.window()->show();
    QTableView* table = info.tableView();
    QImage cells[2];
    for (int i = 0; i < 2; ++i) {
        TestTiffBuilder tiff;
        tiff.ifd0.push_back(tiff.ascii(0x010E, ends[i]));
        follow(photo(testWriteFile(dir(), QString("long%1.jpg").arg(i),
                                   testJPEGWithSegments({{0xE1, testExifPayload(tiff.build())}}))));
        const QStringList titles = shownTitles();
        // A missing title gives row -1 and so an invalid index, which the next line catches.
        const QModelIndex value = table->model()->index(int(titles.indexOf("Image Description")), 1);
        ASSERT_TRUE(value.isValid());
        const QRect cell = table->visualRect(value);
        cells[i] = table->viewport()->grab(cell).toImage();

        // A tool tip event normally follows a resting pointer. Sent by hand to the viewport, where
        // item views handle it, it needs no real pointer movement.
        QHelpEvent help(QEvent::ToolTip, cell.center(), table->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(table->viewport(), &help);
        EXPECT_TRUE(waitUntil([] { return QToolTip::isVisible(); }, 2000));
        EXPECT_EQ(QToolTip::text(), QString::fromStdString(ends[i]));
        // Hidden before the next round, or the wait there could be satisfied by the tip of the
        // first value.
        QToolTip::hideText();
    }
    // The images match pixel for pixel only if the cut is at the end; cut in the middle, the
    // different endings would show.
    EXPECT_EQ(cells[0], cells[1]) << "the differing ends are not shown";
}

// Copy puts the chosen rows on the clipboard in table order, whichever way
// they were chosen: "Title<TAB>Value" lines, a group header as its title.
// A tab in a value is escaped, so that each row stays one line.
TEST_F(InfoWindowTest, CopyPutsTheSelectedRowsOnTheClipboard)
{
    TestTiffBuilder tiff;
    tiff.ifd0.push_back(tiff.ascii(0x010F, "Maker"));
    tiff.ifd0.push_back(tiff.ascii(0x0110, "X\t100"));
    tiff.exif.push_back(tiff.ascii(Ifd::TagDateTimeOriginal, "2020:05:06 07:08:09"));
    follow(photo(testWriteFile(dir(), "copy.jpg", testJPEGWithSegments({{0xE1, testExifPayload(tiff.build())}}))));
    ASSERT_EQ(shownTitles(), (QStringList{"TIFF", "Byte Order", "Make", "Model", "Exif", "Date Time Original"}));
    InfoWindow& info = delegate().infoWindow();
    info.window()->show();
    info.window()->activateWindow();
    // Ctrl+C reaches the copy action only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(info.window(), 2000));
    QTableView* table = info.tableView();
    table->setFocus();
    // Emptied first, so the text found later must come from this copy.
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(info.copyAction()->isEnabled()) << "nothing chosen";

    auto click = [table](int row, Qt::KeyboardModifiers keys) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, keys,
                          table->visualRect(table->model()->index(row, 0)).center());
    };
    // Rows are chosen in the order 5, 2, 3, 0: Ctrl adds a row, and Shift extends from row 2 to
    // row 3 while row 5 stays chosen. The copied text has them as 0, 2, 3, 5, in table order.
    click(5, Qt::NoModifier);
    click(2, Qt::ControlModifier);
    click(3, Qt::ShiftModifier);
    click(0, Qt::ControlModifier);
    ASSERT_TRUE(info.copyAction()->isEnabled());
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    // The tab between title and value is a real one; the tab inside the model comes out as a
    // backslash and a t, so a line has just one separator.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "TIFF\nMake\tMaker\nModel\tX\\t100\nDate Time Original\t2020:05:06 07:08:09\n");

    // Calls copy() directly, past the action, which is disabled without a selection. The clipboard
    // must keep the text of the earlier copy.
    table->clearSelection();
    info.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "TIFF\nMake\tMaker\nModel\tX\\t100\nDate Time Original\t2020:05:06 07:08:09\n")
        << "no selection leaves the clipboard";
}
}
