/*
 * Pins down what the shared number and date formatters accept and print, and where the range of
 * legal dates begins and ends. Amount texts run through a table of formatter and expected number,
 * while the ends of the range are compared both as text and as milliseconds. A parameterized
 * fixture then switches the default locale before the test body, which repeats the date round trip
 * and formats once more on a second thread.
 */
#include "datetime/SharedFormats.h"
#include "TestICUDefaults.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <thread>

using namespace chronoscribe;

namespace {

Date utc(qint64 y, qint64 m, qint64 d, qint64 hour, qint64 minute, qint64 second)
{
    return Date::fromFields(y, m, d, hour, minute, second, ZoneOffset::gmt()).value();
}

// Holds the accessor, not a formatter, so building the table calls none of them. An empty expected
// value means the text must be rejected.
struct AmountCase {
    const NumberFormatter& (*format)();
    const char* text;
    std::optional<double> expected;
};

TEST(SharedFormats, IntervalFormatsKeepWholeAmountsWithinTheirMaximum)
{
    const AmountCase cases[] = {
        {SharedFormats::yearFormat, "9999", 9999},
        {SharedFormats::yearFormat, "10000", std::nullopt},
        {SharedFormats::yearFormat, "0", 0},
        {SharedFormats::yearFormat, "-1", std::nullopt},
        {SharedFormats::yearFormat, "1.5", std::nullopt},
        {SharedFormats::yearFormat, "12x", std::nullopt},
        {SharedFormats::yearFormat, "", std::nullopt},
        {SharedFormats::monthFormat, "99999", 99999},
        {SharedFormats::monthFormat, "100000", std::nullopt},
        {SharedFormats::dayFormat, "3652058", 3652058},
        {SharedFormats::dayFormat, "3652059", std::nullopt},
    };
    for (const AmountCase& c : cases)
        EXPECT_EQ(c.format().numberFromString(c.text), c.expected) << c.text;
    // No grouping separators, so the largest day amount prints as the very text that was parsed
    // above.
    EXPECT_EQ(SharedFormats::dayFormat().stringFromNumber(3652058), "3652058");
}

TEST(SharedFormats, LegalRangeIsYearOneToTheEndOf9999BothIncluded)
{
    const Date mini = SharedFormats::miniDate();
    const Date max = SharedFormats::maxDate();
    EXPECT_EQ(SharedFormats::stringFromDate(mini), "0001:01:01 00:00:00");
    EXPECT_EQ(SharedFormats::stringFromDate(max), "9999:12:31 23:59:59");
    // The midnights of 0001:01:01 and 9999:12:31 lie 3652058 days apart, and 86399 seconds more
    // reach 23:59:59. The same 3652058 is the largest amount dayFormat takes.
    EXPECT_EQ(max.millis() - mini.millis(), (3652058.0 * 86400 + 86399) * 1000);
    EXPECT_TRUE(SharedFormats::isLegalDate(mini));
    EXPECT_TRUE(SharedFormats::isLegalDate(max));
    EXPECT_FALSE(SharedFormats::isLegalDate(Date(mini.millis() - 1000)));
    EXPECT_FALSE(SharedFormats::isLegalDate(Date(max.millis() + 1000)));
}

// The user's locale, with its digits and calendar, must not reach the texts.
class SharedFormatsLocaleTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(m_defaults.setLocale(GetParam())); }

private:
    TestICUDefaults m_defaults;
};

TEST_P(SharedFormatsLocaleTest, DateTextsStayASCIIAndGregorian)
{
    const Date date = utc(2024, 7, 4, 10, 0, 0);
    EXPECT_EQ(SharedFormats::stringFromDate(date), "2024:07:04 10:00:00");
    EXPECT_EQ(SharedFormats::dateFromString("2024:07:04 10:00:00"), date);
    // A thread that first asks now gets its own copy of the formatter.
    QString fromThread;
    // The lambda writes through a reference to a local, so the join has to come before the text is
    // read.
    std::thread([&] { fromThread = SharedFormats::stringFromDate(date); }).join();
    EXPECT_EQ(fromThread, "2024:07:04 10:00:00");
}

INSTANTIATE_TEST_SUITE_P(Locales, SharedFormatsLocaleTest,
                         ::testing::Values("ar_EG", "th_TH@calendar=buddhist", "fa_IR", "ja_JP@calendar=japanese"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return testNameOf(info.param); });

} // namespace
