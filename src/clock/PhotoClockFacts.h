#pragma once

#include "clock/CameraIdentity.h"

#include <QString>

#include <optional>

namespace chronoscribe {

class ImageFile;

// What clock corrections read of a photo. A window may fill the date from
// its current, not yet saved value instead of the one read.
struct PhotoClockFacts {
    QString path;
    CameraIdentity camera;
    QString dateTimeOriginal;            // "YYYY:MM:DD HH:MM:SS"; null when absent
    QString offsetTimeOriginal;          // as stored, e.g. "+02:00"; null when absent
    bool hasOffsetTags = false;          // any of OffsetTime, OffsetTimeOriginal, OffsetTimeDigitized
    std::optional<qint64> gpsUtcSeconds; // GPSDateStamp and gpsTimeStamp, seconds since 1970 UTC

    static PhotoClockFacts ofPhoto(const ImageFile& photo);
};

} // namespace chronoscribe
