#include "journal/JournalRecord.h"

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
    return places().folders;
}

JournalPlaces JournalRecord::places() const
{
    if (photos.empty() && renames.empty())
        return placesRead;
    std::vector<QByteArray> paths;
    paths.reserve(photos.size() + renames.size());
    for (const JournalRename& rename : renames)
        paths.push_back(rename.fromPath());
    for (const JournalPhoto& photo : photos)
        paths.push_back(photo.path);
    return JournalPlaces::of(paths);
}

} // namespace chronoscribe
