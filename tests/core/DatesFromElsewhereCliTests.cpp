// chronoscribe-cli set --from-name, --from-mtime, --from and spread on copies
// of the sample photos, with exiftool as the reader of what was written, each
// save undone byte for byte and a killed one rolled back.

#include "TestCli.h"
#include "TestDatedPhotos.h"
#include "TestExiftool.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {
using Finished = TestProcessText;

// Canon_40D: 2008:05:30 15:56:01 (original, digitized), 2008:07:31 10:38:11 (edited).
// Nikon_D70: 2008:03:15 09:52:01 (original), no digitized, 2008:07:31 10:03:44.
class DatesFromElsewhereCliTest : public ::testing::Test {
protected:
    // A new folder for each test, deleted with its content when the test ends, so copies and
    // journal never pass from one test to another.
    QTemporaryDir dir;

    // The tool in UTC (a Pixel's names and the modification times are read
    // in the computer's zone), with its journal in the test's folder; a
    // positive killAt kills it before that write of a photo, and failWrite
    // makes that write fail.
    Finished cli(const QStringList& arguments, int killAt = 0, int failWrite = 0) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Runs within a test share this journal, which is how a later undo or recover finds the
        // save of an earlier call. It also keeps the tests out of the user's own journal.
        environment.insert("XDG_STATE_HOME", dir.filePath("state"));
        environment.insert("TZ", "UTC");
        if (killAt > 0)
            environment.insert("CHS_KILL_PWRITE", QString::number(killAt));
        if (failWrite > 0)
            environment.insert("CHS_FAIL_PWRITE", QString::number(failWrite));
        // Only runs that are to be killed or to fail get this environment; the others run without
        // it.
        if (killAt > 0 || failWrite > 0)
            environment = testFailingDiskEnvironment(environment);
        TestProcessOptions options;
        options.environment = environment;
        return testRunCli(arguments, options);
    }

    // Copies a sample under a new name, since the names are what many tests read. The name may
    // contain a folder, which must exist already, and must not be taken: QFile::copy neither
    // creates folders nor overwrites files.
    QString sample(const char* name, const char* file = "Canon_40D.jpg") const
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(QFile::copy(QStringLiteral(CHS_CORPUS_DIR "/jpg/") + QString::fromLatin1(file), path));
        // The copy takes over the permissions of the sample, which may be read-only; the tool must
        // be able to write to it.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }

    // DateTimeOriginal, DateTimeDigitized and DateTime of the Exif data, tab-separated.
    static QString exifDates(const QString& path)
    {
        // With -T, ExifTool prints "-" for a date the photo lacks, so the columns keep their
        // places. It calls DateTimeDigitized CreateDate and DateTime ModifyDate.
        return testExiftoolOutput({"-T", "-EXIF:DateTimeOriginal", "-EXIF:CreateDate", "-EXIF:ModifyDate", path});
    }
};

// What exifDates gives for a photo whose three dates are the same.
QString all(const char* dateTime)
{
    const QString text = QString::fromLatin1(dateTime);
    return text + '\t' + text + '\t' + text;
}

// The table's names, a day alone keeping each date's time, a Pixel's UTC
// clock read in the photo's zone, and a name that gives no date named and left.
TEST_F(DatesFromElsewhereCliTest, PhonesExportedFilesGetTheirDatesFromTheirNames)
{
    // Building the table also makes the copies, as sample returns the path it wrote. The WA0003
    // name has no time, so its edited date keeps 10:38:11 while the other two keep 15:56:01.
    const std::map<QString, QString> expected = {
        {sample("IMG_20230714_150200.jpg"), all("2023:07:14 15:02:00")},
        {sample("PXL_20230714_150200123.jpg"), all("2023:07:14 15:02:00")},
        {sample("Screenshot_2023-07-14-15-02-00.jpg"), all("2023:07:14 15:02:00")},
        {sample("VID_20230714_150200.jpg"), all("2023:07:14 15:02:00")},
        {sample("IMG-20230714-WA0003.jpg"), "2023:07:14 15:56:01\t2023:07:14 15:56:01\t2023:07:14 10:38:11"},
        {sample("holiday.jpg"), "2008:05:30 15:56:01\t2008:05:30 15:56:01\t2008:07:31 10:38:11"},
    };
    QStringList paths;
    for (const auto& [path, dates] : expected)
        paths << path;
    const Finished r = cli(QStringList{"set", "--from-name", "-v"} + paths);
    // A photo without a date in its name is no error: the run still ends with 0.
    EXPECT_EQ(r.status, 0) << qPrintable(r.err);
    // The whole error output is compared, so a message about one of the five other photos would
    // fail here.
    EXPECT_EQ(r.err, dir.filePath("holiday.jpg") + ": no date in its name\n");
    EXPECT_TRUE(r.out.contains(dir.filePath("IMG-20230714-WA0003.jpg") + ": the name gives the day alone"))
        << qPrintable(r.out);
    EXPECT_TRUE(
        r.out.contains(dir.filePath("PXL_20230714_150200123.jpg") + ": the name's clock is UTC: read at +00:00"))
        << qPrintable(r.out);
    // The photo whose name gives no date is named, left, and counted as such.
    EXPECT_TRUE(r.out.endsWith("set 5 photos (15 dates); 1 photo had nothing to move\n")) << qPrintable(r.out);
    for (const auto& [path, dates] : expected)
        EXPECT_EQ(exifDates(path), dates) << qPrintable(path);
}

