#pragma once

#include "changes/DateValues.h"
#include "changes/TwinMoves.h"
#include "changes/ZoneChange.h"
#include "formats/twins/DateTwin.h"
#include "formats/twins/IptcDateReader.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace chronoscribe {

// The new bytes of a date twin when the date it follows changes: the new
// moment written in the twin's own form (separators, precision, fraction
// digits and zone suffix kept), so that every span keeps its length. A twin
// that shows less than a full date-time changes only what it shows.
//
// All date-times given here are 19-character TIFF texts "YYYY:MM:DD HH:MM:SS".
namespace TwinRewriter {
enum class Outcome {
    Changed,      // spans holds the bytes to write
    Unchanged,    // the twin already shows the new value
    NeverChanged, // the twin follows no Exif date (xmp:MetadataDate)
    NotWritable,  // the twin has no located date form (DateTwin::problem), or a given date is no date
    OutOfRange,   // the new value has no text of the same length (a year beyond 1 to 9999)
};

struct Span {
    uint64_t offset = 0;
    QByteArray oldBytes;
    QByteArray newBytes; // as long as oldBytes
};

struct Rewrite {
    Outcome outcome = Outcome::NotWritable;
    std::vector<Span> spans;
    QByteArray newText; // the twin's whole new text (IPTC: date and time run together)
};

// The twin follows its Exif date from `oldExif` to `newExif`. A twin that
// showed the old Exif date (to its precision) shows the new one; a twin
// that showed another moment (another zone, or set apart by another
// program) moves by the same amount of time. A null `oldExif` (the photo
// had none) takes the new value as it is.
//
// Under a change of zone (`zones`) a twin that names its zone keeps its
// moment, moved only by what its Exif date's moment moves by, and names the
// new zone where it names an offset ("Z" stays UTC).
Rewrite followExifDate(const DateTwin& twin, const QString& oldExif, const QString& newExif,
                       const std::optional<ZoneChange>& zones = std::nullopt);

// A twin whose Exif date is absent, moved by the interval on its own.
// As for a date-only value elsewhere, a twin without a time moves only by
// the fields it shows (a date by years, months and days; a year by years).
Rewrite shift(const DateTwin& twin, const DateValues& interval);

// A twin whose Exif date is absent, under "Set Time": the set value in
// the twin's form.
Rewrite set(const DateTwin& twin, const QString& value);

// A twin whose Exif date is absent, after every change of that date
// since the last save: the set value, if any, else the twin's own
// moment, moved by each shift in turn (as shift() does).
Rewrite follow(const DateTwin& twin, const TwinMoves::Course& course);

// The span that keeps the Photoshop digest of the IPTC data true once
// `spans` are written: nullopt when the digest did not match the data
// before (another program changed the IPTC since, and the digest tells
// so) or the spans leave the data as it was. Spans outside the data are
// ignored.
std::optional<Span> digestSpan(const IptcDateReader::Digest& digest, const std::vector<Span>& spans);
// The same span and one for each copy of the digest.
std::vector<Span> digestSpans(const IptcDateReader::Digest& digest, const std::vector<Span>& spans);

} // namespace TwinRewriter

} // namespace chronoscribe
