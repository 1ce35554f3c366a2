// The one-photo window: its three dates shown and edited through the pickers,
// the link and the interval sheet, its picture, and how photos open in it.

#include "SingleFileDocTest.h"

#include "controls/BezelButton.h"
#include "controls/DatePicker.h"
#include "controls/DatePickerField.h"
#include "controls/DatePickerStepper.h"
#include "datetime/SharedFormats.h"
#include "settings/AppSettings.h"
#include "TestPhotoBuilder.h"
#include "ui/preview/PreviewPictureWidget.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/singlephoto/DatePickerGroup.h"
#include "ui/singlephoto/IntervalDialog.h"
#include "ui/singlephoto/PhotoLabel.h"
#include "ui/singlephoto/SinglePhotoWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainterPath>
#include <QPushButton>
#include <QFileInfo>
#include <QTest>

#include <cerrno>

using namespace chronoscribe;

// The three dates differ from one another, the first two by a single second, so a picker wired to
// the wrong date would show it.
TEST_F(SingleFileDocTest, ShowsThePhotosThreeDatesAsTheFileHoldsThem)
{
    const QString path = writeTestPhoto(dir(), "a.jpg", "2021:03:04 05:06:07", "2021:03:04 05:06:08",
                                        "2022:01:02 03:04:05");
    SinglePhotoWindow* document = openSingle(path);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->window()->isVisible());
    // Qt returns the title with its "[*]" placeholder still in it; on screen a mark stands there
    // only while isWindowModified() is true, which the last check rules out.
    EXPECT_EQ(document->window()->windowTitle(), QStringLiteral("a.jpg[*]"));
    // The pickers write the day part with dashes, while the photo keeps it with colons: 2021:03:04
    // is shown as 2021-03-04.
    EXPECT_EQ(shown(document->picker(Dates::Original)), QStringLiteral("2021-03-04 05:06:07"));
    EXPECT_EQ(shown(document->picker(Dates::Digitized)), QStringLiteral("2021-03-04 05:06:08"));
    EXPECT_EQ(shown(document->picker(Dates::Edited)), QStringLiteral("2022-01-02 03:04:05"));
    EXPECT_EQ(control<QLabel>(document, "labelOriginal")->text(), QStringLiteral("Date Time Original:"));
    EXPECT_EQ(control<QPushButton>(document, "intervalButton")->text(), QStringLiteral("Adjust by Offset..."));
    EXPECT_EQ(control<BezelButton>(document, "linkButton")->toolTip(), QStringLiteral("Link all dates and times"));
    EXPECT_FALSE(document->window()->isWindowModified());
}

// Every picker can be typed into: a date the photo lacks starts from the
// file's modification time and is added only once it is set; the shift and
// the link need a date the photo holds.
TEST_F(SingleFileDocTest, EnablingFollowsTheDatesThePhotoHas)
{
    // expectButtons holds for both the link and the interval button, since the two are enabled
    // under the same condition.
    struct Case {
        const char* name;
        const char* original;
        const char* digitized;
        const char* edited;
        bool expectButtons;
    };
    // One date of the three is enough to enable the buttons; only the photo with none leaves them
    // disabled.
    const Case cases[] = {
        {"only_datetime.jpg", "", "", "2020:01:02 03:04:05", true},
        {"no_dates.jpg", "", "", "", false},
        {"no_digitized.jpg", "2020:01:02 03:04:05", "", "2020:01:02 03:04:05", true},
        {"all_dates.jpg", "2020:01:02 03:04:05", "2020:01:02 03:04:05", "2020:01:02 03:04:05", true},
    };
    for (const Case& c : cases) {
        // The checks below are shared by all the cases, so a failure names the photo it happened
        // with.
        SCOPED_TRACE(c.name);
        const QString path = writeTestPhoto(dir(), c.name, c.original, c.digitized, c.edited);
        // Read once the photo is written, in the pickers' own format, so that it can be compared
        // with the shown text as it is.
        const QString fileTime = QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        SinglePhotoWindow* document = openSingle(path);
        ASSERT_NE(document, nullptr);
        // Indexed below with the same number as the pickers, so the order here must be that of the
        // Dates values: original, digitized, edited.
        const char* held[] = {c.original, c.digitized, c.edited};
        bool lacksOne = false;
        for (int date = 0; date < Dates::Count; ++date) {
            DatePicker* picker = document->picker(date);
            EXPECT_TRUE(picker->isPickerEnabled()) << date;
            EXPECT_TRUE(picker->stepper()->isEnabled()) << date;
            // An empty string in the table stands for a date the photo lacks, and its first
            // character is already the terminating zero.
            const bool lacks = !*held[date];
            lacksOne |= lacks;
            if (lacks)
                EXPECT_EQ(shown(picker), fileTime) << date;
            // The picker shows a time in either case, but the engine's value stays empty for a
            // missing date, so the file's time is not taken for the photo's.
            EXPECT_EQ(document->engine().currentDates()[size_t(date)].has_value(), !lacks) << date;
        }
        // Filling the pickers with the file's time must not count as an edit, or the window would
        // ask to save a photo nobody changed.
        EXPECT_FALSE(document->hasEditedFile());
        EXPECT_EQ(control<BezelButton>(document, "linkButton")->isEnabled(), c.expectButtons);
        EXPECT_EQ(control<QPushButton>(document, "intervalButton")->isEnabled(), c.expectButtons);
        // The shown times alone do not say they are not the photo's.
        EXPECT_EQ(control<QLabel>(document, "noDatesText")->isHidden(), !lacksOne);
    }
}

