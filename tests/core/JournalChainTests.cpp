// Saves interrupted one after another, as chronoscribe-cli runs them on a
// disk that kills it before its Nth photo write: a shift or an undo killed
// part-way, then the recovery of it killed in turn, and so on. However the
// chain goes, `recover --roll-back` brings every photo back byte for byte to
// what it held before the chain's first save, `recover --complete` to all of
// that save's new dates, and no photo is ever left with some of each.

#include "TestCli.h"
#include "TestDatedPhotos.h"
#include "TestJournalPhotos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
using Finished = TestProcessText;

class JournalChainTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QStringList paths;
    QList<QByteArray> before, shifted;
    QString state;
    int round = 0;
    static constexpr int photoCount = 10;

    void SetUp() override
    {
        const QStringList clean = copies(QStringLiteral("clean"));
        ASSERT_EQ(testCliIn(dir.path() + "/state-clean", QStringList{"shift", "-q", "0:0:0", "1:0:0"} + clean).status,
                  0);
        shifted = contents(clean);
        before = contents(copies(QStringLiteral("unshifted")));
        ASSERT_NE(before, shifted);
    }

    QStringList copies(const QString& name) const
    {
        const QString folder = dir.path() + '/' + name;
        QDir().mkpath(folder);
        const QStringList made = testCopySamplePhotos(folder, photoCount);
        for (const QString& copy : made)
            QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return made;
    }

    static QList<QByteArray> contents(const QStringList& files)
    {
        QList<QByteArray> all;
        for (const QString& path : files)
            all << testReadFile(path);
        return all;
    }

    // Fresh photos and a fresh journal for one chain.
    void start()
    {
        const QString name = QString::number(round++);
        paths = copies(name);
        state = dir.path() + "/state-" + name;
    }

    QStringList shift() const { return QStringList{"shift", "-q", "0:0:0", "1:0:0"} + paths; }

    // Runs the command, killed before its photo write `killAt` (0: never);
    // whether the kill came before it ended.
    bool killed(const QStringList& command, int killAt)
    {
        const Finished run = testCliIn(state, command, killAt);
        EXPECT_TRUE(run.status == -2 || run.status == 0) << qPrintable(command.join(' ')) << ": " << run.status << " "
                                                          << qPrintable(run.err);
        return run.status == -2;
    }

    void expectAll(const QList<QByteArray>& wanted, const std::string& chain) const
    {
        const QList<QByteArray> now = contents(paths);
        for (qsizetype i = 0; i < now.size(); ++i)
            EXPECT_TRUE(now[i] == wanted[i]) << chain << ": " << qPrintable(paths[i]);
    }

    // Nothing is pending any more: the journal says so and a shift goes ahead.
    void expectResolved(const std::string& chain)
    {
        EXPECT_EQ(testCliIn(state, {"recover"}).out, "no interrupted save\n") << chain;
        const Finished next = testCliIn(state, {"shift", "-q", "0:0:0", "0:0:1", paths[0]});
        EXPECT_EQ(next.status, 0) << chain << ": " << qPrintable(next.err);
    }
};

const char* const complete = "--complete";
const char* const rollBack = "--roll-back";
}

TEST_F(JournalChainTest, ARecoveryKilledInTurnResolvesTheSaveItRecovers)
{
    for (const int shiftKill : {1, 12, 25}) {
        for (const char* first : {complete, rollBack}) {
            for (const int recoveryKill : {1, 2, 7}) {
                for (const char* second : {complete, rollBack}) {
                    const std::string chain = "shift killed at " + std::to_string(shiftKill) + ", recover " + first
                        + " killed at " + std::to_string(recoveryKill) + ", recover " + second;
                    start();
                    ASSERT_TRUE(killed(shift(), shiftKill)) << chain;
                    const bool firstKilled = killed({"recover", first}, recoveryKill);
                    if (firstKilled) {
                        const Finished refused = testCliIn(state, QStringList{"set", "2001:01:01 00:00:00"} + paths);
                        EXPECT_EQ(refused.status, 3) << chain << ": the chain stays pending";
                    }
                    EXPECT_EQ(testCliIn(state, {"recover", second}).status, 0) << chain;
                    const char* last = firstKilled ? second : first;
                    expectAll(last == complete ? shifted : before, chain);
                    expectResolved(chain);
                }
            }
        }
    }
}

