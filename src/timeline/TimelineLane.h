#pragma once

#include "clock/CameraIdentity.h"
#include "timeline/TimelineMark.h"

#include <vector>

namespace chronoscribe {

// The photos of one clock: one camera (Make, Model and serial number), the
// movies of one camera, or, for photos that name no camera, one folder.
struct TimelineLane {
    enum class Kind {
        Camera,
        Phone,
        Movie,
        Folder
    };
    // Where the photos' zone (OffsetTimeOriginal) differs from the one before.
    struct ZoneChange {
        qint64 seconds = 0;
        QString offsetText;
    };

    Kind kind = Kind::Camera;
    CameraIdentity camera; // empty for a folder's lane
    QString folder;        // the folder of a lane of no camera
    std::vector<TimelineMark> marks; // by time
    std::vector<ZoneChange> zoneChanges;
    int undated = 0; // photos of the lane with no date to show
};

} // namespace chronoscribe
