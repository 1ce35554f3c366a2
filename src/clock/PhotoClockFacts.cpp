/*
 * Gathers from an image file the values that clock corrections work on, so that they need not read
 * the file's metadata themselves.
 */
#include "clock/PhotoClockFacts.h"

#include "changes/OffsetTags.h"
#include "clock/GpsClockError.h"
#include "formats/ImageFile.h"

namespace chronoscribe {

PhotoClockFacts PhotoClockFacts::ofPhoto(const ImageFile& photo)
{
    PhotoClockFacts facts;
    facts.path = photo.filePath();
    facts.camera = CameraIdentity::ofPhoto(photo);
    facts.dateTimeOriginal = photo.originalDateTimeOriginalString();
    facts.offsetTimeOriginal = OffsetTags::textOf(photo, OffsetTags::TagOffsetTimeOriginal);
    facts.hasOffsetTags = OffsetTags::hasAny(photo);
    // Without a TIFF summary gpsUtcSeconds stays empty, and clockError() answers NoGpsTime.
    if (const auto tiff = photo.tiffSummary()) {
        facts.gpsUtcSeconds = GpsClockError::gpsUtcSeconds(*tiff);
    }
    return facts;
}

} // namespace chronoscribe