// In the test before, the photo has no offset and the zone is the computer's, UTC. Here the
// photo's offset must win: 22:02 UTC is 07:02 on the next day at +09:00.
TEST_F(DatesFromElsewhereCliTest, APixelsUtcNameIsReadInThePhotosOwnOffset)
{
    const QString path = sample("PXL_20230714_220200000.jpg");
    // Gives the copy the offset to be found. Without -overwrite_original ExifTool would leave a
    // second file beside it.
    testExiftoolOutput({"-q", "-overwrite_original", "-OffsetTimeOriginal=+09:00", path});
    const Finished r = cli({"set", "--from-name", "-q", path});
    EXPECT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_EQ(exifDates(path), all("2023:07:15 07:02:00"));
}

// Each photo is saved as a set of its own date-time saves it: the dates it
// lacks are added, and their twins move with the others.
TEST_F(DatesFromElsewhereCliTest, APhotoIsWrittenAsASetOfItsDateWritesIt)
{
    // Both copies need the same file name to be comparable, so they lie in two folders.
    ASSERT_TRUE(QDir(dir.path()).mkpath("named") && QDir(dir.path()).mkpath("set"));
    // The Nikon photo has no digitized date, so the first round must add one on its own and the
    // second together with changes to the others.
    for (const char* targets : {"digitized", "original,digitized,edited"}) {
        SCOPED_TRACE(targets);
        const QString named = sample("named/IMG_20230714_150200.jpg", "Nikon_D70.jpg");
        const QString set = sample("set/IMG_20230714_150200.jpg", "Nikon_D70.jpg");
        const Finished fromName = cli({"set", "--from-name", "--targets", targets, named});
        EXPECT_EQ(fromName.status, 0) << qPrintable(fromName.err);
        const Finished plain = cli({"set", "--targets", targets, "2023:07:14 15:02:00", set});
        EXPECT_EQ(fromName.out, plain.out);
        // The strongest check: the two ways of giving the date must produce identical files, not
        // only equal dates.
        EXPECT_EQ(testReadFile(named), testReadFile(set));
        // Two files could be equal and both wrong, so the result is also read with ExifTool: the
        // added Exif date, and its XMP twin with the same clock time and an offset of -04:00.
        EXPECT_EQ(testExiftoolOutput({"-T", "-EXIF:CreateDate", "-XMP-xmp:CreateDate", named}),
                  "2023:07:14 15:02:00\t2023:07:14 15:02:00-04:00");
        // The next round copies to the same paths, which fails while the files exist.
        QFile::remove(named);
        QFile::remove(set);
    }
}

