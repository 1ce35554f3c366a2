#include "clock/ClockSync.h"

#include "changes/ElapsedInterval.h"
#include "changes/OffsetTags.h"
#include "changes/ZoneChange.h"
#include "datetime/Date.h"
#include "formats/ImageFile.h"

#include <QCoreApplication>

namespace chronoscribe {

std::optional<DateValues> ClockSync::referenceInterval(const QString& referenceDateTimeOriginal,
                                                       const QString& rightMoment, QString* error)
{
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    if (!Date::fromTiffText(referenceDateTimeOriginal))
        return fail(
            QCoreApplication::translate("chronoscribe::ClockSync", "The reference photo has no DateTimeOriginal."));
    const std::optional<qint64> seconds = secondsBetween(referenceDateTimeOriginal, rightMoment);
    if (!seconds)
        return fail(QCoreApplication::translate("chronoscribe::ClockSync",
                                                "\"%1\" is no date-time: give it as YYYY:MM:DD HH:MM:SS.")
                        .arg(rightMoment));
    return intervalOfSeconds(*seconds);
}

std::vector<PhotoClockChange> ClockSync::referenceSync(const PhotoClockFacts& reference, const QString& rightMoment,
                                                       const std::vector<PhotoClockFacts>& photos, bool sameCameraOnly,
                                                       QString* error)
{
    const std::optional<DateValues> interval = referenceInterval(reference.dateTimeOriginal, rightMoment, error);
    std::vector<PhotoClockChange> changes;
    if (!interval)
        return changes;
    for (const PhotoClockFacts& photo : photos) {
        PhotoClockChange change;
        change.path = photo.path;
        if (sameCameraOnly && !(photo.camera == reference.camera))
            change.notes.push_back(ClockNote::OtherCamera);
        else
            change.interval = interval;
        changes.push_back(std::move(change));
    }
    return changes;
}

namespace {
// The change with the offset its zone names, whether or not the photo has
// offset tags to hold it.
PhotoClockChange zoneChangeNamingZone(const PhotoClockFacts& photo, const std::optional<ZoneOffset>& from,
                                      const ZoneOffset& to)
{
    PhotoClockChange change;
    change.path = photo.path;
    std::optional<ZoneOffset> clockZone = from;
    if (!clockZone && !photo.offsetTimeOriginal.isNull())
        clockZone = ZoneOffset::fromOffsetText(photo.offsetTimeOriginal);
    if (!clockZone) {
        change.notes.push_back(ClockNote::NoOffsetTimeOriginal);
        return change;
    }
    // Fixed offsets need no date; a photo without one still moves by them.
    const bool hasDate = Date::fromTiffText(photo.dateTimeOriginal).has_value();
    if (!hasDate && !(clockZone->isFixed() && to.isFixed())) {
        change.notes.push_back(ClockNote::NoDateTimeOriginal);
        return change;
    }
    // A fixed offset is the same at every instant.
    const int fromSeconds = hasDate ? *clockZone->secondsEastAtLocal(photo.dateTimeOriginal)
                                    : clockZone->secondsEastAtInstant(0);
    const int toSeconds = hasDate
        ? to.secondsEastAtInstant(double(*utcSecondsOfLocal(photo.dateTimeOriginal, fromSeconds)) * 1000.0)
        : to.secondsEastAtInstant(0);
    change.interval = intervalOfSeconds(qint64(toSeconds) - fromSeconds);
    // Local mean time of old dates has seconds, which "+HH:MM" cannot hold.
    change.offsetText = ZoneOffset::offsetText(toSeconds);
    if (!photo.hasOffsetTags)
        change.notes.push_back(ClockNote::NoOffsetTag);
    else if (change.offsetText.isNull())
        change.notes.push_back(ClockNote::OffsetTagNotWritable);
    return change;
}
}

namespace {
// A photo without offset tags whose XMP dates and IPTC times name a zone
// was in that zone: its moment is known. False when they name different
// zones; nothing set when they name none (or the photo is a movie).
bool twinsZone(const ImageFile& photo, std::optional<ZoneOffset>* clockZone, QString* named)
{
    bool differing = false;
    const std::optional<int> twins =
        photo.kind() == FileKind::Movie ? std::nullopt : ZoneChange::zoneOfTwins(photo, &differing);
    if (twins) {
        *clockZone = ZoneOffset::fixed(*twins);
        *named = ZoneOffset::offsetText(*twins);
    }
    return !differing;
}
}

PhotoClockChange ClockSync::zoneChange(const PhotoClockFacts& photo, const std::optional<ZoneOffset>& from,
                                       const ZoneOffset& to)
{
    PhotoClockChange change = zoneChangeNamingZone(photo, from, to);
    if (!photo.hasOffsetTags)
        change.offsetText.clear();
    return change;
}

// A movie's header times count UTC seconds: a change of zone leaves their
// moment, and so their bytes, as they are.
std::optional<PhotoClockChange> ClockSync::keptInUtc(const ImageFile& photo, bool utcMovieTimes)
{
    if (!utcMovieTimes || !photo.isUtcDate(Dates::Original) || OffsetTags::hasAny(photo))
        return std::nullopt;
    PhotoClockChange unchanged;
    unchanged.path = photo.filePath();
    unchanged.notes = {ClockNote::UtcTimes};
    return unchanged;
}

PhotoClockChange ClockSync::zoneChange(const ImageFile& photo, const std::optional<ZoneOffset>& from,
                                       const ZoneOffset& to, bool utcMovieTimes)
{
    return zoneChange(photo, PhotoClockFacts::ofPhoto(photo), from, to, utcMovieTimes);
}

PhotoClockChange ClockSync::zoneChange(const ImageFile& photo, const PhotoClockFacts& facts,
                                       const std::optional<ZoneOffset>& from, const ZoneOffset& to,
                                       bool utcMovieTimes)
{
    if (std::optional<PhotoClockChange> unchanged = keptInUtc(photo, utcMovieTimes)) {
        // Its text dates that name a zone come to name the new one, at the
        // moment they name.
        const auto header = Date::fromTiffText(photo.originalDateTimeOriginalString());
        if (header && ZoneChange::namesZoneOutsideTags(photo)) {
            unchanged->interval = DateValues{};
            unchanged->offsetText = ZoneOffset::offsetText(to.secondsEastAtInstant(header->millis()));
            unchanged->notes.clear();
        }
        return *unchanged;
    }
    std::optional<ZoneOffset> clockZone = from;
    QString zoneOfTwins;
    if (!from && !facts.hasOffsetTags && !twinsZone(photo, &clockZone, &zoneOfTwins)) {
        PhotoClockChange alone;
        alone.path = photo.filePath();
        alone.notes = {ClockNote::TwinZonesDiffer};
        return alone;
    }
    PhotoClockChange change = zoneChangeNamingZone(facts, clockZone, to);
    change.zoneOfTwins = zoneOfTwins;
    if (!facts.hasOffsetTags) {
        // A photo without offset tags gains them in the new zone as it is
        // saved, its XMP dates and IPTC times taking that zone too; a movie
        // gains none, and only its text dates that name a zone take it.
        if (photo.kind() == FileKind::Movie && !ZoneChange::namesZoneOutsideTags(photo))
            change.offsetText.clear();
        else if (photo.kind() != FileKind::Movie && !change.offsetText.isNull())
            std::erase(change.notes, ClockNote::NoOffsetTag);
        return change;
    }
    if (change.offsetText.isNull())
        return change;
    int unwritable = 0;
    change.offsetSpans = OffsetTags::rewriteSpans(photo, change.offsetText, &unwritable);
    if (unwritable)
        change.notes.push_back(ClockNote::OffsetTagNotWritable);
    return change;
}

} // namespace chronoscribe
