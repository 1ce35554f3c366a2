#include "presentation/OpenErrorTexts.h"

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
TEST(ComponentPathString, JoinsThePathsFoldersWithTriangles)
{
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/home/ann/Pictures/a.jpg", "home \u25B8 ann \u25B8 Pictures \u25B8 a.jpg"},
        {"relative/b.tif", "relative \u25B8 b.tif"},
        {"/top.jpg", "top.jpg"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpenErrorTexts::componentPathString(QString::fromUtf8(c.path)), QString::fromUtf8(c.expected))
            << c.path;
}
} // namespace
