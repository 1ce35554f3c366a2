/*
 * Checks the two functions that turn DateValues into a date-time string: shiftedDateTimeString
 * adds them to an existing text as signed amounts, fixedDateTimeString takes them as the date-time
 * itself. Both return a null QString when there is no legal result, and the tables use nullptr for
 * that. The first fits a day to the length of the new month, while the second refuses a day the
 * month does not have.
 */
#include "changes/DateValues.h"

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
// The members of by are signed amounts and not limited to the range of a clock or calendar field.
struct ShiftCase {
    const char* from;
    DateValues by;
    const char* to; // nullptr: no result
};

TEST(DateValues, ShiftedStringsFollowTheCalendarAndStayInTheLegalRange)
{
    // Years and months keep the day where they can and otherwise take the last of the month: 31
    // January plus a month is 29 February in 2024. Smaller units carry: 99999 seconds are 86400 +
    // 13599, so one day and 03:46:39.
    const ShiftCase cases[] = {
        {"2024:01:31 10:00:00", {0, 1, 0, 0, 0, 0}, "2024:02:29 10:00:00"},
        {"2023:01:31 10:00:00", {0, 1, 0, 0, 0, 0}, "2023:02:28 10:00:00"},
        {"2024:03:31 10:00:00", {0, -1, 0, 0, 0, 0}, "2024:02:29 10:00:00"},
        {"2024:02:29 00:00:00", {-1, 0, 0, 0, 0, 0}, "2023:02:28 00:00:00"},
        {"2024:02:29 00:00:00", {4, 0, 0, 0, 0, 0}, "2028:02:29 00:00:00"},
        {"2024:12:31 23:59:59", {0, 0, 0, 0, 0, 1}, "2025:01:01 00:00:00"},
        {"2024:03:10 12:00:00", {0, 0, -10, -12, 0, 0}, "2024:02:29 00:00:00"},
        {"2024:01:01 00:00:00", {0, 0, 0, 0, 0, 99999}, "2024:01:02 03:46:39"},
        // The ends of the legal range are legal; one second beyond is not.
        {"0001:01:01 00:00:01", {0, 0, 0, 0, 0, -1}, "0001:01:01 00:00:00"},
        {"0001:01:01 00:00:00", {0, 0, -1, 0, 0, 0}, nullptr},
        {"0001:01:01 00:00:00", {0, 0, 0, 0, 0, -1}, nullptr},
        {"9999:12:31 23:59:58", {0, 0, 0, 0, 0, 1}, "9999:12:31 23:59:59"},
        {"9999:12:31 23:59:59", {0, 0, 0, 0, 0, 1}, nullptr},
        {"2024:06:01 00:00:00", {-2025, 0, 0, 0, 0, 0}, nullptr},
        {"2024:06:01 00:00:00", {7976, 0, 0, 0, 0, 0}, nullptr},
        // The whole range in days, either way.
        {"0001:01:01 00:00:00", {0, 0, 3652058, 23, 59, 59}, "9999:12:31 23:59:59"},
        {"9999:12:31 00:00:00", {0, 0, -3652058, 0, 0, 0}, "0001:01:01 00:00:00"},
        // Texts that only the lenient reading takes come out in the TIFF form.
        {"2024/5/6 7:8:9", {0, 0, 0, 1, 0, 0}, "2024:05:06 08:08:09"},
        {"no date", {0, 0, 0, 1, 0, 0}, nullptr},
    };
    for (const ShiftCase& c : cases) {
        // The result is checked for null and not just for empty, since null is how a shift without
        // a result is reported.
        const QString shifted = shiftedDateTimeString(QString::fromLatin1(c.from), c.by);
        if (c.to)
            EXPECT_EQ(shifted, QString::fromLatin1(c.to)) << c.from;
        else
            EXPECT_TRUE(shifted.isNull()) << c.from << " gave " << qPrintable(shifted);
    }
    // A null text, as for a photo that lacks the date, must stay null and not become a date made
    // of the shift alone.
    EXPECT_TRUE(shiftedDateTimeString(QString(), {0, 0, 0, 1, 0, 0}).isNull());
}

// The same type as the shift amounts, here read as year, month, day, hour, minute and second.
struct FixedCase {
    DateValues fields;
    const char* text; // nullptr: no date-time
};

TEST(DateValues, SetTimeTakesOnlyRealDateTimes)
{
    // Nothing is carried over: month 13 or second 60 gives no result. 1900 has no 29 February
    // because a century is a leap year only if 400 divides it, as with 2000.
    const FixedCase cases[] = {
        {{2024, 2, 29, 0, 0, 0}, "2024:02:29 00:00:00"},
        {{2023, 2, 29, 0, 0, 0}, nullptr},
        {{1900, 2, 29, 0, 0, 0}, nullptr},
        {{2000, 2, 29, 0, 0, 0}, "2000:02:29 00:00:00"},
        {{1, 1, 1, 0, 0, 0}, "0001:01:01 00:00:00"},
        {{9999, 12, 31, 23, 59, 59}, "9999:12:31 23:59:59"},
        {{0, 1, 1, 0, 0, 0}, nullptr},
        {{10000, 1, 1, 0, 0, 0}, nullptr},
        {{2024, 4, 31, 0, 0, 0}, nullptr},
        {{2024, 13, 1, 0, 0, 0}, nullptr},
        {{2024, 1, 1, 24, 0, 0}, nullptr},
        {{2024, 1, 1, 0, 60, 0}, nullptr},
        {{2024, 1, 1, 0, 0, 60}, nullptr},
        {{2024, 1, 1, -1, 0, 0}, nullptr},
    };
    for (const FixedCase& c : cases) {
        const QString text = fixedDateTimeString(c.fields);
        if (c.text)
            EXPECT_EQ(text, QString::fromLatin1(c.text));
        else
            EXPECT_TRUE(text.isNull()) << qPrintable(text);
    }
}
}
