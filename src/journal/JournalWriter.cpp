#include "journal/JournalWriter.h"

#include "disk/FileSystemSync.h"
#include "disk/FileTimes.h"
#include "disk/FileWriteLock.h"
#include "disk/PositionedIO.h"
#include "formats/FileNames.h"
#include "journal/JournalRewriter.h"
#include "journal/JournalTexts.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chronoscribe {

bool JournalWriter::Result::partlyWritten() const
{
    return std::any_of(failures.begin(), failures.end(), [](const Failure& f) { return f.partlyWritten; });
}

namespace {
using Failure = JournalWriter::Failure;

// After a write that failed, the spans of the photo written so far and the
// failed one get their bytes from before again, as a save puts back a photo:
// true when the photo is whole as it was.
bool putBack(int fd, const JournalPhoto& photo, const std::vector<bool>& toWrite, size_t failed)
{
    bool whole = true;
    for (size_t i = 0; i <= failed; ++i) {
        const DateSpan& span = photo.spans[i];
        if (toWrite[i])
            whole = PositionedIO::writeAt(fd, span.oldBytes.constData(), size_t(span.oldBytes.size()), span.offset)
                && whole;
    }
    return whole;
}

std::optional<Failure> writePhoto(int fd, const JournalPhoto& photo, const JournalWriter::BeforeWrite& beforeWrite,
                                  uint64_t* written)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return Failure{photo.path, JournalTexts::systemReason(errno)};
    if (!S_ISREG(st.st_mode) || uint64_t(st.st_dev) != photo.device || uint64_t(st.st_ino) != photo.inode)
        return Failure{photo.path, JournalTexts::replaced()};
    if (uint64_t(st.st_size) != photo.size)
        return Failure{photo.path, JournalTexts::resized()};
    std::vector<bool> toWrite;
    for (const DateSpan& span : photo.spans) {
        QByteArray now(span.oldBytes.size(), Qt::Uninitialized);
        const bool read = PositionedIO::readAt(fd, now.data(), size_t(now.size()), span.offset);
        if (!read || (now != span.oldBytes && now != span.newBytes))
            return Failure{photo.path, JournalTexts::changed()};
        toWrite.push_back(now != span.newBytes);
    }
    for (size_t i = 0; i < photo.spans.size(); ++i) {
        if (!toWrite[i])
            continue;
        const DateSpan& span = photo.spans[i];
        if (beforeWrite)
            beforeWrite(*written);
        if (!PositionedIO::writeAt(fd, span.newBytes.constData(), size_t(span.newBytes.size()), span.offset)) {
            const int error = errno;
            return Failure{photo.path, JournalTexts::systemReason(error), !putBack(fd, photo, toWrite, i)};
        }
        ++*written;
    }
    // The spans are written whether or not the time follows: a file system
    // that refuses the time fails nothing.
    if (photo.mtimeAfterWriteNs)
        setModificationTime(fd, *photo.mtimeAfterWriteNs);
    return std::nullopt;
}
}

JournalWriter::Result JournalWriter::write(const std::vector<JournalPhoto>& photos, const BeforeWrite& beforeWrite)
{
    Result result;
    FileSystemSync sync;
    QHash<QString, QByteArray> pathOfName;
    std::vector<QByteArray> written;
    uint64_t spansWritten = 0;
    for (const JournalPhoto& photo : photos) {
        // A file rewritten whole is flushed, folder and all, by its rewrite.
        if (photo.rewrite) {
            if (beforeWrite)
                beforeWrite(spansWritten);
            const JournalRewriter::Outcome rewritten = JournalRewriter::apply(photo);
            if (!rewritten.done || rewritten.unsure)
                result.failures.push_back({photo.path, rewritten.reason, rewritten.unsure});
            else
                written.push_back(photo.path);
            spansWritten += rewritten.done ? 1 : 0;
            continue;
        }
        const int fd = ::open(photo.path.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            result.failures.push_back({photo.path, JournalTexts::systemReason(errno)});
            continue;
        }
        // One flush for each filesystem, through its name, added before the
        // writes so that their errors reach it; a path that does not survive
        // decoding is flushed on its own.
        const QString name = FileNames::decode(photo.path);
        QString reason;
        const bool shared = FileNames::encode(name) == photo.path && sync.add(name, &reason);
        FileWriteLock::take(fd);
        auto failure = writePhoto(fd, photo, beforeWrite, &spansWritten);
        if (!failure && !shared && ::fdatasync(fd) != 0)
            failure = Failure{photo.path, JournalTexts::systemReason(errno), true};
        if (::close(fd) != 0 && !failure)
            failure = Failure{photo.path, JournalTexts::systemReason(errno), true};
        if (failure) {
            result.failures.push_back(*failure);
            continue;
        }
        written.push_back(photo.path);
        if (shared)
            pathOfName.insert(name, photo.path);
    }
    const QHash<QString, QString> unsynced = sync.sync();
    for (auto it = unsynced.cbegin(); it != unsynced.cend(); ++it) {
        if (!pathOfName.contains(it.key()))
            continue;
        result.failures.push_back({pathOfName.value(it.key()), it.value(), true});
        const auto unsure = std::find(written.begin(), written.end(), pathOfName.value(it.key()));
        if (unsure != written.end())
            written.erase(unsure);
    }
    // A photo and its sidecars are one photo to whoever reads the count.
    result.photosWritten = JournalPhoto::photoCount(written);
    return result;
}

} // namespace chronoscribe
