// chronoscribe-cli rename on copies of the sample photos: names after dates
// with their companions and sidecars, refusals, the journal's record that
// undo, redo and recover follow, and a batch killed before each of its
// renames and its folder flush, then resolved both ways.

#include "TestCli.h"
#include "TestDatedPhotos.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>

namespace {
using Finished = TestProcessText;

// Canon_40D: DateTimeOriginal 2008:05:30 15:56:01; Nikon_D70: 2008:03:15
// 09:52:01; PaintTool_sample holds no date.
class RenameCliTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder = dir.filePath("photos");
    QString state = dir.filePath("state");

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(folder)); }

    Finished cli(const QStringList& arguments, const std::map<QString, QString>& variables = {}) const
    {
        std::map<QString, QString> all = variables;
        all.emplace("TZ", "UTC");
        return testCliIn(state, arguments, 0, all);
    }

    QString path(const QString& name) const { return folder + '/' + name; }

    void sample(const char* name, const char* file)
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_CORPUS_DIR "/jpg/") + QString::fromLatin1(file),
                                path(QString::fromUtf8(name))));
        QFile::setPermissions(path(QString::fromUtf8(name)), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void other(const char* name, const QByteArray& bytes) const
    {
        QFile file(path(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Every file of the folder by its inode, with its name.
    std::map<ino_t, QString> files() const
    {
        std::map<ino_t, QString> found;
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
            struct stat st {};
            EXPECT_EQ(::lstat(QFile::encodeName(path(name)).constData(), &st), 0);
            found[st.st_ino] = name;
        }
        return found;
    }

    QStringList names() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // An empty folder and journal for the next round of a table.
    void startAgain() const
    {
        QDir(folder).removeRecursively();
        QDir(state).removeRecursively();
        QDir().mkpath(folder);
    }

    // A photo with a raw companion and a sidecar, another photo, and one without a date.
    void trip()
    {
        sample("Canon_40D.jpg", "Canon_40D.jpg");
        other("Canon_40D.CR2", "raw bytes");
        other("Canon_40D.jpg.xmp", "<x:xmpmeta xmlns:x='adobe:ns:meta/'/>");
        sample("Nikon_D70.jpg", "Nikon_D70.jpg");
        sample("PaintTool_sample.jpg", "PaintTool_sample.jpg");
    }
};

const QStringList tripRenamed = {"2008-03-15 095201.jpg", "2008-05-30 155601.CR2", "2008-05-30 155601.jpg",
                                 "2008-05-30 155601.jpg.xmp", "PaintTool_sample.jpg"};
const QStringList tripNames = {"Canon_40D.CR2", "Canon_40D.jpg", "Canon_40D.jpg.xmp", "Nikon_D70.jpg",
                               "PaintTool_sample.jpg"};

TEST_F(RenameCliTest, PhotosTakeTheirDatesAsNamesWithTheirCompanionsAndUndoPutsThemBack)
{
    trip();
    const std::map<ino_t, QString> before = files();
    const Finished dry = cli({"rename", "--template", "%Y-%m-%d %H%M%S", "--dry-run", folder});
    EXPECT_EQ(dry.status, 1) << qPrintable(dry.err);
    EXPECT_EQ(dry.out,
              path("Canon_40D.CR2") + " → " + path("2008-05-30 155601.CR2") + '\n' + path("Canon_40D.jpg") + " → "
                  + path("2008-05-30 155601.jpg") + '\n' + path("Canon_40D.jpg.xmp") + " → "
                  + path("2008-05-30 155601.jpg.xmp") + '\n' + path("Nikon_D70.jpg") + " → "
                  + path("2008-03-15 095201.jpg") + "\nwould rename 3 photos (4 files)\n");
    EXPECT_EQ(dry.err,
              "chronoscribe-cli: " + path("PaintTool_sample.jpg") + ": The photo has no date to name it after.\n");
    EXPECT_EQ(files(), before);

    const Finished renamed = cli({"rename", "--template", "%Y-%m-%d %H%M%S", folder});
    EXPECT_EQ(renamed.status, 1);
    EXPECT_EQ(renamed.out, "renamed 3 photos (4 files)\n");
    EXPECT_EQ(names(), tripRenamed);
    // The same files, under their new names: nothing copied, nothing lost.
    std::map<ino_t, QString> after = files();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [inode, name] : before)
        EXPECT_EQ(QFileInfo(after[inode]).completeSuffix().isEmpty(), QFileInfo(name).completeSuffix().isEmpty());

    const QRegularExpression renameLine(QStringLiteral("\trename --template %Y-%m-%d %H%M%S \\| [^\t]+ \\| [^\t]+\t3 photos\n"));
    EXPECT_TRUE(renameLine.match(cli({"history"}).out).hasMatch());
    const Finished history = cli({"history", "--json"});
    const QJsonArray saves = QJsonDocument::fromJson(history.out.toUtf8()).array();
    ASSERT_EQ(saves.size(), 1) << qPrintable(history.out);
    EXPECT_EQ(saves[0]["command"].toString(), "rename --template %Y-%m-%d %H%M%S");
    EXPECT_EQ(saves[0]["photos"].toInt(), 3);
    EXPECT_TRUE(saves[0]["renames"].toBool());
    EXPECT_TRUE(saves[0]["finished"].toBool());

    const Finished undo = cli({"undo"});
    EXPECT_EQ(undo.status, 0) << qPrintable(undo.err);
    EXPECT_EQ(undo.out, "undid save 1: 3 photos put back\n");
    EXPECT_EQ(files(), before);
    const Finished redo = cli({"redo"});
    EXPECT_EQ(redo.status, 0) << qPrintable(redo.err);
    EXPECT_EQ(names(), tripRenamed);
    EXPECT_EQ(cli({"undo"}).status, 0);
    EXPECT_EQ(files(), before);
}

// Fields, counters and names the template cannot give.
TEST_F(RenameCliTest, TemplatesNameEachPhotoOrAreRefusedBeforeAnythingIsRead)
{
    struct Case {
        const char* nameTemplate;
        QStringList names; // after, or before when refused
        int status;
        const char* err; // what standard error holds
    };
    const std::vector<Case> cases = {
        {"%Y%m%d", {"20080315.jpg", "20080530.jpg"}, 0, ""},
        {"%Y", {"2008.jpg", "2008_2.jpg"}, 0, ""},
        {"IMG %c-%Y", {"IMG -2008.jpg", "IMG _2-2008.jpg"}, 0, ""},
        {"%H.%M.%S.%f", {"09.52.01.0.jpg", "15.56.01.00.jpg"}, 0, ""},
        {"100%% %d", {"100% 15.jpg", "100% 30.jpg"}, 0, ""},
        {"%Y/%m", {"a.jpg", "b.jpg"}, 2, "chronoscribe-cli: --template %Y/%m: "},
        {"%Q", {"a.jpg", "b.jpg"}, 2, "chronoscribe-cli: --template %Q: "},
        {"..", {"a.jpg", "b.jpg"}, 2, "chronoscribe-cli: --template ..: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nameTemplate);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        sample("a.jpg", "Canon_40D.jpg");
        sample("b.jpg", "Nikon_D70.jpg");
        const Finished r = cli({"rename", "-q", "--template", c.nameTemplate, folder});
        EXPECT_EQ(r.status, c.status) << qPrintable(r.err);
        EXPECT_TRUE(c.err[0] ? r.err.startsWith(QString::fromUtf8(c.err)) : r.err.isEmpty()) << qPrintable(r.err);
        EXPECT_EQ(names(), c.names);
    }
    EXPECT_EQ(cli({"rename", folder}).status, 2);
    EXPECT_EQ(cli({"rename", "--template", "%Y"}).status, 2);
}

// A name there is already, a name over 255 bytes, a path that is not there
// and a file that is no photo: each named, the others renamed.
TEST_F(RenameCliTest, ClashesAndRefusedNamesAreNamedAndTheRestRenamed)
{
    sample("Canon_40D.jpg", "Canon_40D.jpg");
    sample("Nikon_D70.jpg", "Nikon_D70.jpg");
    other("2008.jpg", "taken");
    other("notes.jpg", "no photo");
    const Finished r = cli({"rename", "-v", "--template", "%Y", path("Canon_40D.jpg"), path("Nikon_D70.jpg"),
                            path("notes.jpg"), path("gone.jpg")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(names(), QStringList({"2008.jpg", "2008_2.jpg", "2008_3.jpg", "notes.jpg"}));
    EXPECT_TRUE(r.err.contains("chronoscribe-cli: " + path("notes.jpg") + ": ")) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains("chronoscribe-cli: " + path("gone.jpg") + ": ")) << qPrintable(r.err);
    EXPECT_TRUE(r.out.endsWith("renamed 2 photos (2 files)\n")) << qPrintable(r.out);

    const QString longName = QString(250, 'x') + "%Y";
    const Finished tooLong = cli({"rename", "--template", longName, path("2008_2.jpg")});
    EXPECT_EQ(tooLong.status, 1);
    EXPECT_EQ(tooLong.err,
              "chronoscribe-cli: " + path("2008_2.jpg")
                  + ": The new name would be longer than the 255 bytes a file name may have.\n");
    EXPECT_TRUE(names().contains("2008_2.jpg"));
    // Named so already: nothing to do.
    const Finished again = cli({"rename", "--template", "%Y", path("2008_2.jpg")});
    EXPECT_EQ(again.status, 0) << qPrintable(again.err);
    EXPECT_EQ(again.out, "renamed 0 photos (0 files); 1 photo already named so\n");
}

// Names go back whole or not at all: a later save of the renamed photo
// stands in the way until it is undone, and a file another program renamed
// again is named and left.
TEST_F(RenameCliTest, UndoIsRefusedForALaterSaveAndLeavesAFileRenamedElsewhere)
{
    sample("Canon_40D.jpg", "Canon_40D.jpg");
    sample("Nikon_D70.jpg", "Nikon_D70.jpg");
    ASSERT_EQ(cli({"rename", "--template", "%Y%m%d", folder}).status, 0);
    ASSERT_EQ(cli({"shift", "-q", "0:0:0", "1:0:0", path("20080530.jpg")}).status, 0);
    const Finished refused = cli({"undo", "1"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "chronoscribe-cli: nothing was undone: Save 2 changed these photos later. Undo save 2 "
              "first.\n");
    EXPECT_EQ(names(), QStringList({"20080315.jpg", "20080530.jpg"}));
    ASSERT_EQ(cli({"undo"}).status, 0);

    ASSERT_TRUE(QFile::rename(path("20080315.jpg"), path("elsewhere.jpg")));
    const Finished left = cli({"undo"});
    EXPECT_EQ(left.status, 1);
    EXPECT_EQ(left.out, "undid save 1: 1 photo put back; 1 photo left as it is\n");
    EXPECT_TRUE(left.err.contains("20080315.jpg: left as it is: It has neither its old nor its new name"))
        << qPrintable(left.err);
    EXPECT_EQ(names(), QStringList({"Canon_40D.jpg", "elsewhere.jpg"}));
}

// An undo of dates made before a rename would look for names the photos no
// longer have: it waits until the rename is undone.
TEST_F(RenameCliTest, UndoOfDatesARenameFollowedWaitsForTheRename)
{
    sample("Canon_40D.jpg", "Canon_40D.jpg");
    ASSERT_EQ(cli({"shift", "-q", "0:0:0", "1:0:0", folder}).status, 0);
    const QByteArray shifted = testReadFile(path("Canon_40D.jpg"));
    ASSERT_EQ(cli({"rename", "--template", "%Y%m%d", folder}).status, 0);
    const Finished refused = cli({"undo", "1"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains("Save 2 changed these photos later")) << qPrintable(refused.err);
    EXPECT_EQ(testReadFile(path("20080530.jpg")), shifted);
    EXPECT_EQ(cli({"undo"}).status, 0);
    EXPECT_EQ(cli({"undo"}).status, 0);
    EXPECT_EQ(names(), QStringList({"Canon_40D.jpg"}));
    EXPECT_NE(testReadFile(path("Canon_40D.jpg")), shifted);
}

// Killed before each rename and before the folder's flush: every file has
// its old name or its new one, none lost or doubled; the next save is
// refused (3) until recover completes or rolls it back.
TEST_F(RenameCliTest, ABatchKilledBeforeEachMoveIsCompletedOrRolledBack)
{
    const int moves = 4; // three renames of the trip's photos and their files, and one flush
    for (int killAt = 1; killAt <= moves + 1; ++killAt) {
        for (const char* direction : {"--complete", "--roll-back"}) {
            SCOPED_TRACE(testing::Message() << "killed at " << killAt << ", " << direction);
            startAgain();
            sample("Canon_40D.jpg", "Canon_40D.jpg");
            other("Canon_40D.jpg.xmp", "<x:xmpmeta xmlns:x='adobe:ns:meta/'/>");
            sample("Nikon_D70.jpg", "Nikon_D70.jpg");
            const std::map<ino_t, QString> before = files();
            const Finished killed = cli({"rename", "--template", "%Y%m%d", folder},
                                        {{"CHS_KILL_MOVE", QString::number(killAt)}});
            const std::map<ino_t, QString> now = files();
            ASSERT_EQ(now.size(), before.size());
            const std::map<QString, QString> renamedTo = {{"Canon_40D.jpg", "20080530.jpg"},
                                                          {"Canon_40D.jpg.xmp", "20080530.jpg.xmp"},
                                                          {"Nikon_D70.jpg", "20080315.jpg"}};
            for (const auto& [inode, name] : before)
                EXPECT_TRUE(now.at(inode) == name || now.at(inode) == renamedTo.at(name)) << qPrintable(now.at(inode));
            if (killAt > moves) {
                // Every move was made and flushed: nothing is left to resolve.
                EXPECT_EQ(killed.status, 0);
                continue;
            }
            EXPECT_EQ(killed.status, -2);
            // Killed before the flush, every name had arrived: the next save
            // finds so from the disk and finishes the record.
            if (killAt < moves)
                EXPECT_EQ(cli({"rename", "--template", "%Y", folder}).status, 3);
            const Finished recovered = cli({"recover", direction});
            EXPECT_EQ(recovered.status, 0) << qPrintable(recovered.err);
            const bool complete = QByteArray(direction) == "--complete";
            for (const auto& [inode, name] : before)
                EXPECT_EQ(files().at(inode), complete ? renamedTo.at(name) : name);
            EXPECT_EQ(cli({"recover"}).out, "no interrupted save\n");
            // A completed rename is undone as one save.
            if (complete) {
                EXPECT_EQ(cli({"undo"}).status, 0);
                EXPECT_EQ(files(), before);
            }
        }
    }
}

// A folder whose flush fails leaves the save unfinished, said so; the next
// command finds every name arrived and flushed, and finishes its record.
TEST_F(RenameCliTest, AFailedFolderFlushIsSaidAndMendedFromTheDisk)
{
    sample("Canon_40D.jpg", "Canon_40D.jpg");
    const Finished r = cli({"rename", "--template", "%Y%m%d", folder}, {{"CHS_FAIL_FLUSH", "1"}});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("The folder could not be flushed to disk")) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains("left unfinished")) << qPrintable(r.err);
    EXPECT_EQ(names(), QStringList({"20080530.jpg"}));
    const Finished undo = cli({"undo"});
    EXPECT_EQ(undo.status, 0) << qPrintable(undo.err);
    EXPECT_EQ(names(), QStringList({"Canon_40D.jpg"}));
}

TEST_F(RenameCliTest, NothingIsRenamedWhileASaveIsInterrupted)
{
    sample("Canon_40D.jpg", "Canon_40D.jpg");
    sample("Nikon_D70.jpg", "Nikon_D70.jpg");
    ASSERT_EQ(cli({"rename", "--template", "%Y", folder}, {{"CHS_KILL_MOVE", "2"}}).status, -2);
    const QStringList interrupted = names();
    const Finished described = cli({"recover"});
    EXPECT_TRUE(described.out.contains("1 file has its new name.\n1 file still has its old name.\n"))
        << qPrintable(described.out);
    const Finished r = cli({"rename", "--template", "%Y%m%d", folder});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.contains("recover")) << qPrintable(r.err);
    EXPECT_EQ(names(), interrupted);
    // A dry run writes nothing, so it still shows what would be done.
    EXPECT_EQ(cli({"rename", "--dry-run", "--template", "%Y%m%d", folder}).status, 0);
}
} // namespace

namespace {
// Killed before each move of an undo of renames: the undo is a save of its
// own, completed or rolled back, and every file ends with one of its names.
TEST_F(RenameCliTest, AnUndoKilledBeforeEachMoveIsCompletedOrRolledBack)
{
    for (int killAt = 1; killAt <= 2; ++killAt) {
        for (const char* direction : {"--complete", "--roll-back"}) {
            SCOPED_TRACE(testing::Message() << "killed at " << killAt << ", " << direction);
            startAgain();
            sample("Canon_40D.jpg", "Canon_40D.jpg");
            sample("Nikon_D70.jpg", "Nikon_D70.jpg");
            ASSERT_EQ(cli({"rename", "--template", "%Y%m%d", folder}).status, 0);
            const QStringList renamed = names();
            EXPECT_EQ(cli({"undo"}, {{"CHS_KILL_MOVE", QString::number(killAt)}}).status, -2);
            EXPECT_EQ(names().size(), 2);
            const Finished recovered = cli({"recover", direction});
            EXPECT_EQ(recovered.status, 0) << qPrintable(recovered.err);
            const bool complete = QByteArray(direction) == "--complete";
            EXPECT_EQ(names(), complete ? QStringList({"Canon_40D.jpg", "Nikon_D70.jpg"}) : renamed);
            EXPECT_EQ(cli({"recover"}).out, "no interrupted save\n");
        }
    }
}

// Names are the bytes the folder holds, also those that are not UTF-8, and
// the paths may come from a NUL-separated list.
TEST_F(RenameCliTest, NamesThatAreNotUtf8AreRenamedAndPutBackByteForByte)
{
    sample("tmp.jpg", "Canon_40D.jpg");
    const QByteArray odd = QFile::encodeName(folder) + "/caf\xe9.jpg";
    ASSERT_EQ(::rename(QFile::encodeName(path("tmp.jpg")).constData(), odd.constData()), 0);
    sample("Nikon_D70.jpg", "Nikon_D70.jpg");
    const QString list = dir.filePath("list");
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QFile::encodeName(folder) + '\0');
    }
    const Finished r = cli({"rename", "--template", "%Y%m%d", "-@", list, "-0"});
    EXPECT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_EQ(names(), QStringList({"20080315.jpg", "20080530.jpg"}));
    EXPECT_EQ(cli({"undo"}).status, 0);
    struct stat st {};
    EXPECT_EQ(::lstat(odd.constData(), &st), 0) << "the name's own bytes are back";
    EXPECT_TRUE(QFile::exists(path("Nikon_D70.jpg")));
}
} // namespace