// Writes down the whole expected route first, then walks it with Tab and compares the two lists,
// so a skipped, added or swapped stop fails the test.
TEST_F(SingleFileDocTest, TabGoesThroughThePickersTheLinkAndTheButtonsInOrder)
{
    SinglePhotoWindow* document = openSingle(
        writeTestPhoto(dir(), "t.jpg", "2021:03:04 05:06:07", "2021:03:04 05:06:07", "2021:03:04 05:06:07"));
    ASSERT_NE(document, nullptr);
    // Edited once, so that Restore takes part in the loop too.
    document->engine().changeDateWithYears(DateValues{1, 0, 0, 0, 0, 0}, true, 4);
    QList<QWidget*> expected;
    auto addPicker = [&expected](DatePicker* picker) {
        // Steps through the components as numbers, so Year to Second must stay consecutive and in
        // the order in which Tab visits them. The stepper comes after the last field.
        for (int c = DatePicker::Year; c <= DatePicker::Second; ++c)
            expected << picker->field(DatePicker::Component(c));
        expected << picker->stepper();
    };
    addPicker(document->picker(Dates::Original));
    addPicker(document->picker(Dates::Digitized));
    // The link comes between the second and the third picker in the route, not after all three.
    expected << control<BezelButton>(document, "linkButton");
    addPicker(document->picker(Dates::Edited));
    // The list ends with the field it began with, which proves that Tab closes the loop instead of
    // leaving it after the picture.
    expected << control<QPushButton>(document, "intervalButton") << control<QPushButton>(document, "restoreButton")
             << control<PhotoLabel>(document, "photoLabel") << document->picker(Dates::Original)->yearField();

    // Checked before the test sets any focus itself, since the next line would hide a wrong
    // starting point.
    EXPECT_EQ(QApplication::focusWidget(), document->picker(Dates::Original)->yearField())
        << "the window opens with the focus in the first date";
    document->picker(Dates::Original)->yearField()->setFocus(Qt::TabFocusReason);
    // The starting field is recorded without a key press, so the loop begins at 1 and sends one
    // Tab fewer than there are entries.
    QList<QWidget*> visited{QApplication::focusWidget()};
    for (int i = 1; i < expected.size(); ++i) {
        // The key goes to whichever control has the focus now, not to the expected one, so the
        // list records the route really taken even after a wrong stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    EXPECT_EQ(visited, expected);

    // Shift-Tab goes back, and the arrow keys move between a picker's fields.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // The walk ended on the first year field, so one step back crosses the loop's seam to the
    // picture, and the next reaches Restore.
    EXPECT_EQ(QApplication::focusWidget(), control<PhotoLabel>(document, "photoLabel"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>(document, "restoreButton"));
    document->picker(Dates::Digitized)->monthField()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // Right goes from month to day; the two Lefts that follow go from day over month to year.
    EXPECT_EQ(QApplication::focusWidget(), document->picker(Dates::Digitized)->dayField());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), document->picker(Dates::Digitized)->yearField());

    // Space on the picture does what a click does.
    QTest::keyClick(control<PhotoLabel>(document, "photoLabel"), Qt::Key_Space);
    ASSERT_TRUE(delegate().isPreviewShown());
    // Compares the pointers, so the preview must hold the very same image file object as the
    // window, not another one loaded from the same path.
    EXPECT_EQ(delegate().preview().imageFile().get(), document->imageFile().get());
    delegate().preview().window()->close();
}

