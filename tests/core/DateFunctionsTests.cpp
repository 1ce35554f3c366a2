/*
 * Checks the helpers that turn typed text into numbers, zone offsets and TIFF date-times, together
 * with the month lengths and text splitting. Each test runs a table of inputs and expected
 * results, with refused inputs next to accepted ones. The parsers signal failure in different
 * ways: a false, a special number of seconds or an empty text, and the tests also fix what an
 * out-argument holds afterwards. The month lengths are checked against known values and then
 * against Date, so the two calendars cannot drift apart.
 */
#include "datetime/Date.h"
#include "datetime/DateFunctions.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <climits>

using namespace chronoscribe;

namespace {

// The check is about form, not about having a value: a lone point passes although it has no digit.
// A plus is accepted even where a minus is not. Digits of other scripts, such as the Arabic-Indic
// three and full-width forms, are refused although Unicode counts them as digits.
TEST(IsNumericTextTest, AcceptsDigitsOnePointAndALeadingSign)
{
    struct Case {
        const char* text;
        bool allowMinus;
        bool expected;
    };
    const Case cases[] = {
        {"12", false, true},  {"09.5", false, true},   {"+3", false, true},      {".", false, true},
        {"5.", false, true},  {"-3", true, true},      {"-3", false, false},     {"", false, false},
        {"1a", false, false}, {"1.2.3", false, false}, {"3+", false, false},     {"+-3", true, false},
        {" 3", false, false}, {"3-", true, false},     {"\u0663", false, false}, {"１２", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isNumericText(QString::fromUtf8(c.text), c.allowMinus), c.expected) << c.text;
}

// Reading skips leading spaces, takes one sign and stops at the first character that is not a
// digit, so "--0001" gives 0 and "09.5" gives 9. Numbers too large for an int stop at its limits,
// where atoi's behaviour would be undefined.
TEST(IntegerValueOfTextTest, ReadsLikeAtoiWithoutOverflow)
{
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"42", 42},
        {"09.5", 9},
        {"--0001", 0},
        {"  42x", 42},
        {"-7", -7},
        {"+3", 3},
        {"", 0},
        {"x1", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(integerValueOfText(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// The expected normalized text holds the complete offset on success and, on failure, as much as
// was written by then. The flag withColon decides whether "+0930" comes back with or without its
// colon.
struct OffsetCase {
    const char* text;
    bool withColon;
    double seconds;
    const char* normalized;
};

// The sign applies to the whole offset: "-0530" is -(5 * 3600 + 30 * 60) = -19800. Seconds count
// as well, so "+05:21:10" is 18000 + 1260 + 10 = 19270, but they are left out of the text when
// they are zero. For "+09:60" the hours are already written when the minutes fail, which leaves
// "+09".
TEST(SecondsFromTimeZoneTextTest, ReadsOffsetsAndReportsHowFarItGot)
{
    const OffsetCase cases[] = {
        {"+09:00", true, 32400, "+09:00"},
        {"-0530", true, -19800, "-05:30"},
        {"+0930", false, 34200, "+0930"},
        {"+9", true, 32400, "+09:00"},
        {"-12", true, -43200, "-12:00"},
        {"+14", true, 50400, "+14:00"},
        {"+05:21:10", true, 19270, "+05:21:10"},
        {"+05:21:00", true, 19260, "+05:21"},
        {"+05/21", true, 19260, "+05:21"},
        {"+0:0", true, 0, "+00:00"},
        // Failures keep what was written before the failing step.
        {"09:00", true, TimeZoneTextFailure, ""},
        {"+15", true, TimeZoneTextFailure, ""},
        {"+", true, TimeZoneTextFailure, ""},
        {"+ab:00", true, TimeZoneTextFailure, ""},
        {"+09:60", true, TimeZoneTextFailure, "+09"},
        {"+09:00:60", true, TimeZoneTextFailure, "+09:00"},
        {"+09:00:00:00", true, TimeZoneTextFailure, "+09:00"},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(c.text);
        QString normalized;
        EXPECT_EQ(secondsFromTimeZoneText(QString::fromUtf8(c.text), c.withColon, &normalized), c.seconds);
        EXPECT_EQ(normalized, QString::fromUtf8(c.normalized));
    }
    // The normalized text is optional: a null pointer must not change the result.
    EXPECT_EQ(secondsFromTimeZoneText("+09:00", true, nullptr), 32400);
}

struct NormalizeCase {
    const char* typed;
    const char* expected;
};

class NormalizedTiffTest : public ::testing::TestWithParam<NormalizeCase> {};

// The date starts as Date(-1), a value no row produces, so a failed call that touched it would be
// noticed. On success the text and the date must describe the same moment.
TEST_P(NormalizedTiffTest, GivesTheTIFFTextOrNone)
{
    const NormalizeCase& c = GetParam();
    Date date(-1);
    const QString text = normalizedTiffDateTimeString(QString::fromUtf8(c.typed), &date);
    EXPECT_EQ(text, QString::fromUtf8(c.expected));
    if (text.isEmpty())
        EXPECT_EQ(date, Date(-1)) << "the out-argument is left alone on failure";
    else
        EXPECT_EQ(date.tiffString(), text);
}

// Fields beyond their range carry over: February 29 of 2021 becomes March 1, and month 0 becomes
// December of the year before. The result must still lie in the years 1 to 9999, so second 60 at
// the very end of 9999 is refused. The index goes into the test names because typed texts that
// differ only in punctuation could otherwise give the same name.
INSTANTIATE_TEST_SUITE_P(
    Typed, NormalizedTiffTest,
    ::testing::Values(NormalizeCase{"2021:07:04 09:30:05", "2021:07:04 09:30:05"},
                      NormalizeCase{"2021//07--04  9:30:5", "2021:07:04 09:30:05"},
                      NormalizeCase{"2021/7/4 9.30.5", "2021:07:04 09:30:05"},
                      NormalizeCase{"2021'07\"04,09;30.05", "2021:07:04 09:30:05"},
                      NormalizeCase{"  -2021:07:04 09:30:05  ", "2021:07:04 09:30:05"},
                      NormalizeCase{"2021:02:29 10:00:00", "2021:03:01 10:00:00"},
                      NormalizeCase{"2021:12:31 23:59:60", "2022:01:01 00:00:00"},
                      NormalizeCase{"0001:01:01 00:00:00", "0001:01:01 00:00:00"},
                      NormalizeCase{"9999:12:31 23:59:59", "9999:12:31 23:59:59"},
                      NormalizeCase{"2021:00:01 00:00:00", "2020:12:01 00:00:00"},
                      NormalizeCase{"2021:07:04 09:30", ""}, NormalizeCase{"2021:07:04 09:30:05:00", ""},
                      NormalizeCase{"2021:07:04 09:30:05:", ""}, NormalizeCase{"10000:01:01 00:00:00", ""},
                      NormalizeCase{"0:01:01 00:00:00", ""}, NormalizeCase{"9999:12:31 23:59:60", ""},
                      NormalizeCase{"0001:01:00 00:00:00", ""}, NormalizeCase{"2021:99999999999:01 00:00:00", ""},
                      NormalizeCase{"2021:07:04T09:30:05", ""}, NormalizeCase{"2021:07:04 09:30:05a", ""},
                      NormalizeCase{"--2021:07:04 09:30:05", ""}, NormalizeCase{"", ""}),
    [](const ::testing::TestParamInfo<NormalizeCase>& info) { return testNameOf(info.index, info.param.typed); });

// The type is checked before the content: a byte array with a perfectly good date is refused, and
// so are a number and an empty variant. On success the date pointer may be null.
TEST(NormalizedTiff, AcceptsOnlyStrings)
{
    Date date(-1);
    EXPECT_TRUE(normalizedTiffDateTimeString(QVariant(20210704), &date).isEmpty());
    EXPECT_TRUE(normalizedTiffDateTimeString(QVariant(QByteArray("2021:07:04 09:30:05")), &date).isEmpty());
    EXPECT_TRUE(normalizedTiffDateTimeString(QVariant(), &date).isEmpty());
    EXPECT_EQ(date, Date(-1));
    EXPECT_EQ(normalizedTiffDateTimeString(QString("2021:07:04 09:30:05"), nullptr), "2021:07:04 09:30:05");
}

// Years divisible by 100 are leap years only if 400 divides them too, hence 28 days for February
// 1900 and 29 for 2000. Month numbers outside 1 to 12 give 31 instead of failing.
TEST(DaysInMonthTest, FollowsTheGregorianLeapRule)
{
    struct Case {
        quint32 year, month;
        int expected;
    };
    const Case cases[] = {
        {2000, 2, 29}, {2024, 2, 29},  {1900, 2, 28}, {2023, 2, 28}, {2100, 2, 28},  {1600, 2, 29},
        {2023, 1, 31}, {2023, 4, 30},  {2023, 6, 30}, {2023, 9, 30}, {2023, 11, 30}, {2023, 12, 31},
        {2023, 0, 31}, {2023, 13, 31}, {2023, 7, 31}, {2023, 8, 31},
    };
    for (const Case& c : cases)
        EXPECT_EQ(daysInMonth(c.year, c.month), c.expected) << c.year << "-" << c.month;
}

// daysInMonth and the calendar of Date must agree for every month of the
// legal years, including those before the Gregorian reform.
TEST(DaysInMonthTest, AgreesWithTheCalendar)
{
    const ZoneOffset& gmt = ZoneOffset::gmt();
    for (quint32 year : {1u, 4u, 100u, 1500u, 1582u, 1600u, 1900u, 2000u, 2024u, 9999u}) {
        for (quint32 month = 1; month <= 12; ++month) {
            const Date first = Date::fromFields(year, month, 1, gmt).value();
            // For December this asks for month 13, which Date carries over to January of the next
            // year, even past 9999. The difference of the two firsts in milliseconds, divided by
            // 86400000, is the month's length; GMT keeps clock changes out of it. The year 1500
            // would show a Julian calendar, which has a February 29 there.
            const Date next = Date::fromFields(year, month + 1, 1, gmt).value();
            EXPECT_EQ((next.millis() - first.millis()) / 86400000.0, daysInMonth(year, month)) << year << "-" << month;
        }
    }
}

// Every character of the second argument separates on its own, so " -" splits at a space or a
// hyphen. With empty parts kept, three separators in a row of text give four pieces plus one for
// each further separator, as ":a::b:" with its four gives five, and an empty text gives one empty
// piece, not an empty list.
TEST(SplitTextAtCharactersTest, KeepsOrSkipsEmptyPieces)
{
    EXPECT_EQ(splitTextAtCharacters(":a::b:", u":", Qt::KeepEmptyParts), QStringList({"", "a", "", "b", ""}));
    EXPECT_EQ(splitTextAtCharacters(":a::b:", u":", Qt::SkipEmptyParts), QStringList({"a", "b"}));
    EXPECT_EQ(splitTextAtCharacters("", u":", Qt::KeepEmptyParts), QStringList({""}));
    EXPECT_EQ(splitTextAtCharacters("a-b c", u" -", Qt::SkipEmptyParts), QStringList({"a", "b", "c"}));
}

} // namespace
