#include "datetime/ZoneOffset.h"
#include "TestICUDefaults.h"

#include <gtest/gtest.h>

#include <limits>

using namespace chronoscribe;

namespace {
struct ParseCase {
    const char* text;
    const char* name; // nullptr: refused
};

TEST(ZoneOffset, ReadsOffsetsAndKnownZoneNamesOnly)
{
    // The refused "+18:01" lies one minute past the accepted "+18:00", which fixes the limit.
    // Accepted offsets come back in one form: "-0530" gains its colon, and both "Z" and "-00:00"
    // become "+00:00".
    const ParseCase cases[] = {
        {"+09:00", "+09:00"},
        {"-0530", "-05:30"},
        {" +05:30 ", "+05:30"},
        {"Z", "+00:00"},
        {"-00:00", "+00:00"},
        {"+18:00", "+18:00"},
        {"+18:01", nullptr},
        {"+05:30:10", nullptr}, // seconds cannot go into an offset tag
        {"+5:7x", nullptr},
        {"+", nullptr},
        {"Europe/Berlin", "Europe/Berlin"},
        {"Asia/Tokyo", "Asia/Tokyo"},
        {"Mars/Olympus_Mons", nullptr},
        {"GMT+5", nullptr},
        {"", nullptr},
    };
    for (const ParseCase& c : cases) {
        QString error;
        const auto zone = ZoneOffset::fromText(QString::fromLatin1(c.text), &error);
        if (c.name) {
            // This must stop the test on failure, because the next line dereferences the result.
            ASSERT_TRUE(zone) << c.text << ": " << qPrintable(error);
            EXPECT_EQ(zone->name(), QString::fromLatin1(c.name)) << c.text;
        } else {
            EXPECT_FALSE(zone) << c.text;
            // The message has to quote the refused input, without the blanks around it.
            EXPECT_TRUE(error.contains(QString::fromLatin1(c.text).trimmed())) << qPrintable(error);
        }
    }
    EXPECT_EQ(ZoneOffset::fromText("Nowhere/City").has_value(), false);
    QString error;
    ZoneOffset::fromText("Nowhere/City", &error);
    EXPECT_EQ(error, QString("\"Nowhere/City\" is no known time zone."));
    // The tags hold offsets; a name in one is no offset.
    EXPECT_FALSE(ZoneOffset::fromOffsetText("Europe/Berlin"));
    EXPECT_FALSE(ZoneOffset::fromOffsetText("   :  "));
}

struct LocalCase {
    const char* zone;
    const char* local;
    int secondsEast;
};

TEST(ZoneOffset, OffsetAtWallClockTimeTakesTheOffsetBeforeAClockChange)
{
    // In a skipped or repeated hour the offset in force before the change wins: Berlin's 02:30
    // gives 3600 in March, when the clock jumps forward, and 7200 in October, when it goes back.
    const LocalCase cases[] = {
        {"Europe/Berlin", "2024:01:15 12:00:00", 3600},
        {"Europe/Berlin", "2024:07:15 12:00:00", 7200},
        // 31 March 2024: 02:00 CET became 03:00 CEST; 02:30 never happened.
        {"Europe/Berlin", "2024:03:31 01:59:59", 3600},
        {"Europe/Berlin", "2024:03:31 02:30:00", 3600},
        {"Europe/Berlin", "2024:03:31 03:00:00", 7200},
        // 27 October 2024: 03:00 CEST became 02:00 CET; 02:30 happened twice.
        {"Europe/Berlin", "2024:10:27 01:59:59", 7200},
        {"Europe/Berlin", "2024:10:27 02:30:00", 7200},
        {"Europe/Berlin", "2024:10:27 03:00:00", 3600},
        // 10 March 2024: 02:00 EST became 03:00 EDT.
        {"America/New_York", "2024:03:10 01:59:59", -18000},
        {"America/New_York", "2024:03:10 02:30:00", -18000},
        {"America/New_York", "2024:03:10 03:00:00", -14400},
        // 3 November 2024: 02:00 EDT became 01:00 EST; 01:30 happened twice.
        {"America/New_York", "2024:11:03 01:30:00", -14400},
        {"America/New_York", "2024:11:03 02:00:00", -18000},
        {"Asia/Kolkata", "2024:07:15 12:00:00", 19800},
        {"Australia/Darwin", "2024:01:15 12:00:00", 34200},
        {"Australia/Adelaide", "2024:01:15 12:00:00", 37800},
        {"Australia/Adelaide", "2024:07:15 12:00:00", 34200},
        {"+05:30", "2024:07:15 12:00:00", 19800},
    };
    for (const LocalCase& c : cases) {
        const auto zone = ZoneOffset::fromText(QString::fromLatin1(c.zone));
        ASSERT_TRUE(zone) << c.zone;
        EXPECT_EQ(zone->secondsEastAtLocal(QString::fromLatin1(c.local)), c.secondsEast) << c.zone << " " << c.local;
    }
    // 30 February does not exist, so there is no offset rather than one for a neighbouring day.
    EXPECT_FALSE(ZoneOffset::fromText("Europe/Berlin")->secondsEastAtLocal("2024:02:30 12:00:00"));
}

TEST(ZoneOffset, OffsetTextsAreWholeMinutes)
{
    EXPECT_EQ(ZoneOffset::offsetText(32400), QString("+09:00"));
    EXPECT_EQ(ZoneOffset::offsetText(-19800), QString("-05:30"));
    EXPECT_EQ(ZoneOffset::offsetText(0), QString("+00:00"));
    EXPECT_TRUE(ZoneOffset::offsetText(3208).isNull()); // Berlin's local mean time, +00:53:28
    EXPECT_TRUE(ZoneOffset::offsetText(100 * 3600).isNull());
}

// The zones a date is built and split in: any offset a zone's 32-bit
// milliseconds hold, GMT, and the system's zone as it is when asked.
TEST(ZoneOffset, ZonesOfTheCalendar)
{
    const qint64 limit = std::numeric_limits<int32_t>::max() / 1000;
    for (const qint64 seconds : {qint64(0), qint64(-12600), limit, -limit}) {
        const auto zone = ZoneOffset::fromSecondsEast(seconds);
        ASSERT_TRUE(zone) << seconds;
        EXPECT_TRUE(zone->isFixed());
        EXPECT_EQ(zone->fixedSecondsEast(), seconds);
        EXPECT_FALSE(zone->icuZone());
    }
    EXPECT_FALSE(ZoneOffset::fromSecondsEast(limit + 1));
    EXPECT_FALSE(ZoneOffset::fromSecondsEast(-limit - 1));
    EXPECT_EQ(ZoneOffset::gmt().name(), "+00:00");
    EXPECT_EQ(ZoneOffset::gmt().secondsEastAtInstant(0), 0);

    TestICUDefaults defaults;
    defaults.setZone("Asia/Tokyo");
    const ZoneOffset tokyo = ZoneOffset::system();
    EXPECT_FALSE(tokyo.isFixed());
    EXPECT_EQ(tokyo.name(), "Asia/Tokyo");
    EXPECT_EQ(tokyo.secondsEastAtInstant(0), 9 * 3600);
    defaults.setZone("America/New_York");
    EXPECT_EQ(tokyo.name(), "Asia/Tokyo") << "a zone taken stays as it was";
    EXPECT_EQ(ZoneOffset::system().name(), "America/New_York");
}
}

// The zone a reading in one zone implies for a clock that stood some time
// ahead of it: to the quarter hour either side of zero, within 14 hours.
TEST(ZoneOffset, ImpliesTheZoneOfAnotherClockToTheQuarterHour)
{
    struct Case {
        int zone;
        qint64 ahead;
        int implied;
    };
    const Case cases[] = {
        {3600, 0, 3600},                 // the same clock: the same zone
        {0, 3600, 3600},                 // a UTC reading an hour behind the clock
        {7200, -7200, 0},                // +02:00 two hours ahead: UTC
        {0, -(5 * 3600 + 1800), -19800}, // -05:30
        {3600, 7 * 60, 3600},            // a gap of minutes is the clocks' own
        {3600, 8 * 60, 4500},            // past half a quarter: the next quarter
        {-3600, -8 * 60, -4500},         // and so below zero
        {0, 20 * 3600, 14 * 3600},       // no zone beyond 14 hours
        {0, -20 * 3600, -14 * 3600},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneOffset::impliedSecondsEast(c.zone, c.ahead), c.implied) << c.zone << ' ' << c.ahead;
}
