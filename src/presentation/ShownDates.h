#pragma once

#include "datetime/ZoneOffset.h"

#include <QString>

#include <optional>

namespace chronoscribe {

class ImageFile;

// How the windows show a photo's dates. A date that is UTC by its format (a
// movie's header times, unless the setting MovieTimesAreLocal says the
// cameras write local time there) is shown in the user's local time with
// the zone named; every other date as the file holds it. A text typed for
// such a date is read as local time and held in UTC, by the rule Set Time
// follows (SetValues).
class ShownDates {
public:
    // The zone the dates in UTC are shown in: the system's, or none when the
    // setting says the movies' header times are local time already.
    static std::optional<ZoneOffset> localZone();
    // The zone the date is shown in; nullopt for a date shown as it is held.
    static std::optional<ZoneOffset> zoneOf(const ImageFile& photo, int date);
    // The text shown for a held text of the date (null stays null).
    static QString shown(const ImageFile& photo, int date, const QString& held);
    // What a text typed for the date is held as; the typed text where the
    // date is held as shown, or the text is no date of the range.
    static QString held(const ImageFile& photo, int date, const QString& typed);
    // A line naming the zone of a date shown in local time, with the UTC
    // text held; null for a date shown as it is held.
    static QString zoneNote(const ImageFile& photo, int date, const QString& held);
};

} // namespace chronoscribe
