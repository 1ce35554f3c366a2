#include "journal/JournalRecord.h"

namespace chronoscribe {

int JournalRecord::photoCount() const
{
    std::vector<QByteArray> paths;
    paths.reserve(photos.size());
    for (const JournalPhoto& photo : photos)
        paths.push_back(photo.path);
    return JournalPhoto::photoCount(paths);
}

} // namespace chronoscribe
