#include "CHSPhotoCollector.h"

#include "TestNames.h"
#include "TestQtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
struct OrderCase {
    const char* name;
    QStringList input;
    QStringList expected;
};

const OrderCase orderCases[] = {
    {"numbers by value", {"p10.jpg", "p2.jpg", "p1.jpg"}, {"p1.jpg", "p2.jpg", "p10.jpg"}},
    {"digit runs longer than 64 bits", {"x123456789012345678901.jpg", "x9.jpg"}, {"x9.jpg", "x123456789012345678901.jpg"}},
    {"case does not count, input order kept", {"b.jpg", "A.jpg", "a.jpg", "B.jpg"}, {"A.jpg", "a.jpg", "b.jpg", "B.jpg"}},
    {"accents after plain letters", {"f.jpg", "\u00e9.jpg", "e.jpg"}, {"e.jpg", "\u00e9.jpg", "f.jpg"}},
    {"folders before their neighbours' names", {"/p/b/a.jpg", "/p/a b.jpg", "/p/a/z.jpg"}, {"/p/a b.jpg", "/p/a/z.jpg", "/p/b/a.jpg"}},
    {"an empty path first", {"a.jpg", ""}, {"", "a.jpg"}},
};

class PhotoCollectorOrder : public testing::TestWithParam<OrderCase> {};

// The sort through sort keys must agree with the pairwise comparison, which
// is what the rest of the system (the loader's check, the error list) uses.
TEST_P(PhotoCollectorOrder, SortByPathAgreesWithThePairwiseComparison)
{
    QStringList sorted = GetParam().input;
    CHSPhotoCollector::sortByPath(sorted);
    EXPECT_EQ(sorted, GetParam().expected);

    QStringList pairwise = GetParam().input;
    std::stable_sort(pairwise.begin(), pairwise.end(), CHSPhotoCollector::compareURLsByPath);
    EXPECT_EQ(sorted, pairwise);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhotoCollectorOrder, testing::ValuesIn(orderCases),
                         [](const testing::TestParamInfo<OrderCase>& info) { return testNameOf(info.param.name); });

// Sort keys of long texts in scripts with long collation elements outgrow any
// first guess at their size; a list this long has its keys made in blocks on
// several threads.
TEST(PhotoCollectorOrder, LongPathsInAnyScriptSortAsComparedPairwise)
{
    QStringList paths;
    for (int i = 0; i < 600; ++i) {
        QString path = QStringLiteral("/photos/");
        for (int j = 0; j < 60; ++j)
            path += QChar(0x4E00 + (i * 7919 + j * 104729) % 20000);
        paths << path + QStringLiteral("/%1.jpg").arg(600 - i);
    }
    QStringList sorted = paths;
    CHSPhotoCollector::sortByPath(sorted);
    QStringList pairwise = paths;
    std::stable_sort(pairwise.begin(), pairwise.end(), CHSPhotoCollector::compareURLsByPath);
    EXPECT_EQ(sorted, pairwise);
}
}
