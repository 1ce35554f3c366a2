/*
 * Writes shifted dates into copies of sample photos through a journal, undoes the save from its
 * record and compares the files byte for byte. An undo has two steps: JournalPlan::make compares a
 * record with the files as they are now and decides what may be written, then
 * SaveExecution::applyPlan carries that out as a journaled save of its own. Tests that interfere
 * between or before these steps call them directly, the others go through the fixture's undo().
 * The expected bytes come from copies(), which must therefore run before the save.
 */
#include "journal/JournalPlan.h"
#include "journal/JournalWriter.h"
#include "journal/SaveJournal.h"
#include "journal/SaveLiveLock.h"
#include "journal/SpanShape.h"
#include "saving/SaveExecution.h"

#include "TestDatedPhotos.h"
#include "TestJournalPhotos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace chronoscribe;

namespace {
using Goal = JournalPlan::Goal;
using Found = JournalPlan::Found;

class JournalUndoTest : public ::testing::Test {
protected:
    // Removed with everything in it when the fixture is destroyed; the photos and the journal lie
    // side by side in it, so neither folder contains the other.
    QTemporaryDir dir;
    QString photoFolder() const { return dir.path() + QStringLiteral("/photos"); }
    QString state() const { return dir.path() + QStringLiteral("/state"); }

    struct Photos {
        QStringList paths;
        QList<QByteArray> originals;
        QList<QByteArray> shifted; // what a clean save gives
    };

    // Computes the shifted bytes from the untouched copies in memory, so a fault in the save can't
    // leak into what the save is compared with. The three lists run in step: index i is the same
    // photo in each.
    Photos copies(int count)
    {
        QDir().mkpath(photoFolder());
        Photos photos;
        photos.paths = testCopySamplePhotos(photoFolder(), count);
        for (const QString& path : photos.paths) {
            photos.originals << testReadFile(path);
            photos.shifted << testWithSpans(photos.originals.back(), testShiftSpans(path));
        }
        return photos;
    }

    // The text is the command put in the journal, while the new dates come from testShiftedPhotos.
    // Returns 0 when there is no save id, so that a failed save shows up as failed expectations
    // and not as a read of an empty optional.
    static uint64_t shift(SaveJournal& journal, const QStringList& paths)
    {
        const auto outcome = SaveExecution::writeJournaled(journal, QStringLiteral("shift 0:0:0 1:0:0"),
                                                           testShiftedPhotos(paths));
        EXPECT_TRUE(outcome.finished) << qPrintable(outcome.journalReason);
        EXPECT_TRUE(outcome.result.failures.empty());
        return outcome.saveId.value_or(0);
    }

    // A missing record fails the test but still returns an empty one, because an ASSERT can't be
    // used in a function that returns a value. Callers that index photos[0] rely on the record
    // being there.
    static JournalRecord recordOf(const SaveJournal& journal, uint64_t id)
    {
        const auto record = journal.record(id);
        EXPECT_TRUE(record) << id;
        return record.value_or(JournalRecord{});
    }

    // Pairs the lists by index, so expected needs at least as many entries as paths. Comparing
    // inside EXPECT_TRUE keeps a mismatch from printing whole photos as test output.
    static void expectFiles(const QStringList& paths, const QList<QByteArray>& expected, const char* what)
    {
        for (qsizetype i = 0; i < paths.size(); ++i)
            EXPECT_TRUE(testReadFile(paths[i]) == expected[i]) << what << ": " << qPrintable(paths[i]);
    }

    // Plans and writes back to back, so the plan sees the files as they are at the call. It takes
    // the id of any save, including that of an earlier undo.
    static JournalWriter::Outcome undo(SaveJournal& journal, uint64_t id)
    {
        const JournalPlan plan = JournalPlan::make(recordOf(journal, id), Goal::Undo);
        return SaveExecution::applyPlan(journal, plan, QStringLiteral("undo %1").arg(id));
    }
};

// Everything a program other than ours may do to a saved photo.
struct Interference {
    const char* what;
    // Gets the first recorded date of the photo, whose offset and old bytes let it aim at a place
    // the save wrote.
    std::function<void(const QString& path, const DateSpan& firstSpan)> act;
    // What the plan must find in the photo after act has run.
    Found found;
};

// The first entry is also used by its index in the test of a change between plan and write, so it
// has to stay one that alters a date the save wrote.
const Interference interferences[] = {
    {"a date written anew",
     [](const QString& path, const DateSpan& span) {
         QByteArray bytes = testReadFile(path);
         // Nineteen bytes replace nineteen, so the length stays the same and the finding is
         // Changed, not Resized.
         bytes.replace(qsizetype(span.offset), 19, "1999:12:31 23:59:59");
         testPutFile(path, bytes);
     },
     Found::Changed},
    {"bytes added", [](const QString& path, const DateSpan&) { testPutFile(path, testReadFile(path) + "x"); },
     Found::Resized},
    {"a copy renamed over it",
     [](const QString& path, const DateSpan&) {
         // The bytes are the same as the save left; after the rename the name leads to a different
         // inode, and that alone must be noticed.
         testPutFile(path + ".tmp", testReadFile(path));
         ::rename(QFile::encodeName(path + ".tmp").constData(), QFile::encodeName(path).constData());
     },
     Found::Replaced},
    {"a date put back by hand",
     [](const QString& path, const DateSpan& span) {
         QByteArray bytes = testReadFile(path);
         // One date now has its old bytes while the photo's other dates still have the new ones,
         // hence Mixed. This needs a photo with more than one date.
         bytes.replace(qsizetype(span.offset), span.oldBytes.size(), span.oldBytes);
         testPutFile(path, bytes);
     },
     Found::Mixed},
    {"removed", [](const QString& path, const DateSpan&) { QFile::remove(path); }, Found::Missing},
};
}

