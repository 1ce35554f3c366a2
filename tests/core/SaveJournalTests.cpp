/*
 * Drives the save journal on real files in a temporary folder and checks what it lists, refuses,
 * repairs and prunes. The fixture's helpers keep beginning and finishing apart, so a test leaves a
 * save interrupted simply by not finishing it: the lock it began under is already released.
 * Results are often read through a fresh SaveJournal on the same folder, or from the raw bytes
 * with JournalFormat, which shows that the state is in the files and not in the object. Ids count
 * up from 1 and the history runs newest first, and many expectations rest on both.
 */
#include "journal/JournalFormat.h"
#include "journal/JournalWriter.h"
#include "journal/SaveJournal.h"
#include "journal/SaveLiveLock.h"
#include "saving/SaveExecution.h"
#include "settings/AppSettings.h"

#include "TestDatedPhotos.h"
#include "TestJournalPhotos.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace chronoscribe;

namespace {
// Kept in 64 bits because the sums below need it: 91 days are 7,862,400,000 ms, more than a 32-bit
// integer holds.
constexpr int64_t msPerDay = 24 * 60 * 60 * 1000;

class SaveJournalTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Two levels below the temporary folder, and neither exists at first, so the first save has to
    // create both.
    QString state() const { return dir.path() + QStringLiteral("/state/chronoscribe"); }
    QString journalPath() const { return state() + QStringLiteral("/journal"); }

    // An invented photo: no file need exist at its path, since the journal records what it is
    // given. Its fixed values let a record read back be compared as a whole.
    static JournalPhoto photo(const char* path)
    {
        JournalPhoto p;
        p.path = path;
        p.device = 1;
        p.inode = 2;
        p.size = 3;
        p.spans = {{0, "2000:01:01 00:00:00", "2000:01:01 01:00:00"}};
        return p;
    }

    // The lock goes with the return: a save begun here and not finished is
    // taken for one whose writer was killed.
    static uint64_t begun(SaveJournal& journal, const QString& command, int photos = 1)
    {
        QString reason;
        SaveLiveLock live;
        // The same photo repeated: these tests look at how many photos a save has, not at which
        // ones.
        const auto id = journal.begin(command, std::vector<JournalPhoto>(size_t(photos), photo("/a.jpg")), live,
                                      &reason);
        EXPECT_TRUE(id) << qPrintable(reason);
        // Ids start at 1, so 0 cannot be mistaken for a save.
        return id.value_or(0);
    }

    static void finished(SaveJournal& journal, uint64_t id)
    {
        QString reason;
        EXPECT_TRUE(journal.markFinished(id, &reason)) << qPrintable(reason);
    }

    // Keeps the order of the history, newest first, which the expected lists rely on.
    static std::vector<uint64_t> ids(const SaveJournal& journal)
    {
        std::vector<uint64_t> found;
        for (const JournalSummary& line : journal.history())
            found.push_back(line.id);
        return found;
    }
};

// Looks at the name itself without following a link. A missing file gives -1, which no real mode
// can equal, and the mask drops the file type but keeps the special bits along with the
// permissions.
int modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}
}

TEST_F(SaveJournalTest, HistoryListsSavesNewestFirstAndTellsTheUnfinished)
{
    SaveJournal journal(state());
    // These two checks must come before the first save, which creates the folder.
    EXPECT_TRUE(journal.history().empty()) << "no journal yet is no error";
    EXPECT_FALSE(QFile::exists(state())) << "reading makes nothing";
    const uint64_t shift = begun(journal, QStringLiteral("shift 0:0:0 1:0:0"), 3);
    finished(journal, shift);
    const uint64_t set = begun(journal, QStringLiteral("set"), 2);
    const uint64_t undo = begun(journal, QStringLiteral("undo 1"), 1);
    finished(journal, undo);

    // Read through a new object, so the list can only come from the file.
    const auto history = SaveJournal(state()).history();
    ASSERT_EQ(history.size(), 3u);
    const struct {
        uint64_t id;
        const char* command;
        int photos;
        bool finished;
    } expected[] = {{undo, "undo 1", 1, true}, {set, "set", 2, false}, {shift, "shift 0:0:0 1:0:0", 3, true}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(history[i].id, expected[i].id);
        EXPECT_EQ(history[i].command, expected[i].command);
        EXPECT_EQ(history[i].photoCount, expected[i].photos);
        EXPECT_EQ(history[i].finished, expected[i].finished);
        // The time is taken inside the journal, so it is only checked to lie within a minute of
        // now, in either direction.
        EXPECT_LE(std::abs(history[i].when.msecsTo(QDateTime::currentDateTimeUtc())), 60000);
    }
    EXPECT_EQ(shift, 1u);
    EXPECT_EQ(undo, 3u);
    // Only the save left unfinished is here, even though a later one was begun and finished after
    // it.
    const auto open = journal.interrupted();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].id, set);
    EXPECT_EQ(open[0].photos[0], photo("/a.jpg"));
    std::vector<JournalRecord> prepared;
    QString prepareReason;
    ASSERT_TRUE(journal.prepare(&prepareReason, &prepared)) << qPrintable(prepareReason);
    EXPECT_EQ(prepared, open) << "preparing gives the unfinished saves whole, photos and all";
    EXPECT_EQ(journal.record(shift)->command, "shift 0:0:0 1:0:0");
    // An id the journal does not have gives an empty result, while marking it finished below must
    // fail and say why.
    EXPECT_FALSE(journal.record(99));
    EXPECT_EQ(journal.latest()->id, undo);
    QString reason;
    EXPECT_FALSE(journal.markFinished(99, &reason));
    EXPECT_FALSE(reason.isEmpty());
}

