#pragma once

// What clock corrections read of a photo, made up for a table of cases, and
// exiftool's reading of a photo they changed (testExiftoolOutput).

#include "clock/PhotoClockFacts.h"
#include "TestExiftool.h"

#include <QStringList>

#include <optional>

namespace chronoscribe {

// A photo's facts; a nullptr text is an absent tag. Offset tags are there
// exactly when an OffsetTimeOriginal is given.
PhotoClockFacts testClockFacts(const char* path, const char* dateTimeOriginal, const char* offsetTimeOriginal = nullptr,
                               CameraIdentity camera = {"Canon", "Canon EOS 40D"},
                               std::optional<qint64> gpsUtcSeconds = std::nullopt);

} // namespace chronoscribe
