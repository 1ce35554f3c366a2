#pragma once

#include "formats/containers/PngChunkReader.h"
#include "formats/DateSpans.h"
#include "metadata/DateTarget.h"

#include <QStringList>

#include <vector>

namespace chronoscribe {

class ImageFile;

// The spans a save writes beyond the dates of a photo's TIFF structure: the
// dates that lie in fields of their own (a CR3's Exif box, a movie's time
// fields), and the checksum of a PNG chunk whose dates change.
namespace ContainerSpans {
// The spans of the photo's date fields. A time field moves by as much as
// its date moves, so a movie's tracks keep their distance from the movie;
// a field that holds no time (0) stays as it is. A date whose new time
// does not fit one of its fields (a 32-bit field ends in 2040) gets no
// span at all and is named in *unfit.
std::vector<DateSpan> fieldSpans(const ImageFile& photo, const DateStrings& dates, QStringList* unfit);
// Adds the span of the recomputed CRC of each checksummed chunk (eXIf,
// the XMP iTXt) whose data the spans change. When a chunk cannot be read
// again, the spans inside it are taken out instead: a chunk with a wrong
// CRC is a broken file.
void addChecksum(const ImageFile& photo, std::vector<DateSpan>& spans);

} // namespace ContainerSpans

} // namespace chronoscribe
