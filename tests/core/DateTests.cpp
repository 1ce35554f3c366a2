/*
 * Exercises reading dates from text, building them from calendar fields, splitting them again,
 * shifting them by intervals and writing them as TIFF text. Expected instants mostly come from
 * utc(), which itself goes through Date::fromFields, so a change there can move both sides of a
 * comparison; the checks against literal texts and day counts guard against that. Parsing and
 * shifting run from tables, one named test per row, while the other tables loop inside a single
 * test. Tests that depend on ICU's default zone or locale set it through a local TestICUDefaults
 * before the first call that could use it.
 */
#include "datetime/Date.h"
#include "TestICUDefaults.h"
#include "TestNames.h"
#include "TestThreads.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <thread>

using namespace chronoscribe;

namespace {

// Returns a reference so that callers can pass its address to getYear, which takes the zone by
// pointer.
const ZoneOffset& gmt()
{
    return ZoneOffset::gmt();
}

// Midnight unless a time is given. Out-of-range fields carry instead of failing, and value()
// throws if fromFields refuses them. A negative year counts as BC here: -1 is 1 BC, and 0 names
// that same year.
Date utc(qint64 y, qint64 m, qint64 d, qint64 hour = 0, qint64 minute = 0, qint64 second = 0)
{
    return Date::fromFields(y, m, d, hour, minute, second, gmt()).value();
}

constexpr double kDayMillis = 86400000.0;

// The pieces default to empty, so a row for refused text needs no more than the text and the two
// flags.
struct ParseCase {
    const char* text;
    // Lets an hour stand without minutes: "2021-07-04 09" is refused without this flag and read
    // with it.
    bool allowedYMDH;
    bool ok;
    const char* ymd = "";
    const char* hms = "";
    const char* subsec = "";
    // Written as ±HH:MM, with seconds added just when they are not zero: "+9" becomes "+09:00" and
    // "+05:21:00" becomes "+05:21". A zone letter stays "Z" rather than turning into an offset.
    const char* zone = "";
};

const ParseCase kParseCases[] = {
    {"2021:07:04 09:30:05", false, true, "2021-07-04", "09:30:05", "", ""},
    {"2021-07-04 09:30:05", false, true, "2021-07-04", "09:30:05", "", ""},
    {"2021/7/4 9:30", false, true, "2021-07-04", "09:30", "", ""},
    {"+2021-07-04", false, true, "2021-07-04", "", "", ""},
    {"2021", false, true, "2021", "", "", ""},
    {"2021-07", false, true, "2021-07", "", "", ""},
    {"2021-07-04T09:30:05.123+09:00", false, true, "2021-07-04", "09:30:05", "123", "+09:00"},
    {"2021-07-04 09:30:05.5+09:00", false, true, "2021-07-04", "09:30:05", "5", "+09:00"},
    {"2021-07-04 09:30:05,5", false, true, "2021-07-04", "09:30:05", "5", ""},
    {"2021-07-04 09:30:05Z", false, true, "2021-07-04", "09:30:05", "", "Z"},
    {"2021-07-04T09:30:05z", false, true, "2021-07-04", "09:30:05", "", "Z"},
    {"2021-07-04 09:30:05 -0530", false, true, "2021-07-04", "09:30:05", "", "-05:30"},
    {"2021-07-04 09:30:05 +0900", false, true, "2021-07-04", "09:30:05", "", "+09:00"},
    {"2021-07-04 09:30:05 +9", false, true, "2021-07-04", "09:30:05", "", "+09:00"},
    {"2021-07-04 09:30:05+05:21:10", false, true, "2021-07-04", "09:30:05", "", "+05:21:10"},
    {"2021-07-04 09:30:05+05:21:00", false, true, "2021-07-04", "09:30:05", "", "+05:21"},
    // An hour alone, and hours or minutes with a fraction of sixtieths.
    {"2021-07-04 09", false, false},
    {"2021-07-04 09", true, true, "2021-07-04", "09", "", ""},
    {"2021-07-04T9.5", true, true, "2021-07-04", "09:30", "", ""},
    {"2021-07-04 10.25", true, true, "2021-07-04", "10:15", "", ""},
    {"2021-07-04 10:30.5", false, true, "2021-07-04", "10:30:30", "", ""},
    {"2021-07-04 10.5:30", true, false},
    {"2021-07-04 10:30.5:10", false, false},
    {"2021-07-04 10.1234", true, false},
    // Lenient normalization carries into the next field.
    {"2021-02-30", false, true, "2021-03-02", "", "", ""},
    {"2021-12-31 24:00", false, true, "2022-01-01", "00:00", "", ""},
    {"2021-13-01", false, true, "2022-01-01", "", "", ""},
    {"2021-07-04 09:61:05", false, true, "2021-07-04", "10:01:05", "", ""},
    // Years 0 and BC.
    {"0000:01:01 00:00:00", false, true, "-0001-01-01", "00:00:00", "", ""},
    {"-0000:01:01 00:00:00", false, true, "-0001-01-01", "00:00:00", "", ""},
    {"-0044:03:15 12:00:00", false, true, "-0044-03-15", "12:00:00", "", ""},
    // Refused.
    {"", false, false},
    {"-", false, false},
    {"+", false, false},
    {"a2021", false, false},
    {"2021.07.04", false, false},
    {"2021-07-04 09:30:05.1234", false, false},
    {"2021-07-04 09:30:05.5.5", false, false},
    {"2021-07-04 09:30:05:01", false, false},
    {"2021-07-04+09:00", false, false},
    {"2021-07-04Z", false, false},
    {"2021-07-04 09:30:05 +15", false, false},
    {"2021-07-04 09:30:05+09:75", false, false},
    {"2021-07-04T10T11:00", false, false},
    {"2021-07-04 09:3a:05", false, false},
    // A 9-character offset whose hours do not fit any zone.
    {"2021-07-04 09:30:05 +99999:00", false, false},
};

class DateParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DateParseTest, GivesNormalizedPiecesOrFails)
{
    const ParseCase& c = GetParam();
    // The marker tells an output that was left alone from one that was cleared. Refused text must
    // leave all four as they were, and accepted text must overwrite even the pieces it lacks with
    // an empty string.
    QString ymd = "untouched", hms = "untouched", subsec = "untouched", zone = "untouched";
    const bool ok = Date::getDateTimeStrings(QString::fromUtf8(c.text), &ymd, &hms, &subsec, &zone, c.allowedYMDH);
    // Stops here on a wrong verdict, since the checks below choose their expectations by it.
    ASSERT_EQ(ok, c.ok);
    if (!ok) {
        EXPECT_EQ(ymd, "untouched");
        EXPECT_EQ(hms, "untouched");
        EXPECT_EQ(subsec, "untouched");
        EXPECT_EQ(zone, "untouched");
        return;
    }
    EXPECT_EQ(ymd, QString::fromUtf8(c.ymd));
    EXPECT_EQ(hms, QString::fromUtf8(c.hms));
    EXPECT_EQ(subsec, QString::fromUtf8(c.subsec));
    EXPECT_EQ(zone, QString::fromUtf8(c.zone));
}

