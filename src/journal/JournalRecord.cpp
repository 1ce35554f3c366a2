#include "journal/JournalRecord.h"

#include "formats/FileNames.h"

#include <QFileInfo>

namespace chronoscribe {

bool JournalRecord::operator==(const JournalRecord& other) const
{
    return id == other.id && timeMs == other.timeMs && command == other.command && resolves == other.resolves
        && photos == other.photos && renames == other.renames && renaming == other.renaming && finished == other.finished && wroteNothing == other.wroteNothing;
}

int JournalRecord::photoCount() const
{
    if (photos.empty() && renames.empty())
        return photosCounted;
    std::vector<QByteArray> paths;
    paths.reserve(photos.size() + renames.size());
    for (const JournalPhoto& photo : photos)
        paths.push_back(photo.path);
    for (const JournalRename& rename : renames)
        paths.push_back(rename.fromPath());
    return JournalPhoto::photoCount(paths);
}

QStringList JournalRecord::folders() const
{
    QStringList found;
    for (const JournalPhoto& photo : photos) {
        const QString folder = JournalPhoto::displayFolder(photo.path);
        if (!found.contains(folder))
            found << folder;
    }
    for (const JournalRename& rename : renames) {
        const QString folder = FileNames::decode(rename.folder);
        if (!found.contains(folder))
            found << folder;
    }
    return found;
}

} // namespace chronoscribe
