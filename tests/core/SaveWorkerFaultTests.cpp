// Saves of many photos on a disk that fails: a write or a flush that fails
// puts the photos back or says what may hold new dates.

#include "SaveWorkerTest.h"

using namespace chronoscribe;

namespace {
// A disk that fails where a test says: the nth pwrite (from 1) fails with
// EIO, or writes only its first five bytes and leaves the rest to the next
// call; a flush fails with EIO, every one or the syncfs of one filesystem.
// The filesystems synced are noted. The system's calls come back at the end.
class FailingDisk {
public:
    FailingDisk() { DiskCalls::current() = {&pwrite, &fdatasync, &syncfs, ::renameat2}; }
    ~FailingDisk()
    {
        DiskCalls::current() = DiskCalls::system();
        failingWrites.clear();
        shortWrite = 0;
        writes = 0;
        failFlush = false;
        failingDevice = 0;
        syncedDevices.clear();
    }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    static inline std::vector<int> failingWrites;
    static inline int shortWrite = 0;
    static inline int writes = 0;
    static inline bool failFlush = false;
    static inline dev_t failingDevice = 0;
    static inline std::vector<dev_t> syncedDevices;

private:
    static ssize_t pwrite(int fd, const void* bytes, size_t length, off_t offset)
    {
        ++writes;
        if (std::find(failingWrites.begin(), failingWrites.end(), writes) != failingWrites.end()) {
            errno = EIO;
            return -1;
        }
        return DiskCalls::system().pwrite(fd, bytes, writes == shortWrite ? std::min<size_t>(length, 5) : length,
                                          offset);
    }
    static int fdatasync(int fd)
    {
        if (failFlush) {
            errno = EIO;
            return -1;
        }
        return DiskCalls::system().fdatasync(fd);
    }
    static int syncfs(int fd)
    {
        struct stat st {};
        if (::fstat(fd, &st) == 0)
            syncedDevices.push_back(st.st_dev);
        if (failFlush || (failingDevice != 0 && st.st_dev == failingDevice)) {
            errno = EIO;
            return -1;
        }
        return DiskCalls::system().syncfs(fd);
    }
};

// A save writes the photo, then its sidecars: a sidecar whose write fails
// puts back what reached it and every span of the photo, so neither file
// keeps the new dates without the other.
TEST_F(SaveWorkerTest, ASidecarWriteThatFailsPutsThePhotoBackToo)
{
    const QString fixtures = QStringLiteral(CHS_FIXTURES_DIR "/twins");
    const QString path = dir.path() + "/trip.jpg";
    ASSERT_TRUE(QFile::copy(fixtures + "/attributes.jpg", path));
    ASSERT_TRUE(QFile::copy(fixtures + "/sidecar_attributes.xmp", dir.path() + "/trip.xmp"));
    for (const QString& file : {path, dir.path() + "/trip.xmp"})
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray photoBefore = testReadFile(path);
    const QByteArray sidecarBefore = testReadFile(dir.path() + "/trip.xmp");
    for (const int intoSidecar : {1, 2}) {
        SCOPED_TRACE(intoSidecar);
        const auto photo = PhotoItem::fromPath(path);
        ASSERT_TRUE(photo);
        const DateStrings dates = {"2008:05:30 16:56:01", "2008:05:30 16:56:01", "2008:06:01 11:00:00"};
        const auto files = DateWriter::filesOfDates(*photo->imageFile(), dates);
        ASSERT_EQ(files.size(), 2u);
        ASSERT_EQ(files[1].spans.size(), 2u);
        photo->setDateStrings(dates);
        QList<SaveFailure> failures;
        {
            FailingDisk disk;
            FailingDisk::failingWrites = {int(files[0].spans.size()) + intoSidecar};
            failures = SaveWorker::doSave({photo}, DateWriter::Flush::Now);
        }
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures.front().reason.contains("trip.xmp")) << qPrintable(failures.front().reason);
        EXPECT_EQ(testReadFile(path), photoBefore);
        EXPECT_EQ(testReadFile(dir.path() + "/trip.xmp"), sidecarBefore);
    }
}

