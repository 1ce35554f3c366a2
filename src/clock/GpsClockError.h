#pragma once

#include "clock/ClockNote.h"
#include "clock/GpsClockSync.h"
#include "clock/PhotoClockFacts.h"
#include "datetime/ZoneOffset.h"
#include "metadata/TiffSummary.h"

#include <optional>
#include <vector>

namespace chronoscribe {

// A camera's clock error from the GPS date and time stamps its photos carry.
namespace GpsClockError {
// GPSDateStamp "YYYY:MM:DD" and gpsTimeStamp (three RATIONALs, hours,
// minutes, seconds; UTC) of the GPS IFD as seconds since 1970, the
// seconds rounded to the nearest whole one. nullopt unless both are
// there and form a real date and time of day.
std::optional<qint64> gpsUtcSeconds(const TiffSummary& tiff);

// GPS time minus DateTimeOriginal read in its zone: the photo's
// OffsetTimeOriginal, else the given zone. nullopt with the reason when
// the photo gives no error.
std::optional<qint64> clockError(const PhotoClockFacts& photo, const std::optional<ZoneOffset>& zone,
                                 ClockNote* why = nullptr);

// The median; of an even count, the mean of the two middle values, a
// half second rounded away from zero. The values must not be empty.
qint64 median(std::vector<qint64> values);

// Each camera's median error, applied to all of its photos.
GpsClockSync synchronise(const std::vector<PhotoClockFacts>& photos, const std::optional<ZoneOffset>& zone);

} // namespace GpsClockError

} // namespace chronoscribe
