/*
 * Works out new file names from photo dates, one folder at a time, without touching the files.
 * Photos are first grouped by absolute folder, then each folder is listed from disk and handed
 * with its photos to RenamePlanner. The moves that come back are turned into paths as the caller
 * wrote them, plus a journal record that pins the file by device and inode. Whatever cannot be
 * planned ends up among the refusals with a reason, so one bad folder does not stop the others.
 */
#include "engines/DateRenames.h"

#include "changes/OffsetTags.h"
#include "changes/RenamePlanner.h"
#include "formats/FileNames.h"
#include "formats/ImageFile.h"
#include "metadata/DateTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace chronoscribe {

namespace {
constexpr uint16_t tagSubSecTimeOriginal = 0x9291;

// Every name the folder holds, hidden ones among them, as its bytes name
// it: its files, and its subfolders, which never move with a photo.
struct Listing {
    QStringList files;
    QStringList folders;
};

// Returns nullopt and fills the reason when the folder cannot be opened; the reason is left
// untouched otherwise.
std::optional<Listing> namesIn(const QString& folder, QString* reason)
{
    DIR* dir = ::opendir(FileNames::encode(folder).constData());
    if (!dir) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    Listing listing;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat st {};
        // Some file systems do not report the type in the entry and answer DT_UNKNOWN, so those
        // entries need a stat. Links are not followed: a link to a folder is listed among the
        // files, and so is an entry whose stat fails.
        const bool isFolder = entry->d_type == DT_DIR
            || (entry->d_type == DT_UNKNOWN && ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISDIR(st.st_mode));
        (isFolder ? listing.folders : listing.files) << FileNames::decode(name);
    }
    ::closedir(dir);
    return listing;
}

QString unlisted(const QString& reason)
{
    return QCoreApplication::translate("DateRenames", "Its folder cannot be listed: %1").arg(reason);
}

QString vanished(const QString& reason)
{
    return QCoreApplication::translate("DateRenames", "A file to rename with it cannot be found: %1").arg(reason);
}

struct Folder {
    QString shown;    // as the first path given names it
    QString absolute; // what the journal records
    std::vector<RenamePlanner::Photo> photos;
    QHash<QString, QString> givenPath; // name → path as given
};

void planFolder(const Folder& folder, const RenameTemplate& nameTemplate, DateRenames::Plan* plan)
{
    QString reason;
    const std::optional<Listing> names = namesIn(folder.absolute, &reason);
    // Without the listing, clashes with existing names could not be seen, so every photo of the
    // folder is refused.
    if (!names) {
        for (const RenamePlanner::Photo& photo : folder.photos)
            plan->refused.push_back({folder.givenPath.value(photo.name), unlisted(reason)});
        return;
    }
    const RenamePlanner::Plan planned = RenamePlanner::plan(names->files, folder.photos, nameTemplate, names->folders);
    for (const RenamePlanner::Refusal& refusal : planned.refused)
        plan->refused.push_back({folder.givenPath.value(refusal.name), refusal.reason});
    // A bare "a.jpg" has the path ".", and its new name is shown as bare too, not as "./b.jpg".
    const QString shownPrefix = folder.shown == QLatin1String(".") ? QString() : folder.shown + QLatin1Char('/');
    for (const RenamePlanner::Move& move : planned.moves) {
        DateRenames::Rename rename;
        // A move may concern a file that was not among the given photos; it has no given path, so
        // one is built from the folder.
        rename.from = folder.givenPath.value(move.from, shownPrefix + move.from);
        rename.to = shownPrefix + move.to;
        rename.record.folder = FileNames::encode(folder.absolute);
        rename.record.from = FileNames::encode(move.from);
        rename.record.to = FileNames::encode(move.to);
        struct stat st {};
        // lstat describes the entry itself, which is what a rename moves, and not the target of a
        // link.
        if (::lstat(rename.record.fromPath().constData(), &st) != 0) {
            plan->refused.push_back({rename.from, vanished(QString::fromLocal8Bit(std::strerror(errno)))});
            continue;
        }
        rename.record.device = uint64_t(st.st_dev);
        rename.record.inode = uint64_t(st.st_ino);
        plan->renames.push_back(std::move(rename));
    }
    // A photo neither moved nor refused already has its name. Planned moves count here even if
    // their file has vanished, or the photo would be reported both as refused and as already
    // named.
    QSet<QString> dealtWith;
    for (const RenamePlanner::Move& move : planned.moves)
        dealtWith.insert(move.from);
    for (const RenamePlanner::Refusal& refusal : planned.refused)
        dealtWith.insert(refusal.name);
    for (const RenamePlanner::Photo& photo : folder.photos)
        plan->alreadyNamed += dealtWith.contains(photo.name) ? 0 : 1;
}
}

