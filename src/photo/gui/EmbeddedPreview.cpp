/*
 * Walks the directories of a TIFF structure and gathers candidate JPEG spans from two pairs of
 * tags, the JPEG offset and length, and the strip offset and byte count. Each candidate passes
 * through the same check, which keeps the longest one so far. Only the first two bytes of a
 * candidate are looked at; decoding is left to the caller.
 */
#include "EmbeddedPreview.h"

#include "ByteSource.h"
#include "ContainerDateReader.h"
#include "Tiff.h"

namespace chronoscribe {

namespace {
constexpr uint16_t tagCompression = 0x0103;
constexpr uint16_t tagStripOffsets = 0x0111;
constexpr uint16_t tagStripByteCounts = 0x0117;
constexpr uint16_t tagJpegOffset = 0x0201;
constexpr uint16_t tagJpegLength = 0x0202;

constexpr uint16_t typeShort = 3;
constexpr uint16_t typeLong = 4;

// A number stored in the entry itself: one SHORT or LONG. The data field
// is read as 32 bits in the file's order, so a big-endian SHORT stands in
// its upper half.
std::optional<uint64_t> single(const Tiff& tiff, const Tiff::EntryTable& table, uint16_t tag)
{
    // A count other than 1 gives none, so a picture split into several strips is not taken for one
    // JPEG.
    const auto found = table.find(Ifd::key(Ifd::TIFF, tag));
    if (found == table.end() || found->second->dataCount() != 1)
        return std::nullopt;
    const IfdEntry& entry = *found->second;
    // A big-endian SHORT of 6 is read as 0x00060000, and the shift brings back 6.
    if (entry.type() == typeShort)
        return tiff.isBigEndian() ? entry.data() >> 16 : entry.data() & 0xFFFF;
    return entry.type() == typeLong ? std::optional<uint64_t>(entry.data()) : std::nullopt;
}
}

std::optional<ByteSpan> EmbeddedPreview::largestJpeg(ByteSource& bytes)
{
    const auto tiff = ContainerDateReader::tiffIn(bytes, {0, bytes.size()});
    if (!tiff)
        return std::nullopt;
    std::optional<ByteSpan> best;
    const auto consider = [&](std::optional<uint64_t> offset, std::optional<uint64_t> length) {
        if (!offset || !length || *length < 4)
            return;
        // Offsets in the entries count from the TIFF header, not from the file's start: with the
        // header at 12, offset 100 is byte 112.
        const ByteSpan span{tiff->tiffHeaderLocation() + *offset, *length};
        const uint8_t* head = span.liesWithin(bytes.size()) ? bytes.span(span.offset, 2) : nullptr;
        // Strictly longer, so of two equal lengths the first found stays.
        if (head && head[0] == 0xFF && head[1] == 0xD8 && (!best || span.length > best->length))
            best = span;
    };
    for (const Tiff::EntryTable& table : tiff->IFDs()) {
        consider(single(*tiff, table, tagJpegOffset), single(*tiff, table, tagJpegLength));
        const auto compression = single(*tiff, table, tagCompression);
        // Without a Compression entry the optional is empty and equals neither value, so the strip
        // is skipped.
        if (compression == 6u || compression == 7u)
            consider(single(*tiff, table, tagStripOffsets), single(*tiff, table, tagStripByteCounts));
    }
    return best;
}

} // namespace chronoscribe
