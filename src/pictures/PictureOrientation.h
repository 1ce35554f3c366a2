#pragma once

#include <QImage>

namespace chronoscribe {

class TiffSummary;

// The Orientation entry (tag 274) of a photo's IFD0 as the turn that shows
// its stored picture upright: 1 stands as stored, 3 is turned half round, 6
// a quarter clockwise, 8 a quarter anticlockwise, 2, 4, 5 and 7 mirrored as
// well. The desktop's shared thumbnails are upright; the table's are as
// stored.
namespace PictureOrientation {
// 1 when the structure has none, or one outside 1 to 8.
int of(const TiffSummary* tiff);
QImage upright(const QImage& stored, int orientation);
QImage stored(const QImage& upright, int orientation);

} // namespace PictureOrientation

} // namespace chronoscribe
