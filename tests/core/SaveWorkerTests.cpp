// Saves of many photos: only the changed date bytes differ, a file that
// cannot be saved fails alone, and the worker reports back without waiting.

#include "SaveWorkerTest.h"

using namespace chronoscribe;

namespace {
// Runs both byte orders against both flush modes, four files in all, and compares each whole file
// before and after byte by byte, so a stray write anywhere in it would show.
TEST_F(SaveWorkerTest, OnlyTheBytesOfChangedDatesDiffer)
{
    for (const bool little : {true, false}) {
        for (const auto flush : {DateWriter::Flush::Now, DateWriter::Flush::ByCaller}) {
            const auto photo = item(QStringLiteral("p%1%2.jpg").arg(little).arg(int(flush)), little);
            const QByteArray before = testReadFile(photo->filePath());
            change(photo);
            EXPECT_TRUE(SaveWorker::doSave({photo}, flush).isEmpty());
            const QByteArray after = testReadFile(photo->filePath());
            // Counted from 0 in the 19 characters, the hour's second digit is at 12, the month's
            // second at 6 and the day's first at 8. The day's last digit is 1 in both 31 and 01,
            // so e + 9 must not be listed.
            const qsizetype o = testPositionOf(before, originalDate), e = testPositionOf(before, editedDate);
            // 15 -> 16 in the hour of one date, 07:31 -> 08:01 in the other.
            std::vector<qsizetype> expected = {o + 12, e + 6, e + 8};
            // Which of the two dates comes first in the file is not assumed, so the offsets are
            // put in ascending order before they are compared.
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(testDifferingBytes(before, after), expected);
            EXPECT_TRUE(isSaved(*photo));
        }
    }
}

// One way a photo's file can change between loading and saving. The fault runs on the path once
// the new dates are set, outcome says what the save must report, and fileAfter is asked after
// every save of the round.
struct FaultCase {
    const char* what;
    std::function<void(const QString& path)> fault;
    // The first three expect exactly one failure: with an empty reason, with
    // DateWriter::changedFileReason(), or with some text that is not pinned down. Saved expects no
    // failure at all.
    enum {
        EmptyReason,
        ChangedReason,
        SomeReason,
        Saved
    } outcome;
    std::function<bool(const QString& path)> fileAfter; // what the faulty file must be afterwards
};

TEST_F(SaveWorkerTest, AFileThatCannotBeSavedFailsAloneAndLosesNothing)
{
    // Must equal the bytes item() writes by default, since the faults and checks below build the
    // expected file from it.
    const QByteArray asMade = testDatedJPEG(originalDate, "", editedDate);
    const FaultCase cases[] = {
        {"deleted after loading", [](const QString& p) { QFile::remove(p); }, FaultCase::EmptyReason,
         [](const QString& p) { return !QFile::exists(p); }},
        {"grown by another program",
         [](const QString& p) {
             // The dates stay intact here and only the length grows, by four bytes. The QFile is
             // closed when the lambda returns, so the tail is on file before the save starts.
             QFile f(p);
             f.open(QIODevice::Append);
             f.write("tail");
         },
         FaultCase::ChangedReason, [&](const QString& p) { return testReadFile(p) == asMade + "tail"; }},
        {"its date changed by another program",
         [&](const QString& p) {
             QByteArray bytes = asMade;
             // The replacement is also 19 characters, so the file's size stays the same and only
             // the date's text can give the change away.
             bytes.replace(testPositionOf(bytes, originalDate), 19, "2011:11:11 11:11:11");
             testWriteFile(QFileInfo(p).path(), QFileInfo(p).fileName(), bytes);
         },
         FaultCase::ChangedReason, [](const QString& p) { return testReadFile(p).contains("2011:11:11 11:11:11"); }},
        {"changed elsewhere by another program",
         [&](const QString& p) {
             QByteArray bytes = asMade;
             // Flipping one bit always gives a different byte, and neither the size nor a date
             // changes. The save must go through and keep the other program's byte.
             bytes[bytes.size() - 3] = char(bytes[bytes.size() - 3] ^ 0x01);
             testWriteFile(QFileInfo(p).path(), QFileInfo(p).fileName(), bytes);
         },
         FaultCase::Saved, [&](const QString& p) { return testReadFile(p).right(3) != asMade.right(3); }},
        {"its folder replaced by a file",
         [](const QString& p) {
             // Turns the folder "sub" into a plain file, so the photo's path runs through
             // something that is no folder. The system reports that differently from a missing
             // file, hence a reason is expected here but not for the deleted photo.
             QDir(QFileInfo(p).path()).removeRecursively();
             testWriteFile(QFileInfo(QFileInfo(p).path()).path(), QFileInfo(QFileInfo(p).path()).fileName(), "x");
         },
         FaultCase::SomeReason, [](const QString& p) { return !QFile::exists(p); }},
        {"replaced by a folder",
         [](const QString& p) {
             QFile::remove(p);
             QDir().mkpath(p);
         },
         FaultCase::SomeReason, [](const QString& p) { return QFileInfo(p).isDir(); }},
    };
    int round = 0;
    for (const FaultCase& c : cases) {
        const QString folder = QStringLiteral("round%1").arg(round++);
        const auto first = item(folder + "/a.jpg");
        // The faulty photo goes between two good ones, to show that the save carries on after a
        // failure, and in a folder of its own, so that replacing that folder leaves a.jpg and
        // c.jpg alone.
        const auto faulty = item(folder + "/sub/b.jpg");
        const auto last = item(folder + "/c.jpg");
        for (const auto& i : {first, faulty, last})
            change(i);
        // Must come after loading and changing: the item then still holds what it read from the
        // earlier file.
        c.fault(faulty->filePath());
        // Both modes run on the same items. In the second pass the good photos are already saved
        // and must stay so, while the faulty one is tried again and must fail in the same way.
        for (const auto flush : {DateWriter::Flush::Now, DateWriter::Flush::ByCaller}) {
            const QList<SaveFailure> failures = SaveWorker::doSave({first, faulty, last}, flush);
            EXPECT_TRUE(isSaved(*first)) << c.what;
            EXPECT_TRUE(isSaved(*last)) << c.what;
            EXPECT_TRUE(c.fileAfter(faulty->filePath())) << c.what;
            if (c.outcome == FaultCase::Saved) {
                EXPECT_TRUE(failures.isEmpty()) << c.what;
                EXPECT_TRUE(isSaved(*faulty)) << c.what;
                // The photo is no longer edited after the first pass, so a second one would have
                // nothing left to save.
                break;
            }
            ASSERT_EQ(failures.size(), 1) << c.what;
            EXPECT_EQ(failures.front().item, faulty);
            const QString& reason = failures.front().reason;
            if (c.outcome == FaultCase::EmptyReason)
                EXPECT_TRUE(reason.isEmpty()) << c.what << ": " << qPrintable(reason);
            else if (c.outcome == FaultCase::ChangedReason)
                EXPECT_EQ(reason, DateWriter::changedFileReason()) << c.what;
            else
                EXPECT_FALSE(reason.isEmpty()) << c.what;
            // The failed photo keeps what it had, so a later save can still succeed.
            EXPECT_TRUE(faulty->isEdited()) << c.what;
            // The loaded dates must become neither the new ones nor the other program's 2011 date.
            EXPECT_EQ(faulty->imageFile()->originalDateTimeOriginalString(), originalDate) << c.what;
        }
    }
}

TEST_F(SaveWorkerTest, AReadOnlyFileFailsWithTheSystemsReason)
{
    // Root passes the permission check, so the save would succeed and the expected failure would
    // not come.
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root, which writes read-only files all the same";
    const auto photo = item("ro.jpg");
    const auto other = item("rw.jpg");
    change(photo);
    change(other);
    QFile::setPermissions(photo->filePath(), QFileDevice::ReadOwner);
    const QByteArray before = testReadFile(photo->filePath());
    const QList<SaveFailure> failures = SaveWorker::doSave({photo, other}, DateWriter::Flush::Now);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_FALSE(failures.front().reason.isEmpty());
    EXPECT_EQ(testReadFile(photo->filePath()), before);
    EXPECT_TRUE(isSaved(*other));
}

// Writing in place needs no new file in the folder, so a folder that takes no
// new files keeps nothing from being saved.
TEST_F(SaveWorkerTest, AFolderThatTakesNoNewFilesStillHasItsPhotosSaved)
{
    const auto a = item("locked/a.jpg");
    const auto b = item("locked/b.jpg");
    change(a);
    change(b);
    const QString folder = QFileInfo(a->filePath()).path();
    // Without the write bit nothing can be created, renamed or deleted in the folder, but its
    // files can still be opened and listed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QList<SaveFailure> failures = SaveWorker::doSave({a, b}, DateWriter::Flush::Now);
    // Given back before the checks, because the temporary folder cannot delete these files while
    // theirs is locked.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_TRUE(isSaved(*a));
    EXPECT_TRUE(isSaved(*b));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
}

TEST_F(SaveWorkerTest, ProgressComesBeforeEachFileOnlyWhenThereAreSeveral)
{
    const std::vector items = {item("a.jpg"), item("b.jpg"), item("c.jpg")};
    std::vector<std::pair<double, QString>> reports;
    // Called from inside doSave, so reading the file here shows its state at the moment of the
    // report.
    const auto record = [&](double percent, const QString& path) {
        // Reported before the file is written: it still holds its old date.
        EXPECT_TRUE(testReadFile(path).contains(editedDate));
        reports.emplace_back(percent, QFileInfo(path).fileName());
    };
    for (const auto& i : items)
        change(i);
    SaveWorker::doSave(items, DateWriter::Flush::Now, record);
    ASSERT_EQ(reports.size(), 3u);
    // The percentage already counts the file about to be written: 1 of 3 gives 33.33, and 100
    // arrives before the last file is written.
    EXPECT_NEAR(reports[0].first, 33.33, 0.01);
    EXPECT_NEAR(reports[1].first, 66.67, 0.01);
    EXPECT_DOUBLE_EQ(reports[2].first, 100.0);
    EXPECT_EQ(reports[2].second, "c.jpg");

    reports.clear();
    const auto one = item("one.jpg");
    change(one);
    SaveWorker::doSave({one}, DateWriter::Flush::Now, record);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SaveWorkerTest, TheWorkerThreadReportsBackWithoutWaiting)
{
    const std::vector items = {item("a.jpg"), item("gone.jpg")};
    for (const auto& i : items)
        change(i);
    QFile::remove(items[1]->filePath());
    SaveWorker worker;
    std::vector<double> progress;
    // Stays -1 until didSave arrives, which ends the wait below.
    int count = -1;
    QList<SaveFailure> failures;
    // Connected without a receiver object, the lambda runs in whichever thread emits the signal,
    // so the check inside proves that the signal is emitted on the application's thread.
    QObject::connect(&worker, &SaveWorker::savingProgress, [&](double percent, const QString&) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        progress.push_back(percent);
    });
    QObject::connect(&worker, &SaveWorker::didSave, [&](int n, const QList<SaveFailure>& f) {
        count = n;
        failures = f;
    });
    worker.start(items);
    QElapsedTimer waited;
    waited.start();
    // The reports need this thread's event loop, so it is run until didSave has come. After 30
    // seconds the loop gives up and the count check fails instead of the test hanging.
    while (count < 0 && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The count covers both files handed over, the failed one included.
    ASSERT_EQ(count, 2);
    EXPECT_EQ(progress, std::vector<double>({50.0, 100.0}));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.front().item, items[1]);
    EXPECT_TRUE(isSaved(*items[0]));
}

