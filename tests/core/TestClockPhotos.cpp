/*
 * Fills in a photo's clock facts from literals, so that a test needs no file on disk.
 */
#include "TestClockPhotos.h"

namespace chronoscribe {

PhotoClockFacts testClockFacts(const char* path, const char* dateTimeOriginal, const char* offsetTimeOriginal,
                               CameraIdentity camera, std::optional<qint64> gpsUtcSeconds)
{
    PhotoClockFacts facts;
    facts.path = QString::fromLatin1(path);
    facts.camera = std::move(camera);
    facts.dateTimeOriginal = dateTimeOriginal ? QString::fromLatin1(dateTimeOriginal) : QString();
    facts.offsetTimeOriginal = offsetTimeOriginal ? QString::fromLatin1(offsetTimeOriginal) : QString();
    // The pointer decides, not the text: an empty string still counts as a tag that is there.
    facts.hasOffsetTags = offsetTimeOriginal != nullptr;
    facts.gpsUtcSeconds = gpsUtcSeconds;
    return facts;
}

} // namespace chronoscribe
