/*
 * Covers the GPS values stored as rationals: coordinates in degrees, minutes and seconds, and the
 * time stamp. Entries are built in memory and handed to the functions that turn them into a
 * decimal degree, a number of seconds or a stamp with separate fields. The tables concentrate on
 * zero denominators, short counts, wrong tags and rounding that carries into the next larger unit.
 */
#include "metadata/IfdTimeStamp.h"
#include "metadata/SpecialEntries.h"

#include "TestIFDEntries.h"

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
// A count of 0 stands for the number of pairs given; any other count is put into the entry as it
// is.
std::shared_ptr<IfdEntry> gpsRationals(uint16_t tag, std::initializer_list<std::pair<uint32_t, uint32_t>> values,
                                       uint32_t count = 0)
{
    return testIFDEntry(
        {Ifd::GPS, tag, FieldType::Rational, count ? count : uint32_t(values.size()), testBigRationals(values)});
}

struct DegreeCase {
    const char* name;
    std::shared_ptr<IfdEntry> entry;
    double degrees;
};
}

TEST(SpecialEntries, GPSDegreeAddsTheComponentsThatHaveADenominator)
{
    // A component with denominator 0 adds nothing and does not spoil the others: 35/1, 39/0 and
    // 2934/100 give 35 + 29.34 / 3600. A tag that is no coordinate gives 0.
    const DegreeCase cases[] = {
        {"35 39 29.34", gpsRationals(2, {{35, 1}, {39, 1}, {2934, 100}}), 35 + 39 / 60.0 + 29.34 / 3600},
        {"no minutes", gpsRationals(4, {{35, 1}, {39, 0}, {2934, 100}}), 35 + 29.34 / 3600},
        {"decimal minutes", gpsRationals(20, {{11, 1}, {531075, 10000}, {0, 1}}), 11 + 53.1075 / 60},
        {"count 2: missing seconds read as 0/0", gpsRationals(22, {{10, 1}, {30, 1}}), 10.5},
        {"not a coordinate tag", gpsRationals(6, {{35, 1}, {39, 1}, {2934, 100}}), 0.0},
    };
    for (const DegreeCase& c : cases)
        EXPECT_DOUBLE_EQ(gpsDegree(*c.entry), c.degrees) << c.name;
    // Tag 2 again, but in the Exif directory, where the same number is not a coordinate.
    auto exif = testIFDEntry({Ifd::Exif, 2, FieldType::Rational, 3, testBigRationals({{1, 1}, {1, 1}, {1, 1}})});
    EXPECT_EQ(gpsDegree(*exif), 0.0);
}

namespace {
struct SplitCase {
    double degrees;
    int fractionDigits;
    uint64_t wholeDegrees, minutes;
    double seconds;
};

const SplitCase splitCases[] = {
    {35 + 39 / 60.0 + 29.34 / 3600, 6, 35, 39, 29.34},
    {10.999999999, 6, 10, 59, 59.999996},
    // Seconds that round up to 60 carry into the minutes, and 60 minutes into
    // the degrees: 10.9999999999 is 11 degrees, never 10 degrees 60 minutes.
    {10.9999999999, 6, 11, 0, 0.0},
    {10.999999999, 2, 11, 0, 0.0},
    {0.0, 6, 0, 0, 0.0},
    {179.5, 6, 179, 30, 0.0},
    // Far beyond any real coordinate, as a file may claim: no overflow.
    {4294967295.0 + 4294967295.0 / 60, 6, 4294967295ull + 71582788, 15, 0.0},
};
}

TEST(SpecialEntries, splitDecimalDegrees)
{
    for (const SplitCase& c : splitCases) {
        const SplitDegrees split = splitDecimalDegrees(c.degrees, c.fractionDigits);
        EXPECT_EQ(split.degrees, c.wholeDegrees) << c.degrees;
        EXPECT_EQ(split.minutes, c.minutes) << c.degrees;
        EXPECT_NEAR(split.seconds, c.seconds, 1e-6) << c.degrees;
    }
}

namespace {
// The total in seconds stays unrounded, whereas the fields and the text are rounded to hundredths;
// the subsecond counts those hundredths.
struct StampCase {
    const char* name;
    std::shared_ptr<IfdEntry> entry;
    double seconds;
    uint64_t hour, minute;
    float second;
    std::optional<int64_t> subSecond;
    const char* text;
};
}

