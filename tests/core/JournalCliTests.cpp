// chronoscribe-cli's saves through the journal: undo, and recovery after a
// shift that was killed part-way, with the tool run as its own process on
// copies of the sample photos.

#include "journal/JournalTexts.h"
#include "journal/JournalWriter.h"
#include "journal/SaveJournal.h"
#include "library/PhotoItem.h"
#include "saving/DateWriter.h"
#include "saving/SaveExecution.h"
#include "saving/SaveHistory.h"
#include "saving/SaveWorker.h"

#include "TestCli.h"
#include "TestDatedPhotos.h"
#include "TestJournalPhotos.h"
#include "TestPhotoBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace chronoscribe;

namespace {
using Finished = TestProcessText;

Finished cliIn(const QString& state, const QStringList& arguments, int killAt = 0,
               const std::map<QString, QString>& variables = {}, const QString& workingFolder = {})
{
    return testCliIn(state, arguments, killAt, variables, workingFolder);
}

QList<QByteArray> contents(const QStringList& paths)
{
    QList<QByteArray> all;
    for (const QString& path : paths)
        all << testReadFile(path);
    return all;
}

// A save run by a child process that stops before its span write number
// `stopAt` (counting from 0) and waits there until it is told to go on or
// is killed.
class StoppedSave {
public:
    StoppedSave(const QString& folder, const std::vector<JournalPhoto>& photos, uint64_t stopAt)
    {
        int ready[2], go[2];
        if (::pipe(ready) != 0 || ::pipe(go) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            SaveJournal journal(folder);
            const auto outcome = SaveExecution::writeJournaled(
                journal, QStringLiteral("shift 0:0:0 1:0:0"), photos, [&](uint64_t written) {
                    char c = 0;
                    if (written == stopAt && ::write(ready[1], "r", 1) == 1)
                        (void)::read(go[0], &c, 1);
                });
            ::_exit(outcome.finished && outcome.result.failures.empty() ? 0 : 1);
        }
        ::close(ready[1]);
        ::close(go[0]);
        m_go = go[1];
        char c = 0;
        m_stopped = m_child > 0 && ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);
    }
    ~StoppedSave() { kill(); }
    bool stopped() const { return m_stopped; }

    // The exit status of the child once it finished the save.
    int goOn()
    {
        if (::write(m_go, "g", 1) != 1)
            return -1;
        const int status = reap();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void kill()
    {
        if (m_child > 0)
            ::kill(m_child, SIGKILL);
        reap();
    }

private:
    int reap()
    {
        int status = -1;
        if (m_child > 0)
            ::waitpid(m_child, &status, 0);
        m_child = -1;
        if (m_go >= 0)
            ::close(m_go);
        m_go = -1;
        return status;
    }

    pid_t m_child = -1;
    int m_go = -1;
    bool m_stopped = false;
};

class JournalCliTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Writable copies of the sample photos in a folder of their own.
    QStringList photos(const QString& folder, int count) const
    {
        const QString path = dir.path() + '/' + folder;
        QDir().mkpath(path);
        const QStringList copies = testCopySamplePhotos(path, count);
        for (const QString& copy : copies)
            QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return copies;
    }
    QString state(const QString& name) const { return dir.path() + "/state-" + name; }
};

// A shift killed before its 40th date write is refused when run again, and
// either way of resolving it ends every photo all old or all new: rolled back
// as the originals, completed as a clean shift.
TEST_F(JournalCliTest, AKilledShiftIsRefusedUntilRecoveredEitherWay)
{
    const QStringList originals = photos("originals", 30);
    ASSERT_EQ(originals.size(), 30);
    const QList<QByteArray> before = contents(originals);
    const QStringList clean = photos("clean", 30);
    ASSERT_EQ(cliIn(state("clean"), QStringList{"shift", "-q", "0:0:0", "1:0:0"} + clean).status, 0);
    const QList<QByteArray> shifted = contents(clean);

    struct Case {
        const char* option;
        const QList<QByteArray>* expected;
        const char* done;
    };
    for (const Case& c :
         {Case{"--roll-back", &before, "rolled back save 1"}, Case{"--complete", &shifted, "completed save 1"}}) {
        SCOPED_TRACE(c.option);
        const QString journal = state(c.option);
        const QStringList paths = photos(c.option, 30);
        const QStringList shift = QStringList{"shift", "0:0:0", "1:0:0"} + paths;
        EXPECT_EQ(cliIn(journal, shift, 40).status, -2);
        const QList<QByteArray> killed = contents(paths);
        EXPECT_NE(killed, before);
        EXPECT_NE(killed, shifted);

        for (const QStringList& again :
             {shift, QStringList{"set", "2001:01:01 00:00:00"} + paths, QStringList{"undo"}}) {
            const Finished refused = cliIn(journal, again);
            EXPECT_EQ(refused.status, 3) << qPrintable(again.front());
            EXPECT_TRUE(refused.err.contains("chronoscribe-cli recover")) << qPrintable(refused.err);
        }
        EXPECT_EQ(contents(paths), killed);

        const Finished described = cliIn(journal, {"recover"});
        EXPECT_EQ(described.status, 0);
        EXPECT_TRUE(described.out.contains("Save 1 (shift 0:0:0 1:0:0)")) << qPrintable(described.out);
        EXPECT_TRUE(described.out.contains("hold some old and some new dates")) << qPrintable(described.out);
        EXPECT_EQ(contents(paths), killed);

        const Finished resolved = cliIn(journal, {"recover", c.option});
        EXPECT_EQ(resolved.status, 0) << qPrintable(resolved.err);
        EXPECT_TRUE(resolved.out.startsWith(c.done)) << qPrintable(resolved.out);
        EXPECT_EQ(contents(paths), *c.expected);
        EXPECT_EQ(cliIn(journal, {"recover"}).out, "no interrupted save\n");
        EXPECT_EQ(cliIn(journal, {"shift", "-q", "0:0:0", "0:0:1", paths[0]}).status, 0);
    }
}

