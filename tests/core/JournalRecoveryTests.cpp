/*
 * Kills real saves partway and checks what recovery makes of the record they leave. The fixture
 * copies sample photos and keeps their bytes with the old and the new dates; a forked child saves
 * them and dies just before a chosen write. The parent then reads the unfinished record, makes a
 * JournalPlan that completes or rolls back, applies it through SaveExecution and compares the
 * files byte for byte. A last test, apart from the fixture, prints what journaling a large save
 * costs.
 */
#include "journal/JournalFormat.h"
#include "journal/JournalPlan.h"
#include "journal/JournalWriter.h"
#include "journal/SaveJournal.h"
#include "journal/SaveLiveLock.h"
#include "saving/SaveExecution.h"

#include "TestDatedPhotos.h"
#include "TestJournalPhotos.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

using namespace chronoscribe;

namespace {
using Goal = JournalPlan::Goal;
using Found = JournalPlan::Found;

// paths, originals, shifted and photos run in step: one index means the same photo in all four.
class JournalRecoveryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString state() const { return dir.path() + QStringLiteral("/state"); }
    QStringList paths;
    QList<QByteArray> originals, shifted;
    std::vector<JournalPhoto> photos;

    void SetUp() override
    {
        const QString folder = dir.path() + QStringLiteral("/photos");
        QDir().mkpath(folder);
        paths = testCopySamplePhotos(folder, 20);
        photos = testShiftedPhotos(paths);
        // shifted is built from the bytes just read and the photo's spans, as the expected result
        // of a completed save; originals is that of a full roll-back.
        for (qsizetype i = 0; i < paths.size(); ++i) {
            originals << testReadFile(paths[i]);
            shifted << testWithSpans(originals.back(), photos[size_t(i)].spans);
        }
    }

    // Spans whose old and new bytes are equal are left out. The sum has to keep step with the
    // count writeJournaled passes to its callback, or a kill would hit another photo than the test
    // expects.
    size_t spanWrites() const
    {
        size_t n = 0;
        for (const JournalPhoto& photo : photos)
            for (const auto& span : photo.spans)
                n += span.oldBytes != span.newBytes;
        return n;
    }

    // Saves the photos in a child process that is killed just before its
    // span write number `killedBefore` (counting from 0).
    static void killedWhileWriting(const QString& folder, const QString& command,
                                   const std::vector<JournalPhoto>& photos, uint64_t killedBefore,
                                   uint64_t resolves = 0)
    {
        // The child has its own memory but shares the files, so the parent later sees what the
        // child had written to them. SIGKILL can't be caught, so no destructor or handler tidies
        // up.
        const pid_t child = ::fork();
        // A failed assertion in here ends this helper, not the test that called it.
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveJournal journal(folder);
            SaveExecution::writeJournaled(
                journal, command, photos,
                [&](uint64_t written) {
                    // With killedBefore at 2, the calls with 0 and 1 let two writes through and
                    // the call with 2 kills.
                    if (written == killedBefore)
                        ::raise(SIGKILL);
                },
                resolves);
            ::_exit(3); // never reached: the kill comes first
        }
        // Waiting makes sure the writer is gone before the test goes on to the journal. A kill
        // point past the last write would end in _exit(3), which the signal check reports.
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    }

    // The check doesn't stop the test, so an empty list gives an empty record instead of an access
    // past its end.
    JournalRecord onlyUnfinished(const SaveJournal& journal)
    {
        const auto open = journal.interrupted();
        EXPECT_EQ(open.size(), 1u);
        return open.empty() ? JournalRecord{} : open[0];
    }

    // Comparing inside EXPECT_TRUE makes a mismatch print the path and the kill point rather than
    // the bytes of two photos.
    void expectAll(const QList<QByteArray>& expected, const char* what, uint64_t kill) const
    {
        for (qsizetype i = 0; i < paths.size(); ++i)
            EXPECT_TRUE(testReadFile(paths[i]) == expected[i])
                << what << " after a kill before write " << kill << ": " << qPrintable(paths[i]);
    }
};
}

