#pragma once

#include <QImage>

// The thumbnail of a photo file, as the multi-photo window's table shows it.
// The photo keeps it compressed (ImageFile::thumbnailBytes); these read,
// store and make it as a picture. All of them may run on any thread.

namespace chronoscribe {

class ImageFile;

// The photo's thumbnail; a null image while none is made.
QImage thumbnail(const ImageFile& file);
// Keeps the picture as the photo's thumbnail (JPEG, or PNG when it has
// transparency); a null image drops it.
void setThumbnail(ImageFile& file, const QImage& image);
// The file's picture fitted into 150 x 150 (PhotoThumbnail: from the
// desktop's shared thumbnails, an embedded JPEG, or decoded at a reduced
// scale), or the error picture; once per photo, and only for a photo that a
// document shows.
void makeThumbnail(ImageFile& file);
// A 100 x 60 faint mark of a picture that could not be read, struck through.
QImage errorImage();

} // namespace chronoscribe