// Photos named from the folder the shift ran in are found again from any
// other: by recover after a kill, by undo after a clean save.
TEST_F(JournalCliTest, PhotosNamedFromTheCurrentFolderAreRecoveredAndUndoneFromAnother)
{
    const QStringList paths = photos("here", 6);
    ASSERT_EQ(paths.size(), 6);
    const QList<QByteArray> before = contents(paths);
    QStringList names;
    for (const QString& path : paths)
        names << "./" + QFileInfo(path).fileName();
    const QString here = dir.path() + "/here";
    const QString journal = state("relative");
    EXPECT_EQ(cliIn(journal, QStringList{"shift", "0:0:0", "1:0:0"} + names, 5, {}, here).status, -2);
    const Finished rolledBack = cliIn(journal, {"recover", "--roll-back"}, 0, {}, dir.path());
    EXPECT_EQ(rolledBack.status, 0) << qPrintable(rolledBack.err);
    EXPECT_EQ(contents(paths), before);

    ASSERT_EQ(cliIn(journal, QStringList{"shift", "-q", "0:0:0", "1:0:0"} + names, 0, {}, here).status, 0);
    EXPECT_NE(contents(paths), before);
    const Finished undone = cliIn(journal, {"undo"}, 0, {}, QDir::rootPath());
    EXPECT_EQ(undone.status, 0) << qPrintable(undone.err);
    EXPECT_EQ(contents(paths), before);
}

// Undo on the same filesystem as the photos and on another one (/dev/shm),
// and through hard links: one file under two names is put back once.
TEST_F(JournalCliTest, FiftyShiftedPhotosAreUndoneByteForByte)
{
    struct Case {
        const char* what;
        QString journal;
    };
    QTemporaryDir shm(QStringLiteral("/dev/shm/chs-journal-XXXXXX"));
    std::vector<Case> cases = {{"beside the photos", state("here")}};
    if (shm.isValid())
        cases.push_back({"on /dev/shm", shm.path()});
    else
        ADD_FAILURE() << "no /dev/shm to hold a journal";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList paths = photos(c.what, 50);
        ASSERT_EQ(paths.size(), 50);
        const QString link = paths[0] + ".link.jpg";
        ASSERT_EQ(::link(QFile::encodeName(paths[0]).constData(), QFile::encodeName(link).constData()), 0);
        paths << link;
        const QList<QByteArray> before = contents(paths);
        ASSERT_EQ(cliIn(c.journal, QStringList{"shift", "-q", "0:0:0", "1:0:0"} + paths).status, 0);
        EXPECT_NE(contents(paths), before);

        const Finished history = cliIn(c.journal, {"history"});
        EXPECT_EQ(history.status, 0);
        const QStringList line = history.out.section('\n', 0, 0).split('\t');
        ASSERT_EQ(line.size(), 4) << qPrintable(history.out);
        EXPECT_EQ(line[0], "1");
        EXPECT_EQ(line[2].section(QStringLiteral(" | "), 0, 0), "shift 0:0:0 1:0:0");
        EXPECT_EQ(line[2].section(QStringLiteral(" | "), 2), QFileInfo(paths[0]).path());
        EXPECT_EQ(line[3], "50 photos");

        const Finished undone = cliIn(c.journal, {"undo"});
        EXPECT_EQ(undone.status, 0) << qPrintable(undone.err);
        EXPECT_EQ(undone.out, "undid save 1: 50 photos put back\n");
        EXPECT_EQ(contents(paths), before);
        // The undo is a save of its own, listed first.
        EXPECT_TRUE(cliIn(c.journal, {"history"}).out.startsWith("2\t")) << qPrintable(history.out);
    }
}

