#include "formats/twins/XmpSidecars.h"

#include "formats/FileNames.h"
#include "formats/twins/SidecarListing.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include <set>
#include <utility>

namespace chronoscribe {

namespace {

// Every spelling of ".xmp" a folder may hold.
const QStringList& extensionSpellings()
{
    static const QStringList spellings = [] {
        QStringList all;
        for (int mask = 0; mask < 8; ++mask) {
            QString extension = QStringLiteral(".xmp");
            for (int i = 0; i < 3; ++i) {
                if (mask & (1 << i))
                    extension[i + 1] = extension[i + 1].toUpper();
            }
            all << extension;
        }
        return all;
    }();
    return spellings;
}

// The names to look up for one stem. Without a listing, every spelling. With
// one, the spellings it holds; where it holds the stem only in another case,
// the lower-case spelling, which a file system that does not tell case apart
// finds and one that does does not, exactly as a lookup of every spelling
// would.
QStringList candidateNames(const QString& stem, const SidecarListing::Names* listing)
{
    QStringList names;
    for (const QString& extension : extensionSpellings()) {
        if (!listing || listing->exact.count(FileNames::encode(stem + extension)))
            names << stem + extension;
    }
    if (names.isEmpty() && listing->caseFolded.count((stem + extensionSpellings().front()).toCaseFolded()))
        names << stem + extensionSpellings().front();
    return names;
}

}

QStringList XmpSidecars::sidecarsOf(const QString& photoPath)
{
    const QFileInfo photo(photoPath);
    const QString folder = photo.path();
    const QString base = photo.completeBaseName();
    const QString name = photo.fileName();
    if (name.isEmpty())
        return {};

    const auto listing = SidecarListing::namesIn(FileNames::encode(folder));
    const QStringList stems = base.isEmpty() || base == name ? QStringList{name} : QStringList{base, name};
    QStringList candidates;
    for (const QString& stem : stems) {
        for (const QString& candidate : candidateNames(stem, listing.get()))
            candidates << QDir(folder).filePath(candidate);
    }
    if (candidates.isEmpty())
        return {};

    std::set<std::pair<dev_t, ino_t>> seen;
    struct stat photoStatus {};
    if (::lstat(FileNames::encode(photoPath).constData(), &photoStatus) == 0)
        seen.insert({photoStatus.st_dev, photoStatus.st_ino});
    QStringList sidecars;
    for (const QString& path : candidates) {
        struct stat status {};
        if (::lstat(FileNames::encode(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        if (seen.insert({status.st_dev, status.st_ino}).second)
            sidecars << path;
    }
    return sidecars;
}

} // namespace chronoscribe
