/*
 * Drives a date picker with real keys, clicks and focus changes in an active window, then checks
 * it from three sides: the text of its fields, the date it composes from them, and the signals an
 * owner would count. Each test starts from 2023-01-31 10:20:30 GMT with an undo stack attached.
 * Most of them put a field into edit first, because typing, stepping and the end of editing depend
 * on which field holds the focus. Moving the focus to the plain line edit is how a test ends the
 * editing.
 */
#include "controls/DatePicker.h"
#include "controls/DatePickerField.h"
#include "controls/DatePickerStepper.h"

#include <QDateTime>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
// Noon is the default time, so a test that gives only a day expects 12:00:00 back. The result of
// fromFields is dereferenced unchecked: the arguments must form a real date.
Date dateOf(int y, int m, int d, int hour = 12, int minute = 0, int second = 0, qint64 nanosecond = 0)
{
    return *Date::fromFields(y, m, d, hour, minute, second, nanosecond, ZoneOffset::gmt());
}

// Counts what a picker tells its owner, for as long as it lives.
struct PickerRecorder : QObject {
    int changes = 0;
    int endings = 0;
    // The recorder is the context object of both connections, so they end when it is destroyed.
    // Counts start at the moment of connecting, and several recorders can listen to one picker
    // without sharing counts.
    void listenTo(DatePicker* picker)
    {
        connect(picker, &DatePicker::valueChanged, this, [this] { ++changes; });
        connect(picker, &DatePicker::editingEnded, this, [this] { ++endings; });
    }
};

// A picker in a shown, active window beside a plain line edit that can take
// the focus away, as a user's window would have.
class DatePickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The layout belongs to the window, and adding the two widgets makes them the window's
        // children. The window therefore deletes them, and the raw pointers own nothing.
        auto* layout = new QVBoxLayout(&window);
        picker = new DatePicker;
        other = new QLineEdit;
        layout->addWidget(picker);
        layout->addWidget(other);
        // Listening starts before the first value is set, so the tests that expect exactly 0 or 1
        // changes also show that setting a value from code is not reported.
        delegate.listenTo(picker);
        picker->setUndoStack(&undo);
        picker->setDateValue(dateOf(2023, 1, 31, 10, 20, 30), &ZoneOffset::gmt());
        window.show();
        window.activateWindow();
        // A widget has the keyboard focus only while its window is active, so without this wait
        // the focus checks and the selections could fail at random.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 2000));
    }

    // Puts a field into edit with its whole text selected, so that the next typed digit replaces
    // the old number instead of adding to it. A failed assertion here leaves only this helper; the
    // calling test goes on.
    void focus(DatePickerField* field)
    {
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        ASSERT_TRUE(field->hasFocus());
    }

    QString text(DatePicker::Component c) const { return picker->field(c)->text(); }

    // Members are destroyed in reverse order, so the recorder and its connections are gone before
    // the window deletes the picker. A signal sent during that last step is not counted.
    QWidget window;
    DatePicker* picker = nullptr;
    QLineEdit* other = nullptr;
    PickerRecorder delegate;
    QUndoStack undo;
};

// A picker closed with a field in edit, as a window closing does: the
// editing ends once, told by a picker that is still whole.
TEST_F(DatePickerTest, APickerGoingWhileAFieldIsEditedEndsTheEditingOnce)
{
    focus(picker->dayField());
    const int before = delegate.endings;
    // Deleting a child also takes it out of its parent, so the window will not delete it a second
    // time. The field had to be in edit before this, or there would be no editing to end.
    delete picker;
    picker = nullptr;
    EXPECT_EQ(delegate.endings, before + 1);
}

// The value was set in GMT, so the fields show the very numbers given to dateOf, with the month
// padded to two digits.
TEST_F(DatePickerTest, ShowsTheWallClockOfItsZoneAndReadsItBack)
{
    EXPECT_EQ(picker->dateTimeString(), QStringLiteral("2023-01-31 10:20:30"));
    EXPECT_EQ(text(DatePicker::Year), QStringLiteral("2023"));
    EXPECT_EQ(text(DatePicker::Month), QStringLiteral("01"));
    EXPECT_FALSE(picker->subSecondField()->isVisible()) << "style 0 has no sub-seconds";
    EXPECT_EQ(picker->dateValue(), dateOf(2023, 1, 31, 10, 20, 30));
    EXPECT_EQ(picker->year(), 2023);
    EXPECT_EQ(picker->second(), 30);
}

