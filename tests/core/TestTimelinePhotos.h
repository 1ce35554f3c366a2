#pragma once

// Photos of chosen cameras and clocks for the timeline: Make, Model and a
// serial number, DateTimeOriginal, and optionally OffsetTimeOriginal and a
// GPS date and time.

#include <QString>

#include <optional>

struct TestTimelinePhoto {
    QString make, model, serial;
    QString original;   // "YYYY:MM:DD HH:MM:SS"; empty: none
    QString offset;     // "+02:00"; empty: none
    std::optional<qint64> gpsUtcSeconds;
};

// Writes the photo as a JPEG at dir/relativePath (folders made) and gives its path.
QString testWriteTimelinePhoto(const QString& dir, const QString& relativePath, const TestTimelinePhoto& photo);
