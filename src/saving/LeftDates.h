#pragma once

#include "changes/TwinMoves.h"
#include "metadata/DateTarget.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace chronoscribe {

class ImageFile;

// A date of a photo or its sidecar that a save leaves as it is, though the
// change would have it follow: a twin that has no text this program can
// write back at its length, or a whole XMP packet or PNG text chunk whose
// dates cannot be read in place.
struct LeftDate {
    enum class Why {
        NoTextOfItsLength, // the new date has no text of the twin's length
        NotWritable,       // no date form this program can write back
        PacketDoesNotParse,
        PngText, // a compressed or foreign PNG text chunk
    };
    QString path;   // the photo's, or its sidecar's
    QString source; // The same for a photo whose dates are edited to `current` in a window:
    // only the dates that differ from `before` change.
    std::vector<LeftDate> ofEdits(const ImageFile& photo, const DateStrings& before, const DateStrings& current,
                                  const TwinMoves& moves);
    // "XMP exif:DateTimeOriginal"; the keyword of a PNG text chunk
    QString text; // the date as the file holds it; empty for a packet or chunk
    uint64_t offset = 0;
    Why why = Why::NotWritable;
};

// What the command line and the windows name after a save, so that no date
// stays behind without a word.
namespace LeftDates {
// The dates a change from `before` to `after` (null: the date does not
// change) with the twins' moves leaves in the photo and its sidecars.
std::vector<LeftDate> of(const ImageFile& photo, const DateStrings& before, const DateStrings& after,
                         const TwinMoves& moves);
// The same for a photo whose dates are edited to `current` in a window:
// only the dates that differ from `before` change.
std::vector<LeftDate> ofEdits(const ImageFile& photo, const DateStrings& before, const DateStrings& current,
                              const TwinMoves& moves);
// "XMP exif:DateTimeOriginal 2008:05:31 00:56:01+01:00 left as it is (no
// date this program can write back)", in the run's language, without the path.
QString description(const LeftDate& date);
} // namespace LeftDates

} // namespace chronoscribe