INSTANTIATE_TEST_SUITE_P(Texts, DateParseTest, ::testing::ValuesIn(kParseCases),
                         [](const ::testing::TestParamInfo<ParseCase>& info) {
                             // GoogleTest needs unique test names within a suite. Two rows share
                             // the text "2021-07-04 09" and differ in the flag alone, so the
                             // suffix sets them apart.
                             return testNameOf(info.index, info.param.text) + (info.param.allowedYMDH ? "_hours" : "");
                         });

TEST(DateParse, AcceptsAbsentOuts)
{
    // Callers may want just the verdict, so each output pointer may be null.
    EXPECT_TRUE(Date::getDateTimeStrings("2021:07:04 09:30:05", nullptr, nullptr, nullptr, nullptr, false));
}

// A zone-less wall-clock time that the local zone skips at a daylight-saving
// change must come through unchanged: it is read as GMT afterwards.
TEST(DateParse, KeepsTimeThatLocalDaylightSavingSkips)
{
    TestICUDefaults defaults;
    // On this date New York's clocks went from 02:00 straight to 03:00, so 02:30 does not exist
    // there. Normalizing the fields in the default zone would move the time.
    defaults.setZone("America/New_York");
    QString hms;
    ASSERT_TRUE(Date::getDateTimeStrings("2021:03:14 02:30:00", nullptr, &hms, nullptr, nullptr, false));
    EXPECT_EQ(hms, "02:30:00");
    EXPECT_EQ(Date::fromText("2021:03:14 02:30:00"), utc(2021, 3, 14, 2, 30, 0));
}