TEST_F(DatesFromElsewhereCliTest, AUsersPatternReadsItsNamesAndABadOneIsRefused)
{
    // A day-first name with spaces and a time without seconds, which read as 0.
    const QString path = sample("trip 14.07.2023 at 1502.jpg");
    const QString other = sample("trip notes.jpg");
    const Finished r = cli({"set", "--from-name", "--pattern", "trip %d.%m.%Y at %H%M", "-q", path, other});
    EXPECT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_EQ(exifDates(path), all("2023:07:14 15:02:00"));
    // A name that does not fit the pattern is handled like one without a date. The message appears
    // in spite of -q.
    EXPECT_EQ(r.err, other + ": no date in its name\n");

    // The first pattern gives a time but no day, the second has a field that is not known. Both
    // must be refused before the photo is touched, even though its name would fit neither.
    for (const char* bad : {"trip %H%M", "trip %Y%m%d %Q"}) {
        const QByteArray before = testReadFile(path);
        const Finished refused = cli({"set", "--from-name", "--pattern", bad, path});
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_TRUE(refused.err.contains("is no pattern of a name")) << qPrintable(refused.err);
        EXPECT_EQ(testReadFile(path), before);
    }
}

TEST_F(DatesFromElsewhereCliTest, ThePhotosGetTheirModificationTimes)
{
    const QString path = sample("a.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The file has to be open for this. The time is given in UTC to match the zone the tool runs
    // in; otherwise the hour read back would depend on the computer.
    ASSERT_TRUE(
        file.setFileTime(QDateTime(QDate(2019, 4, 2), QTime(8, 30, 15), Qt::UTC), QFileDevice::FileModificationTime));
    file.close();
    // The edited date is not among the targets and so must keep its 2008 value.
    const Finished r = cli({"set", "--from-mtime", "--targets", "original,digitized", "-q", path});
    EXPECT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_EQ(exifDates(path), "2019:04:02 08:30:15\t2019:04:02 08:30:15\t2008:07:31 10:38:11");
}

// Each photo's own date goes to its others, those it lacks among them; a
// photo lacking the date to copy is named and left.
TEST_F(DatesFromElsewhereCliTest, OneDateOfEachPhotoIsCopiedToItsOthers)
{
    // The dates expected of the two photos after copying from one of theirs, and whether the Nikon
    // photo is reported as lacking that date.
    struct Case {
        const char* from;
        const char* canon;
        const char* nikon;
        bool nikonNamed;
    };
    // From edited, the Nikon photo gains the digitized date it lacks. From digitized it has
    // nothing to copy, so its line stays as it was, with "-" in the middle.
    for (const Case& c : {Case{"edited", "2008:07:31 10:38:11\t2008:07:31 10:38:11\t2008:07:31 10:38:11",
                               "2008:07:31 10:03:44\t2008:07:31 10:03:44\t2008:07:31 10:03:44", false},
                          Case{"digitized", "2008:05:30 15:56:01\t2008:05:30 15:56:01\t2008:05:30 15:56:01",
                               "2008:03:15 09:52:01\t-\t2008:07:31 10:03:44", true}}) {
        SCOPED_TRACE(c.from);
        // The source date is part of the name because both rounds use the same folder.
        const QString canon = sample((std::string("canon-") + c.from + ".jpg").c_str());
        const QString nikon = sample((std::string("nikon-") + c.from + ".jpg").c_str(), "Nikon_D70.jpg");
        const Finished r = cli({"set", "--from", c.from, "-q", canon, nikon});
        EXPECT_EQ(r.status, 0) << qPrintable(r.err);
        EXPECT_EQ(exifDates(canon), c.canon);
        EXPECT_EQ(exifDates(nikon), c.nikon);
        EXPECT_EQ(r.err, c.nikonNamed ? nikon + ": no date to copy\n" : QString());
    }
    // A word that names none of the three dates is a wrong argument, with status 2, unlike a photo
    // that merely lacks the date.
    const Finished refused = cli({"set", "--from", "taken", sample("x.jpg")});
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.err.contains("--from needs original, digitized or edited")) << qPrintable(refused.err);
}