struct WriteFaultCase {
    const char* what;
    std::vector<int> failingWrites;
    int shortWrite;
    const char* mayBeNew; // the dates the reason names, or nullptr when all were put back
};

// The three dates are written in table order, one pwrite each unless one is
// cut short; the put-back writes follow.
TEST_F(SaveWorkerTest, AFailedWritePutsThePhotoBackOrSaysWhatMayBeNew)
{
    const WriteFaultCase cases[] = {
        {"the second date", {2}, 0, nullptr},
        {"the first date", {1}, 0, nullptr},
        {"the second date, after part of it", {3}, 2, nullptr},
        {"the second date and putting back the first", {2, 3}, 0, "DateTimeOriginal"},
        {"the third date and putting back both", {3, 4, 5}, 0, "DateTimeOriginal, DateTimeDigitized"},
    };
    int round = 0;
    for (const WriteFaultCase& c : cases) {
        for (const auto flush : {DateWriter::Flush::Now, DateWriter::Flush::ByCaller}) {
            SCOPED_TRACE(c.what);
            const QString path = testWriteFile(dir.path(), QStringLiteral("f%1.jpg").arg(round++),
                                               testDatedJPEG(originalDate, "2008:05:30 15:56:02", editedDate));
            const auto photo = PhotoItem::fromPath(path);
            ASSERT_TRUE(photo);
            const QByteArray before = testReadFile(path);
            photo->setDateStrings({"2001:01:01 00:00:00", "2002:02:02 00:00:00", "2003:03:03 00:00:00"});
            QList<SaveFailure> failures;
            {
                FailingDisk disk;
                FailingDisk::failingWrites = c.failingWrites;
                FailingDisk::shortWrite = c.shortWrite;
                failures = SaveWorker::doSave({photo}, flush);
            }
            ASSERT_EQ(failures.size(), 1);
            EXPECT_FALSE(failures.front().unconfirmed);
            const QString& reason = failures.front().reason;
            EXPECT_TRUE(reason.startsWith(QString::fromLocal8Bit(std::strerror(EIO)))) << qPrintable(reason);
            EXPECT_TRUE(photo->isEdited());
            EXPECT_EQ(photo->imageFile()->originalDateTimeOriginalString(), originalDate);
            // A photo put back whole leaves its save finished; one that may
            // hold new dates leaves it to be rolled back.
            if (c.mayBeNew) {
                EXPECT_TRUE(reason.contains(c.mayBeNew)) << qPrintable(reason);
                EXPECT_NE(testReadFile(path), before);
                EXPECT_EQ(resolveUnfinished(JournalPlan::Goal::RollBack), 1u);
            } else {
                EXPECT_FALSE(reason.contains("DateTime")) << qPrintable(reason);
                EXPECT_EQ(resolveUnfinished(JournalPlan::Goal::RollBack), 0u);
            }
            EXPECT_EQ(testReadFile(path), before);
        }
    }
}

TEST_F(SaveWorkerTest, AnEIOOnTheSecondDateLeavesTheOnePhotoWindowsPhotoAsItWas)
{
    const QString path = testWriteFile(dir.path(), "one.jpg", testDatedJPEG(originalDate, "", editedDate));
    const auto photo = ImageFile::fromPath(path);
    ASSERT_TRUE(photo);
    const QByteArray before = testReadFile(path);
    FailingDisk disk;
    FailingDisk::failingWrites = {2};
    QString reason;
    EXPECT_EQ(SaveWorker::saveFile(
                  SavePlan::ofPhoto(photo, {"2001:01:01 00:00:00", QString(), "2003:03:03 00:00:00"}, {}, {}), &reason),
              SaveWorker::Result::Failed);
    EXPECT_EQ(testReadFile(path), before);
    EXPECT_EQ(photo->originalDateTimeString(), editedDate);
}

