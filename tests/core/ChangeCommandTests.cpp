// chronoscribe-cli shift and set on copies of the sample photos, with
// ExifTool as the reader of what was written and Qt's own calendar as the
// reckoner of what should have been.

#include "formats/ImageFile.h"
#include "metadata/Crc32.h"
#include "formats/twins/PhotoTwins.h"
#include "TestCli.h"
#include "TestCorpus.h"
#include "TestDatedPhotos.h"
#include "TestNames.h"
#include "TestPhotoBuilder.h"
#include "TestQtPrinters.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace {
const QString corpus = testCorpusDir();
using Row = TestCorpusPhoto;

using Finished = TestProcessText;

Finished run(const QString& program, const QStringList& arguments)
{
    return testRunProcess(program, arguments);
}

Finished cli(const QStringList& arguments)
{
    return testRunCli(arguments);
}

// The tool on a disk whose writes or flushes fail as the variables say (see
// tests/shim/failing_disk.cpp).
Finished cliOnFailingDisk(const QStringList& arguments, const QString& variable, const QString& value)
{
    TestProcessOptions options;
    // The variable is put in after the shim's environment is built, so the run has both the
    // failing disk and the one setting that says which call fails.
    options.environment = testFailingDiskEnvironment(options.environment);
    options.environment.insert(variable, value);
    return testRunCli(arguments, options);
}

using Reckon = std::function<QString(const QString& date, int which)>;

// Applies the parts in the order years, months, days, seconds, which matters because Qt clips a
// day the new month lacks. 2008:03:31 moved by -1, -1, -1 and -3661 goes to 2007:03:31, 2007:02:28
// and 2007:02:27 before the seconds come off; taking the day first would end on another date. The
// date must be a real one, as an invalid QDateTime gives an empty text.
QString shifted(const QString& date, int years, int months, int days, qint64 seconds)
{
    QDateTime t = QDateTime::fromString(date, "yyyy:MM:dd HH:mm:ss");
    // setTimeZone keeps the clock reading and changes only the zone. In UTC there is no daylight
    // saving, so adding 3600 seconds moves the clock by exactly one hour on whatever machine the
    // tests run.
    t.setTimeZone(QTimeZone::utc());
    t = t.addYears(years).addMonths(months).addDays(days).addSecs(seconds);
    return t.toString("yyyy:MM:dd HH:mm:ss");
}

// Gives each test its own copies of the sample photos in a temporary folder, so a test may change
// them freely and the samples remain as the reference for what was there before. The folder goes
// away with the fixture.
class ChangeCommandTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::vector<Row> rows;

    void SetUp() override
    {
        rows = testCorpusPhotos();
        ASSERT_FALSE(rows.empty()) << "no sample photos at " << qPrintable(corpus);
        for (const Row& row : rows) {
            // A sample's name may contain folders, and QFile::copy does not create them, so the
            // copy's folder has to exist first.
            QDir().mkpath(QFileInfo(copy(row)).path());
            ASSERT_TRUE(QFile::copy(corpus + '/' + row.file, copy(row)));
            // QFile::copy carries the permissions over as well. Copies of read-only samples would
            // be read-only too, and the tool could not write to them.
            QFile::setPermissions(copy(row), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }

    QString copy(const Row& row) const { return dir.path() + '/' + row.file; }

    // What ExifTool reads from the Exif data of the copies, one row per file
    // (the twins some samples carry in XMP are checked on their own).
    std::vector<QStringList> exiftoolDates() const
    {
        // With -T ExifTool prints one line per file, its values parted by tabs and a missing tag
        // shown as "-". The tags are asked for in the order of Row::dates(), so that column d here
        // is date d there.
        QStringList arguments = {"-T", "-EXIF:DateTimeOriginal", "-EXIF:CreateDate", "-EXIF:ModifyDate"};
        for (const Row& row : rows)
            arguments << copy(row);
        const Finished r = run("exiftool", arguments);
        std::vector<QStringList> dates;
        // The files were given in the order of rows, so line i belongs to rows[i]. Callers compare
        // the two sizes before they rely on that.
        for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts))
            dates.push_back(line.split('\t'));
        return dates;
    }

    // Every byte that differs from the sample lies inside a 19-byte span that
    // held one of the file's old dates and now holds its new one, or inside
    // one of the twins the sample holds (or its digest).
    void expectOnlyDateSpansChanged(const Row& row, const QStringList& newDates) const
    {
        const QByteArray before = testReadFile(corpus + '/' + row.file);
        const QByteArray after = testReadFile(copy(row));
        // The comparison below goes by offset, which means something only while both files have
        // the same length.
        ASSERT_EQ(before.size(), after.size()) << qPrintable(row.file);
        const auto sample = chronoscribe::ImageFile::fromPath(corpus + '/' + row.file);
        ASSERT_TRUE(sample) << qPrintable(row.file);
        // Pairs of offset and length, taken from the untouched sample. They hold for the copy as
        // well, because an in-place change moves nothing.
        std::vector<std::pair<uint64_t, uint64_t>> twinSpans;
        for (const auto& twin : sample->twins()->twins) {
            for (const auto& span : twin.spans)
                twinSpans.emplace_back(span.offset, uint64_t(span.oldBytes.size()));
        }
        for (const auto& digest : sample->twins()->digests)
            twinSpans.emplace_back(digest.digestOffset, uint64_t(digest.digest.size()));
        for (const qsizetype p : testDifferingBytes(before, after)) {
            bool inSpan = std::any_of(twinSpans.begin(), twinSpans.end(), [&](const auto& span) {
                return uint64_t(p) >= span.first && uint64_t(p) < span.first + span.second;
            });
            // Tries the 19 starts whose 19-byte window covers byte p: for p = 100 these are 82 to
            // 100, and for p = 5 the lower bound makes them 0 to 5.
            for (qsizetype start = std::max<qsizetype>(0, p - 18); start <= p && !inSpan; ++start) {
                // The old text and the new one must stand at the same start and belong to the same
                // date d. A date that turned up in another date's place is thus not accepted, and
                // an absent one, "-", cannot match 19 bytes.
                for (int d = 0; d < 3 && !inSpan; ++d)
                    inSpan = before.mid(start, 19) == row.dates()[d].toLatin1()
                        && after.mid(start, 19) == newDates[d].toLatin1();
            }
            EXPECT_TRUE(inSpan) << qPrintable(row.file) << ": byte " << p << " changed outside every date";
        }
    }

    // A set gives the dates it targets to photos that lack them too: those
    // photos are rewritten, the others changed in place.
    void expectDatesBecame(const Reckon& reckon, int mask, bool adds = false) const
    {
        // The size check comes first because the loop pairs read[i] with rows[i]; a file ExifTool
        // gave no line for would otherwise put the index past the end.
        const auto read = exiftoolDates();
        ASSERT_EQ(read.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            QStringList expected = rows[i].dates();
            bool added = false;
            for (int d = 0; d < 3; ++d) {
                const bool absent = expected[d] == "-";
                // Bit d of the mask targets date d, so mask 5 means the first and the third. An
                // absent date stays "-" unless the command adds dates.
                if ((!absent || adds) && (mask & (1 << d)))
                    expected[d] = reckon(expected[d], d);
                added |= absent && adds && (mask & (1 << d));
            }
            EXPECT_EQ(read[i], expected) << qPrintable(rows[i].file);
            // A photo that gained a date was rewritten and its bytes may have moved, so the
            // comparison by offset is made only for the others. ExifTool's reading above still
            // covers both kinds.
            if (!added)
                expectOnlyDateSpansChanged(rows[i], expected);
        }
    }

    // Compares whole files byte by byte, so a test that expects no write also notices a change
    // outside the dates.
    bool copiesAreTheSamples() const
    {
        return std::all_of(rows.begin(), rows.end(), [&](const Row& row) {
            return testReadFile(copy(row)) == testReadFile(corpus + '/' + row.file);
        });
    }
};

