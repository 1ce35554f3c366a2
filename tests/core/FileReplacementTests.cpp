// A photo's bytes replaced as one step: mode, owner and extended attributes
// (an ACL among them) kept, refusals that leave the photo as it was, and
// faults of the disk put in at each step, after which the photo is whole
// and no new file is left beside it.

#include "TestDatedPhotos.h"
#include "TestPhotoBuilder.h"

#include "disk/DiskCalls.h"
#include "disk/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace chronoscribe {
namespace {

// The two contents differ in text and length, so a photo that is partly old and partly new equals
// neither of them.
const QByteArray oldBytes = "the photo as it was";
const QByteArray newBytes = "the photo with the dates it lacked";

// Each test gets a folder of its own with scan.jpg as its only file. That lets names() show
// anything a replacement leaves behind, hidden files included.
class FileReplacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_photo = testWriteFile(m_dir.path(), "scan.jpg", oldBytes);
    }
    // The table of disk calls is shared by all tests of the process. Putting the system's calls
    // back here also covers a test that an ASSERT ended early with a fault still in place.
    void TearDown() override { DiskCalls::current() = DiskCalls::system(); }

    // Every name in the folder: a failed replacement leaves no new file.
    QStringList names() const { return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
    // lstat does not follow a symbolic link, so the status is that of the name itself.
    struct stat status() const
    {
        struct stat s {};
        EXPECT_EQ(::lstat(QFile::encodeName(m_photo).constData(), &s), 0);
        return s;
    }

    QTemporaryDir m_dir;
    QString m_photo;
};

TEST_F(FileReplacementTest, NewBytesTakeThePhotosPlaceWithItsModeOwnerAndAttributes)
{
    const QByteArray path = QFile::encodeName(m_photo);
    // With 0640, a new file that only took a usual default such as 0644 or 0600 fails the mode
    // comparison below.
    ASSERT_EQ(::chmod(path.constData(), 0640), 0);
    const bool root = ::geteuid() == 0;
    // Giving a file to another owner takes root's rights. Without them the owner checks still run,
    // but compare the user's own ids.
    if (root) {
        ASSERT_EQ(::chown(path.constData(), 1234, 5678), 0);
    }
    // Not every file system takes user attributes or ACLs. Where setting one fails, the matching
    // check at the end is left out instead of failing the test.
    const bool attributes = ::setxattr(path.constData(), "user.tag", "kept", 4, 0) == 0;
    // An ACL granting user 1234 read: version 2, then (tag, perm, id) entries.
    const unsigned char acl[] = {2, 0, 0, 0, 1, 0, 6, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 4, 0, 0xD2, 4, 0, 0,
                                 4, 0, 4, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0, 4, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                 0x20, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    const bool acls = ::setxattr(path.constData(), "system.posix_acl_access", acl, sizeof acl, 0) == 0;
    // Taken after the mode, owner and ACL are set, because changing the owner or an access ACL can
    // itself alter the mode bits.
    const struct stat before = status();

    const auto outcome = FileReplacement::replace(m_photo, oldBytes, newBytes);
    ASSERT_TRUE(outcome.replaced) << outcome.reason.toStdString();
    // confirmed means that the flush of the folder succeeded as well;
    // AFailedFlushOfTheFolderIsSaidButThePhotoIsNew shows the other case.
    EXPECT_TRUE(outcome.confirmed);
    EXPECT_TRUE(outcome.notKept.isEmpty()) << outcome.notKept.join(", ").toStdString();
    EXPECT_EQ(testReadFile(m_photo), newBytes);
    EXPECT_EQ(names(), QStringList{"scan.jpg"});
    const struct stat after = status();
    // A different inode shows that a new file took the name and that the old one was not written
    // in place.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    char value[64] = {};
    if (attributes) {
        // getxattr returns the length of the value, here the four bytes of "kept" without a
        // closing NUL.
        EXPECT_EQ(::getxattr(path.constData(), "user.tag", value, sizeof value), 4);
        EXPECT_EQ(QByteArray(value, 4), "kept");
    }
    if (acls) {
        unsigned char read[64] = {};
        ASSERT_EQ(::getxattr(path.constData(), "system.posix_acl_access", read, sizeof read), ssize_t(sizeof acl));
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(read), sizeof acl),
                  QByteArray(reinterpret_cast<const char*>(acl), sizeof acl));
    }
}

TEST_F(FileReplacementTest, RefusalsLeaveThePhotoAsItWas)
{
    // A second hard link shares the inode. A new file under one name would leave the other name
    // with the old bytes, so a link count of 2 is refused.
    const QString linked = m_dir.filePath("other name.jpg");
    ASSERT_EQ(::link(QFile::encodeName(m_photo).constData(), QFile::encodeName(linked).constData()), 0);
    auto outcome = FileReplacement::replace(m_photo, oldBytes, newBytes);
    EXPECT_FALSE(outcome.replaced);
    EXPECT_TRUE(outcome.reason.contains("hard-linked (link count 2)")) << outcome.reason.toStdString();
    // Each obstacle is taken away before the next one is tried, so that every refusal comes from
    // its own cause.
    ASSERT_TRUE(QFile::remove(linked));

    // On Unix QFile::link makes a symbolic link. Replacing that name would put a file where the
    // link was and leave the photo it points to unchanged.
    const QString symlink = m_dir.filePath("link.jpg");
    ASSERT_TRUE(QFile::link(m_photo, symlink));
    outcome = FileReplacement::replace(symlink, oldBytes, newBytes);
    EXPECT_FALSE(outcome.replaced);
    EXPECT_TRUE(outcome.reason.contains("no regular file")) << outcome.reason.toStdString();
    ASSERT_TRUE(QFile::remove(symlink));

    // The second argument is what the caller believes to be on disk. When the file holds other
    // bytes, the new bytes were made from an outdated reading, and writing them would lose the
    // other program's change.
    outcome = FileReplacement::replace(m_photo, "what was read before another program wrote", newBytes);
    EXPECT_FALSE(outcome.replaced);
    EXPECT_TRUE(outcome.reason.contains("changed since it was read")) << outcome.reason.toStdString();

    outcome = FileReplacement::replace(m_dir.filePath("missing.jpg"), oldBytes, newBytes);
    EXPECT_FALSE(outcome.replaced);

    EXPECT_EQ(testReadFile(m_photo), oldBytes);
    EXPECT_EQ(names(), QStringList{"scan.jpg"});
}

