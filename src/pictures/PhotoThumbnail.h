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
// The thumbnail itself stands upright too, as the photo is seen: a photo
// the camera held upright is not shown lying on its side.
namespace PhotoThumbnail {
constexpr int side = 150;

// A null image when the file holds no picture that can be read.
QImage make(const ImageFile& file, const ThumbnailCache& cache);

} // namespace PhotoThumbnail

} // namespace chronoscribe
