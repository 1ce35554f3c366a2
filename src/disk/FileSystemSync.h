#pragma once

#include <QHash>
#include <QString>

#include <sys/types.h>

namespace chronoscribe {

// Flushes many written files at once: one syncfs for each filesystem instead
// of one fdatasync per file, which on a journaling filesystem is several times
// faster for a thousand photos.
//
// syncfs reports only the write errors that happened after its descriptor was
// opened, so each file must be added before it is written.
class FileSystemSync {
public:
    FileSystemSync() = default;
    FileSystemSync(const FileSystemSync&) = delete;
    FileSystemSync& operator=(const FileSystemSync&) = delete;
    ~FileSystemSync();

    // False with a reason when the file's filesystem cannot be reached.
    bool add(const QString& path, QString* reason);
    // Flushes every filesystem; for each added file whose filesystem failed,
    // the reason.
    QHash<QString, QString> sync();

private:
    QHash<dev_t, int> m_descriptors;
    QHash<QString, dev_t> m_devices;
};

} // namespace chronoscribe