// Natural order of the names by default, the order of the paths with --order given.
TEST_F(DatesFromElsewhereCliTest, AStackOfScansIsSpreadInNameOrGivenOrder)
{
    // Passed in the order 10, 2, 1, which is neither the natural order nor the plain text order,
    // where "scan_10" comes before "scan_2".
    const QString ten = sample("scan_10.jpg"), two = sample("scan_2.jpg"), one = sample("scan_1.jpg");
    // The first and last photo get the two ends, so three photos have two gaps: 3 s / 2 = 1.5 s.
    const Finished byName = cli({"spread", "-q", "1962:06:01 12:00:00", "1962:06:01 12:00:03", ten, two, one});
    EXPECT_EQ(byName.status, 0) << qPrintable(byName.err);
    EXPECT_EQ(exifDates(one), all("1962:06:01 12:00:00"));
    EXPECT_EQ(exifDates(two), all("1962:06:01 12:00:02")); // 1.5 s, the half second up
    EXPECT_EQ(exifDates(ten), all("1962:06:01 12:00:03"));

    // The same files again, now in reverse: 10 s / 2 gives steps of 5 s, and scan_10 comes first.
    // The dates of the first spread are overwritten.
    const Finished given = cli(
        {"spread", "--order", "given", "1962:06:01 12:00:00", "1962:06:01 12:00:10", ten, two, one});
    EXPECT_EQ(given.status, 0) << qPrintable(given.err);
    EXPECT_TRUE(given.out.endsWith("set 3 photos (9 dates)\n")) << qPrintable(given.out);
    EXPECT_EQ(exifDates(ten), all("1962:06:01 12:00:00"));
    EXPECT_EQ(exifDates(two), all("1962:06:01 12:00:05"));
    EXPECT_EQ(exifDates(one), all("1962:06:01 12:00:10"));
}

TEST_F(DatesFromElsewhereCliTest, BadArgumentsWriteNothing)
{
    const QString path = sample("IMG_20230714_150200.jpg");
    const QByteArray before = testReadFile(path);
    // In turn: an end before the start, a day that does not exist, an unknown order, two sources
    // at once, a pattern without --from-name, and no photo. These are errors of the command
    // itself, so the status is 2.
    for (const QStringList& arguments :
         {QStringList{"spread", "2001:01:02 00:00:00", "2001:01:01 00:00:00", path},
          QStringList{"spread", "2001:02:30 00:00:00", "2001:03:01 00:00:00", path},
          QStringList{"spread", "--order", "size", "2001:01:01 00:00:00", "2001:01:02 00:00:00", path},
          QStringList{"set", "--from-name", "--from-mtime", path}, QStringList{"set", "--pattern", "%Y%m%d", path},
          QStringList{"set", "--from-name"}}) {
        const Finished r = cli(arguments);
        EXPECT_EQ(r.status, 2) << qPrintable(arguments.join(' ')) << qPrintable(r.err);
    }
    // A dry run shows the date it would set and succeeds, unlike the refused commands.
    const Finished dry = cli({"set", "--from-name", "--dry-run", "-v", path});
    EXPECT_EQ(dry.status, 0) << qPrintable(dry.err);
    EXPECT_TRUE(dry.out.contains("2023:07:14 15:02:00")) << qPrintable(dry.out);
    // Compared once at the end, which covers the refused commands and the dry run together.
    EXPECT_EQ(testReadFile(path), before);
}

// Every way of dating from elsewhere is one save that undo puts back byte for byte.
TEST_F(DatesFromElsewhereCliTest, EverySaveIsUndoneByteForByte)
{
    // The three names used below contain a date of eight digits in a row, so the wildcard pattern
    // matches them too.
    const std::vector<QStringList> commands = {
        {"set", "--from-name"},      {"set", "--from-name", "--pattern", "*%Y%m%d*"},          {"set", "--from-mtime"},
        {"set", "--from", "edited"}, {"spread", "2001:01:01 00:00:00", "2001:12:31 23:59:59"},
    };
    for (size_t i = 0; i < commands.size(); ++i) {
        SCOPED_TRACE(commands[i].join(' ').toStdString());
        QStringList paths;
        QList<QByteArray> before;
        for (const char* name : {"IMG_20230714_150200.jpg", "VID_20190101_000001.jpg", "IMG-20230714-WA0003.jpg"}) {
            ASSERT_TRUE(QDir(dir.path()).mkpath(QString::number(i)));
            // A folder per command, so that each command starts from fresh copies and not from
            // what the last one left.
            paths << sample(qPrintable(QStringLiteral("%1/%2").arg(i).arg(QString::fromLatin1(name))));
            before << testReadFile(paths.back());
        }
        const Finished saved = cli(commands[i] + QStringList{"-q"} + paths);
        ASSERT_EQ(saved.status, 0) << qPrintable(saved.err);
        // Each photo must really have changed, or finding the old bytes after undo would prove
        // nothing.
        for (const QString& path : paths)
            EXPECT_NE(testReadFile(path), before[paths.indexOf(path)]) << qPrintable(path);
        // Without arguments undo takes back the latest save, here the one just made, for its three
        // photos at once.
        const Finished undone = cli({"undo"});
        EXPECT_EQ(undone.status, 0) << qPrintable(undone.err);
        for (const QString& path : paths)
            EXPECT_EQ(testReadFile(path), before[paths.indexOf(path)]) << qPrintable(path);
    }
}

