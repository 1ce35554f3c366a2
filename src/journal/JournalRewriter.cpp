/*
 * Tells by length and by the bytes at each splice which side of its rewrite a file is on, and
 * takes it to the new side only from the old one. apply starts with examine, whose Found carries
 * the bytes along with the side, so the new content is built from the very bytes that were
 * checked. A file already on the new side counts as done, so applying twice does no harm.
 * holdsAfter asks about the new side alone and reads just the replaced pieces. photo.rewrite must
 * be set before a call, as it is dereferenced directly.
 */
#include "journal/JournalRewriter.h"

#include "disk/DiskCalls.h"
#include "disk/FileDescriptor.h"
#include "disk/FileReplacement.h"
#include "disk/FileTimes.h"
#include "disk/PositionedIO.h"
#include "formats/FileNames.h"
#include "journal/JournalTexts.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chronoscribe::JournalRewriter {

namespace {
// pread may return less than asked, so the loop goes on from what it has. Reaching the end before
// size bytes, as when the file shrank after its fstat, is a failure.
bool readWhole(int fd, uint64_t size, QByteArray* bytes)
{
    if (size > uint64_t(std::numeric_limits<qsizetype>::max() / 2))
        return false;
    bytes->resize(qsizetype(size));
    qsizetype at = 0;
    while (at < bytes->size()) {
        const ssize_t n = ::pread(fd, bytes->data() + at, size_t(bytes->size() - at), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
    }
    return true;
}

bool holds(const QByteArray& file, uint64_t offset, const QByteArray& piece)
{
    // The offset is compared first so that the subtraction cannot wrap. In a file of 10 bytes a
    // piece of 3 at offset 8 fails, with only 2 bytes left, while an empty piece at offset 10
    // holds.
    return offset <= uint64_t(file.size()) && uint64_t(piece.size()) <= uint64_t(file.size()) - offset
        && QByteArrayView(file).sliced(qsizetype(offset), piece.size()) == piece;
}

bool isBefore(const JournalPhoto& photo, const Found& found)
{
    const JournalRewrite& rewrite = *photo.rewrite;
    if (rewrite.created || uint64_t(found.bytes.size()) != photo.size)
        return false;
    return std::all_of(rewrite.splices.begin(), rewrite.splices.end(),
                       [&](const ByteSplice& s) { return holds(found.bytes, s.offset, s.original); });
}

bool isAfter(const JournalPhoto& photo, const Found& found)
{
    const JournalRewrite& rewrite = *photo.rewrite;
    if (rewrite.removed || uint64_t(found.bytes.size()) != rewrite.newSize)
        return false;
    // Splice offsets count in the old file: after a splice that puts 10 bytes in place of 4, the
    // next replacement lies 6 bytes further on.
    const std::vector<uint64_t> offsets = rewrite.newOffsets();
    for (size_t i = 0; i < offsets.size(); ++i) {
        if (!holds(found.bytes, offsets[i], rewrite.splices[i].replacement))
            return false;
    }
    return true;
}

Outcome failure(const QString& reason)
{
    Outcome outcome;
    outcome.reason = reason;
    return outcome;
}

// The removal of a file the rewrite ends without, made to last.
Outcome remove(const QString& path)
{
    const QFileInfo info(path);
    // The folder is held open so that the unlink and the flush act on the same directory.
    const FileDescriptor folder(::open(FileNames::encode(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid() || ::unlinkat(folder.get(), FileNames::encode(info.fileName()).constData(), 0) != 0)
        return failure(JournalTexts::systemReason(errno));
    Outcome outcome;
    outcome.done = true;
    // The name is already gone here, so a failed flush leaves done true and only adds the doubt,
    // which JournalWriter::write reports as a failure.
    outcome.unsure = DiskCalls::current().fdatasync(folder.get()) != 0;
    if (outcome.unsure)
        outcome.reason = JournalTexts::systemReason(errno);
    return outcome;
}
}

Found examine(const JournalPhoto& photo)
{
    Found found;
    const JournalRewrite& rewrite = *photo.rewrite;
    // O_NOFOLLOW makes a symbolic link fail with ELOOP, and O_NONBLOCK keeps the open from waiting
    // on a FIFO that has no writer.
    const FileDescriptor fd(::open(photo.path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid()) {
        found.error = errno;
        const bool absent = found.error == ENOENT;
        found.side = absent && rewrite.created ? Side::Before : absent && rewrite.removed ? Side::After
                   : found.error == ELOOP                  ? Side::NotAFile
                                                           : Side::Missing;
        return found;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        found.side = Side::NotAFile;
        return found;
    }
    found.device = uint64_t(st.st_dev);
    found.inode = uint64_t(st.st_ino);
    found.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    const auto size = uint64_t(st.st_size);
    // Length is judged before anything is read. For a photo going from 1000 to 1060 bytes, a file
    // of 1030 is Resized; a made file can match only the new length, a removed one only the old.
    if ((rewrite.created || size != photo.size) && (rewrite.removed || size != rewrite.newSize)) {
        found.side = Side::Resized;
        return found;
    }
    if (!readWhole(fd.get(), size, &found.bytes)) {
        // A read that meets the end of the file sets no errno, so EIO stands in for zero.
        found.error = errno ? errno : EIO;
        found.side = Side::Missing;
        return found;
    }
    const bool sameDevice = rewrite.created || found.device == photo.device;
    // The inode counts only on the old side, since the rename puts another inode under the name.
    if (isBefore(photo, found))
        found.side = sameDevice && found.inode == photo.inode ? Side::Before : Side::Replaced;
    else if (isAfter(photo, found))
        found.side = sameDevice ? Side::After : Side::Replaced;
    else
        found.side = Side::Changed;
    return found;
}

bool holdsAfter(const JournalPhoto& photo)
{
    const JournalRewrite& rewrite = *photo.rewrite;
    const FileDescriptor fd(::open(photo.path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid())
        return rewrite.removed && errno == ENOENT;
    struct stat st {};
    if (rewrite.removed || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) != rewrite.newSize)
        return false;
    // Bytes between the pieces are not compared; the length and the pieces decide.
    const std::vector<uint64_t> offsets = rewrite.newOffsets();
    for (size_t i = 0; i < offsets.size(); ++i) {
        const QByteArray& piece = rewrite.splices[i].replacement;
        QByteArray now(piece.size(), Qt::Uninitialized);
        if (!PositionedIO::readAt(fd.get(), now.data(), size_t(now.size()), offsets[i]) || now != piece)
            return false;
    }
    return true;
}

QString reasonOf(const Found& found)
{
    switch (found.side) {
    case Side::Missing:
        return JournalTexts::systemReason(found.error);
    case Side::NotAFile:
        return JournalTexts::notAFile();
    case Side::Replaced:
        return JournalTexts::replaced();
    case Side::Resized:
        return JournalTexts::resized();
    case Side::Changed:
    case Side::Before:
    case Side::After:
        break;
    }
    // Before and After have no reason of their own and would get this text too.
    return JournalTexts::changed();
}

Outcome apply(const JournalPhoto& photo, FileReplacement::FolderFlush folderFlush)
{
    const Found found = examine(photo);
    if (found.side == Side::After) {
        Outcome outcome;
        outcome.done = true;
        return outcome;
    }
    if (found.side != Side::Before)
        return failure(reasonOf(found));
    const JournalRewrite& rewrite = *photo.rewrite;
    const QString path = FileNames::decode(photo.path);
    // A rename would replace a file its owner made read-only, which a
    // write in place could not change: it is refused the same way.
    if (!rewrite.created && ::access(photo.path.constData(), W_OK) != 0)
        return failure(JournalTexts::systemReason(errno));
    // The access check above matters here as well: unlinking needs write permission on the folder,
    // not on the file.
    if (rewrite.removed)
        return remove(path);
    const std::optional<QByteArray> bytes = ByteSplices::apply(found.bytes, rewrite.splices);
    if (!bytes)
        return failure(JournalTexts::changed());
    const FileReplacement::Outcome replaced =
        rewrite.created ? FileReplacement::create(path, *bytes, folderFlush)
                        : FileReplacement::replace(path, found.bytes, *bytes, folderFlush);
    Outcome outcome{replaced.replaced, replaced.replaced && !replaced.confirmed, replaced.reason, replaced.notKept};
    if (outcome.done && photo.mtimeAfterWriteNs) {
        // The rename put a new file under the name, so it is opened afresh for its time. Failing
        // to set the time does not change the outcome.
        const FileDescriptor fd(::open(photo.path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.valid())
            setModificationTime(fd.get(), *photo.mtimeAfterWriteNs);
    }
    return outcome;
}

} // namespace chronoscribe::JournalRewriter
