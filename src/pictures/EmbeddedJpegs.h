#pragma once

#include "formats/ByteSpan.h"
#include "formats/FileKind.h"

#include <QImage>
#include <QSize>
#include <QSizeF>

#include <optional>
#include <vector>

namespace chronoscribe {

class ByteSource;
class Tiff;

// The JPEG pictures a photo file carries beside or in place of its main
// picture: a JPEG's Exif thumbnail, a raw's previews, a CR3's THMB and PRVW,
// a RAF's JPEG. Each comes with its pixel size as its header gives it; a span
// whose header no decoder takes (the lossless JPEG of a raw's full-size
// picture, a broken one) is left out. Nothing is decoded to find them.
namespace EmbeddedJpegs {
struct Jpeg {
    ByteSpan span;
    QSize size;
};

// A JPEG file's come from its Exif structure, which the caller read
// with the photo; the others' from their containers.
std::vector<Jpeg> in(ByteSource& bytes, FileKind::Kind kind, const Tiff* exif = nullptr);
std::optional<Jpeg> largest(const std::vector<Jpeg>& jpegs);
// The smallest that, fitted into the box, gives a picture as large as the
// reference (the main picture) fitted there, of the reference's
// proportions: a camera's 4:3 thumbnail of a 3:2 photo carries black
// bands and is not taken.
std::optional<Jpeg> smallestCovering(const std::vector<Jpeg>& jpegs, QSize reference, QSizeF box);
// The picture, at the reduced scale that fits the box when one is given.
QImage decode(ByteSource& bytes, const Jpeg& jpeg, std::optional<QSizeF> box, bool autoTransform);
// The pixel size a JPEG's header gives (a JPEG file's main picture:
// the whole file); invalid when no decoder takes it.
QSize storedSize(ByteSource& bytes, ByteSpan span);

} // namespace EmbeddedJpegs

} // namespace chronoscribe