// A journal from before saves held locks has no file of them: its unfinished
// saves were interrupted, and still stop the next save.
TEST_F(SaveJournalTest, AnUnfinishedSaveInAJournalWithoutLocksWasInterrupted)
{
    SaveJournal journal(state());
    const uint64_t open = begun(journal, QStringLiteral("set"));
    // Removed only after the save has begun, because beginning a save creates this file.
    ASSERT_TRUE(QFile::remove(state() + QStringLiteral("/live")));
    const auto interrupted = journal.interrupted();
    ASSERT_EQ(interrupted.size(), 1u);
    EXPECT_EQ(interrupted[0].id, open);
    SaveLiveLock live;
    QString reason;
    // Names the save that stands in the way. It starts at 0, which is no save's id, so a caller
    // can tell this refusal from a journal that failed.
    uint64_t unresolved = 0;
    EXPECT_FALSE(journal.beginUnlessInterrupted(QStringLiteral("next"), {photo("/a.jpg")}, live, &reason, &unresolved));
    EXPECT_EQ(unresolved, open);
    // A refused save must not leave its caller holding the lock, or it would look like a save in
    // progress.
    EXPECT_FALSE(live.held());
}

TEST_F(SaveJournalTest, FolderAndFilesAreTheUsersAlone)
{
    // With no umask to take bits away, the modes below are the ones the journal asks for itself.
    // The mask belongs to the whole process, so it is put back before anything is checked.
    const mode_t umaskBefore = ::umask(0);
    SaveJournal journal(state());
    finished(journal, begun(journal, QStringLiteral("set")));
    ::umask(umaskBefore);
    EXPECT_EQ(modeOf(state()), 0700);
    EXPECT_EQ(modeOf(dir.path() + QStringLiteral("/state")), 0700) << "missing parents are made like it";
    EXPECT_EQ(modeOf(journalPath()), 0600);
    EXPECT_EQ(modeOf(state() + QStringLiteral("/lock")), 0600);
    EXPECT_EQ(modeOf(state() + QStringLiteral("/live")), 0600);
}

