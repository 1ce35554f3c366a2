#pragma once

#include "clock/PhotoClockChange.h"
#include "clock/PhotoClockFacts.h"
#include "datetime/ZoneOffset.h"

#include <optional>
#include <vector>

namespace chronoscribe {

class ImageFile;

// Turns what a photographer knows about a camera's clock into the interval
// of each photo: a photo that shows a known moment, or the zones the clock
// was set for and the photos were taken in.
namespace ClockSync {
// The interval that takes the reference's DateTimeOriginal to the right
// moment "YYYY:MM:DD HH:MM:SS". nullopt with a reason when either is no
// date-time.
std::optional<DateValues> referenceInterval(const QString& referenceDateTimeOriginal, const QString& rightMoment,
                                            QString* error = nullptr);

// That interval for every photo, in their order; with sameCameraOnly the
// photos of another camera than the reference's are left alone with
// ClockNote::OtherCamera. Empty with a reason when there is no interval.
std::vector<PhotoClockChange> referenceSync(const PhotoClockFacts& reference, const QString& rightMoment,
                                            const std::vector<PhotoClockFacts>& photos, bool sameCameraOnly,
                                            QString* error = nullptr);

// The clock was set for zone `from` (none: the photo's own
// OffsetTimeOriginal) and the photo was taken in zone `to`: its dates
// move by to - from. A named `from` is read at the photo's
// DateTimeOriginal as wall-clock time (see ZoneOffset for the hours of a
// clock change), a named `to` at the instant that gives. The offset tags
// get the offset of `to`; the change lists no spans, the photo overload
// adds them.
PhotoClockChange zoneChange(const PhotoClockFacts& photo, const std::optional<ZoneOffset>& from, const ZoneOffset& to);
// A photo whose dates are UTC by their format (a movie's header times) and
// that has no offset tag keeps them through a zone change: the change that
// leaves it, with ClockNote::UtcTimes; nullopt for every other photo, or
// when `utcMovieTimes` is false (a camera that writes its local clock there).
std::optional<PhotoClockChange> keptInUtc(const ImageFile& photo, bool utcMovieTimes);
// `utcMovieTimes`: a movie's header times are UTC, as the format has them,
// and keep their moment; false for a camera that writes its local clock there.
PhotoClockChange zoneChange(const ImageFile& photo, const std::optional<ZoneOffset>& from, const ZoneOffset& to,
                            bool utcMovieTimes = true);
// The same for the photo as a window shows it, `facts` with its current
// DateTimeOriginal and pending offset text: the windows and the command
// line give every form of a date the same moment.
PhotoClockChange zoneChange(const ImageFile& photo, const PhotoClockFacts& facts,
                            const std::optional<ZoneOffset>& from, const ZoneOffset& to, bool utcMovieTimes = true);

} // namespace ClockSync

} // namespace chronoscribe
