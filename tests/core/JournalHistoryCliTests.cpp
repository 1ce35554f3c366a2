// What chronoscribe-cli's history, undo and redo make of the journal: a save
// that wrote nothing is no save, undo steps back as an editor's does, and a
// save whose finish mark failed is told so, then finished from its photos.

#include "TestCli.h"
#include "TestDatedPhotos.h"
#include "TestJournalPhotos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
using Finished = TestProcessText;

class JournalHistoryCliTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString state() const { return dir.path() + "/state"; }

    QStringList photos(const QString& name, int count) const
    {
        const QString folder = dir.path() + '/' + name;
        QDir().mkpath(folder);
        const QStringList made = testCopySamplePhotos(folder, count);
        for (const QString& copy : made)
            QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return made;
    }

    Finished cli(const QStringList& arguments, const std::map<QString, QString>& variables = {}) const
    {
        return testCliIn(state(), arguments, 0, variables);
    }

    // The history's lines, newest first, each split at its tabs.
    std::vector<QStringList> history() const
    {
        std::vector<QStringList> lines;
        for (const QString& line : cli({"history"}).out.split('\n', Qt::SkipEmptyParts))
            lines.push_back(line.split('\t'));
        return lines;
    }
};
}

// Its one photo failed, so the save wrote nothing: history says so, and
// plain undo passes it over for the save before it.
TEST_F(JournalHistoryCliTest, ASaveThatWroteNothingIsNoSave)
{
    const QStringList paths = photos("p", 2);
    const QByteArray before = testReadFile(paths[1]);
    ASSERT_EQ(cli({"shift", "-q", "0:0:0", "1:0:0", paths[1]}).status, 0);
    const QByteArray shifted = testReadFile(paths[1]);
    const Finished failed = cli({"shift", "-q", "0:0:0", "1:0:0", paths[0]}, {{"CHS_FAIL_PWRITE", "1"}});
    EXPECT_EQ(failed.status, 1);

    const std::vector<QStringList> lines = history();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0][0], "2");
    EXPECT_EQ(lines[0][3], "nothing written");
    EXPECT_EQ(lines[1][3], "1 photo");
    EXPECT_TRUE(cli({"history", "--json"}).out.contains("\"nothing_written\": true"));

    const Finished undone = cli({"undo"});
    EXPECT_EQ(undone.status, 0) << qPrintable(undone.err);
    EXPECT_TRUE(undone.out.startsWith("undid save 1: 1 photo put back")) << qPrintable(undone.out);
    EXPECT_EQ(testReadFile(paths[1]), before);
    EXPECT_NE(shifted, before);
}

// Undo steps back one save at a time, redo forward again, and a new save
// ends what redo can step over.
TEST_F(JournalHistoryCliTest, UndoStepsBackAndRedoStepsForward)
{
    const QStringList paths = photos("p", 1);
    const QByteArray original = testReadFile(paths[0]);
    ASSERT_EQ(cli({"shift", "-q", "0:0:0", "1:0:0", paths[0]}).status, 0);
    const QByteArray once = testReadFile(paths[0]);
    ASSERT_EQ(cli({"shift", "-q", "0:0:0", "1:0:0", paths[0]}).status, 0);
    const QByteArray twice = testReadFile(paths[0]);

    struct Step {
        const char* command;
        const char* said;
        const QByteArray* after;
    };
    for (const Step& step : {Step{"undo", "undid save 2", &once}, Step{"undo", "undid save 1", &original},
                             Step{"redo", "redid save 1", &once}, Step{"redo", "redid save 2", &twice},
                             Step{"undo", "undid save 2", &once}}) {
        const Finished run = cli({step.command});
        EXPECT_EQ(run.status, 0) << step.said << qPrintable(run.err);
        EXPECT_TRUE(run.out.startsWith(step.said)) << step.said << ": " << qPrintable(run.out);
        EXPECT_EQ(testReadFile(paths[0]), *step.after) << step.said;
    }
    const std::vector<QStringList> lines = history();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines.back().value(4), "") << "save 1 is in place again";
    EXPECT_EQ(lines[lines.size() - 2].value(4), "undone");

    ASSERT_EQ(cli({"set", "-q", "2003:03:03 03:03:03", paths[0]}).status, 0);
    const Finished noRedo = cli({"redo"});
    EXPECT_EQ(noRedo.status, 1);
    EXPECT_TRUE(noRedo.err.contains("nothing was redone")) << qPrintable(noRedo.err);
}