// A step past either end of a field wraps within that field and carries nothing into its
// neighbours: December steps up to 01, and 23 hours to 00.
TEST_F(DatePickerTest, ArrowKeysStepTheFieldWithWrapAroundAndReportEachChange)
{
    struct Case {
        Date start;
        DatePicker::Component field;
        Qt::Key key;
        QString expected;
    };
    // The lower end of the day wraps to the length of the shown month: from day 1, April goes to
    // 30 and February 2024 to 29. May to June is the plain step without a wrap.
    const Case cases[] = {
        {dateOf(2023, 12, 5), DatePicker::Month, Qt::Key_Up, "01"},
        {dateOf(2023, 4, 1), DatePicker::Day, Qt::Key_Down, "30"},
        {dateOf(2024, 2, 1), DatePicker::Day, Qt::Key_Down, "29"},
        {dateOf(2023, 5, 5, 23), DatePicker::Hour, Qt::Key_Up, "00"},
        {dateOf(2023, 5, 5, 0, 0), DatePicker::Minute, Qt::Key_Down, "59"},
        {dateOf(2023, 5, 5), DatePicker::Month, Qt::Key_Up, "06"},
        {dateOf(9999, 5, 5), DatePicker::Year, Qt::Key_Up, "0001"},
    };
    for (const Case& c : cases) {
        picker->setDateValue(c.start);
        // Read after the new value is set, so that only the key press lies between the two counts.
        // The counter runs on across the cases.
        const int before = delegate.changes;
        focus(picker->field(c.field));
        QTest::keyClick(picker->field(c.field), c.key);
        EXPECT_EQ(text(c.field), c.expected) << int(c.field);
        // The text is read as a decimal number, so the padded "01" has to match the component
        // value 1.
        EXPECT_EQ(picker->component(c.field), c.expected.toLongLong());
        EXPECT_EQ(delegate.changes, before + 1);
        EXPECT_EQ(picker->field(c.field)->selectedText(), c.expected) << "the whole number is selected";
    }
}

TEST_F(DatePickerTest, TheStepperStepsTheFieldBeingEditedOrElseTheYear)
{
    DatePickerStepper* stepper = picker->stepper();
    // Two pixels inside the top and bottom edges, well within the half that steps up and the half
    // that steps down.
    const QPoint up(stepper->width() / 2, 2);
    const QPoint down(stepper->width() / 2, stepper->height() - 2);

    // With the focus outside the picker no field is in edit, so the click falls to the year: 2023
    // becomes 2024.
    other->setFocus();
    QTest::mouseClick(stepper, Qt::LeftButton, {}, up);
    EXPECT_TRUE(picker->yearField()->hasFocus()) << "the focus moves into the picker first";
    EXPECT_EQ(text(DatePicker::Year), QStringLiteral("2024"));

    focus(picker->hourField());
    QTest::mouseClick(stepper, Qt::LeftButton, {}, down);
    // Two clicks take the hour from 10 over 09 to 08. With the year step before them that makes
    // the three changes counted at the end.
    QTest::mouseClick(stepper, Qt::LeftButton, {}, down);
    EXPECT_TRUE(picker->hourField()->hasFocus());
    EXPECT_EQ(text(DatePicker::Hour), QStringLiteral("08"));
    EXPECT_EQ(stepper->value(), 0) << "the stepper rests at 0 after each step";
    EXPECT_EQ(picker->dateValue(), dateOf(2024, 1, 31, 8, 20, 30));
    EXPECT_EQ(delegate.changes, 3);
}

