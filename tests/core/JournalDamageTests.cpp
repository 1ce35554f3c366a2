// A journal damaged after it was written: a flipped bit anywhere in the
// record of an interrupted save never lets that save vanish. The damage is
// named, writes are refused until it is resolved, and a deliberate forget
// lets it go.

#include "journal/JournalFormat.h"
#include "journal/SaveJournal.h"
#include "journal/SaveLiveLock.h"

#include "TestCli.h"
#include "TestDatedPhotos.h"
#include "TestJournalPhotos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
class JournalDamageTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString state() const { return dir.path() + QStringLiteral("/state"); }
    QString journalPath() const { return state() + QStringLiteral("/journal"); }

    static std::vector<JournalPhoto> somePhotos()
    {
        JournalPhoto photo;
        photo.path = "/nowhere/a.jpg";
        photo.device = 1;
        photo.inode = 2;
        photo.size = 100;
        photo.spans.push_back({10, "2001:01:01 00:00:00", "2001:01:01 01:00:00"});
        return {photo, photo};
    }

    // Begun and left unfinished, its writer gone: interrupted.
    static uint64_t interrupted(SaveJournal& journal, const QString& command, uint64_t resolves = 0)
    {
        SaveLiveLock live;
        QString reason;
        const auto id = journal.begin(command, somePhotos(), live, &reason, resolves);
        EXPECT_TRUE(id) << qPrintable(reason);
        return id.value_or(0);
    }

    // Whether a save would be refused, and why.
    bool refused(SaveJournal& journal, QString* reason) const
    {
        SaveLiveLock live;
        uint64_t unresolved = 0;
        const auto id = journal.beginUnlessInterrupted("next", somePhotos(), live, reason, &unresolved);
        if (id)
            EXPECT_TRUE(journal.markFinished(*id, reason));
        return !id;
    }
};
}

// Every byte of every frame of an interrupted save's record, and of the
// interrupted recovery that resolves it, flipped in turn.
TEST_F(JournalDamageTest, AFlippedBitAnywhereInAnInterruptedRecordStopsEverySave)
{
    SaveJournal journal(state());
    const uint64_t first = interrupted(journal, QStringLiteral("shift 0:0:0 1:0:0"));
    const QByteArray single = testReadFile(journalPath());
    interrupted(journal, QStringLiteral("recover --roll-back 1"), first);
    const QByteArray chain = testReadFile(journalPath());
    for (const QByteArray* file : {&single, &chain}) {
        for (qsizetype at = JournalFormat::headerLength; at < file->size(); ++at) {
            QByteArray damaged = *file;
            damaged[at] = char(damaged[at] ^ 0x04);
            testPutFile(journalPath(), damaged);
            const std::string where = std::to_string(file->size()) + "-byte journal, byte " + std::to_string(at);
            const SaveJournal::Unfinished open = journal.unfinished();
            ASSERT_FALSE(open.interrupted.empty() && open.damaged.empty()) << where << ": the save vanished";
            if (file == &single)
                EXPECT_EQ(open.damaged.size(), 1u) << where;
            QString reason;
            EXPECT_TRUE(refused(journal, &reason)) << where;
            if (open.interrupted.empty())
                EXPECT_TRUE(reason.contains("recover --forget")) << where << ": " << qPrintable(reason);
            EXPECT_EQ(testReadFile(journalPath()), damaged) << where << ": the damage is kept as it is";
        }
    }
}

// Damage in a finished save's record is named but stops nothing; damage in
// an interrupted one goes once forgotten.
TEST_F(JournalDamageTest, DamageIsNamedAndAForgetLetsItGo)
{
    SaveJournal journal(state());
    SaveLiveLock live;
    QString reason;
    const auto done = journal.begin(QStringLiteral("set"), somePhotos(), live, &reason);
    ASSERT_TRUE(done && journal.markFinished(*done, &reason)) << qPrintable(reason);
    live.release();
    interrupted(journal, QStringLiteral("shift"));
    QByteArray file = testReadFile(journalPath());
    const qsizetype secondFrame = file.indexOf("CSJR", JournalFormat::headerLength + 4);
    const qsizetype thirdFrame = file.indexOf("CSJR", secondFrame + 4);
    ASSERT_GT(thirdFrame, 0);
    // The first save's path, and the second's command.
    file[JournalFormat::headerLength + 60] = char(file[JournalFormat::headerLength + 60] ^ 0x01);
    file[thirdFrame + 40] = char(file[thirdFrame + 40] ^ 0x01);
    testPutFile(journalPath(), file);

    const std::vector<JournalFormat::Damage> damage = journal.damage();
    ASSERT_EQ(damage.size(), 2u);
    EXPECT_TRUE(damage[0].settled) << "its finish frame names it";
    EXPECT_EQ(damage[0].readsAs, 1u);
    EXPECT_FALSE(damage[1].settled);
    EXPECT_EQ(damage[1].readsAs, 2u);
    EXPECT_TRUE(refused(journal, &reason));
    EXPECT_TRUE(reason.contains("reads as save 2")) << qPrintable(reason);

    EXPECT_FALSE(journal.forget(7, &reason));
    EXPECT_TRUE(reason.contains("no damaged record")) << qPrintable(reason);
    ASSERT_TRUE(journal.forget(2, &reason)) << qPrintable(reason);
    EXPECT_FALSE(refused(journal, &reason)) << qPrintable(reason);
    EXPECT_EQ(journal.damage().size(), 2u) << "still named, no longer in the way";
}

// The same as the user meets it: a killed shift whose record is damaged.
TEST_F(JournalDamageTest, TheCommandLineNamesTheDamageAndRefusesUntilForgotten)
{
    const QString folder = dir.path() + "/photos";
    QDir().mkpath(folder);
    const QStringList paths = testCopySamplePhotos(folder, 4);
    const QString home = dir.path() + "/home";
    const QStringList shift = QStringList{"shift", "-q", "0:0:0", "1:0:0"} + paths;
    ASSERT_EQ(testCliIn(home, shift, 5).status, -2);
    const QString journal = home + "/chronoscribe/journal";
    QByteArray file = testReadFile(journal);
    ASSERT_GT(file.size(), 100);
    file[JournalFormat::headerLength + 40] = char(file[JournalFormat::headerLength + 40] ^ 0x01);
    testPutFile(journal, file);

    const TestProcessText refusedShift = testCliIn(home, shift);
    EXPECT_EQ(refusedShift.status, 3);
    EXPECT_TRUE(refusedShift.err.contains("damaged record (it reads as save 1)")) << qPrintable(refusedShift.err);
    EXPECT_TRUE(refusedShift.err.contains("recover --forget 1")) << qPrintable(refusedShift.err);
    const TestProcessText history = testCliIn(home, {"history"});
    EXPECT_TRUE(history.err.contains("damaged record at byte 8 (it reads as save 1)")) << qPrintable(history.err);
    const TestProcessText recover = testCliIn(home, {"recover"});
    EXPECT_EQ(recover.status, 3);
    EXPECT_FALSE(recover.out.contains("no interrupted save")) << qPrintable(recover.out);

    EXPECT_EQ(testCliIn(home, {"recover", "--forget", "1"}).status, 0);
    EXPECT_EQ(testCliIn(home, shift).status, 0);
}