TEST_F(JournalRecoveryTest, AKilledSaveIsCompletedOrRolledBackWhereverItStopped)
{
    const uint64_t total = spanWrites();
    // More than 40 writes keep the kill points apart: total - 1 is then at least 40, beyond 39.
    ASSERT_GT(total, 40u);
    for (const uint64_t kill : {uint64_t(0), uint64_t(1), uint64_t(39), total - 1}) {
        for (const Goal goal : {Goal::Complete, Goal::RollBack}) {
            // Each round needs the old dates and an empty state folder, or the photos and record
            // of the round before would carry over.
            for (qsizetype i = 0; i < paths.size(); ++i)
                testPutFile(paths[i], originals[i]);
            QDir(state()).removeRecursively();
            killedWhileWriting(state(), QStringLiteral("shift 0:0:0 1:0:0"), photos, kill);
            SaveJournal journal(state());
            const JournalRecord interrupted = onlyUnfinished(journal);
            ASSERT_EQ(interrupted.photos, photos) << "the record was on disk before the first write";

            // Photos wholly written before the kill hold their new dates, the
            // one it stopped in some of each, the rest their old ones.
            const JournalPlan plan = JournalPlan::make(interrupted, goal);
            ASSERT_EQ(plan.photos().size(), photos.size());
            uint64_t before = 0;
            for (size_t i = 0; i < photos.size(); ++i) {
                uint64_t spans = 0;
                for (const auto& span : photos[i].spans) {
                    spans += span.oldBytes != span.newBytes;
                }
                // before is the number of writes in the earlier photos. With three writes per
                // photo and a kill at 4, photo 0 is New (4 >= 3), photo 1 Mixed (between 3 and 6)
                // and photo 2 Old (4 <= 6).
                const Found expected = kill >= before + spans ? Found::New : kill <= before ? Found::Old : Found::Mixed;
                // A photo with nothing to change looks the same before and after, so its state
                // isn't checked.
                if (spans > 0) {
                    EXPECT_EQ(plan.photos()[i].found, expected) << "photo " << i << ", kill before write " << kill;
                }
                before += spans;
            }
            EXPECT_TRUE(plan.leftAlone().empty()) << kill;
            EXPECT_TRUE(JournalPlan::description(interrupted).contains(interrupted.command));

            const auto outcome = SaveExecution::applyPlan(journal, plan, QStringLiteral("recover"));
            EXPECT_TRUE(outcome.finished) << qPrintable(outcome.journalReason);
            EXPECT_TRUE(journal.interrupted().empty()) << kill;
            expectAll(goal == Goal::Complete ? shifted : originals,
                      goal == Goal::Complete ? "completed" : "rolled back", kill);
        }
    }
}

TEST_F(JournalRecoveryTest, ARecoveryKilledInTurnIsResolvedByItsOwnRecord)
{
    killedWhileWriting(state(), QStringLiteral("shift 0:0:0 1:0:0"), photos, spanWrites() / 2);
    SaveJournal journal(state());
    const JournalRecord interrupted = onlyUnfinished(journal);
    const JournalPlan rollBack = JournalPlan::make(interrupted, Goal::RollBack);
    // The roll-back dies after two of its own writes. Passing interrupted.id ties its record to
    // the first save, which is then no longer listed as interrupted.
    killedWhileWriting(state(), QStringLiteral("recover --roll-back"), rollBack.writes(), 2, interrupted.id);

    // Only the roll-back is open now; it records every photo from all new to
    // all old, so either way each photo ends whole.
    const JournalRecord recovery = onlyUnfinished(journal);
    EXPECT_EQ(recovery.resolves, interrupted.id);
    // In the recovery's record the new bytes are the old dates, so completing it brings back the
    // originals.
    EXPECT_EQ(SaveExecution::applyPlan(journal, JournalPlan::make(recovery, Goal::Complete), "recover").finished, true);
    EXPECT_TRUE(journal.interrupted().empty());
    expectAll(originals, "roll-back completed", 2);
}