// The history and undo count photos: a photo and the sidecars written with
// it are one.
TEST_F(JournalCliTest, APhotoAndItsSidecarsCountAsOnePhoto)
{
    const QString twins = QStringLiteral(CHS_FIXTURES_DIR "/twins/");
    const QString folder = dir.path() + "/sidecars/";
    QDir().mkpath(folder);
    const struct {
        const char* fixture;
        const char* name;
    } files[] = {{"attributes.jpg", "trip.jpg"},
                 {"sidecar_attributes.xmp", "trip.xmp"},
                 {"sidecar_elements.xmp", "trip.jpg.xmp"},
                 {"elements.jpg", "alone.jpg"}};
    QStringList paths;
    for (const auto& file : files) {
        paths << folder + file.name;
        ASSERT_TRUE(QFile::copy(twins + file.fixture, paths.back()));
        QFile::setPermissions(paths.back(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const QList<QByteArray> before = contents(paths);
    const QString journal = state("sidecars");
    const Finished shift = cliIn(journal, {"shift", "-q", "0:0:0", "1:0:0", paths[0], paths[3]});
    ASSERT_EQ(shift.status, 0) << qPrintable(shift.err);
    for (int i = 0; i < paths.size(); ++i)
        EXPECT_NE(testReadFile(paths[i]), before[i]) << qPrintable(paths[i]) << " was written";

    const Finished undone = cliIn(journal, {"undo"});
    EXPECT_EQ(undone.out, "undid save 1: 2 photos put back\n") << qPrintable(undone.err);
    EXPECT_EQ(contents(paths), before);
    const QStringList history = cliIn(journal, {"history"}).out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(history.size(), 2);
    const QRegularExpression undoLine(QStringLiteral("\tundo 1 \\| [^\t]+ \\| [^\t]+\t2 photos$"));
    const QRegularExpression shiftLine(QStringLiteral("\tshift 0:0:0 1:0:0 \\| [^\t]+ \\| [^\t]+\t2 photos\tundone$"));
    EXPECT_TRUE(undoLine.match(history[0]).hasMatch()) << qPrintable(history[0]);
    EXPECT_TRUE(shiftLine.match(history[1]).hasMatch()) << qPrintable(history[1]);
}

// A photo another program changed after the save keeps that program's
// change: undo names it and puts back only the others.
TEST_F(JournalCliTest, UndoLeavesAndNamesAPhotoChangedSince)
{
    const QStringList paths = photos("changed", 3);
    const QList<QByteArray> before = contents(paths);
    const QString journal = state("changed");
    ASSERT_EQ(cliIn(journal, QStringList{"shift", "-q", "0:0:0", "1:0:0"} + paths).status, 0);
    ASSERT_EQ(cliIn(journal, {"shift", "-q", "0:0:0", "0:30:0", paths[1]}).status, 0);
    const QByteArray changed = testReadFile(paths[1]);

    const Finished undone = cliIn(journal, {"undo", "1"});
    EXPECT_EQ(undone.status, 1);
    EXPECT_EQ(undone.out, "undid save 1: 2 photos put back; 1 photo left as it is\n");
    EXPECT_TRUE(undone.err.contains("chronoscribe-cli: " + paths[1] + ": left as it is: ")) << qPrintable(undone.err);
    EXPECT_EQ(testReadFile(paths[0]), before[0]);
    EXPECT_EQ(testReadFile(paths[1]), changed);
    EXPECT_EQ(testReadFile(paths[2]), before[2]);
}

// A journal that cannot be written stops the save before any photo is.
TEST_F(JournalCliTest, AnUnwritableStateFolderWritesNothing)
{
    const QStringList paths = photos("unwritable", 2);
    const QList<QByteArray> before = contents(paths);
    // A file where the state folder should be: no one, root included, can
    // make the journal's folder inside it.
    const QString blocked = dir.path() + "/not-a-folder";
    testPutFile(blocked, "x");
    for (const QStringList& command : {QStringList{"shift", "0:0:0", "1:0:0"} + paths,
                                       QStringList{"set", "2001:01:01 00:00:00"} + paths, QStringList{"undo"}}) {
        const Finished refused = cliIn(blocked, command);
        EXPECT_EQ(refused.status, 1) << qPrintable(command.front());
        EXPECT_TRUE(refused.err.startsWith("chronoscribe-cli: nothing was written: The save journal in "))
            << qPrintable(refused.err);
        EXPECT_TRUE(refused.err.contains("cannot be written")) << qPrintable(refused.err);
        EXPECT_TRUE(refused.out.isEmpty()) << qPrintable(refused.out);
    }
    EXPECT_EQ(contents(paths), before);
}

// While a save runs in another process, the others save as usual and no one
// resolves it; only once its process is gone does it count as interrupted.
TEST_F(JournalCliTest, ASaveInProgressElsewhereStandsInNoOnesWayUntilItsProcessDies)
{
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "going on");
        const QString state = this->state(killed ? "killed" : "going-on");
        qputenv("XDG_STATE_HOME", QFile::encodeName(state)); // the journal of this process's windows too
        const QStringList running = photos(killed ? "running-killed" : "running", 6);
        const QStringList others = photos(killed ? "others-killed" : "others", 3);
        const QList<QByteArray> before = contents(running), othersBefore = contents(others);
        const std::vector<JournalPhoto> planned = testShiftedPhotos(running);
        QList<QByteArray> shifted;
        for (size_t i = 0; i < planned.size(); ++i)
            shifted << testWithSpans(before[qsizetype(i)], planned[i].spans);
        uint64_t firstTwo = 0;
        for (size_t i = 0; i < 2; ++i)
            for (const auto& span : planned[i].spans)
                firstTwo += span.oldBytes != span.newBytes;
        // A window of this process that read the first photo before the other
        // process wrote it.
        const auto stale = PhotoItem::fromPath(running[0]);
        ASSERT_TRUE(stale);

        StoppedSave save(state + "/chronoscribe", planned, firstTwo);
        ASSERT_TRUE(save.stopped());
        const QList<QByteArray> meanwhile = contents(running);
        ASSERT_EQ(meanwhile[0], shifted[0]);
        ASSERT_EQ(meanwhile[2], before[2]);

        const SaveJournal::Unfinished open = SaveJournal(state + "/chronoscribe").unfinished();
        EXPECT_TRUE(open.interrupted.empty());
        ASSERT_EQ(open.inProgress.size(), 1u);
        const uint64_t id = open.inProgress[0].id;
        EXPECT_TRUE(SaveHistory::interrupted().empty()) << "the start asks about nothing";

        const Finished other = cliIn(state, QStringList{"shift", "-q", "0:0:0", "1:0:0"} + others);
        EXPECT_EQ(other.status, 0) << qPrintable(other.err);
        EXPECT_NE(contents(others), othersBefore);
        for (const char* option : {"", "--roll-back", "--complete"}) {
            const Finished recover = cliIn(state, option[0] ? QStringList{"recover", option} : QStringList{"recover"});
            EXPECT_EQ(recover.status, 4) << option << qPrintable(recover.err);
            EXPECT_TRUE(recover.out.contains(QStringLiteral("save %1 (shift 0:0:0 1:0:0) is in progress in another "
                                                            "process; it is left alone")
                                                 .arg(id)))
                << qPrintable(recover.out);
        }
        const Finished undo = cliIn(state, {"undo", QString::number(id)});
        EXPECT_EQ(undo.status, 1);
        EXPECT_TRUE(undo.err.contains("is in progress in another process")) << qPrintable(undo.err);
        EXPECT_EQ(SaveHistory::undo(id).problems, QStringList{JournalTexts::saveInProgress(id)});
        // Read before the other process wrote it, the photo no longer holds
        // what this window read: not shifted a second time, and named.
        stale->setDateString(Dates::Original, "2001:02:03 04:05:06");
        const QList<SaveFailure> failures = SaveWorker::doSave({stale}, DateWriter::Flush::Now);
        ASSERT_EQ(failures.size(), 1);
        EXPECT_EQ(failures[0].reason, DateWriter::changedFileReason());
        EXPECT_EQ(contents(running), meanwhile) << "nothing was rolled back or written twice";

        if (!killed) {
            EXPECT_EQ(save.goOn(), 0);
            EXPECT_EQ(contents(running), shifted);
            EXPECT_EQ(cliIn(state, {"recover"}).out, "no interrupted save\n");
            continue;
        }
        save.kill();
        EXPECT_EQ(SaveHistory::interrupted().size(), 1u);
        const Finished refused = cliIn(state, QStringList{"shift", "0:0:0", "1:0:0"} + others);
        EXPECT_EQ(refused.status, 3);
        EXPECT_TRUE(refused.err.contains(QStringLiteral("save %1 (shift 0:0:0 1:0:0) was interrupted").arg(id)))
            << qPrintable(refused.err);
        const Finished rolledBack = cliIn(state, {"recover", "--roll-back"});
        EXPECT_EQ(rolledBack.status, 0) << qPrintable(rolledBack.err);
        EXPECT_EQ(contents(running), before);
        EXPECT_EQ(cliIn(state, QStringList{"shift", "-q", "0:0:0", "1:0:0"} + others).status, 0);
    }
}

// Two saves of one photo at the same moment: the other process has checked
// the photo and is about to write it when this window saves it. The window
// waits for it, then finds the photo no longer as it read it; the photo
// holds the other save's dates alone, not some of each.
TEST_F(JournalCliTest, TwoSavesOfOnePhotoAtOnceDoNotMixTheirDates)
{
    const QString state = this->state("same-photo");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    const QStringList paths = photos("same-photo", 1);
    const std::vector<JournalPhoto> planned = testShiftedPhotos(paths);
    const QByteArray shifted = testWithSpans(testReadFile(paths[0]), planned[0].spans);
    const auto window = PhotoItem::fromPath(paths[0]);
    ASSERT_TRUE(window);
    window->setDateString(Dates::Original, "2001:02:03 04:05:06");

    StoppedSave other(state + "/chronoscribe", planned, 0);
    ASSERT_TRUE(other.stopped());
    int otherStatus = -1;
    // Not a timed check: the window's save starts first, whenever the other goes on.
    std::thread goOn([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        otherStatus = other.goOn();
    });
    const QList<SaveFailure> failures = SaveWorker::doSave({window}, DateWriter::Flush::Now);
    goOn.join();
    EXPECT_EQ(otherStatus, 0);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].reason, DateWriter::changedFileReason());
    EXPECT_EQ(testReadFile(paths[0]), shifted);
}

