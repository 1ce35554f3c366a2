#pragma once

#include "metadata/DateTarget.h"

#include <QString>

#include <cstdint>
#include <optional>

struct stat;

namespace chronoscribe {

class ImageFile;

// What a save does to the modification time of the photo it writes: leaves
// the time of the write (as every editor does), keeps the time the file had,
// or sets the photo's new DateTimeOriginal, read in the zone of its
// OffsetTimeOriginal when it has one and in local time otherwise.
// Each save carries its mode in its options (SaveOptions): the windows
// take it from their setting when they plan a save, the command line from
// --mtime.
namespace ModificationTime {
enum class Mode {
    Now,
    Keep,
    Original
};

// "now", "keep", "original".
QString nameOf(Mode mode);
std::optional<Mode> fromName(const QString& name);
// The windows' setting (ModificationTimeKey); Now when it holds no mode.
Mode fromSetting();

// The instant of the new DateTimeOriginal, in seconds since 1970 UTC;
// nullopt when the photo has no such date or it is no date.
// `offset` ("+02:00"), where not null, is the zone's in place of the
// photo's OffsetTimeOriginal (one a save adds with the date).
std::optional<int64_t> originalInstant(const ImageFile& photo, const DateStrings& dates,
                                       const QString& offset = QString());

// The modification time a save of `dates` gives the photo, in
// nanoseconds since 1970 UTC, when the mode sets one; `hadNs` is the
// time the file has before the save.
std::optional<int64_t> timeAfterSave(Mode mode, int64_t hadNs, const ImageFile& photo, const DateStrings& dates,
                                     const QString& offset = QString());

// After the photo's dates were written through fd; `before` is its
// status from before the write. False when the time could not be set
// (the dates are written all the same).
bool apply(int fd, Mode mode, const struct stat& before, const ImageFile& photo, const DateStrings& dates);
} // namespace ModificationTime

} // namespace chronoscribe
