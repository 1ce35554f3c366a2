#include "pictures/RecentThumbnails.h"

#include "formats/ImageFile.h"

namespace chronoscribe {

void RecentThumbnails::made(const std::shared_ptr<ImageFile>& photo)
{
    m_made.push_back({photo, photo.get()});
    ++m_places[photo.get()];
    while (m_made.size() > m_limit) {
        const Place oldest = m_made.front();
        m_made.pop_front();
        // A photo made again since is in the list twice; its later place keeps it.
        const auto places = m_places.find(oldest.key);
        if (--places->second > 0)
            continue;
        m_places.erase(places);
        if (const std::shared_ptr<ImageFile> file = oldest.photo.lock())
            file->setThumbnailBytes({});
    }
}

} // namespace chronoscribe