TEST_F(JournalCliTest, UndoAndRecoverWithNothingToDo)
{
    const QString journal = state("empty");
    const Finished undo = cliIn(journal, {"undo"});
    EXPECT_EQ(undo.status, 1);
    EXPECT_EQ(undo.err, "chronoscribe-cli: nothing was undone: the journal holds no save\n");
    EXPECT_EQ(cliIn(journal, {"undo", "7"}).err, "chronoscribe-cli: nothing was undone: the journal holds no save 7\n");
    EXPECT_EQ(cliIn(journal, {"recover"}).out, "no interrupted save\n");
    EXPECT_EQ(cliIn(journal, {"history"}).out, "");
    EXPECT_EQ(cliIn(journal, {"undo", "x"}).status, 2);
    EXPECT_EQ(cliIn(journal, {"recover", "--sideways"}).status, 2);
}
// A save of many photos writes several at once, in no set order: killed
// while writing, some photos hold their new dates, some their old, one may
// hold some of each; the recovery still brings every photo whole to either.
TEST_F(JournalCliTest, ASaveWrittenSeveralAtOnceAndKilledIsCompletedOrRolledBackWhole)
{
    constexpr int count = 100; // more than are written one after another
    const QStringList clean = photos("together-clean", count);
    const QList<QByteArray> originals = contents(clean);
    const QStringList shiftClean = QStringList{"shift", "-q", "0:0:0", "1:0:0"} + clean;
    ASSERT_EQ(cliIn(state("together-clean"), shiftClean).status, 0);
    const QList<QByteArray> shifted = contents(clean);
    for (const int kill : {40, 300}) {
        for (const char* option : {"--complete", "--roll-back"}) {
            SCOPED_TRACE(QStringLiteral("%1 after a kill before write %2").arg(option).arg(kill).toStdString());
            const QString name = QStringLiteral("together-%1%2").arg(kill).arg(option);
            const QStringList paths = photos(name, count);
            const QStringList shift = QStringList{"shift", "-q", "0:0:0", "1:0:0"} + paths;
            EXPECT_EQ(cliIn(state(name), shift, kill).status, -2);
            EXPECT_NE(contents(paths), originals) << "some photo was written before the kill";
            EXPECT_EQ(cliIn(state(name), shift).status, 3) << "nothing is written over the interrupted save";
            const Finished resolved = cliIn(state(name), {"recover", option});
            EXPECT_EQ(resolved.status, 0) << qPrintable(resolved.err);
            EXPECT_EQ(contents(paths), QString(option) == "--complete" ? shifted : originals);
        }
    }
}

