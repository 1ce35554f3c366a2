#pragma once

#include "clock/CameraClockReport.h"
#include "clock/PhotoClockChange.h"

#include <vector>

namespace chronoscribe {

// The outcome of a GPS synchronisation: each camera in the order of its
// first photo, and each photo in the order given.
struct GpsClockSync {
    std::vector<CameraClockReport> cameras;
    std::vector<PhotoClockChange> photos;
};

} // namespace chronoscribe