// The keys reach the menu from any control that does not edit text itself;
// a picker's field keeps Copy and Paste of its own text.
TEST_F(SingleFileDocTest, CopyAndPasteCarryThePhotosDatesAsText)
{
    // The empty second date lets the test see what both copying and pasting do with a date the
    // photo lacks.
    SinglePhotoWindow* document = openSingle(
        writeTestPhoto(dir(), "cp.jpg", "2008:05:30 15:56:01", "", "2009:01:02 03:04:05"));
    ASSERT_NE(document, nullptr);
    auto* link = control<BezelButton>(document, "linkButton");
    // The focus is put on a button because a picker's field would take Ctrl+C and Ctrl+V for its
    // own text.
    link->setFocus();
    // Called for the menu update it makes, and the returned action is not needed: Qt ignores the
    // shortcut of a disabled action, so the menu must be current before the key is sent.
    menuAction(document, &MenuActions::copy);
    QTest::keyClick(link, Qt::Key_C, Qt::ControlModifier);
    // A missing date keeps its line, with nothing after the colon. The dates are copied in the
    // photo's form with colons, not in the pickers' form.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Date Time Original: 2008:05:30 15:56:01\n"
              "Date Time Digitized:\n"
              "Date Time Edited: 2009:01:02 03:04:05");

    // Text without a label is meant for every date the photo holds, and the form with dashes and a
    // T is accepted as well.
    QApplication::clipboard()->setText("2011-11-11T11:11:11");
    QTest::keyClick(link, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shown(document->picker(Dates::Original)), "2011-11-11 11:11:11");
    EXPECT_FALSE(document->engine().currentDates()[Dates::Digitized]) << "no date is made where the photo has none";
    EXPECT_EQ(shown(document->picker(Dates::Edited)), "2011-11-11 11:11:11");
    // Two dates changed, but one paste is one undo step.
    EXPECT_EQ(document->undoStack()->count(), 1);

    // A labelled line changes only the date it names, so the original date keeps the value of the
    // first paste.
    QApplication::clipboard()->setText("Date Time Edited: 2012:12:12 12:12:12");
    menuAction(document, &MenuActions::paste)->trigger();
    EXPECT_EQ(shown(document->picker(Dates::Original)), "2011-11-11 11:11:11");
    EXPECT_EQ(shown(document->picker(Dates::Edited)), "2012-12-12 12:12:12");

    // No month has a day 32, so this text must bring a warning instead of being rolled over into
    // the next month.
    QApplication::clipboard()->setText("9999:12:32 00:00:00");
    // Set up before the paste, so that it is already there to press OK when the message box opens.
    ModalAnswer ok("OK");
    menuAction(document, &MenuActions::paste)->trigger();
    ASSERT_TRUE(waitUntil([&] { return ok.answered(); }));
    EXPECT_EQ(ok.icon(), int(QMessageBox::Warning));
    // Still the two steps of the earlier pastes: a refused paste leaves nothing to undo.
    EXPECT_EQ(document->undoStack()->count(), 2);

    // Takes back the labelled paste, then the unlabelled one. With both gone the photo counts as
    // unedited again.
    menuAction(document, &MenuActions::undo)->trigger();
    menuAction(document, &MenuActions::undo)->trigger();
    EXPECT_EQ(shown(document->picker(Dates::Original)), "2008-05-30 15:56:01");
    EXPECT_EQ(shown(document->picker(Dates::Edited)), "2009-01-02 03:04:05");
    EXPECT_FALSE(document->hasEditedFile());
}