// A container's spans are not all 19 bytes: a PNG's CRC (4) comes last, a
// movie's time fields are 4 or 8 and its text dates longer. A write that
// fails at any of them puts back every span written before, at its width.
TEST_F(SaveWorkerTest, AFailedWriteInAContainerPutsEverySpanBack)
{
    const struct {
        const char* fixture;
        int failingWrite;
    } cases[] = {
        {"a.png", 4}, {"a.png", 2}, {"a.heic", 3}, {"a.cr3", 2}, {"a.mov", 5}, {"a.mov", 8}, {"a.mp4", 6},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture + std::to_string(c.failingWrite));
        const QString path = dir.filePath(QString::number(round++) + QLatin1String(c.fixture));
        ASSERT_TRUE(QFile::copy(testContainerFixture(c.fixture), path));
        const auto photo = ImageFile::fromPath(path);
        ASSERT_TRUE(photo);
        const QByteArray before = testReadFile(path);
        FailingDisk disk;
        FailingDisk::failingWrites = {c.failingWrite};
        QString reason;
        EXPECT_EQ(
            SaveWorker::saveFile(
                SavePlan::ofPhoto(photo, {"2021:07:04 10:30:05", "2021:07:04 10:30:06", "2022:01:02 04:04:05"}, {}, {}),
                &reason),
            SaveWorker::Result::Failed);
        EXPECT_TRUE(reason.startsWith(QString::fromLocal8Bit(std::strerror(EIO)))) << qPrintable(reason);
        EXPECT_EQ(testReadFile(path), before);
    }
}

// The new dates are in the file whatever the flush said: the photos are read
// again and saved, and the failure says only that the disk did not confirm.
TEST_F(SaveWorkerTest, AFailedFlushIsReportedAsWrittenButNotConfirmed)
{
    for (const auto flush : {DateWriter::Flush::Now, DateWriter::Flush::ByCaller}) {
        const auto a = item(QStringLiteral("a%1.jpg").arg(int(flush)));
        const auto b = item(QStringLiteral("b%1.jpg").arg(int(flush)));
        change(a);
        change(b);
        QList<SaveFailure> failures;
        {
            FailingDisk disk;
            FailingDisk::failFlush = true;
            failures = SaveWorker::doSave({a, b}, flush);
        }
        ASSERT_EQ(failures.size(), 2);
        for (const SaveFailure& failure : failures) {
            EXPECT_TRUE(failure.unconfirmed);
            EXPECT_EQ(failure.reason, QString::fromLocal8Bit(std::strerror(EIO)));
            EXPECT_TRUE(isSaved(*failure.item));
        }
        EXPECT_EQ(SaveFailureTexts::notSavedCount(failures), 0);
        EXPECT_EQ(SaveFailureTexts::messageText(failures),
                  "The new dates were written but could not be confirmed on disk.");
        const QString listed = SaveFailureTexts::informativeText(2, failures);
        EXPECT_TRUE(listed.startsWith("Files saved: 2\n")) << qPrintable(listed);
        EXPECT_TRUE(listed.contains(QFileInfo(a->filePath()).fileName() + ": ")) << qPrintable(listed);
        EXPECT_TRUE(listed.contains(QFileInfo(b->filePath()).fileName() + ": ")) << qPrintable(listed);
        // The disk may not hold them after a crash, so the save stays
        // unfinished and nothing more is written while it cannot be sure.
        a->setDateTimeOriginalString("2008:05:30 17:56:01");
        {
            FailingDisk disk;
            FailingDisk::failFlush = true;
            const QList<SaveFailure> refused = SaveWorker::doSave({a}, flush);
            ASSERT_EQ(refused.size(), 1);
            EXPECT_TRUE(refused.front().reason.contains("chronoscribe-cli recover"))
                << qPrintable(refused.front().reason);
        }
        // Once the photos flush, their own bytes show the save whole: its
        // record is finished and the later change saves, without being taken
        // for another program's.
        EXPECT_TRUE(SaveWorker::doSave({a}, flush).isEmpty());
        EXPECT_TRUE(SaveJournal::standard().interrupted().empty());
    }
    // Beside a file that was not saved, the unconfirmed ones are listed apart.
    const auto photo = item("c.jpg");
    QList<SaveFailure> mixed = {{photo, "gone"}, {photo, "EIO", true}};
    EXPECT_EQ(SaveFailureTexts::messageText(mixed), "\u201Cc.jpg\u201D could not be saved.");
    EXPECT_EQ(SaveFailureTexts::informativeText(1, mixed),
              "Files saved: 1\n\nc.jpg: gone\n\nThe new dates were written but could not be confirmed on disk:\n"
              "c.jpg: EIO");
}

