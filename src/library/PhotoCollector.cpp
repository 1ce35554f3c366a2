#include "library/PhotoCollector.h"

#include "datetime/IcuString.h"
#include "formats/Error.h"
#include "formats/FileKind.h"
#include "formats/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QtConcurrent/QtConcurrentMap>

#include <unicode/coll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace chronoscribe {

const QStringList& PhotoCollector::acceptedExtensions()
{
    return FileKind::extensions();
}

namespace {
bool hasExtensionIn(const QString& path, const QStringList& extensions)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || path.indexOf(QLatin1Char('/'), dot) >= 0)
        return false;
    return extensions.contains(path.mid(dot + 1), Qt::CaseInsensitive);
}
}

bool PhotoCollector::hasAcceptedExtension(const QString& path)
{
    return hasExtensionIn(path, acceptedExtensions());
}

namespace {
struct FolderIdentity {
    dev_t device;
    ino_t inode;
    bool operator<(const FolderIdentity& other) const
    {
        return device != other.device ? device < other.device : inode < other.inode;
    }
};

// What a folder entry is. Links to folders are not followed, so a link back
// up the tree cannot loop; links to files are taken as the files.
enum class EntryKind {
    Other,
    File,
    Folder
};

EntryKind kindOf(const QByteArray& path, unsigned char type)
{
    struct stat st {};
    if (type == DT_REG)
        return EntryKind::File;
    if (type == DT_DIR)
        return EntryKind::Folder;
    if (type == DT_UNKNOWN) {
        if (::lstat(path.constData(), &st) != 0)
            return EntryKind::Other;
        if (S_ISDIR(st.st_mode))
            return EntryKind::Folder;
        if (S_ISREG(st.st_mode))
            return EntryKind::File;
        if (!S_ISLNK(st.st_mode))
            return EntryKind::Other;
    } else if (type != DT_LNK) {
        return EntryKind::Other;
    }
    return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) ? EntryKind::File : EntryKind::Other;
}

OpenError unreadable(const QString& path, int systemError)
{
    return {path, Error(Error::Unreadable, {}, systemError)};
}

// Every file below the folder, to every level the walk goes, through POSIX
// calls rather than QDirIterator, which leaves out names that are not UTF-8
// and says nothing of a folder it cannot read. A folder that is reached
// twice (a bind mount of its parent) is walked once.
void walkFolder(const QString& top, const PhotoCollector::Walk& walk, const std::function<void(const QString&)>& add,
                QList<OpenError>& leftOut)
{
    std::vector<QString> pending{top};
    std::set<FolderIdentity> walked;
    while (!pending.empty()) {
        const QString folder = std::move(pending.back());
        pending.pop_back();
        const QByteArray name = FileNames::encode(folder);
        DIR* dir = ::opendir(name.constData());
        if (!dir) {
            leftOut.append(unreadable(folder, errno));
            continue;
        }
        struct stat st {};
        if (::fstat(::dirfd(dir), &st) == 0 && !walked.insert({st.st_dev, st.st_ino}).second) {
            ::closedir(dir);
            continue;
        }
        for (;;) {
            errno = 0;
            const dirent* entry = ::readdir(dir);
            if (!entry) {
                if (errno != 0)
                    leftOut.append(unreadable(folder, errno));
                break;
            }
            if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
                continue;
            if (entry->d_name[0] == '.' && !walk.hidden)
                continue;
            const QByteArray childName = name + '/' + entry->d_name;
            const EntryKind kind = kindOf(childName, entry->d_type);
            if (kind == EntryKind::Folder && walk.recurse)
                pending.push_back(folder + QLatin1Char('/') + FileNames::decode(QByteArray(entry->d_name)));
            else if (kind == EntryKind::File)
                add(folder + QLatin1Char('/') + FileNames::decode(QByteArray(entry->d_name)));
        }
        ::closedir(dir);
    }
}
}

PhotoCollector::Result PhotoCollector::collectPhotos(const QStringList& paths, const Walk& walk)
{
    Result result;
    QSet<QString> seen;
    auto add = [&](const QString& path) {
        const QString clean = QDir::cleanPath(path);
        // A clean absolute path is its own key; making the key of every photo
        // of a large folder walk through QFileInfo is a tenth of the walk.
        const QString key = QDir::isAbsolutePath(clean) ? clean : QFileInfo(clean).absoluteFilePath();
        if (hasAcceptedExtension(clean) && !seen.contains(key)) {
            seen.insert(key);
            result.photos << clean;
        }
    };
    for (const QString& path : paths) {
        struct stat st {};
        if (::stat(FileNames::encode(path).constData(), &st) != 0) {
            if (errno != ENOENT && errno != ENOTDIR)
                result.leftOut.append(unreadable(path, errno));
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            walkFolder(
                path, walk,
                [&](const QString& file) {
                    if (walk.extensions.isEmpty() || hasExtensionIn(file, walk.extensions))
                        add(file);
                },
                result.leftOut);
        } else if (hasAcceptedExtension(QDir::cleanPath(path))) {
            add(path);
        } else {
            // Named on purpose, so its leaving out is said, not silent.
            result.leftOut.append({path, Error(Error::NotAPhoto)});
        }
    }
    sortByPath(result.photos);
    sortErrorsByPath(result.leftOut);
    return result;
}

