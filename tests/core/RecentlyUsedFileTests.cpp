/*
 * Drives RecentlyUsedFile on real files in a temporary folder and judges it twice over: by the
 * paths it reads back and by the raw bytes it leaves on disk. Tests start either with no file or
 * with bytes put there by write(), mostly the list of other programs' entries, then call add() and
 * clear(). Well-formedness is decided by xmllint, run as a separate process, so the tests that ask
 * for it need that tool installed. The later tests turn to input that must be refused, a write
 * stopped by a file size limit, and two threads adding to one list.
 */
#include "settings/RecentlyUsedFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

using namespace chronoscribe;

namespace {

// Another program's list, as GTK writes it, with what this application never
// touches: groups, private entries, a non-UTF-8 file name, odd spacing.
const QByteArray othersList = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0"
      xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info"
>
  <!-- written by hand -->
  <bookmark href="file:///home/u/notes.txt" added="2026-12-01T10:00:00.000001Z" modified="2026-12-01T10:00:00.000001Z" visited="2026-12-01T10:00:00.000001Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="text/plain"/>
        <bookmark:groups>
          <bookmark:group>Editors</bookmark:group>
        </bookmark:groups>
        <bookmark:applications>
          <bookmark:application name="gedit" exec="&apos;gedit %u&apos;" modified="2026-12-01T10:00:00.000001Z" count="3"/>
        </bookmark:applications>
        <bookmark:private/>
      </metadata>
    </info>
  </bookmark>
  <bookmark   href="file:///home/u/caf%E9.jpg" added="2026-12-02T10:00:00Z" modified="2026-12-02T10:00:00Z" visited="2026-12-02T10:00:00Z"><info><metadata owner="http://freedesktop.org"><mime:mime-type type="image/jpeg"/><bookmark:applications><bookmark:application name="Chronoscribe" exec="&apos;chronoscribe %u&apos;" modified="2026-12-02T10:00:00Z" count="1"/><bookmark:application name="eog" exec="&apos;eog %u&apos;" modified="2026-12-02T10:00:00Z" count="1"/></bookmark:applications></metadata></info></bookmark>
</xbel>
)";

