#include "formats/twins/XmpSidecars.h"

#include "formats/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <set>
#include <utility>

namespace chronoscribe {

namespace {

// Every spelling of ".xmp" a folder may hold; looked up one by one, so a
// folder of thousands of photos is not listed once for each of them.
QStringList extensionSpellings()
{
    QStringList spellings;
    for (int mask = 0; mask < 8; ++mask) {
        QString extension = QStringLiteral(".xmp");
        for (int i = 0; i < 3; ++i) {
            if (mask & (1 << i))
                extension[i + 1] = extension[i + 1].toUpper();
        }
        spellings << extension;
    }
    return spellings;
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

    std::set<std::pair<dev_t, ino_t>> seen;
    struct stat photoStatus {};
    if (::lstat(FileNames::encode(photoPath).constData(), &photoStatus) == 0)
        seen.insert({photoStatus.st_dev, photoStatus.st_ino});

    QStringList sidecars;
    const QStringList stems = base.isEmpty() || base == name ? QStringList{name} : QStringList{base, name};
    for (const QString& stem : stems) {
        for (const QString& extension : extensionSpellings()) {
            const QString path = QDir(folder).filePath(stem + extension);
            struct stat status {};
            if (::lstat(FileNames::encode(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
                continue;
            if (seen.insert({status.st_dev, status.st_ino}).second)
                sidecars << path;
        }
    }
    return sidecars;
}

} // namespace chronoscribe
