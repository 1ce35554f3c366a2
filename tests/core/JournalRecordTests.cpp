#include "journal/JournalRecord.h"

#include <gtest/gtest.h>

using namespace chronoscribe;

// A save records every file it writes; the history counts photos.
TEST(JournalRecord, ThePhotoCountLeavesOutTheSidecarsOfEachPhoto)
{
    const struct {
        std::vector<QByteArray> files;
        int photos;
    } cases[] = {
        {{}, 0},
        {{"/p/trip.jpg"}, 1},
        {{"/p/trip.jpg", "/p/trip.xmp"}, 1},
        {{"/p/trip.jpg", "/p/trip.xmp", "/p/trip.jpg.xmp"}, 1},
        {{"/p/trip.JPG", "/p/trip.XMP", "/p/trip.JPG.Xmp"}, 1},
        {{"/p/trip.jpg", "/p/trip.tif", "/p/trip.xmp"}, 2},
        {{"/p/a.b.jpg", "/p/a.b.xmp", "/p/a.b.jpg.xmp"}, 1},
        // Written without its photo, a sidecar stands for it, once.
        {{"/p/trip.xmp"}, 1},
        {{"/p/trip.xmp", "/p/trip.jpg.xmp"}, 1},
        {{"/p/trip.xmp", "/q/trip.xmp"}, 2},
        // Only beside the photo is it the photo's.
        {{"/p/trip.jpg", "/q/trip.xmp"}, 2},
        {{"/p/trip.jpg", "/p/other.xmp"}, 2},
        {{"/p/trip.jpg", "/p/trip.jpg"}, 2},
        {{"trip.jpg", "trip.xmp"}, 1},
    };
    for (const auto& c : cases) {
        JournalRecord record;
        std::string names;
        for (const QByteArray& file : c.files) {
            record.photos.push_back({});
            record.photos.back().path = file;
            names += file.toStdString() + " ";
        }
        EXPECT_EQ(record.photoCount(), c.photos) << names;
    }
}
