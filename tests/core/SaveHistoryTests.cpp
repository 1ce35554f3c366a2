// What Saved Changes lists for a window's photos: the saves that wrote any
// of them, by file rather than by name, read from the journal frame by
// frame, with their folders, counts and undone marks.

#include "journal/JournalFormat.h"
#include "journal/SaveJournal.h"
#include "journal/SaveLiveLock.h"
#include "saving/SaveHistory.h"

#include "TestJournalPhotos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace chronoscribe;

namespace {
// The photos live in a temporary folder, but the saves go into the standard journal, because
// SaveHistory::touching is given photos and no journal to look in.
class SaveHistoryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.path() + "/" + name; }

    // Describes a file that must exist already, with one span that replaces the 19 bytes of the
    // date at its start. After a failed expectation an empty photo is returned, so the test can go
    // on to report more.
    static JournalPhoto described(const QString& path)
    {
        QString reason;
        const auto photo = JournalPhoto::describe(path, {{0, "2001:01:01 00:00:00", "2001:01:01 01:00:00"}}, &reason);
        EXPECT_TRUE(photo) << qPrintable(reason);
        return photo.value_or(JournalPhoto{});
    }

    // Journals a complete save without changing any photo, which is enough for a listing that is
    // read from the journal. Returns the save's id, or 0 if it could not begin.
    static uint64_t save(const QString& command, const QStringList& paths)
    {
        SaveJournal journal = SaveJournal::standard();
        std::vector<JournalPhoto> photos;
        for (const QString& p : paths)
            photos.push_back(described(p));
        // Declared before the save begins so that it lasts until after the finish is marked: an
        // unfinished save whose lock is gone counts as interrupted.
        SaveLiveLock live;
        QString reason;
        const auto id = journal.begin(command, photos, live, &reason);
        EXPECT_TRUE(id && journal.markFinished(*id, &reason)) << qPrintable(reason);
        return id.value_or(0);
    }
};

TEST_F(SaveHistoryTest, ListsTheSavesThatWroteThePhotosByFileWithTheirFolders)
{
    for (const char* name : {"one/a.jpg", "two/b.jpg", "two/c.jpg"})
        testPutFile(path(name), "2001:01:01 00:00:00 and the rest of a photo");
    // A hard link gives the same file a second name in another folder. A search by path alone
    // would miss the save made through it.
    ASSERT_EQ(::link(QFile::encodeName(path("one/a.jpg")).constData(),
                     QFile::encodeName(path("two/a-link.jpg")).constData()),
              0);
    const uint64_t both = save("shift 0:0:0 1:0:0", {path("one/a.jpg"), path("two/b.jpg")});
    save("set 2001:01:01 00:00:00", {path("two/c.jpg")});
    const uint64_t throughLink = save("zone +01:00 \u2192 +09:00", {path("two/a-link.jpg")});
    // Nothing but this command's text ties the undo to the earlier save, so the undone mark
    // expected below depends on the id written in it.
    save(QStringLiteral("undo %1").arg(both), {path("one/a.jpg"), path("two/b.jpg")});

    QString reason;
    const std::vector<JournalSummary> listed = SaveHistory::touching({path("one/a.jpg")}, &reason);
    EXPECT_TRUE(reason.isEmpty()) << qPrintable(reason);
    // Newest first: the undo, the save through the link, then the first save. The one that wrote
    // only c.jpg is left out.
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[1].id, throughLink);
    // The folder is that of the name the save was made under, not of the name asked for.
    EXPECT_EQ(listed[1].folders, QStringList{dir.path() + "/two"});
    EXPECT_EQ(listed[2].id, both);
    EXPECT_EQ(listed[2].command, "shift 0:0:0 1:0:0");
    // Counts all photos of the save, though only one of them was asked about.
    EXPECT_EQ(listed[2].photoCount, 2);
    EXPECT_TRUE(listed[2].finished);
    EXPECT_TRUE(listed[2].undone);
    EXPECT_EQ(listed[2].folders, (QStringList{dir.path() + "/one", dir.path() + "/two"}));

    // A damaged frame makes the reading start over from the whole file: no
    // save is listed twice, nor its folders.
    const QString journal = SaveJournal::defaultFolder() + "/journal";
    QFile file(journal);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The last byte is replaced rather than dropped, so the frame has its full length and is
    // damaged, not merely torn off.
    file.write(JournalFormat::finishFrame(99).chopped(1) + "x");
    file.close();
    const std::vector<JournalSummary> again = SaveHistory::touching({path("one/a.jpg")});
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[2].folders, listed[2].folders);
    EXPECT_TRUE(SaveHistory::touching({path("nowhere.jpg")}).empty());
}
} // namespace

