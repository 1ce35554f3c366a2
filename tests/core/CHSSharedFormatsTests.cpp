/*
 * Checks the number formats for shift amounts and the text format for dates that the application
 * shares. Amounts are tried at their maximum and one above it, and the legal date range one second
 * beyond either end. The locale tests change ICU's default locale in SetUp, before the test body
 * asks for a date text, and expect the same ASCII text under each of them.
 */
#include "CHSSharedFormats.h"
#include "TestICUDefaults.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <unicode/timezone.h>

#include <thread>

namespace {

// Reads the fields in GMT, so the result does not depend on the time zone of the machine.
GVDate utc(qint64 y, qint64 m, qint64 d, qint64 hour, qint64 minute, qint64 second)
{
    return GVDate::dateWithY(y, m, d, hour, minute, second, *icu::TimeZone::getGMT()).value();
}

// The format is held as a function and is fetched only when its case runs. An empty expected value
// means that the text must be refused.
struct AmountCase {
    const GVNumberFormatter& (*format)();
    const char* text;
    std::optional<double> expected;
};

TEST(CHSSharedFormats, IntervalFormatsKeepWholeAmountsWithinTheirMaximum)
{
    const AmountCase cases[] = {
        {CHSSharedFormats::yearFormat, "9999", 9999},
        {CHSSharedFormats::yearFormat, "10000", std::nullopt},
        {CHSSharedFormats::yearFormat, "0", 0},
        {CHSSharedFormats::yearFormat, "-1", std::nullopt},
        {CHSSharedFormats::yearFormat, "1.5", std::nullopt},
        {CHSSharedFormats::yearFormat, "12x", std::nullopt},
        {CHSSharedFormats::yearFormat, "", std::nullopt},
        {CHSSharedFormats::monthFormat, "99999", 99999},
        {CHSSharedFormats::monthFormat, "100000", std::nullopt},
        {CHSSharedFormats::dayFormat, "3652058", 3652058},
        {CHSSharedFormats::dayFormat, "3652059", std::nullopt},
    };
    for (const AmountCase& c : cases)
        EXPECT_EQ(c.format().numberFromString(c.text), c.expected) << c.text;
    // A large number is written without grouping marks.
    EXPECT_EQ(CHSSharedFormats::dayFormat().stringFromNumber(3652058), "3652058");
}

TEST(CHSSharedFormats, LegalRangeIsYearOneToTheEndOf9999BothIncluded)
{
    const GVDate mini = CHSSharedFormats::miniDate();
    const GVDate max = CHSSharedFormats::maxDate();
    EXPECT_EQ(CHSSharedFormats::stringFromDate(mini), "0001:01:01 00:00:00");
    EXPECT_EQ(CHSSharedFormats::stringFromDate(max), "9999:12:31 23:59:59");
    // From the first to the last day there are 3652058 days, which is also the largest amount
    // dayFormat takes. The last day adds 86399 seconds, and the factor 1000 turns the sum into
    // milliseconds.
    EXPECT_EQ(max.millis() - mini.millis(), (3652058.0 * 86400 + 86399) * 1000);
    EXPECT_TRUE(CHSSharedFormats::isLegalDate(mini));
    EXPECT_TRUE(CHSSharedFormats::isLegalDate(max));
    EXPECT_FALSE(CHSSharedFormats::isLegalDate(GVDate(mini.millis() - 1000)));
    EXPECT_FALSE(CHSSharedFormats::isLegalDate(GVDate(max.millis() + 1000)));
}

// The user's locale, with its digits and calendar, must not reach the texts.
class CHSSharedFormatsLocaleTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(m_defaults.setLocale(GetParam())); }

private:
    TestICUDefaults m_defaults;
};

TEST_P(CHSSharedFormatsLocaleTest, DateTextsStayASCIIAndGregorian)
{
    // In the Buddhist calendar this year would be 2567, so a calendar taken from the locale would
    // show up at once.
    const GVDate date = utc(2024, 7, 4, 10, 0, 0);
    EXPECT_EQ(CHSSharedFormats::stringFromDate(date), "2024:07:04 10:00:00");
    EXPECT_EQ(CHSSharedFormats::dateFromString("2024:07:04 10:00:00"), date);
    // A thread that first asks now gets its own copy of the formatter.
    QString fromThread;
    std::thread([&] { fromThread = CHSSharedFormats::stringFromDate(date); }).join();
    EXPECT_EQ(fromThread, "2024:07:04 10:00:00");
}

// The locale names go through testNameOf because GoogleTest does not allow signs such as @ and =
// in test names.
INSTANTIATE_TEST_SUITE_P(Locales, CHSSharedFormatsLocaleTest,
                         ::testing::Values("ar_EG", "th_TH@calendar=buddhist", "fa_IR", "ja_JP@calendar=japanese"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return testNameOf(info.param); });

} // namespace