TEST_F(SaveJournalTest, TheFolderFollowsTheStateHome)
{
    // Both variables are kept to be restored at the end, since later tests in this process read
    // them too. A null value means the variable was not set, which is different from empty, so it
    // is then unset again.
    const QByteArray stateHome = qgetenv("XDG_STATE_HOME"), home = qgetenv("HOME");
    qputenv("HOME", "/home/someone");
    qputenv("XDG_STATE_HOME", "/var/state");
    EXPECT_EQ(SaveJournal::defaultFolder(), "/var/state/chronoscribe");
    qputenv("XDG_STATE_HOME", "relative/state");
    EXPECT_EQ(SaveJournal::defaultFolder(), "/home/someone/.local/state/chronoscribe") << "relative is ignored";
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(SaveJournal::defaultFolder(), "/home/someone/.local/state/chronoscribe");
    qputenv("HOME", home);
    if (stateHome.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", stateHome);
}

// Each of these fails for root too. The photo a save would write must stay
// untouched, and the journal's name must never be followed elsewhere.
TEST_F(SaveJournalTest, AJournalThatCannotBeWrittenStopsTheSaveBeforeItWrites)
{
    const QString elsewhere = dir.path() + QStringLiteral("/elsewhere");
    const QByteArray foreign = "someone else's file, not a journal";
    // Each case has a folder of its own, so what one leaves behind does not disturb the next. The
    // order still counts: the d2 case creates the file that the links in d3 and d5 point to.
    const struct {
        const char* what;
        // Run when the case's turn comes, not when the table is built.
        std::function<void()> make;
        QString folder;
        bool unreadable = false; // reading finds something it cannot read, rather than no journal
    } cases[] = {
        {"a file where a parent folder belongs", [&] { testPutFile(dir.path() + "/file", "x"); },
         dir.path() + "/file/chronoscribe"},
        {"a file where the folder belongs", [&] { testPutFile(dir.path() + "/plain", "x"); }, dir.path() + "/plain"},
        {"a folder where the journal belongs", [&] { QDir().mkpath(dir.path() + "/d1/journal"); }, dir.path() + "/d1",
         true},
        {"a link where the journal belongs",
         [&] {
             QDir().mkpath(dir.path() + "/d2");
             // The link needs a real target with known contents, so that a write through it would
             // show in the comparison at the end.
             testPutFile(elsewhere, foreign);
             QFile::link(elsewhere, dir.path() + "/d2/journal");
         },
         dir.path() + "/d2", true},
        {"a link where the lock belongs",
         [&] {
             QDir().mkpath(dir.path() + "/d3");
             QFile::link(elsewhere, dir.path() + "/d3/lock");
         },
         dir.path() + "/d3"},
        {"another program's file under the journal's name", [&] { testPutFile(dir.path() + "/d4/journal", foreign); },
         dir.path() + "/d4", true},
        {"a link where the lock of a save in progress belongs",
         [&] {
             QDir().mkpath(dir.path() + "/d5");
             QFile::link(elsewhere, dir.path() + "/d5/live");
         },
         dir.path() + "/d5"},
        {"a name too long for the filesystem", [] {}, dir.path() + '/' + QString(300, 'n'), true},
        {"a folder other users may write to",
         [&] {
             // The mode is set in a second step because the umask would take write permission away
             // from a folder as it is created.
             QDir().mkpath(dir.path() + "/d6");
             ::chmod(QFile::encodeName(dir.path() + "/d6").constData(), 0777);
             testPutFile(dir.path() + "/d6/journal", foreign);
         },
         dir.path() + "/d6", true},
        {"a folder its group may write to",
         [&] {
             QDir().mkpath(dir.path() + "/d7");
             ::chmod(QFile::encodeName(dir.path() + "/d7").constData(), 0770);
         },
         dir.path() + "/d7", true},
        // Only root can give a folder to another user; for anyone else the
        // folder stays theirs and this case is one more open folder.
        {"a folder of another user",
         [&] {
             QDir().mkpath(dir.path() + "/d8");
             if (::geteuid() == 0)
                 (void)::chown(QFile::encodeName(dir.path() + "/d8").constData(), 65534, 65534);
             else
                 ::chmod(QFile::encodeName(dir.path() + "/d8").constData(), 0777);
         },
         dir.path() + "/d8", true},
    };
    QDir().mkpath(dir.path() + "/photos");
    const QStringList paths = testCopySamplePhotos(dir.path() + "/photos", 1);
    // Every case tries to save this same photo, so one copy of its bytes serves for all the
    // comparisons.
    const QByteArray before = testReadFile(paths[0]);
    for (const auto& c : cases) {
        c.make();
        SaveJournal journal(c.folder);
        QString reason;
        // Asked first on its own, as a check ahead of a save. The save below then has to refuse by
        // itself as well.
        EXPECT_FALSE(journal.prepare(&reason)) << c.what;
        // The message has to name the folder, so that the user knows where to look.
        EXPECT_TRUE(reason.contains(c.folder)) << c.what << ": " << qPrintable(reason);
        const auto outcome = SaveExecution::writeJournaled(journal, QStringLiteral("set"), testShiftedPhotos(paths));
        EXPECT_FALSE(outcome.saveId) << c.what;
        EXPECT_FALSE(outcome.journalReason.isEmpty()) << c.what;
        EXPECT_EQ(testReadFile(paths[0]), before) << c.what;
        QString readReason;
        EXPECT_TRUE(journal.history(&readReason).empty()) << c.what;
        // No journal and an unreadable one both give an empty history, and only the reason tells
        // them apart. With a link in place of the lock, for instance, there is simply no journal
        // yet, so reading has nothing to complain of.
        EXPECT_EQ(!readReason.isEmpty(), c.unreadable) << c.what << ": " << qPrintable(readReason);
    }
    // Neither a link's target nor a file found under the journal's name may be overwritten, even
    // though every case tried to save.
    EXPECT_EQ(testReadFile(elsewhere), foreign);
    EXPECT_EQ(testReadFile(dir.path() + "/d4/journal"), foreign);
    EXPECT_EQ(testReadFile(dir.path() + "/d6/journal"), foreign);
    QString reason;
    EXPECT_FALSE(SaveJournal(dir.path() + "/d6").prepare(&reason));
    EXPECT_TRUE(reason.endsWith("other users may write to it")) << qPrintable(reason);
    // Only root could give d8 away above. For anyone else it is an open folder, and the reason
    // would be a different one.
    if (::geteuid() == 0) {
        EXPECT_FALSE(SaveJournal(dir.path() + "/d8").prepare(&reason));
        EXPECT_TRUE(reason.endsWith("it belongs to another user")) << qPrintable(reason);
    }
}

TEST_F(SaveJournalTest, ATornTailIsCutOffBeforeTheNextSave)
{
    SaveJournal journal(state());
    finished(journal, begun(journal, QStringLiteral("first")));
    const QByteArray whole = testReadFile(journalPath());
    const uint64_t second = begun(journal, QStringLiteral("second"), 2);
    finished(journal, second);
    const QByteArray longer = testReadFile(journalPath());
    // Tries every length from the end of the first save up to one byte short of the full file, so
    // the cut falls in turn at each byte of what the second save added.
    for (qsizetype cut = whole.size(); cut < longer.size(); ++cut) {
        // The file is replaced behind the journal's back, so the same object has to read it afresh
        // on every pass.
        testPutFile(journalPath(), longer.left(cut));
        const auto history = journal.history();
        ASSERT_FALSE(history.empty()) << cut;
        EXPECT_EQ(history[0].id, history.size() == 2 ? second : 1u) << cut;
        // A cut inside the second save's beginning leaves only the first save, which is finished.
        // A cut after it leaves two saves, the newest without its finish. So one entry means
        // finished and two mean unfinished.
        EXPECT_EQ(history[0].finished, history.size() == 1) << cut << " a torn finish leaves the save unfinished";

        // Beginning a save is what cuts the torn bytes off. The history must then grow by exactly
        // one, with nothing whole lost.
        const uint64_t next = begun(journal, QStringLiteral("next"));
        ASSERT_EQ(journal.history().size(), history.size() + 1) << cut;
        EXPECT_EQ(journal.history()[0].id, next) << cut;
        const QByteArray file = testReadFile(journalPath());
        const auto contents = JournalFormat::read(file);
        EXPECT_EQ(contents.damagedFrames, 0) << cut;
        EXPECT_EQ(contents.validEnd, file.size()) << cut << " nothing of the torn frame is left";
    }
    // Three bytes of a header hold no save, so the journal starts again as if it were empty, with
    // id 1.
    testPutFile(journalPath(), JournalFormat::header().left(3));
    EXPECT_EQ(begun(journal, QStringLiteral("after a torn header")), 1u);
}

TEST_F(SaveJournalTest, PruningKeepsTheLastSavesOrTheRecentDaysWhicheverHoldsMore)
{
    // Keeps two saves or 90 days, whichever is more.
    SaveJournal journal(state(), {2, 90});
    // Made first so that it is the oldest: neither the count nor the age would keep it, only its
    // being unfinished.
    const uint64_t open = begun(journal, QStringLiteral("interrupted"));
    for (int i = 0; i < 4; ++i)
        finished(journal, begun(journal, QStringLiteral("save")));
    ASSERT_EQ(ids(journal), (std::vector<uint64_t>{5, 4, 3, 2, 1}));
    QString reason;
    // Pruning is told the time, so the test can move 91 days ahead without waiting.
    const int64_t now = QDateTime::currentMSecsSinceEpoch();
    ASSERT_TRUE(journal.prune(now, &reason)) << qPrintable(reason);
    EXPECT_EQ(ids(journal).size(), 5u) << "all are younger than 90 days";
    // Now all five are past the 90 days and only the count protects: 5 and 4 stay as the last two,
    // 2 and 3 go, and 1 stays because it was never finished.
    ASSERT_TRUE(journal.prune(now + 91 * msPerDay, &reason)) << qPrintable(reason);
    EXPECT_EQ(ids(journal), (std::vector<uint64_t>{5, 4, open})) << "the last two, and the unfinished one";
    EXPECT_EQ(journal.interrupted().size(), 1u);
    for (const JournalRecord& kept : journal.records())
        EXPECT_EQ(kept.photos, std::vector<JournalPhoto>{photo("/a.jpg")}) << kept.id << " keeps its photos";
    EXPECT_EQ(modeOf(journalPath()), 0600);
    EXPECT_FALSE(QFile::exists(state() + "/journal.new"));
    finished(journal, begun(journal, QStringLiteral("after pruning")));
    EXPECT_EQ(ids(journal)[0], 6u) << "ids go on after the pruned ones";

    // Finishing prunes by itself once there is enough to drop.
    SaveJournal small(dir.path() + QStringLiteral("/small"), {3, 0});
    // With 0 days nothing is kept for its age, so of the eight saves only the last three remain.
    // Nothing here calls prune.
    for (int i = 0; i < 8; ++i)
        finished(small, begun(small, QStringLiteral("save")));
    EXPECT_EQ(ids(small), (std::vector<uint64_t>{8, 7, 6}));
    for (const JournalRecord& kept : small.records())
        EXPECT_EQ(kept.photos.size(), 1u) << kept.id << " keeps its photos";
}

TEST_F(SaveJournalTest, RetentionIsASetting)
{
    // An empty value stands for a key that is not set. Text that holds a number counts as that
    // number, while other text and negative numbers fall back to 100 saves and 90 days. Zero days
    // is a valid choice and is not replaced by the default.
    const struct {
        QVariant saves, days;
        int64_t expectedSaves, expectedDays;
    } cases[] = {
        {{}, {}, 100, 90},
        {250, 30, 250, 30},
        {QStringLiteral("12"), 0, 12, 0},
        {QStringLiteral("many"), -5, 100, 90},
    };
    for (const auto& c : cases) {
        AppSettings defaults(dir.path() + QStringLiteral("/settings.ini"));
        // All cases share one settings file, so the keys are removed first, or an earlier case's
        // values would show in one that sets none.
        defaults.remove(JournalKeepSavesKey);
        defaults.remove(JournalKeepDaysKey);
        if (c.saves.isValid())
            defaults.setValue(JournalKeepSavesKey, c.saves);
        if (c.days.isValid())
            defaults.setValue(JournalKeepDaysKey, c.days);
        const JournalRetention retention = JournalRetention::fromSettings(defaults);
        EXPECT_EQ(retention.saves, c.expectedSaves) << qPrintable(c.saves.toString());
        EXPECT_EQ(retention.days, c.expectedDays) << qPrintable(c.days.toString());
    }
}

// The application and the command-line tool may save at the same moment,
// each through the check that refuses to save over an interrupted save: the
// others' saves in progress meanwhile are none.
TEST_F(SaveJournalTest, SavesOfSeveralProcessesAtOnceGetIdsOfTheirOwn)
{
    constexpr int processes = 4, saves = 25;
    // A child's failed expectation would not reach the parent's test result, so it reports by exit
    // code: 0 for success, and these two to tell a broken journal from a wrong refusal.
    enum {
        journalFailed = 1,
        refused = 2
    };
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit on every path. Returning from the test would destroy its
        // copy of the temporary folder object and delete the files the others are still using.
        if (child == 0) {
            SaveJournal journal(state());
            QString reason;
            for (int i = 0; i < saves; ++i) {
                // A new lock for each save, released at the end of the pass and so only after the
                // finish is marked. Released sooner, it would make the save look interrupted to
                // the other processes.
                SaveLiveLock live;
                uint64_t unresolved = 0;
                const auto id = journal.beginUnlessInterrupted(QStringLiteral("process %1").arg(p), {photo("/a.jpg")},
                                                               live, &reason, &unresolved);
                if (!id)
                    ::_exit(unresolved ? refused : journalFailed);
                ::usleep(200); // the photos' writes, in a real save: the others begin meanwhile
                if (!journal.markFinished(*id, &reason))
                    ::_exit(journalFailed);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    // Every child is waited for before the journal is read, so that the counts below are final.
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
        EXPECT_NE(WEXITSTATUS(status), int(refused)) << "refused because of another process's save in progress";
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    std::vector<uint64_t> found = ids(SaveJournal(state()));
    // Which process got which id is left to chance, so only the set is compared: 4 times 25 saves
    // must give exactly 1 to 100, with no gap and no id twice.
    std::sort(found.begin(), found.end());
    std::vector<uint64_t> expected(processes * saves);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(SaveJournal(state()).interrupted().empty());
    // Frames written at the same moment must not have run into each other.
    EXPECT_EQ(JournalFormat::read(testReadFile(journalPath())).damagedFrames, 0);
}