TEST_F(JournalUndoTest, UndoPutsEveryPhotoBackByteForByte)
{
    const Photos photos = copies(50);
    SaveJournal journal(state());
    const uint64_t saved = shift(journal, photos.paths);
    expectFiles(photos.paths, photos.shifted, "saved");

    const auto undone = undo(journal, saved);
    EXPECT_TRUE(undone.finished) << qPrintable(undone.journalReason);
    EXPECT_EQ(undone.result.photosWritten, photos.paths.size());
    expectFiles(photos.paths, photos.originals, "undone");

    // Undoing is a save too: undoing it saves the dates again.
    ASSERT_TRUE(undone.saveId);
    EXPECT_EQ(journal.history()[0].command, QStringLiteral("undo %1").arg(saved));
    EXPECT_TRUE(undo(journal, *undone.saveId).finished);
    expectFiles(photos.paths, photos.shifted, "the undo undone");

    // A save already undone has nothing left to put back, and is no save.
    const JournalPlan again = JournalPlan::make(recordOf(journal, *undone.saveId), Goal::Undo);
    // The files hold the shifted dates again, which are the old bytes in the undo's record, so
    // each photo is found Old with nothing to write. Old doesn't count as left alone either.
    for (const auto& photo : again.photos()) {
        EXPECT_EQ(photo.found, Found::Old);
        EXPECT_FALSE(photo.write);
    }
    EXPECT_TRUE(again.leftAlone().empty());
    // Counted before the plan is applied, to show that a plan without writes adds no entry to the
    // history.
    const size_t saves = journal.history().size();
    EXPECT_FALSE(SaveExecution::applyPlan(journal, again, QStringLiteral("undo")).saveId);
    EXPECT_EQ(journal.history().size(), saves);
}

// The journal records the modification time a photo had before the save;
// undoing the save gives it back, whatever time the save left.
TEST_F(JournalUndoTest, UndoGivesBackTheModificationTimeThePhotoHad)
{
    const Photos photos = copies(2);
    // Nanoseconds since the epoch. The odd fraction shows whether the time survives in full: it
    // splits into 1200000000 s and 123456789 ns below, and a time cut to whole seconds would not
    // match.
    const int64_t had = 1200000000LL * 1000000000 + 123456789;
    for (const QString& path : photos.paths) {
        // UTIME_OMIT leaves the access time as it is; the second entry sets the modification time.
        const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(had / 1000000000), long(had % 1000000000)}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    SaveJournal journal(state());
    const uint64_t saved = shift(journal, photos.paths);
    auto mtimeOf = [](const QString& path) {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        return int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    };
    // Without this check the test would also pass if neither the save nor the undo touched the
    // time.
    for (const QString& path : photos.paths)
        ASSERT_NE(mtimeOf(path), had) << "the save left the time of its write";
    EXPECT_TRUE(undo(journal, saved).finished);
    expectFiles(photos.paths, photos.originals, "undone");
    for (const QString& path : photos.paths)
        EXPECT_EQ(mtimeOf(path), had) << qPrintable(path);
}