dev_t deviceOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : 0;
}

// Flushed together, photos on two filesystems (the test folder's and the
// memory of /dev/shm) get one syncfs each, and a failed one leaves exactly
// the photos of its filesystem unconfirmed, read again and saved; the others
// are saved and confirmed.
TEST_F(SaveWorkerTest, AFlushTogetherSyncsEachFilesystemOnceAndAFailureNamesOnlyItsPhotos)
{
    QTemporaryDir shm(QStringLiteral("/dev/shm/chs-save-XXXXXX"));
    if (!shm.isValid())
        GTEST_SKIP() << "no /dev/shm";
    const dev_t disk = deviceOf(dir.path());
    const dev_t memory = deviceOf(shm.path());
    ASSERT_NE(disk, memory) << "the test folder lies in /dev/shm";
    int round = 0;
    for (const dev_t failing : {dev_t(0), disk, memory}) {
        SCOPED_TRACE(failing == 0 ? "nothing fails" : failing == disk ? "the disk fails" : "the memory fails");
        SaveWorker::ItemList items;
        for (int i = 0; i < 3; ++i)
            items.push_back(item(QStringLiteral("r%1/d%2.jpg").arg(round).arg(i)));
        for (int i = 0; i < 2; ++i) {
            const QString name = QStringLiteral("r%1m%2.jpg").arg(round).arg(i);
            testWriteFile(shm.path(), name, testDatedJPEG(originalDate, "", editedDate));
            items.push_back(PhotoItem::fromPath(shm.path() + '/' + name));
            ASSERT_TRUE(items.back());
        }
        ++round;
        for (const auto& photo : items)
            change(photo);
        QList<SaveFailure> failures;
        std::vector<dev_t> synced;
        {
            FailingDisk disk;
            FailingDisk::failingDevice = failing;
            failures = SaveWorker::doSave(items, DateWriter::Flush::ByCaller);
            synced = FailingDisk::syncedDevices;
        }
        std::sort(synced.begin(), synced.end());
        EXPECT_EQ(synced, (std::vector<dev_t>{std::min(disk, memory), std::max(disk, memory)}));
        QStringList unconfirmed;
        for (const SaveFailure& failure : failures) {
            EXPECT_TRUE(failure.unconfirmed) << qPrintable(failure.item->filePath());
            EXPECT_EQ(failure.reason, QString::fromLocal8Bit(std::strerror(EIO)));
            unconfirmed << failure.item->filePath();
        }
        QStringList expected;
        for (const auto& photo : items) {
            EXPECT_TRUE(isSaved(*photo)) << qPrintable(photo->filePath());
            if (deviceOf(photo->filePath()) == failing)
                expected << photo->filePath();
        }
        EXPECT_EQ(unconfirmed, expected);
        // A save the disk did not confirm stays unfinished until resolved.
        EXPECT_EQ(resolveUnfinished(JournalPlan::Goal::Complete), failing == 0 ? 0u : 1u);
    }
}