namespace {
// The date a photo is named after: DateTimeOriginal, else DateTimeDigitized,
// else DateTime; a date that is no date (zeros) counts as none.
TEST_F(RenameCliTest, APhotoIsNamedAfterItsFirstDateThatIsOne)
{
    struct Case {
        const char* original;
        const char* digitized;
        const char* edited;
        const char* named; // "" for none
    };
    const std::vector<Case> cases = {
        {"2001:02:03 04:05:06", "2002:02:03 04:05:06", "2003:02:03 04:05:06", "20010203_040506.jpg"},
        {"", "2002:02:03 04:05:06", "2003:02:03 04:05:06", "20020203_040506.jpg"},
        {"", "", "2003:02:03 04:05:06", "20030203_040506.jpg"},
        {"0000:00:00 00:00:00", "", "2003:02:03 04:05:06", "20030203_040506.jpg"},
        {"0000:00:00 00:00:00", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.original + std::string(" ") + c.digitized + " " + c.edited);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        other("a.jpg", testDatedJPEG(c.original, c.digitized, c.edited));
        const Finished r = cli({"rename", "-q", "--template", "%Y%m%d_%H%M%S", folder});
        EXPECT_EQ(r.status, c.named[0] ? 0 : 1) << qPrintable(r.err);
        EXPECT_EQ(names(), QStringList{c.named[0] ? c.named : "a.jpg"});
    }
}
} // namespace