// One command line without its folder, the dates it targets and the rule for their new texts. In
// the mask 1 is DateTimeOriginal, 2 DateTimeDigitized and 4 DateTime: "original,edited" is 5,
// "digitized,edited" is 6, and 7 stands for the three together.
struct ChangeCase {
    QStringList arguments;
    int mask;
    Reckon reckon;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class ChangeCommandCaseTest : public ChangeCommandTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeCommandCaseTest, ExiftoolReadsExactlyTheNewDates)
{
    const ChangeCase& c = GetParam();
    // The folder is added last, after the options and amounts of the case, and the tool finds the
    // copies in it by itself.
    const Finished r = cli(c.arguments + QStringList{dir.path()});
    EXPECT_EQ(r.status, 0) << qPrintable(c.arguments.join(' ')) << qPrintable(r.err);
    int photos = 0, dates = 0, undated = 0;
    for (const Row& row : rows) {
        // Reckons the summary from the samples, independently of the tool. A photo with two
        // targeted dates adds 1 to photos and 2 to dates; one with none of them adds 1 to undated,
        // unless twins of the absent dates can move.
        int targeted = 0;
        bool twinsOfAbsentDates = false; // an edited export with only its XMP dates
        const auto sample = chronoscribe::ImageFile::fromPath(corpus + '/' + row.file);
        for (int d = 0; d < 3; ++d) {
            targeted += row.dates()[d] != "-" && (c.mask & (1 << d));
            // follow(d) is asked only for a targeted date the Exif data lacks. The test of sample
            // stands before it because a file that ImageFile cannot open has no twins to ask.
            twinsOfAbsentDates |= row.dates()[d] == "-" && (c.mask & (1 << d)) && sample && sample->twins()->follow(d);
        }
        photos += targeted > 0 || twinsOfAbsentDates;
        undated += targeted == 0 && !twinsOfAbsentDates;
        dates += targeted;
    }
    const QString summary = QStringLiteral("%1 %2 photos (%3 dates); %4 photos hold none of these dates\n")
                                .arg(c.arguments.front() == "set" ? "set" : "shifted")
                                .arg(photos)
                                .arg(dates)
                                .arg(undated);
    // A set gives missing dates to photos, so its counts differ from the ones reckoned above and
    // no photo is left without the dates. Its output is therefore checked by its parts, while a
    // shift must print the summary word for word.
    const bool adds = c.arguments.front() == "set";
    if (adds)
        EXPECT_TRUE(r.out.startsWith("set ") && r.out.contains(" dates added") && !r.out.contains("hold none"))
            << qPrintable(r.out);
    else
        EXPECT_EQ(r.out, c.mask == 7 ? QString(summary).replace("none of these dates", "no dates") : summary);
    // The files are read last, so a right summary with wrong dates in the photos still fails. For
    // a set, adds turns an expected "-" into the new date.
    expectDatesBecame(c.reckon, c.mask, adds);
}