TEST_F(JournalRecoveryTest, RecoveryLeavesAndNamesAPhotoAnotherProgramChanged)
{
    killedWhileWriting(state(), QStringLiteral("set"), photos, spanWrites() / 2);
    QByteArray changed = testReadFile(paths[0]);
    // Nineteen characters replace nineteen, so the size and the other offsets stay as they were.
    // The date matches neither side of the span, which makes the photo count as changed.
    changed.replace(qsizetype(photos[0].spans[0].offset), 19, "1999:12:31 23:59:59");
    testPutFile(paths[0], changed);
    SaveJournal journal(state());
    const JournalRecord interrupted = onlyUnfinished(journal);
    EXPECT_TRUE(JournalPlan::description(interrupted).contains(QFile::decodeName(photos[0].path)));
    for (const Goal goal : {Goal::Complete, Goal::RollBack}) {
        const JournalPlan plan = JournalPlan::make(interrupted, goal);
        const auto alone = plan.leftAlone();
        ASSERT_EQ(alone.size(), 1u);
        EXPECT_EQ(alone[0]->found, Found::Changed);
        EXPECT_EQ(alone[0]->change.path, photos[0].path);
    }
    SaveExecution::applyPlan(journal, JournalPlan::make(interrupted, Goal::RollBack), QStringLiteral("recover"));
    EXPECT_TRUE(testReadFile(paths[0]) == changed);
    for (qsizetype i = 1; i < paths.size(); ++i)
        EXPECT_TRUE(testReadFile(paths[i]) == originals[i]) << qPrintable(paths[i]);
}

// Not a timed check: the figures are printed for the record. A save of a
// thousand photos of three dates costs the journal two appends and two
// flushes, whatever the number of photos.
TEST(JournalCost, AThousandPhotosOfThreeDates)
{
    QTemporaryDir dir;
    std::vector<JournalPhoto> photos;
    for (int i = 0; i < 1000; ++i) {
        JournalPhoto photo;
        photo.path =
            QStringLiteral("/home/someone/Pictures/2024/Trip/IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0')).toUtf8();
        photo.device = 0x803;
        photo.inode = 1000000 + uint64_t(i);
        photo.size = 6000000;
        photo.mtimeNs = 1766070000000000000;
        // A date takes 19 bytes, so the span at 400 ends just before 419 and doesn't overlap the
        // one at 420.
        for (uint64_t offset : {400, 420, 900})
            photo.spans.push_back({offset, "2024:07:04 10:00:00", "2024:07:04 11:00:00"});
        photos.push_back(photo);
    }
    SaveJournal journal(dir.path() + QStringLiteral("/chronoscribe"));
    QString reason;
    // Preparing first keeps the journal's creation out of the timing and lets its starting size be
    // subtracted below.
    ASSERT_TRUE(journal.prepare(&reason)) << qPrintable(reason);
    const QByteArray empty = testReadFile(dir.path() + QStringLiteral("/chronoscribe/journal"));
    QElapsedTimer timer;
    timer.start();
    SaveLiveLock live;
    const auto id = journal.begin(QStringLiteral("shift 0:0:0 1:0:0"), photos, live, &reason);
    const qint64 beginNs = timer.nsecsElapsed();
    ASSERT_TRUE(id) << qPrintable(reason);
    ASSERT_TRUE(journal.markFinished(*id, &reason)) << qPrintable(reason);
    const qint64 totalNs = timer.nsecsElapsed();
    const qsizetype bytes = testReadFile(dir.path() + QStringLiteral("/chronoscribe/journal")).size() - empty.size();
    EXPECT_EQ(journal.record(*id)->photos, photos);
    // The 3000 is 1000 photos times 3 dates, written out by hand, so it has to change along with
    // the loops above.
    std::cout << "journal of 1000 photos x 3 dates: begin " << beginNs / 1000 << " us, begin+finish " << totalNs / 1000
              << " us, " << bytes << " bytes, " << bytes / 3000.0 << " bytes per date\n";
}