// A batch read and written in chunks of 7 photos: 30 photos and a second
// name of the first one, listed last, so that it falls in the fifth chunk.
class ChunkedShiftTest : public JournalCliTest {
protected:
    const std::map<QString, QString> inChunks = {{"CHS_CLI_CHUNK", "7"}};

    QStringList batch(const QString& folder) const
    {
        QStringList paths = photos(folder, 30);
        const QString link = dir.path() + '/' + folder + "/zz-second-name.jpg";
        EXPECT_EQ(::link(QFile::encodeName(paths[0]).constData(), QFile::encodeName(link).constData()), 0);
        return paths << link;
    }
    // The outputs of two runs on copies in other folders compare.
    QString relative(QString text, const QString& folder) const
    {
        return text.replace(dir.path() + '/' + folder + '/', "DIR/");
    }
    // The span writes a shift of the first 7 photos makes: the spans its save journals.
    int writesOfFirstChunk() const
    {
        const QString journal = state("first-chunk");
        EXPECT_EQ(cliIn(journal, QStringList{"shift", "-q", "0:0:0", "1:0:0"} + photos("first-chunk", 7)).status, 0);
        const auto saved = SaveJournal(journal + "/chronoscribe").latest();
        int spans = 0;
        for (const JournalPhoto& photo : saved ? saved->photos : std::vector<JournalPhoto>())
            spans += int(photo.spans.size());
        EXPECT_GT(spans, 7);
        return spans;
    }
};

