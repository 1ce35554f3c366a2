// chronoscribe-cli shift and set on copies of the sample photos, with
// ExifTool as the reader of what was written and Qt's own calendar as the
// reckoner of what should have been.

#include "TestCorpus.h"
#include "TestDatedPhotos.h"
#include "TestNames.h"
#include "TestQtPrinters.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

namespace {
const QString corpus = testCorpusDir();
using Row = TestCorpusPhoto;

struct Finished {
    int status;
    QString out, err;
};

// Runs a program to its end and collects both output streams. The status -1 stands for no result
// at all and differs from the 0, 1 and 2 that the tests below expect.
Finished run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    // The limit is two minutes. waitForFinished also returns false when the program could not be
    // started, so a missing tool ends up here too.
    if (!p.waitForFinished(120000))
        return {-1, {}, QStringLiteral("did not finish")};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

Finished cli(const QStringList& arguments)
{
    return run(QStringLiteral(CHS_CLI_PATH), arguments);
}

using Reckon = std::function<QString(const QString& date, int which)>;

// Reckons in UTC, where no hour is skipped or repeated by daylight saving; setTimeZone keeps the
// clock reading and changes only the zone. The order of the steps matters because addMonths cuts
// the day to the month's length. Going back 1:1:1 1:1:1 from 2008:03:31 12:00:00 gives 2007:03:31,
// then 2007:02:28, then 2007:02:27, and at last 10:58:59 on that day.
QString shifted(const QString& date, int years, int months, int days, qint64 seconds)
{
    QDateTime t = QDateTime::fromString(date, "yyyy:MM:dd HH:mm:ss");
    t.setTimeZone(QTimeZone::utc());
    t = t.addYears(years).addMonths(months).addDays(days).addSecs(seconds);
    return t.toString("yyyy:MM:dd HH:mm:ss");
}

class CHSChangeCommandTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::vector<Row> rows;

    void SetUp() override
    {
        rows = testCorpusPhotos();
        ASSERT_FALSE(rows.empty()) << "no sample photos at " << qPrintable(corpus);
        for (const Row& row : rows) {
            // Samples may lie in subfolders, which QFile::copy does not create.
            QDir().mkpath(QFileInfo(copy(row)).path());
            ASSERT_TRUE(QFile::copy(corpus + '/' + row.file, copy(row)));
            // QFile::copy takes over the permissions of the source, so a copy of a read-only
            // sample has to be made writable first.
            QFile::setPermissions(copy(row), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }

    QString copy(const Row& row) const { return dir.path() + '/' + row.file; }

    // What ExifTool reads from the Exif data of the copies, one row per file
    // (some samples carry other dates in XMP, which are no business of ours).
    std::vector<QStringList> exiftoolDates() const
    {
        // With -T ExifTool prints one tab-separated line per file and "-" for a missing tag. The
        // tags are asked for in the order of Row::dates(): original, digitized, edited. ExifTool's
        // CreateDate is Exif's DateTimeDigitized, and its ModifyDate is DateTime.
        QStringList arguments = {"-T", "-EXIF:DateTimeOriginal", "-EXIF:CreateDate", "-EXIF:ModifyDate"};
        for (const Row& row : rows)
            arguments << copy(row);
        const Finished r = run("exiftool", arguments);
        std::vector<QStringList> dates;
        for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts))
            dates.push_back(line.split('\t'));
        return dates;
    }

    // Every byte that differs from the sample lies inside a 19-byte span that
    // held one of the file's old dates and now holds its new one.
    void expectOnlyDateSpansChanged(const Row& row, const QStringList& newDates) const
    {
        const QByteArray before = testReadFile(corpus + '/' + row.file);
        const QByteArray after = testReadFile(copy(row));
        ASSERT_EQ(before.size(), after.size()) << qPrintable(row.file);
        for (const qsizetype p : testDifferingBytes(before, after)) {
            bool inSpan = false;
            // A 19-byte span that covers byte p starts between p - 18 and p. Old and new text must
            // match for the same index d, so one date's text in another date's place does not
            // count.
            for (qsizetype start = std::max<qsizetype>(0, p - 18); start <= p && !inSpan; ++start) {
                for (int d = 0; d < 3 && !inSpan; ++d)
                    inSpan = before.mid(start, 19) == row.dates()[d].toLatin1()
                        && after.mid(start, 19) == newDates[d].toLatin1();
            }
            EXPECT_TRUE(inSpan) << qPrintable(row.file) << ": byte " << p << " changed outside every date";
        }
    }

    // Bit d of mask selects date d: 1 is the original, 2 the digitized and 4 the edited date.
    // Dates outside the mask, and those the sample lacks, must come back as they were.
    void expectDatesBecame(const Reckon& reckon, int mask) const
    {
        const auto read = exiftoolDates();
        // The loop pairs the lines with the rows by index, so a missing line must stop the test
        // here. This also catches an ExifTool that did not run, as its output is then empty.
        ASSERT_EQ(read.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            QStringList expected = rows[i].dates();
            for (int d = 0; d < 3; ++d) {
                if (expected[d] != "-" && (mask & (1 << d)))
                    expected[d] = reckon(expected[d], d);
            }
            EXPECT_EQ(read[i], expected) << qPrintable(rows[i].file);
            expectOnlyDateSpansChanged(rows[i], expected);
        }
    }

    bool copiesAreTheSamples() const
    {
        return std::all_of(rows.begin(), rows.end(), [&](const Row& row) {
            return testReadFile(copy(row)) == testReadFile(corpus + '/' + row.file);
        });
    }
};

