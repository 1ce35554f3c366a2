/*
 * Describes the files of a save for the journal and answers questions about their names. A
 * description takes the file's identity from stat and stores its path from the root, so it still
 * holds when the current folder is another one. Names are split into folder and file name as raw
 * bytes, and both the sidecar test and the photo count rest on that split; text decoding is used
 * only for display.
 */
#include "journal/JournalPhoto.h"

#include "formats/FileNames.h"
#include "journal/JournalTexts.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace chronoscribe {

namespace {
// A file of a save as its folder (with the slash) and its name, both bytes
// as the journal keeps them.
using Place = std::pair<QByteArray, QByteArray>;

Place placeOf(const QByteArray& path)
{
    // Without a slash lastIndexOf gives -1, so the folder is empty and the name is the whole path;
    // "a/b.jpg" gives "a/" and "b.jpg".
    const qsizetype slash = path.lastIndexOf('/');
    return {path.left(slash + 1), path.mid(slash + 1)};
}

// NAME of NAME.xmp, the extension in any case; nothing for other names.
std::optional<QByteArray> sidecarStem(const QByteArray& name)
{
    constexpr qsizetype extension = 4;
    // A name that is only ".xmp" has no stem and is no sidecar.
    if (name.size() <= extension || QByteArrayView(name).last(extension).compare(".xmp", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return name.chopped(extension);
}

// NAME of NAME.EXT, as the sidecars of a photo are named; the name itself
// when it has no extension.
QByteArray baseName(const QByteArray& name)
{
    // A dot in first place starts a hidden name, not an extension: ".photo" stays whole, "a.b.jpg"
    // becomes "a.b".
    const qsizetype dot = name.lastIndexOf('.');
    return dot > 0 ? name.left(dot) : name;
}

// A save is undone or recovered from any folder: the journal keeps each
// path from the root, as the current folder made it (its bytes as they are).
QByteArray fromRoot(const QByteArray& path)
{
    if (path.startsWith('/'))
        return path;
    std::vector<char> folder(4096);
    while (!::getcwd(folder.data(), folder.size())) {
        // ERANGE means the buffer is too small, so it is doubled and tried again. After any other
        // error the path is kept relative, as it came.
        if (errno != ERANGE)
            return path;
        folder.resize(folder.size() * 2);
    }
    QByteArray relative = path;
    // Only leading "./" is dropped: in /p, "././a.jpg" becomes "/p/a.jpg", while ".." and symbolic
    // links stay unresolved.
    while (relative.startsWith("./"))
        relative.remove(0, 2);
    const QByteArray base(folder.data());
    return base.endsWith('/') ? base + relative : base + '/' + relative;
}
}

// Leaves the kind out, so that a span recorded with a kind equals the same span recorded without
// one; operator== compares the kind too.
bool JournalPhoto::sameSpan(const DateSpan& a, const DateSpan& b)
{
    return a.offset == b.offset && a.oldBytes == b.oldBytes && a.newBytes == b.newBytes;
}

// mtimeAfterWriteNs is not compared, since it is no part of the record.
bool JournalPhoto::operator==(const JournalPhoto& other) const
{
    return path == other.path && device == other.device && inode == other.inode && size == other.size
        && mtimeNs == other.mtimeNs
        && std::equal(spans.begin(), spans.end(), other.spans.begin(), other.spans.end(),
                      [](const DateSpan& a, const DateSpan& b) { return sameSpan(a, b) && a.kind == b.kind; })
        && rewrite == other.rewrite;
}

JournalPhoto JournalPhoto::ofNewFile(const QByteArray& path, const QByteArray& bytes, bool sidecar)
{
    JournalPhoto photo;
    photo.path = fromRoot(path);
    JournalRewrite rewrite;
    rewrite.sidecar = sidecar;
    rewrite.created = true;
    rewrite.newSize = uint64_t(bytes.size());
    // The whole content is one splice at offset 0 that replaces nothing; device, inode, size and
    // time keep their zeros.
    rewrite.splices.push_back({0, {}, bytes});
    photo.rewrite = std::move(rewrite);
    return photo;
}

std::optional<JournalPhoto> JournalPhoto::describe(const QByteArray& path, std::vector<DateSpan> spans,
                                                   QString* reason)
{
    struct stat st {};
    // stat follows a symbolic link, so the identity is that of the file it leads to, while the
    // path stays that of the link. `reason` is written without a test and must not be null.
    if (::stat(path.constData(), &st) != 0) {
        *reason = JournalTexts::systemReason(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        *reason = JournalTexts::notAFile();
        return std::nullopt;
    }
    JournalPhoto photo;
    photo.path = fromRoot(path);
    photo.device = uint64_t(st.st_dev);
    photo.inode = uint64_t(st.st_ino);
    photo.size = uint64_t(st.st_size);
    photo.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    photo.spans = std::move(spans);
    return photo;
}

std::optional<JournalPhoto> JournalPhoto::describe(const QString& path, std::vector<DateSpan> spans,
                                                   QString* reason)
{
    return describe(FileNames::encode(path), std::move(spans), reason);
}

QString JournalPhoto::displayPath() const
{
    return FileNames::decode(path);
}

QString JournalPhoto::displayFolder(const QByteArray& path)
{
    return QFileInfo(FileNames::decode(path)).path();
}

bool JournalPhoto::isSidecar(const QByteArray& path)
{
    return sidecarStem(placeOf(path).second).has_value();
}

// Counts in two passes, since a sidecar may come before its photo in the list. For a.jpg, a.xmp,
// a.jpg.xmp, b.xmp and b.jpg.xmp the first pass counts a.jpg and notes the stems "a.jpg" and "a";
// the second finds both sidecars of b without a photo, reduces them to "b" and adds one, which
// makes 2.
int JournalPhoto::photoCount(const std::vector<QByteArray>& paths)
{
    std::set<Place> sidecarsOfPhotos; // the stems the photos' own sidecars have
    int count = 0;
    for (const QByteArray& path : paths) {
        const auto [folder, name] = placeOf(path);
        if (sidecarStem(name))
            continue;
        ++count;
        sidecarsOfPhotos.insert({folder, name});
        sidecarsOfPhotos.insert({folder, baseName(name)});
    }
    std::set<Place> photosOfSidecarsAlone;
    for (const QByteArray& path : paths) {
        const auto [folder, name] = placeOf(path);
        const std::optional<QByteArray> stem = sidecarStem(name);
        if (stem && !sidecarsOfPhotos.count({folder, *stem}))
            photosOfSidecarsAlone.insert({folder, baseName(*stem)});
    }
    return count + int(photosOfSidecarsAlone.size());
}

} // namespace chronoscribe