INSTANTIATE_TEST_SUITE_P(
    ShiftAndSet, ChangeCommandCaseTest,
    ::testing::Values(
        ChangeCase{{"shift", "0:0:0", "1:0:0"}, 7, [](const QString& d, int) { return shifted(d, 0, 0, 0, 3600); }},
        ChangeCase{{"shift", "--backward", "--targets", "original,edited", "1:1:1 1:1:1"},
                   5,
                   [](const QString& d, int) { return shifted(d, -1, -1, -1, -3661); }},
        ChangeCase{{"set", "2024:02:29 12:34:56", "--targets=digitized,edited"},
                   6,
                   [](const QString&, int) { return QStringLiteral("2024:02:29 12:34:56"); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) {
        return testNameOf(info.param.arguments.join(' ').toStdString());
    });

TEST_F(ChangeCommandTest, ADryRunListsEveryChangeAndWritesNothing)
{
    const Finished r = cli({"shift", "--dry-run", "0:1:0", "0:0:0", dir.path()});
    EXPECT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_TRUE(copiesAreTheSamples());
    QStringList expected;
    // Expects one line per date that is present: path, tag name, old text and new text, parted by
    // tabs. Absent dates must not show up at all, as the whole lists are compared.
    for (const Row& row : rows) {
        for (int d = 0; d < 3; ++d) {
            if (row.dates()[d] != "-")
                expected << QStringList{copy(row), QStringList{"DateTimeOriginal", "DateTimeDigitized", "DateTime"}[d],
                                        row.dates()[d], shifted(row.dates()[d], 0, 1, 0, 0)}
                                .join('\t');
        }
    }
    QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    // Both lists are sorted because the tool walks the folder in its own order, which need not be
    // that of rows.
    std::sort(lines.begin(), lines.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lines, expected);
}

TEST_F(ChangeCommandTest, ABatchWithADateOutOfRangeWritesNothingAndNamesEachSuchDate)
{
    // Going back 2005 years takes 2005 to year 0, which is no legal year, while 2006 becomes year
    // 1. A date is thus out of range exactly when its year is 2005 or less, and one such date must
    // stop the whole batch.
    const Finished r = cli({"shift", "--backward", "2005:0:0", "0:0:0", dir.path()});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(copiesAreTheSamples());
    int named = 0;
    for (const Row& row : rows) {
        for (int d = 0; d < 3; ++d) {
            const QString name = QStringList{"DateTimeOriginal", "DateTimeDigitized", "DateTime"}[d];
            const QString line = copy(row) + ": " + name + ' ' + row.dates()[d];
            const bool illegal = row.dates()[d] != "-" && row.dates()[d].left(4).toInt() <= 2005;
            // Works in both directions: an illegal date must be named, and a legal one must not
            // be. The line break in the search makes sure that nothing follows the old date on its
            // line.
            EXPECT_EQ(r.err.contains(line + '\n'), illegal) << qPrintable(line);
            named += illegal;
        }
    }
    // Without a sample from 2005 or earlier the loop above would have nothing to find, so this
    // fails if the sample set no longer holds one.
    EXPECT_GT(named, 0);
    // One line for each named date and one more for the message itself. Anything else the tool
    // wrote to its error output would raise the count.
    EXPECT_EQ(r.err.count('\n'), named + 1) << qPrintable(r.err);
}

TEST_F(ChangeCommandTest, WhatCannotBeReadIsReportedAndTheRestIsStillSaved)
{
    // Its third date is looked for at the end, so the first sample has to be one that holds a
    // DateTime.
    const Row& sample = rows.front();
    // The name says JPEG and the content does not, so the refusal has to come from reading the
    // file. It is closed before the run so that its text is on disk when the tool opens it.
    QFile text(dir.path() + "/text.jpg");
    text.open(QIODevice::WriteOnly);
    text.write("not a photo");
    text.close();
    const Finished r = cli(
        {"shift", "0:0:0", "0:0:1", copy(sample), dir.path() + "/text.jpg", dir.path() + "/missing.jpg"});
    // One failure is enough for status 1, even though the good photo was saved.
    EXPECT_EQ(r.status, 1);
    // Each failure by the path given, as "chronoscribe-cli: PATH: reason".
    EXPECT_TRUE(r.err.contains("chronoscribe-cli: " + dir.path() + "/missing.jpg: No such file or folder.\n"))
        << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains("chronoscribe-cli: " + dir.path()
                               + "/text.jpg: It uses a file format that Chronoscribe does not recognize.\n"))
        << qPrintable(r.err);
    EXPECT_TRUE(testReadFile(copy(sample)).contains(shifted(sample.dates()[2], 0, 0, 0, 1).toLatin1()));
}

TEST_F(ChangeCommandTest, ArgumentsThatMakeNoChangeAreRefusedBeforeAnythingIsRead)
{
    // One wrong thing per line. Among them are missing amounts, an amount with a part too few, one
    // with a minus sign, a target name that does not exist, 29 February in 2023, which is no leap
    // year, hour 24, year 0, numbers without leading zeros, and --backward given to a set. Each
    // has the folder of copies as its last argument, so a command wrongly accepted would have
    // photos to change.
    const QStringList refused[] = {
        {"shift", dir.path()},
        {"shift", "1:0", "0:0:0", dir.path()},
        {"shift", "10000:0:0", "0:0:0", dir.path()},
        {"shift", "0:0:3652059", "0:0:0", dir.path()},
        {"shift", "-1:0:0", "0:0:0", dir.path()},
        {"shift", "--targets", "original,taken", "0:0:0", "1:0:0", dir.path()},
        {"shift", "--forward", "0:0:0", "1:0:0", dir.path()},
        {"set", "2023:02:29 00:00:00", dir.path()},
        {"set", "2024:01:01 24:00:00", dir.path()},
        {"set", "0000:01:01 00:00:00", dir.path()},
        {"set", "2024:1:1 0:0:0", dir.path()},
        {"set", "--backward", "2024:01:01 00:00:00", dir.path()},
    };
    for (const QStringList& arguments : refused) {
        const Finished r = cli(arguments);
        // Status 2 tells a refused command line from status 1, which the tests here expect when
        // photos could not be read or saved.
        EXPECT_EQ(r.status, 2) << qPrintable(arguments.join(' '));
        EXPECT_FALSE(r.err.isEmpty());
    }
    EXPECT_TRUE(copiesAreTheSamples());
}

// Small photos of our own, for what the tool says about them.
class ChangeCommandOutputTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // An empty text leaves that date out of the photo; the tool then shows it as "-". The file is
    // written anew under the same name, so a test may reuse one name after removing it.
    QString photo(const QString& name, const std::string& original, const std::string& digitized,
                  const std::string& edited)
    {
        return testWriteFile(dir.path(), name, testDatedJPEG(original, digitized, edited));
    }
};

TEST_F(ChangeCommandOutputTest, DatesThatAreNoRealDatesAreLeftAndOnlyTheDamagedOnesAreNamed)
{
    const QString zero = photo("zero.jpg", "2008:05:30 15:56:01", "0000:00:00 00:00:00", "2008:07:31 10:38:11");
    const QString damaged = photo("damaged.jpg", "2008:02:30 10:00:00", "2008:05:30 15:56:01", "");
    const QString normal = photo("normal.jpg", "2008:03:15 09:52:01", "", "");
    const Finished r = cli({"shift", "0:0:0", "1:0:0", zero, damaged, normal});
    EXPECT_EQ(r.status, 0) << qPrintable(r.err);
    // The 4 dates are two of zero.jpg, one of damaged.jpg and one of normal.jpg. The date left is
    // 30 February alone; the zeros of a clock that was not set are neither counted nor named in
    // the error output.
    EXPECT_EQ(r.out, "shifted 3 photos (4 dates); 1 date left as it is (no valid date)\n");
    EXPECT_EQ(r.err, damaged + ": DateTimeOriginal \"2008:02:30 10:00:00\" is no valid date and was left as it is\n");
    EXPECT_TRUE(testReadFile(zero).contains("2008:05:30 16:56:01"));
    EXPECT_TRUE(testReadFile(zero).contains("0000:00:00 00:00:00"));
    EXPECT_TRUE(testReadFile(damaged).contains("2008:02:30 10:00:00"));
    EXPECT_TRUE(testReadFile(damaged).contains("2008:05:30 16:56:01"));
    EXPECT_TRUE(testReadFile(normal).contains("2008:03:15 10:52:01"));

    // Setting the date replaces a damaged text; the clock never set stays no date.
    const Finished set = cli({"set", "2020:01:01 00:00:00", zero, damaged});
    EXPECT_EQ(set.status, 0) << qPrintable(set.err);
    EXPECT_FALSE(testReadFile(damaged).contains("2008:02:30 10:00:00"));
    EXPECT_TRUE(testReadFile(zero).contains("0000:00:00 00:00:00"));
}

