#pragma once

#include <QImage>
#include <QSize>

#include <optional>

// Fitting a bitmap into a box while keeping its aspect ratio, for thumbnails
// and the one-photo window's picture.

namespace chronoscribe {

// The size a w x h bitmap takes in a W x H box; none when it needs no scaling
// (it fits already and no enlarging was asked for, or it cannot be enlarged).
// The ratios are computed in 32-bit floats and rounded half away from zero, so
// that a 4000 x 3000 photo in a 150 x 150 box is 150 x 113 wherever it is made.
std::optional<QSize> fittedBitmapSize(QSize bitmap, double boxWidth, double boxHeight, bool upSizing);

// The bitmap itself when no scaling is needed, otherwise a new bitmap of the
// fitted size with premultiplied alpha; none when it cannot be made.
// Bitmaps of fewer than 8 bits per component are scaled through an 8-bit copy.
std::optional<QImage> resizedBitmap(const QImage& bitmap, double boxWidth, double boxHeight, bool upSizing);

} // namespace chronoscribe
