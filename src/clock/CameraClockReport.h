#pragma once

#include "changes/DateValues.h"
#include "clock/CameraIdentity.h"

#include <optional>

namespace chronoscribe {

// One camera of a GPS synchronisation: its clock error (GPS time minus its
// clock, the median over its photos with a GPS time) and how many of its
// photos gave one. No error: none did, and its photos are left alone.
struct CameraClockReport {
    CameraIdentity camera;
    std::optional<qint64> errorSeconds;
    std::optional<DateValues> interval;
    int photosWithGps = 0;
    int photosWithoutGps = 0;
};

} // namespace chronoscribe