std::optional<QDateTime> DateRenames::timeOf(const QString& dateText)
{
    if (dateText.size() < 19)
        return std::nullopt;
    // The date is characters 0 to 9 and the time 11 to 18. The separator at 10 is not checked, and
    // text after the seconds is ignored.
    const QDate date = QDate::fromString(dateText.left(10), QStringLiteral("yyyy:MM:dd"));
    const QTime time = QTime::fromString(dateText.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // UTC is only a container for the clock reading: it has no daylight saving gaps, so a time
    // such as 02:30 is never shifted or invalid.
    return QDateTime(date, time, Qt::UTC);
}

DateRenames::Photo DateRenames::ofPhoto(const QString& path, const ImageFile& file, bool localMovieTimes)
{
    Photo photo;
    photo.path = path;
    const QString texts[] = {file.originalDateTimeOriginalString(), file.originalDateTimeDigitizedString(),
                             file.originalDateTimeString()};
    // The texts stand in the order of the Dates indices, as isUtcDate is asked with the same
    // number. An unreadable text counts as missing and the next one is tried.
    for (int date = 0; date < Dates::Count && !photo.time; ++date) {
        photo.time = timeOf(texts[date]);
        if (photo.time && !localMovieTimes && file.isUtcDate(date)) {
            // The local reading is relabelled as UTC to match the other times. On a computer at
            // +02:00, 22:30 on 1 May becomes 00:30 on 2 May, so the day in the name can change
            // too.
            const QDateTime local = photo.time->toLocalTime();
            photo.time = QDateTime(local.date(), local.time(), Qt::UTC);
        }
    }
    // Only the leading digits are taken, so padding or stray characters never reach a file name:
    // "12 " gives "12".
    for (const QChar c : OffsetTags::textOf(file, tagSubSecTimeOriginal)) {
        if (!c.isDigit())
            break;
        photo.subSeconds += c;
    }
    return photo;
}

std::vector<JournalRename> DateRenames::Plan::records() const
{
    std::vector<JournalRename> records;
    records.reserve(renames.size());
    for (const Rename& rename : renames)
        records.push_back(rename.record);
    return records;
}

DateRenames::Plan DateRenames::plan(const std::vector<Photo>& photos, const RenameTemplate& nameTemplate)
{
    std::vector<Folder> folders;
    QHash<QString, size_t> folderIndex;
    for (const Photo& photo : photos) {
        const QFileInfo info(photo.path);
        // Grouping by the cleaned absolute path brings "a/x.jpg" and "./a/y.jpg" into one plan,
        // where their new names can be checked against each other.
        const QString absolute = QDir::cleanPath(info.absolutePath());
        if (!folderIndex.contains(absolute)) {
            // An index is kept rather than a pointer, since the vector may move its elements as it
            // grows.
            folderIndex.insert(absolute, folders.size());
            folders.push_back({info.path(), absolute, {}, {}});
        }
        Folder& folder = folders[folderIndex.value(absolute)];
        if (folder.givenPath.contains(info.fileName()))
            continue; // named twice
        folder.givenPath.insert(info.fileName(), photo.path);
        folder.photos.push_back({info.fileName(), photo.time, photo.subSeconds});
    }
    Plan plan;
    for (const Folder& folder : folders)
        planFolder(folder, nameTemplate, &plan);
    return plan;
}

} // namespace chronoscribe