TEST_F(JournalUndoTest, UndoLeavesAndNamesAPhotoAnotherProgramChanged)
{
    for (const Interference& interference : interferences) {
        const Photos photos = copies(3);
        SaveJournal journal(state());
        const uint64_t saved = shift(journal, photos.paths);
        const QString victim = photos.paths[0]; // a photo of three dates
        interference.act(victim, recordOf(journal, saved).photos[0].spans[0]);
        // Taken after the interference, since the undo must keep what the other program left, not
        // what the save wrote. It stays empty for the removed photo, which is not compared later.
        const QByteArray asLeft = QFile::exists(victim) ? testReadFile(victim) : QByteArray();

        const JournalPlan plan = JournalPlan::make(recordOf(journal, saved), Goal::Undo);
        const auto alone = plan.leftAlone();
        ASSERT_EQ(alone.size(), 1u) << interference.what;
        EXPECT_EQ(alone[0]->change.path, QFile::encodeName(victim)) << interference.what;
        EXPECT_EQ(alone[0]->found, interference.found) << interference.what;
        EXPECT_FALSE(alone[0]->reason.isEmpty()) << interference.what;
        // The two untouched photos are still planned, so one photo left alone doesn't hold back
        // the rest.
        EXPECT_EQ(plan.writes().size(), 2u) << interference.what;

        EXPECT_TRUE(SaveExecution::applyPlan(journal, plan, QStringLiteral("undo")).finished) << interference.what;
        EXPECT_TRUE(testReadFile(photos.paths[1]) == photos.originals[1]) << interference.what;
        EXPECT_TRUE(testReadFile(photos.paths[2]) == photos.originals[2]) << interference.what;
        if (QFile::exists(victim)) {
            EXPECT_TRUE(testReadFile(victim) == asLeft) << interference.what;
        }
        // The next round copies the photos anew and starts a journal in an empty folder, so its
        // record can't be mixed up with this one's.
        QDir(photoFolder()).removeRecursively();
        QDir(state()).removeRecursively();
    }
}

TEST_F(JournalUndoTest, APhotoChangedBetweenPlanAndWriteIsNotTouched)
{
    const Photos photos = copies(2);
    SaveJournal journal(state());
    const uint64_t saved = shift(journal, photos.paths);
    const JournalPlan plan = JournalPlan::make(recordOf(journal, saved), Goal::Undo);
    // The plan already holds a write for this photo, so the change has to be noticed when the plan
    // is applied.
    interferences[0].act(photos.paths[0], recordOf(journal, saved).photos[0].spans[0]);
    const QByteArray asLeft = testReadFile(photos.paths[0]);
    const auto outcome = SaveExecution::applyPlan(journal, plan, QStringLiteral("undo"));
    ASSERT_EQ(outcome.result.failures.size(), 1u);
    // The photo is refused before any byte is written, which is why the save can count as finished
    // in spite of a failure.
    EXPECT_FALSE(outcome.result.failures[0].partlyWritten);
    EXPECT_TRUE(outcome.finished) << "nothing was left part written";
    EXPECT_TRUE(testReadFile(photos.paths[0]) == asLeft);
    EXPECT_TRUE(testReadFile(photos.paths[1]) == photos.originals[1]);
}

TEST_F(JournalUndoTest, HardLinkedNamesAreOnePhoto)
{
    const Photos photos = copies(2);
    const QString link = photoFolder() + QStringLiteral("/link.jpg");
    ASSERT_EQ(::link(QFile::encodeName(photos.paths[0]).constData(), QFile::encodeName(link).constData()), 0);
    SaveJournal journal(state());
    // Both names read before the save wrote either, as a window holding both does.
    const uint64_t saved = shift(journal, {photos.paths[0], link, photos.paths[1]});
    expectFiles(photos.paths, photos.shifted, "saved once, not twice");
    // The record keeps an entry for each name it was given, though two of them are one file; the
    // plan below folds these into one photo.
    EXPECT_EQ(recordOf(journal, saved).photos.size(), 3u);

    QFile::remove(photos.paths[0]); // the first name is gone, the file is still there under the other
    const JournalPlan plan = JournalPlan::make(recordOf(journal, saved), Goal::Undo);
    ASSERT_EQ(plan.photos().size(), 2u);
    // The plan goes through the name that still exists and keeps the removed one among otherNames.
    EXPECT_EQ(plan.photos()[0].change.path, QFile::encodeName(link));
    EXPECT_EQ(plan.photos()[0].otherNames, QList<QByteArray>{QFile::encodeName(photos.paths[0])});
    EXPECT_TRUE(SaveExecution::applyPlan(journal, plan, QStringLiteral("undo")).finished);
    expectFiles({link, photos.paths[1]}, photos.originals, "undone through the name left");
}

TEST_F(JournalUndoTest, TheJournalMayLieOnAnotherFilesystem)
{
    QTemporaryDir shm(QStringLiteral("/dev/shm/chronoscribe-journal-XXXXXX"));
    ASSERT_TRUE(shm.isValid());
    struct stat photoFs {
    }, journalFs{};
    ASSERT_EQ(::stat(QFile::encodeName(dir.path()).constData(), &photoFs), 0);
    ASSERT_EQ(::stat(QFile::encodeName(shm.path()).constData(), &journalFs), 0);
    // On one device the test would prove nothing about crossing filesystems, so it is skipped.
    if (photoFs.st_dev == journalFs.st_dev)
        GTEST_SKIP() << "the temporary folder is on tmpfs as well";
    const Photos photos = copies(6);
    SaveJournal journal(shm.path() + QStringLiteral("/chronoscribe"));
    const uint64_t saved = shift(journal, photos.paths);
    expectFiles(photos.paths, photos.shifted, "saved");
    EXPECT_TRUE(undo(journal, saved).finished);
    expectFiles(photos.paths, photos.originals, "undone");
}