// One command line without its folder, the dates it should touch as a mask, and the function that
// works out each new date from the old one.
struct ChangeCase {
    QStringList arguments;
    int mask;
    Reckon reckon;
};

class CHSChangeCommandCaseTest : public CHSChangeCommandTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(CHSChangeCommandCaseTest, ExiftoolReadsExactlyTheNewDates)
{
    const ChangeCase& c = GetParam();
    const Finished r = cli(c.arguments + QStringList{dir.path()});
    EXPECT_EQ(r.status, 0) << qPrintable(c.arguments.join(' ')) << qPrintable(r.err);
    EXPECT_TRUE(r.out.isEmpty()) << qPrintable(r.out);
    expectDatesBecame(c.reckon, c.mask);
}

// Between them the cases use both ways to write the amounts, as two arguments or as one with a
// space, and both forms of --targets. The mask 5 is 1 + 4 for original and edited, 6 is 2 + 4 for
// digitized and edited, and -3661 seconds are one hour, one minute and one second back.
INSTANTIATE_TEST_SUITE_P(
    ShiftAndSet, CHSChangeCommandCaseTest,
    ::testing::Values(
        ChangeCase{{"shift", "0:0:0", "1:0:0"}, 7, [](const QString& d, int) { return shifted(d, 0, 0, 0, 3600); }},
        ChangeCase{{"shift", "--backward", "--targets", "original,edited", "1:1:1 1:1:1"}, 5,
                   [](const QString& d, int) { return shifted(d, -1, -1, -1, -3661); }},
        ChangeCase{{"set", "2024:02:29 12:34:56", "--targets=digitized,edited"}, 6,
                   [](const QString&, int) { return QStringLiteral("2024:02:29 12:34:56"); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) {
        return testNameOf(info.param.arguments.join(' ').toStdString());
    });

TEST_F(CHSChangeCommandTest, ADryRunListsEveryChangeAndWritesNothing)
{
    const Finished r = cli({"shift", "--dry-run", "0:1:0", "0:0:0", dir.path()});
    EXPECT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_TRUE(copiesAreTheSamples());
    QStringList expected;
    for (const Row& row : rows) {
        for (int d = 0; d < 3; ++d) {
            if (row.dates()[d] != "-")
                expected << QStringList{copy(row), QStringList{"DateTimeOriginal", "DateTimeDigitized", "DateTime"}[d],
                                        row.dates()[d], shifted(row.dates()[d], 0, 1, 0, 0)}
                                .join('\t');
        }
    }
    // A line holds path, tag name, old date and new date, parted by tabs. Both lists are sorted
    // because the order of the output is not under test.
    QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    std::sort(lines.begin(), lines.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lines, expected);
}

// One illegal result stops the whole batch, so even photos whose dates would stay legal must be
// left alone.
TEST_F(CHSChangeCommandTest, ABatchWithADateOutOfRangeWritesNothingAndNamesEachSuchDate)
{
    const Finished r = cli({"shift", "--backward", "2005:0:0", "0:0:0", dir.path()});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(copiesAreTheSamples());
    int named = 0;
    for (const Row& row : rows) {
        for (int d = 0; d < 3; ++d) {
            const QString name = QStringList{"DateTimeOriginal", "DateTimeDigitized", "DateTime"}[d];
            const QString line = copy(row) + ": " + name + ' ' + row.dates()[d];
            // Going back 2005 years turns 2006 into year 1, the first legal year, while 2005 would
            // become year 0. Comparing with this flag also checks that legal dates are not named.
            const bool illegal = row.dates()[d] != "-" && row.dates()[d].left(4).toInt() <= 2005;
            EXPECT_EQ(r.err.contains(line + '\n'), illegal) << qPrintable(line);
            named += illegal;
        }
    }
    EXPECT_GT(named, 0);
    // One line for each illegal date and a single further line, so no other message can slip in.
    EXPECT_EQ(r.err.count('\n'), named + 1) << qPrintable(r.err);
}

TEST_F(CHSChangeCommandTest, WhatCannotBeReadIsReportedAndTheRestIsStillSaved)
{
    const Row& sample = rows.front();
    QFile text(dir.path() + "/text.jpg");
    text.open(QIODevice::WriteOnly);
    text.write("not a photo");
    text.close();
    // The good photo comes first and the two bad paths after it. Status 1 is expected even though
    // one photo was saved.
    const Finished r = cli({"shift", "0:0:0", "0:0:1", copy(sample), dir.path() + "/text.jpg", dir.path() + "/missing.jpg"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("missing.jpg: No such file or folder.")) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("\u201Ctext.jpg\u201D could not be opened."))) << qPrintable(r.err);
    EXPECT_TRUE(testReadFile(copy(sample)).contains(shifted(sample.dates()[2], 0, 0, 0, 1).toLatin1()));
}

TEST_F(CHSChangeCommandTest, ArgumentsThatMakeNoChangeAreRefusedBeforeAnythingIsRead)
{
    // Status 2 is kept for bad arguments, apart from the 1 of a failed run. The amounts sit just
    // past their limits: years end at 9999 and days at 3652058. For set, the date must exist and
    // be written with all its zeros, so 2023:02:29, 24:00:00 and 2024:1:1 are refused.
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
        EXPECT_EQ(r.status, 2) << qPrintable(arguments.join(' '));
        EXPECT_FALSE(r.err.isEmpty());
    }
    EXPECT_TRUE(copiesAreTheSamples());
}
}