// The photo starts with two different dates and a missing one, which tells apart copying a date,
// shifting it and creating it.
TEST_F(SingleFileDocTest, TheLinkChangesEveryDateThePhotoHasAndUndoPutsThemBackInOneStep)
{
    const QString path = writeTestPhoto(dir(), "l.jpg", "2020:05:06 07:08:09", "", "2021:01:01 00:00:00");
    SinglePhotoWindow* document = openSingle(path);
    ASSERT_NE(document, nullptr);
    QTest::mouseClick(control<BezelButton>(document, "linkButton"), Qt::LeftButton);
    ASSERT_TRUE(control<BezelButton>(document, "linkButton")->isChecked());

    DatePickerField* day = document->picker(Dates::Edited)->dayField();
    day->setFocus();
    // Up turns 2021-01-01 into 2021-01-02 in the third picker. The original date then takes that
    // whole value, time included; it is not moved by a day from its own 2020-05-06.
    QTest::keyClick(day, Qt::Key_Up);
    EXPECT_EQ(shown(document->picker(Dates::Original)), QStringLiteral("2021-01-02 00:00:00"));
    EXPECT_EQ(shown(document->picker(Dates::Edited)), QStringLiteral("2021-01-02 00:00:00"));
    EXPECT_FALSE(document->engine().currentDates()[Dates::Digitized]) << "a missing date stays missing";
    EXPECT_TRUE(document->hasEditedFile());
    EXPECT_TRUE(document->window()->isWindowModified());
    EXPECT_TRUE(menuAction(document, &MenuActions::save)->isEnabled());
    // Save All stays disabled in this window even while there is a change to save.
    EXPECT_FALSE(menuAction(document, &MenuActions::saveAll)->isEnabled());

    // Undo while the field is still being edited: the field and the dates go back together.
    QAction* undo = menuAction(document, &MenuActions::undo);
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(shown(document->picker(Dates::Original)), QStringLiteral("2020-05-06 07:08:09"));
    EXPECT_EQ(shown(document->picker(Dates::Edited)), QStringLiteral("2021-01-01 00:00:00"));
    EXPECT_FALSE(document->hasEditedFile());
    // After one undo the stack has nothing left below, so both dates changed in a single step and
    // clicking the link added none of its own.
    EXPECT_FALSE(document->undoStack()->canUndo());
    menuAction(document, &MenuActions::redo)->trigger();
    // Redo brings back both linked dates, and the part below starts from them: 2021-01-02 00:00:00
    // in each.
    EXPECT_EQ(shown(document->picker(Dates::Original)), QStringLiteral("2021-01-02 00:00:00"));

    // Without the link only the picker's own date changes.
    QTest::mouseClick(control<BezelButton>(document, "linkButton"), Qt::LeftButton);
    DatePickerField* hour = document->picker(Dates::Original)->hourField();
    hour->setFocus();
    QTest::keyClick(hour, Qt::Key_Down);
    // The hour wraps within its own field: down from 00 gives 23, and the day stays 02 instead of
    // going back to 01.
    EXPECT_EQ(shown(document->picker(Dates::Original)), QStringLiteral("2021-01-02 23:00:00"));
    EXPECT_EQ(shown(document->picker(Dates::Edited)), QStringLiteral("2021-01-02 00:00:00"));
}

// The window takes every digit as a date and shows it back; the day must
// survive the short Februaries of the years 2 and 202 on the way to 2024.
TEST_F(SingleFileDocTest, AYearTypedDigitByDigitKeepsTheTwentyNinthOfFebruary)
{
    const QString path = writeTestPhoto(dir(), "leap.jpg", "2020:02:29 07:08:09");
    SinglePhotoWindow* document = openSingle(path);
    ASSERT_NE(document, nullptr);
    DatePickerField* year = document->picker(Dates::Original)->yearField();
    year->setFocus();
    // With the old year selected, the first digit replaces it; otherwise the digits would be typed
    // into the existing 2020.
    year->selectAll();
    // The field passes through the years 2, 20, 202 and 2024. In 2 and 202 February has 28 days,
    // so a day cut to 28 there and not remembered would still be 28 at the end.
    QTest::keyClicks(year, "2024");
    EXPECT_EQ(shown(document->picker(Dates::Original)), QStringLiteral("2024-02-29 07:08:09"));
    // Leaving the field ends the editing, which must not cut the day after the fact.
    document->picker(Dates::Original)->hourField()->setFocus();
    EXPECT_EQ(shown(document->picker(Dates::Original)), QStringLiteral("2024-02-29 07:08:09"));
    // The engine is checked besides the picker, because the picker could show the 29th while the
    // engine still held the 28th of an intermediate year.
    ASSERT_TRUE(document->engine().currentDates()[Dates::Original]);
    EXPECT_EQ(SharedFormats::stringFromDate(*document->engine().currentDates()[Dates::Original]),
              QStringLiteral("2024:02:29 07:08:09"));
}