TEST_F(JournalUndoTest, APathNeedNotBeText)
{
    QDir().mkpath(photoFolder());
    // Neither byte forms valid UTF-8 here, so the name could be lost on a trip through QString.
    // From here on the path stays a QByteArray and the file is opened with POSIX calls.
    const QByteArray path = QFile::encodeName(photoFolder()) + "/caf\xe9\xff.jpg";
    const QString sample = testCopySamplePhotos(photoFolder(), 1).at(0);
    ASSERT_EQ(::rename(QFile::encodeName(sample).constData(), path.constData()), 0);
    const int fd = ::open(path.constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // Room for 4 MiB, then cut to the count read returns; the sample has to fit for before to be
    // the whole file.
    QByteArray before(4 << 20, '\0');
    before.resize(::read(fd, before.data(), before.size()));
    ::close(fd);

    const auto readBack = [&] {
        const int in = ::open(path.constData(), O_RDONLY);
        // One byte more than the original, so a file that has grown reads back longer and fails
        // the comparison.
        QByteArray bytes(before.size() + 1, '\0');
        bytes.resize(::read(in, bytes.data(), bytes.size()));
        ::close(in);
        return bytes;
    };
    // The photo's first date text (an undo writes nothing but dates).
    qsizetype at = 0;
    // The bound comes first, as the tests look up to 13 bytes ahead. In 2008:05:30 15:56:01 the
    // places 4, 10 and 13 hold a colon, a space and a colon; these cheap tests spare a copy of 19
    // bytes at nearly every offset.
    while (at + 19 <= before.size() && !(before[at + 4] == ':' && before[at + 10] == ' ' && before[at + 13] == ':'
                                         && SpanShape::fits(SpanKind::ExifDate, before.mid(at, 19))))
        ++at;
    // Without a match the loop stops with at + 19 one past the size, and this fails.
    ASSERT_LE(at + 19, before.size());
    QString reason;
    auto photo = JournalPhoto::describe(path, {{uint64_t(at), before.mid(at, 19), "1999:12:31 23:59:58"}}, &reason);
    ASSERT_TRUE(photo) << qPrintable(reason);
    SaveJournal journal(state());
    const auto outcome = SaveExecution::writeJournaled(journal, QStringLiteral("set"), {*photo});
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(readBack().mid(at, 19), "1999:12:31 23:59:58");
    EXPECT_EQ(journal.record(*outcome.saveId)->photos[0].path, path);
    EXPECT_TRUE(undo(journal, *outcome.saveId).finished);
    EXPECT_TRUE(readBack() == before);
}

// A record that names a file of no kind the program reads (a forged one, say,
// that wants 20 chosen bytes in a text file) writes nothing into it, though
// the file holds exactly the bytes the record says the save wrote.
TEST_F(JournalUndoTest, UndoWritesIntoNothingButPhotosAndSidecars)
{
    const QString text = photoFolder() + QStringLiteral("/notes.txt");
    testPutFile(text, "Dear diary, 2001:01:01 00:00:00 was a fine day.\n");
    const QByteArray before = testReadFile(text);
    QString reason;
    // The date starts at byte 12, after "Dear diary, ". Old and new bytes are both what the file
    // holds, so the description matches the file before it is forged.
    const auto file = JournalPhoto::describe(text, {{12, before.mid(12, 19), before.mid(12, 19)}}, &reason);
    ASSERT_TRUE(file) << qPrintable(reason);
    JournalPhoto forged = *file;
    forged.spans[0].oldBytes = "chosen by the forger";
    // The text has 20 characters; cut to 19 it is as long as the date it would replace.
    forged.spans[0].oldBytes.truncate(19);
    SaveJournal journal(state());
    SaveLiveLock live;
    // Begun and marked finished by hand with no write between, so the journal holds a finished
    // save that never touched the file.
    const auto id = journal.begin(QStringLiteral("set"), {forged}, live, &reason);
    ASSERT_TRUE(id && journal.markFinished(*id, &reason)) << qPrintable(reason);
    live.release();

    const JournalPlan plan = JournalPlan::make(recordOf(journal, *id), Goal::Undo);
    ASSERT_EQ(plan.photos().size(), 1u);
    EXPECT_EQ(plan.photos()[0].found, Found::Foreign);
    EXPECT_FALSE(plan.photos()[0].write);
    EXPECT_FALSE(undo(journal, *id).saveId) << "nothing to write, so no save";
    EXPECT_EQ(testReadFile(text), before);
}
