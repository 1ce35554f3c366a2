#include "disk/FileReplacement.h"

#include "disk/DiskCalls.h"
#include "formats/FileNames.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <vector>

namespace chronoscribe {

namespace {
// The most extended attributes, and bytes of each, copied: a file system
// keeps a few kilobytes of them.
constexpr ssize_t maxAttributeBytes = 1 << 16;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd;
};

bool readsAs(int fd, QByteArrayView expected)
{
    std::vector<char> buffer(1 << 16);
    qsizetype at = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, buffer.data(), buffer.size(), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return at == expected.size();
        if (n > expected.size() - at || std::memcmp(buffer.data(), expected.data() + at, size_t(n)) != 0)
            return false;
        at += n;
    }
}

bool writeAll(int fd, QByteArrayView bytes, int* error)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        const ssize_t n = DiskCalls::current().pwrite(fd, bytes.data() + at, size_t(bytes.size() - at), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = n < 0 ? errno : EIO;
            return false;
        }
        at += n;
    }
    return true;
}

// Mode after owner: a change of owner clears the set-user-ID bits.
void copyOwnerAndMode(const struct stat& status, int to, QStringList* notKept)
{
    if (::fchown(to, status.st_uid, status.st_gid) != 0)
        *notKept << QCoreApplication::translate("FileReplacement", "owner %1:%2").arg(status.st_uid).arg(status.st_gid);
    if (::fchmod(to, status.st_mode & 07777) != 0)
        *notKept << QCoreApplication::translate("FileReplacement", "mode %1").arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'));
}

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
        at += ssize_t(std::strlen(name)) + 1;
        const ssize_t size = ::fgetxattr(from, name, value.data(), value.size());
        if (size < 0 || ::fsetxattr(to, name, value.data(), size_t(size), 0) != 0)
            *notKept << QCoreApplication::translate("FileReplacement", "extended attribute %1").arg(QString::fromLocal8Bit(name));
    }
}

QByteArray temporaryName(const QByteArray& name)
{
    return '.' + name + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 36)
        + FileReplacement::temporarySuffix;
}
}

FileReplacement::Outcome FileReplacement::replace(const QString& path, QByteArrayView original, QByteArrayView bytes)
{
    Outcome outcome;
    const auto fail = [&](const QString& reason) {
        outcome.reason = reason;
        return outcome;
    };
    const QFileInfo info(path);
    const QByteArray name = FileNames::encode(info.fileName());
    const Descriptor folder(::open(FileNames::encode(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return fail(QCoreApplication::translate("FileReplacement", "The photo's folder cannot be opened: %1").arg(systemError(errno)));
    const Descriptor photo(::openat(folder.get(), name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!photo.valid() || ::fstat(photo.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return fail(QCoreApplication::translate("FileReplacement", "The photo is no regular file, so it is not rewritten."));
    if (status.st_nlink > 1)
        return fail(QCoreApplication::translate("FileReplacement", "The photo has other hard links, which would keep its old bytes, so it is not rewritten."));
    if (!readsAs(photo.get(), original))
        return fail(QCoreApplication::translate("FileReplacement", "The photo changed since it was read; nothing was written."));

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = temporaryName(name);
        fd = ::openat(folder.get(), temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    const Descriptor written(fd);
    if (!written.valid())
        return fail(QCoreApplication::translate("FileReplacement", "The new file cannot be made beside the photo: %1").arg(systemError(errno)));
    const auto discard = [&](const QString& reason) {
        (void)::unlinkat(folder.get(), temporary.constData(), 0);
        return fail(reason);
    };
    int error = 0;
    if (!writeAll(written.get(), bytes, &error))
        return discard(QCoreApplication::translate("FileReplacement", "The new file cannot be written beside the photo: %1").arg(systemError(error)));
    copyOwnerAndMode(status, written.get(), &outcome.notKept);
    copyAttributes(photo.get(), written.get(), &outcome.notKept);
    if (DiskCalls::current().fdatasync(written.get()) != 0)
        return discard(QCoreApplication::translate("FileReplacement", "The new file cannot be flushed to disk: %1").arg(systemError(errno)));

    // The name must still be the file that was checked.
    struct stat now {};
    if (::fstatat(folder.get(), name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_ino != status.st_ino
        || now.st_dev != status.st_dev || now.st_size != status.st_size || now.st_nlink != 1
        || now.st_mtim.tv_sec != status.st_mtim.tv_sec || now.st_mtim.tv_nsec != status.st_mtim.tv_nsec)
        return discard(QCoreApplication::translate("FileReplacement", "The photo changed since it was read; nothing was written."));
    if (DiskCalls::current().renameat(folder.get(), temporary.constData(), folder.get(), name.constData()) != 0)
        return discard(QCoreApplication::translate("FileReplacement", "The new file cannot take the photo's place: %1").arg(systemError(errno)));
    outcome.replaced = true;
    if (DiskCalls::current().fdatasync(folder.get()) != 0) {
        outcome.reason = QCoreApplication::translate("FileReplacement", "The photo was rewritten, but its folder could not be flushed to disk: %1")
                             .arg(systemError(errno));
        return outcome;
    }
    outcome.confirmed = true;
    return outcome;
}

} // namespace chronoscribe