// The entry count of IFD0 or of the Exif IFD of a dated photo made 0xFFFF:
// the records then reach over the dates' texts, which the reader still
// finds and no write may touch.
QByteArray withDamagedCount(QByteArray jpeg, bool exifIfd)
{
    // Offsets inside the Exif data count from the TIFF header, which follows the six bytes "Exif"
    // and two NULs. The length 6 is given because the NULs are part of what is searched for.
    const qsizetype tiff = jpeg.indexOf(QByteArray("Exif\0\0", 6)) + 6;
    // Reads little-endian numbers, so the photo must be in that order. The casts to uint8_t
    // matter: where char is signed, a byte such as 0x87 would otherwise be extended with ones and
    // spoil the upper half.
    const auto u16 = [&](qsizetype at) { return uint16_t(uint8_t(jpeg[at]) | uint8_t(jpeg[at + 1]) << 8); };
    const auto u32 = [&](qsizetype at) { return uint32_t(u16(at) | uint32_t(u16(at + 2)) << 16); };
    // Bytes 4 to 7 of the TIFF header hold the offset of IFD0.
    qsizetype ifd = tiff + qsizetype(u32(tiff + 4));
    if (exifIfd) {
        const uint16_t count = u16(ifd);
        for (uint16_t i = 0; i < count; ++i) {
            // A directory is a two-byte count followed by records of 12 bytes, so record 3 starts
            // at ifd + 38. Its value field is at byte 8 of the record.
            const qsizetype entry = ifd + 2 + 12 * i;
            // Tag 0x8769 points to the Exif IFD. The search ends there, since ifd now names
            // another directory and the count read before no longer belongs to it.
            if (u16(entry) == 0x8769) {
                ifd = tiff + qsizetype(u32(entry + 8));
                break;
            }
        }
    }
    // Only the two count bytes change. Records, texts and file size stay as they were, which is
    // why the dates can still be found.
    jpeg[ifd] = char(0xFF);
    jpeg[ifd + 1] = char(0xFF);
    return jpeg;
}

TEST_F(ChangeCommandOutputTest, DatesThatCannotBeWrittenAreNeitherWrittenNorCounted)
{
    // The file's name, which directory is damaged, and the dates the message must list. Damage in
    // IFD0 blocks all three; damage in the Exif IFD blocks the two that are kept there.
    struct Case {
        const char* name;
        bool exifIfd;
        const char* dates;
    };
    const Case cases[] = {
        {"ifd0_count.jpg", false, "DateTimeOriginal, DateTimeDigitized, DateTime"},
        {"exif_count.jpg", true, "DateTimeOriginal, DateTimeDigitized"},
    };
    for (const Case& c : cases) {
        const QByteArray bytes =
            withDamagedCount(testDatedJPEG("2008:05:30 15:56:01", "2008:05:30 15:56:01", "2008:06:01 10:00:00"),
                             c.exifIfd);
        const QString path = testWriteFile(dir.path(), c.name, bytes);
        // The reader still finds every date, or there is nothing to refuse.
        ASSERT_EQ(cli({"dates", path}).out,
                  path + "\t2008:05:30 15:56:01\t2008:05:30 15:56:01\t2008:06:01 10:00:00\n");
        const Finished r = cli({"shift", "-v", "0:0:0", "1:0:0", path});
        EXPECT_EQ(r.status, 1) << c.name;
        // In the second case DateTime lies outside the damaged directory, yet the count is 0
        // dates: a photo with a date that cannot be written is not saved in part.
        EXPECT_EQ(r.out, "shifted 0 photos (0 dates); 1 photo not saved\n") << c.name;
        EXPECT_TRUE(r.err.contains(path + ": These dates cannot be written where the file holds them: "
                                   + c.dates + ". Nothing was written."))
            << qPrintable(r.err);
        // The whole file is compared, as the damaged count makes the records overlap the texts and
        // a write anywhere near them could do harm unseen by a date check.
        EXPECT_EQ(testReadFile(path), bytes) << c.name;
    }
}

TEST_F(ChangeCommandOutputTest, APhotoWhoseSaveWritesNothingHasNothingToMove)
{
    // The photo gets a day without a time as its one date. Such a date moves by whole days, and an
    // hour back makes none, so there is a date but no change to write.
    const QString path = testWriteFile(dir.path(), "iptc.jpg", testPlainJPEG());
    ASSERT_EQ(run("exiftool", {"-q", "-overwrite_original", "-IPTC:DateCreated=2004:02:26", path}).status, 0);
    const QByteArray before = testReadFile(path);
    const Finished r = cli({"shift", "--backward", "0:0:0", "1:0:0", path});
    EXPECT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_EQ(r.out, "shifted 0 photos (0 dates); 1 photo had nothing to move\n");
    EXPECT_EQ(testReadFile(path), before);
}

// IPTC Date Created without Time Created beside a DateTimeOriginal: the day
// follows its date's new day when it named the same day, else it moves by
// whole days only.
TEST_F(ChangeCommandOutputTest, ADateWithoutATimeFollowsItsDayOrMovesByWholeDays)
{
    struct Case {
        const char* original;
        const char* iptc;
        QStringList shift;
        const char* after;
    };
    // In the first case the day is the 26th and the photo's is the 25th, so it moves by whole
    // days, here none. In the second 00:30 goes back to 23:30 on the 25th and the day, being the
    // same, follows. In the third 23:30 goes on to the 27th. In the last the days differ again,
    // and 2 days and 1 hour add 2 to the 26th.
    const Case cases[] = {
        {"2004:02:25 18:36:00", "2004:02:26", {"--backward", "0:0:0", "1:0:0"}, "2004:02:26"},
        {"2004:02:26 00:30:00", "2004:02:26", {"--backward", "0:0:0", "1:0:0"}, "2004:02:25"},
        {"2004:02:26 23:30:00", "2004:02:26", {"0:0:0", "1:0:0"}, "2004:02:27"},
        {"2004:02:25 18:36:00", "2004:02:26", {"0:0:2", "1:0:0"}, "2004:02:28"},
    };
    for (const Case& c : cases) {
        const QString path = photo("iptc.jpg", c.original, "", "");
        // -overwrite_original keeps ExifTool from leaving a backup copy beside the photo.
        ASSERT_EQ(run("exiftool", {"-q", "-overwrite_original", QString("-IPTC:DateCreated=") + c.iptc, path}).status,
                  0);
        const Finished r = cli(QStringList{"shift"} + c.shift + QStringList{path});
        EXPECT_EQ(r.status, 0) << qPrintable(r.err);
        EXPECT_EQ(run("exiftool", {"-s3", "-IPTC:DateCreated", path}).out.trimmed(), c.after)
            << c.original << " " << qPrintable(c.shift.join(' '));
        QFile::remove(path);
    }
}