TEST_F(DatePickerTest, ChangingTheMonthOrYearClampsTheDayToTheMonthsLength)
{
    struct Case {
        int year;
        int newMonth;
        const char* day;
        Date expected;
    };
    const Case cases[] = {
        {2023, 2, "28", dateOf(2023, 2, 28, 10, 20, 30)},
        {2024, 2, "29", dateOf(2024, 2, 29, 10, 20, 30)},
        {2023, 4, "30", dateOf(2023, 4, 30, 10, 20, 30)},
        {2023, 12, "31", dateOf(2023, 12, 31, 10, 20, 30)},
    };
    for (const Case& c : cases) {
        // March has 31 days, so each case starts from the longest possible day and any shortening
        // comes from the new month alone.
        picker->setDateValue(dateOf(c.year, 3, 31, 10, 20, 30));
        DatePickerField* month = picker->monthField();
        focus(month);
        // Typing 12 passes through month 1 on the way. January also has 31 days, so the day is
        // still 31 when December is reached.
        QTest::keyClicks(month, QString::number(c.newMonth));
        EXPECT_EQ(text(DatePicker::Day), QString::fromLatin1(c.day)) << c.year << "-" << c.newMonth;
        EXPECT_EQ(picker->dateValue(), c.expected);
        // The limit of the day field follows the month as well, which decides what can be typed
        // there next.
        EXPECT_EQ(picker->dayField()->maximum(), QString::fromLatin1(c.day).toInt());
    }
    // A day beyond the month's length cannot be typed.
    picker->setDateValue(dateOf(2023, 2, 10));
    focus(picker->dayField());
    // The 3 is accepted as a possible day, but 30 would exceed the 28 days of February 2023, so
    // the 0 is refused and the 3 stays.
    QTest::keyClicks(picker->dayField(), "30");
    EXPECT_EQ(text(DatePicker::Day), QStringLiteral("3"));
}

// A year typed digit by digit passes through years such as 2, 20 and 202;
// the day follows the final year, not the shortest February on the way.
TEST_F(DatePickerTest, TypingAYearDigitByDigitKeepsTheDayTheFinalYearAllows)
{
    struct Case {
        int startYear;
        int month;
        int day;
        const char* typed;
        const char* expected;
    };
    // Typing 2024 passes through 2 and 202, which are no leap years, yet the 29th has to be back
    // once 2024 is complete. Typing 2023 ends on the 28th, since that year has no 29 February.
    const Case cases[] = {
        {2020, 2, 29, "2024", "2024-02-29 10:20:30"},
        {2020, 2, 29, "2023", "2023-02-28 10:20:30"},
        {2020, 2, 29, "1996", "1996-02-29 10:20:30"},
        {2023, 1, 31, "2024", "2024-01-31 10:20:30"},
    };
    for (const Case& c : cases) {
        picker->setDateValue(dateOf(c.startYear, c.month, c.day, 10, 20, 30));
        focus(picker->yearField());
        QTest::keyClicks(picker->yearField(), QString::fromLatin1(c.typed));
        EXPECT_EQ(picker->dateTimeString().toStdString(), c.expected);
        // Leaving the field ends the editing, which must not shorten or restore the day once more.
        other->setFocus();
        EXPECT_EQ(picker->dateTimeString().toStdString(), c.expected) << "after editing ended";
    }
}

TEST_F(DatePickerTest, BackspaceCannotEmptyAFieldNorEraseASelection)
{
    DatePickerField* minute = picker->minuteField();
    focus(minute);
    ASSERT_EQ(minute->selectedText(), QStringLiteral("20"));
    QTest::keyClick(minute, Qt::Key_Backspace);
    EXPECT_EQ(minute->text(), QStringLiteral("20")) << "a selected field is not erased";

    minute->setText(QStringLiteral("7"));
    // Moves the cursor behind the 7 without selecting it, so that Backspace acts on the digit
    // itself and not on a selection.
    minute->end(false);
    QTest::keyClick(minute, Qt::Key_Backspace);
    EXPECT_EQ(minute->text(), QStringLiteral("7")) << "the last digit comes back";
    EXPECT_EQ(minute->selectedText(), QStringLiteral("7"));

    QTest::keyClick(minute, Qt::Key_A);
    EXPECT_EQ(minute->selectedText(), QStringLiteral("7")) << "letters are refused";
}

