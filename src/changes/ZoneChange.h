#pragma once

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
struct ZoneChange {
    int fromSeconds = 0; // seconds east of GMT
    int toSeconds = 0;

    // Nothing when the photo has no pending offset text or no offset tag to
    // tell the zone its clocks were in.
    static std::optional<ZoneChange> ofPhoto(const ImageFile& photo);
    // The seconds east of an offset tag's text ("+01:00"); nothing for another text.
    static std::optional<int> secondsOf(const QString& offsetText);

    // How far a moment moves when its local clock moves by clockSeconds.
    qint64 momentSeconds(qint64 clockSeconds) const { return clockSeconds - (qint64(toSeconds) - fromSeconds); }
};

} // namespace chronoscribe
