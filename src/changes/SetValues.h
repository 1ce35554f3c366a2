#pragma once

#include "datetime/ZoneOffset.h"
#include "metadata/DateTarget.h"

#include <QString>

namespace chronoscribe {

class ImageFile;

// What "Set Time" gives each date of a photo. The typed clock is local to
// the photo's zone; a date that is UTC by its format (a movie's header
// times) gets the same moment in UTC, so that every form names the moment
// that was typed.
namespace SetValues {
// `fixed` is a 19-character TIFF text; a date whose moment cannot be told
// (a year leaving 0001 to 9999 once converted) keeps the text as typed.
DateStrings of(const ImageFile& photo, const QString& fixed, const ZoneOffset& zone);
// The UTC text of a local clock text in the zone; null when it is no date.
QString utcOfLocal(const QString& local, const ZoneOffset& zone);
// The other way: the zone's clock at the moment a UTC text names, as the
// windows show a movie's header times; null when it is no date.
QString localOfUtc(const QString& utc, const ZoneOffset& zone);
// Whether the photo's date is UTC by its format, unless the user's cameras
// write their movies' header times in local time (MovieTimesAreLocal).
bool isUtc(const ImageFile& photo, int date, bool localMovieTimes);
} // namespace SetValues

} // namespace chronoscribe
