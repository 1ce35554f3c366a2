/*
 * Takes a photo file's identity, size and time from a single stat call, joins them with the spans
 * a save will write, and compares such records field by field.
 */
#include "JournalPhoto.h"

#include "FileNames.h"
#include "JournalTexts.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace chronoscribe {

bool JournalPhoto::sameSpan(const DateWriter::Span& a, const DateWriter::Span& b)
{
    return a.offset == b.offset && a.oldBytes == b.oldBytes && a.newBytes == b.newBytes;
}

bool JournalPhoto::operator==(const JournalPhoto& other) const
{
    // mtimeAfterWriteNs is left out, so records that differ only in the time to set are equal.
    // Giving std::equal both ends makes span lists of different length unequal.
    return path == other.path && device == other.device && inode == other.inode && size == other.size
        && mtimeNs == other.mtimeNs
        && std::equal(spans.begin(), spans.end(), other.spans.begin(), other.spans.end(), &sameSpan);
}

std::optional<JournalPhoto> JournalPhoto::describe(const QByteArray& path, std::vector<DateWriter::Span> spans,
                                                   QString* reason)
{
    struct stat st {};
    // stat follows symbolic links, so the device and inode are those of the link's target.
    if (::stat(path.constData(), &st) != 0) {
        *reason = JournalTexts::systemReason(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        *reason = JournalTexts::notAFile();
        return std::nullopt;
    }
    JournalPhoto photo;
    photo.path = path;
    photo.device = uint64_t(st.st_dev);
    photo.inode = uint64_t(st.st_ino);
    photo.size = uint64_t(st.st_size);
    // One count of nanoseconds: 2 s and 5 ns give 2000000005.
    photo.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    photo.spans = std::move(spans);
    return photo;
}

std::optional<JournalPhoto> JournalPhoto::describe(const QString& path, std::vector<DateWriter::Span> spans,
                                                   QString* reason)
{
    return describe(FileNames::encode(path), std::move(spans), reason);
}

QString JournalPhoto::displayPath() const
{
    return FileNames::decode(path);
}

} // namespace chronoscribe