// The folder is new for each test and goes with the fixture, so no list carries over. The list
// lies in a subfolder that does not exist at first: add() has to make it where write() was not
// called.
class RecentlyUsedFileTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath("share/recently-used.xbel"); }
    // WriteOnly truncates, so a second call replaces the earlier bytes. A failed ASSERT_TRUE
    // returns from this function only, and the calling test runs on.
    void write(const QByteArray& bytes) const
    {
        QDir().mkpath(m_dir.filePath("share"));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened gives the same empty array as an empty one; folderEntries()
    // tells the two apart.
    QByteArray stored() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The file as another reader takes it: well-formed XML in its namespaces.
    bool wellFormed() const
    {
        QProcess lint;
        lint.start("xmllint", {"--noout", "--nonet", path()});
        // waitForFinished() is also false when xmllint cannot be started, so a missing tool fails
        // the test instead of passing it. The exit code means something only after a normal exit.
        return lint.waitForFinished() && lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
    }
    // Hidden files are listed too, so a temporary file with a leading dot would show up.
    QStringList folderEntries() const { return QDir(m_dir.filePath("share")).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
};

TEST_F(RecentlyUsedFileTest, AFirstListIsMadeForTheUserAloneAndReadsBackNewestFirst)
{
    RecentlyUsedFile recent(path());
    EXPECT_TRUE(recent.paths(10).isEmpty()) << "no file is no entry";
    ASSERT_TRUE(recent.add({"/photos/a.jpg", "/photos/b.jpg"}, 10));
    ASSERT_TRUE(recent.add({"/photos/été 2020/c.tif"}, 10));
    ASSERT_TRUE(recent.add({"/photos/a.jpg"}, 10));
    // Within one add() the later path counts as newer: a, b gives b, a; then c goes in front, and
    // a, used again, moves from last to first.
    EXPECT_EQ(recent.paths(10), QStringList({"/photos/a.jpg", "/photos/été 2020/c.tif", "/photos/b.jpg"}));
    EXPECT_EQ(recent.paths(2), QStringList({"/photos/a.jpg", "/photos/été 2020/c.tif"}));

    EXPECT_TRUE(wellFormed()) << stored().constData();
    const QByteArray bytes = stored();
    EXPECT_TRUE(bytes.contains(R"(href="file:///photos/%C3%A9t%C3%A9%202020/c.tif")")) << bytes.constData();
    EXPECT_TRUE(bytes.contains(R"(<mime:mime-type type="image/jpeg"/>)")) << bytes.constData();
    EXPECT_TRUE(bytes.contains(R"(name="Chronoscribe" exec="&apos;chronoscribe %u&apos;")")) << bytes.constData();
    EXPECT_TRUE(bytes.contains(R"(count="2")")) << "a.jpg was used twice";
    // The space after the tag name keeps bookmark:application and the other prefixed elements out
    // of the count.
    EXPECT_EQ(bytes.count("<bookmark "), 3) << "a path used again keeps its one entry";
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(folderEntries(), QStringList{"recently-used.xbel"}) << "no new file left behind";
}

TEST_F(RecentlyUsedFileTest, OnlyTheNewestEntriesAreKept)
{
    RecentlyUsedFile recent(path());
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(recent.add({QString("/p/%1.jpg").arg(i)}, 10));
    // Reading with a limit of 100 shows what the file holds; with 10, the read itself could hide
    // entries that add() failed to drop.
    const QStringList kept = recent.paths(100);
    ASSERT_EQ(kept.size(), 10);
    EXPECT_EQ(kept.first(), "/p/11.jpg");
    EXPECT_EQ(kept.last(), "/p/2.jpg");
    EXPECT_FALSE(stored().contains("/p/0.jpg"));
    // The limit also cuts into the batch being added: of three new paths the first goes, along
    // with all ten older ones.
    ASSERT_TRUE(recent.add({"/q/0.jpg", "/q/1.jpg", "/q/2.jpg"}, 2));
    EXPECT_EQ(recent.paths(100), QStringList({"/q/2.jpg", "/q/1.jpg"}));
}

// Other programs' entries stay as they wrote them: an entry of ours added and
// taken off again leaves the very bytes that were there.
TEST_F(RecentlyUsedFileTest, OtherProgramsEntriesAreKeptByteForByte)
{
    write(othersList);
    RecentlyUsedFile recent(path());
    // Only entries that name Chronoscribe among their applications count as ours, so gedit's
    // notes.txt is not listed.
    EXPECT_EQ(recent.paths(10).size(), 1) << "the file name that is no UTF-8 is ours, and read without harm";

    ASSERT_TRUE(recent.add({"/photos/a.jpg"}, 10));
    QByteArray bytes = stored();
    EXPECT_TRUE(wellFormed()) << bytes.constData();
    const qsizetype end = othersList.indexOf("</xbel>");
    // Everything up to the closing tag must be unchanged, which also pins the place of a new
    // entry: after the existing ones.
    EXPECT_EQ(bytes.left(end), othersList.left(end)) << bytes.constData();
    EXPECT_EQ(recent.paths(10).first(), "/photos/a.jpg");

    // Shared with gedit: ours goes in beside gedit's, and comes off again.
    ASSERT_TRUE(recent.add({"/home/u/notes.txt"}, 10));
    bytes = stored();
    EXPECT_TRUE(wellFormed()) << bytes.constData();
    EXPECT_TRUE(bytes.contains(
        R"(<bookmark:application name="gedit" exec="&apos;gedit %u&apos;" modified="2026-12-01T10:00:00.000001Z" count="3"/>)"));
    EXPECT_TRUE(bytes.contains(R"(added="2026-12-01T10:00:00.000001Z")"));
    // The search runs on into the visited attribute because gedit's application element rightly
    // keeps the same old modified time, followed there by count.
    EXPECT_FALSE(bytes.contains(R"(modified="2026-12-01T10:00:00.000001Z" visited)")) << "the entry was used now";
    EXPECT_EQ(recent.paths(10).first(), "/home/u/notes.txt");

    ASSERT_TRUE(recent.clear());
    bytes = stored();
    EXPECT_TRUE(wellFormed()) << bytes.constData();
    EXPECT_TRUE(recent.paths(10).isEmpty());
    EXPECT_TRUE(bytes.contains("<bookmark:group>Editors</bookmark:group>"));
    EXPECT_TRUE(bytes.contains("home/u/notes.txt")) << "gedit's entry stays";
    EXPECT_TRUE(bytes.contains(R"(href="file:///home/u/caf%E9.jpg")")) << "eog's entry stays";
    EXPECT_TRUE(bytes.contains(R"(<bookmark:application name="eog")"));
    EXPECT_FALSE(bytes.contains("Chronoscribe"));
    EXPECT_FALSE(bytes.contains("/photos/a.jpg")) << "an entry of ours alone goes";
    // Only the part before the first entry can be compared whole, since the use of notes.txt has
    // changed that entry's times.
    EXPECT_TRUE(bytes.startsWith(othersList.left(othersList.indexOf("<bookmark href")))) << bytes.constData();
}

TEST_F(RecentlyUsedFileTest, AFileThatDoesNotParseIsLeftAlone)
{
    // The cases include a list cut in half, a byte that is invalid in UTF-8, and a prefix whose
    // namespace is no longer declared. The one with another root element is still well-formed XML,
    // so parsing without error is not enough to accept a file.
    const QByteArray cases[] = {
        othersList.left(othersList.size() / 2),
        QByteArray(othersList).replace("/home/u/notes.txt", "/home/u/\xff.txt"),
        QByteArray(othersList).replace("xbel", "html"),
        "",
        QByteArray(othersList).replace("xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"", ""),
    };
    for (const QByteArray& damaged : cases) {
        SCOPED_TRACE(damaged.left(120).constData());
        write(damaged);
        RecentlyUsedFile recent(path());
        EXPECT_TRUE(recent.paths(10).isEmpty());
        // Unlike a missing file, which add() creates, one that cannot be understood makes both
        // changes fail.
        EXPECT_FALSE(recent.add({"/photos/a.jpg"}, 10));
        EXPECT_FALSE(recent.clear());
        EXPECT_EQ(stored(), damaged);
        EXPECT_EQ(folderEntries(), QStringList{"recently-used.xbel"});
    }
}

// A write cut short (the disk full, a quota) leaves the old list whole, and
// no half-written file beside it.
TEST_F(RecentlyUsedFileTest, AWriteThatFailsHalfWayLeavesTheOldList)
{
    write(othersList);
    RecentlyUsedFile recent(path());
    // By default SIGXFSZ ends the process. Ignored, it lets the write that passes the limit return
    // an error, so this must come before the limit is set.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered, so it can be raised again without privileges. The old list
    // would fit with 100 bytes to spare, but not with a new entry as well.
    small.rlim_cur = rlim_t(othersList.size() + 100);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later: the limit holds for the whole process, and an
    // assertion that returned here would leave it on for the tests that follow.
    const bool added = recent.add({"/photos/a.jpg"}, 10);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(added);
    EXPECT_EQ(stored(), othersList);
    EXPECT_EQ(folderEntries(), QStringList{"recently-used.xbel"});
}

// Two of our processes adding at once each read what the other wrote.
TEST_F(RecentlyUsedFileTest, ChangesAtOnceAreAllKept)
{
    write(othersList);
    // Each thread has its own RecentlyUsedFile, so the two share nothing but the file on disk.
    auto adder = [this](const char* prefix) {
        RecentlyUsedFile recent(path());
        for (int i = 0; i < 15; ++i)
            recent.add({QString("/%1/%2.jpg").arg(prefix).arg(i)}, 100);
    };
    std::thread first(adder, "first");
    std::thread second(adder, "second");
    first.join();
    second.join();
    // 15 paths from each thread and the one entry of ours already in the list make 31; a lost
    // update would give fewer. The limit of 100 keeps trimming out of it.
    EXPECT_EQ(RecentlyUsedFile(path()).paths(100).size(), 31);
    EXPECT_TRUE(stored().contains("<bookmark:group>Editors</bookmark:group>"));
}

} // namespace
