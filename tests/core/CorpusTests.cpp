/*
 * Compares the dates Chronoscribe reads from the sample photos with the values recorded from
 * exiftool, first through ImageFile and then through the command-line program. Both halves draw on
 * the same table of rows, which give a file's path inside the corpus and its three dates, with "-"
 * for an absent one. The command-line tests run "dates" on a folder and check the tab-separated
 * lines on standard output, the messages on standard error and, in most cases, the exit status.
 * Cases that need odd names or damaged files build them in a temporary folder. Without the samples
 * these tests fail instead of being skipped.
 */
#include "formats/ImageFile.h"
#include "formats/twins/PhotoTwins.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestCli.h"
#include "TestCorpus.h"
#include "TestQtPrinters.h"

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
using Expected = TestCorpusPhoto;

QString corpus()
{
    return testCorpusDir();
}

// What exiftool reads from every sample photo, '-' meaning absent.
std::vector<Expected> expectations()
{
    return testCorpusPhotos();
}

// Only a null string counts as absent. An empty but non-null one stays as it is and so doesn't
// match the "-" of the table.
QString orDash(const QString& s)
{
    return s.isNull() ? QStringLiteral("-") : s;
}
}

TEST(Corpus, DatesReadAsExiftoolReadsThem)
{
    const auto rows = expectations();
    // With no rows the loop would check nothing and the test would pass, so a missing corpus is
    // made a failure here.
    ASSERT_FALSE(rows.empty()) << "no sample photos at " << qPrintable(corpus());
    for (const Expected& row : rows) {
        Error error;
        const auto file = ImageFile::fromPath(corpus() + '/' + row.file, &error);
        ASSERT_TRUE(file) << qPrintable(row.file) << " failed with " << error.code();
        EXPECT_EQ(orDash(file->originalDateTimeOriginalString()), row.original) << qPrintable(row.file);
        EXPECT_EQ(orDash(file->originalDateTimeDigitizedString()), row.digitized) << qPrintable(row.file);
        EXPECT_EQ(orDash(file->originalDateTimeString()), row.edited) << qPrintable(row.file);
        // Marked for editing when it holds a date, in its Exif or only in its XMP or IPTC.
        EXPECT_EQ(file->isEdit(), !file->noDateTimes() || file->twins()->followSomeDate()) << qPrintable(row.file);
    }
}

TEST(Corpus, FilesThatAreNoPhotosFailWithTheRightCode)
{
    // Without the folder both paths below would fail to open for the wrong reason, so its presence
    // is settled first.
    ASSERT_TRUE(QDir(corpus()).exists()) << "no sample photos at " << qPrintable(corpus());
    // The corpus' own notes are text, not photos.
    Error error;
    EXPECT_FALSE(ImageFile::fromPath(corpus() + "/README.md", &error));
    EXPECT_EQ(error.code(), Error::NotAPhoto);
    // A directory exists but can't be read as a file, so it gets Unreadable; the text file above
    // is readable and fails on its content.
    EXPECT_FALSE(ImageFile::fromPath(corpus() + "/jpg", &error));
    EXPECT_EQ(error.code(), Error::Unreadable);
}

namespace {
using CliRun = TestProcessText;

CliRun runCli(const QStringList& arguments)
{
    return testRunCli(arguments);
}
}

TEST(CliDates, ListsEveryPhotoOfAFolderTreeInFileManagerOrder)
{
    const auto rows = expectations();
    ASSERT_FALSE(rows.empty()) << "no sample photos at " << qPrintable(corpus());
    const CliRun run = runCli({"dates", corpus()});
    EXPECT_EQ(run.status, 0) << qPrintable(run.err);
    QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // Checked before the contents, so that a photo left out or listed twice shows as a plain
    // difference in number.
    ASSERT_EQ(lines.size(), qsizetype(rows.size()));
    QStringList expected;
    for (const Expected& row : rows)
        expected << QStringList{corpus() + '/' + row.file, row.original, row.digitized, row.edited}.join('\t');
    // Both sides are sorted because the table needn't follow the program's order. This test
    // therefore proves which lines appear, not their sequence; the next one checks that.
    QStringList sortedLines = lines;
    std::sort(sortedLines.begin(), sortedLines.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedLines, expected);
}

