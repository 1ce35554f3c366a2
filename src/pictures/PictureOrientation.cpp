/*
 * Reads a photo's orientation value from its TIFF summary and turns pictures between stored and
 * upright form; both directions run through one switch, the way back with the value of the inverse
 * turn.
 */
#include "pictures/PictureOrientation.h"

#include "metadata/TiffSummary.h"

#include <QTransform>

namespace chronoscribe {

namespace {
constexpr uint16_t tagOrientation = 0x0112;

QImage turned(const QImage& image, bool mirror, bool flip, int degrees)
{
    // Mirroring must come before the turn: done after it, 5 would give the picture of 7, and 7
    // that of 5.
    const QImage mirrored = mirror || flip ? image.mirrored(mirror, flip) : image;
    return degrees ? mirrored.transformed(QTransform().rotate(degrees)) : mirrored;
}

} // namespace

int PictureOrientation::of(const TiffSummary* tiff)
{
    const auto entry = tiff ? tiff->entryWithIFDTag(tagOrientation, Ifd::TIFF) : std::nullopt;
    if (!entry || entry->type() != FieldType::Short || entry->dataCount() != 1)
        return 1;
    const int value = entry->shortData1();
    return value >= 1 && value <= 8 ? value : 1;
}

// Mirrored left to right (2, 7) or top to bottom (4, 5) first, then turned
// clockwise.
QImage PictureOrientation::upright(const QImage& stored, int orientation)
{
    switch (orientation) {
    case 2:
        return turned(stored, true, false, 0);
    case 3:
        return turned(stored, false, false, 180);
    case 4:
        return turned(stored, false, true, 0);
    case 5:
        return turned(stored, false, true, 90);
    case 6:
        return turned(stored, false, false, 90);
    case 7:
        return turned(stored, true, false, 90);
    case 8:
        return turned(stored, false, false, 270);
    default:
        return stored;
    }
}

// Every turn undoes itself but the quarter turns, which undo each other.
QImage PictureOrientation::stored(const QImage& upright, int orientation)
{
    // 6 is swapped for 8, as 90 and 270 degrees make a full circle; 5 and 7 stay, since mirroring
    // and then a quarter turn reflects the picture in a diagonal.
    return PictureOrientation::upright(upright, orientation == 6 ? 8 : orientation == 8 ? 6 : orientation);
}

} // namespace chronoscribe