// An XMP packet that does not parse may hold dates that cannot follow: the
// save names it and counts it, and the Exif dates still move.
TEST_F(ChangeCommandOutputTest, AnXmpPacketThatDoesNotParseIsNamedAndCounted)
{
    // The text is plain ASCII, so characters and UTF-8 bytes count the same. The first 120 end
    // inside the opening tag of rdf:Description, before the date and before any closing tag.
    const QString utf8 = "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-"
                         "syntax-ns#'><rdf:Description xmlns:xmp='http://ns.adobe.com/xap/1.0/' "
                         "xmp:CreateDate='2008-05-30T15:56:01'/></rdf:RDF></x:xmpmeta>";
    const QByteArray packets[] = {
        utf8.left(120).toUtf8(), // cut short
        "\xFF\xFE\0\0" + QByteArray(reinterpret_cast<const char*>(utf8.toUcs4().data()), utf8.size() * 4), // UTF-32
    };
    for (const QByteArray& packet : packets) {
        TestTiffBuilder b;
        b.exif.push_back(b.ascii(0x9003, "2008:05:30 15:56:01"));
        const QByteArray tiff = b.build();
        // The length 29 is the 28 characters of the namespace and the NUL that ends it. That NUL
        // separates the signature from the packet, so it has to be in the segment.
        const QByteArray jpeg = testJPEGWithSegments(
            {{0xE1, testExifPayload(tiff)}, {0xE1, QByteArray("http://ns.adobe.com/xap/1.0/", 29) + packet}});
        const QString path = testWriteFile(dir.path(), "broken.jpg", jpeg);
        // The packet's place in the file, after the signature, is the byte the message must name.
        const qsizetype at = jpeg.indexOf(packet);
        const Finished r = cli({"shift", "0:0:0", "1:0:0", path});
        EXPECT_EQ(r.status, 0) << qPrintable(r.err);
        EXPECT_EQ(r.err, QString("%1: XMP packet at byte %2 left as it is (it does not parse)\n").arg(path).arg(at));
        // The Exif date moved and the packet is counted as one date left. That is not a failure,
        // so the status stays 0.
        EXPECT_EQ(r.out, "shifted 1 photo (1 date); 1 date left\n");
        EXPECT_TRUE(testReadFile(path).contains("2008:05:30 16:56:01"));
        QFile::remove(path);
    }
}

// A UTF-16 XMP packet in its wrapper, whose mark tells the byte order.
QByteArray testUtf16Packet(bool little)
{
    // CreateDate carries a zone and DateTimeOriginal a fraction without a zone, one as an
    // attribute and one as an element. Both extras have to survive a move.
    const QString text = "<?xpacket begin='\uFEFF' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta xmlns:x='adobe:ns:meta/'>"
                         "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description "
                         "xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmlns:exif='http://ns.adobe.com/exif/1.0/' "
                         "xmp:CreateDate='2008-05-30T15:56:01+01:00'><exif:DateTimeOriginal>2008-05-30T15:56:01.25"
                         "</exif:DateTimeOriginal></rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>";
    QByteArray packet;
    for (const QChar c : text) {
        // Each QChar is one UTF-16 unit, written as two bytes. '<' (U+003C) becomes 3C 00 in
        // little-endian order and 00 3C in big-endian order; the U+FEFF in the header turns into
        // FF FE or FE FF the same way.
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        packet += little ? low : high;
        packet += little ? high : low;
    }
    return packet;
}

// A JPEG with Exif dates 2008:05:30 15:56:01 at +01:00 and a UTF-16 XMP packet.
QByteArray testUtf16XmpJpeg(bool little)
{
    const QByteArray packet = testUtf16Packet(little);
    TestTiffBuilder b;
    b.exif.push_back(b.ascii(0x9003, "2008:05:30 15:56:01"));
    b.exif.push_back(b.ascii(0x9004, "2008:05:30 15:56:01"));
    // Tag 0x9011 holds the zone of DateTimeOriginal, from which the zone command reckons the hours
    // to the new one.
    b.exif.push_back(b.ascii(0x9011, "+01:00"));
    return testJPEGWithSegments(
        {{0xE1, testExifPayload(b.build())}, {0xE1, QByteArray("http://ns.adobe.com/xap/1.0/", 29) + packet}});
}

// A UTF-16 packet, in the photo or in its sidecar, has its dates written
// back in UTF-16, as ExifTool reads them.
TEST_F(ChangeCommandOutputTest, AUtf16XmpPacketsDatesMoveInItsOwnEncoding)
{
    for (const bool little : {true, false}) {
        const QByteArray jpeg = testUtf16XmpJpeg(little);
        // The sidecar gets the other byte order than the photo, so the two rounds try both orders
        // in both places. A writer that took the photo's order for the sidecar would fail here.
        const QByteArray packet = testUtf16Packet(!little);
        const QString path = testWriteFile(dir.path(), "wide.jpg", jpeg);
        const QString sidecar = testWriteFile(dir.path(), "wide.xmp", packet);
        const struct {
            QStringList arguments;
            const char* created;
            const char* original;
        } steps[] = {
            {{"shift", "0:0:0", "8:5:0"}, "2008:05:31 00:01:01+01:00", "2008:05:31 00:01:01.25"},
            {{"zone", "--to", "+10:00"}, "2008:05:31 09:01:01+10:00", "2008:05:31 09:01:01.25"},
        };
        // The second step starts from what the first left. 15:56:01 and 8:05:00 make 00:01:01 on
        // the next day; going from +01:00 to +10:00 then adds 9 hours and gives 09:01:01, with the
        // zone text changed and the .25 kept.
        for (const auto& step : steps) {
            // Only the photo is named on the command line; the tool has to find wide.xmp by
            // itself.
            const Finished r = cli(step.arguments + QStringList{path});
            EXPECT_EQ(r.status, 0) << qPrintable(r.err);
            EXPECT_EQ(r.err, "");
            // The third column asks for ExifTool's warning, and "-" there means it found nothing
            // to object to in the packet that was written.
            for (const QString& file : {path, sidecar})
                EXPECT_EQ(
                    run("exiftool", {"-T", "-XMP-xmp:CreateDate", "-XMP-exif:DateTimeOriginal", "-Warning", file})
                        .out.trimmed(),
                    QString("%1\t%2\t-").arg(step.created, step.original))
                    << little << qPrintable(file) << qPrintable(step.arguments.join(' '));
        }
        // Two commands were run, so two undos are needed to bring both files back byte for byte.
        for (int undo = 0; undo < 2; ++undo)
            EXPECT_EQ(cli({"undo"}).status, 0);
        EXPECT_EQ(testReadFile(path), jpeg);
        EXPECT_EQ(testReadFile(sidecar), packet);
        QFile::remove(path);
        QFile::remove(sidecar);
    }
}

