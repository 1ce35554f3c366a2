/*
 * Writes a complete new file beside its target and renames it into place, either over an existing
 * photo or under a name that must still be free. Both ways open the folder once and work relative
 * to that descriptor, through a temporary file object that deletes its file unless the rename
 * succeeded. Replacing also compares the photo with the bytes the caller read, copies its
 * metadata, and checks just before the rename that the name still leads to the same file. Losing
 * metadata is only noted in the outcome; a failure in any other step before the rename ends the
 * work with a reason.
 */
#include "disk/FileReplacement.h"

#include "disk/DiskCalls.h"
#include "disk/FileDescriptor.h"
#include "formats/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <optional>
#include <vector>

namespace chronoscribe {

namespace {
// The most bytes of extended attribute names, and of one value, copied: a
// file system keeps a few kilobytes of them.
constexpr ssize_t maxAttributeBytes = 1 << 16;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString changedSinceRead()
{
    return QCoreApplication::translate("FileReplacement", "The photo changed since it was read; nothing was written.");
}

// True only if the file holds exactly the expected bytes, no fewer and no more. The loop goes on
// until pread reports the end: for 100000 bytes it may read 65536, then 34464, then 0, and only
// that last 0 with at equal to 100000 gives true.
bool readsAs(int fd, QByteArrayView expected)
{
    std::vector<char> buffer(1 << 16);
    qsizetype at = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, buffer.data(), buffer.size(), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0 && at == expected.size();
        // The length is tested first, so memcmp never runs past the end of expected when the file
        // has grown.
        if (n > expected.size() - at || std::memcmp(buffer.data(), expected.data() + at, size_t(n)) != 0)
            return false;
        at += n;
    }
}

// Mode after owner: a change of owner clears the set-user-ID bits.
void copyOwnerAndMode(const struct stat& status, int to, QStringList* notKept)
{
    if (::fchown(to, status.st_uid, status.st_gid) != 0)
        *notKept << QCoreApplication::translate("FileReplacement", "owner %1:%2").arg(status.st_uid).arg(status.st_gid);
    // 07777 keeps the permission, set-ID and sticky bits and drops the file type. The note shows
    // the mode as four octal digits, such as 0644.
    if (::fchmod(to, status.st_mode & 07777) != 0)
        *notKept << QCoreApplication::translate("FileReplacement", "mode %1")
                        .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'));
}

// Copies the attributes one by one; one that fails is noted and the rest are still tried. ENOTSUP
// from the listing means that the file system has no attributes, so nothing is lost and nothing is
// noted.
void copyAttributes(int from, int to, QStringList* notKept)
{
    std::vector<char> names(maxAttributeBytes);
    const ssize_t length = ::flistxattr(from, names.data(), names.size());
    if (length < 0) {
        if (errno != ENOTSUP)
            *notKept << QCoreApplication::translate("FileReplacement", "extended attributes");
        return;
    }
    std::vector<char> value(maxAttributeBytes);
    for (ssize_t at = 0; at < length;) {
        const char* name = names.data() + at;
        // The list is a run of names, each ended by a zero byte. For "user.a" and "user.bc" the
        // length is 15, and at goes from 0 to 7 to 15.
        at += ssize_t(std::strlen(name)) + 1;
        const ssize_t size = ::fgetxattr(from, name, value.data(), value.size());
        if (size < 0 || ::fsetxattr(to, name, value.data(), size_t(size), 0) != 0)
            *notKept << QCoreApplication::translate("FileReplacement", "extended attribute %1")
                            .arg(QString::fromLocal8Bit(name));
    }
}

// The new file beside the photo, under a unique hidden name until it takes
// the photo's: removed again unless it did.
class TemporaryFile {
public:
    // mode is masked by the umask.
    TemporaryFile(int folder, const QByteArray& name, mode_t mode) : m_folder(folder)
    {
        // O_EXCL makes a name already in use fail with EEXIST, and only that is worth another
        // random name; any other error would come back for each of the 16 tries.
        for (int attempt = 0; attempt < 16 && !m_fd.valid(); ++attempt) {
            m_name = '.' + name + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 36)
                + FileReplacement::temporarySuffix;
            m_fd.reset(::openat(folder, m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            if (!m_fd.valid() && errno != EEXIST)
                break;
        }
        if (!m_fd.valid())
            m_reason = QCoreApplication::translate("FileReplacement", "The new file cannot be made beside the photo: %1")
                           .arg(systemError(errno));
    }
    ~TemporaryFile()
    {
        // After the rename the file lives under the photo's name, so there is nothing left to
        // remove under the temporary one.
        if (m_fd.valid() && !m_renamed)
            (void)::unlinkat(m_folder, m_name.constData(), 0);
    }

    int fd() const { return m_fd.get(); }
    const QString& reason() const { return m_reason; }

    // Each step is false once one failed (or the file could not be made).
    bool write(QByteArrayView bytes)
    {
        if (!m_fd.valid())
            return false;
        // A write may take fewer bytes than asked, so each round goes on from the bytes already
        // written.
        for (qsizetype at = 0; at < bytes.size();) {
            const ssize_t n = DiskCalls::current().pwrite(m_fd.get(), bytes.data() + at, size_t(bytes.size() - at), off_t(at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A write of 0 bytes sets no errno, so it is reported as EIO instead of whatever
                // error was left from before.
                const int error = n < 0 ? errno : EIO;
                return fail(QCoreApplication::translate("FileReplacement",
                                                        "The new file cannot be written beside the photo: %1")
                                .arg(systemError(error)));
            }
            at += n;
        }
        return true;
    }
    bool flush()
    {
        if (DiskCalls::current().fdatasync(m_fd.get()) == 0)
            return true;
        return fail(QCoreApplication::translate("FileReplacement", "The new file cannot be flushed to disk: %1")
                        .arg(systemError(errno)));
    }
    bool renameTo(const QByteArray& name, unsigned flags)
    {
        if (DiskCalls::current().renameat2(m_folder, m_name.constData(), m_folder, name.constData(), flags) == 0)
            return m_renamed = true;
        // m_renamed stays false here, so the destructor removes the new file.
        return fail(QCoreApplication::translate("FileReplacement", "The new file cannot take the photo's place: %1")
                        .arg(systemError(errno)));
    }
private:
    bool fail(const QString& reason)
    {
        m_reason = reason;
        return false;
    }

    // Borrowed, not owned: the folder must stay open until this object is gone, as the destructor
    // still unlinks through it. The callers declare their Place first, so it is destroyed last.
    int m_folder;
    QByteArray m_name;
    FileDescriptor m_fd;
    bool m_renamed = false;
    QString m_reason;
};

// A path split into its open folder and the name inside it. Later calls use the descriptor, so
// they reach the same folder even if the path comes to mean another one.
struct Place {
    FileDescriptor folder;
    QByteArray name;
};

// A bare "a.jpg" gets the folder "."; a path ending in "/" has no file name and is refused.
std::optional<Place> placeOf(const QString& path, QString* reason)
{
    const QFileInfo info(path);
    Place place{FileDescriptor(::open(FileNames::encode(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
                FileNames::encode(info.fileName())};
    if (place.folder.valid() && !place.name.isEmpty())
        return std::optional<Place>(std::move(place));
    *reason = QCoreApplication::translate("FileReplacement", "The photo's folder cannot be opened: %1")
                  .arg(systemError(errno));
    return std::nullopt;
}

// Device and inode tell whether the name leads to the same file; size, modification time and link
// count tell whether that file was written or linked again since. A file edited in place keeps its
// inode, but its time moves on.
bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size && a.st_nlink == b.st_nlink
        && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Takes the outcome so far, so what was already noted in notKept is returned along with the
// reason.
FileReplacement::Outcome failed(FileReplacement::Outcome outcome, const QString& reason)
{
    outcome.reason = reason;
    return outcome;
}

// The rename is done; the folder's flush makes it last. One left to the
// caller is confirmed, or not, by the caller's flush.
FileReplacement::Outcome flushed(int folder, FileReplacement::Outcome outcome, FileReplacement::FolderFlush flush)
{
    outcome.replaced = true;
    if (flush == FileReplacement::FolderFlush::ByCaller) {
        outcome.confirmed = true;
        return outcome;
    }
    outcome.confirmed = DiskCalls::current().fdatasync(folder) == 0;
    if (!outcome.confirmed)
        outcome.reason = QCoreApplication::translate("FileReplacement",
                                                     "The photo was rewritten, but its folder could not be flushed to "
                                                     "disk: %1")
                             .arg(systemError(errno));
    return outcome;
}
}

namespace {
QString hardLinked(const QString& path, nlink_t links)
{
    return QCoreApplication::translate("FileReplacement",
                                       "%1 is hard-linked (link count %2): a rewrite would split it from its other "
                                       "names, which would keep the old bytes. Copy it first.")
        .arg(QFileInfo(path).fileName())
        .arg(qulonglong(links));
}
}

QString FileReplacement::hardLinkRefusal(const QString& path)
{
    // lstat looks at a symbolic link itself, which is no regular file and so gives an empty answer
    // here; replace refuses it later.
    struct stat status {};
    if (::lstat(FileNames::encode(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_nlink <= 1)
        return {};
    return hardLinked(path, status.st_nlink);
}

FileReplacement::Outcome FileReplacement::replace(const QString& path, QByteArrayView original, QByteArrayView bytes,
                                                  FolderFlush folderFlush)
{
    Outcome outcome;
    const auto place = placeOf(path, &outcome.reason);
    if (!place)
        return outcome;
    // O_NOFOLLOW makes the open fail on a symbolic link. O_NONBLOCK keeps it from waiting on a
    // FIFO that has no writer; the fstat below then turns the FIFO away.
    const FileDescriptor photo(
        ::openat(place->folder.get(), place->name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!photo.valid() || ::fstat(photo.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return failed(outcome, QCoreApplication::translate("FileReplacement",
                                                           "The photo is no regular file, so it is not rewritten."));
    if (status.st_nlink > 1)
        return failed(outcome, hardLinked(path, status.st_nlink));
    if (!readsAs(photo.get(), original))
        return failed(outcome, changedSinceRead());
    // Readable by the owner alone until it has the photo's mode.
    TemporaryFile written(place->folder.get(), place->name, 0600);
    // The bytes go in before owner and mode, because writing to a file can clear its set-user-ID
    // bits.
    if (!written.write(bytes))
        return failed(outcome, written.reason());
    copyOwnerAndMode(status, written.fd(), &outcome.notKept);
    copyAttributes(photo.get(), written.fd(), &outcome.notKept);
    if (!written.flush())
        return failed(outcome, written.reason());
    // The name must still be the file that was checked.
    struct stat now {};
    // Asks by name, not through the open descriptor: that would go on showing the old file after
    // another program had renamed its own over the name. The comparison is with the status taken
    // before the bytes were read, so a write during the copying counts as well.
    if (::fstatat(place->folder.get(), place->name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(now, status))
        return failed(outcome, changedSinceRead());
    if (!written.renameTo(place->name, 0))
        return failed(outcome, written.reason());
    return flushed(place->folder.get(), outcome, folderFlush);
}

FileReplacement::Outcome FileReplacement::create(const QString& path, QByteArrayView bytes, FolderFlush folderFlush)
{
    Outcome outcome;
    const auto place = placeOf(path, &outcome.reason);
    if (!place)
        return outcome;
    // There is no older file to take owner, mode or attributes from, so the umask alone shapes the
    // mode.
    TemporaryFile written(place->folder.get(), place->name, 0666);
    // The steps run in this order and the first failure stops the rest. If the name was taken
    // meanwhile, the rename fails and the new file is removed.
    if (!written.write(bytes) || !written.flush() || !written.renameTo(place->name, RENAME_NOREPLACE))
        return failed(outcome, written.reason());
    return flushed(place->folder.get(), outcome, folderFlush);
}

} // namespace chronoscribe

namespace chronoscribe {

int FileReplacement::removeLeftovers(const QString& path)
{
    QString reason;
    const auto place = placeOf(path, &reason);
    if (!place)
        return 0;
    const QByteArray prefix = '.' + place->name + '.';
    const QByteArray suffix(temporarySuffix);
    int removed = 0;
    const QDir folder(QFileInfo(path).path());
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QByteArray name = FileNames::encode(entry);
        if (!name.startsWith(prefix) || !name.endsWith(suffix))
            continue;
        const QByteArray random = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
        // A 64-bit number has at most 13 digits in base 36, written with 0-9 and a-z. The dot is
        // not among them: for the photo "a.jpg", the name ".a.jpg.b.3k9x.chronoscribe" leaves
        // "b.3k9x", which is passed over as it belongs to "a.jpg.b".
        const bool ours = !random.isEmpty() && random.size() <= 13
            && std::all_of(random.begin(), random.end(), [](char c) { return std::isdigit(uchar(c)) || std::islower(uchar(c)); });
        // A symbolic link is looked at itself and is no regular file, so it stays.
        struct stat st {};
        if (ours && ::fstatat(place->folder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(st.st_mode) && ::unlinkat(place->folder.get(), name.constData(), 0) == 0)
            ++removed;
    }
    return removed;
}

} // namespace chronoscribe
