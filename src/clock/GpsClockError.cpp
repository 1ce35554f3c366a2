/*
 * Measures how far a camera's clock was off by comparing the GPS time in its photos with their
 * DateTimeOriginal. gpsUtcSeconds() reads the GPS tags as UTC seconds, which reach clockError()
 * through PhotoClockFacts; there the photo's own time, made UTC by a zone, is subtracted.
 * synchronise() gathers the differences by camera, takes their median() and gives the resulting
 * interval to the camera's photos, with or without GPS time.
 */
#include "clock/GpsClockError.h"

#include "changes/ElapsedInterval.h"
#include "datetime/Date.h"
#include "metadata/EntryText.h"
#include "metadata/SpecialEntries.h"
#include "metadata/TiffSummary.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace chronoscribe {

namespace {
constexpr uint16_t tagGPSDateStamp = 0x001D;

// Every component needs a denominator: the shared reading leaves a
// component with none out, which would make an unknown hour midnight.
bool hasWholeTimeStamp(const IfdEntry& entry)
{
    if (entry.type() != FieldType::Rational || entry.dataCount() != 3 || entry.valueLength() < 24)
        return false;
    // Numerators and denominators alternate, so the denominators sit at indexes 1, 3 and 5.
    for (uint64_t i = 0; i < 3; ++i)
        if (entry.unsignedIntAtIndex(2 * i + 1) == 0)
            return false;
    return true;
}
}

std::optional<qint64> GpsClockError::gpsUtcSeconds(const TiffSummary& tiff)
{
    const auto dateEntry = tiff.entryWithIFDTag(tagGPSDateStamp, Ifd::GPS);
    const auto timeEntry = tiff.entryWithIFDTag(GpsTag::TimeStamp, Ifd::GPS);
    if (!dateEntry || !timeEntry || !hasWholeTimeStamp(*timeEntry))
        return std::nullopt;
    const std::optional<QString> dateText = textOfASCIIOrUTF8Entry(*dateEntry);
    if (!dateText || dateText->size() != 10)
        return std::nullopt;
    const std::optional<Date> day = Date::fromTiffText(*dateText + QStringLiteral(" 00:00:00"));
    const double seconds = gpsTimeStamp(*timeEntry);
    // The negated range also refuses NaN, which fails both comparisons.
    if (!day || !(seconds >= 0 && seconds < 86400))
        return std::nullopt;
    // 23:59:59.6 rounds into the next day, as the instant it names does.
    return qint64(std::floor(day->millis() / 1000.0)) + qint64(std::round(seconds));
}

// A positive result means the clock was slow: 12:00:00 at +02:00 is 10:00:00 UTC, so a GPS time of
// 10:00:30 gives 30. A photo that lacks several things reports only the first one checked.
std::optional<qint64> GpsClockError::clockError(const PhotoClockFacts& photo, const std::optional<ZoneOffset>& zone,
                                                ClockNote* why)
{
    const auto fail = [&](ClockNote note) {
        if (why)
            *why = note;
        return std::nullopt;
    };
    if (!photo.gpsUtcSeconds)
        return fail(ClockNote::NoGpsTime);
    if (!Date::fromTiffText(photo.dateTimeOriginal))
        return fail(ClockNote::NoDateTimeOriginal);
    std::optional<ZoneOffset> clockZone;
    if (!photo.offsetTimeOriginal.isNull())
        clockZone = ZoneOffset::fromOffsetText(photo.offsetTimeOriginal);
    // The given zone steps in both for a missing offset and for an offset text that yields no
    // zone.
    if (!clockZone)
        clockZone = zone;
    if (!clockZone)
        return fail(ClockNote::NoZone);
    const int offset = *clockZone->secondsEastAtLocal(photo.dateTimeOriginal);
    return *photo.gpsUtcSeconds - *utcSecondsOfLocal(photo.dateTimeOriginal, offset);
}

qint64 GpsClockError::median(std::vector<qint64> values)
{
    // nth_element leaves nothing larger than the middle value before it, so for an even count the
    // lower middle is the maximum of that front part: 1, 2, 4, 9 gives 2 and 4, hence 3.
    const size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + qsizetype(middle), values.end());
    const qint64 upper = values[middle];
    if (values.size() % 2 == 1)
        return upper;
    const qint64 lower = *std::max_element(values.begin(), values.begin() + qsizetype(middle));
    // A sum of 5 becomes 6 / 2 = 3 and -5 becomes -6 / 2 = -3; an even sum such as 6 still gives 7
    // / 2 = 3.
    const qint64 sum = lower + upper;
    // Halves away from zero: C++ division truncates toward it.
    return (sum + (sum < 0 ? -1 : 1)) / 2;
}

GpsClockSync GpsClockError::synchronise(const std::vector<PhotoClockFacts>& photos,
                                        const std::optional<ZoneOffset>& zone)
{
    GpsClockSync sync;
    // Maps a camera to its position in both sync.cameras and errors, which must grow together.
    std::map<CameraIdentity, size_t> cameraIndex;
    std::vector<std::vector<qint64>> errors;
    std::vector<std::optional<ClockNote>> notes(photos.size());
    std::vector<size_t> cameraOfPhoto(photos.size());
    for (size_t i = 0; i < photos.size(); ++i) {
        const auto [found, added] = cameraIndex.try_emplace(photos[i].camera, sync.cameras.size());
        if (added) {
            sync.cameras.push_back({photos[i].camera, std::nullopt, std::nullopt, 0, 0});
            errors.emplace_back();
        }
        cameraOfPhoto[i] = found->second;
        ClockNote why{};
        if (const std::optional<qint64> error = clockError(photos[i], zone, &why)) {
            errors[found->second].push_back(*error);
            ++sync.cameras[found->second].photosWithGps;
        } else {
            notes[i] = why;
            ++sync.cameras[found->second].photosWithoutGps;
        }
    }
    for (size_t c = 0; c < sync.cameras.size(); ++c) {
        if (errors[c].empty())
            continue;
        // errorSeconds stays set even when no interval can hold it; the last loop tells OutOfRange
        // from NoGpsOfCamera by that.
        sync.cameras[c].errorSeconds = median(errors[c]);
        sync.cameras[c].interval = intervalOfSeconds(*sync.cameras[c].errorSeconds);
    }
    for (size_t i = 0; i < photos.size(); ++i) {
        PhotoClockChange change;
        change.path = photos[i].path;
        // A note does not stop the correction: the photo still gets the interval that its camera's
        // other photos gave.
        if (notes[i])
            change.notes.push_back(*notes[i]);
        const CameraClockReport& camera = sync.cameras[cameraOfPhoto[i]];
        change.interval = camera.interval;
        if (!camera.errorSeconds)
            change.notes.push_back(ClockNote::NoGpsOfCamera);
        else if (!camera.interval)
            change.notes.push_back(ClockNote::OutOfRange);
        sync.photos.push_back(std::move(change));
    }
    return sync;
}

} // namespace chronoscribe
