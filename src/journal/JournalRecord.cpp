#include "journal/JournalRecord.h"


namespace chronoscribe {

bool JournalRecord::operator==(const JournalRecord& other) const
{
    return id == other.id && timeMs == other.timeMs && command == other.command && resolves == other.resolves
        && photos == other.photos && finished == other.finished && wroteNothing == other.wroteNothing;
}

int JournalRecord::photoCount() const
{
    if (photos.empty())
        return photosCounted;
    std::vector<QByteArray> paths;
    paths.reserve(photos.size());
    for (const JournalPhoto& photo : photos)
        paths.push_back(photo.path);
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
    return found;
}

} // namespace chronoscribe
