/*
 * Keeps one open descriptor for each device and remembers which device each added path is on. sync
 * flushes each device once and then turns the failures by device into reasons by path. The
 * descriptors stay open until the object is destroyed.
 */
#include "disk/FileSystemSync.h"

#include "disk/DiskCalls.h"
#include "formats/FileNames.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chronoscribe {

FileSystemSync::~FileSystemSync()
{
    for (const int fd : std::as_const(m_descriptors))
        ::close(fd);
}

bool FileSystemSync::add(const QString& path, QString* reason)
{
    const QByteArray name = FileNames::encode(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // The first file of a device lends its descriptor to all later ones: a thousand photos on one
    // disk cost one open and one syncfs.
    if (!m_descriptors.contains(st.st_dev)) {
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            *reason = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        m_descriptors.insert(st.st_dev, fd);
    }
    m_devices.insert(path, st.st_dev);
    return true;
}

QHash<QString, QString> FileSystemSync::sync()
{
    // Collected by device first, since one failed flush leaves each file on that device in doubt.
    QHash<dev_t, QString> failed;
    for (auto it = m_descriptors.cbegin(); it != m_descriptors.cend(); ++it) {
        if (DiskCalls::current().syncfs(it.value()) != 0)
            failed.insert(it.key(), QString::fromLocal8Bit(std::strerror(errno)));
    }
    QHash<QString, QString> reasons;
    for (auto it = m_devices.cbegin(); it != m_devices.cend(); ++it) {
        if (failed.contains(it.value()))
            reasons.insert(it.key(), failed.value(it.value()));
    }
    return reasons;
}

} // namespace chronoscribe
