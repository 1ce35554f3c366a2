#pragma once

#include <QImage>
#include <QSize>

namespace chronoscribe {

class ImageFile;
class ThumbnailCache;

// Makes the table's thumbnail of a photo, cheapest first: the desktop's
// shared thumbnail when one matches the file; else a JPEG the file carries
// (the Exif thumbnail, a raw's preview) when it fills the thumbnail as the
// main picture would; else the main picture, decoded at a reduced scale.
// What was made, when it was not found in the shared cache, is put there in
// the sizes it fills, upright, so that the file manager shows it too.
//
// The thumbnail itself stands as the picture is stored, as the table has
// always shown it (a photo the camera held upright lies on its side).
class PhotoThumbnail {
public:
    static constexpr int side = 150;

    // A null image when the file holds no picture that can be read.
    static QImage make(const ImageFile& file, const ThumbnailCache& cache);

private:
    // A picture as large as the shared "large" size asks, where the file
    // holds one, as stored; whole when it is the entire main picture.
    struct Made {
        QImage picture;
        bool whole = false;
    };

    static Made picture(const ImageFile& file);
    static Made jpegPicture(const ImageFile& file);
    static Made decodedPicture(const QString& path);
    static void share(const ThumbnailCache& cache, const QString& path, const Made& made, int orientation);
    static QImage fitted(const QImage& picture);
};

} // namespace chronoscribe