struct TextDateCase {
    const char* text;
    Date expected;
};

TEST(DateFromText, ReadsZoneLessTextAsGMTAndAppliesOffsets)
{
    const Date nineThirty = utc(2021, 7, 4, 9, 30, 5);
    const Date halfPastMidnight = utc(2021, 7, 4, 0, 30, 5);
    // An offset is subtracted to reach GMT: 09:30:05 at +09:00 is 00:30:05, at -05:30 it is
    // 15:00:05, and at +05:21:10 it is 04:08:55.
    const TextDateCase cases[] = {
        {"2021:07:04 09:30:05", nineThirty},
        {"2021-07-04 09:30:05Z", nineThirty},
        {"2021-07-04 09:30:05 +0900", halfPastMidnight},
        {"2021-07-04 09:30:05 +09:00", halfPastMidnight},
        {"2021-07-04 09:30:05 +9", halfPastMidnight},
        {"2021-07-04 09:30:05.5+09:00", Date(halfPastMidnight.millis() + 500)},
        {"2021-07-04T09:30:05.123Z", Date(nineThirty.millis() + 123)},
        {"2021-07-04 09:30:05 -05:30", utc(2021, 7, 4, 15, 0, 5)},
        {"2021-07-04 09:30:05+05:21:10", utc(2021, 7, 4, 4, 8, 55)},
        {"2021-07-04T9.5", utc(2021, 7, 4, 9, 30, 0)},
        {"2021-02-30", utc(2021, 3, 2)},
        // Without a day the date falls back to year 0, January 1.
        {"2021:07", utc(0, 1, 1)},
        {"-0044:03:15 12:00:00", utc(-44, 3, 15, 12, 0, 0)},
    };
    for (const TextDateCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Date> date = Date::fromText(c.text);
        // Must end the test on an empty result, because the next check dereferences it.
        ASSERT_TRUE(date);
        EXPECT_DOUBLE_EQ(date->millis(), c.expected.millis());
    }
}

TEST(DateFromText, GivesNoDateForRefusedText)
{
    for (const char* text : {"", "garbage", "2021-07-04 09:30:05.1234", "2021.07.04"})
        EXPECT_FALSE(Date::fromText(text)) << text;
}