// A spread killed part-way is refused until recovered, and rolled back whole.
TEST_F(DatesFromElsewhereCliTest, AKilledSpreadIsRolledBackWhole)
{
    QStringList paths;
    QList<QByteArray> before;
    // Enough photos that a kill at the 25th write falls between the first and the last of them.
    for (int i = 0; i < 20; ++i) {
        paths << sample(qPrintable(QStringLiteral("scan_%1.jpg").arg(i)));
        before << testReadFile(paths.back());
    }
    const QStringList spread = QStringList{"spread", "1962:06:01 12:00:00", "1962:08:31 12:00:00"} + paths;
    // A killed run has no exit code of its own; -2 is what the test's runner must report for it.
    EXPECT_EQ(cli(spread, 25).status, -2);
    int changed = 0;
    for (qsizetype i = 0; i < paths.size(); ++i)
        changed += testReadFile(paths[i]) != before[i];
    // Some photos must be new and some old, which shows that the kill came in the middle. Without
    // that the roll-back would have nothing to prove.
    EXPECT_GT(changed, 0);
    EXPECT_LT(changed, paths.size());
    // The same command again is turned away with a status of its own, 3, because the journal still
    // holds the unfinished save.
    EXPECT_EQ(cli(spread).status, 3);
    const Finished rolledBack = cli({"recover", "--roll-back"});
    EXPECT_EQ(rolledBack.status, 0) << qPrintable(rolledBack.err);
    for (qsizetype i = 0; i < paths.size(); ++i)
        EXPECT_EQ(testReadFile(paths[i]), before[i]) << qPrintable(paths[i]);
}

// A write that fails part-way leaves its photo as it was and the others
// as a clean spread writes them; undo puts those back.
TEST_F(DatesFromElsewhereCliTest, AFailedWriteLeavesItsPhotoAndUndoPutsBackTheOthers)
{
    QStringList failing, clean;
    QList<QByteArray> before;
    // Two sets with the same names in the same order, so the photo at an index gets the same date
    // in both and the clean copy shows what a good write looks like.
    for (const char* folder : {"failing", "clean"}) {
        ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
        for (int i = 1; i <= 6; ++i)
            (QString(folder) == "clean" ? clean : failing)
                << sample(qPrintable(QStringLiteral("%1/scan_%2.jpg").arg(folder).arg(i)));
    }
    for (const QString& path : failing)
        before << testReadFile(path);
    const QStringList spread = {"spread", "1962:06:01 12:00:00", "1962:08:31 12:00:00"};
    // Must run before the failing spread: undo takes back the latest save, and that has to be the
    // failing one.
    ASSERT_EQ(cli(spread + clean).status, 0);
    // Only the fifth write fails; the tool is not killed and goes on with the remaining photos.
    const Finished failed = cli(spread + failing, 0, 5);
    EXPECT_EQ(failed.status, 1);
    int left = 0;
    for (qsizetype i = 0; i < failing.size(); ++i) {
        const QByteArray now = testReadFile(failing[i]);
        // A photo is either untouched or completely written; a mixture of old and new bytes
        // matches neither.
        EXPECT_TRUE(now == before[i] || now == testReadFile(clean[i])) << qPrintable(failing[i]);
        if (now == before[i]) {
            ++left;
            // The photo left behind must be named, or the user would not know which one still has
            // its old dates.
            EXPECT_TRUE(failed.err.contains(failing[i])) << qPrintable(failed.err);
        }
    }
    // One failed write costs exactly one photo.
    EXPECT_EQ(left, 1);
    const Finished undone = cli({"undo"});
    EXPECT_EQ(undone.status, 0) << qPrintable(undone.err);
    // This includes the photo whose write failed: undo must cope with one that already has its old
    // bytes.
    for (qsizetype i = 0; i < failing.size(); ++i)
        EXPECT_EQ(testReadFile(failing[i]), before[i]) << qPrintable(failing[i]);
}
} // namespace
