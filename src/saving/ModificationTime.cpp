/*
 * Works out the modification time a save leaves on the photo and sets it through the open
 * descriptor. apply turns the file's earlier status into nanoseconds, and timeAfterSave picks that
 * time, the instant of the photo's original date, or none. The names serve both the setting and
 * its reading back.
 */
#include "saving/ModificationTime.h"

#include "changes/OffsetTags.h"
#include "datetime/Date.h"
#include "datetime/ZoneOffset.h"
#include "disk/FileTimes.h"
#include "formats/ImageFile.h"
#include "settings/AppSettings.h"

#include <QDateTime>

#include <sys/stat.h>

namespace chronoscribe {

ModificationTime::Mode ModificationTime::fromSetting()
{
    return fromName(AppSettings().modificationTime()).value_or(Mode::Now);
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
    // Comparing with nameOf keeps both directions in step; a new mode must join this list or its
    // name is not recognised.
    for (const Mode mode : {Mode::Now, Mode::Keep, Mode::Original}) {
        if (name == nameOf(mode))
            return mode;
    }
    return std::nullopt;
}

std::optional<int64_t> ModificationTime::originalInstant(const ImageFile& photo, const DateStrings& dates,
                                                         const QString& offset)
{
    const QString text = dates[Dates::Original].left(19);
    const std::optional<Date> wallClock = Date::fromTiffText(text);
    if (!wallClock)
        return std::nullopt;
    // The text read in GMT, less the zone's offset east of it.
    const int64_t asGmt = int64_t(wallClock->millis() / 1000);
    const QString zoneText = offset.isNull() ? OffsetTags::textOf(photo, OffsetTags::TagOffsetTimeOriginal) : offset;
    if (const auto zone = ZoneOffset::fromOffsetText(zoneText.trimmed())) {
        // For 12:00:00 at +02:00, asGmt stands for 12:00 GMT; less 7200 seconds it is 10:00 GMT,
        // the true instant.
        if (const auto east = zone->secondsEastAtLocal(text))
            return asGmt - *east;
    }
    // Reached when there is no usable offset: the text is then read in the system's local time.
    const QDateTime local = QDateTime::fromString(text, QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    if (!local.isValid())
        return std::nullopt;
    return local.toSecsSinceEpoch();
}

std::optional<int64_t> ModificationTime::timeAfterSave(Mode mode, int64_t hadNs, const ImageFile& photo,
                                                       const DateStrings& dates, const QString& offset)
{
    switch (mode) {
    case Mode::Keep:
        return hadNs;
    case Mode::Original:
        if (const auto instant = originalInstant(photo, dates, offset))
            return *instant * 1000000000;
        return std::nullopt;
    case Mode::Now:
        break;
    }
    return std::nullopt;
}

bool ModificationTime::apply(int fd, Mode mode, const struct stat& before, const ImageFile& photo,
                             const DateStrings& dates)
{
    // The status must be from before the write, since writing moves st_mtim itself.
    const int64_t hadNs = int64_t(before.st_mtim.tv_sec) * 1000000000 + before.st_mtim.tv_nsec;
    const std::optional<int64_t> after = timeAfterSave(mode, hadNs, photo, dates);
    // No time to set is success for Now, where the time of the write stands, but failure for
    // Original, whose date gave no instant.
    if (!after)
        return mode == Mode::Now;
    return setModificationTime(fd, *after);
}

} // namespace chronoscribe
