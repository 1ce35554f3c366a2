#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_map>

namespace chronoscribe {

class ImageFile;

// The photos whose thumbnails a window keeps, the most recently made ones.
// Each photo keeps its thumbnail compressed, about 5 KB: a window scrolled
// through a hundred thousand photos would keep half a gigabyte of them. Once
// more than `limit` were made, the oldest photo's thumbnail is dropped; its
// row, drawn again, asks for it again, and it is made again from the shared
// thumbnail cache where the desktop keeps one, else from the file. Used on
// one thread, the window's.
class RecentThumbnails {
public:
    explicit RecentThumbnails(size_t limit = defaultLimit) : m_limit(limit) {}

    // The photo's thumbnail was just made; drops the oldest beyond the limit.
    void made(const std::shared_ptr<ImageFile>& photo);
    size_t size() const { return m_made.size(); }

    // About 100 MB of thumbnails: many screens of rows each way.
    static constexpr size_t defaultLimit = 20000;

private:
    struct Place {
        std::weak_ptr<ImageFile> photo;
        const ImageFile* key;
    };
    size_t m_limit;
    std::deque<Place> m_made;
    std::unordered_map<const ImageFile*, int> m_places; // how often each photo is in m_made
};

} // namespace chronoscribe
