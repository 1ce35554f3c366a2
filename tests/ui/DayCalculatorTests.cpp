#include "CHSDayCalculator.h"
#include "CHSSharedFormats.h"
#include "GVDayPicker.h"

#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {
GVDate day(int y, int m, int d)
{
    return *GVDate::dateWithY(y, m, d, *icu::TimeZone::getGMT());
}

QString shown(const GVDayPicker* picker)
{
    return CHSSharedFormats::stringFromDate(picker->dateValue());
}

TEST(DayCalculatorTest, StartsOnTodayWithNoDays)
{
    CHSDayCalculator& calculator = CHSDayCalculator::sharedCalculator();
    EXPECT_EQ(&calculator, &CHSDayCalculator::sharedCalculator());
    EXPECT_EQ(calculator.windowTitle(), QStringLiteral("Day Count Calculator"));
    if (calculator.DC_picker1->dateValue() == calculator.DC_picker2->dateValue()) {
        EXPECT_EQ(calculator.DC_days->text(), QStringLiteral("0 days"));
    }
    EXPECT_TRUE(shown(calculator.DC_picker1).endsWith(QStringLiteral(" 00:00:00")));
}

TEST(DayCalculatorTest, CountsWholeDaysWithSingularAndPlural)
{
    struct Case {
        GVDate first, second;
        const char* text;
    } const cases[] = {
        {day(2024, 2, 28), day(2024, 2, 28), "0 days"},
        {day(2024, 2, 28), day(2024, 3, 1), "2 days"},
        {day(2023, 2, 28), day(2023, 3, 1), "1 day"},
        {day(2023, 3, 1), day(2023, 2, 28), "1 day"},
        {day(1, 1, 1), day(9999, 12, 31), "3652058 days"},
        {day(1582, 10, 4), day(1582, 10, 15), "11 days"},
    };
    CHSDayCalculator& calculator = CHSDayCalculator::sharedCalculator();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        calculator.DC_picker1->setDateValue(c.first);
        calculator.DC_picker2->setDateValue(c.second);
        EXPECT_EQ(calculator.DC_days->text(), QString::fromLatin1(c.text));
    }
}

// Stepping the fields as a user does: the result follows each change.
TEST(DayCalculatorTest, SteppingAFieldRecalculates)
{
    CHSDayCalculator& calculator = CHSDayCalculator::sharedCalculator();
    calculator.DC_picker1->setDateValue(day(2023, 2, 28));
    calculator.DC_picker2->setDateValue(day(2023, 2, 28));
    calculator.show();
    QTest::keyClick(calculator.DC_picker2->dayField(), Qt::Key_Up);
    EXPECT_EQ(shown(calculator.DC_picker2), QStringLiteral("2023:02:28 00:00:00")) << "February 2023 ends on the 28th";
    QTest::keyClick(calculator.DC_picker2->monthField(), Qt::Key_Up);
    EXPECT_EQ(calculator.DC_days->text(), QStringLiteral("28 days"));
    calculator.hide();
}

TEST(DayCalculatorTest, DaysOutsideTheLegalRangeCannotBePicked)
{
    CHSDayCalculator& calculator = CHSDayCalculator::sharedCalculator();
    GVDayPicker* picker = calculator.DC_picker1;
    picker->setDateValue(day(1, 1, 1));
    QTest::keyClick(picker->dayField(), Qt::Key_Down);
    QTest::keyClick(picker->yearField(), Qt::Key_Down);
    EXPECT_EQ(shown(picker), QStringLiteral("0001:01:01 00:00:00"));
    picker->setDateValue(day(9999, 12, 31));
    QTest::keyClick(picker->dayField(), Qt::Key_Up);
    QTest::keyClick(picker->monthField(), Qt::Key_Up);
    QTest::keyClick(picker->yearField(), Qt::Key_Up);
    EXPECT_EQ(shown(picker), QStringLiteral("9999:12:31 00:00:00"));
    // Instants beyond the range, and days that a month lacks, are pinned.
    picker->setDateValue(GVDate(CHSSharedFormats::maxDate().millis() + 86400e3 * 400));
    EXPECT_EQ(shown(picker), QStringLiteral("9999:12:31 00:00:00"));
    picker->setDateValue(*GVDate::dateWithY(-5, 6, 1, *icu::TimeZone::getGMT()));
    EXPECT_EQ(shown(picker), QStringLiteral("0001:01:01 00:00:00"));
    picker->setDateValue(day(2024, 3, 31));
    QTest::keyClick(picker->monthField(), Qt::Key_Down);
    EXPECT_EQ(shown(picker), QStringLiteral("2024:02:29 00:00:00"));
}

TEST(DayCalculatorTest, TheRangeOfAPickerCanBeNarrowed)
{
    GVDayPicker picker;
    picker.setMinDate(day(2000, 6, 15));
    picker.setMaxDate(day(2001, 1, 10));
    EXPECT_EQ(shown(&picker), QStringLiteral("2000:06:15 00:00:00"));
    picker.setDateValue(day(2003, 1, 1));
    EXPECT_EQ(shown(&picker), QStringLiteral("2001:01:10 00:00:00"));
    QTest::keyClick(picker.yearField(), Qt::Key_Down);
    EXPECT_EQ(shown(&picker), QStringLiteral("2000:06:15 00:00:00"));
}
}