TEST_F(DatePickerTest, AClickSelectsTheWholeNumber)
{
    DatePickerField* year = picker->yearField();
    other->setFocus();
    // A click this near the left edge would normally just place the cursor; here it has to select
    // all four digits.
    QTest::mouseClick(year, Qt::LeftButton, {}, QPoint(3, year->height() / 2));
    EXPECT_TRUE(year->hasFocus());
    EXPECT_EQ(year->selectedText(), QStringLiteral("2023"));
}

// While a field is in edit, its steps lie on the undo stack given to the picker. Undo and redo
// change both the text and the picker's value, but are not counted as changes.
TEST_F(DatePickerTest, FieldLevelUndoRestoresTheFieldSilentlyAndEndsWithEditing)
{
    DatePickerField* hour = picker->hourField();
    focus(hour);
    const int endingsBefore = delegate.endings;
    QTest::keyClick(hour, Qt::Key_Up);
    ASSERT_EQ(hour->text(), QStringLiteral("11"));
    ASSERT_EQ(delegate.changes, 1);

    QTest::keySequence(hour, QKeySequence::Undo);
    EXPECT_EQ(hour->text(), QStringLiteral("10"));
    EXPECT_EQ(picker->hour(), 10);
    EXPECT_EQ(delegate.changes, 1) << "undo does not tell the delegate";

    // Called on the stack itself rather than by a key, which shows that the field's step was
    // recorded there.
    undo.redo();
    EXPECT_EQ(hour->text(), QStringLiteral("11"));
    EXPECT_EQ(picker->hour(), 11);

    other->setFocus();
    EXPECT_EQ(delegate.endings, endingsBefore + 1);
    // With the field's step still on the stack this would bring back 10. The hour stays 11 because
    // the step went when the focus left.
    undo.undo();
    EXPECT_EQ(hour->text(), QStringLiteral("11")) << "the field's steps end with its editing";
    EXPECT_EQ(picker->hour(), 11);
}

TEST_F(DatePickerTest, NoDateDisablesThePickerAndEmptiesItsFields)
{
    picker->setDateValue(std::nullopt);
    EXPECT_FALSE(picker->isPickerEnabled());
    EXPECT_FALSE(picker->stepper()->isEnabled());
    // Runs over all components, sub-seconds included: without a date each field is empty and its
    // number reads as 0.
    for (int c = 0; c < DatePicker::ComponentCount; ++c) {
        EXPECT_TRUE(text(DatePicker::Component(c)).isEmpty());
        EXPECT_EQ(picker->component(DatePicker::Component(c)), 0);
    }
    EXPECT_FALSE(picker->dateValue());
    // A null string, not merely an empty one, marks that there is no date.
    EXPECT_TRUE(picker->dateTimeString().isNull());

    picker->setDateValue(dateOf(2020, 6, 7));
    EXPECT_TRUE(picker->isPickerEnabled());
    EXPECT_EQ(picker->dateTimeString(), QStringLiteral("2020-06-07 12:00:00"));
}

