#pragma once

#include "metadata/DateTarget.h"

#include <QString>

#include <optional>

namespace chronoscribe {

class ImageFile;

// The zone a photo's clock texts leave and the one they enter at a save that
// rewrites its offset tags: the old offset tags' zone and the pending one.
// A date that names its own zone (XMP "+01:00", "Z"; IPTC "+0100") keeps
// its moment through the change in zone, plus whatever its Exif date's
// moment moves by, and names the new zone where it names an offset; a
// local clock text (no zone) follows its Exif date's clock.
//
// A photo without offset tags has no zone of its own to leave; its zoned
// twins then leave the zone they imply for their Exif date's clock (their
// own offset, when they show that clock), so that each comes to name the
// new zone at its Exif date's new clock.
struct ZoneChange {
    int fromSeconds = 0; // seconds east of GMT
    int toSeconds = 0;
    bool fromTwins = false; // no offset tag: each twin's own zone is left

    // Nothing when the photo has no pending offset text.
    static std::optional<ZoneChange> ofPhoto(const ImageFile& photo);
    // Whether any XMP date, IPTC time or movie text date of the photo or its
    // sidecars names an offset, which a zone change rewrites.
    static bool namesZoneOutsideTags(const ImageFile& photo);
    // The zone the XMP dates and IPTC times that name one (a UTC "Z" names
    // none) imply for the Exif clocks they follow, as read: each twin's
    // offset plus the gap between its clock and its Exif date's (a twin of
    // another moment, more than a minute from any zone, counts not). Nothing
    // when none names a zone, or when they imply different zones
    // (*differing is then set).
    static std::optional<int> zoneOfTwins(const ImageFile& photo, bool* differing);
    // The clocks a movie's twins follow, its UTC header times keeping their
    // moment through a change of zone (the photo's pending offset text):
    // read in the zone its own zoned text dates name at that moment before,
    // and in the new zone after, so that a local clock text (an XMP date
    // without offset) moves by the difference of the zones as a photo's
    // does. As they are when the header moves, or no zone is known.
    static void asLocalClocks(const ImageFile& photo, DateStrings* before, DateStrings* after);
    // The seconds east of an offset tag's text ("+01:00"); nothing for another text.
    static std::optional<int> secondsOf(const QString& offsetText);

    // How far a moment moves when its local clock moves by clockSeconds.
    qint64 momentSeconds(qint64 clockSeconds) const { return clockSeconds - (qint64(toSeconds) - fromSeconds); }
};

} // namespace chronoscribe