// The thumbnail's directory (IFD1) keeps a DateTime of its own: a copy of
// IFD0's follows it, one of another time stays.
TEST_F(ChangeCommandOutputTest, TheThumbnailsDateTimeFollowsItsCopy)
{
    struct Case {
        const char* thumbnail;
        const char* after;
    };
    // The first thumbnail date equals the DateTime of IFD0 and moves with it by an hour. The
    // second is a day later, so it is no copy and must stay.
    const Case cases[] = {{"2008:06:01 10:00:00", "2008:06:01 11:00:00"},
                          {"2008:06:02 10:00:00", "2008:06:02 10:00:00"}};
    for (const Case& c : cases) {
        TestTiffBuilder b;
        b.ifd0.push_back(b.ascii(0x0132, "2008:06:01 10:00:00"));
        // IFD1 also gets a Compression tag, so the date is not the sole record of the thumbnail's
        // directory.
        b.ifd1 = {b.ascii(0x0132, c.thumbnail), b.shorts(0x0103, {6})};
        const QString path = testWriteFile(dir.path(), "thumb.jpg", testJPEGWithSegments({{0xE1, testExifPayload(b.build())}}));
        // Makes sure ExifTool sees the date in IFD1 before the shift; otherwise the check at the
        // end could fail for a badly built photo.
        ASSERT_EQ(run("exiftool", {"-s3", "-IFD1:ModifyDate", path}).out.trimmed(), c.thumbnail);
        const Finished r = cli({"shift", "0:0:0", "1:0:0", path});
        EXPECT_EQ(r.status, 0) << qPrintable(r.err);
        // The thumbnail's date is not counted on its own: it moves in the first case and not in
        // the second, and the summary is the same.
        EXPECT_EQ(r.out, "shifted 1 photo (1 date)\n");
        EXPECT_EQ(run("exiftool", {"-T", "-IFD0:ModifyDate", "-IFD1:ModifyDate", path}).out.trimmed(),
                  QString("2008:06:01 11:00:00\t") + c.after);
        QFile::remove(path);
    }
}

// An Exif date some programs write as ISO 8601 is read as its clock and
// written back in its own form.
TEST_F(ChangeCommandOutputTest, AnIsoTextInAnExifDateMovesInItsOwnForm)
{
    for (const char* form : {"2008-06-01T23:30:00", "2008-06-01 23:30:00"}) {
        const QString path = photo("iso.jpg", "2008:05:30 15:56:01", "", form);
        // The listing shows the usual Exif form whichever way the file writes the date, while the
        // file itself must keep its dashes and its "T" or space.
        EXPECT_EQ(cli({"dates", path}).out, path + "\t2008:05:30 15:56:01\t-\t2008:06:01 23:30:00\n");
        const Finished r = cli({"shift", "0:0:0", "1:0:0", path});
        EXPECT_EQ(r.status, 0) << qPrintable(r.err);
        EXPECT_EQ(r.out, "shifted 1 photo (2 dates)\n") << form;
        // 23:30 and one hour make 00:30 on the next day, so the day changes too. The replacements
        // leave the separators of the form as they are.
        QString expected = QString(form).replace("06-01", "06-02").replace("23:30", "00:30");
        EXPECT_EQ(run("exiftool", {"-s3", "-IFD0:ModifyDate", path}).out.trimmed(), expected);
        QFile::remove(path);
    }
    // A CR3's Exif box (CMT2) likewise (Canon_EOS_M50.cr3: DateTimeOriginal
    // and DateTimeDigitized at 0x4A2 and 0x4B6).
    QByteArray cr3 = testReadFile(CHS_FIXTURES_DIR "/devices/Canon_EOS_M50.cr3");
    // Fixes the two offsets. If the fixture were another file, the replacements below would
    // overwrite something else, so the test stops here instead.
    ASSERT_EQ(cr3.mid(0x4A2, 19), "2018:02:21 12:08:56");
    ASSERT_EQ(cr3.mid(0x4B6, 19), "2018:02:21 12:08:56");
    // Old and new texts are both 19 bytes long, so the boxes keep their sizes and nothing after
    // them moves. One date gets the "T" and the other the space, and DateTime keeps its colons as
    // a contrast.
    cr3.replace(0x4A2, 19, "2018-02-21T12:08:56").replace(0x4B6, 19, "2018-02-21 12:08:56");
    const QString path = testWriteFile(dir.path(), "iso.cr3", cr3);
    EXPECT_EQ(cli({"dates", path}).out, path + "\t2018:02:21 12:08:56\t2018:02:21 12:08:56\t2018:02:21 12:08:56\n");
    const Finished r = cli({"shift", "0:0:0", "1:0:0", path});
    EXPECT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_EQ(run("exiftool", {"-T", "-ExifIFD:DateTimeOriginal", "-ExifIFD:CreateDate", "-IFD0:ModifyDate", path})
                  .out.trimmed(),
              "2018-02-21T13:08:56\t2018-02-21 13:08:56\t2018:02:21 13:08:56");
}

// ImageMagick keeps a copy of the Exif data as hex text in a PNG chunk
// ("Raw profile type exif"): its dates cannot follow in place, so the save
// names the chunk and counts it.
TEST_F(ChangeCommandOutputTest, APngRawProfileIsNamedAndCounted)
{
    QByteArray png = testReadFile(CHS_FIXTURES_DIR "/containers/a.png");
    // The length 46 is given because a NUL ends the keyword: 21 characters and the NUL, then 6
    // bytes for the name line, 9 for the size and 9 for the data. The size 4 counts the bytes,
    // which are written as 8 hex digits.
    const QByteArray data("Raw profile type exif\0\nexif\n       4\n45786966\n", 46);
    QByteArray chunk;
    // A PNG chunk is its length, type, data and checksum, with numbers in big-endian order. The
    // length covers the data alone, so it is 00 00 00 2E for 46 bytes.
    for (const int shift : {24, 16, 8, 0})
        chunk += char(uint32_t(data.size()) >> shift & 0xFF);
    chunk += "tEXt" + data;
    // The checksum runs over type and data but not over the length, hence this separate piece.
    const QByteArray typed = "tEXt" + data;
    const uint32_t crc = chronoscribe::Crc32::update(0, typed.constData(), size_t(typed.size()));
    for (const int shift : {24, 16, 8, 0})
        chunk += char(crc >> shift & 0xFF);
    png.insert(33, chunk); // after the 8-byte signature and IHDR's 25 bytes
    const QString path = testWriteFile(dir.path(), "raw.png", png);
    const Finished r = cli({"shift", "0:0:0", "1:0:0", path});
    EXPECT_EQ(r.status, 0) << qPrintable(r.err);
    // The chunk goes in at byte 33, and its length and type take 8 bytes, so the data the message
    // points at starts at 41.
    EXPECT_EQ(r.err, path + ": PNG text \"Raw profile type exif\" at byte 41 left as it is (no form this program can "
                            "write back)\n");
    EXPECT_EQ(r.out, "shifted 1 photo (3 dates); 1 date left\n");
    EXPECT_EQ(run("exiftool", {"-s3", "-ExifIFD:DateTimeOriginal", path}).out.trimmed(), "2021:07:04 10:30:05");
}

