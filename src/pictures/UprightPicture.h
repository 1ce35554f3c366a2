#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <optional>

namespace chronoscribe {

// The picture of a photo file as it is meant to be seen: turned and mirrored
// as its Orientation entry says, the same way in every window that shows it.
// With a box, a picture larger than the box is decoded at the reduced scale
// that fits it (a JPEG decoder then skips most of the pixels); it is never
// enlarged. A null image when the file holds no picture that can be read.
QImage uprightPicture(const QString& path, std::optional<QSizeF> box = std::nullopt);

} // namespace chronoscribe
