#include "journal/JournalRecord.h"

namespace chronoscribe {

bool JournalRecord::operator==(const JournalRecord& other) const
{
    return id == other.id && timeMs == other.timeMs && command == other.command && resolves == other.resolves
        && photos == other.photos && renames == other.renames && renaming == other.renaming && finished == other.finished && wroteNothing == other.wroteNothing;
}

namespace {
// The files of a record that holds them: those it renames (as they were
// named), then those it writes, in the order a summary reading meets them.
std::vector<QByteArray> pathsOf(const JournalRecord& record)
{
    std::vector<QByteArray> paths;
    paths.reserve(record.photos.size() + record.renames.size());
    for (const JournalRename& rename : record.renames)
        paths.push_back(rename.fromPath());
    for (const JournalPhoto& photo : record.photos)
        paths.push_back(photo.path);
    return paths;
}
}

int JournalRecord::photoCount() const
{
    if (photos.empty() && renames.empty())
        return photosCounted;
    return JournalPhoto::photoCount(pathsOf(*this));
}

QStringList JournalRecord::folders() const
{
    return places().folders;
}

JournalPlaces JournalRecord::places() const
{
    if (photos.empty() && renames.empty())
        return placesRead;
    return JournalPlaces::of(pathsOf(*this));
}

} // namespace chronoscribe