TEST_F(DatePickerTest, SubSecondsAreRoundedToTheNearestMillisecond)
{
    picker->setDatePickerStyle(DatePicker::DateTimeAndSubSecond);
    EXPECT_TRUE(picker->subSecondField()->isVisible());
    // 999,600,000 nanoseconds are 999.6 milliseconds, which round up to 1000. The sub-second field
    // holds that number as it is, with no carry into the seconds.
    picker->setDateValue(dateOf(2020, 1, 1, 12, 0, 0, 999'600'000));
    EXPECT_EQ(picker->subSecond(), 1000);
    picker->setDateValue(dateOf(2020, 1, 1, 12, 0, 0, 400'000));
    EXPECT_EQ(picker->subSecond(), 0);
    // A whole number of milliseconds loses nothing in rounding, so this date can be read back
    // exactly.
    picker->setDateValue(dateOf(2020, 1, 1, 12, 0, 0, 250'000'000));
    EXPECT_EQ(text(DatePicker::SubSecond), QStringLiteral("250"));
    EXPECT_EQ(picker->dateValue(), dateOf(2020, 1, 1, 12, 0, 0, 250'000'000));
}

TEST_F(DatePickerTest, TheMixedStateHidesTheFieldsAndStopsTheStepper)
{
    picker->setMixed(true);
    EXPECT_FALSE(picker->yearField()->isVisible());
    // The stepper stays enabled, so the click does reach it. The year holds because the picker is
    // mixed and was not told to start at the present moment.
    EXPECT_TRUE(picker->stepper()->isEnabled());
    QTest::mouseClick(picker->stepper(), Qt::LeftButton, {}, QPoint(picker->stepper()->width() / 2, 2));
    EXPECT_EQ(picker->year(), 2023);
    EXPECT_EQ(delegate.changes, 0);

    picker->setDateValue(dateOf(2021, 2, 3));
    EXPECT_FALSE(picker->isMixed()) << "every new value clears the mixed state";
    EXPECT_TRUE(picker->yearField()->isVisible());
}

TEST_F(DatePickerTest, DateOnlyStyleZeroesAndHidesTheTime)
{
    picker->setDatePickerStyle(DatePicker::DateOnly);
    EXPECT_FALSE(picker->hourField()->isVisible());
    EXPECT_EQ(picker->dateValue(), dateOf(2023, 1, 31, 0, 0, 0));
    // The text has to end to the left of the stepper in this shorter style, so that the two do not
    // overlap.
    EXPECT_LT(picker->textFrame().right(), picker->stepper()->geometry().left());
}

TEST_F(DatePickerTest, AnUnfinishedNumberGivesWayToTheLastAcceptedOneWhenEditingEnds)
{
    DatePickerField* month = picker->monthField();
    focus(month);
    // The digit replaces the selected 01. A lone 0 may stand as text, since 01 to 09 begin with
    // it, but it is not passed on as a month.
    QTest::keyClicks(month, "0");
    EXPECT_EQ(month->text(), QStringLiteral("0"));
    EXPECT_EQ(delegate.changes, 0) << "month 0 is no value";
    other->setFocus();
    EXPECT_EQ(month->text(), QStringLiteral("01"));
    EXPECT_EQ(picker->dateValue(), dateOf(2023, 1, 31, 10, 20, 30));
}

TEST_F(DatePickerTest, HidingTheFieldsTurnsTheSeparatorsOff)
{
    picker->setFieldHidden(true);
    EXPECT_FALSE(picker->yearField()->isVisible());
    EXPECT_FALSE(picker->secondField()->isVisible());
    EXPECT_FALSE(picker->drawColon());
    picker->setFieldHidden(false);
    EXPECT_TRUE(picker->hourField()->isVisible());
    // Showing the fields again still follows the style: the sub-seconds stay hidden, as this style
    // has none.
    EXPECT_FALSE(picker->subSecondField()->isVisible());
    EXPECT_TRUE(picker->drawColon());
}

// An owner that handles the end of editing lets a mixed picker's stepper
// start the picker at the present moment.
TEST_F(DatePickerTest, AMixedPickersStepperStartsAtNowForAnOwnerThatAsks)
{
    // A second recorder with counts of its own, starting at zero after the setup.
    PickerRecorder starting;
    starting.listenTo(picker);
    picker->setStartsAtNowWhenMixed(true);
    picker->setMixed(true);
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const int endingsBefore = starting.endings;
    QTest::mouseClick(picker->stepper(), Qt::LeftButton, {}, QPoint(picker->stepper()->width() / 2, 2));
    EXPECT_FALSE(picker->isMixed());
    ASSERT_TRUE(picker->dateValue());
    // The time was taken before the click, and the new value may lie up to two seconds earlier,
    // which leaves room for a start value without its fraction of a second.
    EXPECT_GE(picker->dateValue()->millis(), double(before - 2000));
    EXPECT_EQ(starting.endings, endingsBefore + 1);
    EXPECT_TRUE(picker->yearField()->hasFocus());
    EXPECT_EQ(starting.changes, 0) << "starting at now is no field change";
}
}