namespace {
// A save stopped part-way is listed for the photos it wrote, not for those
// it stopped before.
TEST_F(SaveHistoryTest, AStoppedSaveIsListedForThePhotosItWroteAlone)
{
    for (const char* name : {"s/a.jpg", "s/b.jpg"})
        testPutFile(path(name), "2001:01:01 00:00:00 and the rest of a photo");
    // The steps are taken one by one here because save() leaves no room between the beginning and
    // the finish, where the written photos are marked.
    SaveJournal journal = SaveJournal::standard();
    SaveLiveLock live;
    QString reason;
    const auto id = journal.begin("window save", {described(path("s/a.jpg")), described(path("s/b.jpg"))}, live,
                                  &reason);
    ASSERT_TRUE(id) << qPrintable(reason);
    // The flags follow the order of the photos given to begin: a.jpg was written, b.jpg was not.
    ASSERT_TRUE(journal.markWritten(*id, 1, {true, false}, &reason)) << qPrintable(reason);
    ASSERT_TRUE(journal.markFinished(*id, &reason)) << qPrintable(reason);

    const std::vector<JournalSummary> written = SaveHistory::touching({path("s/a.jpg")});
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].photoCount, 1);
    EXPECT_TRUE(SaveHistory::touching({path("s/b.jpg")}).empty());
    // The record itself drops the photo that was not written, so whoever reads it sees the same
    // single photo as the listing.
    EXPECT_EQ(journal.record(*id)->photos.size(), 1u);
}
} // namespace

namespace {
// A photo that gained dates is rewritten whole: its save is found by it, as
// by a photo written in place.
TEST_F(SaveHistoryTest, ASaveIsListedForAPhotoItRewroteWhole)
{
    // The new text is six bytes longer, 49 instead of 43, so it cannot be written over the old one
    // in place.
    const QByteArray before = "2001:01:01 00:00:00 and the rest of a photo";
    const QByteArray after = "2001:01:01 00:00:00+01:00 and the rest of a photo";
    testPutFile(path("r/a.jpg"), before);
    JournalPhoto rewritten = described(path("r/a.jpg"));
    // The description supplies the path and the file's identity. Its span is removed because the
    // change is carried by the rewrite instead.
    rewritten.spans.clear();
    JournalRewrite rewrite;
    rewrite.newSize = uint64_t(after.size());
    // The splices are worked out from the old and new contents. The file itself keeps its old
    // bytes: only the journal says that it was rewritten.
    rewrite.splices = JournalRewrite::between(before, after);
    rewritten.rewrite = rewrite;
    SaveJournal journal = SaveJournal::standard();
    SaveLiveLock live;
    QString reason;
    const auto id = journal.begin("zone +01:00 \u2192 +09:00", {rewritten}, live, &reason);
    ASSERT_TRUE(id && journal.markFinished(*id, &reason)) << qPrintable(reason);

    const std::vector<JournalSummary> listed = SaveHistory::touching({path("r/a.jpg")}, &reason);
    EXPECT_TRUE(reason.isEmpty()) << qPrintable(reason);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id, *id);
    EXPECT_EQ(listed[0].folders, QStringList{dir.path() + "/r"});
}
} // namespace