// Three interrupted saves in a row, each resolving the one before.
TEST_F(JournalChainTest, EveryFurtherRecoveryKilledStillReachesTheFirstSave)
{
    for (const char* first : {complete, rollBack}) {
        for (const char* second : {complete, rollBack}) {
            for (const char* third : {complete, rollBack}) {
                const std::string chain = std::string("shift, ") + first + ", " + second + " killed, then " + third;
                start();
                ASSERT_TRUE(killed(shift(), 14)) << chain;
                ASSERT_TRUE(killed({"recover", first}, 2)) << chain;
                ASSERT_TRUE(killed({"recover", second}, 3)) << chain;
                const Finished described = testCliIn(state, {"recover"});
                EXPECT_TRUE(described.out.contains("Save 1 (shift")) << chain << qPrintable(described.out);
                EXPECT_EQ(testCliIn(state, {"recover", third}).status, 0) << chain;
                expectAll(third == complete ? shifted : before, chain);
                expectResolved(chain);
            }
        }
    }
}

// An undo killed part-way is a save of its own: rolled back, the photos are
// as the undone save left them; completed, as before it.
TEST_F(JournalChainTest, AKilledUndoAndItsKilledRecoveryEndWhole)
{
    for (const int undoKill : {1, 6, 13}) {
        for (const int recoveryKill : {0, 2}) {
            for (const char* goal : {complete, rollBack}) {
                const std::string chain = "undo killed at " + std::to_string(undoKill) + ", recovery killed at "
                    + std::to_string(recoveryKill) + ", then " + goal;
                start();
                ASSERT_FALSE(killed(shift(), 0));
                ASSERT_TRUE(killed({"undo"}, undoKill)) << chain;
                const char* other = goal == complete ? rollBack : complete;
                const bool pending = recoveryKill == 0 || killed({"recover", other}, recoveryKill);
                EXPECT_EQ(testCliIn(state, {"recover", goal}).status, 0) << chain;
                expectAll((pending ? goal : other) == complete ? before : shifted, chain);
                expectResolved(chain);
            }
        }
    }
}

// A photo whose write fails in the middle of an undo or a roll-back is put
// back, as in a save: every photo ends whole.
TEST_F(JournalChainTest, AFailingWriteInAnUndoOrARollBackLeavesEveryPhotoWhole)
{
    for (const int failing : {1, 2, 3, 5, 8}) {
        const std::string trace = "write " + std::to_string(failing) + " fails";
        start();
        ASSERT_FALSE(killed(shift(), 0));
        const Finished undo = testCliIn(state, {"undo"}, 0, {{"CHS_FAIL_PWRITE", QString::number(failing)}});
        EXPECT_EQ(undo.status, 1) << trace;
        const QList<QByteArray> now = contents(paths);
        for (qsizetype i = 0; i < now.size(); ++i)
            EXPECT_TRUE(now[i] == before[i] || now[i] == shifted[i]) << trace << ": " << qPrintable(paths[i]);

        start();
        ASSERT_TRUE(killed(shift(), 17));
        const Finished back = testCliIn(state, {"recover", rollBack}, 0, {{"CHS_FAIL_PWRITE", QString::number(failing)}});
        EXPECT_EQ(back.status, 1) << trace;
        EXPECT_EQ(testCliIn(state, {"recover", rollBack}).status, 0) << trace;
        expectAll(before, trace + ", rolled back again");
    }
}