// Counts the calls of a replaced disk function. It stands outside the tests because a lambda
// stored as a plain function pointer cannot capture a local variable. Tests that count set it to 0
// first.
int calls;

TEST_F(FileReplacementTest, AFaultAtEachStepLeavesThePhotoWholeAndNothingBesideIt)
{
    struct Fault {
        const char* name;
        // Puts one fault into the shared table. The replacements fail as the real calls do, with
        // -1 and errno set.
        void (*put)();
        const char* reason;
    };
    const Fault faults[] = {
        {"write", [] { DiskCalls::current().pwrite = [](int, const void*, size_t, off_t) -> ssize_t {
              errno = EIO;
              return -1;
          }; },
         "cannot be written"},
        {"short write then no space", [] { DiskCalls::current().pwrite = [](int fd, const void* b, size_t n, off_t at) -> ssize_t {
              // The first call really writes half and reports it: if the 34 new bytes come in one
              // call, 17 land on disk. The writer has to continue with the rest and meets ENOSPC
              // there, so a half-written new file exists that must be cleared away.
              if (++calls == 1)
                  return ::pwrite(fd, b, n / 2, at);
              errno = ENOSPC;
              return -1;
          }; },
         "cannot be written"},
        {"flush of the new file", [] { DiskCalls::current().fdatasync = [](int) {
              errno = EIO;
              return -1;
          }; },
         "cannot be flushed"},
        {"rename", [] { DiskCalls::current().renameat2 = [](int, const char*, int, const char*, unsigned) {
              errno = EXDEV;
              return -1;
          }; },
         "cannot take the photo's place"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        calls = 0;
        fault.put();
        const auto outcome = FileReplacement::replace(m_photo, oldBytes, newBytes);
        // Restored before the next round, so that each round has only its own fault.
        DiskCalls::current() = DiskCalls::system();
        EXPECT_FALSE(outcome.replaced);
        EXPECT_TRUE(outcome.reason.contains(fault.reason)) << outcome.reason.toStdString();
        EXPECT_EQ(testReadFile(m_photo), oldBytes);
        EXPECT_EQ(names(), QStringList{"scan.jpg"});
    }
}

TEST_F(FileReplacementTest, AFailedFlushOfTheFolderIsSaidButThePhotoIsNew)
{
    calls = 0;
    DiskCalls::current().fdatasync = [](int fd) {
        // The first flush is the new file's and the second the folder's. By then the rename is
        // done and cannot count as a failure: replaced stays true, and only confirmed turns false,
        // with a reason.
        if (++calls == 2) {
            errno = EIO;
            return -1;
        }
        return ::fdatasync(fd);
    };
    const auto outcome = FileReplacement::replace(m_photo, oldBytes, newBytes);
    EXPECT_TRUE(outcome.replaced);
    EXPECT_FALSE(outcome.confirmed);
    EXPECT_TRUE(outcome.reason.contains("folder could not be flushed")) << outcome.reason.toStdString();
    EXPECT_EQ(testReadFile(m_photo), newBytes);
}

TEST_F(FileReplacementTest, ANewFileIsMadeWholeAndNeverReplacesOne)
{
    const QString sidecar = m_dir.filePath("scan.jpg.xmp");
    auto outcome = FileReplacement::create(sidecar, "<x:xmpmeta/>");
    ASSERT_TRUE(outcome.replaced) << outcome.reason.toStdString();
    EXPECT_TRUE(outcome.confirmed);
    EXPECT_EQ(testReadFile(sidecar), "<x:xmpmeta/>");

    // One that another program made meanwhile stays as it is.
    outcome = FileReplacement::create(sidecar, "other");
    // The existing file is refused with the same reason as a failed rename. The list of names then
    // shows that the bytes prepared for it were removed again.
    EXPECT_FALSE(outcome.replaced);
    EXPECT_TRUE(outcome.reason.contains("cannot take the photo's place")) << outcome.reason.toStdString();
    EXPECT_EQ(testReadFile(sidecar), "<x:xmpmeta/>");
    EXPECT_EQ(names(), (QStringList{"scan.jpg", "scan.jpg.xmp"}));

    // A failed write in create must leave neither scan.xmp nor a partly written file. The fault
    // stays in place until TearDown.
    DiskCalls::current().pwrite = [](int, const void*, size_t, off_t) -> ssize_t {
        errno = EIO;
        return -1;
    };
    outcome = FileReplacement::create(m_dir.filePath("scan.xmp"), "x");
    EXPECT_FALSE(outcome.replaced);
    EXPECT_EQ(names(), (QStringList{"scan.jpg", "scan.jpg.xmp"}));
}

} // namespace
} // namespace chronoscribe