TEST(DateConstruction, CarriesOutOfRangeComponents)
{
    struct Case {
        qint64 y, m, d, hour, minute, second;
        Date expected;
    };
    // Carrying works in both directions: month 0 is the December before, and second -1 is 23:59:59
    // of the previous day. The last row leaves the four-digit years, which fromFields allows
    // although such a date has no TIFF text.
    const Case cases[] = {
        {2021, 13, 1, 0, 0, 0, utc(2022, 1, 1)},
        {2021, 0, 1, 0, 0, 0, utc(2020, 12, 1)},
        {2021, 2, 30, 0, 0, 0, utc(2021, 3, 2)},
        {2020, 2, 30, 0, 0, 0, utc(2020, 3, 1)},
        {2021, 12, 31, 24, 0, 0, utc(2022, 1, 1)},
        {2021, 7, 4, 9, 60, 0, utc(2021, 7, 4, 10, 0, 0)},
        {2021, 7, 4, 0, 0, -1, utc(2021, 7, 3, 23, 59, 59)},
        {9999, 12, 31, 23, 59, 60, utc(10000, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d << " " << c.hour << ":" << c.minute << ":"
                                        << c.second);
        // An empty optional equals no Date, so a refused row fails here without a separate check.
        EXPECT_EQ(Date::fromFields(c.y, c.m, c.d, c.hour, c.minute, c.second, gmt()), c.expected);
    }
}

TEST(DateConstruction, SignedYearsAndYearZero)
{
    bool bc = false;
    qint64 year = 0;
    // getYear reports the year of the era as a positive number and gives the era through the flag,
    // so both are needed to tell 1 BC from AD 1.
    utc(-1, 1, 1).getYear(&year, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &gmt(), &bc);
    EXPECT_EQ(year, 1);
    EXPECT_TRUE(bc);
    // Year 0 in era AD is the year before AD 1, i.e. 1 BC.
    EXPECT_EQ(utc(0, 1, 1), utc(-1, 1, 1));
    // The years -1 and 1 are neighbours in this form, so one leap year of 366 days lies between
    // their first days.
    EXPECT_EQ(utc(1, 1, 1).millis() - utc(-1, 1, 1).millis(), 366 * kDayMillis) << "1 BC is a leap year";
    // The form without era takes the year as it stands: -1 is 2 BC.
    EXPECT_EQ(Date::fromFields(0, 1, 1, gmt()), utc(-1, 1, 1));
    EXPECT_EQ(Date::fromFields(-1, 1, 1, gmt()), utc(-2, 1, 1));
    EXPECT_EQ(Date::fromFields(2021, 7, 4, gmt()), utc(2021, 7, 4, 0, 0, 0));
}

TEST(DateConstruction, IsProlepticGregorian)
{
    // 9999 years hold 9999 * 365 = 3,649,635 days plus 2499 - 99 + 24 = 2424 leap days. That makes
    // 3,652,059 days, and from the first to the last is one less.
    EXPECT_EQ((utc(9999, 12, 31).millis() - utc(1, 1, 1).millis()) / kDayMillis, 3652058);
    // 1582-10-10 lies in the ten days the Julian-to-Gregorian switch skipped.
    qint64 day = 0;
    utc(1582, 10, 10).getYear(nullptr, nullptr, &day, nullptr, nullptr, nullptr, nullptr, &gmt(), nullptr);
    EXPECT_EQ(day, 10);
    // The Julian calendar has a 29 February 1500, which would put two days between these dates.
    EXPECT_EQ(utc(1500, 3, 1).millis() - utc(1500, 2, 28).millis(), kDayMillis) << "1500 is no leap year";
}

TEST(DateConstruction, FixedOffsetZones)
{
    const auto tokyo = ZoneOffset::fromSecondsEast(9 * 3600);
    // The sign covers hours and minutes together: 3:30 west is -12600 seconds, so local midnight
    // is 03:30 GMT.
    const auto newfoundland = ZoneOffset::fromSecondsEast(-(3 * 3600 + 30 * 60));
    ASSERT_TRUE(tokyo && newfoundland);
    EXPECT_EQ(Date::fromFields(2021, 7, 4, 9, 0, 0, *tokyo), utc(2021, 7, 4, 0, 0, 0));
    EXPECT_EQ(Date::fromFields(2021, 7, 4, 0, 0, 0, *newfoundland), utc(2021, 7, 4, 3, 30, 0));
    // The low 32 bits of this value are all zero, so cutting it to 32 bits would pass it off as
    // GMT.
    EXPECT_FALSE(ZoneOffset::fromSecondsEast(qint64(3) << 32));
}

// A named zone gives the offset in force at the date: summer time in July.
TEST(DateConstruction, NamedZones)
{
    const auto berlin = ZoneOffset::fromText("Europe/Berlin");
    ASSERT_TRUE(berlin);
    EXPECT_EQ(Date::fromFields(2021, 7, 4, 12, 0, 0, *berlin), utc(2021, 7, 4, 10, 0, 0));
    EXPECT_EQ(Date::fromFields(2021, 1, 4, 12, 0, 0, *berlin), utc(2021, 1, 4, 11, 0, 0));
    qint64 hour = 0;
    utc(2021, 7, 4, 10, 0, 0).getYear(nullptr, nullptr, nullptr, nullptr, &hour, nullptr, nullptr, &*berlin, nullptr);
    EXPECT_EQ(hour, 12);
}

TEST(DateConstruction, RefusesComponentsBeyondTheCalendarsReach)
{
    // Fields beyond the calendar's reach must give no date rather than wrap. Cut to 32 bits, 1 <<
    // 40 and 1 << 33 would both become 0 and look like ordinary input.
    EXPECT_FALSE(Date::fromFields(INT32_MAX, 1, 1, 0, 0, 0, gmt()));
    EXPECT_FALSE(Date::fromFields(INT32_MIN, 1, 1, 0, 0, 0, gmt()));
    EXPECT_FALSE(Date::fromFields(qint64(1) << 40, 1, 1, 0, 0, 0, gmt()));
    EXPECT_FALSE(Date::fromFields(2021, INT32_MAX, 1, 0, 0, 0, gmt()));
    EXPECT_FALSE(Date::fromFields(2021, 1, 1, 0, 0, qint64(1) << 33, gmt()));
    EXPECT_FALSE(Date::fromFields(qint64(1) << 40, 1, 1, gmt()));
    // A large carry is still fine: 2,147,483 days are about 5,880 years, which stays within reach.
    EXPECT_TRUE(Date::fromFields(2021, 1, INT32_MAX / 1000, 0, 0, 0, gmt()));
}

TEST(DateConstruction, KeepsNanosecondsToTheMicrosecond)
{
    const Date date = Date::fromFields(2021, 7, 4, 9, 30, 5, 123456789, gmt()).value();
    qint64 second = 0, nanosecond = 0;
    date.getYear(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &second, &nanosecond, &gmt(), nullptr);
    EXPECT_EQ(second, 5);
    // A double holding milliseconds near 2021 has steps of 2^-12 ms, about 244 ns, so the exact
    // nanosecond cannot survive. The tolerance of 1000 ns leaves room for that.
    EXPECT_NEAR(double(nanosecond), 123456789.0, 1000.0);
    // A nanosecond count of a second or more carries like any component.
    EXPECT_EQ(Date::fromFields(2021, 7, 4, 9, 30, 5, 2000000000, gmt()), utc(2021, 7, 4, 9, 30, 7));
}

TEST(DateSplit, ReportsAllComponentsInTheGivenZone)
{
    const Date date = utc(2021, 7, 4, 23, 30, 5);
    const auto tokyo = ZoneOffset::fromSecondsEast(9 * 3600);
    qint64 y = 0, m = 0, d = 0, weekday = 0, hour = 0, minute = 0, second = 0;
    // Starts as true so that the check for false fails if getYear does not write the flag.
    bool bc = true;
    // 23:30 GMT is 08:30 the next day in Tokyo, so the day and the weekday must move along with
    // the hour. Weekdays count from Sunday as 1.
    date.getYear(&y, &m, &d, &weekday, &hour, &minute, &second, &*tokyo, &bc);
    EXPECT_EQ(y, 2021);
    EXPECT_EQ(m, 7);
    EXPECT_EQ(d, 5);
    EXPECT_EQ(weekday, 2) << "5 July 2021 was a Monday";
    EXPECT_EQ(hour, 8);
    EXPECT_EQ(minute, 30);
    EXPECT_EQ(second, 5);
    EXPECT_FALSE(bc);
}

TEST(DateSplit, LeavesTheOutsAloneForAnInstantThatIsNoNumber)
{
    // Values that no successful split could give together with this input's year, so any write to
    // the outputs shows.
    qint64 year = -7;
    bool bc = true;
    Date(std::numeric_limits<double>::quiet_NaN())
        .getYear(&year, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &gmt(), &bc);
    EXPECT_EQ(year, -7);
    EXPECT_TRUE(bc);
    EXPECT_TRUE(Date(std::numeric_limits<double>::infinity()).tiffString().isEmpty());
    // With no calendar fields to shift, the result is an empty optional, not another NaN date.
    EXPECT_FALSE(Date(std::numeric_limits<double>::quiet_NaN()).dateByAddingWithYears(1, 0, 0, 0, 0, 0));
}

TEST(DateSplit, FormsWithoutZoneUseTheDefaultZone)
{
    TestICUDefaults defaults;
    // Tokyo is nine hours ahead, so this instant falls on another day than in GMT. A form that
    // used GMT by mistake would give day 4 and hour 23.
    defaults.setZone("Asia/Tokyo");
    const Date date = utc(2021, 7, 4, 23, 30, 5);
    EXPECT_EQ(date.year(), 2021);
    EXPECT_EQ(date.month(), 7);
    EXPECT_EQ(date.day(), 5);
    EXPECT_EQ(date.hour(), 8);
    EXPECT_EQ(date.minute(), 30);
    EXPECT_EQ(date.second(), 5);
    qint64 hour = 0;
    // A null zone pointer means the default zone, just as in the short forms above.
    date.getYear(nullptr, nullptr, nullptr, nullptr, &hour, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(hour, 8);
    EXPECT_EQ(utc(-44, 3, 15, 12, 0, 0).year(), 44) << "the year of era";
}

struct ShiftCase {
    Date start;
    qint64 years, months, days, hours, minutes, seconds;
    const char* expected;
    // The expected text carries the year of the era without a mark for BC, so "0001:12:31" alone
    // could be either side of the change. This flag settles which.
    bool bc;
};

class DateShiftTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(DateShiftTest, ShiftsInGMTAndPinsTheDayToTheMonthsEnd)
{
    const ShiftCase& c = GetParam();
    // Starts as the opposite of the expected value, so a call that does not set the flag fails.
    bool bc = !c.bc;
    const std::optional<Date> shifted = c.start.dateByAddingWithYears(c.years, c.months, c.days, c.hours, c.minutes,
                                                                      c.seconds, &bc);
    ASSERT_TRUE(shifted);
    EXPECT_EQ(shifted->tiffString(), QString::fromUtf8(c.expected));
    EXPECT_EQ(bc, c.bc);
}

// Years, months and smaller units apply in that order. 31 January plus one month less one day is
// pinned to 28 February and then becomes the 27th; taking the day off first would end on the 28th.
// Year shifts step over the missing year 0, so 44 BC plus 44 years is AD 1.
INSTANTIATE_TEST_SUITE_P(
    Intervals, DateShiftTest,
    ::testing::Values(ShiftCase{utc(2020, 2, 29), 1, 0, 0, 0, 0, 0, "2021:02:28 00:00:00", false},
                      ShiftCase{utc(2021, 1, 31), 0, 1, 0, 0, 0, 0, "2021:02:28 00:00:00", false},
                      ShiftCase{utc(2020, 1, 31), 0, 1, 0, 0, 0, 0, "2020:02:29 00:00:00", false},
                      ShiftCase{utc(2021, 3, 31), 0, -1, 0, 0, 0, 0, "2021:02:28 00:00:00", false},
                      ShiftCase{utc(2021, 1, 31), 0, 1, -1, 0, 0, 0, "2021:02:27 00:00:00", false},
                      // Years first, then months: the day pinned by the year stays pinned.
                      ShiftCase{utc(2020, 2, 29), 1, 1, 0, 0, 0, 0, "2021:03:28 00:00:00", false},
                      ShiftCase{utc(2021, 12, 31, 23, 59, 59), 0, 0, 0, 0, 0, 1, "2022:01:01 00:00:00", false},
                      ShiftCase{utc(2021, 7, 4, 9, 30, 5), 0, 0, 0, 25, 0, 0, "2021:07:05 10:30:05", false},
                      ShiftCase{utc(2021, 7, 4, 9, 30, 5), 0, 0, 0, 0, -570, -5, "2021:07:04 00:00:00", false},
                      ShiftCase{utc(2021, 7, 4, 9, 30, 5), 0, 0, 0, 0, 0, 0, "2021:07:04 09:30:05", false},
                      // An hour is always 3600 seconds, also across a daylight-saving night.
                      ShiftCase{utc(2021, 3, 14, 1, 30, 0), 0, 0, 0, 1, 0, 0, "2021:03:14 02:30:00", false},
                      // Both ends of the legal range.
                      ShiftCase{utc(1, 1, 1), 0, 0, 3652058, 23, 59, 59, "9999:12:31 23:59:59", false},
                      ShiftCase{utc(9999, 12, 31, 23, 59, 59), 0, 0, -3652058, -23, -59, -59, "0001:01:01 00:00:00",
                                false},
                      ShiftCase{utc(1, 1, 1), 0, 0, -1, 0, 0, 0, "0001:12:31 00:00:00", true},
                      ShiftCase{utc(1, 1, 1), 0, 0, 0, 0, 0, -1, "0001:12:31 23:59:59", true},
                      ShiftCase{utc(-44, 3, 15), 44, 0, 0, 0, 0, 0, "0001:03:15 00:00:00", false},
                      ShiftCase{utc(-44, 3, 15), -1, 0, 0, 0, 0, 0, "0045:03:15 00:00:00", true}),
    [](const ::testing::TestParamInfo<ShiftCase>& info) {
        // The era is added because the text alone does not show it.
        return testNameOf(info.index, std::string("to ") + info.param.expected + (info.param.bc ? " BC" : ""));
    });

TEST(DateShift, ResultBeyondTheYear9999HasNoTIFFText)
{
    const std::optional<Date> shifted = utc(9999, 12, 31, 23, 59, 59).dateByAddingWithYears(0, 0, 0, 0, 0, 1);
    ASSERT_TRUE(shifted);
    // The shift itself succeeds, and it is the text that is empty. Code that writes the result has
    // to check for both an empty optional and an empty string.
    EXPECT_TRUE(shifted->tiffString().isEmpty());
    qint64 year = 0;
    shifted->getYear(&year, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &gmt(), nullptr);
    EXPECT_EQ(year, 10000);
}

TEST(DateShift, GivesNoDateForAFiveDigitYearOrAmountsBeyond32Bits)
{
    // The start year alone is enough for a refusal, even though the result would be 9999.
    EXPECT_FALSE(utc(10000, 1, 1).dateByAddingWithYears(-1, 0, 0, 0, 0, 0));
    EXPECT_FALSE(utc(-10000, 1, 1).dateByAddingWithYears(1, 0, 0, 0, 0, 0));
    // Cut to 32 bits this amount would be 0, and the date would come back unchanged as if the
    // shift had worked.
    EXPECT_FALSE(utc(2021, 1, 1).dateByAddingWithYears(0, 0, 0, 0, 0, qint64(1) << 32));
    // This amount does fit in 32 bits; it is the resulting year that lies out of reach.
    EXPECT_FALSE(utc(2021, 1, 1).dateByAddingWithYears(INT32_MAX, 0, 0, 0, 0, 0));
}

TEST(DateShift, KeepsTheFractionOfASecond)
{
    // The quarter millisecond shows that a shift rounds neither to whole seconds nor to whole
    // milliseconds. It is exact in a double, so it adds no error of its own.
    const Date start(utc(2021, 7, 4).millis() + 500.25);
    const std::optional<Date> shifted = start.dateByAddingWithYears(0, 1, 0, 0, 0, 0);
    ASSERT_TRUE(shifted);
    EXPECT_DOUBLE_EQ(shifted->millis(), utc(2021, 8, 4).millis() + 500.25);
}

TEST(DateTiff, WritesNineteenCharactersInGMT)
{
    EXPECT_EQ(utc(2021, 7, 4, 9, 30, 5).tiffString(), "2021:07:04 09:30:05");
    EXPECT_EQ(utc(1, 1, 1).tiffString(), "0001:01:01 00:00:00");
    EXPECT_EQ(utc(9999, 12, 31, 23, 59, 59).tiffString(), "9999:12:31 23:59:59");
    EXPECT_EQ(utc(-44, 3, 15, 12, 0, 0).tiffString(), "0044:03:15 12:00:00") << "BC years as year of era";
    // The fraction is cut, not rounded: 999.9 ms still belongs to the second that began at
    // 00:00:00.
    EXPECT_EQ(Date(utc(2021, 7, 4).millis() + 999.9).tiffString(), "2021:07:04 00:00:00");
    EXPECT_TRUE(utc(10000, 1, 1).tiffString().isEmpty());
}

TEST(DateTiff, ReadsOnlyTheExactPattern)
{
    struct Case {
        const char* text;
        bool ok;
    };
    // Nothing carries here, unlike in fromText: 29 February 2021 and 24:00:00 are refused. The
    // rows with a leading space, a plus sign or Arabic-Indic digits are all 19 characters long, so
    // a check of the length alone would let them in.
    const Case cases[] = {
        {"2021:07:04 09:30:05", true},
        {"0001:01:01 00:00:00", true},
        {"9999:12:31 23:59:59", true},
        {"2024:02:29 12:00:00", true},
        {"2021:02:29 00:00:00", false},
        {"2021:13:01 00:00:00", false},
        {"2021:07:04 24:00:00", false},
        {"2021:07:04 09:60:00", false},
        {"0000:01:01 00:00:00", false},
        {"2021-07-04 09:30:05", false},
        {"2021:07:04T09:30:05", false},
        {"2021:07:04 09:30:05 ", false},
        {" 2021:07:04 09:30:0", false},
        {"+021:07:04 09:30:05", false},
        {"2021:07:04 09:30:5", false},
        {"\u0662\u0660\u0662\u0661:07:04 09:30:05", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Date> date = Date::fromTiffText(QString::fromUtf8(c.text));
        ASSERT_EQ(date.has_value(), c.ok);
        if (date) {
            // Accepted text must come back character for character.
            EXPECT_EQ(date->tiffString(), QString::fromUtf8(c.text));
        }
    }
}

TEST(DateTiff, TellsTheMarkOfAClockNeverSetFromDamagedDates)
{
    struct Case {
        const char* text;
        bool unset;
    };
    // A zero year, month or day is enough for the mark, whatever the time says, and dashes or a
    // "T" are allowed too. A midnight time does not count, nor do an impossible day such as 30
    // February, blanks in place of digits, or text that ends early.
    const Case cases[] = {
        {"0000:00:00 00:00:00", true},
        {"0000:05:06 10:00:00", true},
        {"2008:00:06 10:00:00", true},
        {"2008:05:00 10:00:00", true},
        {"0000-00-00T00:00:00", true},
        {"2008:05:06 00:00:00", false},
        {"0001:01:01 00:00:00", false},
        {"2008:02:30 10:00:00", false},
        {"2023:10:06 22253:51", false},
        {"    :  :     :  :  ", false},
        {"2008:05", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Date::isUnsetDateTimeString(QString::fromUtf8(c.text)), c.unset) << c.text;
}

// On a thread that first formats under a locale of other digits.
TEST(DateTiff, TiffTextsAreASCIIUnderAnyLocale)
{
    TestICUDefaults defaults;
    ASSERT_TRUE(defaults.setLocale("ar_EG"));
    QString text;
    std::optional<Date> read;
    // The lambda writes to locals by reference. Joining before they are read keeps them alive for
    // the thread and makes its writes visible here.
    std::thread([&] {
        text = utc(2024, 7, 4, 9, 30, 5).tiffString();
        read = Date::fromTiffText(QStringLiteral("2024:07:04 09:30:05"));
    }).join();
    EXPECT_EQ(text, "2024:07:04 09:30:05");
    EXPECT_EQ(read, utc(2024, 7, 4, 9, 30, 5));
}

// Loading threads and the main thread read and write TIFF texts at once.
TEST(DateTiff, FormatsAndParsesFromManyThreadsAtOnce)
{
    const std::vector<int> failures = TestFailuresOnThreads(8, 500, [](int t, int i) {
        // Each thread works in its own decade (thread 0 in 1900 to 1909, thread 7 in 1970 to
        // 1979), so text mixed up between threads would not match. Days stop at 28 to exist in
        // every month, and whole seconds make the round trip exact.
        const Date date = utc(1900 + t * 10 + i % 10, 1 + i % 12, 1 + i % 28, i % 24, i % 60, (i * 7) % 60);
        return Date::fromTiffText(date.tiffString()) == date;
    });
    // One failure count for each of the eight threads, all expected to be zero.
    EXPECT_EQ(failures, std::vector<int>(8, 0));
}

} // namespace