TEST(SpecialEntries, GPSTimeStamps)
{
    // 59.999 seconds become 60.00 and carry, so 10:05 turns into 10:06:00.00 while the total
    // remains 36359.999. An hour of 24 or more is kept as it is. Half a minute moves into the
    // seconds, so 27.5 minutes read 27:30. With two components the whole stamp is zero, unlike a
    // coordinate, which still uses the two it has.
    const StampCase cases[] = {
        {"10:05:07.256", gpsRationals(7, {{10, 1}, {5, 1}, {7256, 1000}}), 36307.256, 10, 5, 7.26f, 26, "10:05:07.26"},
        // Rounded to hundredths before carrying into the minute and the hour.
        {"10:05:59.999", gpsRationals(7, {{10, 1}, {5, 1}, {59999, 1000}}), 36359.999, 10, 6, 0.0f, 0, "10:06:00.00"},
        {"23:59:59.995", gpsRationals(7, {{23, 1}, {59, 1}, {59995, 1000}}), 86399.995, 24, 0, 0.0f, 0, "24:00:00.00"},
        {"10:05:59.994", gpsRationals(7, {{10, 1}, {5, 1}, {59994, 1000}}), 36359.994, 10, 5, 59.99f, 99,
         "10:05:59.99"},
        {"9:5:1.5", gpsRationals(7, {{9, 1}, {5, 1}, {3, 2}}), 32701.5, 9, 5, 1.5f, 50, "09:05:01.50"},
        {"fractional minutes", gpsRationals(7, {{14, 1}, {275, 10}, {0, 1}}), 14 * 3600 + 27.5 * 60, 14, 27, 30.0f, 0,
         "14:27:30.00"},
        {"hours are not reduced modulo 24", gpsRationals(7, {{25, 1}, {0, 1}, {0, 1}}), 90000, 25, 0, 0.0f, 0,
         "25:00:00.00"},
        {"zero denominators leave components out", gpsRationals(7, {{10, 0}, {5, 1}, {7, 0}}), 300, 0, 5, 0.0f, 0,
         "00:05:00.00"},
        {"count 2", gpsRationals(7, {{10, 1}, {5, 1}}), 0.0, 0, 0, 0.0f, 0, "00:00:00.00"},
        {"largest hour", gpsRationals(7, {{4294967295u, 1}, {0, 1}, {0, 1}}), 4294967295.0 * 3600, 4294967295u, 0, 0.0f,
         0, "4294967295:00:00.00"},
    };
    for (const StampCase& c : cases) {
        EXPECT_DOUBLE_EQ(gpsTimeStamp(*c.entry), c.seconds) << c.name;
        const auto stamp = IfdTimeStamp::fromEntry(c.entry.get());
        ASSERT_TRUE(stamp) << c.name;
        EXPECT_EQ(stamp->hour(), c.hour) << c.name;
        EXPECT_EQ(stamp->minute(), c.minute) << c.name;
        // A missing second turns into -1, which no case expects, so it fails the comparison.
        EXPECT_NEAR(stamp->second().value_or(-1), c.second, 1e-4) << c.name;
        EXPECT_EQ(stamp->subSecond(), c.subSecond) << c.name;
        EXPECT_EQ(stamp->stringValue(), c.text) << c.name;
    }
    EXPECT_FALSE(IfdTimeStamp::fromEntry(nullptr));
    // Tag 2 is a coordinate, so even three good components give no time.
    EXPECT_EQ(gpsTimeStamp(*gpsRationals(2, {{10, 1}, {5, 1}, {7, 1}})), 0.0);
}

// An unset field prints as zeros but is still reported as missing. Setting the second to 59.5 is
// enough to get the hundredths 50 into the text.
TEST(SpecialEntries, TimeStampFieldsMayBeMissing)
{
    IfdTimeStamp stamp;
    EXPECT_FALSE(stamp.subSecond());
    EXPECT_EQ(stamp.stringValue(), "00:00:00.00");
    stamp.setMinute(7);
    stamp.setSecond(59.5f);
    EXPECT_EQ(stamp.stringValue(), "00:07:59.50");
}