// Drives the sheet through an interval that puts all three dates out of range, then unchecks them
// one after another to see when OK comes back, and finally cancels.
TEST_F(SingleFileDocTest, TheIntervalSheetShowsRedResultsAndAllowsOKOnlyWhenAllAreInRange)
{
    SinglePhotoWindow* document = openSingle(
        writeTestPhoto(dir(), "i.jpg", "2024:01:31 10:00:00", "2024:01:31 10:00:00", "2024:06:01 00:00:00"));
    ASSERT_NE(document, nullptr);
    QTest::mouseClick(control<QPushButton>(document, "intervalButton"), Qt::LeftButton);
    IntervalDialog* sheet = document->intervalSheet();
    ASSERT_NE(sheet, nullptr);
    // The sheet may take a moment to appear, and the checks and keys that follow need it visible.
    ASSERT_TRUE(waitUntil([&] { return sheet->isVisible(); }));
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->parentWidget(), document->window());
    // With no interval entered yet, the result is the photo's own date, written with colons.
    EXPECT_EQ(control<QLineEdit>(sheet, "editedResult")->text(), QStringLiteral("2024:06:01 00:00:00"));

    chooseActionMode(sheet, ActionMode::Backward);
    control<QLineEdit>(sheet, "yearField")->selectAll();
    // The calendar has no year 0: 2024 less 2023 years is year 1, less 2024 is year -1, and less
    // 2025 is year -2, which the results show as -0002.
    QTest::keyClicks(control<QLineEdit>(sheet, "yearField"), "2025");
    QLineEdit* results[] = {control<QLineEdit>(sheet, "originalResult"), control<QLineEdit>(sheet, "digitizedResult"),
                            control<QLineEdit>(sheet, "editedResult")};
    for (QLineEdit* result : results) {
        // Only the end of the text is compared because of the mark before the date. The January
        // date belongs to the first two results, the June date to the third.
        EXPECT_TRUE(result->text().endsWith(QStringLiteral("-0002:01:31 10:00:00"))
                    || result->text().endsWith(QStringLiteral("-0002:06:01 00:00:00")))
            << result->text().toStdString();
        EXPECT_EQ(result->palette().color(QPalette::Text), QColor(Qt::red));
        EXPECT_NE(result->text().front(), QLatin1Char('-')) << "a mark stands before the date";
    }
    EXPECT_FALSE(control<QPushButton>(sheet, "okButton")->isEnabled());

    // All the dates are checked at first, so each click takes one out. An unchecked date is no
    // longer shifted and shows its own value again.
    control<QCheckBox>(sheet, "originalCheck")->click();
    control<QCheckBox>(sheet, "digitizedCheck")->click();
    EXPECT_FALSE(control<QPushButton>(sheet, "okButton")->isEnabled()) << "the edited date is still out of range";
    EXPECT_TRUE(sheet->illegalFlag(Dates::Edited));
    EXPECT_EQ(control<QLineEdit>(sheet, "originalResult")->text(), QStringLiteral("2024:01:31 10:00:00"));
    control<QCheckBox>(sheet, "editedCheck")->click();
    // With no date checked nothing is out of range any more, so OK is enabled although 2025 years
    // are still entered.
    EXPECT_TRUE(control<QPushButton>(sheet, "okButton")->isEnabled());
    EXPECT_EQ(control<QLineEdit>(sheet, "editedResult")->text(), QStringLiteral("2024:06:01 00:00:00"));
    EXPECT_NE(control<QLineEdit>(sheet, "editedResult")->palette().color(QPalette::Text), QColor(Qt::red));

    // Emptying a field shows 0 at once.
    control<QLineEdit>(sheet, "dayField")->selectAll();
    QTest::keyClick(control<QLineEdit>(sheet, "dayField"), Qt::Key_Backspace);
    EXPECT_EQ(control<QLineEdit>(sheet, "dayField")->text(), QStringLiteral("0"));

    QTest::mouseClick(control<QPushButton>(sheet, "cancelButton"), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    // Cancel also clears the entered interval, so the sheet does not offer the 2025 years when it
    // is next opened.
    EXPECT_EQ(control<QLineEdit>(sheet, "yearField")->text(), QStringLiteral("0"));
    EXPECT_EQ(shown(document->picker(Dates::Original)), QStringLiteral("2024-01-31 10:00:00"));
    EXPECT_FALSE(document->hasEditedFile());
}

