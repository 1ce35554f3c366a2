#pragma once

#include "formats/FileKind.h"

#include <QImage>
#include <QSizeF>
#include <QString>

#include <optional>

namespace chronoscribe {

class ByteSource;

// The picture of a file that Qt's image readers do not show as it stands: a
// raw shows its largest embedded JPEG preview (no raw decoding), HEIF and
// AVIF are decoded by libheif, a movie shows a film picture. nullopt for a
// file that Qt's readers take as it stands (JPEG, TIFF, PNG, WebP); a null
// image when the file holds no picture that can be shown. With a box, the
// picture is fitted into it, never enlarged.
namespace ContainerPicture {
std::optional<QImage> read(const QString& path, std::optional<QSizeF> box = std::nullopt);
QImage filmPicture();

} // namespace ContainerPicture

} // namespace chronoscribe