TEST(CliDates, OrdersNamesByTheirNumbersAndIgnoresCase)
{
    QTemporaryDir dir;
    const QString sample = corpus() + "/jpg/Canon_40D.jpg";
    ASSERT_TRUE(QFile::exists(sample)) << "no sample photo " << qPrintable(sample);
    // Each name gets a copy of the same photo, notes.txt included, so that file can be left out
    // only because of its name. The list is deliberately out of order.
    for (const char* name : {"img10.jpg", "IMG2.JPG", "img1.jpeg", "b/x.tif", "b/a.TIFF", "notes.txt", "mixed.Jpg"}) {
        QDir(dir.path()).mkpath(QFileInfo(dir.path() + '/' + name).path());
        QFile::copy(sample, dir.path() + '/' + name);
    }
    const CliRun run = runCli({"dates", dir.path()});
    QStringList names;
    // The path is the first tab-separated field; the folder and the slash after it are cut off.
    for (const QString& line : run.out.split('\n', Qt::SkipEmptyParts))
        names << line.section('\t', 0, 0).mid(dir.path().size() + 1);
    // Numbers compare by value, so 2 comes before 10, and case is ignored, so IMG2.JPG falls
    // between img1.jpeg and img10.jpg.
    EXPECT_EQ(names, (QStringList{"b/a.TIFF", "b/x.tif", "img1.jpeg", "IMG2.JPG", "img10.jpg", "mixed.Jpg"}));
}

TEST(CliDates, FailuresGoToStandardErrorAndTheOthersAreStillListed)
{
    QTemporaryDir dir;
    const QString sample = corpus() + "/jpg/Canon_40D.jpg";
    ASSERT_TRUE(QFile::exists(sample)) << "no sample photo " << qPrintable(sample);
    QFile::copy(sample, dir.path() + "/good.jpg");
    QFile text(dir.path() + "/text.jpg");
    text.open(QIODevice::WriteOnly);
    text.write("not a photo");
    // Closing flushes the text, so the program run below finds it on disk.
    text.close();
    // Opening for writing creates the file, and the temporary object closes it at once, leaving it
    // with zero bytes.
    QFile(dir.path() + "/empty.jpg").open(QIODevice::WriteOnly);

    const CliRun run = runCli({"dates", dir.path()});
    // One failing file is enough for status 1, even though the good photo is still listed.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, dir.path() + "/good.jpg\t2008:05:30 15:56:01\t2008:05:30 15:56:01\t2008:07:31 10:38:11\n");
    const QStringList errors = run.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[0], "chronoscribe-cli: " + dir.path() + "/empty.jpg: The file is empty.");
    EXPECT_EQ(errors[1],
              "chronoscribe-cli: " + dir.path()
                  + "/text.jpg: It uses a file format that Chronoscribe does not recognize.");
}

// Broken TIFFs are reported by the program's own line alone: the decoder
// that tells whether they hold a picture must not add its complaints.
TEST(CliDates, BrokenTIFFsGiveOnlyTheirOwnLineOnStandardError)
{
    QTemporaryDir dir;
    const QString sample = corpus() + "/tiff/Arbitro.tiff";
    QFile file(sample);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no sample photo " << qPrintable(sample);
    const QByteArray whole = file.readAll();
    // The third sample is a TIFF header pointing to a directory at 8 that announces one entry, but
    // only 8 of that entry's 12 bytes are there. The length 18 is given explicitly because the
    // literal contains zero bytes.
    const QByteArray broken[] = {whole.left(40), whole.left(whole.size() / 2),
                                 QByteArray("II*\0\x08\0\0\0\x01\0\x00\x01\x03\0\x01\0\0\0", 18)};
    for (size_t i = 0; i < std::size(broken); ++i) {
        QFile out(dir.path() + QStringLiteral("/broken%1.tif").arg(i));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(broken[i]);
    }
    const CliRun run = runCli({"dates", dir.path()});
    EXPECT_EQ(run.status, 1);
    const QStringList errors = run.err.split('\n', Qt::SkipEmptyParts);
    // One line per file is the point of the test: anything printed by the decoder would raise the
    // count.
    EXPECT_EQ(errors.size(), qsizetype(std::size(broken))) << qPrintable(run.err);
    for (const QString& line : errors)
        EXPECT_TRUE(line.endsWith(QStringLiteral("It uses a file format that Chronoscribe does not recognize.")))
            << qPrintable(line);
}