TEST_F(SaveWorkerTest, TheDatesAreNeverWrittenOutsideTheExifData)
{
    // DateTime's text claims to lie past the Exif segment, in the picture.
    TestTiffBuilder b;
    TestEntry outside = b.ascii(0x0132, editedDate);
    // Replaces the offset stored in the entry, so it no longer points at the date's text.
    outside.rawData = 4000;
    b.ifd0 = {outside};
    b.exif = {b.ascii(0x9003, originalDate)};
    const QByteArray jpeg = testJPEGWithSegments({{0xE1, testExifPayload(b.build())}});
    // The 8000 zero bytes make offset 4000 lie inside the file, so the entry has to be refused for
    // leaving the Exif segment and not for passing the end of the file.
    const QString path = testWriteFile(dir.path(), "outside.jpg", jpeg + QByteArray(8000, 0));
    const auto photo = ImageFile::fromPath(path);
    ASSERT_TRUE(photo);
    EXPECT_TRUE(photo->originalDateTimeString().isNull());
    const DateStrings strings = {"2001:01:01 00:00:00", "2001:01:01 00:00:00", "2001:01:01 00:00:00"};
    const auto spans = DateWriter::spansOfDates(*photo, strings);
    // Three dates are given but only DateTimeOriginal gets a span: DateTime is refused and the
    // photo has no DateTimeDigitized.
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans.front().offset, uint64_t(testPositionOf(testReadFile(path), originalDate)));
    // Texts that are no 19 ASCII characters are never written.
    EXPECT_TRUE(DateWriter::spansOfDates(*photo, {"2001:01:01 00:00", QString(), QString()}).empty());
    // The text is 19 characters long, so only the last one, which is not ASCII, can rule it out.
    const QString accented = QString::fromUtf8("2001:01:01 00:00:0\u00e9");
    EXPECT_TRUE(DateWriter::spansOfDates(*photo, {accented, QString(), QString()}).empty());
}

