#include "presentation/OpenErrorTexts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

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

// Every reader's error reads as the same reason, in the words the windows
// and the command line have always shown; no error has no reason.
TEST(OpenErrorTexts, EachErrorHasItsReason)
{
    const struct {
        Error error;
        QString expected;
    } cases[] = {
        {Error(), QString()},
        {Error(Error::NotAPhoto), "It uses a file format that Chronoscribe does not recognize."},
        {Error(Error::Unreadable), "An unknown cause."},
        {Error(Error::Changed), "The file was changed by another program after it was opened."},
        {Error(Error::Unreadable, "open", EACCES), "Permission denied."},
        {Error(Error::Unreadable, "open", EPERM), "Permission denied."},
        {Error(Error::Unreadable, "open", ENOENT), "No such file."},
        {Error(Error::Unreadable, "open", EISDIR), "It is a folder."},
        {Error(Error::Unreadable, "open", Error::NotARegularFile), "It is not a regular file."},
        {Error(Error::Unreadable, "read", EIO), QString::fromLocal8Bit(std::strerror(EIO)) + '.'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpenErrorTexts::informativeText(c.error), c.expected)
            << c.error.code() << " " << c.error.systemError();
}

TEST(OpenErrorTexts, ALineNamesTheFileAndItsReason)
{
    EXPECT_EQ(
        OpenErrorTexts::lineForFile({"/photos/a.jpg", Error(Error::NotAPhoto)}),
        QString::fromUtf8("\u201Ca.jpg\u201D could not be opened. It uses a file format that Chronoscribe does not "
                          "recognize."));
}
} // namespace
