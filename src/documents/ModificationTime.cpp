/*
 * Decides which modification time a photo's file gets, from one process-wide mode held in an
 * atomic so threads can share it. The mode either leaves the file's time alone, restores the one
 * in the caller's earlier stat, or derives one from the original date.
 */
#include "ModificationTime.h"

#include "Date.h"
#include "ImageFile.h"
#include "OffsetTags.h"
#include "ZoneOffset.h"

#include <QDateTime>

#include <atomic>
#include <sys/stat.h>

namespace chronoscribe {

namespace {
std::atomic<ModificationTime::Mode> currentMode{ModificationTime::Mode::Now};
}

ModificationTime::Mode ModificationTime::current()
{
    return currentMode.load();
}

void ModificationTime::setCurrent(Mode mode)
{
    currentMode.store(mode);
}

QString ModificationTime::nameOf(Mode mode)
{
    switch (mode) {
    case Mode::Keep:
        return QStringLiteral("keep");
    case Mode::Original:
        return QStringLiteral("original");
    case Mode::Now:
        break;
    }
    return QStringLiteral("now");
}

std::optional<ModificationTime::Mode> ModificationTime::fromName(const QString& name)
{
    // Comparing with nameOf keeps both directions in step; a new mode must join this list to be
    // found.
    for (const Mode mode : {Mode::Now, Mode::Keep, Mode::Original}) {
        if (name == nameOf(mode))
            return mode;
    }
    return std::nullopt;
}

std::optional<int64_t> ModificationTime::originalInstant(const ImageFile& photo, const DateStrings& dates)
{
    const QString text = dates[Dates::Original].left(19);
    const std::optional<Date> wallClock = Date::dateFromTIFFString(text);
    if (!wallClock)
        return std::nullopt;
    // The text read in GMT, less the zone's offset east of it.
    const int64_t asGmt = int64_t(wallClock->millis() / 1000);
    if (const auto tiff = photo.tiff()) {
        const QString offset = OffsetTags::textOf(*tiff, OffsetTags::TagOffsetTimeOriginal);
        if (const auto zone = ZoneOffset::fromOffsetText(offset.trimmed())) {
            // With 12:00:00 and an offset of +02:00, 7200 seconds come off, giving 10:00:00 GMT.
            if (const auto east = zone->secondsEastAtLocal(text))
                return asGmt - *east;
        }
    }
    // Without a usable offset the text counts as local time in this computer's zone.
    const QDateTime local = QDateTime::fromString(text, QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    if (!local.isValid())
        return std::nullopt;
    return local.toSecsSinceEpoch();
}

bool ModificationTime::apply(int fd, Mode mode, const struct stat& before, const ImageFile& photo,
                             const DateStrings& dates)
{
    // Entry 0 is the access time and stays omitted, so only the modification time in entry 1 can
    // change.
    struct timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
    if (mode == Mode::Now)
        return true;
    if (mode == Mode::Keep) {
        times[1] = before.st_mtim;
    } else {
        const std::optional<int64_t> instant = originalInstant(photo, dates);
        // An unreadable original date fails here, before the file's times are touched.
        if (!instant)
            return false;
        times[1] = {time_t(*instant), 0};
    }
    return ::futimens(fd, times) == 0;
}

} // namespace chronoscribe