// The journal's flush of the finish mark fails: the shift says so and exits
// 1, and the next command finds every photo holding its new dates and
// finishes the record instead of refusing.
TEST_F(JournalHistoryCliTest, AFailedFinishMarkIsToldAndMendedFromThePhotos)
{
    const QStringList paths = photos("p", 3);
    ASSERT_EQ(cli({"shift", "-q", "0:0:0", "0:0:1", paths[0]}).status, 0);
    // The first flush is the record's, the second the finish mark's.
    const Finished unmarked = cli(QStringList{"shift", "-q", "0:0:0", "1:0:0"} + paths,
                                  {{"CHS_FAIL_JOURNAL_FLUSH", "2"}});
    EXPECT_EQ(unmarked.status, 1);
    EXPECT_TRUE(unmarked.err.contains("could not mark the save finished")) << qPrintable(unmarked.err);
    ASSERT_EQ(history()[0].value(4), "unfinished");

    const Finished next = cli({"shift", "-q", "0:0:0", "0:0:1", paths[1]});
    EXPECT_EQ(next.status, 0) << qPrintable(next.err);
    const std::vector<QStringList> lines = history();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].value(4), "") << "the save is finished";
}

// Every save is told in words that say what it did.
TEST_F(JournalHistoryCliTest, HistoryTellsEachCommandInWords)
{
    const QStringList paths = photos("p", 2);
    const QString reference = QFileInfo(paths[0]).fileName();
    struct Case {
        QStringList arguments;
        QString told;
    };
    for (const Case& c : {Case{{"zone", "-q", "--from", "+01:00", "--to", "+09:00", paths[1]}, "zone +01:00 \u2192 +09:00"},
                          Case{{"sync", "-q", "--reference", paths[0], "2010:01:01 12:00:00", paths[1]},
                               "sync to reference " + reference + " at 2010:01:01 12:00:00"}}) {
        const Finished run = cli(c.arguments);
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        EXPECT_EQ(history()[0].value(2).section(QStringLiteral(" | "), 0, 0), c.told);
    }
}

// A save of the command line names its folders and its first and last photo
// as a window's save does: in the history's command column and in its JSON,
// read from the journal frame by frame.
TEST_F(JournalHistoryCliTest, EverySaveNamesItsFoldersAndItsFirstAndLastPhoto)
{
    const QStringList a = photos("a", 2);
    const QStringList b = photos("b", 3);
    ASSERT_EQ(cli({"shift", "-q", "0:0:0", "1:0:0", a[0], a[1], b[2]}).status, 0);
    const QString first = QFileInfo(a[0]).fileName();
    const QString last = QFileInfo(b[2]).fileName();
    const QStringList folders = {QFileInfo(a[0]).path(), QFileInfo(b[2]).path()};
    EXPECT_EQ(history()[0].value(2), "shift 0:0:0 1:0:0 | " + first + " \u2026 " + last + " | " + folders.join("; "));

    // One photo is named once; two of one name in two folders are both named.
    ASSERT_EQ(cli({"set", "-q", "2001:02:03 04:05:06", b[1]}).status, 0);
    EXPECT_EQ(history()[0].value(2), "set 2001:02:03 04:05:06 | " + QFileInfo(b[1]).fileName() + " | " + folders[1]);
    ASSERT_EQ(QFileInfo(a[0]).fileName(), QFileInfo(b[0]).fileName());
    ASSERT_EQ(cli({"shift", "-q", "0:0:0", "0:1:0", a[0], b[0]}).status, 0);
    EXPECT_EQ(history()[0].value(2), "shift 0:0:0 0:1:0 | " + first + " \u2026 " + first + " | " + folders.join("; "));

    const QJsonArray saves = QJsonDocument::fromJson(cli({"history", "--json"}).out.toUtf8()).array();
    ASSERT_EQ(saves.size(), 3);
    const QJsonObject shift = saves[2].toObject();
    EXPECT_EQ(shift["first_photo"].toString(), first);
    EXPECT_EQ(shift["last_photo"].toString(), last);
    EXPECT_EQ(shift["folders"].toVariant().toStringList(), folders);
    EXPECT_EQ(saves[1].toObject()["first_photo"].toString(), saves[1].toObject()["last_photo"].toString());
    EXPECT_FALSE(shift.contains("steps"));

    // The undo of a save is a save of the same photos, named as they are.
    ASSERT_EQ(cli({"undo"}).status, 0);
    EXPECT_EQ(history()[0].value(2), "undo 3 | " + first + " \u2026 " + first + " | " + folders.join("; "));
}
