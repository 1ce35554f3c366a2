#pragma once

#include "formats/additions/AddedDates.h"
#include "formats/additions/TiffAppender.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace chronoscribe {

// The splices that give a HEIF or AVIF the dates it lacks without touching
// its coded images. The Exif item (its TIFF extended, or a new one) goes
// into a new mdat box at the end of the file, and the top-level meta box is
// written again: the item's iloc entry pointing there, and for a new item an
// infe entry and a "cdsc" reference to the primary item. Every iloc offset
// into the file after the meta box is moved by what the box grew, so the
// image data, which moves with it, is found where it now lies.
//
// Refused (the dates then go into the sidecar) wherever that cannot be done
// exactly: a movie box (whose sample offsets are not fixed here), an extent
// inside the meta box or running to the end of the file, an offset that no
// longer fits its field, a last box without a size (at the top level, or
// among the item entries or references a new entry would follow), or a
// structure this reader does not know.
namespace HeifAddition {
std::optional<TiffAppender::Result> splices(QByteArrayView file, const AddedDates& dates, QString* reason);
} // namespace HeifAddition

} // namespace chronoscribe
