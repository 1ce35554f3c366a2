// The dates file names give: the names of cameras, phones and messengers,
// names that must not match, and patterns of the user's own.

#include "TestNames.h"

#include "changes/FileNameDates.h"

#include <gtest/gtest.h>

namespace chronoscribe {
namespace {

// The length of date decides what ReadsTheDateItsNameGives checks: empty means fromName must give
// nothing, ten characters mean a day without a time, and any other text is compared whole with
// exifDateTime().
struct NameCase {
    const char* name;
    const char* date; // "YYYY:MM:DD HH:MM:SS", "YYYY:MM:DD" for a day alone, "" for no match
    // The digits behind the seconds, kept as text: 150200123 in a PXL name is 15:02:00 with "123".
    // Empty when the name gives none.
    const char* subSeconds;
    const char* pattern;
    bool utc;
};

// The rows also fix conversions and refusals. "3.02.00 PM" becomes 15:02:00 and "12.02.00 AM"
// becomes 00:02:00, while "13.02.00 PM" is refused. February 30, month 13 and hour 25 give no
// match rather than a corrected date, and "120230714_150200" gives none because the date's digits
// are part of a longer number.
const NameCase nameCases[] = {
    {"IMG_20230714_150200.jpg", "2023:07:14 15:02:00", "", "Android camera", false},
    {"VID_20230714_150200.mp4", "2023:07:14 15:02:00", "", "Android camera", false},
    {"MVIMG_20230714_150200.jpg", "2023:07:14 15:02:00", "", "Android camera", false},
    {"PXL_20230714_150200123.jpg", "2023:07:14 15:02:00", "123", "Pixel", true},
    {"PXL_20230714_150200123.NIGHT.jpg", "2023:07:14 15:02:00", "123", "Pixel", true},
    {"Screenshot_2023-07-14-15-02-00.png", "2023:07:14 15:02:00", "", "Android screenshot", false},
    {"Screenshot_20230714-150200_Chrome.png", "2023:07:14 15:02:00", "", "Android screenshot", false},
    {"Screenshot 2023-07-14 at 15.02.00.png", "2023:07:14 15:02:00", "", "macOS screenshot", false},
    {"Screen Shot 2023-07-14 at 3.02.00 PM.png", "2023:07:14 15:02:00", "", "macOS screenshot", false},
    {"Screen Shot 2023-07-14 at 12.02.00 AM.png", "2023:07:14 00:02:00", "", "macOS screenshot", false},
    {"IMG-20230714-WA0003.jpg", "2023:07:14", "", "WhatsApp", false},
    {"VID-20230714-WA0012.mp4", "2023:07:14", "", "WhatsApp", false},
    {"signal-2023-07-14-150200.jpg", "2023:07:14 15:02:00", "", "Signal", false},
    {"signal-2023-07-14-15-02-00-123.jpg", "2023:07:14 15:02:00", "123", "Signal", false},
    {"photo_2023-07-14_15-02-00.jpg", "2023:07:14 15:02:00", "", "Telegram", false},
    {"WP_20230714_15_02_00_Pro.jpg", "2023:07:14 15:02:00", "", "Windows Phone", false},
    {"DJI_20230714150200_0001_D.JPG", "2023:07:14 15:02:00", "", "DJI", false},
    {"20230714_150200.jpg", "2023:07:14 15:02:00", "", "date and time", false},
    {"20230714_150200(1).jpg", "2023:07:14 15:02:00", "", "date and time", false},
    {"holiday 20230714-150200.heic", "2023:07:14 15:02:00", "", "date and time", false},
    {"2023-07-14 15.02.00.jpg", "2023:07:14 15:02:00", "", "ISO date and time", false},
    {"2023-07-14_15-02-00.jpg", "2023:07:14 15:02:00", "", "ISO date and time", false},
    // A number before the date that is none.
    {"99999999_999999 then 20230714_150200.jpg", "2023:07:14 15:02:00", "", "date and time", false},
    // No dates.
    {"IMG_1234.jpg", "", "", "", false},
    {"DSC_0001.NEF", "", "", "", false},
    {"IMG_20230230_150200.jpg", "", "", "", false},
    {"IMG_20231314_150200.jpg", "", "", "", false},
    {"IMG_20230714_250200.jpg", "", "", "", false},
    {"Screenshot_2023-02-30-15-02-00.png", "", "", "", false},
    {"IMG-20230230-WA0003.jpg", "", "", "", false},
    {"12345678_123456.jpg", "", "", "", false},
    {"scan 00012345678901234.tif", "", "", "", false},
    {"120230714_150200.jpg", "", "", "", false},
    {"2023-07-14.jpg", "", "", "", false},
    {"Screen Shot 2023-07-14 at 13.02.00 PM.png", "", "", "", false},
};

class FileNameDatesTable : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameDatesTable, ReadsTheDateItsNameGives)
{
    const NameCase& c = GetParam();
    const auto match = FileNameDates::fromName(QString::fromUtf8(c.name));
    // The text after << is evaluated only when the expectation fails, that is when match holds a
    // value, so the dereference there does not touch an empty optional.
    if (!*c.date) {
        EXPECT_FALSE(match) << match->pattern.toStdString();
        return;
    }
    ASSERT_TRUE(match);
    const QString date = QString::fromLatin1(c.date);
    // Ten characters, as in "2023:07:14", are a day alone. Such a match must have no time, and
    // exifDateTime() must be null, so that a missing time is not taken for midnight.
    if (date.size() == 10) {
        EXPECT_FALSE(match->time);
        EXPECT_TRUE(match->exifDateTime().isNull());
        EXPECT_EQ(match->date.toString("yyyy:MM:dd"), date);
    } else {
        EXPECT_EQ(match->exifDateTime(), date.toLatin1());
    }
    EXPECT_EQ(match->subSeconds, c.subSeconds);
    EXPECT_EQ(match->pattern, c.pattern);
    EXPECT_EQ(match->utc, c.utc);
    // start and length must point into the name itself. In "99999999_999999 then
    // 20230714_150200.jpg" the piece cut out has to hold "2023", which it would not if the match
    // pointed at the first number.
    const QString matched = QString::fromUtf8(c.name).mid(match->start, match->length);
    EXPECT_TRUE(matched.contains(date.left(4))) << matched.toStdString();
}

// The row's index goes into the test name along with the file name, so a failure can be traced to
// its row.
INSTANTIATE_TEST_SUITE_P(Names, FileNameDatesTable, ::testing::ValuesIn(nameCases),
                         [](const auto& info) { return testNameOf(info.index, info.param.name); });

// If the pattern of another row took an example first, the reported pattern would differ from the
// example's own and this test would fail.
TEST(FileNameDates, EveryExampleOfTheTableReadsByItsOwnPattern)
{
    for (const auto& example : FileNameDates::examples()) {
        const auto match = FileNameDates::fromName(example.example);
        ASSERT_TRUE(match) << example.example.toStdString();
        EXPECT_EQ(match->pattern, example.pattern);
    }
}

TEST(FileNameDates, UserPatterns)
{
    struct Case {
        const char* pattern;
        const char* name;
        const char* date;
        const char* subSeconds;
    };
    // A pattern covers the name without its extension: "%Y%m%d %H%M" reads the name with and
    // without ".jpg", and its missing seconds become 00. "%%" stands for one percent sign, and
    // brackets, "+" and "." are plain characters. Text left over at either end is refused unless a
    // "*" takes it, so "scan_14.07.2023_extra" fails while "scan_%d.%m.%Y_*" accepts "_003".
    const Case cases[] = {
        {"scan_%d.%m.%Y_*", "scan_14.07.2023_003.tif", "2023:07:14", ""},
        {"%Y%m%d %H%M", "20230714 1502.jpg", "2023:07:14 15:02:00", ""},
        {"%Y%m%d %H%M", "20230714 1502", "2023:07:14 15:02:00", ""},
        {"*_%Y-%m-%d_%H-%M-%S.%f", "trip_2023-07-14_15-02-00.5.jpg", "2023:07:14 15:02:00", "5"},
        {"100%%_%Y%m%d", "100%_20230714.png", "2023:07:14", ""},
        {"(%Y)[%m]+%d", "(2023)[07]+14.jpg", "2023:07:14", ""},
        {"scan_%d.%m.%Y", "scan_30.02.2023.tif", "", ""},
        {"scan_%d.%m.%Y", "scan_14.07.2023_extra.tif", "", ""},
        {"scan_%d.%m.%Y", "xscan_14.07.2023.tif", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.name);
        QString error;
        const auto match = FileNameDates::fromName(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern), &error);
        // The error text is for bad patterns only. A valid pattern that merely does not fit the
        // name, or gives February 30, leaves it empty.
        EXPECT_TRUE(error.isEmpty());
        if (!*c.date) {
            EXPECT_FALSE(match);
            continue;
        }
        ASSERT_TRUE(match);
        const QString date = QString::fromLatin1(c.date);
        EXPECT_EQ(date.size() == 10 ? match->date.toString("yyyy:MM:dd").toLatin1() : match->exifDateTime(),
                  date.toLatin1());
        EXPECT_EQ(match->subSeconds, c.subSeconds);
        // With a pattern of the user's own, the match reports the pattern's text where the
        // built-in ones report a label.
        EXPECT_EQ(match->pattern, c.pattern);
    }
}

TEST(FileNameDates, PatternsThatAreNoneAreRefusedWithAReason)
{
    // The reasons in turn: no date at all, no day, an unknown letter after "%", a "%" with nothing
    // behind it, and a year given twice.
    for (const char* pattern : {"%H%M%S", "%Y%m", "%Y%m%d%q", "%Y%m%d%", "%Y%m%d_%Y"}) {
        QString error;
        EXPECT_FALSE(FileNameDates::isValidPattern(pattern, &error)) << pattern;
        EXPECT_FALSE(error.isEmpty()) << pattern;
        // fromName must refuse the pattern too, even though "20230714.jpg" starts with a complete
        // date that "%Y%m%d" alone could read.
        EXPECT_FALSE(FileNameDates::fromName("20230714.jpg", pattern, &error)) << pattern;
    }
    QString error;
    EXPECT_TRUE(FileNameDates::isValidPattern("%Y%m%d*", &error));
}

} // namespace
} // namespace chronoscribe