PhotoCollector::Result PhotoCollector::collectPhotos(const QStringList& paths)
{
    return collectPhotos(paths, Walk());
}

QStringList PhotoCollector::allPhotoPathsFromPaths(const QStringList& paths)
{
    return collectPhotos(paths).photos;
}

namespace {
// ICU's collator, not QCollator: under the C locale QCollator falls back to a
// plain comparison without numeric ordering. Comparing through a const
// collator is safe from any thread.
const icu::Collator* pathCollator()
{
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        // The C locale maps to en_US_POSIX, whose collation sorts all capitals
        // before all small letters; a file manager then uses the root order.
        icu::Locale locale = icu::Locale::getDefault();
        if (std::strcmp(locale.getVariant(), "POSIX") == 0)
            locale = icu::Locale::getRoot();
        std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(locale, status));
        if (U_FAILURE(status) || !c)
            return std::unique_ptr<icu::Collator>();
        c->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
        c->setStrength(icu::Collator::SECONDARY); // letters' case does not count, accents do
        return c;
    }();
    return collator.get();
}

// The collator's sort key, without its closing zero byte; std::string
// compares its bytes as unsigned, as sort keys must be compared.
std::string sortKey(const icu::Collator& collator, const QString& path)
{
    const icu::UnicodeString text = toUnicodeString(path);
    std::string key(size_t(std::max<qsizetype>(64, path.size() * 4)), '\0');
    for (;;) {
        const int32_t needed = collator.getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), int32_t(key.size()));
        if (needed <= int32_t(key.size())) {
            key.resize(size_t(std::max(needed - 1, 0)));
            return key;
        }
        key.resize(size_t(needed));
    }
}
}

void PhotoCollector::sortErrorsByPath(QList<OpenError>& errors)
{
    std::stable_sort(errors.begin(), errors.end(),
                     [](const OpenError& a, const OpenError& b) { return comparePaths(a.path, b.path); });
}

bool PhotoCollector::comparePaths(const QString& a, const QString& b)
{
    const icu::Collator* collator = pathCollator();
    if (!collator)
        return a.compare(b, Qt::CaseInsensitive) < 0;
    UErrorCode status = U_ZERO_ERROR;
    return collator->compare(toUnicodeString(a), toUnicodeString(b), status) == UCOL_LESS;
}

// Each path's sort key is made once and the keys are compared bytewise,
// which orders exactly as the collator's comparison does; comparing pairs
// through the collator would redo the collation of both paths every time.
void PhotoCollector::sortByPath(QStringList& paths)
{
    // One photo needs no collator, whose rules ICU loads in a millisecond
    // or two: a command on one photo would spend most of its time there.
    if (paths.size() < 2)
        return;
    const icu::Collator* collator = pathCollator();
    if (!collator) {
        std::stable_sort(paths.begin(), paths.end(), comparePaths);
        return;
    }
    struct Keyed {
        std::string key;
        QString path;
    };
    std::vector<Keyed> keyed(size_t(paths.size()));
    for (qsizetype i = 0; i < paths.size(); ++i)
        keyed[size_t(i)].path = std::move(paths[i]);
    // Making the keys is most of the work; a long list makes them on several
    // threads, in blocks large enough to be worth handing over.
    constexpr size_t block = 256;
    std::vector<size_t> starts;
    for (size_t start = 0; start < keyed.size(); start += block)
        starts.push_back(start);
    const auto makeKeys = [&](size_t start) {
        for (size_t i = start; i < std::min(start + block, keyed.size()); ++i)
            keyed[i].key = sortKey(*collator, keyed[i].path);
    };
    if (starts.size() > 1)
        QtConcurrent::blockingMap(starts, makeKeys);
    else
        makeKeys(0);
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (qsizetype i = 0; i < paths.size(); ++i)
        paths[i] = std::move(keyed[size_t(i)].path);
}

} // namespace chronoscribe
