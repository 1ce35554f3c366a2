/*
 * Checks the window that counts the days between two day pickers, and the pickers themselves.
 * Tests set the pickers from code or step their fields with keys, then read the count from the
 * label or the day as text. A picker keeps its value inside its range and on a real day, so a step
 * or value that would leave them ends on the nearest allowed day.
 */
#include "controls/DayPicker.h"
#include "datetime/SharedFormats.h"
#include "ui/application/AppController.h"
#include "ui/daycalculator/DayCalculatorWindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
// Takes a day without a time, which the pickers show as 00:00:00. The fields must form a real
// date, since the result is dereferenced unchecked.
Date day(int y, int m, int d)
{
    return *Date::fromFields(y, m, d, ZoneOffset::gmt());
}

QString shown(const DayPicker* picker)
{
    return SharedFormats::stringFromDate(picker->dateValue());
}

// The calculator of an application, made on first use.
class DayCalculatorTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so each one gets a calculator of its
    // own with nothing left over.
    AppController app;
};

TEST_F(DayCalculatorTest, StartsOnTodayWithNoDays)
{
    DayCalculatorWindow& calculator = app.dayCalculator();
    // The second call returns the same window and makes no other.
    EXPECT_EQ(&calculator, &app.dayCalculator());
    EXPECT_EQ(calculator.windowTitle(), QStringLiteral("Day Count Calculator"));
    // The two pickers could differ if midnight passes while the window is made, so the count is
    // checked only when their days agree.
    if (calculator.fromPicker()->dateValue() == calculator.toPicker()->dateValue()) {
        EXPECT_EQ(calculator.daysLabel()->text(), QStringLiteral("0 days"));
    }
    EXPECT_TRUE(shown(calculator.fromPicker()).endsWith(QStringLiteral(" 00:00:00")));
}

// The title is never cut in the title bar, which desktops set in bold
// beside their buttons, in a large font too.
TEST_F(DayCalculatorTest, IsWideEnoughForItsTitleInBold)
{
    DayCalculatorWindow& calculator = app.dayCalculator();
    QFont bold = calculator.font();
    bold.setBold(true);
    // Six font heights are added to the bold title as room for the title bar's buttons, so the
    // margin grows with the font.
    EXPECT_GE(calculator.width(),
              QFontMetrics(bold).horizontalAdvance(calculator.windowTitle()) + 6 * calculator.fontMetrics().height());
}

TEST_F(DayCalculatorTest, CountsWholeDaysWithSingularAndPlural)
{
    // 28 February to 1 March is two days in 2024 but one in 2023. Swapping the two days gives the
    // same count, never a negative one. October 1582 has no gap: from the 4th to the 15th are 11
    // days.
    struct Case {
        Date first, second;
        const char* text;
    } const cases[] = {
        {day(2024, 2, 28), day(2024, 2, 28), "0 days"},    {day(2024, 2, 28), day(2024, 3, 1), "2 days"},
        {day(2023, 2, 28), day(2023, 3, 1), "1 day"},      {day(2023, 3, 1), day(2023, 2, 28), "1 day"},
        {day(1, 1, 1), day(9999, 12, 31), "3652058 days"}, {day(1582, 10, 4), day(1582, 10, 15), "11 days"},
    };
    DayCalculatorWindow& calculator = app.dayCalculator();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        calculator.fromPicker()->setDateValue(c.first);
        calculator.toPicker()->setDateValue(c.second);
        EXPECT_EQ(calculator.daysLabel()->text(), QString::fromLatin1(c.text));
    }
}

// Stepping the fields as a user does: the result follows each change.
TEST_F(DayCalculatorTest, SteppingAFieldRecalculates)
{
    DayCalculatorWindow& calculator = app.dayCalculator();
    calculator.fromPicker()->setDateValue(day(2023, 2, 28));
    calculator.toPicker()->setDateValue(day(2023, 2, 28));
    calculator.show();
    QTest::keyClick(calculator.toPicker()->dayField(), Qt::Key_Up);
    EXPECT_EQ(shown(calculator.toPicker()), QStringLiteral("2023:02:28 00:00:00")) << "February 2023 ends on the 28th";
    // One month up from 28 February is 28 March, 28 days later.
    QTest::keyClick(calculator.toPicker()->monthField(), Qt::Key_Up);
    EXPECT_EQ(calculator.daysLabel()->text(), QStringLiteral("28 days"));
    calculator.hide();
}

TEST_F(DayCalculatorTest, DaysOutsideTheLegalRangeCannotBePicked)
{
    DayCalculatorWindow& calculator = app.dayCalculator();
    DayPicker* picker = calculator.fromPicker();
    picker->setDateValue(day(1, 1, 1));
    // On the first legal day neither field can step down. Unlike the fields of the date picker,
    // these do not wrap to the other end.
    QTest::keyClick(picker->dayField(), Qt::Key_Down);
    QTest::keyClick(picker->yearField(), Qt::Key_Down);
    EXPECT_EQ(shown(picker), QStringLiteral("0001:01:01 00:00:00"));
    picker->setDateValue(day(9999, 12, 31));
    QTest::keyClick(picker->dayField(), Qt::Key_Up);
    QTest::keyClick(picker->monthField(), Qt::Key_Up);
    QTest::keyClick(picker->yearField(), Qt::Key_Up);
    EXPECT_EQ(shown(picker), QStringLiteral("9999:12:31 00:00:00"));
    // Instants beyond the range, and days that a month lacks, are pinned.
    picker->setDateValue(Date(SharedFormats::maxDate().millis() + 86400e3 * 400));
    // 86400e3 is a day in milliseconds, so the value given lay 400 days past the end and comes
    // back to the last day.
    EXPECT_EQ(shown(picker), QStringLiteral("9999:12:31 00:00:00"));
    picker->setDateValue(*Date::fromFields(-5, 6, 1, ZoneOffset::gmt()));
    EXPECT_EQ(shown(picker), QStringLiteral("0001:01:01 00:00:00"));
    picker->setDateValue(day(2024, 3, 31));
    QTest::keyClick(picker->monthField(), Qt::Key_Down);
    // February has no 31st, so the day drops to 29, the last one of February in the leap year
    // 2024.
    EXPECT_EQ(shown(picker), QStringLiteral("2024:02:29 00:00:00"));
}

TEST_F(DayCalculatorTest, TheRangeOfAPickerCanBeNarrowed)
{
    DayPicker picker;
    picker.setMinDate(day(2000, 6, 15));
    picker.setMaxDate(day(2001, 1, 10));
    // The test has set no day yet; with both limits in place the new picker stands on the lower
    // one.
    EXPECT_EQ(shown(&picker), QStringLiteral("2000:06:15 00:00:00"));
    picker.setDateValue(day(2003, 1, 1));
    EXPECT_EQ(shown(&picker), QStringLiteral("2001:01:10 00:00:00"));
    // A year down from 2001-01-10 would be 2000-01-10, before the lower limit, so the picker stops
    // at 2000-06-15.
    QTest::keyClick(picker.yearField(), Qt::Key_Down);
    EXPECT_EQ(shown(&picker), QStringLiteral("2000:06:15 00:00:00"));
}
}
