#include "pictures/PhotoThumbnail.h"

#include "formats/ByteSource.h"
#include "formats/FileNames.h"
#include "formats/ImageFile.h"
#include "pictures/BitmapScaling.h"
#include "pictures/ContainerPicture.h"
#include "pictures/EmbeddedJpegs.h"
#include "pictures/PictureOrientation.h"
#include "pictures/ThumbnailCache.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>

namespace chronoscribe {

namespace {
const int largeSide = ThumbnailCache::pixels(ThumbnailCache::Size::Large);

// libheif turns and mirrors a HEIF's picture as its boxes say: it is upright
// already, and a HEIF's Exif orientation is not to be applied again.
bool madeUpright(FileKind::Kind kind)
{
    return kind == FileKind::Heif || kind == FileKind::Avif;
}

// A picture as large as the shared "large" size asks, where the file
// holds one, as stored; whole when it is the entire main picture.
struct Made {
    QImage picture;
    bool whole = false;
};

// The Exif thumbnail is read when it fills the shared large size, or at
// least the table's, as the main picture would.
Made jpegPicture(const ImageFile& file)
{
    // The photo keeps only a summary; IFD1 and the SubIFDs are in the whole
    // structure, read again (and refused when the file changed meanwhile).
    Error error;
    std::shared_ptr<const Tiff> tiff;
    if (!file.readStructure(&tiff, &error) || !tiff)
        return {};
    auto bytes = ByteSource::fromFile(file.filePathCopy(), &error);
    if (!bytes)
        return {};
    const auto jpegs = EmbeddedJpegs::in(*bytes, FileKind::Jpeg, tiff.get());
    if (jpegs.empty())
        return {};
    const QSize main = EmbeddedJpegs::storedSize(*bytes, {0, bytes->size()});
    for (const int wanted : {largeSide, PhotoThumbnail::side}) {
        if (const auto jpeg = EmbeddedJpegs::smallestCovering(jpegs, main, QSizeF(wanted, wanted)))
            return {EmbeddedJpegs::decode(*bytes, *jpeg, QSizeF(largeSide, largeSide), false), false};
    }
    // A raw's file is no JPEG to measure: its Exif thumbnail is taken as it is.
    if (!main.isValid()) {
        if (const auto jpeg = EmbeddedJpegs::largest(jpegs))
            return {EmbeddedJpegs::decode(*bytes, *jpeg, QSizeF(largeSide, largeSide), false), false};
    }
    return {};
}

// Through a device opened here, so that a name that is not UTF-8 is read as
// its bytes say. Asking the reader for the fitted size lets the JPEG decoder
// skip most of the pixels.
Made decodedPicture(const QString& path)
{
    QFile device;
    if (!FileNames::open(path, device))
        return {};
    QImageReader reader(&device);
    reader.setAutoTransform(false);
    const QSize full = reader.size();
    const auto reduced = fittedBitmapSize(full, largeSide, largeSide, false);
    if (reduced)
        reader.setScaledSize(*reduced);
    return {reader.read(), !reduced};
}

Made picture(const ImageFile& file)
{
    const QSizeF box(largeSide, largeSide);
    if (auto picture = ContainerPicture::read(file.filePathCopy(), box)) {
        // A RAF's embedded JPEG may be smaller than the thumbnail its Exif holds.
        if (file.kind() == FileKind::Raf) {
            Made thumbnail = jpegPicture(file);
            if (thumbnail.picture.width() * thumbnail.picture.height() > picture->width() * picture->height())
                return thumbnail;
        }
        return {std::move(*picture), false};
    }
    if (file.kind() == FileKind::Jpeg) {
        Made made = jpegPicture(file);
        if (!made.picture.isNull())
            return made;
    }
    return decodedPicture(file.filePathCopy());
}

// A picture is shared in the sizes it fills; the whole of a small photo
// fills every size, as thumbnails are never enlarged.
void share(const ThumbnailCache& cache, const QString& path, const Made& made, int orientation)
{
    const int longest = std::max(made.picture.width(), made.picture.height());
    const QImage upright = PictureOrientation::upright(made.picture, orientation);
    for (const auto size : {ThumbnailCache::Size::Large, ThumbnailCache::Size::Normal}) {
        // A size the cache holds already (a smaller one that was not
        // enough for the table) is not made again.
        if ((made.whole || longest >= ThumbnailCache::pixels(size)) && !cache.holds(path, size))
            cache.write(path, upright, size);
    }
}

QImage fitted(const QImage& picture)
{
    const auto scaled = resizedBitmap(picture, PhotoThumbnail::side, PhotoThumbnail::side, false);
    return scaled ? *scaled : QImage();
}

} // namespace

QImage PhotoThumbnail::make(const ImageFile& file, const ThumbnailCache& cache)
{
    const QString path = file.filePathCopy();
    const int orientation = madeUpright(file.kind()) ? 1 : PictureOrientation::of(file.tiffSummary().get());
    // The table shows the photo as it is seen, upright, as the shared one is.
    const QImage shared = cache.read(path, side);
    if (!shared.isNull())
        return fitted(shared);
    const Made made = picture(file);
    if (made.picture.isNull())
        return {};
    // A movie's film picture shows no frame of it: the file manager may
    // find one.
    if (file.kind() != FileKind::Movie)
        share(cache, path, made, orientation);
    return fitted(PictureOrientation::upright(made.picture, orientation));
}

} // namespace chronoscribe