// Read and written in chunks, a batch lists, writes, journals and undoes
// exactly as it does in one: one save, a file under two names written once,
// a photo that cannot be read (in the third chunk) named once.
TEST_F(ChunkedShiftTest, AShiftInChunksIsTheShiftInOne)
{
    QStringList whole = batch("whole"), chunked = batch("chunked");
    for (QStringList* paths : {&whole, &chunked}) {
        const QString damaged = QFileInfo(paths->front()).path() + "/damaged.jpg";
        testPutFile(damaged, QByteArrayLiteral("\xFF\xD8\xFF\xE1 no Exif here"));
        paths->insert(17, damaged);
    }
    const QList<QByteArray> before = contents(chunked);
    for (const QStringList& options : {QStringList{"--dry-run", "-v"}, QStringList{"-v"}}) {
        SCOPED_TRACE(qPrintable(options.join(' ')));
        const QStringList shift = QStringList{"shift"} + options + QStringList{"0:0:0", "1:0:0"};
        const Finished one = cliIn(state("whole"), shift + whole);
        const Finished inChunksRun = cliIn(state("chunked"), shift + chunked, 0, inChunks);
        EXPECT_EQ(one.status, 1);
        EXPECT_EQ(inChunksRun.status, 1);
        EXPECT_EQ(relative(inChunksRun.out, "chunked"), relative(one.out, "whole"));
        EXPECT_EQ(relative(inChunksRun.err, "chunked"), relative(one.err, "whole"));
        EXPECT_EQ(inChunksRun.err.count("damaged.jpg"), 1) << qPrintable(inChunksRun.err);
        EXPECT_GT(inChunksRun.out.count('\n'), 31);
    }
    EXPECT_EQ(contents(chunked), contents(whole));
    EXPECT_NE(contents(chunked), before);
    const QStringList history = cliIn(state("chunked"), {"history"}).out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(history.size(), 1);
    const QRegularExpression shiftLine(QStringLiteral("\tshift 0:0:0 1:0:0 \\| [^\t]+ \\| [^\t]+\t30 photos$"));
    EXPECT_TRUE(shiftLine.match(history[0]).hasMatch()) << qPrintable(history[0]);
    const Finished undone = cliIn(state("chunked"), {"undo"});
    EXPECT_EQ(undone.out, "undid save 1: 30 photos put back\n") << qPrintable(undone.err);
    EXPECT_EQ(contents(chunked), before);
}

// The one flow gives the same result for any chunk length, down to a photo
// a chunk: a set and a shift of some dates, each with a modification-time
// mode the plan carries, list, write and time the files as in one chunk.
TEST_F(ChunkedShiftTest, EveryChunkLengthGivesTheSameSave)
{
    const QStringList cases[] = {
        {"set", "-v", "--mtime", "keep", "2010:01:01 00:00:00"},
        {"shift", "--mtime", "original", "--targets", "original,digitized", "0:0:0", "0:30:0"},
    };
    int round = 0;
    for (const QStringList& command : cases) {
        for (const char* length : {"1", "7"}) {
            SCOPED_TRACE(qPrintable(command.join(' ') + " in chunks of " + length));
            const QString name = QString::number(round++);
            const QStringList whole = batch(name + "-whole"), chunked = batch(name + "-chunked");
            for (const QString& path : whole + chunked) {
                const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
                ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
            }
            const time_t started = ::time(nullptr);
            const Finished one = cliIn(state(name + "-whole"), command + whole);
            const Finished inChunksRun = cliIn(state(name + "-chunked"), command + chunked, 0,
                                               {{"CHS_CLI_CHUNK", length}});
            EXPECT_EQ(one.status, 0) << qPrintable(one.err);
            EXPECT_EQ(inChunksRun.status, 0) << qPrintable(inChunksRun.err);
            EXPECT_EQ(relative(inChunksRun.out, name + "-chunked"), relative(one.out, name + "-whole"));
            EXPECT_EQ(relative(inChunksRun.err, name + "-chunked"), relative(one.err, name + "-whole"));
            EXPECT_EQ(contents(chunked), contents(whole));
            for (qsizetype i = 0; i < whole.size(); ++i) {
                struct stat a {
                }, b{};
                ASSERT_EQ(::stat(QFile::encodeName(whole[i]).constData(), &a), 0);
                ASSERT_EQ(::stat(QFile::encodeName(chunked[i]).constData(), &b), 0);
                // A photo without a DateTimeOriginal gets the time of its write.
                const bool bothWritten = a.st_mtime >= started && b.st_mtime >= started;
                EXPECT_TRUE(bothWritten || a.st_mtime == b.st_mtime) << qPrintable(chunked[i]);
            }
            const QStringList history =
                cliIn(state(name + "-chunked"), {"history"}).out.split('\n', Qt::SkipEmptyParts);
            EXPECT_EQ(history.size(), 1);
        }
    }
}