// The photo has no digitized date, so the test also follows a missing date through the sheet, OK
// and undo.
TEST_F(SingleFileDocTest, OKInTheSheetShiftsTheCheckedDatesAsOneStep)
{
    SinglePhotoWindow* document = openSingle(
        writeTestPhoto(dir(), "k.jpg", "2024:01:31 10:00:00", "", "2024:01:31 10:00:00"));
    ASSERT_NE(document, nullptr);
    document->showChangeByTimeIntervalSheet();
    IntervalDialog* sheet = document->intervalSheet();
    EXPECT_FALSE(control<QCheckBox>(sheet, "digitizedCheck")->isEnabled()) << "the photo has no DateTimeDigitized";
    EXPECT_TRUE(control<QLineEdit>(sheet, "digitizedResult")->text().isEmpty());
    // Sets the state instead of clicking, so the outcome does not depend on how the boxes stood
    // when the sheet opened.
    for (QCheckBox* check : {control<QCheckBox>(sheet, "originalCheck"), control<QCheckBox>(sheet, "editedCheck")})
        check->setChecked(true);
    chooseActionMode(sheet, ActionMode::Forward);
    control<QLineEdit>(sheet, "monthField")->selectAll();
    QTest::keyClicks(control<QLineEdit>(sheet, "monthField"), "1");
    // One month after January 31 would be February 31, so the day is cut to the last of the month,
    // the 29th in the leap year 2024.
    EXPECT_EQ(control<QLineEdit>(sheet, "originalResult")->text(), QStringLiteral("2024:02:29 10:00:00"));
    EXPECT_TRUE(control<QLineEdit>(sheet, "digitizedResult")->text().isEmpty());
    QTest::mouseClick(control<QPushButton>(sheet, "okButton"), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(shown(document->picker(Dates::Original)), QStringLiteral("2024-02-29 10:00:00"));
    EXPECT_EQ(shown(document->picker(Dates::Edited)), QStringLiteral("2024-02-29 10:00:00"));
    EXPECT_FALSE(document->engine().currentDates()[Dates::Digitized]) << "no shift makes a missing date";
    EXPECT_EQ(document->undoStack()->count(), 1);
    document->undoStack()->undo();
    // Undo has to put back the former value: shifting February 29 back by a month would give
    // January 29, not the 31st.
    EXPECT_EQ(shown(document->picker(Dates::Original)), QStringLiteral("2024-01-31 10:00:00"));
}

// The sheet is modal to its own window only: another window may become the
// front one meanwhile, and OK still changes the photo the sheet was opened for.
TEST_F(SingleFileDocTest, OKChangesThePhotoOfTheSheetsOwnWindowWhicheverIsInFront)
{
    // With this setting each photo of the opened folder gets a window of its own.
    AppSettings().setUseSingleWindow(true);
    writeTestPhoto(dir(), "two/a.jpg", "2020:01:01 00:00:00");
    writeTestPhoto(dir(), "two/b.jpg", "2020:01:01 00:00:00");
    // One folder is passed but two windows are awaited; openSingle() leaves them in m_opened in
    // the order they opened.
    ASSERT_NE(openSingle({dir() + "/two"}, 2), nullptr);
    SinglePhotoWindow* first = m_opened[0];
    SinglePhotoWindow* second = m_opened[1];
    first->showChangeByTimeIntervalSheet();
    IntervalDialog* sheet = first->intervalSheet();
    // Brings the other window to the front while the sheet is open, so a sheet that changed the
    // active window's photo would change the wrong one.
    second->window()->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return sheet->isVisible(); }));
    control<QLineEdit>(sheet, "dayField")->setFocus();
    control<QLineEdit>(sheet, "dayField")->selectAll();
    QTest::keyClicks(control<QLineEdit>(sheet, "dayField"), "2");
    QTest::keyClick(control<QLineEdit>(sheet, "dayField"), Qt::Key_Return);
    EXPECT_FALSE(sheet->isVisible()) << "Return is OK";
    // The sheet starts in the mode that adds, so 2 days turn January 1 into January 3.
    EXPECT_EQ(shown(first->picker(Dates::Original)), QStringLiteral("2020-01-03 00:00:00"));
    EXPECT_EQ(shown(second->picker(Dates::Original)), QStringLiteral("2020-01-01 00:00:00"));

    // The pointer taken above is used again, so the window must keep one sheet and show it anew
    // rather than create another.
    first->showChangeByTimeIntervalSheet();
    QTest::keyClicks(control<QLineEdit>(sheet, "hourField"), "5");
    QTest::keyClick(control<QLineEdit>(sheet, "hourField"), Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible()) << "Escape is Cancel";
    EXPECT_EQ(shown(first->picker(Dates::Original)), QStringLiteral("2020-01-03 00:00:00"));
}

namespace {
// A JPEG of the given pixel size with one date, for the picture's fitting.
QString writePictureWithDate(const QString& dir, const QString& name, QSize size)
{
    // A plain colour will do, since the test that uses this picture compares only sizes.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    TestTiffBuilder tiff;
    return testWriteFile(dir, name, testPictureWithExif(image, tiff));
}
}

