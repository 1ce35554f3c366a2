// The sheets of dates from elsewhere in the multi-photo window: each lists
// the checked photos with their new dates or the reason they get none, and
// OK applies the dates as one undo step.

#include "UITestSupport.h"

#include "TestExiftool.h"
#include "ui/application/MainMenu.h"
#include "ui/dates/DatesDialog.h"
#include "ui/multiphoto/MultiPhotoWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QUndoStack>

using namespace chronoscribe;

namespace {
// Canon_40D: 2008:05:30 15:56:01 (original, digitized), 2008:07:31 10:38:11 (edited).
// Nikon_D70: 2008:03:15 09:52:01 (original), no digitized, 2008:07:31 10:03:44.
class DatesFromElsewhereTest : public UITest {
protected:
    // Tests change and save photos, so each works on a copy in the test's directory. QFile::copy
    // carries the permissions over too, so the copy is made writable in case the corpus is
    // read-only. The expectations do not stop the test, because a function that returns a value
    // cannot use the fatal assertions.
    QString sample(const QString& name, const QString& file = "Canon_40D.jpg")
    {
        const QString path = dir() + '/' + name;
        EXPECT_TRUE(QFile::copy(QStringLiteral(CHS_CORPUS_DIR "/jpg/") + file, path));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }
    // The command is a pointer to a member of MenuActions, so one helper serves all menu items.
    // The menu is updated before the action is handed out, since open() tests at once whether it
    // is enabled.
    static QAction* menuItem(MultiPhotoWindow* document, QAction* MenuActions::*command)
    {
        auto* menu = document->window()->findChild<MainMenu*>();
        menu->update();
        return menu->actions().*command;
    }
    // Opens a sheet the way a user does, through its menu item. The result is null if no sheet
    // came up, which the tests check before they use it.
    static ClockDialog* open(MultiPhotoWindow* document, QAction* MenuActions::*command)
    {
        QAction* item = menuItem(document, command);
        EXPECT_TRUE(item && item->isEnabled());
        if (item)
            item->trigger();
        // The sheet blocks its window only and triggering returns while it is open, so the test
        // can go on to fill it in.
        EXPECT_TRUE(document->clockDialog() && document->clockDialog()->windowModality() == Qt::WindowModal);
        return document->clockDialog();
    }
    // The results row of a photo: its new original and its note.
    static QStringList resultOf(ClockDialog* sheet, const QString& path)
    {
        // Rows are found by the path stored in their first column, so the order of the table does
        // not matter. An unknown path gives an empty list, so a caller that takes an element by
        // index needs the row to exist.
        const auto* results = control<QTreeWidget>(static_cast<QObject*>(sheet), "results");
        for (int i = 0; i < results->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = results->topLevelItem(i);
            if (row->data(0, Qt::UserRole).toString() == path)
                return {row->text(3), row->text(4)};
        }
        return {};
    }
    static bool okEnabled(ClockDialog* sheet)
    {
        return control<QPushButton>(static_cast<QObject*>(sheet), "okButton")->isEnabled();
    }
    // Presses OK only if the sheet allows it, and otherwise reports the sheet's own summary as the
    // reason. The failed assertion leaves this helper, not the test.
    static void accept(ClockDialog* sheet)
    {
        ASSERT_TRUE(okEnabled(sheet)) << qPrintable(control<QLabel>(static_cast<QObject*>(sheet), "summary")->text());
        control<QPushButton>(static_cast<QObject*>(sheet), "okButton")->click();
    }
    // The three strings are the original, digitized and edited dates, in that order. A path that
    // is not among the documents gives an empty set, which fails a comparison with real dates.
    static DateStrings datesOf(MultiPhotoWindow* document, const QString& path)
    {
        for (const auto& item : document->itemDocuments()) {
            if (item->filePath() == path)
                return item->dateStrings();
        }
        return {};
    }
    // The expected result when all three dates of a photo become the same.
    static DateStrings all(const char* text) { return {QString(text), QString(text), QString(text)}; }
};

TEST_F(DatesFromElsewhereTest, FileNamesGiveTheirDatesAndANameWithoutOneIsListedAndLeft)
{
    // Three copies of one Canon photo, so only the names differ: a day with a time, a day alone,
    // and a day in a form that is not recognized without a pattern.
    const QString phone = sample("IMG_20230714_150200.jpg");
    const QString chat = sample("IMG-20230714-WA0003.jpg");
    const QString plain = sample("holiday 2023-07-14.jpg");
    MultiPhotoWindow* document = openAndWait({phone, chat, plain});
    ASSERT_NE(document, nullptr);
    ClockDialog* sheet = open(document, &MenuActions::datesFromNames);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(resultOf(sheet, phone), (QStringList{"2023:07:14 15:02:00", ""}));
    // The day comes from the name and the time from the photo: 2023:07:14 joins the original's
    // 15:56:01.
    EXPECT_EQ(
        resultOf(sheet, chat),
        (QStringList{"2023:07:14 15:56:01", "The name gives the day alone: each date keeps its time, else 00:00:00."}));
    EXPECT_EQ(resultOf(sheet, plain), (QStringList{"-", "Left alone: its name gives no date."}));
    EXPECT_EQ(control<QLabel>(static_cast<QObject*>(sheet), "summary")->text(),
              "2 photos get new dates. 1 photo gets none and is left as it is.");

    // The user's own pattern reads the third name; a pattern without a day is refused.
    control<QCheckBox>(static_cast<QObject*>(sheet), "ownPatternCheck")->setChecked(true);
    typeInto(control<QLineEdit>(static_cast<QObject*>(sheet), "patternField"), "holiday %H");
    // The pattern names an hour but no day, so there is no date to build and OK is off.
    EXPECT_FALSE(okEnabled(sheet));
    typeInto(control<QLineEdit>(static_cast<QObject*>(sheet), "patternField"), "holiday %Y-%m-%d");
    EXPECT_EQ(resultOf(sheet, plain)[0], "2023:07:14 15:56:01");
    // The user's pattern replaces the built-in reading instead of adding to it, so the name that
    // was understood before now gives nothing.
    EXPECT_EQ(resultOf(sheet, phone)[1], "Left alone: its name gives no date.");
    // Back to the built-in reading, so that OK changes the first two photos and leaves the third
    // alone, as checked below.
    control<QCheckBox>(static_cast<QObject*>(sheet), "ownPatternCheck")->setChecked(false);
    accept(sheet);

    EXPECT_EQ(datesOf(document, phone), all("2023:07:14 15:02:00"));
    // Each date keeps its own time, so the edited date ends in 10:38:11 while the other two end in
    // 15:56:01.
    EXPECT_EQ(datesOf(document, chat),
              (DateStrings{"2023:07:14 15:56:01", "2023:07:14 15:56:01", "2023:07:14 10:38:11"}));
    EXPECT_EQ(datesOf(document, plain)[0], "2008:05:30 15:56:01");
    EXPECT_EQ(document->undoStack()->undoText(), "Dates from File Names");
    // One undo takes the dates back from both photos, after which no file counts as edited.
    menuItem(document, &MenuActions::undo)->trigger();
    EXPECT_EQ(datesOf(document, phone)[0], "2008:05:30 15:56:01");
    EXPECT_FALSE(document->hasEditedFile());
    // The dates are applied again, because after the undo the save would have nothing to write.
    menuItem(document, &MenuActions::redo)->trigger();

    // The spy is created before the save starts, so a save that finishes quickly is still counted.
    QSignalSpy finished(document, &MultiPhotoWindow::didFinishSaving);
    ASSERT_TRUE(document->saveFileAll({.all = true}));
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    // Reads the saved file back with a separate tool. The -T option prints the values on one line
    // with tabs between them, in the order of the tags asked for.
    EXPECT_EQ(testExiftoolOutput({"-T", "-EXIF:DateTimeOriginal", "-EXIF:CreateDate", "-EXIF:ModifyDate", chat}),
              "2023:07:14 15:56:01\t2023:07:14 15:56:01\t2023:07:14 10:38:11");
}

TEST_F(DatesFromElsewhereTest, ModificationTimesBecomeTheDates)
{
    const QString path = sample("a.jpg");
    // A QDateTime built from a date and a time alone is in local time, and the photo is expected
    // to get this same wall clock time.
    const QDateTime modified(QDate(2019, 4, 2), QTime(8, 30, 15));
    QFile file(path);
    // The file has to be open for its time to be set. ReadWrite keeps the contents, where
    // WriteOnly would empty the photo.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    MultiPhotoWindow* document = openAndWait({path});
    ASSERT_NE(document, nullptr);
    ClockDialog* sheet = open(document, &MenuActions::datesFromModificationTimes);
    ASSERT_NE(sheet, nullptr);
    // The sheet's result is checked before OK, then the same time is expected in all three dates.
    EXPECT_EQ(resultOf(sheet, path)[0], "2019:04:02 08:30:15");
    accept(sheet);
    EXPECT_EQ(datesOf(document, path), all("2019:04:02 08:30:15"));
    EXPECT_EQ(document->undoStack()->undoText(), "Dates from Modification Times");
}

TEST_F(DatesFromElsewhereTest, OneDateIsCopiedToTheOthersOfEachPhoto)
{
    const QString canon = sample("a-canon.jpg");
    const QString nikon = sample("b-nikon.jpg", "Nikon_D70.jpg");
    MultiPhotoWindow* document = openAndWait({canon, nikon});
    ASSERT_NE(document, nullptr);
    ClockDialog* sheet = open(document, &MenuActions::copyOneDate);
    ASSERT_NE(sheet, nullptr);
    auto* source = control<QComboBox>(static_cast<QObject*>(sheet), "sourceDate");
    source->setCurrentIndex(1); // digitized, which the Nikon lacks
    // A photo without the chosen date is listed with the reason and gets no new date, while the
    // Canon in the same sheet still gets one.
    EXPECT_EQ(resultOf(sheet, nikon), (QStringList{"-", "Left alone: no such date to copy."}));
    EXPECT_EQ(resultOf(sheet, canon)[1], "The other dates become 2008:05:30 15:56:01.");
    // Both photos have an edited date, so both change now, each to its own: the date is copied
    // within a photo and not from one photo to another.
    source->setCurrentIndex(2); // edited
    EXPECT_EQ(resultOf(sheet, nikon),
              (QStringList{"2008:07:31 10:03:44", "The other dates become 2008:07:31 10:03:44."}));
    accept(sheet);
    EXPECT_EQ(datesOf(document, canon), all("2008:07:31 10:38:11"));
    // The Nikon gets the digitized date it lacks, for the save to add.
    EXPECT_EQ(datesOf(document, nikon), all("2008:07:31 10:03:44"));
    menuItem(document, &MenuActions::undo)->trigger();
    EXPECT_EQ(datesOf(document, canon)[0], "2008:05:30 15:56:01");
    // Undo restores the missing digitized date as missing, with an empty string in the middle, and
    // not as some filled-in value.
    EXPECT_EQ(datesOf(document, nikon), (DateStrings{"2008:03:15 09:52:01", QString(), "2008:07:31 10:03:44"}));
}

// By name scan_1, scan_2, scan_10; as listed, the table's order (here by
// date, then name).
TEST_F(DatesFromElsewhereTest, TimesAreSpreadByNameOrAsListed)
{
    // The photos are opened as 10, 2, 1, so the order expected below cannot come from the order of
    // opening.
    const QString ten = sample("scan_10.jpg"), two = sample("scan_2.jpg"), one = sample("scan_1.jpg");
    MultiPhotoWindow* document = openAndWait({ten, two, one});
    ASSERT_NE(document, nullptr);
    ClockDialog* sheet = open(document, &MenuActions::spreadTimes);
    ASSERT_NE(sheet, nullptr);
    typeInto(control<QLineEdit>(static_cast<QObject*>(sheet), "startField"), "1962:06:01 12:00:00");
    typeInto(control<QLineEdit>(static_cast<QObject*>(sheet), "endField"), "1962:06:01 11:00:00");
    EXPECT_FALSE(okEnabled(sheet)) << "the end before the start";
    // June has 30 days, so the 31st is refused rather than moved to 1 July.
    typeInto(control<QLineEdit>(static_cast<QObject*>(sheet), "endField"), "1962:06:31 12:00:00");
    EXPECT_FALSE(okEnabled(sheet)) << "no real date";
    // Ten seconds over three photos make two gaps of five seconds, so both ends are used:
    // 12:00:00, 12:00:05 and 12:00:10.
    typeInto(control<QLineEdit>(static_cast<QObject*>(sheet), "endField"), "1962:06:01 12:00:10");
    EXPECT_EQ(resultOf(sheet, one)[0], "1962:06:01 12:00:00");
    // The numbers in the names count as numbers. Compared letter by letter, scan_10 would come
    // before scan_2 and take the middle time.
    EXPECT_EQ(resultOf(sheet, two)[0], "1962:06:01 12:00:05");
    EXPECT_EQ(resultOf(sheet, ten)[0], "1962:06:01 12:00:10");
    // The listed order is read from the document instead of being written out here, so the test
    // follows whatever order the table has.
    QStringList listed;
    for (const auto& item : document->itemDocuments())
        listed << item->filePath();
    control<QComboBox>(static_cast<QObject*>(sheet), "order")->setCurrentIndex(1);
    EXPECT_EQ(resultOf(sheet, listed[0])[0], "1962:06:01 12:00:00");
    EXPECT_EQ(resultOf(sheet, listed[2])[0], "1962:06:01 12:00:10");
    // Back to the order by name before OK, so that scan_2 is sure to get the middle time checked
    // next.
    control<QComboBox>(static_cast<QObject*>(sheet), "order")->setCurrentIndex(0);
    accept(sheet);
    EXPECT_EQ(datesOf(document, two), all("1962:06:01 12:00:05"));
    EXPECT_EQ(document->undoStack()->undoText(), "Spread Times");
    // A single undo covers the whole spread, so no photo is left as edited.
    menuItem(document, &MenuActions::undo)->trigger();
    EXPECT_EQ(datesOf(document, two)[0], "2008:05:30 15:56:01");
    EXPECT_FALSE(document->hasEditedFile());
}
} // namespace