// A chunk kept for the writing is packed unless the modification time comes
// from the original date (which reads the photos' offset tags as read):
// both write, list and journal alike, a file under two names included.
TEST_F(ChunkedShiftTest, APackedChunkWritesAndTellsAsTheChunkAsRead)
{
    const QStringList cases[] = {
        {"shift", "-v", "--targets", "original,digitized", "0:0:0", "1:0:0"},
        {"set", "-v", "2010:01:01 00:00:00"},
    };
    int round = 0;
    for (const QStringList& command : cases) {
        SCOPED_TRACE(qPrintable(command.join(' ')));
        const QString name = QString::number(round++);
        const QStringList packed = batch(name + "-packed"), asRead = batch(name + "-as-read");
        const QList<QByteArray> before = contents(packed);
        const QStringList keep = QStringList{command.front(), "--mtime", "keep"} + command.mid(1);
        const QStringList original = QStringList{command.front(), "--mtime", "original"} + command.mid(1);
        const Finished a = cliIn(state(name + "-packed"), keep + packed, 0, inChunks);
        const Finished b = cliIn(state(name + "-as-read"), original + asRead, 0, inChunks);
        EXPECT_EQ(a.status, 0) << qPrintable(a.err);
        EXPECT_EQ(b.status, 0) << qPrintable(b.err);
        EXPECT_EQ(relative(a.out, name + "-packed"), relative(b.out, name + "-as-read"));
        EXPECT_EQ(relative(a.err, name + "-packed"), relative(b.err, name + "-as-read"));
        EXPECT_EQ(contents(packed), contents(asRead));
        EXPECT_NE(contents(packed), before);
        const Finished undone = cliIn(state(name + "-packed"), {"undo"});
        EXPECT_EQ(undone.status, 0) << qPrintable(undone.err);
        EXPECT_EQ(contents(packed), before);
    }
}

// Each photo of a shift in several chunks is read once: the writing follows
// the plan of that reading, and afterwards only the written spans are read
// back. The opens of every photo are counted through a preloaded shim.
TEST_F(ChunkedShiftTest, EachPhotoIsReadOnceInAShiftOfSeveralChunks)
{
    const QStringList paths = photos("opened", 30);
    const QString log = dir.path() + "/opens";
    std::map<QString, QString> counting = inChunks;
    counting.insert({{"LD_PRELOAD", CHS_COUNTING_CALLS_PATH},
                     {"ASAN_OPTIONS", "verify_asan_link_order=0"},
                     {"CHS_COUNT_OPENS", log},
                     {"CHS_COUNT_OPENS_ENDING", ""}});
    const Finished run = cliIn(state("opened"), QStringList{"shift", "-q", "0:0:0", "1:0:0"} + paths, 0, counting);
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<QString, std::pair<int, int>> opens; // reading, writing
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.size() > 2 && paths.contains(QFile::decodeName(line.mid(2))))
            ++(line[0] == 'r' ? opens[QFile::decodeName(line.mid(2))].first : opens[QFile::decodeName(line.mid(2))].second);
    }
    ASSERT_EQ(opens.size(), size_t(paths.size()));
    int readOnly = 0;
    for (const auto& [path, count] : opens) {
        readOnly += count.first;
        EXPECT_EQ(count.second, 1) << qPrintable(path);
    }
    // Its reading and the read-back of its written spans, and once for the
    // whole run the open that holds the filesystem for its one flush.
    EXPECT_EQ(readOnly, 2 * paths.size() + 1);
}