// Each case opens another window while the earlier ones stay open, and the one preview window must
// follow the photo clicked last.
TEST_F(SingleFileDocTest, ThePictureIsReducedToFitButNeverEnlarged)
{
    struct Case {
        QSize photo;
        QSize shown;
    };
    // The picture must fit into 320 by 240. 1200x800 is bound by its width: 800 * 320 / 1200 =
    // 213. 600x2000 is bound by its height: 600 * 240 / 2000 = 72. 100x80 fits already and keeps
    // its size.
    const Case cases[] = {{{1200, 800}, {320, 213}}, {{100, 80}, {100, 80}}, {{600, 2000}, {72, 240}}};
    int n = 0;
    for (const Case& c : cases) {
        SinglePhotoWindow* document = openSingle(
            writePictureWithDate(dir(), QStringLiteral("pic%1.jpg").arg(n++), c.photo));
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(control<PhotoLabel>(document, "photoLabel")->pixmap().size(), c.shown)
            << c.photo.width() << "x" << c.photo.height();
        QTest::mouseClick(control<PhotoLabel>(document, "photoLabel"), Qt::LeftButton);
        PreviewWindow* preview = &delegate().preview();
        EXPECT_TRUE(delegate().isPreviewShown()) << "a click shows the preview window";
        EXPECT_EQ(preview->imageFile().get(), document->imageFile().get());
        EXPECT_EQ(preview->document(), document);
    }
}

// The window and the preview it opens show a turned photo the same way up.
TEST_F(SingleFileDocTest, ThePictureAndItsPreviewAreUprightAsTheOrientationSays)
{
    // Orientation 6 means the stored picture has to be turned a quarter clockwise to stand
    // upright, which swaps its width and height and brings its left edge to the top.
    SinglePhotoWindow* document = openSingle(testWriteFile(dir(), "turned.jpg", testHalvesWithOrientation(6)));
    ASSERT_NE(document, nullptr);
    const QImage picture = control<PhotoLabel>(document, "photoLabel")->pixmap().toImage();
    ASSERT_EQ(picture.size(), QSize(20, 40));
    // Samples a point well inside each half and only asks for a strong colour, because JPEG does
    // not keep exact values or sharp edges.
    EXPECT_GT(picture.pixelColor(10, 5).red(), 200) << "the stored left half is on top";
    EXPECT_GT(picture.pixelColor(10, 35).blue(), 200);

    PreviewWindow* preview = &delegate().preview();
    QTest::mouseClick(control<PhotoLabel>(document, "photoLabel"), Qt::LeftButton);
    // The preview may follow the window already, from an earlier test.
    ASSERT_TRUE(waitUntil([&] {
        // Both conditions are needed: the file tells that the preview has switched to this photo,
        // the title that it shows the photo's name.
        return preview->imageFile() == document->imageFile() && preview->window()->windowTitle() == "turned.jpg";
    }));
    const QImage previewed = preview->picture()->image();
    ASSERT_EQ(previewed.size(), QSize(20, 40));
    EXPECT_GT(previewed.pixelColor(10, 5).red(), 200);
    EXPECT_GT(previewed.pixelColor(10, 35).blue(), 200);
    preview->window()->close();
}

TEST_F(SingleFileDocTest, TheBracketJoinsTheFirstAndLastPickerToTheLink)
{
    SinglePhotoWindow* document = openSingle(writeTestPhoto(dir(), "b.jpg", "2020:05:06 07:08:09"));
    ASSERT_NE(document, nullptr);
    // The bracket's bounding box is enough to check its ends: top and bottom meet the outer
    // pickers, left and right reach from the pickers to the link.
    const QRectF bracket = control<DatePickerGroup>(document, "pickerGroup")->bracketPath().boundingRect();
    const QRect link = control<BezelButton>(document, "linkButton")->geometry();
    // geometry() is relative to the parent widget, so these numbers compare only while the pickers
    // and the link lie in the same parent as the bracket.
    const QRect first = document->picker(Dates::Original)->geometry();
    const QRect last = document->picker(Dates::Edited)->geometry();
    EXPECT_NEAR(bracket.top(), first.center().y(), 1.0);
    EXPECT_NEAR(bracket.bottom(), last.center().y(), 1.0);
    // The extra half puts the line on the middle of a pixel column: a link at x 100 and 20 wide
    // gives 110.5.
    EXPECT_NEAR(bracket.right(), link.x() + link.width() / 2.0 + 0.5, 0.01);
    EXPECT_LE(bracket.left(), first.right() + 2) << "the bracket starts where the pickers end";
    EXPECT_EQ(DatePickerGroup::bracketColor(false, false), QColor::fromRgbF(0.45f, 0.45f, 0.45f));
}

// ---- opening

