#pragma once

#include "formats/DateSpans.h"
#include "metadata/TiffSummary.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace chronoscribe {

class ImageFile;

// The Exif offset tags, each an ASCII "+HH:MM" (count 7 with its NUL) in the
// Exif IFD: the zone of DateTime, DateTimeOriginal and DateTimeDigitized.
namespace OffsetTags {
constexpr uint16_t TagOffsetTime = 0x9010;
constexpr uint16_t TagOffsetTimeOriginal = 0x9011;
constexpr uint16_t TagOffsetTimeDigitized = 0x9012;
constexpr std::array<uint16_t, 3> tags = {TagOffsetTime, TagOffsetTimeOriginal, TagOffsetTimeDigitized};

// The stored text of a tag, cut at its NUL; null when the photo lacks it.
QString textOf(const TiffSummary& tiff, uint16_t tag);
bool hasAny(const TiffSummary& tiff);
// The structures of a photo that may hold its offset tags: its own, and a
// CR3's Exif IFD, which stands apart in CMT2.
std::vector<std::shared_ptr<const TiffSummary>> structuresOf(const ImageFile& photo);
// The text of the first of them that holds the tag; null for none.
QString textOf(const ImageFile& photo, uint16_t tag);
bool hasAny(const ImageFile& photo);

// The in-place spans that make every offset tag present read newText
// (6 ASCII characters). Each span has the length of what it replaces:
// the text and its NUL (7 bytes), or 6 bytes for a tag of count 6; bytes
// after the NUL of a longer tag are left as they are. A tag is left out
// and counted in *unwritable when its type is not ASCII, its count is
// below 6 (a count of 4 or less keeps the value inside the 12-byte entry
// record, which is never written), or its value lies outside the file,
// over the header or an IFD's entries, over a date's text or over another tag's value.
std::vector<DateSpan> rewriteSpans(const TiffSummary& tiff, uint64_t fileSize, const QString& newText,
                                   int* unwritable = nullptr);
std::vector<DateSpan> rewriteSpans(const ImageFile& photo, const QString& newText, int* unwritable = nullptr);

} // namespace OffsetTags

} // namespace chronoscribe