TEST_F(ChangeCommandOutputTest, OneSummaryLineOrNoneOrEveryPhotoOnItsOwnLine)
{
    const QString plain = photo("a.jpg", "2008:05:30 15:56:01", "", "2008:07:31 10:38:11");
    const QString newline = photo("new\nline.jpg", "2008:05:30 15:56:01", "", "");
    const QString tab = photo("tab\tname.jpg", "2008:05:30 15:56:01", "", "");
    const QString undated = photo("undated.jpg", "", "", "");
    const QStringList photos = {plain, newline, tab, undated};

    const Finished summary = cli(QStringList{"shift", "0:0:0", "0:0:1"} + photos);
    EXPECT_EQ(summary.status, 0) << qPrintable(summary.err);
    // Two dates of a.jpg and one each of the next two make 4. The photo without dates does not
    // turn the run into a failure.
    EXPECT_EQ(summary.out, "shifted 3 photos (4 dates); 1 photo holds no dates\n");

    // Quiet silences the output but not the work: the third run below starts two seconds after the
    // first dates, so this run must have written its second too.
    const Finished quiet = cli(QStringList{"shift", "-q", "0:0:0", "0:0:1"} + photos);
    EXPECT_EQ(quiet.status, 0) << qPrintable(quiet.err);
    EXPECT_TRUE(quiet.out.isEmpty()) << qPrintable(quiet.out);

    // With --targets the summary says "none of these dates" in place of "no dates", since the
    // undated photo was asked for one kind only.
    const Finished verbose = cli(QStringList{"shift", "--verbose", "--targets", "original", "0:0:0", "0:0:1"} + photos);
    EXPECT_EQ(verbose.status, 0) << qPrintable(verbose.err);
    QStringList lines = verbose.out.split('\n', Qt::SkipEmptyParts);
    // Four photos and the summary make five lines. The line break in one name has to be printed as
    // \n, or the split would find a sixth.
    ASSERT_EQ(lines.size(), 5) << qPrintable(verbose.out);
    EXPECT_EQ(lines.takeLast(), "shifted 3 photos (3 dates); 1 photo holds none of these dates");
    std::sort(lines.begin(), lines.end());
    const QString folder = dir.path() + '/';
    // After the path come the old and new text of each date in turn. Two runs took 15:56:01 to
    // 15:56:03 and this one takes it to 15:56:04; DateTime was not targeted, so its two texts are
    // equal.
    EXPECT_EQ(lines,
              QStringList({
                  folder
                      + "a.jpg\t2008:05:30 15:56:03\t2008:05:30 15:56:04\t-\t-\t2008:07:31 10:38:13\t"
                        "2008:07:31 10:38:13",
                  folder + "new\\nline.jpg\t2008:05:30 15:56:03\t2008:05:30 15:56:04\t-\t-\t-\t-",
                  folder + "tab\\tname.jpg\t2008:05:30 15:56:03\t2008:05:30 15:56:04\t-\t-\t-\t-",
                  folder + "undated.jpg\t-\t-\t-\t-\t-\t-",
              }));
}

TEST_F(ChangeCommandOutputTest, ThousandsOfPhotosAreCountedWithSeparators)
{
    QStringList photos;
    // Each photo holds two dates, so 1000 of them make 2000 and both numbers are long enough to
    // need a separator.
    const QByteArray bytes = testDatedJPEG("2008:05:30 15:56:01", "2008:05:30 15:56:01", "");
    for (int i = 0; i < 1000; ++i)
        photos << testWriteFile(dir.path(), QStringLiteral("p%1.jpg").arg(i), bytes);
    // The summary is in the run's one language, its numbers as that language
    // writes them, whatever LANG says of numbers.
    struct Case {
        // The first goes into LANGUAGE and the second into LANG. An empty LANGUAGE leaves the
        // choice to LANG, and a filled one wins over it, for the words as well as for the
        // separators: "de" with en_US gives 1.000. The Russian text has a no-break space there.
        const char* language;
        const char* lang;
        QString summary;
    };
    const Case cases[] = {
        {"", "C.UTF-8", "shifted 1,000 photos (2,000 dates)\n"},
        {"", "de_DE.UTF-8", "1.000 Fotos verschoben (2.000 Daten)\n"},
        {"de", "en_US.UTF-8", "1.000 Fotos verschoben (2.000 Daten)\n"},
        {"ru", "de_DE.UTF-8", QString::fromUtf8("сдвинуто 1\u00A0000 фотографий (2\u00A0000 дат)\n")},
    };
    for (const Case& c : cases) {
        TestProcessOptions options;
        options.environment.insert("LANGUAGE", c.language);
        options.environment.insert("LANG", c.lang);
        // LC_ALL and LC_MESSAGES outrank LANG. If the machine that runs the tests had them set,
        // they would decide the language in place of the case.
        options.environment.remove("LC_ALL");
        options.environment.remove("LC_MESSAGES");
        const Finished r = testRunCli({"shift", "0:0:0", "0:1:0", dir.path()}, options);
        EXPECT_EQ(r.status, 0) << qPrintable(r.err);
        EXPECT_EQ(r.out, c.summary) << c.language << " " << c.lang;
    }
}

TEST_F(ChangeCommandOutputTest, OneFileUnderSeveralNamesIsShiftedOnce)
{
    const QString path = photo("a.jpg", "2008:05:30 15:56:01", "", "2008:07:31 10:38:11");
    const QString hard = dir.path() + "/hard.jpg", soft = dir.path() + "/soft.jpg";
    // QFile::link makes a symbolic link, so the hard link needs the system's own call. The two
    // differ for the tool: resolving links leads from soft.jpg to a.jpg, while hard.jpg is a full
    // name of the same file.
    ASSERT_TRUE(QFile::link(path, soft));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(hard).constData()), 0);
    const Finished r = cli({"shift", "0:0:0", "1:0:0", path, hard, soft, path});
    EXPECT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.err.isEmpty()) << qPrintable(r.err);
    EXPECT_EQ(r.out, "shifted 1 photo (2 dates)\n");
    // A file handled twice would show 17:56:01 here, because a shift adds up with every pass.
    EXPECT_TRUE(testReadFile(path).contains("2008:05:30 16:56:01"));
    EXPECT_TRUE(testReadFile(path).contains("2008:07:31 11:38:11"));
}

