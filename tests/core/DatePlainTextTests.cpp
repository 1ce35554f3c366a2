#include "datetime/Date.h"

#include <gtest/gtest.h>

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
