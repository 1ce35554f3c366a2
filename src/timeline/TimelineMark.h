#pragma once

#include <QString>

#include <optional>

namespace chronoscribe {

// One photo on the timeline. Times are wall-clock seconds since 1970 read
// as GMT: the photos' clocks have no zone of their own, so the timeline
// compares them as the cameras wrote them.
struct TimelineMark {
    qint64 seconds = 0;               // DateTimeOriginal, else the first date the photo has
    int item = -1;                    // index into the model's items
    std::optional<qint64> gpsSeconds; // the GPS time on the same wall clock
    QString offsetText;               // OffsetTimeOriginal as it stands; null when none
};

} // namespace chronoscribe