// A date that would leave the range in the last chunk stops the whole batch
// before anything is written or journaled, and only the range is reported.
TEST_F(ChunkedShiftTest, ADateOutOfRangeInALaterChunkWritesNothing)
{
    const QStringList paths = batch("range");
    ASSERT_EQ(cliIn(state("set"), {"set", "-q", "9999:12:31 23:00:00", paths[29]}).status, 0);
    const QList<QByteArray> before = contents(paths);
    const Finished refused = cliIn(state("range"), QStringList{"shift", "0:0:0", "2:0:0"} + paths, 0, inChunks);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    const QStringList lines = refused.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2) << qPrintable(refused.err);
    EXPECT_TRUE(lines[0].startsWith("chronoscribe-cli: nothing was written: these dates would leave the range"));
    for (qsizetype i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(paths[29] + ": ")) << qPrintable(lines[i]);
    EXPECT_EQ(contents(paths), before);
    EXPECT_EQ(cliIn(state("range"), {"history"}).out, "");
}

// A write or the flush that fails in a later chunk is named as in one
// chunk, the other photos are saved, and the save ends finished.
TEST_F(ChunkedShiftTest, AFailureInALaterChunkIsReportedAsInOne)
{
    const int laterWrite = writesOfFirstChunk() + 5;
    struct Case {
        const char* variable;
        QString value;
    };
    for (const Case& c : {Case{"CHS_FAIL_PWRITE", QString::number(laterWrite)}, Case{"CHS_FAIL_FLUSH", "1"}}) {
        SCOPED_TRACE(c.variable);
        const QString name = QString(c.variable).toLower();
        const QStringList whole = batch(name + "-whole"), chunked = batch(name + "-chunked");
        const QStringList shift = {"shift", "-v", "0:0:0", "1:0:0"};
        std::map<QString, QString> failing = {{c.variable, c.value}};
        const Finished one = cliIn(state(name + "-whole"), shift + whole, 0, failing);
        failing.insert(inChunks.begin(), inChunks.end());
        const Finished inChunksRun = cliIn(state(name + "-chunked"), shift + chunked, 0, failing);
        EXPECT_EQ(one.status, 1);
        EXPECT_EQ(inChunksRun.status, 1);
        EXPECT_FALSE(inChunksRun.err.isEmpty());
        EXPECT_EQ(relative(inChunksRun.err, name + "-chunked"), relative(one.err, name + "-whole"));
        EXPECT_EQ(relative(inChunksRun.out, name + "-chunked"), relative(one.out, name + "-whole"));
        EXPECT_EQ(contents(chunked), contents(whole));
        const bool flushFailed = QString(c.variable) == "CHS_FAIL_FLUSH";
        // Unconfirmed photos may come back part written: the save stays open then.
        EXPECT_EQ(cliIn(state(name + "-chunked"), {"recover"}).out.contains("no interrupted save"), !flushFailed);
    }
}

// The journal holds the whole batch before its first photo is written: a
// shift killed between two chunks, or inside a later one, is completed as
// the clean shift of every photo or rolled back to the originals.
TEST_F(ChunkedShiftTest, AShiftKilledBetweenChunksIsCompletedOrRolledBackWhole)
{
    const int firstChunk = writesOfFirstChunk();
    const QStringList clean = batch("clean");
    const QList<QByteArray> originals = contents(clean);
    ASSERT_EQ(cliIn(state("clean"), QStringList{"shift", "-q", "0:0:0", "1:0:0"} + clean, 0, inChunks).status, 0);
    const QList<QByteArray> shifted = contents(clean);
    struct Case {
        const char* option;
        const QList<QByteArray>* expected;
    };
    for (const int kill : {firstChunk + 1, 3 * firstChunk}) {
        for (const Case& c : {Case{"--complete", &shifted}, Case{"--roll-back", &originals}}) {
            SCOPED_TRACE(QStringLiteral("%1 after a kill before write %2").arg(c.option).arg(kill).toStdString());
            const QString name = QStringLiteral("killed-%1%2").arg(kill).arg(c.option);
            const QStringList paths = batch(name);
            const QStringList shift = QStringList{"shift", "-q", "0:0:0", "1:0:0"} + paths;
            EXPECT_EQ(cliIn(state(name), shift, kill, inChunks).status, -2);
            EXPECT_EQ(cliIn(state(name), shift, 0, inChunks).status, 3);
            const Finished described = cliIn(state(name), {"recover"});
            if (kill == firstChunk + 1) {
                EXPECT_TRUE(described.out.contains("7 photos hold its new dates")) << qPrintable(described.out);
                EXPECT_TRUE(described.out.contains("23 photos still hold their old dates"))
                    << qPrintable(described.out);
            }
            const Finished resolved = cliIn(state(name), {"recover", c.option});
            EXPECT_EQ(resolved.status, 0) << qPrintable(resolved.err);
            EXPECT_EQ(contents(paths), *c.expected);
        }
    }
}
} // namespace