TEST_F(SaveWorkerTest, OneFileUnderSeveralNamesIsSavedOnce)
{
    // The same path twice, a hard link and a symbolic link.
    const auto namesOf = [&](const QString& folder) {
        const auto first = item(folder + "/photo.jpg");
        const QString hard = dir.path() + '/' + folder + "/hard.jpg", soft = dir.path() + '/' + folder + "/soft.jpg";
        EXPECT_EQ(::link(QFile::encodeName(first->filePath()).constData(), QFile::encodeName(hard).constData()), 0);
        EXPECT_TRUE(QFile::link(first->filePath(), soft));
        return std::vector{first, PhotoItem::fromPath(first->filePath()), PhotoItem::fromPath(hard),
                           PhotoItem::fromPath(soft)};
    };
    for (const auto flush : {DateWriter::Flush::Now, DateWriter::Flush::ByCaller}) {
        const auto names = namesOf(QStringLiteral("f%1").arg(int(flush)));
        // One name changes a date the others leave: the file takes both changes.
        for (const auto& name : names)
            name->setDateTimeOriginalString("2008:05:30 16:56:01");
        names[2]->setDateTimeString("2008:08:01 10:38:11");
        EXPECT_TRUE(SaveWorker::doSave(names, flush).isEmpty());
        for (const auto& name : names)
            EXPECT_TRUE(isSaved(*name)) << qPrintable(name->filePath());
    }
    // Two names that give one date two values: the first is saved, the other told.
    const auto names = namesOf("conflict");
    names[0]->setDateTimeOriginalString("2008:05:30 16:56:01");
    names[3]->setDateTimeOriginalString("2008:05:30 19:56:01");
    const QList<SaveFailure> failures = SaveWorker::doSave(names, DateWriter::Flush::Now);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.front().item, names[3]);
    EXPECT_TRUE(failures.front().reason.contains("photo.jpg")) << qPrintable(failures.front().reason);
    for (const auto& name : names)
        EXPECT_EQ(name->imageFile()->originalDateTimeOriginalString(), "2008:05:30 16:56:01");
    EXPECT_EQ(names[3]->dateTimeOriginalString(), "2008:05:30 19:56:01");
    EXPECT_FALSE(names[1]->isEdited());
}
}

namespace {
// Points the journal at a folder for the life of the object.
class StateFolder {
public:
    explicit StateFolder(const QString& folder) : m_old(qgetenv("XDG_STATE_HOME"))
    {
        qputenv("XDG_STATE_HOME", QFile::encodeName(folder));
    }
    ~StateFolder() { qputenv("XDG_STATE_HOME", m_old); }

private:
    QByteArray m_old;
};
}

// A journal that cannot be written stops every save before it writes, and
// the reason names the journal; the photos stay edited.
TEST_F(SaveWorkerTest, NothingIsWrittenWhenTheJournalCannotBe)
{
    const QString blocked = dir.path() + "/not-a-folder";
    testWriteFile(dir.path(), "not-a-folder", "x");
    const StateFolder state(blocked);
    for (const auto flush : {DateWriter::Flush::Now, DateWriter::Flush::ByCaller}) {
        const auto a = item(QStringLiteral("a%1.jpg").arg(int(flush)));
        const auto b = item(QStringLiteral("b%1.jpg").arg(int(flush)));
        const QByteArray before = testReadFile(a->filePath());
        change(a);
        change(b);
        const QList<SaveFailure> failures = SaveWorker::doSave({a, b}, flush);
        ASSERT_EQ(failures.size(), 2);
        for (const SaveFailure& failure : failures) {
            EXPECT_FALSE(failure.unconfirmed);
            EXPECT_TRUE(failure.reason.startsWith("The save journal in ")) << qPrintable(failure.reason);
            EXPECT_TRUE(failure.item->isEdited());
        }
        EXPECT_EQ(testReadFile(a->filePath()), before);
    }
    const auto one = item("one.jpg");
    const QByteArray before = testReadFile(one->filePath());
    QString reason;
    EXPECT_EQ(
        SaveWorker::saveFile(SavePlan::ofPhoto(one->imageFile(), {"2008:05:30 16:56:01", {}, {}}, {}, {}), &reason),
        DateWriter::Result::Failed);
    EXPECT_TRUE(reason.startsWith("The save journal in ")) << qPrintable(reason);
    EXPECT_EQ(testReadFile(one->filePath()), before);
}
