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
    if (const auto tiff = photo.tiffSummary()) {
        facts.offsetTimeOriginal = OffsetTags::textOf(*tiff, OffsetTags::TagOffsetTimeOriginal);
        facts.hasOffsetTags = OffsetTags::hasAny(*tiff);
        facts.gpsUtcSeconds = GpsClockError::gpsUtcSeconds(*tiff);
    }
    return facts;
}

} // namespace chronoscribe
