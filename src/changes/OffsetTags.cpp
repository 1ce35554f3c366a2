/*
 * Reads the zone texts of a photo's Exif offset tags and builds the byte spans that replace them
 * in place. The functions taking one TIFF structure do the work; those taking a photo run them
 * over structuresOf and join the results. A rewrite first collects the ranges it must keep whole,
 * then admits a tag's value only if it lies clear of them and of the spans admitted before it.
 * Nothing is written here: the caller gets offsets with the old and the new bytes.
 */
#include "changes/OffsetTags.h"

#include "formats/ImageFile.h"
#include "metadata/DateTarget.h"
#include "metadata/EntryText.h"
#include "metadata/TiffSummary.h"

#include <algorithm>

namespace chronoscribe {

namespace {
constexpr uint32_t textLength = 6; // "+HH:MM"

// Half-open, in file offsets: end is the first byte after the range, so two ranges that only touch
// do not overlap.
struct Range {
    uint64_t begin;
    uint64_t end;
    bool overlaps(const Range& other) const { return begin < other.end && other.begin < end; }
};

// Where the entry's value lies in the file when it lies outside the entry.
std::optional<Range> outsideValue(const TiffSummary& tiff, const IfdEntry& entry)
{
    // TIFF keeps a value of up to 4 bytes in the entry itself; data() is an offset only for a
    // longer one.
    if (entry.byteCount() <= 4)
        return std::nullopt;
    // The entry's offset counts from the TIFF header, not from the start of the file.
    const uint64_t begin = tiff.tiffHeaderLocation() + entry.data();
    return Range{begin, begin + entry.byteCount()};
}

// What a rewrite must leave whole: the 8-byte header, every entry record
// with the 2-byte count before it and the 4-byte next-IFD offset after it,
// and the dates' texts. A crafted file may point a tag at any of them.
std::vector<Range> protectedRanges(const TiffSummary& tiff)
{
    std::vector<Range> ranges{{tiff.tiffHeaderLocation(), tiff.tiffHeaderLocation() + 8}};
    // A record at 100 protects 98 to 116. One located below 2 starts its range at 0, since the
    // unsigned subtraction would wrap to a huge number.
    for (uint64_t record : tiff.entryRecordLocations())
        ranges.push_back({record >= 2 ? record - 2 : 0, record + 12 + 4});
    for (const DateTarget& target : Dates::targets)
        if (const auto entry = tiff.entryWithIFDTag(target.tag, target.ifdID))
            if (const auto range = outsideValue(tiff, *entry))
                ranges.push_back(*range);
    return ranges;
}
}

QString OffsetTags::textOf(const TiffSummary& tiff, uint16_t tag)
{
    const auto entry = tiff.entryWithIFDTag(tag, Ifd::Exif);
    if (!entry)
        return {};
    // An entry that gives no text ends as a null string, just like a missing one, so the photo's
    // overload goes on to the next structure.
    return textOfASCIIOrUTF8Entry(*entry).value_or(QString());
}

bool OffsetTags::hasAny(const TiffSummary& tiff)
{
    return std::any_of(tags.begin(), tags.end(),
                       [&](uint16_t tag) { return tiff.entryWithIFDTag(tag, Ifd::Exif).has_value(); });
}

std::vector<DateSpan> OffsetTags::rewriteSpans(const TiffSummary& tiff, uint64_t fileSize,
                                                       const QString& newText, int* unwritable)
{
    std::vector<DateSpan> spans;
    int left = 0;
    const QByteArray text = newText.toLatin1();
    if (text.size() != textLength) {
        if (unwritable)
            *unwritable = hasAny(tiff) ? int(tags.size()) : 0;
        return spans;
    }
    const std::vector<Range> kept = protectedRanges(tiff);
    std::vector<Range> taken;
    for (uint16_t tag : tags) {
        const auto entry = tiff.entryWithIFDTag(tag, Ifd::Exif);
        if (!entry)
            continue;
        const std::optional<Range> value = outsideValue(tiff, *entry);
        // The test of value must stand before value->end is read. Requiring valueLength() to cover
        // the count keeps the copy of the old bytes below within what the entry holds.
        const bool fits = entry->type() == FieldType::ASCII && entry->byteCount() >= textLength && value
            && entry->valueLength() >= entry->byteCount() && value->end <= fileSize;
        const uint32_t length = fits ? std::min<uint32_t>(entry->byteCount(), textLength + 1) : 0;
        const Range span{fits ? value->begin : 0, fits ? value->begin + length : 0};
        // Two tags may share one text; it is written once.
        if (fits && std::any_of(taken.begin(), taken.end(), [&](const Range& r) {
                // This must come before the overlap test, which an identical range would fail.
                // Only equal ranges count as shared: after 200 to 207, a tag at 203 to 210 goes on
                // and is counted as left.
                return r.begin == span.begin && r.end == span.end;
            }))
            continue;
        const auto over = [&](const Range& r) { return r.overlaps(span); };
        if (!fits || std::any_of(kept.begin(), kept.end(), over) || std::any_of(taken.begin(), taken.end(), over)) {
            ++left;
            continue;
        }
        taken.push_back(span);
        QByteArray bytes = text;
        // A length of 7 adds the closing NUL and a length of 6 adds nothing, so the old and the
        // new bytes are equally long.
        bytes.resize(length, '\0');
        spans.push_back({span.begin, QByteArray(reinterpret_cast<const char*>(entry->value()), length), bytes, 0,
                         SpanKind::OffsetText});
    }
    if (unwritable)
        *unwritable = left;
    return spans;
}

std::vector<std::shared_ptr<const TiffSummary>> OffsetTags::structuresOf(const ImageFile& photo)
{
    std::vector<std::shared_ptr<const TiffSummary>> structures;
    // Each tiff is a copy of the shared pointer, so it can be moved from. Null ones are dropped
    // here, which lets the callers dereference without a check.
    for (auto tiff : {photo.tiffSummary(), photo.exifIfdSummary()}) {
        if (tiff)
            structures.push_back(std::move(tiff));
    }
    return structures;
}

QString OffsetTags::textOf(const ImageFile& photo, uint16_t tag)
{
    for (const auto& tiff : structuresOf(photo)) {
        if (QString text = textOf(*tiff, tag); !text.isNull())
            return text;
    }
    return {};
}

bool OffsetTags::hasAny(const ImageFile& photo)
{
    const auto structures = structuresOf(photo);
    return std::any_of(structures.begin(), structures.end(), [](const auto& tiff) { return hasAny(*tiff); });
}

std::vector<DateSpan> OffsetTags::rewriteSpans(const ImageFile& photo, const QString& newText, int* unwritable)
{
    std::vector<DateSpan> spans;
    int left = 0;
    for (const auto& tiff : structuresOf(photo)) {
        int unwritten = 0;
        const std::vector<DateSpan> own = rewriteSpans(*tiff, photo.fileSize(), newText, &unwritten);
        spans.insert(spans.end(), own.begin(), own.end());
        left += unwritten;
    }
    if (unwritable)
        *unwritable = left;
    return spans;
}

} // namespace chronoscribe
