/*
 * Checks how number formatters write doubles as text and read text back, including what they
 * refuse to read. The shared formatters are handed out as const references, so a test that needs
 * other settings copies one or starts from unlocalizedFormatter(). Tests that depend on a locale
 * set it before they make their formatter. Reading yields an empty optional on refusal, which lets
 * the tables compare results directly.
 */
#include "datetime/NumberFormatter.h"
#include "TestICUDefaults.h"
#include "TestThreads.h"

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {

// The shared formatters take the grouping separator of whatever locale was
// the default when they were first asked for, so expectations write the
// grouping as "," and swap in the formatter's own separator.
QString grouped(const NumberFormatter& formatter, QString text)
{
    // Every comma is replaced, so expected texts may use "," for grouping only. The text is a
    // copy, and the caller's stays as it was.
    return text.replace(u',', formatter.groupingSeparator());
}

struct FormatCase {
    double number;
    const char* expected;
};

TEST(NumberFormatterShared, ThousandSeparateWritesGroupedWholeNumbers)
{
    const NumberFormatter& formatter = NumberFormatter::thousandSeparateFormatter();
    // No fraction digits are written: 12.7 is rounded to "13", not cut to "12". 999 is the longest
    // whole number here without a separator.
    const FormatCase cases[] = {
        {1234567, "1,234,567"}, {-1234, "-1,234"}, {0, "0"}, {999, "999"}, {12.7, "13"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatter.stringFromNumber(c.number), grouped(formatter, c.expected)) << c.number;
    EXPECT_TRUE(formatter.usesGroupingSeparator());
}

TEST(NumberFormatterShared, DoubleValueWritesUpToFifteenFractionDigitsWithAPoint)
{
    const NumberFormatter& formatter = NumberFormatter::doubleValueFormatter();
    // The sum 0.1 + 0.2 is stored as about 0.30000000000000004; rounded at the fifteenth fraction
    // digit it reads "0.3". For the same reason 1e-16 becomes "0", while 1e-15 still fills the
    // last digit.
    const FormatCase cases[] = {
        {2.5, "2.5"},
        {1234.5, "1,234.5"},
        {0.1 + 0.2, "0.3"},
        {3.0, "3"},
        {-0.25, "-0.25"},
        {1e-16, "0"},
        {0.000000000000001, "0.000000000000001"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatter.stringFromNumber(c.number), grouped(formatter, c.expected)) << c.number;
    EXPECT_EQ(formatter.decimalSeparator(), ".");
    // The grouping depends on the locale, so only its difference from the decimal point can be
    // asserted.
    EXPECT_NE(formatter.groupingSeparator(), ".");
}

TEST(NumberFormatterShared, ReadsWholeTextsOnly)
{
    const NumberFormatter& formatter = NumberFormatter::doubleValueFormatter();
    EXPECT_EQ(formatter.numberFromString(grouped(formatter, "1,234.5")), 1234.5);
    EXPECT_EQ(formatter.numberFromString("-0.25"), -0.25);
    EXPECT_EQ(formatter.numberFromString("1234"), 1234);
    // A readable beginning is not enough: "12abc" gives no value rather than 12. "1,23" fails
    // because only two digits follow the separator.
    for (const char* text : {"", "12abc", "abc", "1.2.3", "1,23"})
        EXPECT_FALSE(formatter.numberFromString(grouped(formatter, text))) << text;
}

TEST(NumberFormatterShared, ChangingACopyLeavesTheSharedOneAlone)
{
    // The auto-free declaration makes a copy; a reference here could not be changed, as the shared
    // formatter is const.
    NumberFormatter copy = NumberFormatter::doubleValueFormatter();
    copy.setFormat("#,##0.0##");
    copy.setMaximum(10.0);
    copy.setAllowsFloats(false);
    copy.setUsesGroupingSeparator(false);
    // "0.0##" demands one fraction digit and allows three, so 2 gains a zero.
    EXPECT_EQ(copy.stringFromNumber(2), "2.0");
    // Grouping was switched off after the pattern was set, and that outweighs the comma in
    // "#,##0".
    EXPECT_EQ(copy.stringFromNumber(1234.5), "1234.5");
    // 11 is a whole number, so it is the maximum of 10 that refuses it, not the ban on fractions.
    EXPECT_FALSE(copy.numberFromString("11"));

    // Asked for again on the same thread after the copy was changed; each setting altered above is
    // checked here through its effect.
    const NumberFormatter& shared = NumberFormatter::doubleValueFormatter();
    EXPECT_EQ(shared.stringFromNumber(2), "2");
    EXPECT_EQ(shared.stringFromNumber(1234.5), grouped(shared, "1,234.5"));
    EXPECT_EQ(shared.positivePattern(), "#,##0.###############");
    EXPECT_EQ(shared.numberFromString("11"), 11);
    EXPECT_EQ(shared.numberFromString("1.5"), 1.5);
    EXPECT_FALSE(shared.maximum());
}

TEST(NumberFormatterLocale, GroupingFollowsTheDefaultLocale)
{
    TestICUDefaults defaults;
    // The locale has to be in place before the formatter is made, since the separators expected
    // below are those of en_US.
    ASSERT_TRUE(defaults.setLocale("en_US"));
    NumberFormatter formatter = NumberFormatter::unlocalizedFormatter();
    formatter.setFormat("#,##0");
    EXPECT_EQ(formatter.stringFromNumber(1234567), "1,234,567");
    EXPECT_EQ(formatter.stringFromNumber(-1234), "-1,234");
}

// In a locale that groups with "." a fixed decimal point would make 1234.5
// read "1.234.5"; the grouping takes the locale's "," instead.
TEST(NumberFormatterLocale, FixedDecimalPointNeverCollidesWithTheGrouping)
{
    TestICUDefaults defaults;
    ASSERT_TRUE(defaults.setLocale("de_DE"));
    NumberFormatter formatter = NumberFormatter::unlocalizedFormatter();
    formatter.setFormat("#,##0.###");
    EXPECT_EQ(formatter.stringFromNumber(1234.5), "1.234,5");
    formatter.setDecimalSeparator(".");
    // The new decimal point takes the character German uses for grouping, so the grouping moves to
    // ",": 1234.5 goes from "1.234,5" to "1,234.5".
    EXPECT_EQ(formatter.groupingSeparator(), ",");
    EXPECT_EQ(formatter.stringFromNumber(1234.5), "1,234.5");
    EXPECT_EQ(formatter.numberFromString("1,234.5"), 1234.5);

    // The same clash from the other side: "," is the German decimal separator, so giving it to the
    // grouping moves the decimal separator to ".".
    NumberFormatter other = NumberFormatter::unlocalizedFormatter();
    other.setFormat("#,##0.###");
    other.setGroupingSeparator(",");
    EXPECT_EQ(other.decimalSeparator(), ".");
    EXPECT_EQ(other.stringFromNumber(1234.5), "1,234.5");
}

TEST(NumberFormatterBounds, RefusesTextOutsideTheBoundsAndFractions)
{
    NumberFormatter formatter = NumberFormatter::unlocalizedFormatter();
    formatter.setMinimum(0.0);
    // Both bounds are inclusive: "0" and "359.9999999" are read, "-1" and "360" are not.
    formatter.setMaximum(359.9999999);
    struct Case {
        const char* text;
        bool allowsFloats;
        std::optional<double> expected;
    };
    // Without floats it is the value that counts, not the spelling: "12.0" is read as 12 while
    // "12.5" is refused. NaN needs a refusal of its own, because it compares false with either
    // bound.
    const Case cases[] = {
        {"0", true, 0.0},
        {"359.9999999", true, 359.9999999},
        {"360", true, std::nullopt},
        {"-1", true, std::nullopt},
        {"12.5", true, 12.5},
        {"12.5", false, std::nullopt},
        {"12", false, 12.0},
        {"12.0", false, 12.0},
        {" 12", false, std::nullopt},
        {"12 ", false, std::nullopt},
        {"NaN", true, std::nullopt},
        {"", false, std::nullopt},
    };
    for (const Case& c : cases) {
        // One formatter serves all rows, so the flag is set anew before each reading.
        formatter.setAllowsFloats(c.allowsFloats);
        EXPECT_EQ(formatter.numberFromString(c.text), c.expected) << c.text << " floats " << c.allowsFloats;
    }
}

TEST(NumberFormatterPatterns, NegativePatternGivesTheSignAndUnlocalizedWritesWholeNumbers)
{
    NumberFormatter formatter = NumberFormatter::unlocalizedFormatter();
    EXPECT_EQ(formatter.stringFromNumber(1234.4), "1234");
    EXPECT_FALSE(formatter.usesGroupingSeparator());
    formatter.setDecimalSeparator(".");
    formatter.setPositivePattern("0.00");
    // The brackets take the place of the minus sign: -3.14159 reads "(3.14)", not "-(3.14)".
    formatter.setNegativePattern("(0.00)");
    EXPECT_EQ(formatter.stringFromNumber(3.14159), "3.14");
    EXPECT_EQ(formatter.stringFromNumber(-3.14159), "(3.14)");
    EXPECT_EQ(formatter.negativePattern(), "(0.00)");
    // setFormat also replaces the negative pattern set above, so -7 reads "-07" and not "(07)".
    formatter.setFormat("00");
    EXPECT_EQ(formatter.stringFromNumber(7), "07");
    EXPECT_EQ(formatter.stringFromNumber(-7), "-07");
}

// ICU's formats may not be used by two threads at once: every thread that
// asks gets a shared formatter of its own, which formats as this thread's.
TEST(NumberFormatterShared, EachThreadFormatsWithItsOwn)
{
    const NumberFormatter* mine = &NumberFormatter::doubleValueFormatter();
    const QString expected = mine->stringFromNumber(1234.5);
    // One slot for each thread, sized beforehand; a thread writes only its own slot, so no lock is
    // needed.
    std::vector<const NumberFormatter*> theirs(8, nullptr);
    // The callback returns true when a round went well; the result holds the number of failed
    // rounds for each of the 8 threads.
    const std::vector<int> failures = TestFailuresOnThreads(8, 2000, [&](int thread, int) {
        const NumberFormatter& formatter = NumberFormatter::doubleValueFormatter();
        theirs[size_t(thread)] = &formatter;
        return formatter.stringFromNumber(1234.5) == expected && formatter.numberFromString(expected) == 1234.5;
    });
    EXPECT_EQ(failures, std::vector<int>(8, 0));
    // Only addresses are compared, so nothing here needs the other threads' formatters to outlive
    // their threads.
    for (const NumberFormatter* formatter : theirs)
        EXPECT_NE(formatter, mine);
}

} // namespace
