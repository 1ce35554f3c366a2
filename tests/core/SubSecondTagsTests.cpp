#include "changes/SubSecondTags.h"

#include <gtest/gtest.h>

using namespace chronoscribe;

// A fraction goes into a tag in the tag's own number of digits, and one that
// needs more is refused rather than rounded into another second.
TEST(SubSecondTags, AFractionTakesTheTagsOwnLengthOrIsRefused)
{
    struct Case {
        int64_t nanoseconds;
        int length;
        const char* digits; // null: refused
    };
    const Case cases[] = {
        {500000000, 2, "50"},    {70000000, 2, "07"},      {0, 2, "00"},
        {125000000, 2, nullptr}, {125000000, 3, "125"},    {125000000, 6, "125000"},
        {999000000, 1, nullptr}, {5, 9, "000000005"},      {100000000, 12, "100000000000"},
        {-1, 2, nullptr},        {1000000000, 2, nullptr}, {500000000, 0, nullptr},
    };
    for (const Case& c : cases) {
        const auto digits = SubSecondTags::digitsFor(c.nanoseconds, c.length);
        ASSERT_EQ(digits.has_value(), c.digits != nullptr) << c.nanoseconds << " in " << c.length;
        if (digits)
            EXPECT_EQ(*digits, QLatin1String(c.digits)) << c.nanoseconds << " in " << c.length;
    }
}

TEST(SubSecondTags, DigitsReadAsTheFractionTheySay)
{
    const std::pair<const char*, int64_t> cases[] = {
        {"5", 500000000}, {"05", 50000000}, {"123", 123000000}, {"1234567891", 123456789}, {"000", 0}};
    for (const auto& [digits, nanoseconds] : cases)
        EXPECT_EQ(SubSecondTags::nanosecondsOf(QLatin1String(digits)), nanoseconds) << digits;
}
