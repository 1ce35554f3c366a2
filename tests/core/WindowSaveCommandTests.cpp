// How a window's save names itself in the journal, read back by the history
// (text and JSON) and shown in the user's language.

#include "journal/SaveJournal.h"
#include "journal/SaveLiveLock.h"
#include "journal/WindowSaveCommand.h"

#include "TestCli.h"
#include "TestJournalPhotos.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace chronoscribe;
using Parts = WindowSaveCommand::Parts;

// Each case runs both ways: make() must give the literal command, and parse() must turn it back
// into the parts or nullopt. Steps and folders are joined by "; ", the sections by " | ", and two
// different photo names by an ellipsis.
TEST(WindowSaveCommandTest, MadeAndReadBack)
{
    struct Case {
        QStringList steps, paths;
        QString command;
        std::optional<Parts> parts;
    };
    // In the first case three photos lie in two folders. Just the first and last names are kept,
    // so IMG_2.JPG is not named, but its folder is: /p/trip is listed once, then /p/more, in order
    // of first appearance.
    const Case cases[] = {
        {{"shift 0:0:0 1:3:20", "zone +01:00 \u2192 +10:00"},
         {"/p/trip/IMG_1.JPG", "/p/more/IMG_2.JPG", "/p/trip/IMG_3.JPG"},
         "window save: shift 0:0:0 1:3:20; zone +01:00 \u2192 +10:00 | IMG_1.JPG \u2026 IMG_3.JPG | /p/trip; /p/more",
         Parts{{"shift 0:0:0 1:3:20", "zone +01:00 \u2192 +10:00"}, "IMG_1.JPG", "IMG_3.JPG", {"/p/trip", "/p/more"}}},
        {{"paste"}, {"/p/a.jpg"}, "window save: paste | a.jpg | /p", Parts{{"paste"}, "a.jpg", "a.jpg", {"/p"}}},
        // Steps undone away: the photos are still named.
        {{}, {"/p/a.jpg"}, "window save:  | a.jpg | /p", Parts{{}, "a.jpg", "a.jpg", {"/p"}}},
        {{}, {}, "window save", std::nullopt},
        // A name that holds the separators reads as a plain text.
        {{"paste"}, {"/p/a | b.jpg"}, "window save: paste | a | b.jpg | /p", std::nullopt},
    };
    for (const Case& c : cases) {
        const QString command = WindowSaveCommand::make(c.steps, c.paths);
        EXPECT_EQ(command, c.command);
        EXPECT_EQ(WindowSaveCommand::parse(command), c.parts) << qPrintable(command);
    }
    // The step text alone, without the window save prefix, is refused, so a command-line save is
    // not taken for a window's.
    EXPECT_FALSE(WindowSaveCommand::parse("shift 0:0:0 1:0:0"));
}

TEST(WindowSaveCommandTest, ShownInWords)
{
    // Photo names go into brackets and the folders are dropped. A command with no wording of its
    // own, such as history or a window save without parts, comes back unchanged.
    const std::pair<QString, QString> cases[] = {
        {"window save: shift --backward 0:0:2 0:0:0; set --from-name | a.jpg \u2026 z.jpg | /p",
         "shift back by 0:0:2 0:0:0; dates from the file names (a.jpg to z.jpg)"},
        {"window save: sync to reference R.JPG at 2008:05:30 17:00:00 | a.jpg | /p",
         "synchronized with reference photo R.JPG at 2008:05:30 17:00:00 (a.jpg)"},
        {"window save:  | a.jpg | /p", "saved from a window (a.jpg)"},
        {"set --from-mtime", "dates from the modification times"},
        {"undo 3", "undo of save 3"},
        {"recover --roll-back 4", "roll-back of interrupted save 4"},
        {"history", "history"},
        {"window save", "window save"},
    };
    for (const auto& [command, shown] : cases)
        EXPECT_EQ(WindowSaveCommand::shown(command), shown) << qPrintable(command);
}

// history --json gives a window's save its steps, photos and folders; the
// text shows the command as recorded.
TEST(WindowSaveCommandTest, HistoryTellsTheStepsPhotosAndFolders)
{
    QTemporaryDir dir;
    const QString photo = dir.path() + "/p/a.jpg";
    testPutFile(photo, "2001:01:01 00:00:00 and more");
    QString reason;
    // The change at offset 0 names the text the file begins with; its new text is one hour later,
    // matching the step shift 0:0:0 1:0:0 below.
    const auto described = JournalPhoto::describe(photo, {{0, "2001:01:01 00:00:00", "2001:01:01 01:00:00"}}, &reason);
    ASSERT_TRUE(described) << qPrintable(reason);
    // The journal lies in the chronoscribe folder below the state folder given to the command-line
    // runs, which is where they look for it.
    SaveJournal journal(dir.path() + "/state/chronoscribe");
    SaveLiveLock live;
    const QString command = WindowSaveCommand::make({"shift 0:0:0 1:0:0", "paste"}, {photo});
    const auto id = journal.begin(command, {*described}, live, &reason);
    // The id is tested first because the call after it dereferences it.
    ASSERT_TRUE(id && journal.markFinished(*id, &reason)) << qPrintable(reason);

    const TestProcessText text = testCliIn(dir.path() + "/state", {"history"});
    // The tabs on both sides make the command match as a whole column.
    EXPECT_TRUE(text.out.contains("\t" + command + "\t1 photo\n")) << qPrintable(text.out);
    const TestProcessText json = testCliIn(dir.path() + "/state", {"history", "--json"});
    const QJsonObject save = QJsonDocument::fromJson(json.out.toUtf8()).array().at(0).toObject();
    EXPECT_EQ(save["command"].toString(), command);
    EXPECT_EQ(save["steps"].toArray(), (QJsonArray{"shift 0:0:0 1:0:0", "paste"}));
    // A single photo is both first and last, though the command names it just once.
    EXPECT_EQ(save["first_photo"].toString(), "a.jpg");
    EXPECT_EQ(save["last_photo"].toString(), "a.jpg");
    EXPECT_EQ(save["folders"].toArray(), QJsonArray{dir.path() + "/p"});
}