namespace {
// A movie's header time is UTC by its format: the name gives it on the local
// clock, unless the camera writes its local clock there.
TEST_F(RenameCliTest, AMoviesUtcHeaderTimeNamesItOnTheLocalClock)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_FIXTURES_DIR "/devices/Android_phone.mp4"), path("VID.mp4")));
    const std::map<QString, QString> tokyo = {{"TZ", "Asia/Tokyo"}};
    Finished r = cli({"rename", "--dry-run", "--template", "%Y%m%d_%H%M%S", folder}, tokyo);
    EXPECT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.startsWith(path("VID.mp4") + " → " + path("20191221_050834.mp4"))) << qPrintable(r.out);
    r = cli({"rename", "--dry-run", "--local-movie-times", "--template", "%Y%m%d_%H%M%S", folder}, tokyo);
    EXPECT_TRUE(r.out.startsWith(path("VID.mp4") + " → " + path("20191220_200834.mp4"))) << qPrintable(r.out);
}
} // namespace

namespace {
// A subfolder of the photo's name is no companion: it stays, and its name
// is taken.
TEST_F(RenameCliTest, ASubfolderOfThePhotosNameStaysAndItsNameIsTaken)
{
    sample("Canon_40D.jpg", "Canon_40D.jpg");
    ASSERT_TRUE(QDir().mkpath(path("Canon_40D.edits")));
    ASSERT_TRUE(QDir().mkpath(path("20080530.jpg")));
    const Finished r = cli({"rename", "--no-recurse", "--template", "%Y%m%d", folder});
    EXPECT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_EQ(names(), QStringList{"20080530_2.jpg"});
    EXPECT_TRUE(QFileInfo(path("Canon_40D.edits")).isDir());
}
} // namespace
