// chronoscribe-cli's saves through the journal: undo, and recovery after a
// shift that was killed part-way, with the tool run as its own process on
// copies of the sample photos.

#include "TestDatedPhotos.h"
#include "TestJournalPhotos.h"
#include "TestPhotoBuilder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace chronoscribe;

namespace {
struct Finished {
    int status;
    QString out, err;
};

// The tool with its journal in the state folder; a positive killAt makes the
// preloaded failing disk kill it before that write of a photo.
Finished cliIn(const QString& state, const QStringList& arguments, int killAt = 0)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_STATE_HOME", state);
    if (killAt > 0) {
        environment.insert("LD_PRELOAD", CHS_FAILING_DISK_PATH);
        environment.insert("CHS_KILL_PWRITE", QString::number(killAt));
        const QString asan = environment.value("ASAN_OPTIONS");
        environment.insert("ASAN_OPTIONS", (asan.isEmpty() ? QString() : asan + ':') + "verify_asan_link_order=0");
    }
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(QStringLiteral(CHS_CLI_PATH), arguments);
    if (!p.waitForFinished(120000))
        return {-1, {}, QStringLiteral("did not finish")};
    const int status = p.exitStatus() == QProcess::CrashExit ? -2 : p.exitCode();
    return {status, QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QList<QByteArray> contents(const QStringList& paths)
{
    QList<QByteArray> all;
    for (const QString& path : paths)
        all << testReadFile(path);
    return all;
}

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
        EXPECT_EQ(line[2], "shift 0:0:0 1:0:0");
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
    EXPECT_TRUE(history[0].endsWith("\tundo 1\t2 photos")) << qPrintable(history[0]);
    EXPECT_TRUE(history[1].endsWith("\tshift 0:0:0 1:0:0\t2 photos")) << qPrintable(history[1]);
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
    EXPECT_TRUE(undone.err.contains(paths[1] + ": left as it is: ")) << qPrintable(undone.err);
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
} // namespace
