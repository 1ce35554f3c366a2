/*
 * Computes the size at which a bitmap fits a box with its proportions kept, and scales bitmaps to
 * that size.
 */
#include "pictures/BitmapScaling.h"

#include <cmath>

namespace chronoscribe {

std::optional<QSize> fittedBitmapSize(QSize bitmap, double boxWidth, double boxHeight, bool upSizing)
{
    const int w = bitmap.width();
    const int h = bitmap.height();
    // The negated comparisons also refuse a NaN box side.
    if (w <= 0 || h <= 0 || !(boxWidth >= 1.0) || !(boxHeight >= 1.0))
        return std::nullopt;
    if (w <= boxWidth && h <= boxHeight && !(upSizing && boxWidth > w && boxHeight > h))
        return std::nullopt;
    // The smaller ratio binds: 6000 x 4000 in 300 x 300 gives 0.05 and 0.075, so the width becomes
    // 300 and the height 4000 * 0.05 = 200.
    const float rw = float(boxWidth) / float(w);
    const float rh = float(boxHeight) / float(h);
    QSize fitted;
    if (rh > rw)
        fitted = QSize(int(boxWidth), int(std::lround(float(h) * rw)));
    else
        fitted = QSize(int(std::lround(float(w) * rh)), int(boxHeight));
    // A sliver of a panorama must still be one pixel high.
    return fitted.expandedTo(QSize(1, 1));
}

std::optional<QImage> resizedBitmap(const QImage& bitmap, double boxWidth, double boxHeight, bool upSizing)
{
    if (bitmap.isNull())
        return std::nullopt;
    const auto fitted = fittedBitmapSize(bitmap.size(), boxWidth, boxHeight, upSizing);
    if (!fitted)
        return bitmap;
    // Smoothing averages neighbouring pixels; premultiplied colours keep transparent ones from
    // tinting the edges.
    const QImage source = bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage scaled = source.scaled(*fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return std::nullopt;
    return scaled;
}

} // namespace chronoscribe