TEST_F(SingleFileDocTest, OnePhotoOpensInItsOwnWindowWhateverTheOpenStyle)
{
    AppSettings().setUseSingleWindow(false);
    const QString path = writeTestPhoto(dir(), "one.jpg", "2020:01:01 10:00:00");
    SinglePhotoWindow* document = openSingle(path);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(controller().documents().size(), 1);
    EXPECT_EQ(document->filePath(), path);
    EXPECT_FALSE(AppSettings().useSingleWindow());

    // Calls the controller directly, because openSingle() waits for a newly opened window and none
    // may come here.
    controller().openFiles({path}, false);
    // There is no signal to wait for when nothing is to happen, so a short pause gives a wrong
    // second window the time to appear.
    QTest::qWait(50);
    EXPECT_EQ(controller().documents().size(), 1) << "a photo already open is not opened again";
}

// Uses 52 photos, two more than the limit, so that the remainder is more than one and must share a
// window.
TEST_F(SingleFileDocTest, TheSeparateStyleOpensAtMostFiftyWindowsAndTheRestInOne)
{
    AppSettings().setUseSingleWindow(true);
    for (int i = 1; i <= 52; ++i)
        writeTestPhoto(dir(), QStringLiteral("many/p%1.jpg").arg(i), "2020:01:01 10:00:00");
    QList<MultiPhotoWindow*> multi;
    // Connected before the opening starts, since openSingle() collects only the windows with one
    // photo and this one would be missed.
    const auto connection = QObject::connect(&controller(), &DocumentController::multiFileDocumentDidOpen,
                                             [&multi](MultiPhotoWindow* document) { multi << document; });
    ASSERT_NE(openSingle({dir() + "/many"}, 50), nullptr);
    // The lambda holds a reference to the local list, so the connection must not outlive this
    // test.
    QObject::disconnect(connection);
    ASSERT_EQ(m_opened.size(), 50);
    // In the file manager's order: p1, p2 ... p50 (numbers by their value).
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(QFileInfo(m_opened[i]->filePath()).fileName(), QStringLiteral("p%1.jpg").arg(i + 1));
    ASSERT_EQ(multi.size(), 1);
    QStringList rest;
    for (const auto& item : multi.front()->itemDocuments())
        rest << QFileInfo(item->filePath()).fileName();
    // Sorted because the check is about which photos are left over, not about their order in the
    // shared window.
    rest.sort();
    EXPECT_EQ(rest, (QStringList{"p51.jpg", "p52.jpg"}));
    // 50 windows with one photo and one shared window: the shared one counts as a single document
    // however many photos it holds.
    EXPECT_EQ(controller().documents().size(), 51);
}

// A folder holds one real photo and one text file with a photo's extension, so the file has to be
// refused for its content, not its name.
TEST_F(SingleFileDocTest, AFileThatIsNoPhotoIsReportedAndTheOthersOpen)
{
    AppSettings().setUseSingleWindow(true);
    writeTestPhoto(dir(), "f/good.jpg", "2020:01:01 10:00:00");
    testWriteFile(dir() + "/f", "text.jpg", "this is not a photo");
    // Must exist before the opening starts, as the message comes up in the course of it.
    ModalAnswer answer(QStringLiteral("OK"));
    SinglePhotoWindow* document = openSingle({dir() + "/f"});
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(answer.answered());
    EXPECT_TRUE(answer.text().contains(QStringLiteral("text.jpg")));
    EXPECT_EQ(answer.informativeText(), QStringLiteral("It uses a file format that Chronoscribe does not recognize."));
    // The refused file leaves no document behind, not even an empty one.
    EXPECT_EQ(controller().documents().size(), 1);
}

TEST_F(SingleFileDocTest, ClosingAnEditedWindowAsksAndDontSaveClosesIt)
{
    SinglePhotoWindow* document = openSingle(writeTestPhoto(dir(), "c.jpg", "2020:05:06 07:08:09"));
    ASSERT_NE(document, nullptr);
    // Without an unsaved change the window would have no reason to ask before it closes.
    document->engine().changeDateWithYears(DateValues{1, 0, 0, 0, 0, 0}, true, 1);
    ModalAnswer answer(QStringLiteral("Don't Save"));
    document->window()->close();
    ASSERT_TRUE(waitUntil([&] { return answer.answered(); }));
    EXPECT_TRUE(answer.text().contains(QStringLiteral("c.jpg")));
    // The document may leave the controller's list only after the answer is given, so this waits
    // instead of checking once.
    EXPECT_TRUE(waitUntil([&] { return controller().documents().isEmpty(); }));
}