TEST_F(SaveWorkerTest, TheDatesAreNeverWrittenOverTheEntryRecords)
{
    // DateTime's text claims to lie where IFD0's own records are (offset 10,
    // just after the entry count), so writing it would break IFD0.
    TestTiffBuilder b;
    TestEntry overRecords = b.ascii(0x0132, editedDate);
    // A record takes 12 bytes, so 19 characters from offset 10 would cover the whole Make record
    // (10 to 21) and the first seven bytes of DateTime's own (22 to 28).
    overRecords.rawData = 10;
    b.ifd0 = {b.ascii(0x010F, "Make of the camera"), overRecords};
    b.exif = {b.ascii(0x9003, originalDate)};
    const QString path = testWriteFile(dir.path(), "over.jpg",
                                       testJPEGWithSegments({{0xE1, testExifPayload(b.build())}}));
    const auto photo = ImageFile::fromPath(path);
    ASSERT_TRUE(photo);
    const DateStrings strings = {"2001:01:01 00:00:00", "2001:01:01 00:00:00", "2001:01:01 00:00:00"};
    const auto spans = DateWriter::spansOfDates(*photo, strings);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans.front().offset, uint64_t(testPositionOf(testReadFile(path), originalDate)));
}

// Repeats one photo with reasons numbered from 1, so the texts show which entries were listed and
// where the list stops.
QList<SaveFailure> failuresOf(const std::shared_ptr<PhotoItem>& item, int count)
{
    QList<SaveFailure> failures;
    for (int i = 0; i < count; ++i)
        failures.push_back({item, QStringLiteral("reason %1").arg(i + 1)});
    return failures;
}

