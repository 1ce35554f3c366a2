#include "datetime/Date.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace chronoscribe;

// Plain TIFF texts are read without the calendar; they must land on exactly
// the instant the calendar gives, over the whole legal range.
TEST(DatePlainText, AgreesWithTheCalendarEverywhere)
{
    const ZoneOffset& gmt = ZoneOffset::gmt();
    for (int year = 1; year <= 9999; year += 7) {
        for (int month = 1; month <= 12; ++month) {
            for (int day : {1, 28, 29, 30, 31}) {
                const QString text = QString::asprintf("%04d:%02d:%02d 23:59:58", year, month, day);
                const auto read = Date::fromText(text);
                const auto built = Date::fromFields(year, month, day, 23, 59, 58, gmt);
                ASSERT_TRUE(read && built) << qPrintable(text);
                ASSERT_EQ(read->millis(), built->millis()) << qPrintable(text);
            }
        }
    }
    for (const char* edge :
         {"0001:01:01 00:00:00", "9999:12:31 23:59:59", "1582:10:10 12:00:00", "2000:02:29 00:00:00"}) {
        const auto read = Date::fromText(QString::fromLatin1(edge));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->tiffString(), QString::fromLatin1(edge));
        EXPECT_EQ(Date::fromTiffText(QString::fromLatin1(edge))->millis(), read->millis());
    }
}

// Whole milliseconds are written without the calendar; a quarter of a
// millisecond more is left to the calendar's formatter and names the same
// second, so the two must agree over the whole legal range and at its ends.
TEST(DatePlainText, WrittenAsTheCalendarWritesThem)
{
    const ZoneOffset& gmt = ZoneOffset::gmt();
    const double first = Date::fromFields(1, 1, 1, 0, 0, 0, gmt)->millis();
    const double end = Date::fromFields(10000, 1, 1, 0, 0, 0, gmt)->millis();
    // A step of days, hours, minutes, seconds and milliseconds that are all
    // prime to their units, so every field takes many values.
    const double step = 797.0 * 86400000.0 + 13 * 3600000.0 + 37 * 60000.0 + 41 * 1000.0 + 997;
    for (double millis = first; millis < end; millis += step) {
        const QString plain = Date(millis).tiffString();
        ASSERT_EQ(plain.size(), 19) << millis;
        ASSERT_EQ(plain, Date(millis + 0.25).tiffString()) << millis;
        ASSERT_EQ(Date::fromTiffText(plain)->millis(), std::floor(millis / 1000) * 1000) << qPrintable(plain);
    }
    for (const double millis : {first, first + 999, end - 1, -1.0, 0.0, 999.0, 1000.0, -1000.0, -1001.0, -86400000.0,
                                -86400001.0, 951782400000.0 - 1, 951782400000.0, 951868800000.0}) {
        ASSERT_EQ(Date(millis).tiffString(), Date(millis + 0.25).tiffString()) << millis;
    }
    struct Case {
        double millis;
        const char* text;
    };
    for (const Case& c : {Case{-1.0, "1969:12:31 23:59:59"}, Case{0.0, "1970:01:01 00:00:00"},
                          Case{951782400000.0, "2000:02:29 00:00:00"}, Case{end - 1, "9999:12:31 23:59:59"},
                          Case{first, "0001:01:01 00:00:00"}, Case{end, ""}}) {
        EXPECT_EQ(Date(c.millis).tiffString(), QString::fromLatin1(c.text)) << c.millis;
    }
    // Before the year 1 the formatter's text (its year without the era) stays as it was.
    EXPECT_EQ(Date(first - 1000).tiffString(), Date(first - 1000 + 0.25).tiffString());
}
