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
class ModificationTime {
public:
    enum class Mode {
        Now,
        Keep,
        Original
    };

    // The mode of every save of this process; the windows set it from their
    // setting before they save, the command line from --mtime.
    static Mode current();
    static void setCurrent(Mode mode);

    // "now", "keep", "original".
    static QString nameOf(Mode mode);
    static std::optional<Mode> fromName(const QString& name);

    // The instant of the new DateTimeOriginal, in seconds since 1970 UTC;
    // nullopt when the photo has no such date or it is no date.
    static std::optional<int64_t> originalInstant(const ImageFile& photo, const DateStrings& dates);

    // The modification time a save of `dates` gives the photo, in
    // nanoseconds since 1970 UTC, when the mode sets one; `hadNs` is the
    // time the file has before the save.
    static std::optional<int64_t> timeAfterSave(Mode mode, int64_t hadNs, const ImageFile& photo,
                                                const DateStrings& dates);

    // After the photo's dates were written through fd; `before` is its
    // status from before the write. False when the time could not be set
    // (the dates are written all the same).
    static bool apply(int fd, Mode mode, const struct stat& before, const ImageFile& photo, const DateStrings& dates);
};

} // namespace chronoscribe