TEST_F(SaveWorkerTest, TheFailureAlertListsTenFilesAtMost)
{
    const auto photo = item("a.jpg");
    EXPECT_EQ(SaveFailureTexts::messageText(failuresOf(photo, 1)), "\u201Ca.jpg\u201D could not be saved.");
    // With a single failure the message already names the file, so the reason stands without it.
    EXPECT_EQ(SaveFailureTexts::informativeText(4, failuresOf(photo, 1)), "Files saved: 4\n\nreason 1");
    EXPECT_EQ(SaveFailureTexts::messageText(failuresOf(photo, 12)), "12 files could not be saved.");
    const QString twelve = SaveFailureTexts::informativeText(0, failuresOf(photo, 12));
    EXPECT_TRUE(twelve.startsWith("Files saved: 0\n\na.jpg: reason 1\na.jpg: reason 2\n"));
    EXPECT_TRUE(twelve.endsWith("\na.jpg: reason 10\n.........."));
    // Two newlines follow the count of saved files and one follows each of the ten reasons, 12 in
    // all. The row of dots stands for the remaining two files.
    EXPECT_EQ(twelve.count('\n'), 12);
    // Exactly ten still fit, so the dots must not appear.
    EXPECT_FALSE(SaveFailureTexts::informativeText(0, failuresOf(photo, 10)).contains(".........."));
}
}
