// Times spread evenly between two moments, and the natural order of names.

#include "changes/DateSpread.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace chronoscribe {
namespace {

// The pattern requires milliseconds, so a text without ".zzz" would give an invalid QDateTime. The
// result is in the machine's local time.
QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), "yyyy:MM:dd HH:mm:ss.zzz");
}

// Comparing as text drops milliseconds and zone, so the expected lists are plain clock readings.
QStringList texts(const std::vector<QDateTime>& times)
{
    QStringList out;
    for (const QDateTime& time : times)
        out << time.toString("yyyy:MM:dd HH:mm:ss");
    return out;
}

TEST(DateSpread, EvenlySpacedFromStartToEnd)
{
    struct Case {
        const char* start;
        const char* end;
        int count;
        QStringList expected;
    };
    // The count includes both ends, so 4 times have 3 gaps: 30 s / 3 gives steps of 10 s. A count
    // of 1 gives the start alone, while a count of 0 or an end before the start gives an empty
    // list. In the row from .900 to 1.000 both ends lose their milliseconds first, which leaves 1
    // s to spread, not 0.1 s.
    const Case cases[] = {
        {"2023:07:14 10:00:00.000", "2023:07:14 10:00:30.000", 4,
         {"2023:07:14 10:00:00", "2023:07:14 10:00:10", "2023:07:14 10:00:20", "2023:07:14 10:00:30"}},
        // 10 / 4 = 2.5 s steps: halves round up.
        {"2023:07:14 10:00:00.000", "2023:07:14 10:00:10.000", 5,
         {"2023:07:14 10:00:00", "2023:07:14 10:00:03", "2023:07:14 10:00:05", "2023:07:14 10:00:08",
          "2023:07:14 10:00:10"}},
        // 1 / 3 s steps round to the nearest second; milliseconds dropped.
        {"2023:07:14 10:00:00.900", "2023:07:14 10:00:01.000", 4,
         {"2023:07:14 10:00:00", "2023:07:14 10:00:00", "2023:07:14 10:00:01", "2023:07:14 10:00:01"}},
        {"2023:07:14 10:00:00.000", "2023:07:14 11:00:00.000", 1, {"2023:07:14 10:00:00"}},
        {"2023:07:14 10:00:00.000", "2023:07:14 10:00:00.000", 3,
         {"2023:07:14 10:00:00", "2023:07:14 10:00:00", "2023:07:14 10:00:00"}},
        // Across days and a leap day.
        {"2024:02:28 12:00:00.000", "2024:03:01 12:00:00.000", 3,
         {"2024:02:28 12:00:00", "2024:02:29 12:00:00", "2024:03:01 12:00:00"}},
        {"2023:07:14 10:00:00.000", "2023:07:14 09:00:00.000", 2, {}},
        {"2023:07:14 10:00:00.000", "2023:07:14 11:00:00.000", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + std::to_string(c.count));
        EXPECT_EQ(texts(DateSpread::evenlySpaced(at(c.start), at(c.end), c.count)), c.expected);
    }
}

TEST(DateSpread, CountsTheClockNotTheZonesChanges)
{
    // Europe/Berlin put its clocks forward at 02:00 on 26 March 2023.
    const QTimeZone berlin("Europe/Berlin");
    // The clock shows four hours between these ends, but only three pass. Halfway on the clock is
    // 03:00; halfway in elapsed time would be 03:30.
    const QDateTime start(QDate(2023, 3, 26), QTime(1, 0), berlin);
    const QDateTime end(QDate(2023, 3, 26), QTime(5, 0), berlin);
    EXPECT_EQ(texts(DateSpread::evenlySpaced(start, end, 3)),
              (QStringList{"2023:03:26 01:00:00", "2023:03:26 03:00:00", "2023:03:26 05:00:00"}));
}

TEST(DateSpread, ManyTimesStayInOrderAndEndAtTheEnd)
{
    // The span is 6,311,433,599 seconds, more than 32 bits can hold, so the arithmetic has to be
    // wider than that.
    const QDateTime start = at("1900:01:01 00:00:00.000");
    const QDateTime end = at("2099:12:31 23:59:59.000");
    const auto times = DateSpread::evenlySpaced(start, end, 100000);
    // This has to stop the test on a wrong size, because front() and back() are undefined on an
    // empty vector.
    ASSERT_EQ(times.size(), 100000u);
    EXPECT_EQ(times.front().toString("yyyy:MM:dd HH:mm:ss"), "1900:01:01 00:00:00");
    EXPECT_EQ(times.back().toString("yyyy:MM:dd HH:mm:ss"), "2099:12:31 23:59:59");
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
}

TEST(DateSpread, NaturalOrderOfNames)
{
    const QStringList names = {"IMG_10.jpg", "IMG_2.jpg", "img_1.jpg", "IMG_01.jpg", "IMG_2b.jpg", "IMG_.jpg",
                               "scan 9", "scan 10", "scan 009", "IMG_2.JPG", "a", "A",
                               "IMG_99999999999999999999.jpg", "IMG_100000000000000000000.jpg"};
    QStringList sorted;
    // naturalOrder gives positions in the input list, not the names themselves.
    for (const int i : DateSpread::naturalOrder(names))
        sorted << names[i];
    // Digit runs compare by value, even when too long for 64 bits. Equal values put fewer leading
    // zeros first ("scan 9" before "scan 009"), and names that differ just in case put the capital
    // first.
    EXPECT_EQ(sorted, (QStringList{"A", "a", "img_1.jpg", "IMG_01.jpg", "IMG_2.JPG", "IMG_2.jpg", "IMG_2b.jpg",
                                   "IMG_10.jpg", "IMG_99999999999999999999.jpg", "IMG_100000000000000000000.jpg",
                                   "IMG_.jpg", "scan 9", "scan 009", "scan 10"}));
    // A sort's comparison must not put an element before itself; standard sorting is undefined
    // otherwise.
    for (const QString& name : names)
        EXPECT_FALSE(DateSpread::naturalLess(name, name));
}

} // namespace
} // namespace chronoscribe
