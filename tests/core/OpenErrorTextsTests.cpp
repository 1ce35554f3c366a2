/*
 * Checks the sentences that tell a user why a photo could not be opened. informativeText takes
 * either an Error alone or an OpenError, which adds the path, so that the file itself can be
 * looked at when the error says little. lineForFile puts the path in front of such a reason. Most
 * tests run through a table of inputs and exact texts, so a change of wording has to be made here
 * too.
 */
#include "presentation/OpenErrorTexts.h"
#include "TestPhotoBuilder.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace chronoscribe;

namespace {
TEST(ComponentPathString, JoinsThePathsFoldersWithTriangles)
{
    // A leading slash adds no empty part in front: "/top.jpg" gives just "top.jpg", without a
    // triangle.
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
    // The third value of an Error is normally an errno, but NotARegularFile is the reader's own
    // value in that place. Unreadable without one has only "An unknown cause." to offer. The words
    // for EIO come from the system, so the expected text is built from strerror with a full stop
    // added.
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

// The whole path, so that two files of one name in two folders differ.
TEST(OpenErrorTexts, ALineNamesTheFilesPathAndItsReason)
{
    EXPECT_EQ(
        OpenErrorTexts::lineForFile({"/photos/a.jpg", Error(Error::NotAPhoto)}),
        QString::fromUtf8("\u201C/photos/a.jpg\u201D could not be opened. It uses a file format that Chronoscribe "
                          "does not recognize."));
    // Name and error are the same in both, so only the folder can make the lines differ.
    EXPECT_NE(OpenErrorTexts::lineForFile({"/a/IMG_0001.JPG", Error(Error::NotAPhoto)}),
              OpenErrorTexts::lineForFile({"/b/IMG_0001.JPG", Error(Error::NotAPhoto)}));
}

// What the file itself shows says more than the reader's error: an empty
// file, a JPEG cut short; a FIFO is never opened to find out.
TEST(OpenErrorTexts, TheReasonIsToldFromTheFileWhereTheErrorSaysLittle)
{
    QTemporaryDir dir;
    testWriteFile(dir.path(), "empty.jpg", QByteArray());
    // The length is given because the bytes contain a NUL. The segment announces 0x10, that is 16
    // bytes, but only 6 of them follow before the file ends.
    testWriteFile(dir.path(), "cut.jpg", QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10));
    testWriteFile(dir.path(), "words.jpg", "just words");
    // Opening a FIFO for reading normally waits for a writer, and none comes here, so a check that
    // opened it would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.path() + "/fifo.jpg").constData(), 0600), 0);
    // The first two rows get a better reason than their error alone would give: "An unknown
    // cause." for the empty file, an unrecognized format for the cut one. The other two keep the
    // error's reason, though their names end in .jpg.
    struct Case {
        const char* name;
        Error error;
        const char* expected;
    } const cases[] = {
        {"empty.jpg", Error(Error::Unreadable), "The file is empty."},
        {"cut.jpg", Error(Error::NotAPhoto), "It begins as a JPEG, but its picture is cut short or damaged."},
        {"words.jpg", Error(Error::NotAPhoto), "It uses a file format that Chronoscribe does not recognize."},
        {"fifo.jpg", Error(Error::NotAPhoto), "It uses a file format that Chronoscribe does not recognize."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenErrorTexts::informativeText(OpenError{dir.path() + "/" + c.name, c.error}), c.expected) << c.name;
}
} // namespace