TEST_F(ChangeCommandOutputTest, EveryFileThatFailsIsNamedAndNothingHalfWrittenStays)
{
    QStringList photos;
    QList<QByteArray> before;
    for (int i = 0; i < 12; ++i) {
        // The number is padded to two digits, f00 to f11.
        photos << photo(QStringLiteral("f%1.jpg").arg(i, 2, 10, QLatin1Char('0')), "2008:05:30 15:56:01",
                        "2008:05:30 15:56:01", "2008:07:31 10:38:11");
        before << testReadFile(photos.back());
    }
    const Finished all = cliOnFailingDisk(QStringList{"shift", "0:0:0", "1:0:0"} + photos, "CHS_FAIL_PWRITE", "all");
    EXPECT_EQ(all.status, 1);
    // A photo whose write failed counts neither as shifted nor with its dates, so three dates in
    // each of twelve photos still add up to 0.
    EXPECT_EQ(all.out, "shifted 0 photos (0 dates); 12 photos not saved\n");
    EXPECT_FALSE(all.err.contains("..........")) << qPrintable(all.err);
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(all.err.contains("chronoscribe-cli: " + photos[i] + ": ")) << qPrintable(photos[i]);
        EXPECT_EQ(testReadFile(photos[i]), before[i]);
    }

    // The second date of a photo cannot be written: its first goes back.
    const Finished second = cliOnFailingDisk({"shift", "0:0:0", "1:0:0", photos[0]}, "CHS_FAIL_PWRITE", "2");
    EXPECT_EQ(second.status, 1);
    EXPECT_TRUE(second.err.startsWith("chronoscribe-cli: " + photos[0] + ": ")) << qPrintable(second.err);
    EXPECT_FALSE(second.err.contains("could not be saved")) << "one failure is not named twice, by its name alone";
    EXPECT_TRUE(second.err.contains("put back")) << qPrintable(second.err);
    // The first date had already been written when the second failed, so equal bytes show that it
    // really was restored and not just reported so.
    EXPECT_EQ(testReadFile(photos[0]), before[0]);

    // A flush that fails: the dates are in the files, the disk did not confirm them.
    const Finished flush = cliOnFailingDisk({"shift", "0:0:0", "1:0:0", photos[1], photos[2]}, "CHS_FAIL_FLUSH", "1");
    EXPECT_EQ(flush.status, 1);
    // Two photos with three dates each are counted as shifted, since the new texts are in the
    // files, but the status is 1 because the disk did not confirm them.
    EXPECT_EQ(flush.out, "shifted 2 photos (6 dates); 2 photos not confirmed on disk\n");
    for (const QString& path : {photos[1], photos[2]}) {
        EXPECT_TRUE(flush.err.contains("chronoscribe-cli: " + path
                                       + ": the new dates were written but could not be confirmed on disk"))
            << qPrintable(flush.err);
        // 11:38:11 is one hour after the first text. It also shows that the run with failing
        // writes had left these photos unshifted.
        EXPECT_TRUE(testReadFile(path).contains("2008:07:31 11:38:11"));
    }
    EXPECT_FALSE(flush.err.contains("could not be saved")) << qPrintable(flush.err);
}

// The twins written with the dates (a PNG's XMP with its chunk's CRC, IPTC
// over two segments with its digest, extended XMP with its GUID in three
// places, a movie's text dates, UTF-16 XMP): whichever write fails, the
// photo is put back byte for byte.
TEST_F(ChangeCommandOutputTest, AWriteThatFailsAmongTheTwinsLeavesThePhotoAsItWas)
{
    const QString png = dir.path() + "/xmp.png";
    ASSERT_TRUE(QFile::copy(CHS_FIXTURES_DIR "/containers/a.png", png));
    QFile::setPermissions(png, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Gives the PNG an XMP date equal to its Exif date, so that the shift has a twin to write in
    // it.
    ASSERT_EQ(
        run("exiftool", {"-q", "-overwrite_original", "-XMP-exif:DateTimeOriginal=2021:07:04 09:30:05", png}).status,
        0);
    // A movie's header times and its text dates (©day, date, Apple's key), and a UTF-16 XMP packet.
    const QString movie = testWriteFile(dir.path(), "texts.mov", testReadFile(CHS_FIXTURES_DIR "/containers/a.mov"));
    ASSERT_EQ(run("exiftool", {"-q", "-overwrite_original", "-UserData:DateTimeOriginal=2021:07:04 11:30:05+02:00",
                               movie})
                  .status,
              0);
    const QStringList photos{
        png, testWriteFile(dir.path(), "split.jpg", testReadFile(CHS_FIXTURES_DIR "/twins/iptc_split.jpg")),
        testWriteFile(dir.path(), "extended.jpg", testReadFile(CHS_FIXTURES_DIR "/twins/extended_xmp.jpg")), movie,
        testWriteFile(dir.path(), "wide.jpg", testUtf16XmpJpeg(false))};
    for (const QString& path : photos) {
        const QByteArray before = testReadFile(path);
        // The dry run tells how many places the real one would write, without touching the file.
        const Finished dry = cli({"shift", "--dry-run", "-v", "0:0:0", "1:0:0", path});
        int spans = 0;
        for (const QString& line : dry.out.split('\n')) {
            bool offset = false;
            line.section('\t', 1, 1).toLongLong(&offset);
            // A line for a place in the file has five fields with an offset in the second. Lines
            // for dates have the tag's name there, which is no number, and so are not counted.
            spans += offset && line.count('\t') == 4;
        }
        // Guards the loop below: with few or no places found it would pass while trying almost
        // nothing.
        ASSERT_GE(spans, 4) << qPrintable(path);
        // Lets the first write fail, then the second, and so on to the last one counted. A failed
        // run must leave the photo as it was, so the next round starts from the same bytes and the
        // count stays right.
        for (int failing = 1; failing <= spans; ++failing) {
            const Finished r = cliOnFailingDisk({"shift", "0:0:0", "1:0:0", path}, "CHS_FAIL_PWRITE",
                                                QString::number(failing));
            EXPECT_EQ(r.status, 1) << qPrintable(path) << ' ' << failing;
            EXPECT_EQ(testReadFile(path), before) << qPrintable(path) << ' ' << failing;
        }
    }
}
}
