#pragma once

#include <QString>

#include <optional>

namespace chronoscribe {

// The offset of a lane as the user types and reads it, and how drags snap.
class LaneOffset {
public:
    // "+1:03:20", "-0:05", "90" (seconds), "-2:00:00": a sign, then hours,
    // minutes and seconds, or minutes and seconds, or seconds alone.
    // nullopt when the text is none of these or beyond 999999 hours.
    static std::optional<qint64> parse(const QString& text);
    // "+1:03:20", as the clock corrections show an interval.
    static QString text(qint64 seconds);
    // The seconds rounded to the nearest whole unit (1, 60 or 3600).
    static qint64 snap(double seconds, qint64 unit);
};

} // namespace chronoscribe
