#pragma once

#include "formats/DateSpans.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace chronoscribe {

class ImageFile;

// The Exif sub-second tags, each the ASCII digits of the fraction of its
// date's second ("05" is 0.05 s): SubSecTimeOriginal for DateTimeOriginal,
// SubSecTimeDigitized and SubSecTime. They are written in place in their
// own length, so that nothing of the structure moves.
namespace SubSecondTags {
// The tag of a date (Dates::Original ...).
uint16_t tagOf(int date);
QString nameOf(int date); // "SubSecTimeOriginal" ...
// The digits the photo holds for the date, cut at the first byte that is no
// digit; null when it lacks the tag or the tag holds no digit.
QString digitsOf(const ImageFile& photo, int date);
// The fraction of a second the digits say, in nanoseconds (digits beyond
// the ninth are dropped).
int64_t nanosecondsOf(const QString& digits);
// The same fraction in `length` digits; none when it needs more.
std::optional<QString> digitsFor(int64_t nanoseconds, int length);
// The in-place span that makes the date's tag read `digits` (as many as the
// tag holds); none when the photo lacks the tag, its digits have another
// length, or its value lies where a write would break the file (outside it,
// over the header or, for a value held apart, over an IFD's entries).
std::optional<DateSpan> rewriteSpan(const ImageFile& photo, int date, const QString& digits);
} // namespace SubSecondTags

} // namespace chronoscribe
